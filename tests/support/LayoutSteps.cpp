/*
 * Replays step words on a window, through the caller's callbacks or by showing and hiding it, then
 * lists its geometry before and after the posted events run, so a layout that settles late differs
 * between the two halves.
 */
#include "support/LayoutSteps.h"

#include "support/WidgetGeometry.h"

#include <QCoreApplication>
#include <QWidget>

QStringList shownAfter(QWidget* window, const QStringList& steps, const LayoutSteps& does)
{
    for (const QString& step : steps) {
        // Everything after the first space: "font 14" gives "14", and a lone word such as "load"
        // gives an empty value.
        const QString value = step.section(u' ', 1);
        // A "font" or "bands" step without its callback falls through to qFatal.
        if (step.startsWith(QLatin1String("scale ")))
            does.scale(value.toDouble());
        else if (step.startsWith(QLatin1String("language ")))
            does.language(value);
        else if (step == QLatin1String("load"))
            does.load();
        else if (step.startsWith(QLatin1String("font ")) && does.font)
            does.font(value.toInt());
        else if (step.startsWith(QLatin1String("bands ")) && does.bands)
            does.bands(value.toInt());
        else if (step == QLatin1String("show"))
            window->show();
        else if (step == QLatin1String("hide"))
            window->hide();
        else
            qFatal("shownAfter: unknown step %s", qPrintable(step));
    }
    window->show();
    QStringList shown = widgetGeometry(window);
    QCoreApplication::sendPostedEvents();
    return shown << QStringLiteral("-- events run --") << widgetGeometry(window);
}
