/*
 * Picks the scale, from which the parent derives floor and corners.
 */
#include "widgets/display/VolumeMeterS1M8.h"

VolumeMeterS1M8::VolumeMeterS1M8(QWidget* parent)
    : VolumeMeterS1M7(parent, MeterScale::sixty())
{
}
