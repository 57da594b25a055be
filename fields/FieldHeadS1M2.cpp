/*
 * Gives the reduced header its work: base triples go to the audio rows first, and of the rest only
 * the settings click is sent on.
 */
#include "fields/FieldHeadS1M2.h"

#include "fields/FieldHeadAudioRows.h"

FieldHeadS1M2::FieldHeadS1M2(QWidget* parent, const QString& name)
    : FieldHeadBase2(parent)
    , AppSettingsObserver(name)
{
    // The base signal is connected, not this class's own of the same name, so the emit in the slot
    // does not call the slot again.
    connect(static_cast<FieldHeadBase2*>(this), &FieldHeadBase2::attributeChanged, this,
        &FieldHeadS1M2::in_widgetBase_attributeChanged,
        Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
}

void FieldHeadS1M2::settingsChanged(QString, QString attribute, QString value)
{
    if (attribute == "Language")
        setLanguage(value);
}

void FieldHeadS1M2::in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value)
{
    if (FieldHeadAudioRows::dispatch(*this, objectName, attribute, value))
        return;
    if (objectName == "SystemSettings" && attribute == "Clicked")
        emit attributeChanged(objectName, attribute, value);
}
