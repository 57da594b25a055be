/*
 * Sets three microphone entries in a column, each with an indicator, and places two toggles beside
 * them. The table joins the shared rows of microphoneEntries() to the local 48V and MUTE rows, and
 * that joined order is the order of ButtonID and of the rectangles. Setters and slots pass such an
 * index to the base class, and emitButtonStateChanged() converts it back for the signal.
 */
#include "widgets/controls/PushButtonS1M8.h"

#include "widgets/controls/PushButtonClusterGeometry.h"

namespace {

using Kind = PushButtonClusterBase::Kind;
using Measure = PushButtonClusterBase::Measure;

// microphoneEntries() has to supply exactly three rows, or 48V and MUTE would no longer sit at 3
// and 4.
QList<PushButtonClusterBase::Button> clusterButtons()
{
    return PushButtonClusterBase::microphoneEntries()
        + QList<PushButtonClusterBase::Button> {
              { "48V", "48V", Kind::Toggle, "rgb(222, 55, 55)" },
              { "MUTE", "MUTE", Kind::Toggle, "rgb(107, 5, 5)" },
          };
}

// Entries and toggles are fitted by separate rules, by Height for the first and InRect for the
// second.
QList<PushButtonClusterBase::FontFit> clusterFonts()
{
    return {
        { PushButtonS1M8::buttonMic35, Measure::Height, 80, 0,
            { PushButtonS1M8::buttonMic1, PushButtonS1M8::buttonMic35, PushButtonS1M8::buttonMicHP } },
        { PushButtonS1M8::buttonMUTE, Measure::InRect, 85, 0,
            { PushButtonS1M8::button48V, PushButtonS1M8::buttonMUTE } },
    };
}

} // namespace

PushButtonS1M8::PushButtonS1M8(QWidget* parent)
    : PushButtonClusterBase(parent, clusterButtons(), clusterFonts(), Corners::Fixed)
{
    connectClickSlots();
}

PushButtonS1M8* PushButtonS1M8::setStateMic1(bool state)
{
    setStateSilently(buttonMic1, state);
    return this;
}

PushButtonS1M8* PushButtonS1M8::setStateMic35(bool state)
{
    setStateSilently(buttonMic35, state);
    return this;
}

PushButtonS1M8* PushButtonS1M8::setStateMicHP(bool state)
{
    setStateSilently(buttonMicHP, state);
    return this;
}

PushButtonS1M8* PushButtonS1M8::setState48V(bool state)
{
    setStateSilently(button48V, state);
    return this;
}

PushButtonS1M8* PushButtonS1M8::setStateMUTE(bool state)
{
    setStateSilently(buttonMUTE, state);
    return this;
}

PushButtonS1M8* PushButtonS1M8::changeStateMUTE(bool state)
{
    changeState(buttonMUTE, state);
    return this;
}

bool PushButtonS1M8::getState48V() const
{
    return state(button48V);
}

bool PushButtonS1M8::getStateMUTE() const
{
    return state(buttonMUTE);
}

void PushButtonS1M8::in_mPushButtonMic1_clicked()
{
    clickButton(buttonMic1);
}

void PushButtonS1M8::in_mPushButtonMic35_clicked()
{
    clickButton(buttonMic35);
}

void PushButtonS1M8::in_mPushButtonMicHP_clicked()
{
    clickButton(buttonMicHP);
}

void PushButtonS1M8::in_mPushButton48V_clicked()
{
    clickButton(button48V);
}

void PushButtonS1M8::in_mPushButtonMUTE_clicked()
{
    clickButton(buttonMUTE);
}

PushButtonClusterBase::Layout PushButtonS1M8::computeLayout(const QSize& size) const
{
    const float w = PushButtonClusterGeometry::hundredth(size.width());
    const float h = PushButtonClusterGeometry::hundredth(size.height());
    const int label = int(10 * w);
    const int entry = int(42 * w);
    const int toggle = int(35 * w);
    const int top = int(15 * h);
    const int gap = int(2 * h);
    const int reserve = int(20 * h);
    // With height 200 and h at 2, top is 30, gap 4 and reserve 40, so row is 118 / 6, cut to 19.
    // The rows then start at 30, 53 and 76.
    const int row = qMax(0, (size.height() - 3 * gap - reserve - top) / 6);
    Layout layout;
    // Each pass adds one indicator and one entry at the same height, keeping both lists in step.
    for (int i = 0; i < 3; ++i) {
        const int y = top + i * (row + gap);
        layout.indicators.append(QRect(0, y, label, row));
        layout.buttons.append(QRect(label, y, entry, row));
    }
    // The toggles sit beside the first and third entries.
    const int toggleX = label + entry + 2 * gap;
    // 48V must be appended before MUTE, because their list positions are their ids.
    layout.buttons.append(QRect(toggleX, top, toggle, row));
    layout.buttons.append(QRect(toggleX, top + 2 * (row + gap), toggle, row));
    return layout;
}

void PushButtonS1M8::emitButtonStateChanged(int index, bool state)
{
    emit buttonStateChanged(ButtonID(index), state);
}
