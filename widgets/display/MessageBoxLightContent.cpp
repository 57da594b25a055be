/*
 * Divides its height into four equal rows without a Qt layout and puts two buttons in the last.
 * Derived contents call rows, place their own items in rows 0 to 2, then call placeButtons and
 * setFonts, and must repeat this on every resize.
 */
#include "widgets/display/MessageBoxLightContent.h"

#include "app/GlobalFont.h"

#include <QColor>
#include <QPushButton>

#include <algorithm>

MessageBoxLightContent::MessageBoxLightContent(const QString& buttonStyle, QWidget* parent)
    : QWidget(parent)
    , mFont(GlobalFont::instance().getFont())
    , mPushButton1(new QPushButton(this))
    , mPushButton2(new QPushButton(this))
{
    const QString style = buttonStyle.arg(QColor(0, 0, 0).name(), QColor(166, 166, 166).name());
    mPushButton1->setStyleSheet(style);
    mPushButton2->setStyleSheet(style);
}

MessageBoxLightContent::Rows MessageBoxLightContent::rows() const
{
    const int h = height();
    const int top = int(h / 100.0 * 10);
    const int gap = int(h / 100.0 * 5);
    // Height 200 gives top 20, gap 10 and rows of (200 - 40 - 30) / 4 = 32, so the fourth row
    // starts at 20 + 3 * 42 = 146.
    return { top, gap, (h - 2 * top - 3 * gap) / 4 };
}

void MessageBoxLightContent::placeButtons(const Rows& rows, int margin, int gap)
{
    const int width = (this->width() - 2 * margin - gap) / 2;
    mPushButton1->setGeometry(margin, rows.y(3), width, rows.height);
    mPushButton2->setGeometry(margin + width + gap, rows.y(3), width, rows.height);
}

void MessageBoxLightContent::setFonts(int pointSize, std::initializer_list<QWidget*> children)
{
    QFont font = mFont;
    font.setPointSize(std::max(1, pointSize));
    mPushButton1->setFont(font);
    mPushButton2->setFont(font);
    for (QWidget* child : children)
        child->setFont(font);
}
