#include "strips/InputS1M6.h"

InputS1M6::InputS1M6(QWidget* parent, const QString& name)
    : InputStrip(parent, name, form())
{
}

InputStrip::Form InputS1M6::form()
{
    Form f;
    f.minimumSize = QSize(51, 220);
    f.micSelector = false;
    f.options = Options::None;
    f.anti = true;
    f.balance = false;
    f.line = true;
    f.meterShares[0] = 5;
    f.meterShares[1] = 10;
    f.meterShares[2] = 20;
    f.meterShares[3] = 26;
    f.keys = { "ANTI", "SOLO", "MUTE", "GAIN" };
    f.applyEnabled = { "GAIN", "MUTE", "ANTI" };
    f.applyDisabled = { "GAIN", "MUTE", "ANTI" };
    f.eqOffOnNewGroup = false;
    f.balanceLoad = false;
    Layout& l = f.layout;
    l.meterX = 15; l.meterWidth = 70; l.meterHeight = 50;
    l.soloX = 2.5; l.soloY = 75.5;
    l.cornerShare = 0.06;
    return f;
}
