#pragma once

#include "strips/compact/EasyStereoSetters.h"

// The Easy page strip of a stereo input (AUX, BT, OTG IN): one banded fader for
// both sides sent as "GAIN", MUTE, and a plain level meter of each side.
class OriginS1M9 : public EasyStereoSetters<OriginS1M9>
{
    Q_OBJECT

public:
    explicit OriginS1M9(QWidget* parent = nullptr, const QString& name = QString());

    using EasyStereoSetters::setGainDefault;
    using EasyStereoSetters::setGainRange;
    using EasyStereoSetters::setGainUnmutes;
};
