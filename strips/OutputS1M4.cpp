/*
 * Builds a Narrow output strip whose core takes four separate level feeds, origin and gained for
 * each side, besides the EQ state, apply and workspace loads.
 */
#include "strips/OutputS1M4.h"

#include "strips/SourceStripCore.h"

OutputS1M4::OutputS1M4(QWidget* parent, const QString& name)
    : OutputBase(parent)
    , WorkspaceObserver(name)
    , AppSettingsObserver(name)
{
    setObjectName(name);
    // The form equals OutputS1M3's except for the name and the first flag after the layout, which
    // is true here.
    setCore(new SourceStripCore(*this, *this, { "OutputS1M4", false, SourceStripCore::Layout::Narrow, true, false, 67, 0.06, { 43, 8, 20, 15, 14 }, 0 }));
}

void OutputS1M4::setMeterOriginLeft(int level)
{
    core().setMeterOriginLeft(level);
}

void OutputS1M4::setMeterOriginRight(int level)
{
    core().setMeterOriginRight(level);
}

void OutputS1M4::setMeterGainedLeft(int level)
{
    core().setMeterGainedLeft(level);
}

void OutputS1M4::setMeterGainedRight(int level)
{
    core().setMeterGainedRight(level);
}

void OutputS1M4::setEQ(bool on)
{
    core().setEQ(on);
}

void OutputS1M4::apply()
{
    core().apply();
}

void OutputS1M4::loadFromWorkspace()
{
    core().load();
}

void OutputS1M4::settingsChanged(QString, QString, QString)
{
}
