#pragma once

#include <QDateTime>
#include <QStringList>

// The name given to a workspace nobody named: the local date and time as
// "yyyy-MMdd-hhmm-ss", followed by "-2", "-3" ... when that name is already
// taken (two names made within one second), so that a new workspace never
// replaces an existing one.
class GeneratedWorkspaceName
{
public:
    static QString make(const QStringList& taken, const QDateTime& now = QDateTime::currentDateTime());
};
