#pragma once

#include "strips/mixer/LiveMixerStrip.h"

// The Live page's mixer strip of a source with one fader (AUX, BT, OTG IN,
// FX, the playback pairs): the source's left channel into the mix's left
// side and its right channel into the right side, at the fader's gain.
class MixerS1M2 : public LiveMixerStrip
{
    Q_OBJECT

public:
    MixerS1M2(QWidget* parent, const QString& name);

    // MLCL = MRCR = g, no cross-feed.
    static Crosspoints crosspoints(qint64 gain);

    // A level report of the source's side (tenths of a dB): the origin bar,
    // and the gained bar after the fader (or -90 dB while muted).
    void setLevelLeft(int level);
    void setLevelRight(int level);

protected:
    Crosspoints law(qint64 gain) const override { return crosspoints(gain); }
};
