/*
 * Puts two toggles, SOLO above MUTE, on the shared button cluster by handing the base class two
 * tables and a layout. Setters, getters and slots address a button by its ButtonID, which is at
 * once its row in clusterButtons(), its place among the computed rectangles and the index that
 * returns in emitButtonStateChanged(). A click enters through a slot and goes to clickButton(),
 * and state reports leave as the typed signal.
 */
#include "widgets/controls/PushButtonS1M2.h"

#include "widgets/controls/PushButtonClusterGeometry.h"

namespace {

using Kind = PushButtonClusterBase::Kind;
using Measure = PushButtonClusterBase::Measure;

// Row order must follow ButtonID: buttonSOLO is 0 and so takes the first row.
QList<PushButtonClusterBase::Button> clusterButtons()
{
    return {
        { "SOLO", "SOLO", Kind::Toggle, "rgb(217, 169, 61)" },
        { "MUTE", "MUTE", Kind::Toggle, "rgb(149, 40, 37)" },
    };
}

QList<PushButtonClusterBase::FontFit> clusterFonts()
{
    return {
        { PushButtonS1M2::buttonSOLO, Measure::InRect, 100, 0,
            { PushButtonS1M2::buttonSOLO, PushButtonS1M2::buttonMUTE } },
    };
}

} // namespace

PushButtonS1M2::PushButtonS1M2(QWidget* parent)
    : PushButtonClusterBase(parent, clusterButtons(), clusterFonts(), Corners::Computed)
{
    connectClickSlots();
}

PushButtonS1M2* PushButtonS1M2::setStateSOLO(bool state)
{
    setStateSilently(buttonSOLO, state);
    return this;
}

PushButtonS1M2* PushButtonS1M2::setStateMUTE(bool state)
{
    setStateSilently(buttonMUTE, state);
    return this;
}

PushButtonS1M2* PushButtonS1M2::changeStateSOLO(bool state)
{
    changeState(buttonSOLO, state);
    return this;
}

PushButtonS1M2* PushButtonS1M2::changeStateMUTE(bool state)
{
    changeState(buttonMUTE, state);
    return this;
}

bool PushButtonS1M2::getStateSOLO() const
{
    return state(buttonSOLO);
}

bool PushButtonS1M2::getStateMUTE() const
{
    return state(buttonMUTE);
}

PushButtonS1M2* PushButtonS1M2::setWidthPercent(int percent)
{
    setWidthPercentage(percent);
    return this;
}

void PushButtonS1M2::in_mPushButtonSOLO_clicked()
{
    clickButton(buttonSOLO);
}

void PushButtonS1M2::in_mPushButtonMUTE_clicked()
{
    clickButton(buttonMUTE);
}

PushButtonClusterBase::Layout PushButtonS1M2::computeLayout(const QSize& size) const
{
    const int width = int(widthPercent() * PushButtonClusterGeometry::hundredth(size.width()));
    const int x = PushButtonClusterGeometry::centredX(size.width(), width);
    // Working in fifths gives two fifths to each button and one to the gap: at height 100, SOLO
    // covers 0 to 40 and MUTE 60 to 100.
    const double fifth = size.height() / 5.0;
    return { { QRect(x, 0, width, int(2 * fifth)), QRect(x, int(3 * fifth), width, int(2 * fifth)) }, {},
        PushButtonClusterGeometry::radius(size.height(), 5) };
}

void PushButtonS1M2::emitButtonStateChanged(int index, bool state)
{
    emit buttonStateChanged(ButtonID(index), state);
}
