#pragma once

#include "strips/InputStrip.h"

// The Live page's first microphone input: microphone type, 48V, AUTO, EQ,
// DUCKING, the gain dial, the balance slider, SOLO and MUTE.
class InputS1M1 : public InputStrip
{
    Q_OBJECT

public:
    InputS1M1(QWidget* parent, const QString& name);

    using InputStrip::setGainRange;
    using InputStrip::setAutoGainChannelName;
    using InputStrip::setMic;
    using InputStrip::set48V;
    using InputStrip::setEQ;
    using InputStrip::setDucking;
    using InputStrip::setBalance;
    using InputStrip::setMeterLevel;

    static Form form();
};
