#pragma once

#include <QtGlobal>

// Decibels to the device's linear fixed-point gain, in which 2^25 is unity,
// and back. Stateless: the device link uses them directly, the driver
// interface object forwards to them.
class LevelConversion
{
public:
    static constexpr qint64 Unity = qint64(1) << 25;
    static constexpr double FloorDb = -90.0;

    // 0 at or below floorDb; otherwise 10^(db/20) x 2^25 truncated toward
    // zero, saturated at the largest 64-bit value. A gain that is not a
    // number is silence.
    static qint64 dbToLinear(double db, double floorDb);
    // 20 log10(linear / 2^25) above zero, otherwise -90.
    static double linearToDb(qint64 linear);
};
