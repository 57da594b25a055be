#pragma once

#include "strips/InputStrip.h"

// The Pro page's second microphone input: as InputS1M4 without the
// microphone type.
class InputS1M5 : public InputStrip
{
    Q_OBJECT

public:
    InputS1M5(QWidget* parent, const QString& name);

    using InputStrip::setGainRange;
    using InputStrip::setAutoGainChannelName;
    using InputStrip::set48V;
    using InputStrip::setAnti;
    using InputStrip::setEQ;
    using InputStrip::setMeterLevel;

    static Form form();
};
