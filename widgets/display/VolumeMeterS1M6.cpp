/*
 * Picks the left scale side; levels, layout and painting are inherited.
 */
#include "widgets/display/VolumeMeterS1M6.h"

VolumeMeterS1M6::VolumeMeterS1M6(QWidget* parent)
    : VolumeMeterS1M1(parent, ScaleSide::Left)
{
}
