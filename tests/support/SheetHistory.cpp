/*
 * Filters the events of the whole application and keeps a per-widget record of style changes,
 * dropped when the widget is destroyed. The application object must exist before a history is
 * constructed and still exist when it goes.
 */
#include "support/SheetHistory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

SheetHistory::SheetHistory()
{
    QCoreApplication::instance()->installEventFilter(this);
}

SheetHistory::~SheetHistory()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool SheetHistory::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() != QEvent::StyleChange || !object->isWidgetType())
        return false;
    // Tested before the count below adds the key, so each widget is connected once.
    if (!mStyleChanges.contains(object))
        connect(object, &QObject::destroyed, this, [this, object] { forget(object); });
    ++mStyleChanges[object];
    const QString sheet = static_cast<QWidget*>(object)->styleSheet();
    QStringList& seen = mSheets[object];
    if (!sheet.isEmpty() && (seen.isEmpty() || seen.last() != sheet))
        seen.append(sheet);
    return false;
}

void SheetHistory::forget(const QObject* widget)
{
    mSheets.remove(widget);
    mStyleChanges.remove(widget);
}
