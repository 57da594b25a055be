#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QWidget;

// Renders a widget offscreen to <dir>/<name>.png when QUORVIX_SCREENSHOT_DIR
// is set (a test run does nothing otherwise). Used to look at widgets:
//   QUORVIX_SCREENSHOT_DIR=$PWD/shots ctest --preset ci -R <test>
// Returns the path written, or an empty string. A hidden widget is shown
// without appearing on screen first. The scale renders at that device pixel
// ratio (2.0 gives twice the pixels of the same layout).
QString saveScreenshot(QWidget* widget, const QString& name, double scale = 1.0);

// The same into an explicit folder, whatever the environment says.
QString saveScreenshotTo(QWidget* widget, const QString& dir, const QString& name, double scale = 1.0);

// Several widgets in one picture, in rows of `columns`, each over its caption,
// on a mid-grey ground so that dark, light and transparent parts all show.
using ScreenshotItem = QPair<QString, QWidget*>;
QString saveContactSheet(const QList<ScreenshotItem>& items, const QString& name, int columns = 3, double scale = 1.0);
