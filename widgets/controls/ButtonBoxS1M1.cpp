/*
 * Keeps one button per name and shows either the "+" or the buttons whose entry is marked as
 * offered. setItems has to come first, since the offering methods only mark entries that already
 * exist. A click on the "+" unfolds the column, a click on a name withdraws that entry and reports
 * it, and the timeout folds the rest away. Marks, percents and font meet in relayout, which places
 * every button by hand.
 */
#include "widgets/controls/ButtonBoxS1M1.h"

#include "app/GlobalFont.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>

#include <algorithm>

// The frame is made before the buttons, so it lies beneath them. It alone is in the grid; the
// buttons overlap it.
ButtonBoxS1M1::ButtonBoxS1M1(QWidget* parent)
    : QWidget(parent)
    , mFrame(new QFrame(this))
    , mButtonAddition(new QPushButton(this))
{
    if (objectName().isEmpty())
        setObjectName("ButtonBoxS1M1");
    resize(140, 280);
    setMinimumSize(60, 220);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setWindowTitle("Form");
    auto* grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    mFrame->setObjectName("frame");
    mFrame->setFrameShape(QFrame::StyledPanel);
    mFrame->setFrameShadow(QFrame::Raised);
    grid->addWidget(mFrame, 0, 0);
    // Set before the sheet, whose white hover selects on it: a property changed after styling does
    // not restyle the widget by itself.
    mButtonAddition->setProperty("boxAddition", true);
    // The look of the frame, the entries and the "+" (which hovers white),
    // once for all of them, before any entry is made.
    setStyleSheet("QFrame#frame {   background-color: #161616;   border-radius: 8px;}"
                  "QPushButton {   color: rgb(161, 161, 161);   background-color: transparent;}"
                  "QPushButton:hover {   color: rgb(67, 207, 124);}"
                  "QPushButton[boxAddition=\"true\"]:hover {   color: rgb(255, 255, 255);}");
    mButtonAddition->setFocusPolicy(Qt::NoFocus);
    mButtonAddition->setText("+");
    mTimer.setSingleShot(true);
    mTimer.setInterval(1000);
    connect(&mTimer, &QTimer::timeout, this, &ButtonBoxS1M1::in_mTimer_timeout);
    connect(mButtonAddition, &QPushButton::clicked, this, &ButtonBoxS1M1::in_mButtonAddition_clicked);
    installEventFilter(this);
}

ButtonBoxS1M1::~ButtonBoxS1M1()
{
    deleteEntries();
}

void ButtonBoxS1M1::deleteEntries()
{
    for (const Entry& entry : mEntries)
        delete entry.button;
    mEntries.clear();
}

// New entries start hidden and not offered. The object name carries the entry's name, by which the
// lookups and the click handler find it.
ButtonBoxS1M1& ButtonBoxS1M1::setItems(const QStringList& names)
{
    deleteEntries();
    mLongestName.clear();
    for (const QString& name : names) {
        auto* button = new QPushButton(name, this);
        button->setObjectName(name);
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
        connect(button, &QPushButton::clicked, this, &ButtonBoxS1M1::in_mButtonListAll_clicked);
        mEntries.append({ false, button });
        mLongestName = GlobalFont::instance().getLongerText(mLongestName, name);
    }
    return *this;
}

int ButtonBoxS1M1::availableCount() const
{
    return int(std::count_if(mEntries.begin(), mEntries.end(), [](const Entry& entry) { return entry.offered; }));
}

ButtonBoxS1M1& ButtonBoxS1M1::addAvailableItem(const QString& name)
{
    for (Entry& entry : mEntries) {
        if (entry.button->objectName() == name)
            entry.offered = true;
    }
    relayout();
    update();
    return *this;
}

// Replaces the whole offer. An entry that drops out is hidden here, because the timeout hides only
// offered entries and would leave it standing beside the "+".
ButtonBoxS1M1& ButtonBoxS1M1::setAvailableItems(const QStringList& names)
{
    for (Entry& entry : mEntries) {
        entry.offered = names.contains(entry.button->objectName());
        if (!entry.offered)
            entry.button->hide();
    }
    relayout();
    update();
    return *this;
}

