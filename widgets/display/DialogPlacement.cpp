/*
 * Computes where a dialog opens: a reference rectangle is chosen, the box is centred on it, then
 * shrunk and shifted to fit the available area of the screen found for that reference.
 */
#include "widgets/display/DialogPlacement.h"

#include "app/AppSettingsSubject.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

QScreen* screenOf(const QWidget* opener, const QRect& reference)
{
    // No screen is found when the reference's centre lies outside them all, hence the fallbacks.
    if (QScreen* screen = QGuiApplication::screenAt(reference.center()))
        return screen;
    if (opener && opener->screen())
        return opener->screen();
    return QGuiApplication::primaryScreen();
}

QRect keptOn(QRect box, const QRect& area)
{
    if (area.isEmpty())
        return box;
    // Shrinking first keeps each clamp's upper bound from falling below its lower one.
    box.setSize(box.size().boundedTo(area.size()));
    // QRect's right edge is left + width - 1, hence the + 1: in an area from 0 to 1919, a box 400
    // wide can start at 1520 at most.
    box.moveLeft(std::clamp(box.left(), area.left(), area.right() - box.width() + 1));
    box.moveTop(std::clamp(box.top(), area.top(), area.bottom() - box.height() + 1));
    return box;
}

} // namespace

QRect DialogPlacement::referenceGeometry(const QWidget* opener)
{
    if (const QWidget* mainWindow = AppSettingsSubject::instance().mMainWindow)
        return mainWindow->geometry();
    if (opener && opener->window()->isVisible())
        return opener->window()->geometry();
    const QScreen* screen = opener && opener->screen() ? opener->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QRect DialogPlacement::centred(const QWidget* opener, const QSize& size)
{
    const QRect reference = referenceGeometry(opener);
    const QPoint centre = reference.center();
    const QRect box(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height());
    const QScreen* screen = screenOf(opener, reference);
    return keptOn(box, screen ? screen->availableGeometry() : QRect());
}
