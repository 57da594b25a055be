/*
 * Leaves the widget alone when the sheet or property value is already in place.
 */
#include "widgets/display/StyleSheet.h"

#include <QStyle>
#include <QVariant>
#include <QWidget>

void StyleSheet::set(QWidget* widget, const QString& sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

void StyleSheet::select(QWidget* widget, const char* property, const QVariant& value)
{
    if (widget->property(property) == value)
        return;
    widget->setProperty(property, value);
    if (!widget->testAttribute(Qt::WA_WState_Polished))
        return;
    // unpolish has to come first, so that polish starts anew and matches the rules against the new
    // value.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}
