#pragma once

#include <QRect>

class QWidget;

// Where the program's dialogs open: centred over the current main window, on
// its screen, and never beyond that screen's available area.
class DialogPlacement
{
public:
    // The window a dialog centres on: the current main window, else the
    // opener's visible window, else the opener's screen (its available area).
    static QRect referenceGeometry(const QWidget* opener);
    // A box of that size centred on the reference, made no larger than the
    // available area of the reference's screen and moved onto it.
    static QRect centred(const QWidget* opener, const QSize& size);
};
