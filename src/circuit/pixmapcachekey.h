// SPDX-License-Identifier: MIT
// The keys under which the board's painted controls share their pictures in QPixmapCache.
#pragma once

#include <QLatin1String>
#include <QString>

#include <initializer_list>

// The kind of picture followed by the numbers that tell one from another, taken as they are
// rather than written out as text: the key is only ever compared, and formatting numbers costs
// more than a small picture's lookup.
QString pixmapCacheKey(QLatin1String kind, std::initializer_list<qint64> numbers);

// A ratio or scale as a number of the key, the same for every value that rounds alike to six
// decimals.
qint64 keyNumber(double value);
