/*
 * Stacks two toggles in a centred column and leaves state handling to the base class. Setters,
 * getters and click slots each name a button by ButtonID; 48V is index 0 and MUTE index 1 in the
 * table, the layout and the signal.
 */
#include "widgets/controls/PushButtonS1M9.h"

#include "widgets/controls/PushButtonClusterGeometry.h"

namespace {

using Kind = PushButtonClusterBase::Kind;
using Measure = PushButtonClusterBase::Measure;

QList<PushButtonClusterBase::Button> clusterButtons()
{
    return {
        { "48V", "48V", Kind::Toggle, "rgb(222, 55, 55)" },
        { "MUTE", "MUTE", Kind::Toggle, "rgb(107, 5, 5)" },
    };
}

QList<PushButtonClusterBase::FontFit> clusterFonts()
{
    return {
        { PushButtonS1M9::button48V, Measure::InRect, 100, 0,
            { PushButtonS1M9::button48V, PushButtonS1M9::buttonMUTE } },
    };
}

} // namespace

PushButtonS1M9::PushButtonS1M9(QWidget* parent)
    : PushButtonClusterBase(parent, clusterButtons(), clusterFonts(), Corners::Fixed)
{
    connectClickSlots();
}

PushButtonS1M9* PushButtonS1M9::setState48V(bool state)
{
    setStateSilently(button48V, state);
    return this;
}

PushButtonS1M9* PushButtonS1M9::setStateMUTE(bool state)
{
    setStateSilently(buttonMUTE, state);
    return this;
}

PushButtonS1M9* PushButtonS1M9::changeStateMUTE(bool state)
{
    changeState(buttonMUTE, state);
    return this;
}

bool PushButtonS1M9::getState48V() const
{
    return state(button48V);
}

bool PushButtonS1M9::getStateMUTE() const
{
    return state(buttonMUTE);
}

void PushButtonS1M9::in_mPushButton48V_clicked()
{
    clickButton(button48V);
}

void PushButtonS1M9::in_mPushButtonMUTE_clicked()
{
    clickButton(buttonMUTE);
}

PushButtonClusterBase::Layout PushButtonS1M9::computeLayout(const QSize& size) const
{
    const float h = PushButtonClusterGeometry::hundredth(size.height());
    // The percentage comes from the base class, since this class declares no setter for it.
    const int width = int(widthPercent() * PushButtonClusterGeometry::hundredth(size.width()));
    const int x = PushButtonClusterGeometry::centredX(size.width(), width);
    const int top = int(10 * h);
    const int gap = int(15 * h);
    // At height 100 with h at 1, top is 10, gap 15 and row (100 - 20 - 15) / 2, cut to 32. 48V
    // starts at 10 and MUTE at 57; the odd pixel goes to the bottom margin.
    const int row = qMax(0, (size.height() - 2 * top - gap) / 2);
    return { { QRect(x, top, width, row), QRect(x, top + row + gap, width, row) }, {}, 0 };
}

void PushButtonS1M9::emitButtonStateChanged(int index, bool state)
{
    emit buttonStateChanged(ButtonID(index), state);
}
