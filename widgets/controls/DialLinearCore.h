#pragma once

#include "widgets/controls/DialBase.h"

// The value model of the linear knobs: a drag moves by the drag step per
// step, a wheel notch by the wheel step, an arrow key by one unit, always
// within the range; any mouse button inside the knob starts a drag.
class DialLinearCore : public DialBase
{
    Q_OBJECT

public:
    QString valueText() const override;

protected:
    DialLinearCore(Look look, QWidget* parent);

    void dragBy(int steps) override;
    void turnBy(int notches) override;
    void stepBy(int direction) override;

    void assignDragStep(float step);
    void assignWheelStep(float step);

    float mDragStep = 1.0f;
    float mWheelStep = 1.0f;
};
