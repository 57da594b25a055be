#include "strips/compact/OriginBase.h"

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "strips/StripCloseButton.h"
#include "strips/StripNameField.h"
#include "strips/StripSend.h"

#include <QDebug>
#include <QLineEdit>

OriginBase::OriginBase(QWidget* parent)
    : QWidget(parent)
{
}

OriginBase::~OriginBase()
{
    // The form's children die after this base: the helpers that ask it for
    // its flags or store into it go first.
    delete mCloseButton.data();
    delete mNameField.data();
}

QLineEdit* OriginBase::nameField() const
{
    return mNameFieldWidget;
}

StripCloseButton* OriginBase::closeButton() const
{
    return mCloseButton;
}

OriginBase& OriginBase::setName(const QString& name)
{
    setObjectName(name);
    if (auto* observer = dynamic_cast<WorkspaceObserver*>(this))
        observer->setGroupName(name);
    if (auto* observer = dynamic_cast<AppSettingsObserver*>(this))
        observer->setObserverName(name);
    return *this;
}

OriginBase& OriginBase::setChannelNameDefault(const QString& name)
{
    mChannelNameDefault = name;
    return *this;
}

OriginBase& OriginBase::setSaveNotify(bool on)
{
    mSaveNotify = on;
    return *this;
}

OriginBase& OriginBase::setHideable(bool on)
{
    mHideable = on;
    return *this;
}

OriginBase& OriginBase::setLoaded(bool on)
{
    mLoaded = on;
    return *this;
}

OriginBase& OriginBase::setEnableState(bool on)
{
    mEnabled = on;
    return *this;
}

OriginBase& OriginBase::setStripEnabled(bool on)
{
    mEnabled = on;
    if (mSaveNotify)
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
    auto* observer = dynamic_cast<WorkspaceObserver*>(this);
    if (!observer) {
        qWarning().noquote() << "OriginBase::saveValue //" + objectName() + " keeps no workspace group";
        return;
    }
    StripSend::store(*this, *observer, mSaveNotify, key.toString(), value);
}

void OriginBase::attachNameField(QLineEdit* field, int widthOffset)
{
    delete mNameField.data();
    mNameFieldWidget = field;
    mNameField = new StripNameField(this, field, [this] { return mChannelNameDefault; }, widthOffset);
    connect(mNameField, &StripNameField::nameEdited, this,
            [this](const QString& text) { saveValue(QStringLiteral("ChannelName"), text); });
}

StripCloseButton* OriginBase::attachCloseButton(QLineEdit* nameField, QPushButton* button)
{
    delete mCloseButton.data();
    mCloseButton = new StripCloseButton(this, nameField, [this] { return mEnabled && mHideable; }, button);
    connect(mCloseButton, &StripCloseButton::hideRequested, this,
            [this] { emit attributeChanged(mChannelNameDefault, QStringLiteral("Hide"), QStringLiteral("1")); });
    return mCloseButton;
}

void OriginBase::sendGainAndMute(LastSent<float>& gainCache, const QStringList& gainAttributes, float fader,
                                 LastSent<int>& muteCache, bool muteOn)
{
    const bool reportsMuted = !mEnabled || muteOn;
    const float gain = mMuteByGain && reportsMuted ? mMuteFloor : fader;
    if (gainCache.take(gain)) {
        for (const QString& attribute : gainAttributes)
            emit attributeChanged(objectName(), attribute, StripText::of(gain));
    }
    StripSend::changed(*this, muteCache, QStringLiteral("MUTE"), int(mEnabled ? muteOn : true));
}
