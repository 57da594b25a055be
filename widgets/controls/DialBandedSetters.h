#pragma once

#include "widgets/controls/DialBandedCore.h"
#include "widgets/controls/DialSetters.h"

// The chaining setters of the banded knobs (see DialSetters).
template <typename Knob>
class DialBandedSetters : public DialSetters<Knob, DialBandedCore>
{
    using Base = DialSetters<Knob, DialBandedCore>;

public:
    // Maximum, first and second threshold, and the minimum, which is also the
    // third threshold (the line inputs use 9, -10, -52, -90). Ignored unless
    // the four descend; a default outside the new range becomes the minimum;
    // the value is left as it is.
    Knob& setRange(int maximum, int threshold1, int threshold2, int minimum)
    {
        Base::assignBands(maximum, threshold1, threshold2, minimum);
        return Base::knob();
    }

protected:
    using Base::Base;
};
