#pragma once

#include "support/LayoutFault.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class QAbstractButton;
class QChartView;
class QComboBox;
class QFont;
class QFrame;
class QLabel;
class QLineEdit;
class QTabBar;
class QWidget;

// Walks a shown window and reports what a user could not read or reach:
//   "text"    a text whose ink does not lie inside its widget's contents
//             rectangle, measured with the widget's own font (labels, buttons,
//             line edits, tabs, combo boxes: the shown entry of one with an
//             edit field, every entry of a plain one);
//   "small"   a text drawn in a font under kSmallestPixels pixels (also a
//             label a push-button group's picture shows);
//   "outside" a visible widget reaching outside its visible parent (the
//             content of a scroll area excepted: it scrolls);
//   "overlap" two visible siblings that overlap without one lying within the
//             other (a widget laid over another on purpose lies within it;
//             a splitter's handles are Qt's own and not looked at);
//   "chart"   a chart whose plot area is under half its height, or an axis
//             label elided or cut by the chart's edge;
//   "window"  a window larger than the screen it must fit (checkWindowSize).
// Each fault names the window, language, scale and the widget's path of
// object names (an unnamed widget by its class and index among siblings).
class LayoutCheck
{
public:
    static constexpr double kSmallestPixels = 7.0;

    LayoutCheck(const QString& language, const QString& scale);

    // Walks the window and every visible widget in it.
    void walk(QWidget* window, const QString& windowName);
    void checkWindowSize(QWidget* window, const QString& windowName, const QSize& screen);

    const QList<LayoutFault>& faults() const { return mFaults; }
    const QString& language() const { return mLanguage; }
    const QString& scale() const { return mScale; }
    static QString pathOf(const QWidget* widget);

private:
    void walkChildren(QWidget* widget);
    void checkWidget(QWidget* widget);
    void checkLabel(QLabel* label);
    void checkButton(QAbstractButton* button);
    void checkCombo(QComboBox* combo);
    void checkLineEdit(QLineEdit* edit);
    void checkTabBar(QTabBar* bar);
    void checkChart(QChartView* view);
    void checkPictureLabels(QFrame* frame);
    void checkTextSize(QWidget* widget, const QFont& font);
    void checkInsideParent(QWidget* widget);
    void checkSiblings(QWidget* parent);
    void checkText(QWidget* widget, const QFont& font, const QString& text, const QRect& box,
        Qt::Alignment alignment, bool wrap = false);
    void report(const QString& kind, const QWidget* widget, const QString& detail);

    QString mLanguage;
    QString mScale;
    QString mWindow;
    QList<LayoutFault> mFaults;
};
