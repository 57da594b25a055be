#pragma once

#include <QFont>
#include <QString>

class DialS1M1;
class QLineEdit;
class QRect;
class QWidget;

// The look the Mobile page's effect panels share: their style sheet, the
// section title's font and the caption font.
class EffectPanelStyle
{
public:
    // Dark panel, grey title with rounded top corners of width x 0.04,
    // transparent captions and buttons.
    static QString sheet(int panelWidth);
    // The same title and buttons under another panel and caption rule.
    static QString sheetWithHead(const QString& head, int panelWidth);
    // The transparent buttons' part of both (grey text, lighter when checked).
    static QString buttonSheet();
    // Fits font to the title's height (less 3 points and the size step) and
    // gives it to the title, stepped down further where its text is wider
    // than the title (StripFont::shownIn); font keeps the height's fit.
    static void fitTitle(QFont& font, QLineEdit* title);
    // A copy of font for the captions, fitted to one caption's text and
    // rectangle (its pixel-size fit, less 2, taken as the point size).
    static QFont captionFont(const QFont& font, const QString& text, const QRect& rect);
    // A knob of the panels' own: range and default, no value text, no arc.
    static DialS1M1* plainKnob(QWidget* parent, const char* name, float minimum, float maximum, float defaultValue);
};
