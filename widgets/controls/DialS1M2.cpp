/*
 * Gives the shared banded knob its disc look; behaviour is inherited.
 */
#include "widgets/controls/DialS1M2.h"

DialS1M2::DialS1M2(QWidget* parent)
    : DialBandedSetters(Look::Disc, parent)
{
}
