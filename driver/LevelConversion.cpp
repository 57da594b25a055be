/*
 * Converts gain between decibels and fixed point based on 2^25, each direction cutting off its own
 * low end before the pow or log10.
 */
#include "driver/LevelConversion.h"

#include <cmath>
#include <limits>

qint64 LevelConversion::dbToLinear(double db, double floorDb)
{
    if (std::isnan(db) || db <= floorDb)
        return 0;
    const double linear = std::pow(10.0, db / 20.0) * double(Unity);
    // 2^63 is exactly representable; anything at or above it would not fit.
    if (linear >= 9223372036854775808.0)
        return std::numeric_limits<qint64>::max();
    return qint64(linear);
}

double LevelConversion::linearToDb(qint64 linear)
{
    if (linear <= 0)
        return FloorDb;
    // The factor is 2^-25, so 2^24 gives about -6.02 dB.
    return 20.0 * std::log10(double(linear) * 2.9802322387695312e-08);
}
