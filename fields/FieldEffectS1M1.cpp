/*
 * Connects the effect band to its workspace group: changes the band reports about itself go to
 * keepVisibleList, and settings changes go to retitle with the English and Chinese titles.
 */
#include "fields/FieldEffectS1M1.h"

FieldEffectS1M1::FieldEffectS1M1(QWidget* parent, const QString& name)
    : StripBandShell(parent, name)
{
    // The signal is named through StripBandCore because this class declares its own
    // attributeChanged, which hides the inherited one.
    connect(this, &StripBandCore::attributeChanged, this, &FieldEffectS1M1::in_widgetBase_attributeChanged,
            Qt::UniqueConnection);
}

void FieldEffectS1M1::settingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName)
    retitle(attribute, value, QStringLiteral("FX"), QStringLiteral("效果"));
}

void FieldEffectS1M1::in_widgetList_attributeChanged(QString objectName, QString attribute, QString value)
{
    // Strip reports end here on purpose, as nothing is passed on.
    Q_UNUSED(objectName)
    Q_UNUSED(attribute)
    Q_UNUSED(value)
}

void FieldEffectS1M1::in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value)
{
    keepVisibleList(*this, objectName, attribute, value);
}
