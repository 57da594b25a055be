/*
 * Moves a bar's shown level towards its target, upwards at once in show() and downwards by single
 * steps in tick().
 */
#include "widgets/display/MeterChannel.h"

#include <algorithm>

int MeterChannel::wholeDecibels(int tenths)
{
    const int quotient = tenths / 10;
    // Division cuts towards zero, so a negative remainder needs one less: -57 gives -5 with
    // remainder -7, hence -6, while -50 stays -5.
    return (tenths % 10 < 0) ? quotient - 1 : quotient;
}

MeterChannel::MeterChannel(int floor)
    : mFloor(floor)
    , mDisplayed(floor)
    , mTarget(floor)
{
}

bool MeterChannel::show(int level)
{
    mTarget = std::max(level, mFloor);
    if (mTarget <= mDisplayed)
        return false;
    mDisplayed = mTarget;
    return true;
}

bool MeterChannel::tick()
{
    if (!isFalling())
        return false;
    --mDisplayed;
    return true;
}
