#pragma once

#include "app/WorkspaceObserver.h"

#include <QList>
#include <QStringList>

// The group names of a page's workspace observers, in order.
inline QStringList observerNames(const QList<WorkspaceObserver*>& observers)
{
    QStringList names;
    for (WorkspaceObserver* observer : observers)
        names << observer->groupName();
    return names;
}
