/*
 * Builds an output strip on the Link layout and leaves levels, linked state, apply and loading to
 * its core.
 */
#include "strips/OutputS1M2.h"

#include "strips/SourceStripCore.h"

// Both arguments have defaults, so a strip made without them has no parent and an empty object
// name.
OutputS1M2::OutputS1M2(QWidget* parent, const QString& name)
    : OutputBase(parent)
    , WorkspaceObserver(name)
    , AppSettingsObserver(name)
{
    setObjectName(name);
    setCore(new SourceStripCore(*this, *this, { "OutputS1M2", false, SourceStripCore::Layout::Link, false, false, 80, 0.04, { 44, 6, 20, 16, 14 }, 0 }));
}

void OutputS1M2::setLevelLeft(int level)
{
    core().setLevelLeft(level);
}

void OutputS1M2::setLevelRight(int level)
{
    core().setLevelRight(level);
}

bool OutputS1M2::isLinked() const
{
    return core().isLinked();
}

void OutputS1M2::apply()
{
    core().apply();
}

void OutputS1M2::loadFromWorkspace()
{
    core().load();
}

void OutputS1M2::settingsChanged(QString, QString, QString)
{
}
