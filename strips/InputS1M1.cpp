#include "strips/InputS1M1.h"

InputS1M1::InputS1M1(QWidget* parent, const QString& name)
    : InputStrip(parent, name, form())
{
}

InputStrip::Form InputS1M1::form()
{
    Form f = microphoneForm(true, Options::EqAndDucking, false, true);
    Layout& l = f.layout;
    l.meterX = 8; l.meterWidth = 32; l.meterHeight = 57;
    // The microphone group begins with the meter: 3 % lower, the column
    // beside the meter (it, the option group and the balance slider) would
    // reach into the dial.
    l.micX = 48; l.micTop = 0; l.micWidth = 38;
    l.optionsX = 38; l.optionsY = 22; l.optionsWidth = 60;
    l.sliderX = 48.9; l.sliderTop = 48; l.sliderWidth = 38;
    l.soloX = 20.1; l.soloY = 82.5;
    return f;
}
