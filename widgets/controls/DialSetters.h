#pragma once

#include <QFont>

// The chaining setters that the painted and banded knobs share: each returns
// the knob's own type, so that calls chain, repaints where the look changes,
// and never emits. Knob is the final class, Core its value model.
template <typename Knob, typename Core>
class DialSetters : public Core
{
public:
    // Ignored outside [minimum, maximum]; the value is not clamped.
    Knob& setValue(float value)
    {
        Core::assignValue(value);
        return knob();
    }
    // Ignored outside [minimum, maximum].
    Knob& setDefault(float value)
    {
        Core::assignDefault(value);
        return knob();
    }
    // Shows "-∞" at the minimum, from the next repaint on.
    Knob& setShowMinusInfinity(bool show)
    {
        Core::mShowMinusInfinity = show;
        return knob();
    }
    Knob& setFont(const QFont& font)
    {
        Core::assignFont(font);
        return knob();
    }

protected:
    using Core::Core;

    Knob& knob() { return static_cast<Knob&>(*this); }
};
