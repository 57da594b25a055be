/*
 * Lays out a row of checkable buttons as tabs and keeps one of them current. Clicks and outside
 * callers both go through setCurrentIndex, which moves the check mark and announces the index;
 * only the first tab becomes current without it. Adding a tab, new ratios and a resize end in
 * updateLayout, which places the buttons from the bar's size and then fits a font to each one it
 * placed.
 */
#include "widgets/controls/CustomTabBar.h"

#include "app/GlobalFont.h"

#include <QButtonGroup>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>

#include <algorithm>
#include <numeric>

CustomTabBar::CustomTabBar(QWidget* parent)
    : QWidget(parent)
    , mButtonGroup(new QButtonGroup(this))
{
    mButtonGroup->setExclusive(true);
}

CustomTabBar::~CustomTabBar() = default;

void CustomTabBar::addTab(const QString& title)
{
    auto* button = new QPushButton(title, this);
    // Named after the title it was added with, which stays in every language.
    button->setObjectName("Tab" + title);
    button->setCheckable(true);
    mButtonGroup->addButton(button);
    // A click on the tab that is already current emits currentChanged again.
    connect(button, &QPushButton::clicked, this, [this, button] { setCurrentIndex(int(mButtons.indexOf(button))); });
    mButtons.append(button);
    updateLayout();
    // The first tab is announced from inside this call, so a listener connected later has to read
    // the starting tab for itself.
    if (mButtons.size() == 1) {
        button->setChecked(true);
        emit currentChanged(0);
    }
}

void CustomTabBar::setCurrentIndex(int index)
{
    if (index < 0 || index >= mButtons.size())
        return;
    // An exclusive group refuses to uncheck its checked button, so a false that reaches the old
    // tab first does nothing; the group clears it once the new tab is checked.
    for (int i = 0; i < mButtons.size(); ++i)
        mButtons.at(i)->setChecked(i == index);
    emit currentChanged(index);
}

void CustomTabBar::setWidthRatios(const QList<int>& ratios)
{
    mRatios = ratios;
    updateLayout();
}

void CustomTabBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateLayout();
}

void CustomTabBar::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // Without this primitive a style sheet's background and border would not show on a QWidget
    // subclass.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void CustomTabBar::updateLayout()
{
    if (mButtons.isEmpty())
        return;
    const int w = width();
    const int h = height();
    QList<QPushButton*> placed;
    // Ratios that add up to nothing (none at all, or all zero) give no
    // proportions: the tabs share the bar evenly.
    const double sum = std::accumulate(mRatios.cbegin(), mRatios.cend(), 0.0);
    if (sum > 0) {
        const double scale = w / sum;
        auto pixels = [&](qsizetype i) { return int(scale * mRatios.at(i)); };
        int x = 0;
        // With ratios 1, 3, 1, 3, 2 on a bar 100 wide the scale is 10: the tabs start at 10 and
        // 50, each 30 wide, and 20 stay free on the right. A tab without a full pair is not placed
        // and keeps its geometry and font.
        for (qsizetype i = 0; i < mButtons.size() && 2 * i + 1 < mRatios.size(); ++i) {
            const int gap = pixels(2 * i);
            const int width = pixels(2 * i + 1);
            mButtons.at(i)->setGeometry(x + gap, 0, width, h);
            placed.append(mButtons.at(i));
            x += gap + width;
        }
    } else {
        const int width = w / int(mButtons.size());
        for (qsizetype i = 0; i < mButtons.size(); ++i) {
            mButtons.at(i)->setGeometry(int(i) * width, 0, width, h);
            placed.append(mButtons.at(i));
        }
    }
    for (QPushButton* button : placed) {
        QFont font = this->font();
        font.setPixelSize(std::max(1, GlobalFont::instance().getSuitablePixelSize(font, textHeight(button))));
        button->setFont(font);
    }
}

// Three quarters of the tab's height, but no more than its style sheet's
// padding leaves, which takes a larger share of a low tab.
int CustomTabBar::textHeight(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).height();
    return std::min(int(0.75 * button->height()), room);
}
