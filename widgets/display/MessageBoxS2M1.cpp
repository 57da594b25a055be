/*
 * Ends the dialog with the number its content sends, without mapping it.
 */
#include "widgets/display/MessageBoxS2M1.h"

#include "widgets/display/MessageBoxS2M1_WidgetS2M1.h"

MessageBoxS2M1::MessageBoxS2M1(QWidget* parent)
    : MessageBoxLightWindow(new MessageBoxS2M1_WidgetS2M1, "QWidget { background-color: %1; }", parent)
    , mWidget(static_cast<MessageBoxS2M1_WidgetS2M1*>(contentWidget()))
{
    connect(mWidget, &MessageBoxS2M1_WidgetS2M1::buttonClicked, this, &MessageBoxS2M1::in_mWidget_buttonClicked,
        Qt::UniqueConnection);
}

void MessageBoxS2M1::in_mWidget_buttonClicked(int index)
{
    // Option ids start at 1, which keeps them apart from 0, the value of QDialog::Rejected.
    done(index);
}
