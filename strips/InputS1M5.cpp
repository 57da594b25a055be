/*
 * Takes the microphone form with EQ and ANTI; the selector's shares stay unset, as the layout
 * reads them only when there is a selector.
 */
#include "strips/InputS1M5.h"

InputS1M5::InputS1M5(QWidget* parent, const QString& name)
    : InputStrip(parent, name, form())
{
}

InputStrip::Form InputS1M5::form()
{
    Form f = microphoneForm(false, Options::Eq, true, false);
    Layout& l = f.layout;
    l.meterX = 8; l.meterWidth = 32; l.meterHeight = 50;
    l.optionsX = 38; l.optionsY = 31; l.optionsWidth = 60;
    l.soloX = 20.1; l.soloY = 75.5;
    return f;
}
