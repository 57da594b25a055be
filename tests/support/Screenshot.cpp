/*
 * Paints live widgets into images and writes them as PNG files. Single widgets and contact sheets
 * both go through render(), which shows a hidden widget and paints it, and then save(), which
 * creates the folder and writes the file. The environment variable is read on each call, and while
 * it is empty saveScreenshot() and saveContactSheet() return before a widget is shown or painted.
 */
#include "support/Screenshot.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>

namespace {

QString screenshotDir()
{
    return qEnvironmentVariable("QUORVIX_SCREENSHOT_DIR");
}

QImage render(QWidget* widget, double scale)
{
    if (!widget->isVisible()) {
        // The attribute has to be set before show(). The widget stays shown afterwards, and its
        // size is read only below, once showing it has had its effect on the layout.
        widget->setAttribute(Qt::WA_DontShowOnScreen);
        widget->show();
    }
    // A 200x100 widget at scale 2.0 gets 400x200 pixels, while the ratio keeps painting in layout
    // units.
    QPixmap pixmap(widget->size() * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    widget->render(&pixmap, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    QImage image = pixmap.toImage();
    // Back at ratio 1.0 the contact sheet draws the image pixel for pixel instead of shrinking it
    // by the scale.
    image.setDevicePixelRatio(1.0);
    return image;
}

QString save(const QImage& image, const QString& dir, const QString& name)
{
    if (dir.isEmpty() || !QDir().mkpath(dir))
        return QString();
    const QString path = QDir(dir).filePath(name + ".png");
    return image.save(path, "PNG") ? path : QString();
}

} // namespace

QString saveScreenshotTo(QWidget* widget, const QString& dir, const QString& name, double scale)
{
    if (!widget || dir.isEmpty())
        return QString();
    return save(render(widget, scale), dir, name);
}

QString saveScreenshot(QWidget* widget, const QString& name, double scale)
{
    return saveScreenshotTo(widget, screenshotDir(), name, scale);
}

QString saveContactSheet(const QList<ScreenshotItem>& items, const QString& name, int columns, double scale)
{
    const QString dir = screenshotDir();
    if (dir.isEmpty() || items.isEmpty() || columns < 1)
        return QString();
    QList<QImage> images;
    // Grows to the largest width and the largest height seen, so the grid is uniform.
    QSize cell(0, 0);
    for (const ScreenshotItem& item : items) {
        images.append(render(item.second, scale));
        cell = cell.expandedTo(images.last().size());
    }
    const int margin = 10;
    const int caption = QFontMetrics(QFont()).height() + 4;
    // Rounds up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (int(images.size()) + columns - 1) / columns;
    const int cellWidth = std::max(cell.width(), 120) + 2 * margin;
    const int cellHeight = cell.height() + caption + 2 * margin;
    QImage sheet(cellWidth * std::min(columns, int(images.size())), cellHeight * rows, QImage::Format_ARGB32);
    sheet.fill(QColor(128, 128, 128));
    QPainter painter(&sheet);
    for (int i = 0; i < images.size(); ++i) {
        const QPoint origin((i % columns) * cellWidth + margin, (i / columns) * cellHeight + margin);
        painter.drawImage(origin, images.at(i));
        painter.setPen(Qt::black);
        // Placed below the cell height, not the image's own, so the captions of a row line up.
        painter.drawText(QRect(origin.x(), origin.y() + cell.height(), cellWidth - 2 * margin, caption),
            Qt::AlignLeft | Qt::AlignVCenter, items.at(i).first);
    }
    painter.end();
    return save(sheet, dir, name);
}
