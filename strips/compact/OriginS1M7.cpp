#include "strips/compact/OriginS1M7.h"

OriginS1M7::OriginS1M7(QWidget* parent, const QString& name)
    : EasyStereoStrip(parent, name,
                      { "OriginS1M7", SourceStripFader::Kind::WholeDecibels, Meters::OriginAndGained, OutputLayout })
{
    changeGainRange(0, 0, -90, -90);
    changeGainDefault(0);
}

OriginS1M7& OriginS1M7::setFont(const QFont& font)
{
    changeFont(font);
    return *this;
}

OriginS1M7& OriginS1M7::setMuteGain(float gain)
{
    setMuteFloorGain(gain);
    return *this;
}

OriginS1M7& OriginS1M7::setMuteByGain(bool on)
{
    setMuteByGainMode(on);
    return *this;
}

OriginS1M7& OriginS1M7::setLevelLeft(int level)
{
    showLevelLeft(level);
    return *this;
}

OriginS1M7& OriginS1M7::setLevelRight(int level)
{
    showLevelRight(level);
    return *this;
}
