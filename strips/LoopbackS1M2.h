#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "strips/LoopbackBase.h"

// The loopback strip of the Pro page: LoopbackS1M1 with the "Link" button,
// separate left and right faders, a stereo meter and side MUTE buttons;
// levels below -90 dB reach its meters as -90 dB.
class LoopbackS1M2 : public LoopbackBase, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    LoopbackS1M2(QWidget* parent, const QString& name);

    // True while one fader and MUTE serve both sides.
    bool isLinked() const;

    void apply() override;
    void loadFromWorkspace() override;
    // The strip has no text that follows the language or the scale.
    void settingsChanged(QString objectName, QString attribute, QString value) override;
};
