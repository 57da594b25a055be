/*
 * Configures the shared stereo strip with plain meters and the input layout.
 */
#include "strips/compact/OriginS1M9.h"

OriginS1M9::OriginS1M9(QWidget* parent, const QString& name)
    : EasyStereoSetters(parent, name, { "OriginS1M9", SourceStripFader::Kind::Banded, Meters::Plain, InputLayout })
{
}
