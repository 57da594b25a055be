/*
 * Builds a loopback strip on the Link layout and lets its core carry out apply, loading and the
 * linked state.
 */
#include "strips/LoopbackS1M2.h"

#include "strips/SourceStripCore.h"

LoopbackS1M2::LoopbackS1M2(QWidget* parent, const QString& name)
    : LoopbackBase(parent)
    , WorkspaceObserver(name)
    , AppSettingsObserver(name)
{
    setObjectName(name);
    setCore(new SourceStripCore(*this, *this, { "LoopbackS1M2", true, SourceStripCore::Layout::Link, false, true, 80, 0.04, { 44, 6, 20, 16, 14 }, 12 }));
}

// Asked of the core at every call, so no second copy can fall out of step.
bool LoopbackS1M2::isLinked() const
{
    return core().isLinked();
}

void LoopbackS1M2::apply()
{
    core().apply();
}

void LoopbackS1M2::loadFromWorkspace()
{
    core().load();
}

void LoopbackS1M2::settingsChanged(QString, QString, QString)
{
}
