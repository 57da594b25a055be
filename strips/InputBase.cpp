#include "strips/InputBase.h"

#include "app/WorkspaceObserver.h"
#include "strips/StripCloseButton.h"
#include "strips/StripNameField.h"
#include "strips/StripSend.h"

#include <QDebug>
#include <QLineEdit>

InputBase::InputBase(QWidget* parent)
    : Solo(parent)
{
    connect(this, SIGNAL(soloStateChanged(QString, bool)), this, SLOT(in_widgetBase_soloStateChanged(QString, bool)),
            Qt::UniqueConnection);
}

InputBase::~InputBase()
{
    // The form's children die after this base: the helpers that ask it for
    // its flags or store into it go first (a name field that loses its
    // focus then reaches nothing).
    delete mCloseButton.data();
    delete mNameField.data();
}

InputBase& InputBase::setChannelNameDefault(const QString& name)
{
    mChannelNameDefault = name;
    return *this;
}

InputBase& InputBase::setSaveNotify(bool on)
{
    mSaveNotify = on;
    return *this;
}

InputBase& InputBase::setHideable(bool on)
{
    mHideable = on;
    return *this;
}

InputBase& InputBase::setLoaded(bool on)
{
    mLoaded = on;
    return *this;
}

InputBase& InputBase::setEnableState(bool on)
{
    mEnabled = on;
    return *this;
}

InputBase& InputBase::setEnable(bool on)
{
    if (on != mEnabled)
        reportActiveSolos(on);
    mEnabled = on;
    if (mSaveNotify)
        StripSend::echo(*this, QStringLiteral("Enable"), on);
    apply();
    return *this;
}

void InputBase::reportActiveSolos(bool state)
{
    if (isLinked()) {
        if (isSolo())
            in_widgetBase_soloStateChanged(objectName(), state);
        return;
    }
    if (isSoloLeft())
        in_widgetBase_soloStateChanged(objectName(), state);
    if (isSoloRight())
        in_widgetBase_soloStateChanged(objectName(), state);
}

void InputBase::refreshSolo()
{
    refreshMute();
}

void InputBase::saveValue(QAnyStringView key, const QVariant& value)
{
    auto* observer = dynamic_cast<WorkspaceObserver*>(this);
    if (!observer) {
        qWarning().noquote() << "InputBase::saveValue //" + objectName() + " keeps no workspace group";
        return;
    }
    StripSend::store(*this, *observer, mSaveNotify, key.toString(), value);
}

void InputBase::attachNameField(QLineEdit* field, int widthOffset)
{
    delete mNameField.data();
    mNameField = new StripNameField(this, field, [this] { return mChannelNameDefault; }, widthOffset);
    connect(mNameField, &StripNameField::nameEdited, this,
            [this](const QString& text) { saveValue(QStringLiteral("ChannelName"), text); });
}

StripCloseButton* InputBase::attachCloseButton(QLineEdit* nameField, QPushButton* button)
{
    delete mCloseButton.data();
    mCloseButton = new StripCloseButton(this, nameField, [this] { return mEnabled && mHideable; }, button);
    connect(mCloseButton, &StripCloseButton::hideRequested, this,
            [this] { emit attributeChanged(mChannelNameDefault, QStringLiteral("Hide"), QStringLiteral("1")); });
    return mCloseButton;
}

void InputBase::in_widgetBase_soloStateChanged(QString objectName, bool state)
{
    emit attributeChanged(objectName, QStringLiteral("Solo"), StripText::of(state));
}
