#pragma once

#include "widgets/display/LevelMeter.h"

#include <array>

// Mono level meter on the -60 dB scale: a main bar with a translucent second
// bar behind it, a clip lamp and a peak number above, the scale to the right.
class VolumeMeterS1M1 : public LevelMeter
{
    Q_OBJECT

public:
    explicit VolumeMeterS1M1(QWidget* parent = nullptr);

    // Levels in tenths of a dB; 1 is the clip code, anything above it is ignored.
    void setVolume(int level);
    void setVolumeBack(int level);
    using LevelMeter::setBackgroundColor;
    using LevelMeter::setFont;
    using LevelMeter::setScaleLineHidden;
    void setWidthRatio(int margin, int bar, int gap, int scale);
    void setHeightRatio(int peakText, int gap1, int clipLamp, int gap2, int bar, int bottom);

public slots:
    void in_timerText_timeout();
    void in_timerClip_timeout();

protected:
    enum class ScaleSide { Right, Left };

    VolumeMeterS1M1(QWidget* parent, ScaleSide side);

    void layoutMeter(const QSize& size) override;
    void paintMeter(QPainter& painter) override;

private:
    void takeVolume(MeterChannel& bar, int level);
    int higherLevel() const;

    ScaleSide mSide;
    MeterChannel mMain { -60 };
    MeterChannel mBack { -60 };
    ClipLamp mLamp;
    PeakReadout mPeak { -60 };
    std::array<int, 4> mWidthRatio { 10, 34, 10, 46 };
    std::array<int, 6> mHeightRatio { 10, 2, 2, 1, 83, 2 };
};
