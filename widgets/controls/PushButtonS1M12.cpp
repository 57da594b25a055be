/*
 * Shows two toggles in the lower part of a microphone stack without its entries. Click slots pass
 * a ButtonID to clickButton, and emitButtonStateChanged casts the index back for the signal.
 */
#include "widgets/controls/PushButtonS1M12.h"

#include "widgets/controls/PushButtonClusterGeometry.h"

namespace {

using Measure = PushButtonClusterBase::Measure;

QList<PushButtonClusterBase::Button> clusterButtons()
{
    return PushButtonClusterBase::inputToggles(2);
}

QList<PushButtonClusterBase::FontFit> clusterFonts()
{
    return {
        { PushButtonS1M12::buttonAUTO, Measure::InRect, 100, -1,
            { PushButtonS1M12::button48V, PushButtonS1M12::buttonAUTO } },
    };
}

} // namespace

PushButtonS1M12::PushButtonS1M12(QWidget* parent)
    : PushButtonClusterBase(parent, clusterButtons(), clusterFonts(), Corners::ComputedAfterFixed)
{
    connectClickSlots();
}

void PushButtonS1M12::in_mPushButton48V_clicked()
{
    clickButton(button48V);
}

void PushButtonS1M12::in_mPushButtonAUTO_clicked()
{
    clickButton(buttonAUTO);
}

PushButtonClusterBase::Layout PushButtonS1M12::computeLayout(const QSize& size) const
{
    // Computes the same stack as PushButtonS1M10 and drops the entries and indicators, so both
    // toggles keep their positions there; the 2 must match inputToggles(2).
    const auto stack = PushButtonClusterGeometry::microphoneStack(size, 2);
    return { stack.toggles, {}, stack.radius };
}

void PushButtonS1M12::emitButtonStateChanged(int index, bool state)
{
    emit buttonStateChanged(ButtonID(index), state);
}
