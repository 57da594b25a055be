#pragma once

#include "strips/compact/EasyStereoSetters.h"

// The Easy page strip of the loopback pair 1/2: a fader of whole decibels for
// both sides sent as "GAIN", MUTE, and a meter of each side showing the mix
// before and after the fader. With mute-by-gain on, a muted or hidden strip
// sends its mute floor as "GAIN" together with "MUTE" "1". No report sets its
// gain or mute.
class OriginS1M7 : public EasyStereoSetters<OriginS1M7>
{
    Q_OBJECT

public:
    explicit OriginS1M7(QWidget* parent = nullptr, const QString& name = QString());

    using EasyStereoSetters::setMuteByGain;
    using EasyStereoSetters::setMuteGain;

private:
    using CompactGainStrip::setGain;
    using CompactGainStrip::setMute;
};
