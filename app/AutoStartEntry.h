#pragma once

#include <QString>

// Where the platform keeps the per-user "start at logon" entry.
class AutoStartEntry
{
public:
    virtual ~AutoStartEntry() = default;

    // Writes (replacing an older one) or removes the entry that starts the
    // executable at applicationPath; false when the platform store refused.
    virtual bool write(const QString& applicationName, const QString& applicationPath) = 0;
    virtual bool remove(const QString& applicationName) = 0;
};
