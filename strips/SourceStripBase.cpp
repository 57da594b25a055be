/*
 * Gives a strip its enable switch, its name field and its builder setters. The setters pass their
 * argument to the core and return the strip, so that calls can be chained; setEnable ends in the
 * derived strip's apply instead. The core is dereferenced unchecked, so setCore has to run before
 * any of them and before getAudioSource.
 */
#include "strips/SourceStripBase.h"

#include "strips/SourceStripCore.h"
#include "strips/StripNameField.h"
#include "strips/StripSend.h"

#include <QLineEdit>

SourceStripBase::SourceStripBase(QWidget* parent)
    : QWidget(parent)
{
}

// The child widgets are deleted by ~QWidget, after this body, when the strip's members are already
// gone.
SourceStripBase::~SourceStripBase()
{
    // The close button, whose filter asks for the flags, goes with them.
    // A name field that loses its focus while the form dies stores nothing.
    if (mNameField)
        mNameField->disconnect(this);
}

SourceStripBase& SourceStripBase::setEnable(bool on)
{
    setEnableState(on);
    if (isSaveNotify())
        StripSend::echo(*this, QStringLiteral("Enable"), on);
    apply();
    return *this;
}

void SourceStripBase::attachNameField(QLineEdit* field)
{
    mNameField = field;
    connect(field, &QLineEdit::textChanged, this,
            [this, field](const QString& text) { StripNameField::fit(field, text, minimumWidth()); });
    // What is stored is the name finish returns, which may be the default, not the raw text.
    connect(field, &QLineEdit::editingFinished, this, [this, field] {
        const QString name = StripNameField::finish(field, channelNameDefault());
        storeInOwnGroup("SourceStripBase::attachNameField", QStringLiteral("ChannelName"), name);
    });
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
