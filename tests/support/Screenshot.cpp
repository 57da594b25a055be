#include "support/Screenshot.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

QString saveScreenshotTo(QWidget* widget, const QString& dir, const QString& name)
{
    if (!widget || dir.isEmpty() || !QDir().mkpath(dir))
        return QString();
    if (!widget->isVisible()) {
        widget->setAttribute(Qt::WA_DontShowOnScreen);
        widget->show();
    }
    const QString path = QDir(dir).filePath(name + ".png");
    return widget->grab().save(path, "PNG") ? path : QString();
}

QString saveScreenshot(QWidget* widget, const QString& name)
{
    return saveScreenshotTo(widget, qEnvironmentVariable("QUORVIX_SCREENSHOT_DIR"), name);
}
