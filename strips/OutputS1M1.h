#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "strips/OutputBase.h"

// The output strip of the Live page (headphone and OTG output): source, one fader for both sides, MUTE.
class OutputS1M1 : public OutputBase, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    OutputS1M1(QWidget* parent, const QString& name);

    // Levels in tenths of a decibel, shown with the gain (-90 while muted).
    void setLevelLeft(int level);
    void setLevelRight(int level);

    void apply() override;
    void loadFromWorkspace() override;
    // The strip has no text that follows the language or the scale.
    void settingsChanged(QString objectName, QString attribute, QString value) override;
};
