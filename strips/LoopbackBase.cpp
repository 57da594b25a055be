/*
 * Forwards the settings and meter levels of the loopback strips to the strip's core. The
 * constructor here installs none, so a derived constructor calls setCore before these run.
 */
#include "strips/LoopbackBase.h"

#include "strips/SourceStripCore.h"

LoopbackBase::LoopbackBase(QWidget* parent)
    : SourceStripBase(parent)
{
}

LoopbackBase& LoopbackBase::setMuteByGain(bool on)
{
    core().setMuteByGain(on);
    return *this;
}

LoopbackBase& LoopbackBase::setGainFloor(float floor)
{
    core().setGainFloor(floor);
    return *this;
}

void LoopbackBase::setMeterLevelLeft(int level)
{
    core().setLevelLeft(level);
}

void LoopbackBase::setMeterLevelRight(int level)
{
    core().setLevelRight(level);
}
