#pragma once

#include "widgets/controls/DialBandedSetters.h"

// Painted disc knob (as DialS1M1) with the banded value of a level control;
// the arc and the text are always drawn.
class DialS1M2 : public DialBandedSetters<DialS1M2>
{
    Q_OBJECT

public:
    explicit DialS1M2(QWidget* parent = nullptr);
};
