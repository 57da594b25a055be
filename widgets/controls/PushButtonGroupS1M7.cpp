/*
 * Three independent toggles, ANTI, SOLO and MUTE, on picture set 10: each click slot hands its
 * button's name and checked state to buttonClicked, which does the rest.
 */
#include "widgets/controls/PushButtonGroupS1M7.h"

PushButtonGroupS1M7::PushButtonGroupS1M7(QWidget* parent)
    : PushButtonGroupToggleBase(parent, 10, { FontReference::Kind::Height, "MUTE", {} })
{
    finishConstruction();
}

void PushButtonGroupS1M7::on_PushButtonANTI_clicked(bool checked)
{
    buttonClicked("ANTI", checked);
}

void PushButtonGroupS1M7::on_PushButtonSOLO_clicked(bool checked)
{
    buttonClicked("SOLO", checked);
}

void PushButtonGroupS1M7::on_PushButtonMUTE_clicked(bool checked)
{
    buttonClicked("MUTE", checked);
}
