#pragma once

#include "strips/compact/EasyStereoStrip.h"

// The Easy page strip of an output (HP, OTG OUT): one banded fader for both
// sides sent as "GAIN", MUTE, and a meter of each side showing the level before
// and after the fader.
class OriginS1M6 : public EasyStereoStrip
{
    Q_OBJECT

public:
    explicit OriginS1M6(QWidget* parent = nullptr, const QString& name = QString());

    OriginS1M6& setFont(const QFont& font);
    // Device reports, tenths of a dB, 1 the clip code.
    OriginS1M6& setLevelLeft(int level);
    OriginS1M6& setLevelRight(int level);

    // The fader's top, where its grid turns from half to whole decibels and
    // from whole decibels to steps of two, its bottom.
    OriginS1M6& setGainRange(int maximum, int threshold1, int threshold2, int minimum);
    // Also the "GAIN" of a new workspace group.
    OriginS1M6& setGainDefault(float value);
    OriginS1M6& setGainUnmutes(bool on);
};
