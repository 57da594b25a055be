/*
 * Builds an output strip and hands levels, apply and workspace loads to its core, with left and
 * right levels arriving in separate calls.
 */
#include "strips/OutputS1M1.h"

#include "strips/SourceStripCore.h"

OutputS1M1::OutputS1M1(QWidget* parent, const QString& name)
    : OutputBase(parent)
    , WorkspaceObserver(name)
    , AppSettingsObserver(name)
{
    setObjectName(name);
    // The form equals LoopbackS1M1's except for the name and the flag after it.
    setCore(new SourceStripCore(*this, *this, { "OutputS1M1", false, SourceStripCore::Layout::Wide, false, false, 56, 0.06, { 43, 8, 20, 15, 14 }, 0 }));
}

void OutputS1M1::setLevelLeft(int level)
{
    core().setLevelLeft(level);
}

void OutputS1M1::setLevelRight(int level)
{
    core().setLevelRight(level);
}

void OutputS1M1::apply()
{
    core().apply();
}

void OutputS1M1::loadFromWorkspace()
{
    core().load();
}

void OutputS1M1::settingsChanged(QString, QString, QString)
{
}
