/*
 * Combines three microphone entries and two toggles in one cluster. The click slots pass a
 * ButtonID to clickButton, and emitButtonStateChanged casts an index back to a ButtonID for the
 * signal. That cast holds only while the button list, the rectangles and the enum keep the same
 * order.
 */
#include "widgets/controls/PushButtonS1M10.h"

#include "widgets/controls/PushButtonClusterGeometry.h"

namespace {

using Measure = PushButtonClusterBase::Measure;

QList<PushButtonClusterBase::Button> clusterButtons()
{
    // Ids 0 to 2 are the entries and 3 and 4 the toggles, hence entries first.
    return PushButtonClusterBase::microphoneEntries() + PushButtonClusterBase::inputToggles(2);
}

QList<PushButtonClusterBase::FontFit> clusterFonts()
{
    return {
        { PushButtonS1M10::buttonMic35, Measure::Height, 100, -1,
            { PushButtonS1M10::buttonMic1, PushButtonS1M10::buttonMic35, PushButtonS1M10::buttonMicHP } },
        { PushButtonS1M10::buttonAUTO, Measure::InRect, 100, -1,
            { PushButtonS1M10::button48V, PushButtonS1M10::buttonAUTO } },
    };
}

} // namespace

PushButtonS1M10::PushButtonS1M10(QWidget* parent)
    : PushButtonClusterBase(parent, clusterButtons(), clusterFonts(), Corners::ComputedAfterFixed)
{
    connectClickSlots();
}

void PushButtonS1M10::in_mPushButtonMic1_clicked()
{
    clickButton(buttonMic1);
}

void PushButtonS1M10::in_mPushButtonMic35_clicked()
{
    clickButton(buttonMic35);
}

void PushButtonS1M10::in_mPushButtonMicHP_clicked()
{
    clickButton(buttonMicHP);
}

void PushButtonS1M10::in_mPushButton48V_clicked()
{
    clickButton(button48V);
}

void PushButtonS1M10::in_mPushButtonAUTO_clicked()
{
    clickButton(buttonAUTO);
}

PushButtonClusterBase::Layout PushButtonS1M10::computeLayout(const QSize& size) const
{
    // The toggle count 2 must match inputToggles(2); three entries and two toggles then give five
    // rectangles, where index 4 is AUTO.
    const auto stack = PushButtonClusterGeometry::microphoneStack(size, 2);
    return { stack.entries + stack.toggles, stack.indicators, stack.radius };
}

void PushButtonS1M10::emitButtonStateChanged(int index, bool state)
{
    emit buttonStateChanged(ButtonID(index), state);
}
