/*
 * Builds an output strip on the Narrow layout and hands its levels, apply and workspace loads to
 * its core, which exists once the constructor has run.
 */
#include "strips/OutputS1M3.h"

#include "strips/SourceStripCore.h"

OutputS1M3::OutputS1M3(QWidget* parent, const QString& name)
    : OutputBase(parent)
    , WorkspaceObserver(name)
    , AppSettingsObserver(name)
{
    setObjectName(name);
    setCore(new SourceStripCore(*this, *this, { "OutputS1M3", false, SourceStripCore::Layout::Narrow, false, false, 67, 0.06, { 43, 8, 20, 15, 14 }, 0 }));
}

void OutputS1M3::setLevelLeft(int level)
{
    core().setLevelLeft(level);
}

void OutputS1M3::setLevelRight(int level)
{
    core().setLevelRight(level);
}

void OutputS1M3::apply()
{
    core().apply();
}

void OutputS1M3::loadFromWorkspace()
{
    core().load();
}

void OutputS1M3::settingsChanged(QString, QString, QString)
{
}
