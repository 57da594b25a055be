#pragma once

#include "update/ArchiveExpander.h"

// Zip archives through PowerShell on Windows. The script text is fixed; the
// paths reach it as environment values, never pasted into the command.
class PowerShellArchiveExpander : public ArchiveExpander
{
public:
    bool list(const QString& archive, QStringList* entries, QString* error) override;
    bool extract(const QString& archive, const QStringList& members, const QString& destination,
        QString* error) override;

    // PowerShell's command line for one of the fixed scripts.
    static QStringList arguments(const char* script);
};
