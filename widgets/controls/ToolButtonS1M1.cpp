/*
 * Keeps a two-level menu whose inner entries are the choices and shows the chosen text on the
 * button. A menu has to be added before its entries, because an entry for an unknown title is
 * dropped. Each accepted addition, font or new colour, and each resize, recomputes one font size
 * and the style sheets for the button, the top menu and the submenus. A click changes the button
 * and is emitted, while setting the choice from code changes the text silently.
 */
#include "widgets/controls/ToolButtonS1M1.h"

#include "app/GlobalFont.h"
#include "widgets/display/StyleNumber.h"
#include "widgets/display/StyleSheet.h"

#include <cmath>

ToolButtonS1M1::ToolButtonS1M1(QWidget* parent)
    : QWidget(parent)
    , mButton(this)
{
    mButton.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    mButton.setPopupMode(QToolButton::InstantPopup);
    mButton.setMenu(&mMenu);
    // Qt also emits the top menu's triggered signal for entries of its submenus, so this one
    // connection covers the choices in all of them.
    connect(&mMenu, &QMenu::triggered, this, &ToolButtonS1M1::in_mMenu_triggered);
}

// Matches the exact title. Null tells addMenu that the title is free and tells addAction that
// there is nowhere to put the entry.
QMenu* ToolButtonS1M1::submenu(const QString& title) const
{
    for (QAction* entry : mMenu.actions()) {
        if (entry->text() == title)
            return entry->menu();
    }
    return nullptr;
}

ToolButtonS1M1& ToolButtonS1M1::addMenu(const QString& title)
{
    if (submenu(title))
        return *this;
    // Has to come before relayout, which fits the font to this text.
    mLongestText = GlobalFont::instance().getLongerText(mLongestText, title);
    // The top menu owns its submenus.
    mMenu.addMenu(new QMenu(title, &mMenu));
    relayout();
    update();
    return *this;
}

ToolButtonS1M1& ToolButtonS1M1::addAction(const QString& menuTitle, const QString& text)
{
    QMenu* group = submenu(menuTitle);
    if (!group)
        return *this;
    // Duplicates are refused within one menu only; the same text may stand in two different menus.
    for (const QAction* entry : group->actions()) {
        if (entry->text() == text)
            return *this;
    }
    mLongestText = GlobalFont::instance().getLongerText(mLongestText, text);
    group->addAction(text);
    relayout();
    update();
    return *this;
}

ToolButtonS1M1& ToolButtonS1M1::setCurrentAction(const QString& text)
{
    // A text that no submenu holds leaves the button unchanged.
    for (const QAction* entry : mMenu.actions()) {
        if (!entry->menu())
            continue;
        for (const QAction* choice : entry->menu()->actions()) {
            if (choice->text() == text)
                mButton.setText(text);
        }
    }
    return *this;
}

ToolButtonS1M1& ToolButtonS1M1::setColor(const QColor& color)
{
    const QString colour = QString("rgb(%1, %2, %3)").arg(color.red()).arg(color.green()).arg(color.blue());
    // Every workspace load hands each source menu its colour again.
    if (colour == mColor)
        return *this;
    mColor = colour;
    relayout();
    update();
    return *this;
}

ToolButtonS1M1& ToolButtonS1M1::setFont(const QFont& font)
{
    mFont = font;
    relayout();
    update();
    return *this;
}

void ToolButtonS1M1::in_mMenu_triggered(QAction* action)
{
    // The button is updated before the signal, so a listener that calls currentAction already gets
    // the new choice.
    mButton.setText(action->text());
    emit actionChanged(action->text());
}

void ToolButtonS1M1::resizeEvent(QResizeEvent*)
{
    relayout();
}

void ToolButtonS1M1::relayout()
{
    const int w = width();
    const int h = height();
    // The side padding is a tenth of the width. At width 100 it is 10, the item width is 100 - 20
    // - 2 = 78, and item, padding and the menu's two 1-pixel borders add up to 100 again. The
    // corner radius is then 5 and the text has 82 pixels to fit in.
    const int m = int(std::floor(0.1 * w));
    mButton.setGeometry(0, 0, w, h);
    StyleSheet::set(&mButton,
        QString("QToolButton {   color: %1;}QToolButton::menu-indicator {   width: %2px;   height: "
                "%2px;   subcontrol-origin: padding;   subcontrol-position: right center;}")
            .arg(mColor, StyleNumber::shortest(0.3 * h)));
    const QString menuStyle
        = QString("QMenu {   color: rgb(216, 216, 216);   background-color: rgb(22, 22, 22);   border: 1px solid rgb(70, "
                  "70, 70);   border-radius: %4px;}QMenu::item {   background-color: transparent;   width: %1px;   "
                  "height: %2px;   padding: 0px %3px;}QMenu::item:selected {   background-color: rgb(66, 66, "
                  "66);}QMenu::right-arrow {   width: %3px;   height: %3px;   subcontrol-origin: padding;   "
                  "subcontrol-position: right center;}")
              .arg(w - 2 * m - 2)
              .arg(h)
              .arg(m)
              .arg(StyleNumber::shortest(0.5 * m));
    StyleSheet::set(&mMenu, menuStyle);
    // QFont accepts only point sizes above zero, so the result is held at 1 or more when the
    // widget is too small for the text.
    mFont.setPointSize(std::max(1, GlobalFont::instance().getSuitablePointSizeInRect(
                                       mFont, mLongestText, QRect(0, 0, int(std::floor(w - 2 - 1.6 * m)), h))));
    mButton.setFont(mFont);
    mMenu.setFont(mFont);
    // A new submenu is covered too, because addMenu inserts it before calling relayout.
    for (const QAction* entry : mMenu.actions()) {
        if (QMenu* group = entry->menu()) {
            StyleSheet::set(group, menuStyle);
            group->setFont(mFont);
        }
    }
}
