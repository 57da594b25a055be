#pragma once

#include <QtGlobal>

// Every conversion of a device value in one place: the gain step curves A
// and B (steps 0 to 99) with their inverses, and decibels to the device's
// linear fixed-point gain (2^25 is unity) and back. Pure functions; the
// parameter tables call them directly, DeviceR74 and USBAudioAPI forward
// their named statics to them.
class ValueConversion
{
public:
    static constexpr qint64 Unity = qint64(1) << 25;
    static constexpr double FloorDb = -90.0;

    // Curve A: 0.5 dB steps from +9 dB down to -10 dB, 1 dB steps down to
    // -52 dB, 2 dB steps down to -88 dB, then off (step 0).
    static int gainToStepA(float db);
    // Curve B: 0.5 dB steps from 0 dB down to -10 dB, then 1 dB steps down to
    // -88 dB, then off (step 0).
    static int gainToStepB(float db);
    static float stepToGainA(int step);
    static float stepToGainB(int step);

    // 0 at or below floorDb; otherwise 10^(db/20) x 2^25 truncated toward
    // zero, saturated at the largest 64-bit value. A gain that is not a
    // number is silence.
    static qint64 dbToLinear(double db, double floorDb);
    // 20 log10(linear / 2^25) above zero, otherwise -90.
    static double linearToDb(qint64 linear);
};
