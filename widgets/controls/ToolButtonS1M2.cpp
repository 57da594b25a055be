/*
 * Paints itself from two pixmaps and offers a menu whose entries are known by object name, so a
 * choice means the same in every language. Each entry has its own table of texts, read both when
 * it is added and when the language changes. A click is queued back to the button and then emitted
 * by name. The width alone sets both picture sizes, and the menu's style sheet is applied on
 * resize.
 */
#include "widgets/controls/ToolButtonS1M2.h"

#include "widgets/display/StyleSheet.h"

#include <QPainter>
#include <QPointer>

#include <cmath>

ToolButtonS1M2::ToolButtonS1M2(QWidget* parent)
    : QToolButton(parent)
{
    setPopupMode(QToolButton::InstantPopup);
    setMenu(&mMenu);
}

void ToolButtonS1M2::addAction(const QString& name, const QHash<QString, QString>& textByLanguage)
{
    // Uses the language set so far, English at the start; setLanguage relabels the entry later. A
    // language absent from the table gives an empty text.
    QAction* entry = mMenu.addAction(textByLanguage.value(mLanguage));
    entry->setObjectName(name);
    mTexts.insert(entry, textByLanguage);
    // Reported once the menu has finished with the click: what the choice opens
    // (a box, a file dialog) may outlive this button, and the menu must not be
    // freed inside its own handling. A button gone by then reports nothing.
    connect(
        entry, &QAction::triggered, this, [this, entry = QPointer<QAction>(entry)] {
            // The queued call runs after the click, and the entry may have been deleted in
            // between; the guarded pointer is then null.
            if (entry)
                emit actionChanged(entry->objectName());
        },
        Qt::QueuedConnection);
}

QAction* ToolButtonS1M2::addSeparator()
{
    return mMenu.addSeparator();
}

void ToolButtonS1M2::setIconPath(const QString& path)
{
    mCornerIcon = QIcon(path);
    update();
}

void ToolButtonS1M2::setMenuFont(const QFont& font)
{
    mMenu.setFont(font);
}

void ToolButtonS1M2::setLanguage(const QString& language)
{
    mLanguage = language;
    // The list also holds actions without a table, such as separators; the lookup gives them an
    // empty text.
    for (QAction* entry : mMenu.actions())
        entry->setText(mTexts.value(entry).value(language));
}

QRect ToolButtonS1M2::cornerRect() const
{
    if (mMenu.actions().isEmpty())
        return QRect();
    // The shares 1 and 3 give the corner a quarter of the width. A 40 by 40 button gets a side of
    // 10 at (29, 29), which leaves one pixel free at the right and bottom edges.
    const int side = int(std::floor(mCornerShare / (mCornerShare + mIconShare) * width()));
    return QRect(width() - 1 - side, height() - 1 - side, side, side);
}

void ToolButtonS1M2::resizeEvent(QResizeEvent*)
{
    // The main icon takes the other three quarters: 30 pixels at a width of 40.
    const int side = int(std::floor(mIconShare / (mIconShare + mCornerShare) * width()));
    setIconSize(QSize(side, side));
    // Qt reads place markers of up to two digits, so %10 to %12 are not mistaken for %1 followed
    // by a digit. The colours reach the menu only here, so a changed colour field would show after
    // the next resize.
    StyleSheet::set(&mMenu, QString("QMenu {\n"
                                    "    background-color: rgb(%1,%2,%3);\n"
                                    "    color: rgb(%4,%5,%6);\n"
                                    "    border: 1px solid rgb(130, 135, 144);\n"
                                    "    border-radius: 3px;\n"
                                    "}\n"
                                    "QMenu::item {\n"
                                    "    padding: 5px 10px 5px 10px;\n"
                                    "}\n"
                                    "QMenu::item:selected {\n"
                                    "    background-color: rgb(%7,%8,%9);\n"
                                    "}\n"
                                    "QMenu::separator {\n"
                                    "    height: 2px;\n"
                                    "    background: rgb(%10, %11, %12);\n"
                                    "    margin: 0px 5px 0px 5px;\n"
                                    "}\n")
                                .arg(mBackground.red())
                                .arg(mBackground.green())
                                .arg(mBackground.blue())
                                .arg(mText.red())
                                .arg(mText.green())
                                .arg(mText.blue())
                                .arg(mSelected.red())
                                .arg(mSelected.green())
                                .arg(mSelected.blue())
                                .arg(mSeparator.red())
                                .arg(mSeparator.green())
                                .arg(mSeparator.blue()));
}

void ToolButtonS1M2::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The base class does not paint, so text, frame and pressed look are absent; the disabled look
    // comes from the icon mode alone.
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    painter.drawPixmap(0, 0, icon().pixmap(iconSize(), mode, QIcon::Off));
    const QRect corner = cornerRect();
    // Empty while the menu has no entries, and also below a width of 4, where the side rounds down
    // to 0.
    if (!corner.isEmpty())
        painter.drawPixmap(corner.topLeft(), mCornerIcon.pixmap(corner.size(), mode, QIcon::Off));
}
