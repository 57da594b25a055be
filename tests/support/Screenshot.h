#pragma once

#include <QString>

class QWidget;

// Renders a widget offscreen to <dir>/<name>.png when QUORVIX_SCREENSHOT_DIR
// is set (a test run does nothing otherwise). Used to look at widgets:
//   QUORVIX_SCREENSHOT_DIR=$PWD/shots ctest --preset ci -R <test>
// Returns the path written, or an empty string.
QString saveScreenshot(QWidget* widget, const QString& name);

// The same into an explicit folder, whatever the environment says.
QString saveScreenshotTo(QWidget* widget, const QString& dir, const QString& name);
