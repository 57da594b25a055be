/*
 * Takes the microphone form with selector, EQ and ANTI but no slider; InputS1M5 uses the same
 * meter, option and SOLO shares.
 */
#include "strips/InputS1M4.h"

InputS1M4::InputS1M4(QWidget* parent, const QString& name)
    : InputStrip(parent, name, form())
{
}

InputStrip::Form InputS1M4::form()
{
    Form f = microphoneForm(true, Options::Eq, true, false);
    Layout& l = f.layout;
    l.meterX = 8; l.meterWidth = 32; l.meterHeight = 50;
    l.micX = 48; l.micTop = 8; l.micWidth = 38;
    l.optionsX = 38; l.optionsY = 31; l.optionsWidth = 60;
    l.soloX = 20.1; l.soloY = 75.5;
    return f;
}
