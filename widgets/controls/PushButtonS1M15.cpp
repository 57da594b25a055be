/*
 * Gives the button a drop shadow with no offset and leaves it disabled.
 */
#include "widgets/controls/PushButtonS1M15.h"

#include <QGraphicsDropShadowEffect>

PushButtonS1M15::PushButtonS1M15(QWidget* parent)
    : QPushButton(parent)
{
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    setGraphicsEffect(shadow);
    shadow->setEnabled(false);
}
