#include "strips/compact/OriginS1M6.h"

OriginS1M6::OriginS1M6(QWidget* parent, const QString& name)
    : EasyStereoStrip(parent, name, { "OriginS1M6", SourceStripFader::Kind::Banded, Meters::OriginAndGained, OutputLayout })
{
}

OriginS1M6& OriginS1M6::setFont(const QFont& font)
{
    changeFont(font);
    return *this;
}

OriginS1M6& OriginS1M6::setLevelLeft(int level)
{
    showLevelLeft(level);
    return *this;
}

OriginS1M6& OriginS1M6::setLevelRight(int level)
{
    showLevelRight(level);
    return *this;
}

OriginS1M6& OriginS1M6::setGainRange(int maximum, int threshold1, int threshold2, int minimum)
{
    changeGainRange(maximum, threshold1, threshold2, minimum);
    return *this;
}

OriginS1M6& OriginS1M6::setGainDefault(float value)
{
    changeGainDefault(value);
    return *this;
}

OriginS1M6& OriginS1M6::setGainUnmutes(bool on)
{
    setGainUnmutesMode(on);
    return *this;
}
