#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>

// Lets the event loop run until done() holds or the bound has passed, and
// returns done(). The loop sleeps until an event comes (the bound's timer
// wakes it once), so waiting burns no CPU of its own.
template <typename Done>
bool waitUntil(const Done& done, std::chrono::milliseconds bound)
{
    const QDeadlineTimer deadline(bound);
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(bound);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}
