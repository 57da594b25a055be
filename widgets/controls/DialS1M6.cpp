/*
 * Gives the banded knob its ring images and stores an arc flag.
 */
#include "widgets/controls/DialS1M6.h"

DialS1M6::DialS1M6(QWidget* parent)
    : DialBandedSetters(Look::RingImages, parent)
{
}

DialS1M6& DialS1M6::setShowArc(bool show)
{
    mShowArc = show;
    update();
    return *this;
}
