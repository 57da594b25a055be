/*
 * Sets the shared integer fader upright and reruns the base's box-over-slider layout on every
 * resize event.
 */
#include "widgets/controls/VSliderS1M1.h"

VSliderS1M1::VSliderS1M1(QWidget* parent)
    : IntegerFader(parent, Qt::Vertical, "0")
{
}

VSliderS1M1& VSliderS1M1::setLayoutPercents(int valueBox, int gap, int slider)
{
    mLayoutPercents = { valueBox, gap, slider };
    return *this;
}

void VSliderS1M1::resizeEvent(QResizeEvent*)
{
    layoutVertically();
}
