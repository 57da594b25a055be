/*
 * A toggle group with MUTE alone, whose click slot forwards the checked state to the base's
 * buttonClicked.
 */
#include "widgets/controls/PushButtonGroupS1M4.h"

PushButtonGroupS1M4::PushButtonGroupS1M4(QWidget* parent)
    : PushButtonGroupToggleBase(parent, 1, { FontReference::Kind::Height, "MUTE", {} })
{
    finishConstruction();
}

void PushButtonGroupS1M4::on_PushButtonMUTE_clicked(bool checked)
{
    buttonClicked("MUTE", checked);
}
