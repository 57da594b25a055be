#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "strips/OutputBase.h"

// An output strip whose sides can be unlinked: the "Link" button switches
// between one fader and MUTE for both sides and two faders, a stereo meter
// and two MUTE buttons. No page builds it; it can be made by its meta type.
class OutputS1M2 : public OutputBase, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit OutputS1M2(QWidget* parent = nullptr, const QString& name = QString());

    // Levels in tenths of a decibel, shown with the gain (-90 while muted).
    void setLevelLeft(int level);
    void setLevelRight(int level);

    // True while one fader and MUTE serve both sides.
    bool isLinked() const;

    void apply() override;
    void loadFromWorkspace() override;
    // The strip has no text that follows the language or the scale.
    void settingsChanged(QString objectName, QString attribute, QString value) override;
};

Q_DECLARE_METATYPE(OutputS1M2*)
