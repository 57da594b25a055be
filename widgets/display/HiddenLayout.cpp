/*
 * Forces layout through a show and hide pair while an attribute keeps the window off screen.
 */
#include "widgets/display/HiddenLayout.h"

#include <QWidget>

void layOutWhileHidden(QWidget* window)
{
    // Saved so that a window already kept off screen stays so afterwards.
    const bool keptOffScreen = window->testAttribute(Qt::WA_DontShowOnScreen);
    window->setAttribute(Qt::WA_DontShowOnScreen, true);
    window->show();
    window->hide();
    window->setAttribute(Qt::WA_DontShowOnScreen, keptOffScreen);
}
