/*
 * Builds the parent meter with its scale on the right and changes nothing else.
 */
#include "widgets/display/VolumeMeterS1M5.h"

VolumeMeterS1M5::VolumeMeterS1M5(QWidget* parent)
    : VolumeMeterS1M4(parent, ScaleSide::Right)
{
}
