/*
 * Combines three microphone entries and three toggles in one cluster. The click slots pass a
 * ButtonID to clickButton, and emitButtonStateChanged turns an index back into a ButtonID for the
 * signal. Buttons, rectangles and enum values therefore have to share one order.
 */
#include "widgets/controls/PushButtonS1M1.h"

#include "widgets/controls/PushButtonClusterGeometry.h"

namespace {

using Measure = PushButtonClusterBase::Measure;

QList<PushButtonClusterBase::Button> clusterButtons()
{
    // Entries come first because their ids are 0 to 2; the toggles follow as 3 to 5.
    return PushButtonClusterBase::microphoneEntries() + PushButtonClusterBase::inputToggles(3);
}

QList<PushButtonClusterBase::FontFit> clusterFonts()
{
    return {
        { PushButtonS1M1::buttonMic35, Measure::Height, 100, -1,
            { PushButtonS1M1::buttonMic1, PushButtonS1M1::buttonMic35, PushButtonS1M1::buttonMicHP } },
        { PushButtonS1M1::buttonDucking, Measure::InRect, 100, -1,
            { PushButtonS1M1::button48V, PushButtonS1M1::buttonAUTO, PushButtonS1M1::buttonDucking } },
    };
}

} // namespace

PushButtonS1M1::PushButtonS1M1(QWidget* parent)
    : PushButtonClusterBase(parent, clusterButtons(), clusterFonts(), Corners::ComputedAfterFixed)
{
    // Called from this constructor because virtual calls made while the base is still being
    // constructed would not reach this class.
    connectClickSlots();
}

void PushButtonS1M1::in_mPushButtonMic1_clicked()
{
    clickButton(buttonMic1);
}

void PushButtonS1M1::in_mPushButtonMic35_clicked()
{
    clickButton(buttonMic35);
}

void PushButtonS1M1::in_mPushButtonMicHP_clicked()
{
    clickButton(buttonMicHP);
}

void PushButtonS1M1::in_mPushButton48V_clicked()
{
    clickButton(button48V);
}

void PushButtonS1M1::in_mPushButtonAUTO_clicked()
{
    clickButton(buttonAUTO);
}

void PushButtonS1M1::in_mPushButtonDucking_clicked()
{
    clickButton(buttonDucking);
}

PushButtonClusterBase::Layout PushButtonS1M1::computeLayout(const QSize& size) const
{
    // The 3 has to agree with inputToggles(3), so that joining entries and toggles gives one
    // rectangle for each of the six ids.
    const auto stack = PushButtonClusterGeometry::microphoneStack(size, 3);
    return { stack.entries + stack.toggles, stack.indicators, stack.radius };
}

void PushButtonS1M1::emitButtonStateChanged(int index, bool state)
{
    emit buttonStateChanged(ButtonID(index), state);
}
