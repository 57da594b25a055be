#pragma once

#include "widgets/display/MessageBoxLightWindow.h"

class MessageBoxS2M1_WidgetS2M1;

// A light box with three exclusive options: confirming ends it with the
// checked option's id (1 to 3), the other button with 0.
class MessageBoxS2M1 : public MessageBoxLightWindow
{
    Q_OBJECT

public:
    explicit MessageBoxS2M1(QWidget* parent = nullptr);

    MessageBoxS2M1_WidgetS2M1* widget() const { return mWidget; }

private slots:
    void in_mWidget_buttonClicked(int index);

private:
    MessageBoxS2M1_WidgetS2M1* mWidget;
};
