#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"

#include <QWidget>

class MenuS1M1;

// The shared core of the mode pages' preset menus: a dark frame of fixed
// aspect ratio, centred in a column a third as wide as it is high, holding an
// optional "Scene" menu above the "User presets" menu. Every click leaves at
// once as (menu name, button name, "true"); the menus keep no state, store
// nothing in the workspace and get nothing back from the device.
class PresetMenuBase : public QWidget, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    ~PresetMenuBase() override;

    PresetMenuBase& setName(const QString& name);
    // Gives every widget inside the menu the font; the menu keeps its own.
    PresetMenuBase& setFont(const QFont& font);

    void settingsChanged(QString objectName, QString attribute, QString value) override;
    void loadFromWorkspace() override;

    MenuS1M1* sceneMenu() const { return mSceneMenu; }
    MenuS1M1* presetMenu() const { return mPresetMenu; }

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

protected:
    PresetMenuBase(bool withScene, QWidget* parent, const QString& name);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    MenuS1M1* makeMenu(const QString& title, const QStringList& buttons, int titlePercent, int buttonsPercent);

    QWidget* mFrame;
    MenuS1M1* mSceneMenu = nullptr;
    MenuS1M1* mPresetMenu = nullptr;
};
