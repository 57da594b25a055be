/*
 * Assembles the panels' style sheets from text pieces and fits their fonts and knobs. sheet
 * supplies the standard head to sheetWithHead, which adds the title rule and then buttonSheet.
 */
#include "effects/EffectPanelStyle.h"

#include "app/GlobalFont.h"
#include "strips/StripFont.h"
#include "widgets/controls/DialS1M1.h"

#include <QLineEdit>
#include <QRect>

#include <algorithm>

QString EffectPanelStyle::sheet(int panelWidth)
{
    return sheetWithHead(QStringLiteral("QWidget {   color: rgb(222, 222, 222);   background-color: #161616;   "
                                        "border-radius: 8px;}"
                                        "QLabel{   background-color: transparent;}"),
                         panelWidth);
}

// arg applies to the title rule alone, so percent signs in head stay untouched. One call fills
// both %1 places: a width of 200 gives 8px corners.
QString EffectPanelStyle::sheetWithHead(const QString& head, int panelWidth)
{
    return head
        + QStringLiteral("QLineEdit {   color: rgb(161, 161, 161);   background-color: rgb(46, 46, 46);   "
                         "border-top-left-radius: %1px; border-top-right-radius: %1px;"
                         "border-bottom-left-radius:0px; border-bottom-right-radius:0px;   "
                         "selection-color: rgb(0, 121, 107);   selection-background-color: rgb(224, 247, 250);}")
              .arg(panelWidth * 0.04)
        + buttonSheet();
}

QString EffectPanelStyle::buttonSheet()
{
    return QStringLiteral("QPushButton {   color: rgb(161, 161, 161);   background-color: transparent;}"
                          "QPushButton:checked {   color: rgb(229, 229, 229);}");
}

// The fit reads the title's height, so the title needs its geometry first.
void EffectPanelStyle::fitTitle(QFont& font, QLineEdit* title)
{
    font.setPointSize(StripFont::nameFieldPointSize(font, title->height(), 0));
    title->setFont(StripFont::shownIn(font, title));
}

// The floor of 1 is there because a point size must be positive: a fit of 14 gives 12, a fit of 2
// gives 1.
QFont EffectPanelStyle::captionFont(const QFont& font, const QString& text, const QRect& rect)
{
    QFont caption(font);
    caption.setPointSize(std::max(1, GlobalFont::instance().getSuitablePixelSizeInRect(font, text, rect) - 2));
    return caption;
}

// Sets the default but not the current value, which is left to the caller. The parent owns the
// knob.
DialS1M1* EffectPanelStyle::plainKnob(QWidget* parent, const char* name, float minimum, float maximum,
                                      float defaultValue)
{
    auto* dial = new DialS1M1(parent);
    dial->setObjectName(QString::fromLatin1(name));
    dial->setRange(minimum, maximum);
    dial->setDefault(defaultValue);
    dial->setShowText(false);
    dial->setShowArc(false);
    return dial;
}
