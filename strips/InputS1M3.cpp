/*
 * Takes the line form without ANTI and gives the meter 68 % of the width, as no column stands
 * beside it.
 */
#include "strips/InputS1M3.h"

InputS1M3::InputS1M3(QWidget* parent, const QString& name)
    : InputStrip(parent, name, form())
{
}

InputStrip::Form InputS1M3::form()
{
    Form f = lineForm(false);
    Layout& l = f.layout;
    l.meterX = 15; l.meterWidth = 68; l.meterHeight = 57;
    l.soloX = 2.5; l.soloY = 82.5;
    return f;
}
