#pragma once

#include "strips/compact/EasyStereoSetters.h"

// The Easy page strip of an output (HP, OTG OUT): one banded fader for both
// sides sent as "GAIN", MUTE, and a meter of each side showing the level before
// and after the fader.
class OriginS1M6 : public EasyStereoSetters<OriginS1M6>
{
    Q_OBJECT

public:
    explicit OriginS1M6(QWidget* parent = nullptr, const QString& name = QString());

    using EasyStereoSetters::setGainDefault;
    using EasyStereoSetters::setGainRange;
    using EasyStereoSetters::setGainUnmutes;
};
