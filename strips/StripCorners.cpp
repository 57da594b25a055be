#include "strips/StripCorners.h"

#include "widgets/display/StyleSheet.h"

#include <QWidget>

namespace {

const char* const kRadiusProperty = "stripCorner";
// The largest radius the rules know; past it a widget gets a sheet of its own.
constexpr int kLargestRadius = 8;
const QLatin1String kRulesMark("/* strip corners */");

const QString kFrameColours = QStringLiteral("   background-color: #161616;");
const QString kOverlayColours = QStringLiteral("   background-color: rgba(31, 31, 31, 153);");
const QString kNameFieldColours = QStringLiteral("   color: rgb(161, 161, 161);   background-color: rgb(46, 46, 46);");
const QString kNameFieldSelection
    = QStringLiteral("   selection-color: rgb(0, 121, 107);   selection-background-color: rgb(224, 247, 250);");
const QString kAllCorners = QStringLiteral("   border-radius: %1px;");
const QString kTopCorners = QStringLiteral("   border-top-left-radius: %1px; border-top-right-radius: %1px;");
const QString kSquareBottom = QStringLiteral("   border-bottom-left-radius: 0px; border-bottom-right-radius: 0px;");

QString rule(const QString& selector, const QString& body)
{
    return selector + " {" + body + "}";
}

QString radiusSelector(const char* widget, int radius)
{
    return QString("%1[%2=\"%3\"]").arg(QLatin1String(widget), QLatin1String(kRadiusProperty)).arg(radius);
}

// Each row of strips parses these rules again, so they stay few: one rule
// per radius sets all four corners of all three kinds of widget, and the
// rules of the kinds, later in the sheet and so stronger, give the colours
// and take the bottom corners of the overlay and the name field back to 0.
QString buildHostRules()
{
    const QString any = QString("[%1]").arg(QLatin1String(kRadiusProperty));
    QString rules = kRulesMark;
    for (int r = 0; r <= kLargestRadius; ++r) {
        rules += rule(radiusSelector("QFrame#frame", r) + ", " + radiusSelector("QWidget#widgetOverlay", r) + ", "
                          + radiusSelector("QLineEdit#lineEdit", r),
                      kAllCorners.arg(r));
    }
    rules += rule("QFrame#frame" + any, kFrameColours);
    rules += rule("QWidget#widgetOverlay" + any, kOverlayColours + kSquareBottom);
    rules += rule("QLineEdit#lineEdit" + any, kNameFieldColours + kNameFieldSelection + kSquareBottom);
    return rules;
}

} // namespace

QString StripCorners::frameStyle(int radius)
{
    return rule("QFrame", kFrameColours + kAllCorners.arg(radius));
}

QString StripCorners::overlayStyle(int radius)
{
    return rule("QWidget", kOverlayColours + kTopCorners.arg(radius));
}

QString StripCorners::nameFieldStyle(int radius)
{
    return rule("QLineEdit", kNameFieldColours + kTopCorners.arg(radius) + kNameFieldSelection);
}

const QString& StripCorners::hostRules()
{
    static const QString rules = buildHostRules();
    return rules;
}

void StripCorners::apply(QWidget* frame, QWidget* overlay, QWidget* nameField, int radius)
{
    // The frame first: once it drops a sheet of its own, the overlay and the
    // name field inside it see the container's sheet as theirs.
    applyOne(frame, "frame", radius, &StripCorners::frameStyle);
    applyOne(overlay, "widgetOverlay", radius, &StripCorners::overlayStyle);
    applyOne(nameField, "lineEdit", radius, &StripCorners::nameFieldStyle);
}

void StripCorners::mark(QWidget* frame, QWidget* overlay, QWidget* nameField, int radius)
{
    for (QWidget* widget : { frame, overlay, nameField }) {
        if (widget)
            widget->setProperty(kRadiusProperty, radius);
    }
}

void StripCorners::applyOne(QWidget* widget, const char* name, int radius, QString (*style)(int))
{
    if (!widget)
        return;
    const bool selectable = widget->objectName() == QLatin1String(name) && radius >= 0 && radius <= kLargestRadius;
    if (selectable && hostHasRules(widget))
        setRadius(widget, radius);
    else if (selectable && widget->styleSheet().isEmpty() && inTreeNotShownYet(widget))
        widget->setProperty(kRadiusProperty, radius);
    else
        StyleSheet::set(widget, style(radius));
}

bool StripCorners::inTreeNotShownYet(const QWidget* widget)
{
    // A strip laid out while it is built (its font set before a band adopts
    // it) does not know its container yet. The first show of its window sends
    // every widget of the tree its pending resize, and the strip's layout
    // applies the corners again there.
    const QWidget* top = widget->window();
    return top->isHidden() && !top->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

bool StripCorners::hostHasRules(const QWidget* widget)
{
    // The nearest sheet wins over the ones further up: the rules count only
    // there.
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        const QString sheet = parent->styleSheet();
        if (!sheet.isEmpty())
            return sheet.contains(kRulesMark);
    }
    return false;
}

void StripCorners::setRadius(QWidget* widget, int radius)
{
    if (!widget->styleSheet().isEmpty()) {
        widget->setProperty(kRadiusProperty, radius);
        widget->setStyleSheet(QString()); // re-polishes it under the container's rules
        return;
    }
    StyleSheet::select(widget, kRadiusProperty, radius);
}
