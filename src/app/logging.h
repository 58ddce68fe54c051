// SPDX-License-Identifier: MIT
// The program's one logging category: "zarnov" (QT_LOGGING_RULES="zarnov.debug=true" and so on).
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcZarnov)
