/*
 * Walks a window's widget tree depth first and writes one text line per widget, a parent before
 * its children. The path grows on the way down, so a line identifies its widget without the lines
 * around it.
 */
#include "support/WidgetGeometry.h"

#include <QWidget>

namespace {

QString describe(const QString& path, QWidget* widget, QWidget* window)
{
    const QRect box = widget->geometry();
    const QFont font = widget->font();
    // isVisibleTo gives the state a child would have once the window is shown, so the window need
    // not be on screen.
    return QStringLiteral("%1 %2,%3 %4x%5 font %6 %7 %8")
        .arg(path)
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height())
        .arg(font.family())
        .arg(font.pointSizeF())
        .arg(widget->isVisibleTo(window) ? QStringLiteral("shown") : QStringLiteral("hidden"));
}

void collect(QWidget* widget, const QString& path, QWidget* window, QStringList& lines)
{
    lines << describe(path, widget, window);
    int index = 0;
    for (QObject* child : widget->children()) {
        auto* childWidget = qobject_cast<QWidget*>(child);
        if (!childWidget || childWidget->isWindow())
            continue;
        // The index counts only the child widgets kept here: an unnamed QLabel that comes second
        // is "QLabel#1", even with a layout or a dialog among the children.
        const QString name = childWidget->objectName().isEmpty()
            ? QString::fromLatin1(childWidget->metaObject()->className())
            : childWidget->objectName();
        collect(childWidget, path + u'/' + name + u'#' + QString::number(index++), window, lines);
    }
}

} // namespace

QStringList widgetGeometry(QWidget* window)
{
    QStringList lines;
    collect(window, window->objectName(), window, lines);
    return lines;
}
