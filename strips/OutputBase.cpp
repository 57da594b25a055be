/*
 * Passes ranges, defaults, flags and device reports of the output strips to the core that the
 * derived constructor installs beforehand.
 */
#include "strips/OutputBase.h"

#include "strips/SourceStripCore.h"

OutputBase::OutputBase(QWidget* parent)
    : SourceStripBase(parent)
{
}

// All four are plain ints, so swapped arguments would still compile. The result is an OutputBase,
// so a chain cannot go on with a derived strip's own setters.
OutputBase& OutputBase::setGainRange(int maximum, int threshold1, int threshold2, int minimum)
{
    core().setGainRange(maximum, threshold1, threshold2, minimum);
    return *this;
}

OutputBase& OutputBase::setGainDefault(float gain)
{
    core().setGainDefault(gain);
    return *this;
}

OutputBase& OutputBase::setUnmuteOnGain(bool on)
{
    core().setUnmuteOnGain(on);
    return *this;
}

OutputBase& OutputBase::setNewGroupKeepsHandedGain(bool keeps)
{
    core().setNewGroupKeepsHandedGain(keeps);
    return *this;
}

void OutputBase::setGain(float gain)
{
    core().setGain(gain);
}

void OutputBase::setMute(bool mute)
{
    core().setMute(mute);
}

void OutputBase::setOverlayVisible(bool visible)
{
    core().setOverlayVisible(visible);
}
