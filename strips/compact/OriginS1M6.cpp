/*
 * Configures the shared stereo strip with a banded fader and the output layout.
 */
#include "strips/compact/OriginS1M6.h"

OriginS1M6::OriginS1M6(QWidget* parent, const QString& name)
    : EasyStereoSetters(parent, name,
                        { "OriginS1M6", SourceStripFader::Kind::Banded, Meters::OriginAndGained, OutputLayout })
{
}
