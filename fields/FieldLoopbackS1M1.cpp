/*
 * Joins the loopback band to the settings and to its stored list of visible strips. Title changes
 * go through retitle, the core's reports go to keepVisibleList, and strip reports are ignored.
 */
#include "fields/FieldLoopbackS1M1.h"

FieldLoopbackS1M1::FieldLoopbackS1M1(QWidget* parent, const QString& name)
    : StripBandShell(parent, name)
{
    // StripBandCore is named because this class's own attributeChanged hides the inherited signal.
    connect(this, &StripBandCore::attributeChanged, this, &FieldLoopbackS1M1::in_widgetBase_attributeChanged,
            Qt::UniqueConnection);
}

void FieldLoopbackS1M1::settingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName)
    retitle(attribute, value, QStringLiteral("Loopback"), QStringLiteral("内录"));
}

void FieldLoopbackS1M1::in_widgetList_attributeChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName)
    Q_UNUSED(attribute)
    Q_UNUSED(value)
}

void FieldLoopbackS1M1::in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value)
{
    keepVisibleList(*this, objectName, attribute, value);
}
