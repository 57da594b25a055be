/*
 * Computes each curve in pieces, testing the ranges from the top down so that a branch can rely on
 * the earlier ones having failed. Casts truncate, so a gain between two steps takes the lower one:
 * -10.5 dB on curve A gives 60.5 and thus step 60, which is -11 dB.
 */
#include "device/ValueConversion.h"

#include "device/FrameValue.h"

#include <cmath>
#include <limits>

// The mixed single and double precision is what the device's own tables
// were made with.
int ValueConversion::gainToStepA(float db)
{
    if (db >= -10.0f) {
        const float belowTop = 9.0f - db;
        return FrameValue::truncated(99.0 - 2.0 * double(belowTop));
    }
    if (db >= -52.0f)
        return int(61.0f - (-10.0f - db));
    if (db >= -88.0f)
        return int(19.0f - 0.5f * (-52.0f - db));
    // NaN fails each comparison above and ends here as off.
    return 0;
}

int ValueConversion::gainToStepB(float db)
{
    if (db >= -10.0f) {
        const float belowTop = 0.0f - db;
        return FrameValue::truncated(99.0 - 2.0 * double(belowTop));
    }
    if (db >= -88.0f)
        return int(79.0f - (-10.0f - db));
    return 0;
}

float ValueConversion::stepToGainA(int step)
{
    // The pieces meet without a gap: step 62 is -9.5 dB, 61 is -10, 20 is -51 and 19 is -52.
    if (step >= 62)
        return float(step - 62) * 0.5f - 9.5f;
    if (step >= 20)
        return float(step - 71);
    if (step >= 1)
        return float(2 * step - 90);
    return -90.0f;
}

float ValueConversion::stepToGainB(int step)
{
    if (step >= 80)
        return float(step - 80) * 0.5f - 9.5f;
    if (step >= 1)
        return float(step - 89);
    return -89.0f;
}

qint64 ValueConversion::dbToLinear(double db, double floorDb)
{
    if (std::isnan(db) || db <= floorDb)
        return 0;
    const double linear = std::pow(10.0, db / 20.0) * double(Unity);
    // 2^63 is exactly representable; anything at or above it would not fit.
    if (linear >= 9223372036854775808.0)
        return std::numeric_limits<qint64>::max();
    return qint64(linear);
}

double ValueConversion::linearToDb(qint64 linear)
{
    if (linear <= 0)
        return FloorDb;
    // The factor is 2^-25, the inverse of Unity, so 33554432 gives 0 dB.
    return 20.0 * std::log10(double(linear) * 2.9802322387695312e-08);
}
