#pragma once

#include "strips/LastSent.h"
#include "strips/StripFlags.h"

#include <QAnyStringView>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

class QLineEdit;
class StripNameField;

// The base of the compact strips of the Mobile and Easy pages: the default
// channel name and the four flags (enabled, hideable, loaded, save-notify)
// of StripFlags, the one output attributeChanged and the pure apply. A
// concrete strip also derives from WorkspaceObserver and AppSettingsObserver,
// in that order, and routes the observer's saveValue to the echoing form
// below:
//     void saveValue(QAnyStringView key, const QVariant& value) override { OriginBase::saveValue(key, value); }
// The load frame is StripLoad::run; the name field and the close button are
// the kit's, attached here.
class OriginBase : public QWidget, public StripFlags<OriginBase>
{
    Q_OBJECT

public:
    static constexpr float DefaultMuteFloor = -88.0f;

    explicit OriginBase(QWidget* parent = nullptr);
    ~OriginBase() override;

    // Stores the flag, echoes "Save_Enable" and applies.
    OriginBase& setStripEnabled(bool on);
    OriginBase& setChannelNameEditable(bool on);

    // Stores into the strip's workspace group and, with save-notify on,
    // echoes ("Save_" + key, text): booleans "1"/"0", others as text.
    void saveValue(QAnyStringView key, const QVariant& value);

    QLineEdit* nameField() const;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    // Sends the strip's device attributes, change-only; nothing until loaded.
    virtual void apply() = 0;

protected:
    // The name field fitted to the minimum width less widthOffset; an emptied
    // field gets the default name back and "ChannelName" is stored.
    void attachNameField(QLineEdit* field, int widthOffset = 6);
    using StripFlags<OriginBase>::attachCloseButton;

    // The gain and mute of a strip that has both, by the common rules:
    // enabled, the fader gain (the mute floor instead while muted with
    // mute-by-gain) then MUTE; disabled, the gain (or the floor with
    // mute-by-gain) then MUTE "1". Every gain attribute is sent from the one
    // cache, in order, whenever the gain differs from it.
    void sendGainAndMute(LastSent<float>& gainCache, const QStringList& gainAttributes, float fader,
                         LastSent<int>& muteCache, bool muteOn);

    float muteFloor() const { return mMuteFloor; }
    bool isMuteByGain() const { return mMuteByGain; }
    bool isGainUnmutes() const { return mGainUnmutes; }
    void setMuteFloorGain(float gain) { mMuteFloor = gain; }
    void setMuteByGainMode(bool on) { mMuteByGain = on; }
    void setGainUnmutesMode(bool on) { mGainUnmutes = on; }

private:
    float mMuteFloor = DefaultMuteFloor;
    bool mMuteByGain = false;
    bool mGainUnmutes = false;
    QPointer<QLineEdit> mNameFieldWidget;
    QPointer<StripNameField> mNameField;
};
