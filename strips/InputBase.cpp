/*
 * Joins solo handling, the strip flags and the name field to the single attributeChanged signal.
 * Solo changes from the Solo base pass through a slot that re-emits them as text, and setEnable()
 * uses the same slot for its reports. Edits of the name field go through saveValue() into the
 * strip's group.
 */
#include "strips/InputBase.h"

#include "app/WorkspaceObserver.h"
#include "strips/StripLoad.h"
#include "strips/StripNameField.h"
#include "strips/StripSend.h"

#include <QLineEdit>

InputBase::InputBase(QWidget* parent)
    : Solo(parent)
{
    connect(this, SIGNAL(soloStateChanged(QString, bool)), this, SLOT(in_widgetBase_soloStateChanged(QString, bool)),
            Qt::UniqueConnection);
}

InputBase::~InputBase()
{
    // The form's children die after this base: the name field, which stores
    // into it, goes first (a name field that loses its focus then reaches
    // nothing). The close button goes with the flags.
    delete mNameField.data();
}

InputBase& InputBase::setEnable(bool on)
{
    // Compared before the flag is stored, because afterwards the old state is gone and no change
    // would be seen.
    if (on != isStripEnabled())
        reportActiveSolos(on);
    setEnableState(on);
    if (isSaveNotify())
        StripSend::echo(*this, QStringLiteral("Enable"), on);
    apply();
    return *this;
}

void InputBase::reportActiveSolos(bool state)
{
    // A linked pair sends one report; unlinked sides each send their own, so two active sides
    // report twice.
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

bool InputBase::storedSolo()
{
    auto* observer = dynamic_cast<WorkspaceObserver*>(this);
    return StripLoad::holdsStoredGroup(observer) && observer->loadValue(QStringLiteral("SOLO")).toBool();
}

void InputBase::saveValue(QAnyStringView key, const QVariant& value)
{
    storeInOwnGroup("InputBase::saveValue", key.toString(), value);
}

void InputBase::attachNameField(QLineEdit* field, int widthOffset)
{
    // A second attach replaces the first helper, so one edit is not stored twice.
    delete mNameField.data();
    mNameField = new StripNameField(this, field, [this] { return channelNameDefault(); }, widthOffset);
    connect(mNameField, &StripNameField::nameEdited, this,
            [this](const QString& text) { saveValue(QStringLiteral("ChannelName"), text); });
}

void InputBase::in_widgetBase_soloStateChanged(QString objectName, bool state)
{
    emit attributeChanged(objectName, QStringLiteral("Solo"), StripText::of(state));
}
