#pragma once

#include <QHash>

#include <array>
#include <functional>
#include <vector>

// Where a device report goes, by its parameter identifier: an action for each
// mode page that takes it (Mobile, Live, Easy, Pro), then the actions that
// run whatever page is showing, in the order they were added.
class FrameRouteTable
{
public:
    using Action = std::function<void(int value)>;
    enum Page { Mobile, Live, Easy, Pro, PageCount };

    // The page of a main-window mode (2 Mobile .. 5 Pro), or PageCount.
    static int pageOfMode(int mode);

    void onPage(int id, Page page, Action action);
    void onEveryPage(int id, Action action);
    // The same action on several pages.
    void onPages(int id, std::initializer_list<Page> pages, const Action& action);

    // Runs the report's actions; false when the identifier has no route.
    bool run(int id, int mode, int value) const;
    bool contains(int id) const { return mRoutes.contains(id); }

private:
    struct Route {
        std::array<Action, PageCount> perPage;
        std::vector<Action> always;
    };
    QHash<int, Route> mRoutes;
};
