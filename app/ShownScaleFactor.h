#pragma once

#include <QSize>

class QScreen;
class QWidget;

// The scale factor the program's windows are shown at: the user's choice
// (the stored factor, else the default), stepped down to the largest offered
// factor at which the largest window, the main window on its Live or Pro
// page, fits the available area of its screen. Nothing is stored: a first
// start keeps the default until the user chooses, and a factor the user chose
// stays chosen on a smaller screen. The window frame is not counted (the
// main window's size is its contents').
class ShownScaleFactor
{
public:
    // The main window's Live and Pro pages at factor 1.
    static constexpr QSize kLargestWindow { 1100, 645 };

    // The largest offered step not above `preferred` at which `baseSize`
    // (a window's size at factor 1) fits within `area`; the smallest step
    // when none does. An empty area (no screen) leaves `preferred`.
    static double largestFitting(double preferred, const QSize& baseSize, const QSize& area);
    // The user's factor on that screen (the primary one when null).
    static double onScreen(const QScreen* screen);
    // The user's factor on the screen of the widget's window.
    static double of(const QWidget* widget);
};
