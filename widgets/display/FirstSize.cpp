/*
 * Keeps the built size and compares the present size with it until the pending resize arrives.
 */
#include "widgets/display/FirstSize.h"

#include <QWidget>

void FirstSize::record(const QWidget* widget)
{
    mBuiltSize = widget->size();
}

bool FirstSize::awaited(const QWidget* widget) const
{
    return mBuiltSize.isValid() && widget->testAttribute(Qt::WA_PendingResizeEvent) && widget->size() == mBuiltSize;
}
