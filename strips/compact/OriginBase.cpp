/*
 * Implements what the compact strips share: enabling, storing values, the name field and the
 * common gain and mute send. User changes are stored through saveValue, while apply, supplied by
 * the concrete strip, can call sendGainAndMute with caches that the strip owns.
 */
#include "strips/compact/OriginBase.h"

#include "strips/StripNameField.h"
#include "strips/StripSend.h"

#include <QLineEdit>

OriginBase::OriginBase(QWidget* parent)
    : QWidget(parent)
{
}

OriginBase::~OriginBase()
{
    // The form's children die after this base: the name field, which stores
    // into it, goes first. The close button goes with the flags.
    delete mNameField.data();
}

QLineEdit* OriginBase::nameField() const
{
    return mNameFieldWidget;
}

OriginBase& OriginBase::setStripEnabled(bool on)
{
    // Set before apply, because sendGainAndMute reads the flag to choose what it reports.
    setEnableState(on);
    if (isSaveNotify())
        StripSend::echo(*this, QStringLiteral("Enable"), on);
    apply();
    return *this;
}

OriginBase& OriginBase::setChannelNameEditable(bool on)
{
    if (mNameFieldWidget)
        mNameFieldWidget->setEnabled(on);
    return *this;
}

void OriginBase::saveValue(QAnyStringView key, const QVariant& value)
{
    storeInOwnGroup("OriginBase::saveValue", key.toString(), value);
}

void OriginBase::attachNameField(QLineEdit* field, int widthOffset)
{
    // A second call replaces the earlier helper; on the first the pointer is null and the delete
    // does nothing.
    delete mNameField.data();
    mNameFieldWidget = field;
    mNameField = new StripNameField(this, field, [this] { return channelNameDefault(); }, widthOffset);
    connect(mNameField, &StripNameField::nameEdited, this,
            [this](const QString& text) { saveValue(QStringLiteral("ChannelName"), text); });
}

void OriginBase::sendGainAndMute(LastSent<float>& gainCache, const QStringList& gainAttributes, float fader,
                                 LastSent<int>& muteCache, bool muteOn)
{
    const bool reportsMuted = !isStripEnabled() || muteOn;
    // With mute-by-gain on, a muted strip with its fader at -12 sends the floor, -88 by default;
    // with it off, -12 goes out and only MUTE tells.
    const float gain = mMuteByGain && reportsMuted ? mMuteFloor : fader;
    // Taken once for the whole list, so that one change reaches every attribute.
    if (gainCache.take(gain)) {
        for (const QString& attribute : gainAttributes)
            emit attributeChanged(objectName(), attribute, StripText::of(gain));
    }
    StripSend::changed(*this, muteCache, QStringLiteral("MUTE"), int(isStripEnabled() ? muteOn : true));
}
