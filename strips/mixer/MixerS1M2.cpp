/*
 * Turns one fader gain into the four crosspoints of a straight stereo feed, and hands each
 * channel's level to its own meter together with the inherited meter gain.
 */
#include "strips/mixer/MixerS1M2.h"

#include "widgets/display/VolumeMeterS1M4.h"
#include "widgets/display/VolumeMeterS1M5.h"

MixerS1M2::MixerS1M2(QWidget* parent, const QString& name)
    : LiveMixerStrip(parent, name, QStringLiteral("MixerS1M2"))
{
}

MixerBase::Crosspoints MixerS1M2::crosspoints(qint64 gain)
{
    const int g = crosspoint(gain);
    return { g, 0, 0, g };
}

void MixerS1M2::setLevelLeft(int level)
{
    meterLeft()->setVolume(level, meterGain());
}

void MixerS1M2::setLevelRight(int level)
{
    meterRight()->setVolume(level, meterGain());
}
