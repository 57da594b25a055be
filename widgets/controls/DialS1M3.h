#pragma once

#include "widgets/controls/DialLinearSetters.h"

// Painted ring knob with a linear value: grey track, filled face, value arc,
// pointer and value text. A wheel notch moves it by one unit.
class DialS1M3 : public DialLinearSetters<DialS1M3>
{
    Q_OBJECT

public:
    explicit DialS1M3(QWidget* parent = nullptr);
};
