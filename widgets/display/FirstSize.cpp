#include "widgets/display/FirstSize.h"

#include <QWidget>

void FirstSize::record(const QWidget* widget)
{
    mWidget = widget;
    mBuiltSize = widget->size();
}

bool FirstSize::awaited() const
{
    return mWidget && mWidget->testAttribute(Qt::WA_PendingResizeEvent) && mWidget->size() == mBuiltSize;
}
