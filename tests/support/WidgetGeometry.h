#pragma once

#include <QStringList>

class QWidget;

// One line for the window and each widget under it, in the order of the
// object tree: its path of object names (class names for unnamed ones, with
// their index among siblings), geometry, font and whether it shows within
// the window. Two windows that look alike give equal lists.
QStringList widgetGeometry(QWidget* window);
