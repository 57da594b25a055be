#pragma once

// The taper of a level control in decibels: half-decibel steps from the first
// threshold up to the maximum, whole decibels from the second threshold up to
// the first, and two decibels at a time from the minimum up to the second
// threshold. With the defaults (0, -10, -20, -30) the stops are 0, -0.5, ...,
// -10, -11, ..., -20, -22, ..., -30.
//
// A plain value class shared by the banded dials and the banded fader; the
// widgets keep their own value and ask it for steps, stops and positions.
class BandedSteps
{
public:
    // Refused (false, nothing changed) unless
    // maximum >= threshold1 >= threshold2 >= minimum.
    bool setBands(int maximum, int threshold1, int threshold2, int minimum);

    int maximum() const { return mMaximum; }
    int threshold1() const { return mThreshold1; }
    int threshold2() const { return mThreshold2; }
    int minimum() const { return mMinimum; }

    float clamp(float value) const;

    // The step taken from value in the band it lies in: 0.5, 1 or 2; 0 where
    // no step is taken (below the minimum going up, at or below it going down).
    // A value exactly on a threshold steps up by the finer and down by the
    // coarser size: -10 goes up to -9.5 and down to -11.
    float stepUpSize(float value) const;
    float stepDownSize(float value) const;

    // |count| single steps in the direction of count's sign, each one sized by
    // the band the previous one reached, then clamped to the range
    // (the dials' wheel and keys).
    float stepEach(float value, int count) const;

    // count steps of the size of the band value starts in, limited to the
    // maximum going up and to the minimum going down (the fader's wheel and keys).
    float stepFromStartBand(float value, int count) const;

    // Whether the taper stops at value: anything at or above threshold1, whole
    // numbers from threshold2 up to threshold1, even whole numbers from the
    // minimum up to threshold2, anything below the minimum.
    bool isStop(float value) const;

    // Whether value is written with one decimal: above threshold1.
    bool showsDecimal(float value) const { return value > float(mThreshold1); }

    // Half-decibel positions of a slider: position 0 is the maximum, each
    // position below it half a decibel less, lowestPosition() the minimum.
    int lowestPosition() const { return 2 * (mMinimum - mMaximum); }
    float valueAt(int position) const { return float(mMaximum) + 0.5f * float(position); }
    // The position of value, truncated toward the maximum.
    int positionOf(float value) const;
    // The position of a typed value: from the minimum up to (not including)
    // threshold2 an odd whole part is lowered by one first (-21 becomes -22).
    int typedPosition(float typed) const;

private:
    int mMaximum = 0;
    int mThreshold1 = -10;
    int mThreshold2 = -20;
    int mMinimum = -30;
};
