#pragma once

#include <QRect>

// One bar of a level meter in whole decibels: the level it shows and the level
// it falls to. A rise shows at once; a fall goes 1 dB per tick of the meter's
// fall timer until the bar reaches its target.
class MeterChannel
{
public:
    // The device's overload report among the levels (tenths of a dB).
    static constexpr int kClipCode = 1;

    // Whole decibels of a level in tenths, rounded down: -5 gives -1, -125 gives -13.
    static int wholeDecibels(int tenths);

    explicit MeterChannel(int floor);

    int floor() const { return mFloor; }
    int displayed() const { return mDisplayed; }
    int target() const { return mTarget; }
    bool isFalling() const { return mTarget < mDisplayed; }

    // Takes level (whole dB, raised to the floor) as the new target and shows
    // it at once when it is higher than what is shown. Returns whether the
    // displayed level changed.
    bool show(int level);
    // Lets the bar fall to the floor from where it is.
    void reset() { mTarget = mFloor; }
    // One step of the fall. Returns whether the displayed level changed.
    bool tick();

    QRect barRect() const { return mBarRect; }
    void setBarRect(const QRect& rect) { mBarRect = rect; }

private:
    int mFloor;
    int mDisplayed;
    int mTarget;
    QRect mBarRect;
};
