/*
 * Builds a column of tool buttons under a caption and turns clicks into attributeChanged signals.
 * addButton creates the widgets and connections, while resizeEvent alone gives them geometry,
 * fonts and colours, so layout settings show at the next resize. A click goes through
 * onButtonClicked, which either reports the button's value or opens its pop-up; in the second case
 * the chosen sub-entry is reported from the pop-up's own triggered signal. Names matter
 * throughout: the menu's and button's object names and the sub-entry's name are what listeners
 * receive.
 */
#include "widgets/controls/MenuS1M1.h"

#include "app/GlobalFont.h"
#include "widgets/display/StyleNumber.h"
#include "widgets/display/StyleSheet.h"

#include <QButtonGroup>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

const char* const kMenuProperty = "menu";

} // namespace

// A QButtonGroup starts out exclusive; turning that off lets checkable options be switched
// independently until setExclusive(true) is called.
MenuS1M1::MenuS1M1(QWidget* parent, const QString& title)
    : QWidget(parent)
    , mCaption(new QLabel(title, this))
    , mButtonGroup(new QButtonGroup(this))
{
    mCaption->setMinimumHeight(20);
    mCaption->setAlignment(Qt::AlignCenter);
    mButtonGroup->setExclusive(false);
    setMinimumHeight(50);
}

// The pop-up hangs on the button as a dynamic property holding a QObject pointer. Without the
// property the variant is empty, the pointer null and so the result null, which onButtonClicked
// takes as the sign of an ordinary button.
QMenu* MenuS1M1::popupOf(const QToolButton* button)
{
    return qobject_cast<QMenu*>(button->property(kMenuProperty).value<QObject*>());
}

// A separator is made before each button but the first, so n buttons have n - 1 separators, as
// resizeEvent assumes. Names should be unique: a repeated one replaces the earlier button in the
// lookup by name, although both remain in the column.
MenuS1M1& MenuS1M1::addButton(const MenuItem& item, const QList<MenuItem>& subItems)
{
    if (!mButtons.isEmpty()) {
        auto* separator = new QWidget(this);
        separator->setStyleSheet("border-radius: 1px;background: rgba(46, 46, 46, 1);");
        separator->setAttribute(Qt::WA_StyledBackground);
        mSeparators.append(separator);
    }
    auto* button = new QToolButton(this);
    button->setMinimumHeight(20);
    button->setObjectName(item.name);
    button->setText(item.text);
    button->setCheckable(item.flag);
    mButtonGroup->addButton(button);
    mButtonsByName.insert(item.name, button);
    mButtons.append(button);
    if (!subItems.isEmpty()) {
        auto* menu = new QMenu(this);
        button->setProperty(kMenuProperty, QVariant::fromValue<QObject*>(menu));
        for (const MenuItem& sub : subItems) {
            auto* action = new QWidgetAction(menu);
            auto* container = new QWidget;
            auto* layout = new QVBoxLayout(container);
            layout->setContentsMargins(3, 5, 5, 3);
            auto* label = new QLabel(sub.text, container);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignCenter);
            layout->addWidget(label);
            // The action takes ownership of the container, which is why that is created without a
            // parent.
            action->setDefaultWidget(container);
            // The name travels as the action's data and becomes the reported value when the entry
            // is chosen.
            action->setData(sub.name);
            action->setEnabled(sub.flag);
            menu->addAction(action);
        }
        connect(menu, &QMenu::triggered, this, [this, button](QAction* action) {
            emit attributeChanged(objectName(), button->objectName(), action->data().toString());
        });
    }
    connect(button, &QToolButton::clicked, this, [this, button](bool checked) { onButtonClicked(button, checked); });
    return *this;
}

// A button that isn't checkable always passes checked as false, so its click is reported as "true"
// instead. In an exclusive group only the clicked button reports; the one it switches off sends
// nothing.
void MenuS1M1::onButtonClicked(QToolButton* button, bool checked)
{
    if (QMenu* menu = popupOf(button)) {
        openPopup(button, menu);
        return;
    }
    const bool value = button->isCheckable() ? checked : true;
    emit attributeChanged(objectName(), button->objectName(), value ? "true" : "false");
}

void MenuS1M1::openPopup(QToolButton* button, QMenu* menu)
{
    const double pixelSize = GlobalFont::instance().getSuitablePixelSize(button->font(), button->height()) * mFontRatio;
    menu->setStyleSheet(QString("QMenu {   background: %1;   border: 1px solid rgb(172,172,172);   padding: 10px;"
                                "   border-radius: 1px;}"
                                "QMenu QLabel {   color: white;   background: transparent;   font-size: %2px;}"
                                "QMenu QLabel:hover {   color: rgb(120,120,120);}"
                                "QMenu QLabel:disabled {   color: white;}")
                            .arg(mBackground.name(), StyleNumber::shortest(pixelSize)));
    // The style sheet sets the font size and padding, so it must be applied before this call, and
    // the width must be settled before x is worked out for a pop-up on the left. With the button's
    // left edge at 500 and a menu 120 wide, x is 370; on the right of an 80 wide button it is 590.
    menu->adjustSize();
    const QPoint topLeft = button->mapToGlobal(QPoint(0, 0));
    const int x = mPopupSide == 1 ? topLeft.x() + button->width() + 10 : topLeft.x() - 10 - menu->width();
    // The window holding this menu may be discarded while the pop-up is open
    // (the device went away).
    const QPointer<QToolButton> opener(button);
    menu->exec(QPoint(x, topLeft.y()));
    // The click has already flipped a checkable opener, so it is switched back off. setChecked
    // doesn't emit clicked, so nothing is reported.
    if (opener)
        opener->setChecked(false);
}

