/*
 * Binds the four buttons of picture set 15 to the shared toggle behaviour, with clicks passed to
 * buttonClicked and gestures sent out as this class's signal.
 */
#include "widgets/controls/PushButtonGroupS1M11.h"

// The font is fitted to DUCKING's own text, and the other three buttons take the same size.
PushButtonGroupS1M11::PushButtonGroupS1M11(QWidget* parent)
    : PushButtonGroupToggleBase(parent, 15, { FontReference::Kind::ButtonText, "DUCKING", {} }, { "EQ", "DUCKING" })
{
    finishConstruction();
}

void PushButtonGroupS1M11::on_PushButton48V_clicked(bool checked)
{
    buttonClicked("48V", checked);
}

void PushButtonGroupS1M11::on_PushButtonAUTO_clicked(bool checked)
{
    buttonClicked("AUTO", checked);
}

void PushButtonGroupS1M11::on_PushButtonEQ_clicked(bool checked)
{
    buttonClicked("EQ", checked);
}

void PushButtonGroupS1M11::on_PushButtonDUCKING_clicked(bool checked)
{
    buttonClicked("DUCKING", checked);
}

void PushButtonGroupS1M11::emitMouseClickEvent(const QString& button, const QString& event)
{
    emit mouseClickEvent(button, event);
}
