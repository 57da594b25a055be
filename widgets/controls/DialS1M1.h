#pragma once

#include "widgets/controls/DialLinearSetters.h"

// Painted disc knob with a linear value: filled square background, disc with
// border, value arc, pointer and value text. The knob of the effect panels.
class DialS1M1 : public DialLinearSetters<DialS1M1>
{
    Q_OBJECT

public:
    explicit DialS1M1(QWidget* parent = nullptr);

    // Accepted when 0 < step <= maximum - minimum.
    DialS1M1& setWheelStep(float step);
};
