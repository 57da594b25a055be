/*
 * Builds a loopback strip from a one-line form and passes apply and workspace loads on to its
 * core.
 */
#include "strips/LoopbackS1M1.h"

#include "strips/SourceStripCore.h"

LoopbackS1M1::LoopbackS1M1(QWidget* parent, const QString& name)
    : LoopbackBase(parent)
    , WorkspaceObserver(name)
    , AppSettingsObserver(name)
{
    setObjectName(name);
    // In the constructor body virtual calls already reach this class, so the strip can be handed
    // over.
    setCore(new SourceStripCore(*this, *this, { "LoopbackS1M1", true, SourceStripCore::Layout::Wide, false, false, 56, 0.06, { 43, 8, 20, 15, 14 }, 0 }));
}

void LoopbackS1M1::apply()
{
    core().apply();
}

void LoopbackS1M1::loadFromWorkspace()
{
    core().load();
}

void LoopbackS1M1::settingsChanged(QString, QString, QString)
{
}
