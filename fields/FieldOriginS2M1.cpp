/*
 * Connects the self-made compact column to keepVisibleList, while settings changes and strip
 * reports have no effect on the band itself.
 */
#include "fields/FieldOriginS2M1.h"

FieldOriginS2M1::FieldOriginS2M1(QWidget* parent, const QString& name)
    : StripBandShell(parent, name)
{
    // The core's signal must be named in full, since the attributeChanged declared here hides it.
    connect(this, &StripBandCore::attributeChanged, this, &FieldOriginS2M1::in_widgetBase_attributeChanged,
            Qt::UniqueConnection);
}

void FieldOriginS2M1::settingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName)
    Q_UNUSED(attribute)
    Q_UNUSED(value)
}

void FieldOriginS2M1::in_widgetList_attributeChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName)
    Q_UNUSED(attribute)
    Q_UNUSED(value)
}

void FieldOriginS2M1::in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value)
{
    keepVisibleList(*this, objectName, attribute, value);
}
