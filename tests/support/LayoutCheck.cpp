/*
 * Walks the visible widgets of a window and records layout faults: text that does not fit, fonts
 * that are too small, children outside their parent, and siblings that partly overlap. The helpers
 * at the top work out the rectangle in which a label, button, combo box or line edit draws its
 * text, and checkText() measures the text against it. walk() descends through walkChildren(),
 * which checks a widget's children against each other before it looks at them one by one. Faults
 * gather in mFaults with the window, language and scale they were found under.
 */
#include "support/LayoutCheck.h"

#include "support/TextInk.h"
#include "widgets/controls/PushButtonGroupPictureSet.h"

#include <QAbstractScrollArea>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFrame>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocumentFragment>

#include <algorithm>

namespace {

// Child windows are left out because their geometry is in screen coordinates and cannot be
// compared with the parent's rectangle. Visibility depends on the ancestors too, so a window that
// is not shown yields nothing.
QList<QWidget*> shownChildren(const QWidget* widget)
{
    QList<QWidget*> children;
    for (QObject* child : widget->children()) {
        auto* childWidget = qobject_cast<QWidget*>(child);
        if (childWidget && !childWidget->isWindow() && childWidget->isVisible() && !childWidget->size().isEmpty()
            && !qobject_cast<QSplitterHandle*>(childWidget))
            children << childWidget;
    }
    return children;
}

QString nameOf(const QWidget* widget)
{
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    // An unnamed widget is numbered among all unnamed sibling widgets, whatever their class: an
    // unnamed QLabel followed by an unnamed QPushButton gives "QLabel#0" and "QPushButton#1".
    int index = 0;
    if (const QWidget* parent = widget->parentWidget()) {
        for (QObject* sibling : parent->children()) {
            if (sibling == widget)
                break;
            if (sibling->isWidgetType() && sibling->objectName().isEmpty())
                ++index;
        }
    }
    return QStringLiteral("%1#%2").arg(QString::fromLatin1(widget->metaObject()->className())).arg(index);
}

QString rectText(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The text a button or label shows: mnemonics taken out, rich text as its plain text.
QString withoutMnemonics(QString text)
{
    // Matches an ampersand that no other follows. "&File" becomes "File", and "A && B" loses its
    // second ampersand and becomes "A & B". The replacement afterwards matters for longer runs:
    // "&&&File" becomes "&&File" and then "&File".
    static const QRegularExpression mnemonic(QStringLiteral("&(?!&)"));
    return text.remove(mnemonic).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

QString shownLabelText(const QLabel* label)
{
    // Markup would be measured as text if it stayed in, so rich labels are reduced to what the
    // reader sees.
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    return rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
}

// The room QLabel gives its text: its contents rectangle less margin and indent.
QRect labelBox(const QLabel* label)
{
    QRect box = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    int indent = label->indent();
    // A negative indent means QLabel chooses one itself: half the width of an "x" when it has a
    // frame, otherwise none.
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        // The indent moves only the edges the text is aligned to. With an indent of 6,
        // left-aligned text starts 6 pixels further in, and centred text keeps the whole box.
        const Qt::Alignment alignment = label->alignment();
        if (alignment & Qt::AlignLeft)
            box.setLeft(box.left() + indent);
        if (alignment & Qt::AlignRight)
            box.setRight(box.right() - indent);
        if (alignment & Qt::AlignTop)
            box.setTop(box.top() + indent);
        if (alignment & Qt::AlignBottom)
            box.setBottom(box.bottom() - indent);
    }
    return box;
}

QStyleOptionButton buttonOption(const QAbstractButton* button)
{
    QStyleOptionButton option;
    // initFrom() fills in only what widgets have in common, so the text, icon and flat look that
    // the style may need are added by hand.
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (const auto* push = qobject_cast<const QPushButton*>(button); push && push->isFlat())
        option.features |= QStyleOptionButton::Flat;
    return option;
}

// The room a button's style gives its text (after its icon, if it has one).
QRect buttonBox(const QAbstractButton* button, Qt::Alignment& alignment)
{
    const QStyleOptionButton option = buttonOption(button);
    QRect box = button->contentsRect();
    // The alignment is handed back with the rectangle. Buttons of other kinds keep this centring
    // and their whole contents rectangle.
    alignment = Qt::AlignCenter;
    if (qobject_cast<const QCheckBox*>(button)) {
        box = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
        alignment = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (qobject_cast<const QRadioButton*>(button)) {
        box = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
        alignment = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (qobject_cast<const QPushButton*>(button)) {
        box = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // Leaves room for the icon and a gap of 4 pixels, so a 16 pixel icon moves the left edge
        // by 20.
        if (!button->icon().isNull())
            box.setLeft(box.left() + button->iconSize().width() + 4);
    }
    return box;
}

QRect comboEditField(const QComboBox* combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.currentText = combo->currentText();
    option.subControls = QStyle::SC_All;
    const QRect field
        = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // One pixel less on either side: a field 100 wide leaves 98 for the text.
    return field.adjusted(1, 0, -1, 0);
}

// The room QLineEdit gives its text: the style's contents, less the text
// margins and the edit's own margin of 2 pixels across and 1 down.
QRect lineEditBox(const QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    // An edit without a frame must get a line width of 0, or the style would take off room for a
    // border that is not drawn.
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    return contents.marginsRemoved(edit->textMargins()).adjusted(2, 1, -2, -1);
}

// Three dots and the single ellipsis character both count, even where they belong to the text
// itself.
bool isElided(const QString& text)
{
    return text.contains(QStringLiteral("...")) || text.contains(QChar(0x2026));
}

} // namespace

LayoutCheck::LayoutCheck(const QString& language, const QString& scale)
    : mLanguage(language)
    , mScale(scale)
{
}

QString LayoutCheck::pathOf(const QWidget* widget)
{
    QStringList names;
    // Climbs up to and including the nearest window. Names are put in front, so the path reads
    // from the window down to the widget.
    for (const QWidget* step = widget; step; step = step->isWindow() ? nullptr : step->parentWidget())
        names.prepend(nameOf(step));
    return names.join(u'/');
}

void LayoutCheck::walk(QWidget* window, const QString& windowName)
{
    mWindow = windowName;
    // The window itself is not checked, only what is in it.
    if (window->isVisible())
        walkChildren(window);
}

void LayoutCheck::checkWindowSize(QWidget* window, const QString& windowName, const QSize& screen)
{
    mWindow = windowName;
    // The frame geometry includes the title bar and borders, which need room on the screen as
    // well.
    const QSize size = window->frameGeometry().size();
    if (size.width() > screen.width() || size.height() > screen.height())
        report(QStringLiteral("window"), window,
            QStringLiteral("%1x%2 on a %3x%4 screen")
                .arg(size.width())
                .arg(size.height())
                .arg(screen.width())
                .arg(screen.height()));
}

void LayoutCheck::walkChildren(QWidget* widget)
{
    checkSiblings(widget);
    for (QWidget* child : shownChildren(widget)) {
        checkInsideParent(child);
        checkWidget(child);
        if (auto* chart = qobject_cast<QChartView*>(child)) {
            checkChart(chart);
            // A chart's texts are items in its scene and not child widgets, so checkChart()
            // handles them and the walk goes no deeper.
            continue;
        }
        walkChildren(child);
    }
}

void LayoutCheck::checkWidget(QWidget* widget)
{
    // The order matters: a QLabel is also a QFrame, so the frame test has to come last or labels
    // would never have their text checked.
    if (auto* label = qobject_cast<QLabel*>(widget))
        checkLabel(label);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        checkButton(button);
    else if (auto* combo = qobject_cast<QComboBox*>(widget))
        checkCombo(combo);
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        checkLineEdit(edit);
    else if (auto* bar = qobject_cast<QTabBar*>(widget))
        checkTabBar(bar);
    else if (auto* frame = qobject_cast<QFrame*>(widget))
        checkPictureLabels(frame);
}

void LayoutCheck::checkLabel(QLabel* label)
{
    const QString text = shownLabelText(label);
    if (text.trimmed().isEmpty())
        return;
    checkText(label, label->font(), text, labelBox(label), label->alignment(), label->wordWrap());
}

void LayoutCheck::checkButton(QAbstractButton* button)
{
    const QString text = withoutMnemonics(button->text());
    if (text.trimmed().isEmpty())
        return;
    // Filled in by buttonBox(), which must run before the alignment is used.
    Qt::Alignment alignment;
    const QRect box = buttonBox(button, alignment);
    checkText(button, button->font(), text, box, alignment);
}

// A box with an edit field shows its current entry there, in the field's
// own font (which may be fitted to that entry); a plain box draws every
// entry of its list in its field once chosen, in its own font.
void LayoutCheck::checkCombo(QComboBox* combo)
{
    // The fault is reported on the inner edit, whose font and text are the ones measured.
    if (QLineEdit* edit = combo->isEditable() ? combo->lineEdit() : nullptr) {
        if (!edit->text().trimmed().isEmpty())
            checkText(edit, edit->font(), edit->text(), lineEditBox(edit), edit->alignment());
        return;
    }
    const QRect box = comboEditField(combo);
    // Entries not chosen now are measured too, since a later choice would put them in the same
    // field.
    for (int index = 0; index < combo->count(); ++index) {
        const QString text = combo->itemText(index);
        if (!text.trimmed().isEmpty())
            checkText(combo, combo->font(), text, box, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void LayoutCheck::checkLineEdit(QLineEdit* edit)
{
    // checkCombo() has already dealt with a combo box's own edit, and checking it here would
    // report it twice. In other echo modes the text is not shown as it stands.
    if (qobject_cast<QComboBox*>(edit->parentWidget()) || edit->echoMode() != QLineEdit::Normal)
        return;
    const QString text = edit->text();
    if (!text.trimmed().isEmpty())
        checkText(edit, edit->font(), text, lineEditBox(edit), edit->alignment());
}

void LayoutCheck::checkTabBar(QTabBar* bar)
{
    // The style's figure covers both sides of a tab, so half goes to each: with 24, a tab 100 wide
    // leaves 76 for its text.
    const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar) / 2;
    for (int index = 0; index < bar->count(); ++index) {
        const QString text = withoutMnemonics(bar->tabText(index));
        if (!text.trimmed().isEmpty())
            checkText(bar, bar->font(), text, bar->tabRect(index).adjusted(space, 0, -space, 0), Qt::AlignCenter);
    }
}

void LayoutCheck::checkChart(QChartView* view)
{
    QChart* chart = view->chart();
    if (!chart)
        return;
    // The picture is thrown away; drawing it brings the chart's layout up to date before the plot
    // area and label positions are read.
    view->grab();
    const QRectF plot = chart->plotArea();
    // In a view 300 high, a plot area of 140 is reported and one of 150 is not.
    if (plot.height() < view->height() / 2.0)
        report(QStringLiteral("chart"), view,
            QStringLiteral("plot area %1 high in a chart %2 high").arg(plot.height()).arg(view->height()));
    // The visible part is turned into scene coordinates, the same ones sceneBoundingRect() uses
    // for the labels below.
    const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
    for (QGraphicsItem* item : view->scene()->items()) {
        QString text;
        if (auto* rich = dynamic_cast<QGraphicsTextItem*>(item))
            text = rich->toPlainText();
        else if (auto* plain = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            text = plain->text();
        if (text.isEmpty() || !item->isVisible())
            continue;
        // A label gives one report at most, and shortening comes first. The edge test shrinks the
        // label by half a pixel on each side, so rounding is not taken for a cut: a right edge at
        // 200.4 passes against a limit of 200.
        if (isElided(text))
            report(QStringLiteral("chart"), view, QStringLiteral("axis label \"%1\" elided").arg(text));
        else if (!shown.contains(item->sceneBoundingRect().adjusted(0.5, 0.5, -0.5, -0.5)))
            report(QStringLiteral("chart"), view,
                QStringLiteral("axis label \"%1\" at %2 cut by the chart's edge")
                    .arg(text, rectText(item->sceneBoundingRect().toRect())));
    }
}

namespace {

// The set a frame shows a picture of: a group's frame selects its picture by
// number in its group's sheet, other frames name it in a sheet of their own.
const PushButtonGroupPictureSet* shownPictureSet(const QFrame* frame)
{
    // A frame with a "picture" property has to be looked up through its parent, whose style sheet
    // holds the picture names.
    const bool inGroup = frame->property("picture").isValid() && frame->parentWidget();
    const QString sheet = inGroup ? frame->parentWidget()->styleSheet() : frame->styleSheet();
    // The first number is the set and the second is skipped: "PushButtonGroup/PBG12_3.png" leads
    // to find(12).
    static const QRegularExpression picture(QStringLiteral("PushButtonGroup/PBG(\\d+)_\\d+\\.png"));
    const QRegularExpressionMatch match = picture.match(sheet);
    return match.hasMatch() ? PushButtonGroupPictureSet::find(match.captured(1).toInt()) : nullptr;
}

} // namespace

// A push-button group's frame shows the picture of its set, scaled down to
// its contents rectangle with its aspect kept; the labels are drawn on it.
void LayoutCheck::checkPictureLabels(QFrame* frame)
{
    const PushButtonGroupPictureSet* set = shownPictureSet(frame);
    if (!set)
        return;
    const QSizeF size = QSizeF(set->designSize) * PushButtonGroupPictureSet::kPictureScale;
    const QSizeF room = frame->contentsRect().size();
    // The tighter direction decides, and 1.0 keeps a picture from being enlarged. A 200x100
    // picture in a room of 100x80 gives 0.5 and 0.8, so it is shown at 0.5 and an 18 pixel label
    // font ends up at 9.
    const qreal shown = std::min({ 1.0, room.width() / size.width(), room.height() / size.height() });
    for (int index = 0; index < set->buttons.size(); ++index) {
        const QString label = set->label(index);
        const qreal pixels = set->labelFont(index, size).pixelSize() * shown;
        if (!label.isEmpty() && pixels < kSmallestPixels)
            report(QStringLiteral("small"), frame,
                QStringLiteral("picture label \"%1\" of %2 px").arg(label).arg(pixels, 0, 'f', 1));
    }
}

// Size and fit are judged separately, so one text can give two faults. An empty answer from
// TextInk::overflow() means that the text fits.
void LayoutCheck::checkText(QWidget* widget, const QFont& font, const QString& text, const QRect& box,
    Qt::Alignment alignment, bool wrap)
{
    checkTextSize(widget, font);
    const QString overflow = TextInk::overflow(QFontMetrics(font), text, box, alignment, wrap);
    if (!overflow.isEmpty())
        report(QStringLiteral("text"), widget, overflow);
}

void LayoutCheck::checkTextSize(QWidget* widget, const QFont& font)
{
    // QFontInfo tells the size of the font really used, which may differ from the one asked for. A
    // point is 1/72 inch, so 9 points at 96 dpi are 12 pixels.
    const double pixels = QFontInfo(font).pointSizeF() * widget->logicalDpiY() / 72.0;
    if (pixels < kSmallestPixels)
        report(QStringLiteral("small"), widget, QStringLiteral("font of %1 px").arg(pixels, 0, 'f', 1));
}

void LayoutCheck::checkInsideParent(QWidget* widget)
{
    // What lies in a scroll area's viewport may be larger than it and is reached by scrolling, so
    // it is not a fault.
    QWidget* parent = widget->parentWidget();
    if (auto* area = qobject_cast<QAbstractScrollArea*>(parent ? parent->parentWidget() : nullptr);
        area && area->viewport() == parent)
        return;
    if (!parent->rect().contains(widget->geometry()))
        report(QStringLiteral("outside"), widget,
            QStringLiteral("%1 in a parent of %2x%3")
                .arg(rectText(widget->geometry()))
                .arg(parent->width())
                .arg(parent->height()));
}

void LayoutCheck::checkSiblings(QWidget* parent)
{
    const QList<QWidget*> children = shownChildren(parent);
    // Starting the second index after the first compares a pair once and no widget with itself.
    for (qsizetype first = 0; first < children.size(); ++first) {
        const QRect one = children.at(first)->geometry();
        for (qsizetype second = first + 1; second < children.size(); ++second) {
            const QRect other = children.at(second)->geometry();
            // A widget lying wholly within another is accepted; only a partial overlap counts.
            // Against 0,0 100x20, a sibling at 90,0 50x20 is reported, and one at 10,0 50x20 is
            // not.
            if (!one.intersects(other) || one.contains(other) || other.contains(one))
                continue;
            report(QStringLiteral("overlap"), children.at(first),
                QStringLiteral("%1 overlaps %2 at %3")
                    .arg(rectText(one), nameOf(children.at(second)), rectText(other)));
        }
    }
}

void LayoutCheck::report(const QString& kind, const QWidget* widget, const QString& detail)
{
    // mWindow holds the name given to the latest walk() or checkWindowSize(), so those must set it
    // before any check runs.
    mFaults.append({ kind, mWindow, mLanguage, mScale, pathOf(widget), detail });
}
