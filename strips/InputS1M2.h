#pragma once

#include "strips/InputStrip.h"

// The Live page's second microphone input: as InputS1M1 without the
// microphone type.
class InputS1M2 : public InputStrip
{
    Q_OBJECT

public:
    InputS1M2(QWidget* parent, const QString& name);

    using InputStrip::setGainRange;
    using InputStrip::setAutoGainChannelName;
    using InputStrip::set48V;
    using InputStrip::setEQ;
    using InputStrip::setDucking;
    using InputStrip::setBalance;
    using InputStrip::setMeterLevel;

    static Form form();
};
