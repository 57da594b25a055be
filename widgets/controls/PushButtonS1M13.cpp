/*
 * Builds two columns of three toggles, left and right, which switch independently of each other.
 * The click slots pass a ButtonID to clickButton, and emitButtonStateChanged casts an index back
 * to a ButtonID for the signal. Ids run row by row while the geometry is computed column by
 * column, so computeLayout has to interleave the two.
 */
#include "widgets/controls/PushButtonS1M13.h"

#include "widgets/controls/PushButtonClusterGeometry.h"

namespace {

using Kind = PushButtonClusterBase::Kind;
using Measure = PushButtonClusterBase::Measure;

QList<PushButtonClusterBase::Button> clusterButtons()
{
    // Names carry the side because both columns share the same captions; the order must be that of
    // ButtonID.
    return {
        { "SOLOLeft", "SOLO", Kind::Toggle, "rgb(217, 169, 61)" },
        { "SOLORight", "SOLO", Kind::Toggle, "rgb(217, 169, 61)" },
        { "MUTELeft", "MUTE", Kind::Toggle, "rgb(149, 40, 37)" },
        { "MUTERight", "MUTE", Kind::Toggle, "rgb(149, 40, 37)" },
        { "ANTILeft", "\u2205", Kind::Toggle, "rgb(104, 188, 212)" },
        { "ANTIRight", "\u2205", Kind::Toggle, "rgb(104, 188, 212)" },
    };
}

QList<PushButtonClusterBase::FontFit> clusterFonts()
{
    // SOLOLeft is the reference in both rows, which keeps the two columns alike; the ANTI pair is
    // apart because it carries 2 instead of 0.
    return {
        { PushButtonS1M13::buttonSOLOLeft, Measure::InRect, 100, 0,
            { PushButtonS1M13::buttonSOLOLeft, PushButtonS1M13::buttonSOLORight, PushButtonS1M13::buttonMUTELeft,
                PushButtonS1M13::buttonMUTERight } },
        { PushButtonS1M13::buttonSOLOLeft, Measure::InRect, 100, 2,
            { PushButtonS1M13::buttonANTILeft, PushButtonS1M13::buttonANTIRight } },
    };
}

} // namespace

PushButtonS1M13::PushButtonS1M13(QWidget* parent)
    : PushButtonClusterBase(parent, clusterButtons(), clusterFonts(), Corners::Computed)
{
    connectClickSlots();
}

void PushButtonS1M13::in_mPushButtonSOLOLeft_clicked()
{
    clickButton(buttonSOLOLeft);
}

void PushButtonS1M13::in_mPushButtonSOLORight_clicked()
{
    clickButton(buttonSOLORight);
}

void PushButtonS1M13::in_mPushButtonMUTELeft_clicked()
{
    clickButton(buttonMUTELeft);
}

void PushButtonS1M13::in_mPushButtonMUTERight_clicked()
{
    clickButton(buttonMUTERight);
}

void PushButtonS1M13::in_mPushButtonANTILeft_clicked()
{
    clickButton(buttonANTILeft);
}

void PushButtonS1M13::in_mPushButtonANTIRight_clicked()
{
    clickButton(buttonANTIRight);
}

PushButtonClusterBase::Layout PushButtonS1M13::computeLayout(const QSize& size) const
{
    const int width = int(widthPercent() * PushButtonClusterGeometry::hundredth(size.width()));
    const auto [leftX, rightX] = PushButtonClusterGeometry::columnsX(size.width(), width);
    const QList<QRect> left = PushButtonClusterGeometry::soloMuteAntiColumn(size.height(), leftX, width);
    const QList<QRect> right = PushButtonClusterGeometry::soloMuteAntiColumn(size.height(), rightX, width);
    // Each column comes as SOLO, MUTE, ANTI. Index 3, MUTERight, therefore takes right.at(1), and
    // index 4, ANTILeft, takes left.at(2).
    return { { left.at(0), right.at(0), left.at(1), right.at(1), left.at(2), right.at(2) }, {},
        PushButtonClusterGeometry::radius(size.height(), 8) };
}

void PushButtonS1M13::emitButtonStateChanged(int index, bool state)
{
    emit buttonStateChanged(ButtonID(index), state);
}
