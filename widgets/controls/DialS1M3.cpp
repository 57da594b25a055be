/*
 * Gives the shared linear knob its ring look; behaviour is inherited.
 */
#include "widgets/controls/DialS1M3.h"

DialS1M3::DialS1M3(QWidget* parent)
    : DialLinearSetters(Look::Ring, parent)
{
}
