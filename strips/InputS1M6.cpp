/*
 * Takes the line form with ANTI; its SOLO group begins higher than in InputS1M3, under a shorter
 * meter.
 */
#include "strips/InputS1M6.h"

InputS1M6::InputS1M6(QWidget* parent, const QString& name)
    : InputStrip(parent, name, form())
{
}

InputStrip::Form InputS1M6::form()
{
    Form f = lineForm(true);
    Layout& l = f.layout;
    l.meterX = 15; l.meterWidth = 70; l.meterHeight = 50;
    l.soloX = 2.5; l.soloY = 75.5;
    return f;
}
