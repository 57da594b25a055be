#pragma once

#include "strips/InputStrip.h"

// A line input of the Live page (AUX, BT, OTG IN): the banded gain dial,
// a stereo meter, SOLO and MUTE.
class InputS1M3 : public InputStrip
{
    Q_OBJECT

public:
    InputS1M3(QWidget* parent, const QString& name);

    using InputStrip::setGainRange;
    using InputStrip::setMeterLevelLeft;
    using InputStrip::setMeterLevelRight;

    static Form form();
};
