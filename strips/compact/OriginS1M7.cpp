/*
 * Configures the shared stereo strip with whole decibels, from 0 down to -90, resting at 0.
 */
#include "strips/compact/OriginS1M7.h"

OriginS1M7::OriginS1M7(QWidget* parent, const QString& name)
    : EasyStereoSetters(parent, name,
                        { "OriginS1M7", SourceStripFader::Kind::WholeDecibels, Meters::OriginAndGained, OutputLayout })
{
    changeGainRange(0, 0, -90, -90);
    changeGainDefault(0);
}