// Silent, since setChecked doesn't emit the clicked signal that leads to attributeChanged. An
// unknown name is ignored.
MenuS1M1& MenuS1M1::setItemChecked(const QString& name, bool checked)
{
    if (QToolButton* button = mButtonsByName.value(name))
        button->setChecked(checked);
    return *this;
}

// No new font fit is needed, because the size follows the button's height and not its text.
MenuS1M1& MenuS1M1::setItemText(const QString& name, const QString& text)
{
    if (QToolButton* button = mButtonsByName.value(name))
        button->setText(text);
    return *this;
}

MenuS1M1& MenuS1M1::setTitle(const QString& title)
{
    mCaption->setText(title);
    return *this;
}

MenuS1M1& MenuS1M1::setExclusive(bool exclusive)
{
    mButtonGroup->setExclusive(exclusive);
    return *this;
}

// Pop-ups use the new ratio the next time they open, the buttons at the next resize.
MenuS1M1& MenuS1M1::setFontRatio(double ratio)
{
    mFontRatio = ratio;
    return *this;
}

// Caption and buttons fill the height exactly when the two add up to 100, as the defaults 25 and
// 75 do.
MenuS1M1& MenuS1M1::setHeightPercents(int titlePercent, int buttonsPercent)
{
    mTitlePercent = titlePercent;
    mButtonsPercent = buttonsPercent;
    return *this;
}

// 1 opens pop-ups to the right of the button, any other value to the left; read at each opening.
MenuS1M1& MenuS1M1::setPopupSide(int side)
{
    mPopupSide = side;
    return *this;
}

// A QWidget subclass doesn't paint its style sheet background by itself; without this the colour
// and rounded corners set in resizeEvent would not appear.
void MenuS1M1::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void MenuS1M1::resizeEvent(QResizeEvent*)
{
    const GlobalFont& fonts = GlobalFont::instance();
    const double w = width();
    const double h = height();
    const int n = int(mButtons.size());
    const int m = n - 1;
    mCaption->setGeometry(0, 0, int(w / 100 * 100), int(mTitlePercent * h / 100));
    // e is one button's share of the height in percent, after 1.5 for each separator. Three
    // buttons with the default percents get (75 - 3) / 3 = 24 each; at a height of 200 they start
    // at 50, 101 and 152, with the separators at 98 and 149.
    const double e = n > 0 ? (mButtonsPercent - 1.5 * m) / n : 0;
    for (int i = 0; i < mSeparators.size(); ++i)
        mSeparators.at(i)->setGeometry(int(w / 100 * 10), int(((i + 1) * e + mTitlePercent + 1.5 * i) * h / 100),
            int(w / 100 * 80), int(h / 100 * 1.5));
    for (int i = 0; i < n; ++i)
        mButtons.at(i)->setGeometry(0, int((i * (e + 1.5) + mTitlePercent) * h / 100), int(w / 100 * 100), int(e * h / 100));
    // Read back after setGeometry, because the minimum height of 20 can make the caption taller
    // than its share: at a height of 50, 25 percent is only 12.
    const int captionHeight = mCaption->height();
    const QString radius = StyleNumber::shortest(captionHeight * 0.2);
    StyleSheet::set(this, QString("background: %1;border-radius: %2px;").arg(mBackground.name(), radius));
    QFont captionFont = mCaption->font();
    // Qt accepts only pixel sizes above zero, hence the lower bound for very small heights.
    captionFont.setPixelSize(std::max(1, fonts.getSuitablePixelSize(captionFont, captionHeight * 70 / 100)));
    mCaption->setFont(captionFont);
    // The top corners repeat the menu's radius so that the caption doesn't cover the rounding; the
    // bottom ones stay square against the buttons.
    StyleSheet::set(mCaption, QString("background: %1;color: %2;border-top-left-radius:%3px;border-top-right-radius:%3px;"
                                      "border-bottom-left-radius: 0px;border-bottom-right-radius: 0px;")
                                  .arg(mCaptionBackground.name(), mCaptionText.name(), radius));
    for (QToolButton* button : mButtons) {
        QFont font = button->font();
        font.setPixelSize(std::max(1, int(fonts.getSuitablePixelSize(font, button->height()) * mFontRatio)));
        button->setFont(font);
        StyleSheet::set(button, QString("QToolButton{color: %1;border: none;background:%2;}QToolButton:pressed{color:rgba(255, "
                                        "255, 255, 1);}QToolButton:checked{color: rgba(67, 207, 124, 1);}")
                                    .arg(mButtonText.name(), mBackground.name()));
    }
}
