#pragma once

#include "widgets/display/LevelMeter.h"

#include <array>

// Stereo level meter on the -60 dB scale: left and right bars, each with its
// own clip lamp and peak number, the scale between them.
class VolumeMeterS1M2 : public LevelMeter
{
    Q_OBJECT

public:
    explicit VolumeMeterS1M2(QWidget* parent = nullptr);

    // Levels in tenths of a dB; 1 is the clip code, anything above it is ignored.
    void setVolumeLeft(int level);
    void setVolumeRight(int level);
    using LevelMeter::setFont;
    using LevelMeter::setScaleLineHidden;
    void setWidthRatio(int margin, int gap, int bar, int scale);
    void setHeightRatio(int peakText, int gap1, int clipLamp, int gap2, int bar, int bottom);

public slots:
    void in_timerTextLeft_timeout();
    void in_timerClipLeft_timeout();
    void in_timerTextRight_timeout();
    void in_timerClipRight_timeout();

protected:
    void layoutMeter(const QSize& size) override;
    void paintMeter(QPainter& painter) override;

private:
    struct Side
    {
        MeterChannel bar { -60 };
        ClipLamp lamp;
        PeakReadout peak { -60 };
    };

    void takeVolume(Side& side, int level);
    void setColumn(Side& side, int x, int width, int height);

    Side mLeft;
    Side mRight;
    std::array<int, 4> mWidthRatio { 5, 16, 18, 22 };
    std::array<int, 6> mHeightRatio { 10, 2, 2, 1, 83, 2 };
};
