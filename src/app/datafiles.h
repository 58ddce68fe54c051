// SPDX-License-Identifier: MIT
// Reading the run-time files. Each function either returns the whole content or throws a
// FileError whose text names the file and says what went wrong.
#pragma once

#include <QImage>
#include <QStringList>

QImage loadPicture(const QString& fileName);
QStringList loadTextLines(const QString& fileName);
