#pragma once

#include <QString>

class QWidget;

// The rounded corners of a strip: the frame on all corners, the overlay and
// the name field on their top corners, with a radius that is a share of the
// strip's width, truncated to whole pixels.
//
// A strip's widgets carry their radius as a property; the look itself is one
// set of rules (hostRules) in the sheet of the container the strips live in,
// which selects on that property and on the widgets' object names ("frame",
// "widgetOverlay", "lineEdit"). A strip sets no sheet then: a new radius
// re-polishes the one widget whose radius changed. Where the nearest
// style-sheeted ancestor does not carry the rules (a strip on its own, or a
// radius past the largest the rules know), a widget gets its own sheet, which
// a later apply inside a band with the rules takes away again. A strip being
// built outside any tree is only marked with its radius (mark), and so is one
// laid out in a tree that was never shown: its sheets, if any, follow when
// that tree is first shown.
class StripCorners
{
public:
    static int radius(int stripWidth, double share) { return int(stripWidth * share); }

    static QString frameStyle(int radius);
    static QString overlayStyle(int radius);
    static QString nameFieldStyle(int radius);

    // To be part of the sheet of a container of strips, set before the strips
    // are in it.
    static const QString& hostRules();

    // Any of the three may be null.
    static void apply(QWidget* frame, QWidget* overlay, QWidget* nameField, int radius);

    // The radius only, for a strip being built: its sheets, if any, follow on
    // its first resize, when it knows its container.
    static void mark(QWidget* frame, QWidget* overlay, QWidget* nameField, int radius);

private:
    static bool hostHasRules(const QWidget* widget);
    static bool inTreeNotShownYet(const QWidget* widget);
    static void setRadius(QWidget* widget, int radius);
    static void applyOne(QWidget* widget, const char* name, int radius, QString (*style)(int));
};
