/*
 * Builds a single column of three toggles. The click slots pass a ButtonID to clickButton,
 * computeLayout supplies the column's rectangles for a given size, and emitButtonStateChanged
 * casts an index back to a ButtonID for the signal.
 */
#include "widgets/controls/PushButtonS1M11.h"

#include "widgets/controls/PushButtonClusterGeometry.h"

namespace {

using Kind = PushButtonClusterBase::Kind;
using Measure = PushButtonClusterBase::Measure;

QList<PushButtonClusterBase::Button> clusterButtons()
{
    return {
        { "SOLO", "SOLO", Kind::Toggle, "rgb(217, 169, 61)" },
        { "MUTE", "MUTE", Kind::Toggle, "rgb(149, 40, 37)" },
        { "ANTI", "\u2205", Kind::Toggle, "rgb(104, 188, 212)" },
    };
}

QList<PushButtonClusterBase::FontFit> clusterFonts()
{
    // Both rows name SOLO and the same measure; ANTI has a row of its own because it carries 2
    // where the other has 0.
    return {
        { PushButtonS1M11::buttonSOLO, Measure::InRect, 100, 0,
            { PushButtonS1M11::buttonSOLO, PushButtonS1M11::buttonMUTE } },
        { PushButtonS1M11::buttonSOLO, Measure::InRect, 100, 2, { PushButtonS1M11::buttonANTI } },
    };
}

} // namespace

PushButtonS1M11::PushButtonS1M11(QWidget* parent)
    : PushButtonClusterBase(parent, clusterButtons(), clusterFonts(), Corners::Computed)
{
    connectClickSlots();
}

void PushButtonS1M11::in_mPushButtonSOLO_clicked()
{
    clickButton(buttonSOLO);
}

void PushButtonS1M11::in_mPushButtonMUTE_clicked()
{
    clickButton(buttonMUTE);
}

void PushButtonS1M11::in_mPushButtonANTI_clicked()
{
    clickButton(buttonANTI);
}

PushButtonClusterBase::Layout PushButtonS1M11::computeLayout(const QSize& size) const
{
    // Truncated to whole pixels before centring, so that x is worked out from the width the
    // buttons really get.
    const int width = int(widthPercent() * PushButtonClusterGeometry::hundredth(size.width()));
    const int x = PushButtonClusterGeometry::centredX(size.width(), width);
    // The indicator list is empty because the cluster holds toggles only.
    return { PushButtonClusterGeometry::soloMuteAntiColumn(size.height(), x, width), {},
        PushButtonClusterGeometry::radius(size.height(), 8) };
}

void PushButtonS1M11::emitButtonStateChanged(int index, bool state)
{
    emit buttonStateChanged(ButtonID(index), state);
}
