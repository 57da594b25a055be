/*
 * Gives the shared linear knob its disc look and exposes its wheel step.
 */
#include "widgets/controls/DialS1M1.h"

DialS1M1::DialS1M1(QWidget* parent)
    : DialLinearSetters(Look::Disc, parent)
{
}

DialS1M1& DialS1M1::setWheelStep(float step)
{
    assignWheelStep(step);
    return *this;
}
