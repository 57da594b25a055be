#pragma once

#include "widgets/display/FramelessWindow.h"

// The shared core of the two light generic boxes: a grey title bar with black
// title over a light window that stays light after the title bar is laid out.
class MessageBoxLightWindow : public FramelessWindow
{
    Q_OBJECT

protected:
    // windowStyle has %1 for the window colour.
    MessageBoxLightWindow(QWidget* content, const QString& windowStyle, QWidget* parent);
};
