#pragma once

#include "strips/SourceStripBase.h"

// The base of the loopback strips (LoopbackS1M1, LoopbackS1M2): the flags,
// the default channel name, attributeChanged, apply and the builder setters
// of SourceStripBase, and what the page builders and the frame dispatch call
// on every loopback strip alone, served by the strip's SourceStripCore. The device never reports a
// loopback's settings, only its levels.
class LoopbackBase : public SourceStripBase
{
    Q_OBJECT

public:
    explicit LoopbackBase(QWidget* parent = nullptr);

    // While muted or hidden, the gain sent is the floor.
    LoopbackBase& setMuteByGain(bool on);
    LoopbackBase& setGainFloor(float floor);

    // Levels in tenths of a decibel, shown with the side's gain (-90 while muted).
    void setMeterLevelLeft(int level);
    void setMeterLevelRight(int level);
};
