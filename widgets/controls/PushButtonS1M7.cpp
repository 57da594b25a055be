/*
 * Wraps a single MUTE toggle in the cluster machinery, so it offers the same kind of calls and
 * signal as the larger clusters. With one button, index 0 serves the table, the font rule, the
 * layout and the signal alike. The button takes the full height, and its width follows the
 * percentage held by the base class.
 */
#include "widgets/controls/PushButtonS1M7.h"

#include "widgets/controls/PushButtonClusterGeometry.h"

namespace {

using Kind = PushButtonClusterBase::Kind;
using Measure = PushButtonClusterBase::Measure;

QList<PushButtonClusterBase::Button> clusterButtons()
{
    return {
        { "MUTE", "MUTE", Kind::Toggle, "rgb(149, 40, 37)" },
    };
}

QList<PushButtonClusterBase::FontFit> clusterFonts()
{
    return {
        { PushButtonS1M7::buttonMUTE, Measure::InRect, 100, 0, { PushButtonS1M7::buttonMUTE } },
    };
}

} // namespace

PushButtonS1M7::PushButtonS1M7(QWidget* parent)
    : PushButtonClusterBase(parent, clusterButtons(), clusterFonts(), Corners::Computed)
{
    connectClickSlots();
}

PushButtonS1M7* PushButtonS1M7::setStateMUTE(bool state)
{
    setStateSilently(buttonMUTE, state);
    return this;
}

PushButtonS1M7* PushButtonS1M7::changeStateMUTE(bool state)
{
    changeState(buttonMUTE, state);
    return this;
}

bool PushButtonS1M7::getStateMUTE() const
{
    return state(buttonMUTE);
}

PushButtonS1M7* PushButtonS1M7::setWidthPercent(int percent)
{
    setWidthPercentage(percent);
    return this;
}

void PushButtonS1M7::in_mPushButtonMUTE_clicked()
{
    clickButton(buttonMUTE);
}

PushButtonClusterBase::Layout PushButtonS1M7::computeLayout(const QSize& size) const
{
    // The product is cut to whole pixels: 45 percent with a hundredth of 1.5 gives 67.5, so 67.
    // Only the width is scaled, and centredX() then places the button.
    const int width = int(widthPercent() * PushButtonClusterGeometry::hundredth(size.width()));
    return { { QRect(PushButtonClusterGeometry::centredX(size.width(), width), 0, width, size.height()) }, {},
        PushButtonClusterGeometry::radius(size.height(), 2) };
}

void PushButtonS1M7::emitButtonStateChanged(int index, bool state)
{
    emit buttonStateChanged(ButtonID(index), state);
}
