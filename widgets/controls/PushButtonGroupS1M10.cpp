/*
 * Binds the single EQ button of picture set 14 to the shared toggle behaviour, fitting the font to
 * the button's height alone.
 */
#include "widgets/controls/PushButtonGroupS1M10.h"

PushButtonGroupS1M10::PushButtonGroupS1M10(QWidget* parent)
    : PushButtonGroupToggleBase(parent, 14, { FontReference::Kind::Height, "EQ", {} }, { "EQ" })
{
    finishConstruction();
}

void PushButtonGroupS1M10::on_PushButtonEQ_clicked(bool checked)
{
    buttonClicked("EQ", checked);
}

void PushButtonGroupS1M10::emitMouseClickEvent(const QString& button, const QString& event)
{
    emit mouseClickEvent(button, event);
}
