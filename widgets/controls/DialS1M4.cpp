/*
 * Gives the shared banded knob its ring look; behaviour is inherited.
 */
#include "widgets/controls/DialS1M4.h"

DialS1M4::DialS1M4(QWidget* parent)
    : DialBandedSetters(Look::Ring, parent)
{
}
