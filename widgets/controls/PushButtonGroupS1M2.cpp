/*
 * Two independent toggles, SOLO and MUTE: each click slot passes its button's name and new checked
 * state to the base's buttonClicked.
 */
#include "widgets/controls/PushButtonGroupS1M2.h"

PushButtonGroupS1M2::PushButtonGroupS1M2(QWidget* parent)
    : PushButtonGroupToggleBase(parent, 4, { FontReference::Kind::Height, "MUTE", {} })
{
    finishConstruction();
}

void PushButtonGroupS1M2::on_PushButtonSOLO_clicked(bool checked)
{
    buttonClicked("SOLO", checked);
}

void PushButtonGroupS1M2::on_PushButtonMUTE_clicked(bool checked)
{
    buttonClicked("MUTE", checked);
}
