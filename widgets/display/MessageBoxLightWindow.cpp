#include "widgets/display/MessageBoxLightWindow.h"

MessageBoxLightWindow::MessageBoxLightWindow(QWidget* content, const QString& windowStyle, QWidget* parent)
    : FramelessWindow(parent)
{
    const QColor light(204, 204, 204);
    content->setParent(this);
    setContentWidget(content);
    setStretch(2, 10);
    setTitleColor(QColor(0, 0, 0));
    setTitleBarColor(QColor(166, 166, 166));
    setStyleSheet(windowStyle.arg(light.name()));
    // The title-bar layout restyles the window in its background colour.
    setWindowBackgroundColor(light);
}
