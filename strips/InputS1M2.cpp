/*
 * Describes a mono-meter microphone strip with EQ, DUCKING and a balance slider; form() is static,
 * so it can run before the base constructor builds from it.
 */
#include "strips/InputS1M2.h"

InputS1M2::InputS1M2(QWidget* parent, const QString& name)
    : InputStrip(parent, name, form())
{
}

InputStrip::Form InputS1M2::form()
{
    Form f = microphoneForm(false, Options::EqAndDucking, false, true);
    Layout& l = f.layout;
    l.meterX = 8; l.meterWidth = 32; l.meterHeight = 57;
    l.optionsX = 38; l.optionsY = 22; l.optionsWidth = 60;
    l.sliderX = 48.9; l.sliderTop = 48; l.sliderWidth = 38;
    l.soloX = 20.1; l.soloY = 82.5;
    return f;
}
