/*
 * Arranges four toggles as a two by two grid, SOLO on the upper row and MUTE on the lower, one
 * column per channel. The index order runs along the rows, left before right, and the button
 * table, the enum and computeLayout() all share it. Programmatic changes go through
 * setStateSilently() or changeState(), clicks through clickButton(), and reports return by index
 * to emitButtonStateChanged().
 */
#include "widgets/controls/PushButtonS1M6.h"

#include "widgets/controls/PushButtonClusterGeometry.h"

namespace {

using Kind = PushButtonClusterBase::Kind;
using Measure = PushButtonClusterBase::Measure;

// The first string is unique per button while the caption repeats: SOLOLeft and SOLORight both
// show SOLO.
QList<PushButtonClusterBase::Button> clusterButtons()
{
    return {
        { "SOLOLeft", "SOLO", Kind::Toggle, "rgb(190, 175, 48)" },
        { "SOLORight", "SOLO", Kind::Toggle, "rgb(190, 175, 48)" },
        { "MUTELeft", "MUTE", Kind::Toggle, "rgb(107, 5, 5)" },
        { "MUTERight", "MUTE", Kind::Toggle, "rgb(107, 5, 5)" },
    };
}

// All four captions share one rule led by buttonSOLOLeft, rather than one rule per column.
QList<PushButtonClusterBase::FontFit> clusterFonts()
{
    return {
        { PushButtonS1M6::buttonSOLOLeft, Measure::InRect, 100, 0,
            { PushButtonS1M6::buttonSOLOLeft, PushButtonS1M6::buttonSOLORight, PushButtonS1M6::buttonMUTELeft,
                PushButtonS1M6::buttonMUTERight } },
    };
}

} // namespace

PushButtonS1M6::PushButtonS1M6(QWidget* parent)
    : PushButtonClusterBase(parent, clusterButtons(), clusterFonts(), Corners::Fixed)
{
    connectClickSlots();
}

PushButtonS1M6* PushButtonS1M6::setStateSOLOLeft(bool state)
{
    setStateSilently(buttonSOLOLeft, state);
    return this;
}

PushButtonS1M6* PushButtonS1M6::setStateSOLORight(bool state)
{
    setStateSilently(buttonSOLORight, state);
    return this;
}

PushButtonS1M6* PushButtonS1M6::setStateMUTELeft(bool state)
{
    setStateSilently(buttonMUTELeft, state);
    return this;
}

PushButtonS1M6* PushButtonS1M6::setStateMUTERight(bool state)
{
    setStateSilently(buttonMUTERight, state);
    return this;
}

// Unlike setStateSOLOLeft(), this goes through changeState(), a separate base-class route for a
// state change.
PushButtonS1M6* PushButtonS1M6::changeStateSOLOLeft(bool state)
{
    changeState(buttonSOLOLeft, state);
    return this;
}

PushButtonS1M6* PushButtonS1M6::changeStateSOLORight(bool state)
{
    changeState(buttonSOLORight, state);
    return this;
}

PushButtonS1M6* PushButtonS1M6::changeStateMUTELeft(bool state)
{
    changeState(buttonMUTELeft, state);
    return this;
}

PushButtonS1M6* PushButtonS1M6::changeStateMUTERight(bool state)
{
    changeState(buttonMUTERight, state);
    return this;
}

bool PushButtonS1M6::getStateSOLOLeft() const
{
    return state(buttonSOLOLeft);
}

bool PushButtonS1M6::getStateSOLORight() const
{
    return state(buttonSOLORight);
}

bool PushButtonS1M6::getStateMUTELeft() const
{
    return state(buttonMUTELeft);
}

bool PushButtonS1M6::getStateMUTERight() const
{
    return state(buttonMUTERight);
}

// computeLayout() reads the percentage through widthPercent() and applies it to each column.
PushButtonS1M6* PushButtonS1M6::setWidthPercent(int percent)
{
    setWidthPercentage(percent);
    return this;
}

void PushButtonS1M6::in_mPushButtonSOLOLeft_clicked()
{
    clickButton(buttonSOLOLeft);
}

void PushButtonS1M6::in_mPushButtonSOLORight_clicked()
{
    clickButton(buttonSOLORight);
}

void PushButtonS1M6::in_mPushButtonMUTELeft_clicked()
{
    clickButton(buttonMUTELeft);
}

void PushButtonS1M6::in_mPushButtonMUTERight_clicked()
{
    clickButton(buttonMUTERight);
}

PushButtonClusterBase::Layout PushButtonS1M6::computeLayout(const QSize& size) const
{
    const float h = PushButtonClusterGeometry::hundredth(size.height());
    const int width = int(widthPercent() * PushButtonClusterGeometry::hundredth(size.width()));
    // columnsX() gives the left edge of both columns, which share one width.
    const auto [left, right] = PushButtonClusterGeometry::columnsX(size.width(), width);
    const int top = int(10 * h);
    const int gap = int(15 * h);
    // Both margins and the gap come off first and the rest is halved. With height 200 and h at 2,
    // top is 20, gap 30 and row 65, so MUTE starts at 115 and ends at 180. qMax keeps the row
    // height from going negative.
    const int row = qMax(0, (size.height() - gap - 2 * top) / 2);
    const int muteY = top + row + gap;
    return { { QRect(left, top, width, row), QRect(right, top, width, row), QRect(left, muteY, width, row),
                 QRect(right, muteY, width, row) },
        {}, 0 };
}

void PushButtonS1M6::emitButtonStateChanged(int index, bool state)
{
    emit buttonStateChanged(ButtonID(index), state);
}
