#pragma once

#include "strips/InputStrip.h"

// The Pro page's first microphone input: microphone type, 48V, AUTO, EQ,
// the gain dial, ANTI, SOLO and MUTE.
class InputS1M4 : public InputStrip
{
    Q_OBJECT

public:
    InputS1M4(QWidget* parent, const QString& name);

    using InputStrip::setGainRange;
    using InputStrip::setAutoGainChannelName;
    using InputStrip::setMic;
    using InputStrip::set48V;
    using InputStrip::setAnti;
    using InputStrip::setEQ;
    using InputStrip::setMeterLevel;

    static Form form();
};
