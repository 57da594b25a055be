/*
 * Builds a cluster of three input toggles almost wholly from shared parts: the button table comes
 * from inputToggles() and the rectangles from microphoneStack(). What this class adds is its own
 * ButtonID values, a font rule and the typed signal.
 */
#include "widgets/controls/PushButtonS1M3.h"

#include "widgets/controls/PushButtonClusterGeometry.h"

namespace {

using Measure = PushButtonClusterBase::Measure;

QList<PushButtonClusterBase::Button> clusterButtons()
{
    return PushButtonClusterBase::inputToggles(3);
}

QList<PushButtonClusterBase::FontFit> clusterFonts()
{
    return {
        { PushButtonS1M3::buttonDucking, Measure::InRect, 100, -1,
            { PushButtonS1M3::button48V, PushButtonS1M3::buttonAUTO, PushButtonS1M3::buttonDucking } },
    };
}

} // namespace

PushButtonS1M3::PushButtonS1M3(QWidget* parent)
    : PushButtonClusterBase(parent, clusterButtons(), clusterFonts(), Corners::ComputedAfterFixed)
{
    connectClickSlots();
}

void PushButtonS1M3::in_mPushButton48V_clicked()
{
    clickButton(button48V);
}

void PushButtonS1M3::in_mPushButtonAUTO_clicked()
{
    clickButton(buttonAUTO);
}

void PushButtonS1M3::in_mPushButtonDucking_clicked()
{
    clickButton(buttonDucking);
}

PushButtonClusterBase::Layout PushButtonS1M3::computeLayout(const QSize& size) const
{
    // The count 3 here must equal the one given to inputToggles(), so that each button has a
    // rectangle.
    const auto stack = PushButtonClusterGeometry::microphoneStack(size, 3);
    return { stack.toggles, {}, stack.radius };
}

void PushButtonS1M3::emitButtonStateChanged(int index, bool state)
{
    emit buttonStateChanged(ButtonID(index), state);
}
