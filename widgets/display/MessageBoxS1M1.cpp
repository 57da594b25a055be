/*
 * Translates the button names sent by its content into dialog results; any other name leaves the
 * box open.
 */
#include "widgets/display/MessageBoxS1M1.h"

#include "widgets/display/MessageBoxS1M1_WidgetS1M1.h"

// The base constructor installs the new content first, so contentWidget() can already supply it
// for mWidget.
MessageBoxS1M1::MessageBoxS1M1(QWidget* parent)
    : MessageBoxLightWindow(new MessageBoxS1M1_WidgetS1M1, "QWidget {   background-color: %1;}", parent)
    , mWidget(static_cast<MessageBoxS1M1_WidgetS1M1*>(contentWidget()))
{
    connect(mWidget, &MessageBoxS1M1_WidgetS1M1::buttonClicked, this, &MessageBoxS1M1::in_mWidget_buttonClicked,
        Qt::UniqueConnection);
}

void MessageBoxS1M1::in_mWidget_buttonClicked(const QString& button)
{
    if (button == "Yes")
        done(1);
    else if (button == "No")
        done(2);
}