ButtonBoxS1M1& ButtonBoxS1M1::setPercents(int widthPercent, int heightPercent)
{
    mWidthPercent = widthPercent;
    mHeightPercent = heightPercent;
    relayout();
    update();
    return *this;
}

ButtonBoxS1M1& ButtonBoxS1M1::setFont(const QFont& font)
{
    mFont = font;
    relayout();
    update();
    return *this;
}

bool ButtonBoxS1M1::isUnfolded() const
{
    return mButtonAddition->isHidden();
}

QPushButton* ButtonBoxS1M1::entryButton(const QString& name) const
{
    for (const Entry& entry : mEntries) {
        if (entry.button->objectName() == name)
            return entry.button;
    }
    return nullptr;
}

void ButtonBoxS1M1::in_mButtonAddition_clicked()
{
    // With nothing on offer, hiding the "+" would leave nothing to click.
    if (availableCount() == 0)
        return;
    mButtonAddition->hide();
    for (const Entry& entry : mEntries) {
        if (entry.offered)
            entry.button->show();
    }
}

// The column stays unfolded after a click; only the timeout brings the "+" back. The entry is
// already withdrawn when the signal goes out.
void ButtonBoxS1M1::in_mButtonListAll_clicked()
{
    const QString name = sender() ? sender()->objectName() : QString();
    for (Entry& entry : mEntries) {
        if (entry.button->objectName() == name) {
            entry.offered = false;
            entry.button->hide();
            break;
        }
    }
    emit attributeChanged(name, "", "");
    relayout();
    update();
}

void ButtonBoxS1M1::in_mTimer_timeout()
{
    mButtonAddition->show();
    for (const Entry& entry : mEntries) {
        if (entry.offered)
            entry.button->hide();
    }
}

// The box filters its own events. Moving onto one of its buttons sends it no Leave, so the timer
// starts only once the pointer is outside altogether, and coming back in time stops it.
bool ButtonBoxS1M1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && isUnfolded()) {
        if (event->type() == QEvent::Enter) {
            mTimer.stop();
            return true;
        }
        if (event->type() == QEvent::Leave) {
            mTimer.start();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ButtonBoxS1M1::resizeEvent(QResizeEvent*)
{
    relayout();
}

void ButtonBoxS1M1::relayout()
{
    const GlobalFont& fonts = GlobalFont::instance();
    const int w = width();
    const int h = height();
    const int count = availableCount();
    // A box of 200 by 280 at 90 and 20 percent with three offers: entries are 180 wide at x 10, 36
    // high (20 percent of their width) and 4 apart. The column starts at (280 - 2 * 4 - 3 * 36) /
    // 2 = 82.
    const int entryWidth = int(mWidthPercent * float(w / 100.0));
    const int x = (w - entryWidth) / 2;
    const int entryHeight = int(mHeightPercent * (entryWidth / 100.0));
    const int gap = entryHeight / 8;
    mButtonAddition->setGeometry(0, 0, w, h);
    QFont plus = mFont;
    plus.setPointSize(std::max(1, fonts.getSuitablePointSizeByWidth(mFont, "+", w / 4)));
    mButtonAddition->setFont(plus);
    // Fitted to the longest of all names, offered or not, so the entries share one size whatever
    // is on offer.
    mFont.setPointSize(std::max(1, fonts.getSuitablePointSizeInRect(mFont, mLongestName, QRect(0, 0, entryWidth, entryHeight))));
    int y = (h - (count - 1) * gap - count * entryHeight) / 2;
    for (const Entry& entry : mEntries) {
        if (!entry.offered)
            continue;
        entry.button->setGeometry(x, y, entryWidth, entryHeight);
        entry.button->setFont(mFont);
        y += entryHeight + gap;
    }
}
