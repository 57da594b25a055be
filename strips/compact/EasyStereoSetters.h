#pragma once

#include "strips/compact/EasyStereoStrip.h"

// The chaining setters of the Easy page's stereo strips, returning the strip
// itself. Those not every strip has are protected: a strip publishes its own
// with `using`.
template <typename Strip>
class EasyStereoSetters : public EasyStereoStrip
{
public:
    Strip& setFont(const QFont& font)
    {
        changeFont(font);
        return strip();
    }
    // Device reports, tenths of a dB, 1 the clip code.
    Strip& setLevelLeft(int level)
    {
        showLevelLeft(level);
        return strip();
    }
    Strip& setLevelRight(int level)
    {
        showLevelRight(level);
        return strip();
    }

protected:
    using EasyStereoStrip::EasyStereoStrip;

    // The fader's top, where its grid turns from half to whole decibels and
    // from whole decibels to steps of two, its bottom.
    Strip& setGainRange(int maximum, int threshold1, int threshold2, int minimum)
    {
        changeGainRange(maximum, threshold1, threshold2, minimum);
        return strip();
    }
    // Also the "GAIN" of a new workspace group.
    Strip& setGainDefault(float value)
    {
        changeGainDefault(value);
        return strip();
    }
    Strip& setGainUnmutes(bool on)
    {
        setGainUnmutesMode(on);
        return strip();
    }
    // The gain sent while muted or hidden, when mute-by-gain is on.
    Strip& setMuteGain(float gain)
    {
        setMuteFloorGain(gain);
        return strip();
    }
    Strip& setMuteByGain(bool on)
    {
        setMuteByGainMode(on);
        return strip();
    }

private:
    Strip& strip() { return static_cast<Strip&>(*this); }
};
