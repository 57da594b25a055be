#include "strips/InputS1M2.h"

InputS1M2::InputS1M2(QWidget* parent, const QString& name)
    : InputStrip(parent, name, form())
{
}

InputStrip::Form InputS1M2::form()
{
    Form f;
    f.minimumSize = QSize(80, 220);
    f.micSelector = false;
    f.options = Options::EqAndDucking;
    f.anti = false;
    f.balance = true;
    f.line = false;
    f.meterShares[0] = 23;
    f.meterShares[1] = 30;
    f.meterShares[2] = 6;
    f.meterShares[3] = 35;
    f.keys = { "48V", "SOLO", "MUTE", "GAIN", "Balance" };
    f.applyEnabled = { "48V", "GAIN", "MUTE" };
    f.applyDisabled = { "GAIN", "MUTE" };
    f.eqOffOnNewGroup = true;
    f.balanceLoad = true;
    Layout& l = f.layout;
    l.meterX = 8; l.meterWidth = 32; l.meterHeight = 57;
    l.optionsX = 38; l.optionsY = 22; l.optionsWidth = 60;
    l.sliderX = 48.9; l.sliderTop = 48; l.sliderWidth = 38;
    l.soloX = 20.1; l.soloY = 82.5;
    l.cornerShare = 0.04;
    return f;
}
