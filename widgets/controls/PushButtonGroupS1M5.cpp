/*
 * Two independent toggles, 48V and AUTO; no gesture buttons are passed to the base, so clicks act
 * without the gesture delay.
 */
#include "widgets/controls/PushButtonGroupS1M5.h"

PushButtonGroupS1M5::PushButtonGroupS1M5(QWidget* parent)
    : PushButtonGroupToggleBase(parent, 12, { FontReference::Kind::Word, "AUTO", "DUCKING" })
{
    finishConstruction();
}

void PushButtonGroupS1M5::on_PushButton48V_clicked(bool checked)
{
    buttonClicked("48V", checked);
}

void PushButtonGroupS1M5::on_PushButtonAUTO_clicked(bool checked)
{
    buttonClicked("AUTO", checked);
}
