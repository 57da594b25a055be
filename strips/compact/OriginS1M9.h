#pragma once

#include "strips/compact/EasyStereoStrip.h"

// The Easy page strip of a stereo input (AUX, BT, OTG IN): one banded fader for
// both sides sent as "GAIN", MUTE, and a plain level meter of each side.
class OriginS1M9 : public EasyStereoStrip
{
    Q_OBJECT

public:
    explicit OriginS1M9(QWidget* parent = nullptr, const QString& name = QString());

    OriginS1M9& setFont(const QFont& font);
    // Device reports, tenths of a dB, 1 the clip code.
    OriginS1M9& setLevelLeft(int level);
    OriginS1M9& setLevelRight(int level);

    // The fader's top, where its grid turns from half to whole decibels and
    // from whole decibels to steps of two, its bottom.
    OriginS1M9& setGainRange(int maximum, int threshold1, int threshold2, int minimum);
    // Also the "GAIN" of a new workspace group.
    OriginS1M9& setGainDefault(float value);
    OriginS1M9& setGainUnmutes(bool on);
};
