#pragma once

#include "widgets/controls/DialBandedSetters.h"

// Painted ring knob (as DialS1M3) with the banded value of a level control;
// the text is always drawn.
class DialS1M4 : public DialBandedSetters<DialS1M4>
{
    Q_OBJECT

public:
    explicit DialS1M4(QWidget* parent = nullptr);
};
