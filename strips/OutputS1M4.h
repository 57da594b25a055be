#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "strips/OutputBase.h"

// The headphone output strip of the Pro page: OutputS1M3 with an EQ button
// ("EQ" "Show", "On", "Off"; nothing stored) and separate origin and gained meter bars.
class OutputS1M4 : public OutputBase, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    OutputS1M4(QWidget* parent, const QString& name);

    // Levels in tenths of a decibel to the origin or the gained bar.
    void setMeterOriginLeft(int level);
    void setMeterOriginRight(int level);
    void setMeterGainedLeft(int level);
    void setMeterGainedRight(int level);
    // Shown without signal; nothing stored.
    void setEQ(bool on);

    void apply() override;
    void loadFromWorkspace() override;
    // The strip has no text that follows the language or the scale.
    void settingsChanged(QString objectName, QString attribute, QString value) override;
};
