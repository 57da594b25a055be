#pragma once

#include "settings/SettingsPage.h"

class ComboBoxS1M3;
class QPushButton;

// The "System" page of the settings dialog: the application's own
// preferences (language, scale, following the system's scaling, saving the
// workspace automatically, starting at logon, checking for updates). Each
// change takes effect at once and is stored by the page or, for language and
// scale, by the settings subject.
class WidgetSytem1 : public SettingsPage
{
    Q_OBJECT

public:
    explicit WidgetSytem1(QWidget* parent = nullptr, const QString& name = QString());

    // Selects the item of that data; any other value leaves the list as it is.
    void setLanguage(const QString& language);
    void setScaleFactor(float factor);
    void setFollowSystemScale(bool on);
    void setAutoSaveWorkspace(bool on);
    // Also writes or removes the start-at-logon entry.
    void setAutoStartOnBoot(bool on);
    void setAutoCheckForUpdates(bool on);

    // The factor an item of the scale list stands for: 0.25 above the percentage.
    static QString scaleFactorOf(int percent);

protected:
    void layoutRows() override;

private:
    void buildRows();
    void connectControls();
    void chooseLanguage(int index);
    void chooseScale(int index);
    // Stores the switch's state under key, runs the switch's own effect and
    // reports it as attribute.
    void connectSwitch(QPushButton* button, const QString& key, const QString& attribute,
        void (*effect)(bool on) = nullptr);

    ComboBoxS1M3* mLanguage = nullptr;
    ComboBoxS1M3* mScale = nullptr;
    QPushButton* mFollowSystem = nullptr;
    QPushButton* mAutoSave = nullptr;
    QPushButton* mAutoStart = nullptr;
    QPushButton* mAutoCheck = nullptr;
};
