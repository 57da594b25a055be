#pragma once

#include "strips/SourceStripBase.h"

// The base of the output strips (OutputS1M1 ...): the flags, the default
// channel name, attributeChanged, apply and the builder setters of
// SourceStripBase, and what the page builders and the frame dispatch call on
// every output strip alone, served by the strip's SourceStripCore.
class OutputBase : public SourceStripBase
{
    Q_OBJECT

public:
    explicit OutputBase(QWidget* parent = nullptr);

    OutputBase& setGainRange(int maximum, int threshold1, int threshold2, int minimum);
    OutputBase& setGainDefault(float gain);
    OutputBase& setUnmuteOnGain(bool on);
    OutputBase& setNewGroupKeepsHandedGain(bool keeps);

    // Device reports: shown without signal and stored, never sent back.
    void setGain(float gain);
    void setMute(bool mute);
    void setOverlayVisible(bool visible);
};
