/*
 * Runs a cluster of eight buttons split into four sources and four modes. The base class receives
 * the button table and font rules at construction, and computeLayout() supplies rectangles in the
 * same order. Calls from outside and clicks both reach the base by ButtonID, and a change reported
 * as an index goes out as buttonStateChanged(). This class keeps no state of its own: the setters
 * forward to the base.
 */
#include "widgets/controls/PushButtonS1M5.h"

#include "widgets/controls/PushButtonClusterGeometry.h"

namespace {

using Kind = PushButtonClusterBase::Kind;
using Measure = PushButtonClusterBase::Measure;

// NC stands first, which moves IN 1 to index 1, so index numbers from PushButtonS1M4 don't carry
// over.
QList<PushButtonClusterBase::Button> clusterButtons()
{
    return {
        { "NC", "NC", Kind::Selection, "" },
        { "IN1", "IN 1", Kind::Selection, "" },
        { "IN2", "IN 2", Kind::Selection, "" },
        { "IN12", "IN 1+2", Kind::Selection, "" },
        { "OFF", "OFF", Kind::Mode, "rgb(0, 126, 168)" },
        { "STU", "STU", Kind::Mode, "rgb(0, 126, 168)" },
        { "LIVE", "LIVE", Kind::Mode, "rgb(0, 126, 168)" },
        { "HALL", "HALL", Kind::Mode, "rgb(0, 126, 168)" },
    };
}

// Each rule ends with the buttons it covers, and together the two lists name each of the eight
// buttons once.
QList<PushButtonClusterBase::FontFit> clusterFonts()
{
    return {
        { PushButtonS1M5::buttonIN2, Measure::Height, 100, 0,
            { PushButtonS1M5::buttonNC, PushButtonS1M5::buttonIN1, PushButtonS1M5::buttonIN2,
                PushButtonS1M5::buttonIN12 } },
        { PushButtonS1M5::buttonSTU, Measure::InRect, 100, 0,
            { PushButtonS1M5::buttonOFF, PushButtonS1M5::buttonSTU, PushButtonS1M5::buttonLIVE,
                PushButtonS1M5::buttonHALL } },
    };
}

} // namespace

PushButtonS1M5::PushButtonS1M5(QWidget* parent)
    : PushButtonClusterBase(parent, clusterButtons(), clusterFonts(), Corners::Fixed)
{
    // Connecting waits for the constructor body, when construction of the base class is complete.
    connectClickSlots();
}

PushButtonS1M5* PushButtonS1M5::setStateNC(bool state)
{
    setStateSilently(buttonNC, state);
    return this;
}

PushButtonS1M5* PushButtonS1M5::setStateIN1(bool state)
{
    setStateSilently(buttonIN1, state);
    return this;
}

PushButtonS1M5* PushButtonS1M5::setStateIN2(bool state)
{
    setStateSilently(buttonIN2, state);
    return this;
}

PushButtonS1M5* PushButtonS1M5::setStateIN12(bool state)
{
    setStateSilently(buttonIN12, state);
    return this;
}

PushButtonS1M5* PushButtonS1M5::setStateOFF(bool state)
{
    setStateSilently(buttonOFF, state);
    return this;
}

PushButtonS1M5* PushButtonS1M5::setStateSTU(bool state)
{
    setStateSilently(buttonSTU, state);
    return this;
}

PushButtonS1M5* PushButtonS1M5::setStateLIVE(bool state)
{
    setStateSilently(buttonLIVE, state);
    return this;
}

PushButtonS1M5* PushButtonS1M5::setStateHALL(bool state)
{
    setStateSilently(buttonHALL, state);
    return this;
}

void PushButtonS1M5::in_mPushButtonNC_clicked()
{
    clickButton(buttonNC);
}

void PushButtonS1M5::in_mPushButtonIN1_clicked()
{
    clickButton(buttonIN1);
}

void PushButtonS1M5::in_mPushButtonIN2_clicked()
{
    clickButton(buttonIN2);
}

void PushButtonS1M5::in_mPushButtonIN12_clicked()
{
    clickButton(buttonIN12);
}

void PushButtonS1M5::in_mPushButtonOFF_clicked()
{
    clickButton(buttonOFF);
}

void PushButtonS1M5::in_mPushButtonSTU_clicked()
{
    clickButton(buttonSTU);
}

void PushButtonS1M5::in_mPushButtonLIVE_clicked()
{
    clickButton(buttonLIVE);
}

void PushButtonS1M5::in_mPushButtonHALL_clicked()
{
    clickButton(buttonHALL);
}

PushButtonClusterBase::Layout PushButtonS1M5::computeLayout(const QSize& size) const
{
    // With 4 sources the mode rectangles begin at index 4, which is buttonOFF. Another source
    // would need this count, the table and the enum changed together.
    const auto rows = PushButtonClusterGeometry::sourcesAndModes(size, 4);
    return { rows.sources + rows.modes, rows.indicators, 0 };
}

void PushButtonS1M5::emitButtonStateChanged(int index, bool state)
{
    // The cast is valid because the index counts along the same order as ButtonID.
    emit buttonStateChanged(ButtonID(index), state);
}
