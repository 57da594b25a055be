#pragma once

#include <QObject>
#include <QTimer>

#include <vector>

class LevelMeter;

// The one animation clock of all level meters: one timer, one frame every
// 20 ms, for every meter that has a bar falling or a repaint waiting. A meter
// joins when it has work and leaves when it is at rest, and the timer runs
// only while some meter is on it, so meters at rest cost nothing. Each frame
// the meters take their fall step and ask for one repaint of what changed, so
// all meters of a window are painted in one pass. GUI thread only.
class MeterClock : public QObject
{
    Q_OBJECT

public:
    static constexpr int kFrameMs = 20;

    static MeterClock& instance();
    // The clock if one exists (none before the first meter, nor after the
    // application object is gone).
    static MeterClock* existing();

    void join(LevelMeter* meter);
    void leave(LevelMeter* meter);
    bool isRunning() const { return mTimer.isActive(); }
    // Whether the meters are taking a frame's step now.
    static bool isInFrame();
    // One frame: every meter on the clock takes its step, and the surfaces
    // ask for the repaint of what changed. The timer calls it every 20 ms.
    void frame();
    int meterCount() const;

private:
    explicit MeterClock(QObject* parent);

    QTimer mTimer;
    // Entries of meters that leave during a frame are cleared and removed
    // after it.
    std::vector<LevelMeter*> mMeters;
    bool mInFrame = false;
};
