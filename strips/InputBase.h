#pragma once

#include "strips/Solo.h"

#include <QAnyStringView>
#include <QPointer>
#include <QString>
#include <QVariant>

class QLineEdit;
class QPushButton;
class StripCloseButton;
class StripNameField;
class WorkspaceObserver;

// The base of the full-size input strips: Solo, the default channel name,
// the four flags (enabled, hideable, loaded, save-notify), the one output
// attributeChanged, the solo report to the band and the pure apply. A
// concrete strip also derives from WorkspaceObserver and AppSettingsObserver,
// in that order, and routes the observer's saveValue to the echoing form
// below:
//     void saveValue(QAnyStringView key, const QVariant& value) override { InputBase::saveValue(key, value); }
class InputBase : public Solo
{
    Q_OBJECT

public:
    explicit InputBase(QWidget* parent = nullptr);
    ~InputBase() override;

    const QString& channelNameDefault() const { return mChannelNameDefault; }
    bool isStripEnabled() const { return mEnabled; }
    bool isHideable() const { return mHideable; }
    bool isLoaded() const { return mLoaded; }
    bool isSaveNotify() const { return mSaveNotify; }

    InputBase& setChannelNameDefault(const QString& name);
    InputBase& setSaveNotify(bool on);
    InputBase& setHideable(bool on);
    InputBase& setLoaded(bool on);
    // The flag alone: no report, no apply.
    InputBase& setEnableState(bool on);
    // Reports the active solos to the band when the state changes, stores the
    // flag, echoes "Save_Enable" and applies.
    InputBase& setEnable(bool on);
    void refreshSolo();

    // Stores into the strip's workspace group and, with save-notify on,
    // echoes ("Save_" + key, text).
    void saveValue(QAnyStringView key, const QVariant& value);

    // The name field: fitted to the strip's minimum width less widthOffset at
    // 5 points; an emptied field gets the default name back and "ChannelName"
    // is stored when editing ends.
    void attachNameField(QLineEdit* field, int widthOffset = 6);
    // The hover close button over the name field (the form's, or a new one);
    // its click reports (default channel name, "Hide", "1").
    StripCloseButton* attachCloseButton(QLineEdit* nameField, QPushButton* button = nullptr);
    StripCloseButton* closeButton() const { return mCloseButton; }

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_widgetBase_soloStateChanged(QString objectName, bool state);
    // Sends the strip's device attributes, change-only; nothing until loaded.
    virtual void apply() = 0;

private:
    void reportActiveSolos(bool state);

    QString mChannelNameDefault;
    bool mEnabled = false;
    bool mHideable = false;
    bool mLoaded = false;
    bool mSaveNotify = false;
    QPointer<StripCloseButton> mCloseButton;
    QPointer<StripNameField> mNameField;
};
