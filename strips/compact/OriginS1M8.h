#pragma once

#include "strips/compact/EasyStereoSetters.h"

// The Easy page strip of a playback pair (Playback 1/2, 3/4): a fader of whole
// decibels and MUTE, sent as the pair's four crosspoint gains (linear, 2^25
// unity, no mix named): the left channel to the left side and the right to
// the right with the fader's gain, the cross terms 0; muted or hidden, all 0.
// Muting never changes the fader and the fader never releases MUTE. No report
// sets its gain or mute.
class OriginS1M8 : public EasyStereoSetters<OriginS1M8>
{
    Q_OBJECT

public:
    explicit OriginS1M8(QWidget* parent = nullptr, const QString& name = QString());

    void apply() override;

    // The linear gain of whole decibels, 0 at -90 dB and below.
    static qint64 crosspointGain(int decibels);

protected:
    void resetOwnCaches() override;

private:
    using CompactGainStrip::setGain;
    using CompactGainStrip::setMute;

    LastSent<int> mLastMLCL;
    LastSent<int> mLastMLCR;
    LastSent<int> mLastMRCL;
    LastSent<int> mLastMRCR;
};
