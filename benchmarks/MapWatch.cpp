/*
 * Selects root window events on its own X connection and counts the queued ones; forget and count
 * need an open display, so isOpen comes first.
 */
#include "MapWatch.h"

#include <X11/Xlib.h>

#include <sys/select.h>

MapWatch::MapWatch()
    : mDisplay(XOpenDisplay(nullptr))
{
    if (mDisplay)
        XSelectInput(mDisplay, DefaultRootWindow(mDisplay), SubstructureNotifyMask);
}

MapWatch::~MapWatch()
{
    if (mDisplay)
        XCloseDisplay(mDisplay);
}

void MapWatch::forget()
{
    XSync(mDisplay, True);
}

int MapWatch::count(Clock::time_point deadline, int wanted)
{
    const int fd = ConnectionNumber(mDisplay);
    int maps = 0;
    while (Clock::now() < deadline) {
        while (XPending(mDisplay)) {
            XEvent event;
            XNextEvent(mDisplay, &event);
            // With wanted 0 this never matches, since maps is at least 1 here.
            if (event.type == MapNotify && ++maps == wanted)
                return maps;
        }
        fd_set set;
        FD_ZERO(&set);
        FD_SET(fd, &set);
        // Waits at most 100 ms, so the deadline is checked even without events.
        timeval timeout { 0, 100000 };
        select(fd + 1, &set, nullptr, nullptr, &timeout);
    }
    return maps;
}
