#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// What a dialog does for each step word of shownAfter: "scale 1.5",
// "language Chinese", "load" (its workspace opened), and where it has them
// "font 14" (point size) and "bands 6"; "show" and "hide" need nothing from
// the caller.
struct LayoutSteps
{
    std::function<void(double)> scale;
    std::function<void(const QString&)> language;
    std::function<void()> load;
    std::function<void(int)> font = nullptr;
    std::function<void(int)> bands = nullptr;
};

// Takes window through steps and shows it: what it shows at once, a marker
// line, and what it shows once the posted events have run (widgetGeometry).
QStringList shownAfter(QWidget* window, const QStringList& steps, const LayoutSteps& does);
