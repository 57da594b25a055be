#pragma once

#include "strips/Solo.h"
#include "strips/StripFlags.h"

#include <QAnyStringView>
#include <QPointer>
#include <QString>
#include <QVariant>

class QLineEdit;
class StripNameField;

// The base of the full-size input strips: Solo, the default channel name and
// the four flags (enabled, hideable, loaded, save-notify) of StripFlags, the
// one output attributeChanged, the solo report to the band and the pure
// apply. A concrete strip also derives from WorkspaceObserver and
// AppSettingsObserver, in that order, and routes the observer's saveValue to
// the echoing form below:
//     void saveValue(QAnyStringView key, const QVariant& value) override { InputBase::saveValue(key, value); }
class InputBase : public Solo, public StripFlags<InputBase>
{
    Q_OBJECT

public:
    explicit InputBase(QWidget* parent = nullptr);
    ~InputBase() override;

    // Reports the active solos to the band when the state changes, stores the
    // flag, echoes "Save_Enable" and applies.
    InputBase& setEnable(bool on);
    void refreshSolo();
    // The SOLO the strip's own load will show: its stored "SOLO", off while
    // its group is new (the load writes the defaults over it).
    bool storedSolo();

    // Stores into the strip's workspace group and, with save-notify on,
    // echoes ("Save_" + key, text).
    void saveValue(QAnyStringView key, const QVariant& value);

    // The name field: fitted to the strip's minimum width less widthOffset at
    // 5 points; an emptied field gets the default name back and "ChannelName"
    // is stored when editing ends.
    void attachNameField(QLineEdit* field, int widthOffset = 6);

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_widgetBase_soloStateChanged(QString objectName, bool state);
    // Sends the strip's device attributes, change-only; nothing until loaded.
    virtual void apply() = 0;

private:
    void reportActiveSolos(bool state);

    QPointer<StripNameField> mNameField;
};
