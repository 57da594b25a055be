#pragma once

#include "widgets/controls/DialLinearCore.h"
#include "widgets/controls/DialSetters.h"

#include <QColor>

// The chaining setters of the linear knobs (see DialSetters).
template <typename Knob>
class DialLinearSetters : public DialSetters<Knob, DialLinearCore>
{
    using Base = DialSetters<Knob, DialLinearCore>;

public:
    // Ignored when minimum > maximum; a default outside the new range becomes
    // the minimum; the value is left as it is.
    Knob& setRange(float minimum, float maximum)
    {
        Base::assignRange(minimum, maximum);
        return Base::knob();
    }
    // Accepted when 0 < step <= maximum - minimum.
    Knob& setDragStep(float step)
    {
        Base::assignDragStep(step);
        return Base::knob();
    }
    Knob& setBackgroundColor(const QColor& color) { return repainted(Base::mBackgroundColor, color); }
    Knob& setBorderColor(const QColor& color) { return repainted(Base::mBorderColor, color); }
    Knob& setArcFromCenter(bool fromCenter) { return repainted(Base::mArcFromCenter, fromCenter); }
    Knob& setShowText(bool show) { return repainted(Base::mShowText, show); }
    Knob& setShowArc(bool show) { return repainted(Base::mShowArc, show); }

protected:
    using Base::Base;

    template <typename T>
    Knob& repainted(T& member, const T& value)
    {
        member = value;
        Base::update();
        return Base::knob();
    }
};
