/*
 * Moves the value by fixed steps: each hook adds its step to a starting value, clamps the sum to
 * the range and hands it to changeValue.
 */
#include "widgets/controls/DialLinearCore.h"

DialLinearCore::DialLinearCore(Look look, QWidget* parent)
    : DialBase(look, parent)
{
}

QString DialLinearCore::valueText() const
{
    return withMinusInfinity(QString::number(mValue, 'f', 0));
}

void DialLinearCore::dragBy(int steps)
{
    // Starting from the press value keeps repeated moves from adding up: from 10 with a drag step
    // of 0.5, 4 steps give 12.
    if (changeValue(clampToRange(mDragStartValue + float(steps) * mDragStep)))
        update();
}

void DialLinearCore::turnBy(int notches)
{
    changeValue(clampToRange(mValue + float(notches) * mWheelStep));
}

void DialLinearCore::stepBy(int direction)
{
    changeValue(clampToRange(mValue + float(direction)));
}

void DialLinearCore::assignDragStep(float step)
{
    if (isValidStep(step))
        mDragStep = step;
}

void DialLinearCore::assignWheelStep(float step)
{
    if (isValidStep(step))
        mWheelStep = step;
}
