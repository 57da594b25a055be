/*
 * Gives the output band its title in either language and hands the core's reports to
 * keepVisibleList; strip reports end here without effect.
 */
#include "fields/FieldOutputS1M1.h"

FieldOutputS1M1::FieldOutputS1M1(QWidget* parent, const QString& name)
    : StripBandShell(parent, name)
{
    // Qualified with StripBandCore because the signal of the same name in this class would
    // otherwise be taken.
    connect(this, &StripBandCore::attributeChanged, this, &FieldOutputS1M1::in_widgetBase_attributeChanged,
            Qt::UniqueConnection);
}

void FieldOutputS1M1::settingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName)
    retitle(attribute, value, QStringLiteral("Output"), QStringLiteral("输出"));
}

void FieldOutputS1M1::in_widgetList_attributeChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName)
    Q_UNUSED(attribute)
    Q_UNUSED(value)
}

void FieldOutputS1M1::in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value)
{
    keepVisibleList(*this, objectName, attribute, value);
}
