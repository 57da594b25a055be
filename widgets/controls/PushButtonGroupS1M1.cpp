/*
 * Binds picture set 7 to the shared toggle behaviour: each clicked slot forwards its button's name
 * and checked state to buttonClicked, and emitMouseClickEvent turns the base's gesture call into
 * this class's own signal.
 */
#include "widgets/controls/PushButtonGroupS1M1.h"

// The names given here must match the set's button names exactly.
PushButtonGroupS1M1::PushButtonGroupS1M1(QWidget* parent)
    : PushButtonGroupToggleBase(parent, 7, { FontReference::Kind::ButtonText, "DUCKING", {} }, { "DUCKING" })
{
    finishConstruction();
}

void PushButtonGroupS1M1::on_PushButton48V_clicked(bool checked)
{
    buttonClicked("48V", checked);
}

void PushButtonGroupS1M1::on_PushButtonAUTO_clicked(bool checked)
{
    buttonClicked("AUTO", checked);
}

void PushButtonGroupS1M1::on_PushButtonDUCKING_clicked(bool checked)
{
    buttonClicked("DUCKING", checked);
}

void PushButtonGroupS1M1::emitMouseClickEvent(const QString& button, const QString& event)
{
    emit mouseClickEvent(button, event);
}
