#pragma once

#include "strips/InputStrip.h"

// A line input of the Pro page (AUX, BT, OTG IN): the banded gain dial,
// a stereo meter, ANTI, SOLO and MUTE.
class InputS1M6 : public InputStrip
{
    Q_OBJECT

public:
    InputS1M6(QWidget* parent, const QString& name);

    using InputStrip::setGainRange;
    using InputStrip::setAnti;
    using InputStrip::setMeterLevelLeft;
    using InputStrip::setMeterLevelRight;

    static Form form();
};
