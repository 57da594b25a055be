/*
 * Registration fills one hash entry per identifier; run looks it up and calls the current page's
 * action before the page-independent ones.
 */
#include "mainwindow/FrameRouteTable.h"

int FrameRouteTable::pageOfMode(int mode)
{
    constexpr int firstModePage = 2;
    const int page = mode - firstModePage;
    // Mode 5 gives 3 (Pro); mode 1 gives -1, hence PageCount.
    return page >= 0 && page < PageCount ? page : PageCount;
}

void FrameRouteTable::onPage(int id, Page page, Action action)
{
    // A second action for the same page replaces the first.
    mRoutes[id].perPage[page] = std::move(action);
}

void FrameRouteTable::onEveryPage(int id, Action action)
{
    mRoutes[id].always.push_back(std::move(action));
}

void FrameRouteTable::onPages(int id, std::initializer_list<Page> pages, const Action& action)
{
    for (Page page : pages)
        onPage(id, page, action);
}

bool FrameRouteTable::run(int id, int mode, int value) const
{
    const auto found = mRoutes.constFind(id);
    if (found == mRoutes.constEnd())
        return false;
    const int page = pageOfMode(mode);
    // PageCount would index past the array, and calling an empty std::function throws.
    if (page != PageCount && found->perPage[page])
        found->perPage[page](value);
    for (const Action& action : found->always)
        action(value);
    // True even if no action ran for this page.
    return true;
}
