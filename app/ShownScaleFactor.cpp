/*
 * Turns the stored factor into the one windows are shown at: a widget gives its screen, the screen
 * its available area, and the offered steps up to the stored factor are then tried against that
 * area.
 */
#include "app/ShownScaleFactor.h"

#include "app/StoredScaleFactor.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

double ShownScaleFactor::largestFitting(double preferred, const QSize& baseSize, const QSize& area)
{
    if (area.isEmpty())
        return preferred;
    const QList<double>& steps = StoredScaleFactor::offeredSteps();
    double fitting = steps.first();
    for (double step : steps) {
        // The tolerance keeps a step equal to preferred in the running.
        if (step > preferred + 1e-6)
            break;
        const QSize scaled(int(step * baseSize.width()), int(step * baseSize.height()));
        // On a 1366x728 area, 1.25 needs 1375x806 and fails, so 1.0 stays.
        if (scaled.width() <= area.width() && scaled.height() <= area.height())
            fitting = step;
    }
    return fitting;
}

double ShownScaleFactor::onScreen(const QScreen* screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QSize area = screen ? screen->availableGeometry().size() : QSize();
    return largestFitting(StoredScaleFactor::read(StoredScaleFactor::kDefault), kLargestWindow, area);
}

double ShownScaleFactor::of(const QWidget* widget)
{
    return onScreen(widget ? widget->window()->screen() : nullptr);
}
