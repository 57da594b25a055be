#pragma once

#include "widgets/controls/BandedSteps.h"
#include "widgets/controls/DialBase.h"

// The value model of the banded knobs: the taper of a level control (half
// decibels near the top, whole decibels below the first threshold, two
// decibels below the second). Keys and wheel notches take banded steps; a
// drag moves in half decibels but only lands on the stops of the band it
// reaches, so the pointer skips from one allowed position to the next.
class DialBandedCore : public DialBase
{
    Q_OBJECT

public:
    const BandedSteps& bands() const { return mBands; }
    QString valueText() const override;

protected:
    DialBandedCore(Look look, QWidget* parent);

    void dragBy(int steps) override;
    void turnBy(int notches) override;
    void stepBy(int direction) override;

    // Maximum, the two thresholds, and the minimum (also the third threshold);
    // bands out of descending order are ignored.
    void assignBands(int maximum, int threshold1, int threshold2, int minimum);

    BandedSteps mBands;
};
