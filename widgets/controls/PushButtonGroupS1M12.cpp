/*
 * Binds the three buttons of picture set 16 to the shared toggle behaviour, forwarding clicks by
 * name.
 */
#include "widgets/controls/PushButtonGroupS1M12.h"

// The font is fitted to the word "DUCKING" in AUTO's rectangle, although this group has no button
// of that name.
PushButtonGroupS1M12::PushButtonGroupS1M12(QWidget* parent)
    : PushButtonGroupToggleBase(parent, 16, { FontReference::Kind::Word, "AUTO", "DUCKING" }, { "EQ" })
{
    finishConstruction();
}

void PushButtonGroupS1M12::on_PushButton48V_clicked(bool checked)
{
    buttonClicked("48V", checked);
}

void PushButtonGroupS1M12::on_PushButtonAUTO_clicked(bool checked)
{
    buttonClicked("AUTO", checked);
}

void PushButtonGroupS1M12::on_PushButtonEQ_clicked(bool checked)
{
    buttonClicked("EQ", checked);
}

void PushButtonGroupS1M12::emitMouseClickEvent(const QString& button, const QString& event)
{
    emit mouseClickEvent(button, event);
}
