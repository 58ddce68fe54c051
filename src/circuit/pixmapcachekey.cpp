// SPDX-License-Identifier: MIT
#include "pixmapcachekey.h"

#include <cmath>

QString pixmapCacheKey(QLatin1String kind, std::initializer_list<qint64> numbers)
{
    QString key;
    key.reserve(kind.size() + 1 + 4 * qsizetype(numbers.size()));
    key.append(kind);
    // A character no kind contains ends it, so that no kind's key is the start of another's.
    key.append(QChar(u':'));
    for (const qint64 number : numbers) {
        const auto bits = quint64(number);
        for (int shift = 0; shift < 64; shift += 16)
            key.append(QChar(char16_t((bits >> shift) & 0xFFFF)));
    }
    return key;
}

qint64 keyNumber(double value) { return std::llround(value * 1e6); }
