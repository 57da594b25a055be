#include "strips/InputS1M3.h"

InputS1M3::InputS1M3(QWidget* parent, const QString& name)
    : InputStrip(parent, name, form())
{
}

InputStrip::Form InputS1M3::form()
{
    Form f;
    f.minimumSize = QSize(51, 220);
    f.micSelector = false;
    f.options = Options::None;
    f.anti = false;
    f.balance = false;
    f.line = true;
    f.meterShares[0] = 5;
    f.meterShares[1] = 10;
    f.meterShares[2] = 20;
    f.meterShares[3] = 26;
    f.keys = { "SOLO", "MUTE", "GAIN" };
    f.applyEnabled = { "GAIN", "MUTE" };
    f.applyDisabled = { "GAIN", "MUTE" };
    f.eqOffOnNewGroup = false;
    f.balanceLoad = false;
    Layout& l = f.layout;
    l.meterX = 15; l.meterWidth = 68; l.meterHeight = 57;
    l.soloX = 2.5; l.soloY = 82.5;
    l.cornerShare = 0.06;
    return f;
}
