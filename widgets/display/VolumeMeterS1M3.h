#pragma once

#include "widgets/display/LevelMeter.h"

#include <array>

// A stereo channel pair shown as it arrives (origin) and after the owning
// strip's gain (gained) on the -90 dB scale: left origin, left gained, the
// scale, right gained, right origin, each bar with its clip lamp.
class VolumeMeterS1M3 : public LevelMeter
{
    Q_OBJECT

public:
    explicit VolumeMeterS1M3(QWidget* parent = nullptr);

    // level in tenths of a dB (1 is the clip code, above it ignored), gain in whole dB.
    void setVolumeLeft(int level, int gain);
    void setVolumeRight(int level, int gain);
    void resetVolumeLeft();
    void resetVolumeRight();
    using LevelMeter::setFont;
    using LevelMeter::setScaleLineHidden;
    void setWidthRatio(int outerGap, int innerGap, int origin, int gained, int scale);
    void setHeightRatio(int clipLamp, int gap, int bar, int bottom);

public slots:
    void in_timerClipLeftOrigin_timeout();
    void in_timerClipLeftGained_timeout();
    void in_timerClipRightOrigin_timeout();
    void in_timerClipRightGained_timeout();

protected:
    void layoutMeter(const QSize& size) override;
    void paintMeter(QPainter& painter) override;

private:
    struct Channel
    {
        MeterChannel bar { -90 };
        ClipLamp lamp;
    };

    void setColumn(Channel& channel, int x, int width, int height);
    void connectLamp(Channel& channel, void (VolumeMeterS1M3::*slot)());

    Channel mLeftOrigin;
    Channel mLeftGained;
    Channel mRightOrigin;
    Channel mRightGained;
    std::array<int, 5> mWidthRatio { 7, 8, 12, 8, 30 };
    std::array<int, 4> mHeightRatio { 3, 2, 93, 2 };
};
