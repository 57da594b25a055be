/*
 * Titles the compact band from a text table and passes the core's reports to keepVisibleList.
 * setTranslation has to come before the "Language" change that should use it.
 */
#include "fields/FieldOriginS1M2.h"

FieldOriginS1M2::FieldOriginS1M2(QWidget* parent, const QString& name)
    : StripBandShell(parent, name)
{
    connect(this, &StripBandCore::attributeChanged, this, &FieldOriginS1M2::in_widgetBase_attributeChanged,
            Qt::UniqueConnection);
}

FieldOriginS1M2& FieldOriginS1M2::setTranslation(const TextTable& table)
{
    // Storing the table does not change the title already shown; that waits for the next
    // "Language" change.
    mTextTable = table;
    return *this;
}

void FieldOriginS1M2::settingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName)
    if (attribute != QLatin1String("Language"))
        return;
    // value(), not operator[]: looking a title up adds nothing to the table.
    setTitle(mTextTable.value(value).value(QStringLiteral("FieldTitle")));
}

void FieldOriginS1M2::in_widgetList_attributeChanged(QString objectName, QString attribute, QString value)
{
    // Strip reports need no handling at band level.
    Q_UNUSED(objectName)
    Q_UNUSED(attribute)
    Q_UNUSED(value)
}

void FieldOriginS1M2::in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value)
{
    keepVisibleList(*this, objectName, attribute, value);
}
