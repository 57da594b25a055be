#include "strips/SourceStripBase.h"

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "strips/SourceStripCore.h"
#include "strips/StripCloseButton.h"
#include "strips/StripNameField.h"
#include "strips/StripSend.h"

#include <QDebug>
#include <QLineEdit>

SourceStripBase::SourceStripBase(QWidget* parent)
    : QWidget(parent)
{
}

SourceStripBase::~SourceStripBase()
{
    // Its filter asks this base for the flags; it must not outlive them.
    delete mCloseButton.data();
    // A name field that loses its focus while the form dies stores nothing.
    if (mNameField)
        mNameField->disconnect(this);
}

SourceStripBase& SourceStripBase::setName(const QString& name)
{
    setObjectName(name);
    if (auto* observer = dynamic_cast<WorkspaceObserver*>(this))
        observer->setGroupName(name);
    if (auto* observer = dynamic_cast<AppSettingsObserver*>(this))
        observer->setObserverName(name);
    return *this;
}

SourceStripBase& SourceStripBase::setChannelNameDefault(const QString& name)
{
    mChannelNameDefault = name;
    return *this;
}

SourceStripBase& SourceStripBase::setSaveNotify(bool on)
{
    mSaveNotify = on;
    return *this;
}

SourceStripBase& SourceStripBase::setHideable(bool on)
{
    mHideable = on;
    return *this;
}

SourceStripBase& SourceStripBase::setLoaded(bool on)
{
    mLoaded = on;
    return *this;
}

SourceStripBase& SourceStripBase::setEnableState(bool on)
{
    mEnabled = on;
    return *this;
}

SourceStripBase& SourceStripBase::setEnable(bool on)
{
    mEnabled = on;
    if (mSaveNotify)
        StripSend::echo(*this, QStringLiteral("Enable"), on);
    apply();
    return *this;
}

void SourceStripBase::attachNameField(QLineEdit* field)
{
    mNameField = field;
    connect(field, &QLineEdit::textChanged, this,
            [this, field](const QString& text) { StripNameField::fit(field, text, minimumWidth()); });
    connect(field, &QLineEdit::editingFinished, this, [this, field] {
        const QString name = StripNameField::finish(field, mChannelNameDefault);
        auto* observer = dynamic_cast<WorkspaceObserver*>(this);
        if (!observer) {
            qWarning().noquote() << "SourceStripBase::attachNameField //" + objectName() + " keeps no workspace group";
            return;
        }
        StripSend::store(*this, *observer, mSaveNotify, QStringLiteral("ChannelName"), name);
    });
}

StripCloseButton* SourceStripBase::attachCloseButton(QLineEdit* nameField)
{
    delete mCloseButton.data();
    mCloseButton = new StripCloseButton(this, nameField, [this] { return mEnabled && mHideable; });
    connect(mCloseButton, &StripCloseButton::hideRequested, this,
            [this] { emit attributeChanged(mChannelNameDefault, QStringLiteral("Hide"), QStringLiteral("1")); });
    return mCloseButton;
}

SourceStripBase& SourceStripBase::setFont(const QFont& font)
{
    mCore->setFont(font);
    return *this;
}

SourceStripBase& SourceStripBase::setAudioSourceDefault(const QString& source)
{
    mCore->setAudioSourceDefault(source);
    return *this;
}

SourceStripBase& SourceStripBase::setAudioSourceList(const QString& title, const QList<QString>& items)
{
    mCore->setAudioSourceList(title, items);
    return *this;
}

SourceStripBase& SourceStripBase::setAudioSourceColor(const QColor& color)
{
    mCore->setAudioSourceColor(color);
    return *this;
}

SourceStripBase& SourceStripBase::setChannelNameEditable(bool editable)
{
    mCore->setChannelNameEditable(editable);
    return *this;
}

QString SourceStripBase::getAudioSource() const
{
    return mCore->audioSource();
}
