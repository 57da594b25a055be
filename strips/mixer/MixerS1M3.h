#pragma once

#include "strips/mixer/LiveMixerStrip.h"

// The first strip of the Live page's mixer band ("Mixer_IN12", shown as
// "IN"): the mono inputs IN 1 and IN 2 as the source's left and right
// channel, one fader for both, each input placed between the mix's sides by
// its balance (0 left, 100 centre, 200 right), which the input strips own and
// the main window passes on. Its meters show what it feeds into the mix's
// left and right side, computed from the two input levels.
class MixerS1M3 : public LiveMixerStrip
{
    Q_OBJECT

public:
    static constexpr int BalanceMaximum = 200;
    static constexpr int LowestLevel = -900;

    struct MeterGains
    {
        int left;
        int right;
    };

    MixerS1M3(QWidget* parent, const QString& name);

    // Each input's share of g on each side, truncated toward zero.
    static Crosspoints crosspoints(qint64 gain, int balanceLeft, int balanceRight);
    // The gains in whole dB that take each input's level (tenths of a dB) to
    // the strip's share of the mix's left and right side.
    static MeterGains meterGains(int levelLeft, int levelRight, int balanceLeft, int balanceRight, int gain);

    // Clamped to 0 .. 200; with reapply every mix is sent again.
    MixerS1M3& setBalanceLeft(int value, bool reapply);
    MixerS1M3& setBalanceRight(int value, bool reapply);
    int balanceLeft() const { return mBalanceLeft; }
    int balanceRight() const { return mBalanceRight; }

    // The level of IN 1 or IN 2 (tenths of a dB, raised to -900); both meters
    // follow.
    void setLevelLeft(int level);
    void setLevelRight(int level);
    int levelLeft() const { return mLevelLeft; }
    int levelRight() const { return mLevelRight; }

    // Every other mix sent whatever was sent before, then the current mix
    // change-only.
    void applyAllMixes();

protected:
    Crosspoints law(qint64 gain) const override { return crosspoints(gain, mBalanceLeft, mBalanceRight); }

private:
    static int clampedBalance(const char* setter, int value);
    void showLevels();

    int mBalanceLeft = 0;
    int mBalanceRight = 0;
    int mLevelLeft = LowestLevel;
    int mLevelRight = LowestLevel;
};
