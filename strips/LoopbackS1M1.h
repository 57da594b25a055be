#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "strips/LoopbackBase.h"

// The loopback strip of the Live page: source, one fader of whole decibels
// for both sides and MUTE, sent to the device as the gain floor.
class LoopbackS1M1 : public LoopbackBase, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    LoopbackS1M1(QWidget* parent, const QString& name);

    void apply() override;
    void loadFromWorkspace() override;
    // The strip has no text that follows the language or the scale.
    void settingsChanged(QString objectName, QString attribute, QString value) override;
};
