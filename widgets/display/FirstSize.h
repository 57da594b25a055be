#pragma once

#include <QSize>

class QWidget;

// Tells whether a widget still awaits the first size its owner gives it: not
// shown yet and still at the size its constructor left it with. Such a widget
// gets a resize before it first shows, so what follows its size (a sheet, a
// fitted font) waits for that resize instead of being made twice. Qt's own
// state cannot tell: Qt::WA_PendingResizeEvent stays set after every resize
// of a widget not shown yet, until its first show, so the size it was made
// with is kept here.
class FirstSize
{
public:
    // The widget's constructor's last step: building may resize it (a combo
    // box made editable takes its line edit's size).
    void record(const QWidget* widget);

    // Of the widget recorded; false before the record.
    bool awaited(const QWidget* widget) const;

private:
    QSize mBuiltSize;
};
