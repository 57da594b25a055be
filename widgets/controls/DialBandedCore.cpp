/*
 * Keeps a knob's value on the stops of mBands: drags, wheel turns and keys get their candidate
 * from it and pass that to changeValue, which emits on a change.
 */
#include "widgets/controls/DialBandedCore.h"

DialBandedCore::DialBandedCore(Look look, QWidget* parent)
    : DialBase(look, parent)
{
    // The base class starts at 25 in a range of 0 to 50, which has to give way to the limits of
    // the bands.
    mValue = 0.0f;
    mDefault = 0.0f;
    mMinimum = float(mBands.minimum());
    mMaximum = float(mBands.maximum());
}

QString DialBandedCore::valueText() const
{
    QString text;
    if (mBands.showsDecimal(mValue))
        text = (mValue > 0.0f ? QStringLiteral("+") : QString()) + QString::number(mValue, 'f', 1);
    else
        text = QString::number(mValue, 'f', 0);
    return withMinusInfinity(text);
}

void DialBandedCore::dragBy(int steps)
{
    // Counted from the value at the press, not the current one: from -20, 3 steps give -18.5,
    // which is dropped unless it is a stop.
    const float candidate = mBands.clamp(mDragStartValue + 0.5f * float(steps));
    if (candidate == mValue || !mBands.isStop(candidate))
        return;
    changeValue(candidate);
    update();
}

void DialBandedCore::turnBy(int notches)
{
    changeValue(mBands.stepEach(mValue, notches));
}

void DialBandedCore::stepBy(int direction)
{
    changeValue(mBands.stepEach(mValue, direction));
}

void DialBandedCore::assignBands(int maximum, int threshold1, int threshold2, int minimum)
{
    // Returning here keeps mMinimum and mMaximum in step with the bands in force.
    if (!mBands.setBands(maximum, threshold1, threshold2, minimum))
        return;
    assignRange(float(minimum), float(maximum));
}
