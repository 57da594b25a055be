#pragma once

class QString;
class QVariant;
class QWidget;

// Setting a style sheet re-polishes the widget and all its children, and
// every picture named in their sheets is decoded again, even when the text
// is the one the widget already has. Callers that re-apply a sheet on every
// resize or font change go through here.
class StyleSheet
{
public:
    static void set(QWidget* widget, const QString& sheet);
    // Gives the widget a property value that an ancestor's sheet selects on,
    // and re-polishes it when the value changed (Qt keeps the rules it
    // matched for a widget until it is polished anew; one not polished yet
    // matches them when it is).
    static void select(QWidget* widget, const char* property, const QVariant& value);
};
