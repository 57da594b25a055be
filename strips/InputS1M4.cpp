#include "strips/InputS1M4.h"

InputS1M4::InputS1M4(QWidget* parent, const QString& name)
    : InputStrip(parent, name, form())
{
}

InputStrip::Form InputS1M4::form()
{
    Form f;
    f.minimumSize = QSize(80, 220);
    f.micSelector = true;
    f.options = Options::Eq;
    f.anti = true;
    f.balance = false;
    f.line = false;
    f.meterShares[0] = 23;
    f.meterShares[1] = 30;
    f.meterShares[2] = 6;
    f.meterShares[3] = 35;
    f.keys = { "MIC", "48V", "ANTI", "SOLO", "MUTE", "GAIN" };
    f.applyEnabled = { "MIC", "48V", "GAIN", "MUTE", "ANTI" };
    f.applyDisabled = { "GAIN", "MUTE", "ANTI" };
    f.eqOffOnNewGroup = true;
    f.balanceLoad = false;
    Layout& l = f.layout;
    l.meterX = 8; l.meterWidth = 32; l.meterHeight = 50;
    l.micX = 48; l.micTop = 8; l.micWidth = 38;
    l.optionsX = 38; l.optionsY = 31; l.optionsWidth = 60;
    l.soloX = 20.1; l.soloY = 75.5;
    l.cornerShare = 0.04;
    return f;
}
