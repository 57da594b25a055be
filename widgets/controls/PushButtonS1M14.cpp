/*
 * Builds two MUTE toggles side by side, one per channel. The click slots pass a ButtonID to
 * clickButton, and emitButtonStateChanged casts the index back for the signal, so left stays 0 and
 * right 1 in all lists.
 */
#include "widgets/controls/PushButtonS1M14.h"

#include "widgets/controls/PushButtonClusterGeometry.h"

namespace {

using Kind = PushButtonClusterBase::Kind;
using Measure = PushButtonClusterBase::Measure;

QList<PushButtonClusterBase::Button> clusterButtons()
{
    return {
        { "MUTELeft", "MUTE", Kind::Toggle, "rgb(149, 40, 37)" },
        { "MUTERight", "MUTE", Kind::Toggle, "rgb(149, 40, 37)" },
    };
}

QList<PushButtonClusterBase::FontFit> clusterFonts()
{
    // One row covers both buttons with MUTELeft as reference, so the two captions share one fit.
    return {
        { PushButtonS1M14::buttonMUTELeft, Measure::InRect, 100, 0,
            { PushButtonS1M14::buttonMUTELeft, PushButtonS1M14::buttonMUTERight } },
    };
}

} // namespace

PushButtonS1M14::PushButtonS1M14(QWidget* parent)
    : PushButtonClusterBase(parent, clusterButtons(), clusterFonts(), Corners::Computed)
{
    connectClickSlots();
}

void PushButtonS1M14::in_mPushButtonMUTELeft_clicked()
{
    clickButton(buttonMUTELeft);
}

void PushButtonS1M14::in_mPushButtonMUTERight_clicked()
{
    clickButton(buttonMUTERight);
}

PushButtonClusterBase::Layout PushButtonS1M14::computeLayout(const QSize& size) const
{
    const int width = int(widthPercent() * PushButtonClusterGeometry::hundredth(size.width()));
    const auto [left, right] = PushButtonClusterGeometry::columnsX(size.width(), width);
    // Both rectangles start at the top and span the full height, differing only in x; the order is
    // left, then right, as in ButtonID.
    return { { QRect(left, 0, width, size.height()), QRect(right, 0, width, size.height()) }, {},
        PushButtonClusterGeometry::radius(size.height(), 2) };
}

void PushButtonS1M14::emitButtonStateChanged(int index, bool state)
{
    emit buttonStateChanged(ButtonID(index), state);
}
