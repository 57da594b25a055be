/*
 * Starts from the timestamp and counts suffixes up from 2 until taken lacks the name.
 */
#include "widgets/controls/GeneratedWorkspaceName.h"

QString GeneratedWorkspaceName::make(const QStringList& taken, const QDateTime& now)
{
    const QString base = now.toString("yyyy-MMdd-hhmm-ss");
    QString name = base;
    for (int suffix = 2; taken.contains(name); ++suffix)
        name = QString("%1-%2").arg(base).arg(suffix);
    return name;
}
