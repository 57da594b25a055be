/*
 * Three independent toggles, ANTI, SOLO and MUTE: each click slot hands its button's name and
 * checked state to buttonClicked, which updates picture and state and emits stateChanged.
 */
#include "widgets/controls/PushButtonGroupS1M3.h"

PushButtonGroupS1M3::PushButtonGroupS1M3(QWidget* parent)
    : PushButtonGroupToggleBase(parent, 9, { FontReference::Kind::Height, "MUTE", {} })
{
    finishConstruction();
}

void PushButtonGroupS1M3::on_PushButtonANTI_clicked(bool checked)
{
    buttonClicked("ANTI", checked);
}

void PushButtonGroupS1M3::on_PushButtonSOLO_clicked(bool checked)
{
    buttonClicked("SOLO", checked);
}

void PushButtonGroupS1M3::on_PushButtonMUTE_clicked(bool checked)
{
    buttonClicked("MUTE", checked);
}
