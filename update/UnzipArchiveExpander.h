#pragma once

#include "update/ArchiveExpander.h"

// Zip archives through the unzip tool, started with argument lists.
class UnzipArchiveExpander : public ArchiveExpander
{
public:
    bool list(const QString& archive, QStringList* entries, QString* error) override;
    bool extract(const QString& archive, const QStringList& members, const QString& destination,
        QString* error) override;
};
