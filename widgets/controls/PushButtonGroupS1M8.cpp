/*
 * A single MUTE toggle on picture set 11, whose click slot forwards the checked state to
 * buttonClicked.
 */
#include "widgets/controls/PushButtonGroupS1M8.h"

PushButtonGroupS1M8::PushButtonGroupS1M8(QWidget* parent)
    : PushButtonGroupToggleBase(parent, 11, { FontReference::Kind::Height, "MUTE", {} })
{
    finishConstruction();
}

void PushButtonGroupS1M8::on_PushButtonMUTE_clicked(bool checked)
{
    buttonClicked("MUTE", checked);
}
