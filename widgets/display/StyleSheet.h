#pragma once

class QString;
class QWidget;

// Setting a style sheet re-polishes the widget and all its children, and
// every picture named in their sheets is decoded again, even when the text
// is the one the widget already has. Callers that re-apply a sheet on every
// resize or font change go through here.
class StyleSheet
{
public:
    static void set(QWidget* widget, const QString& sheet);
};
