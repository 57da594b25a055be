#include "strips/compact/OriginS1M9.h"

OriginS1M9::OriginS1M9(QWidget* parent, const QString& name)
    : EasyStereoStrip(parent, name, { "OriginS1M9", SourceStripFader::Kind::Banded, Meters::Plain, InputLayout })
{
}

OriginS1M9& OriginS1M9::setFont(const QFont& font)
{
    changeFont(font);
    return *this;
}

OriginS1M9& OriginS1M9::setLevelLeft(int level)
{
    showLevelLeft(level);
    return *this;
}

OriginS1M9& OriginS1M9::setLevelRight(int level)
{
    showLevelRight(level);
    return *this;
}

OriginS1M9& OriginS1M9::setGainRange(int maximum, int threshold1, int threshold2, int minimum)
{
    changeGainRange(maximum, threshold1, threshold2, minimum);
    return *this;
}

OriginS1M9& OriginS1M9::setGainDefault(float value)
{
    changeGainDefault(value);
    return *this;
}

OriginS1M9& OriginS1M9::setGainUnmutes(bool on)
{
    setGainUnmutesMode(on);
    return *this;
}
