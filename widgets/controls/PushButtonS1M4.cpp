/*
 * Combines two groups in one cluster: three sources, laid out with indicators, and four modes.
 * Setters and click slots name a button by its ButtonID, and the base class uses that number as an
 * index into the table from clusterButtons() and the rectangles from computeLayout(). Results come
 * back through emitButtonStateChanged(), which turns the index into the enum value for the signal.
 */
#include "widgets/controls/PushButtonS1M4.h"

#include "widgets/controls/PushButtonClusterGeometry.h"

namespace {

using Kind = PushButtonClusterBase::Kind;
using Measure = PushButtonClusterBase::Measure;

// Sources take indexes 0 to 2 and modes 3 to 6, in the order of ButtonID. The Kind separates the
// two groups.
QList<PushButtonClusterBase::Button> clusterButtons()
{
    return {
        { "IN1", "IN 1", Kind::Selection, "" },
        { "IN2", "IN 2", Kind::Selection, "" },
        { "IN12", "IN 1+2", Kind::Selection, "" },
        { "OFF", "OFF", Kind::Mode, "rgb(0, 126, 168)" },
        { "NC1", "NC1", Kind::Mode, "rgb(0, 126, 168)" },
        { "NC2", "NC2", Kind::Mode, "rgb(0, 126, 168)" },
        { "NC3", "NC3", Kind::Mode, "rgb(0, 126, 168)" },
    };
}

// The groups get separate rules, because the sources are fitted by Height and the modes by InRect.
QList<PushButtonClusterBase::FontFit> clusterFonts()
{
    return {
        { PushButtonS1M4::buttonIN2, Measure::Height, 100, 0,
            { PushButtonS1M4::buttonIN1, PushButtonS1M4::buttonIN2, PushButtonS1M4::buttonIN12 } },
        { PushButtonS1M4::buttonNC1, Measure::InRect, 100, 0,
            { PushButtonS1M4::buttonOFF, PushButtonS1M4::buttonNC1, PushButtonS1M4::buttonNC2,
                PushButtonS1M4::buttonNC3 } },
    };
}

} // namespace

// The tables come from free functions, since they are needed before the base class is constructed.
PushButtonS1M4::PushButtonS1M4(QWidget* parent)
    : PushButtonClusterBase(parent, clusterButtons(), clusterFonts(), Corners::Fixed)
{
    connectClickSlots();
}

PushButtonS1M4* PushButtonS1M4::setStateIN1(bool state)
{
    setStateSilently(buttonIN1, state);
    return this;
}

PushButtonS1M4* PushButtonS1M4::setStateIN2(bool state)
{
    setStateSilently(buttonIN2, state);
    return this;
}

PushButtonS1M4* PushButtonS1M4::setStateIN12(bool state)
{
    setStateSilently(buttonIN12, state);
    return this;
}

PushButtonS1M4* PushButtonS1M4::setStateOFF(bool state)
{
    setStateSilently(buttonOFF, state);
    return this;
}

PushButtonS1M4* PushButtonS1M4::setStateNC1(bool state)
{
    setStateSilently(buttonNC1, state);
    return this;
}

PushButtonS1M4* PushButtonS1M4::setStateNC2(bool state)
{
    setStateSilently(buttonNC2, state);
    return this;
}

PushButtonS1M4* PushButtonS1M4::setStateNC3(bool state)
{
    setStateSilently(buttonNC3, state);
    return this;
}

void PushButtonS1M4::in_mPushButtonIN1_clicked()
{
    clickButton(buttonIN1);
}

void PushButtonS1M4::in_mPushButtonIN2_clicked()
{
    clickButton(buttonIN2);
}

void PushButtonS1M4::in_mPushButtonIN12_clicked()
{
    clickButton(buttonIN12);
}

void PushButtonS1M4::in_mPushButtonOFF_clicked()
{
    clickButton(buttonOFF);
}

void PushButtonS1M4::in_mPushButtonNC1_clicked()
{
    clickButton(buttonNC1);
}

void PushButtonS1M4::in_mPushButtonNC2_clicked()
{
    clickButton(buttonNC2);
}

void PushButtonS1M4::in_mPushButtonNC3_clicked()
{
    clickButton(buttonNC3);
}

PushButtonClusterBase::Layout PushButtonS1M4::computeLayout(const QSize& size) const
{
    // The 3 is the number of sources. Appending the modes after them puts OFF at index 3, equal to
    // buttonOFF.
    const auto rows = PushButtonClusterGeometry::sourcesAndModes(size, 3);
    return { rows.sources + rows.modes, rows.indicators, 0 };
}

void PushButtonS1M4::emitButtonStateChanged(int index, bool state)
{
    emit buttonStateChanged(ButtonID(index), state);
}
