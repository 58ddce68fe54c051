// SPDX-License-Identifier: MIT
// Reading one run-time file whole, the platform's way: only a regular file is read, never more
// than a limit, and nothing waits without bound for whatever sits under the name.
#pragma once

#include <QByteArray>
#include <QString>

struct RegularFileRead {
    enum class Outcome { Read, CannotOpen, TooLarge, CannotRead };
    Outcome outcome = Outcome::Read;
    QByteArray data; // the whole content, when read
    QString reason; // why it could not be opened or read, for the user
};

// Every decision is taken on the handle that is read, so a file swapped for something else after
// a check cannot slip in.
RegularFileRead readRegularFile(const QString& fileName, qint64 limit);
