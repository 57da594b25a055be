/*
 * Steps a value through a range whose step size depends on the band: 0.5 from the first threshold
 * up, 1 between the thresholds, 2 below the second. It also tells whether a value lies on a stop
 * and turns values into integer positions in half units from the maximum.
 */
#include "widgets/controls/BandedSteps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

bool isWhole(float value)
{
    return std::trunc(value) == value;
}

bool isEvenWhole(float value)
{
    return isWhole(value) && std::fmod(value, 2.0f) == 0.0f;
}

} // namespace

bool BandedSteps::setBands(int maximum, int threshold1, int threshold2, int minimum)
{
    // Equal limits are allowed and leave a band empty; a wrong order changes nothing.
    if (!(maximum >= threshold1 && threshold1 >= threshold2 && threshold2 >= minimum))
        return false;
    mMaximum = maximum;
    mThreshold1 = threshold1;
    mThreshold2 = threshold2;
    mMinimum = minimum;
    return true;
}

float BandedSteps::clamp(float value) const
{
    return std::clamp(value, float(mMinimum), float(mMaximum));
}

float BandedSteps::stepUpSize(float value) const
{
    if (value >= float(mThreshold1))
        return 0.5f;
    if (value >= float(mThreshold2))
        return 1.0f;
    if (value >= float(mMinimum))
        return 2.0f;
    return 0.0f;
}

float BandedSteps::stepDownSize(float value) const
{
    // Strict here but inclusive in stepUpSize, so a threshold belongs to the band being entered:
    // at a first threshold of -20, up is 0.5 and down is 1.
    if (value > float(mThreshold1))
        return 0.5f;
    if (value > float(mThreshold2))
        return 1.0f;
    if (value > float(mMinimum))
        return 2.0f;
    return 0.0f;
}

// Picks the size anew at each step: with a first threshold of -20, three steps up from -21 give
// -20, -19.5, -19. stepFromStartBand keeps the first size and gives -18.
float BandedSteps::stepEach(float value, int count) const
{
    const bool up = count > 0;
    // Once past the end of the range in the direction of travel, further steps
    // cannot bring the value back, so the clamp decides and the loop may stop.
    for (long remaining = std::abs(long(count)); remaining > 0; --remaining) {
        if (up ? value >= float(mMaximum) : value <= float(mMinimum))
            break;
        const float size = up ? stepUpSize(value) : stepDownSize(value);
        if (size == 0.0f)
            break;
        value += up ? size : -size;
    }
    return clamp(value);
}

float BandedSteps::stepFromStartBand(float value, int count) const
{
    if (count > 0)
        return std::min(value + stepUpSize(value) * float(count), float(mMaximum));
    // Taking the absolute value as a double also covers the lowest int, whose negation would
    // overflow.
    const float lowered = value - stepDownSize(value) * float(std::fabs(double(count)));
    return std::max(lowered, float(mMinimum));
}

bool BandedSteps::isStop(float value) const
{
    if (value >= float(mThreshold1))
        return true;
    if (value >= float(mThreshold2))
        return isWhole(value);
    if (value >= float(mMinimum))
        return isEvenWhole(value);
    return true;
}

int BandedSteps::positionOf(float value) const
{
    // With a maximum of 0, -3.5 becomes -7, and -3.7 is cut to -7 as well.
    const double position = std::trunc(2.0 * (double(value) - double(mMaximum)));
    if (std::isnan(position))
        return 0;
    // Converting a double outside the int range is undefined, hence the clamp.
    return int(std::clamp(position, double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

int BandedSteps::typedPosition(float typed) const
{
    // An odd whole part in the lowest band moves down by one: with a second threshold of -40 and a
    // maximum of 0, -45 becomes -46, position -92. For negative values fmod gives -1, so the test
    // is against zero.
    if (typed < float(mThreshold2) && typed >= float(mMinimum)
        && std::fmod(std::trunc(typed), 2.0f) != 0.0f)
        typed -= 1.0f;
    return positionOf(typed);
}
