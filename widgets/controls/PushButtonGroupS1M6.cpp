/*
 * Lets the user pick one of three microphone entries and keeps that choice exclusive by hand. The
 * click slots and outside callers meet in setState, which clears the three rows, marks the chosen
 * one and emits stateChanged if asked to and the item is new. Labels and buttons share one index,
 * that of the kItems table. A resize of the last button reaches eventFilter, which refits the font
 * and the indicator heights.
 */
#include "widgets/controls/PushButtonGroupS1M6.h"

#include "app/GlobalFont.h"
#include "widgets/controls/PushButtonSelectionStyle.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Item names as used by setState and stateChanged; kTexts holds the captions at the same index,
// and kItemCount must equal the length of both.
const char* const kItems[] { "Mic1", "Mic35", "MicHP" };
const char* const kTexts[] { "Mic 1", "Mic-35", "Mic-HP" };
constexpr int kItemCount = 3;
constexpr int kItemStretch = 100;
constexpr int kGapStretch = 30;

// Exact, case-sensitive lookup: "Mic1" gives 0, while its caption "Mic 1" gives -1.
int itemIndex(const QString& item)
{
    for (int i = 0; i < kItemCount; ++i) {
        if (item == kItems[i])
            return i;
    }
    return -1;
}

} // namespace

PushButtonGroupS1M6::PushButtonGroupS1M6(QWidget* parent)
    : QWidget(parent)
    , mFont(GlobalFont::instance().getFont())
{
    setObjectName(metaObject()->className());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    resize(100, 60);
    setMinimumSize(1, 1);

    auto* frame = new QFrame(this);
    frame->setObjectName("frame");
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(0);
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(frame, 0, 0);

    auto* rows = new QGridLayout(frame);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (int i = 0; i < kItemCount; ++i) {
        const QString item = QString("Item%1").arg(i + 1);
        auto* label = new QLabel(frame);
        label->setObjectName(item + "Label");
        auto* button = new QPushButton(kTexts[i], frame);
        button->setObjectName(item + "PushButton");
        button->setCheckable(true);
        button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setMinimumSize(1, 1);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(label, 5);
        row->addStretch(10);
        row->addWidget(button, 100);
        // Entries take the even grid rows 0, 2 and 4, gaps the rows 1 and 3, with stretches 100,
        // 30, 100, 30, 100; no gap follows the last entry.
        rows->addLayout(row, 2 * i, 0);
        rows->setRowStretch(2 * i, kItemStretch);
        if (i + 1 < kItemCount) {
            rows->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 2 * i + 1, 0);
            rows->setRowStretch(2 * i + 1, kGapStretch);
        }
        mLabels.append(label);
        mButtons.append(button);
    }
    mButtons.last()->installEventFilter(this);
    setState("Mic1", "1", false);
    // Matches on_Item1PushButton_clicked and its siblings to child object names, so it has to run
    // after the buttons exist and are named.
    QMetaObject::connectSlotsByName(this);
}

PushButtonGroupS1M6* PushButtonGroupS1M6::setState(QString item, QString state, bool emitSignal)
{
    const int chosen = itemIndex(item);
    if (chosen < 0)
        return this;
    // Clicking the entry already chosen makes Qt uncheck it first; clearing all rows and then
    // checking the chosen one restores it.
    for (int i = 0; i < mButtons.size(); ++i) {
        mLabels.at(i)->setStyleSheet(PushButtonSelectionStyle::indicator(false));
        mButtons.at(i)->setChecked(false);
        mButtons.at(i)->setStyleSheet(PushButtonSelectionStyle::entry(false));
    }
    mLabels.at(chosen)->setStyleSheet(PushButtonSelectionStyle::indicator(true));
    mButtons.at(chosen)->setChecked(true);
    mButtons.at(chosen)->setStyleSheet(PushButtonSelectionStyle::entry(true));
    const QString previous = mCurrentItem;
    mCurrentItem = item;
    if (item != previous && emitSignal)
        emit stateChanged(item, state);
    return this;
}

QString PushButtonGroupS1M6::getState(QString) const
{
    return mCurrentItem;
}

void PushButtonGroupS1M6::on_Item1PushButton_clicked(bool)
{
    setState("Mic1", "1", true);
}

void PushButtonGroupS1M6::on_Item2PushButton_clicked(bool)
{
    setState("Mic35", "1", true);
}

void PushButtonGroupS1M6::on_Item3PushButton_clicked(bool)
{
    setState("MicHP", "1", true);
}

// The font follows the last entry's size; the indicators take 70 % of its height.
bool PushButtonGroupS1M6::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mButtons.last() && event->type() == QEvent::Resize)
        fitFont();
    return QWidget::eventFilter(watched, event);
}

void PushButtonGroupS1M6::fitFont()
{
    const QPushButton* reference = mButtons.last();
    const int fitted = GlobalFont::instance().getSuitablePointSizeInRect(mFont, reference->text(), reference->rect());
    // A point size must be above zero, so a fitted size of 1 or less still gives 1; 12 gives 11.
    mFont.setPointSize(qMax(1, fitted - 1));
    for (QPushButton* button : mButtons)
        button->setFont(mFont);
    // The cast truncates: a button 45 pixels high gives 31.
    for (QLabel* label : mLabels)
        label->setFixedHeight(int(reference->height() * 0.7));
}
