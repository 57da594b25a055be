#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// Expands chosen members of a zip archive into a folder. An archive with any
// entry that would land outside the folder is refused as a whole.
class ArchiveExpander
{
public:
    virtual ~ArchiveExpander() = default;

    // The archive's entry names, or false when it cannot be read.
    virtual bool list(const QString& archive, QStringList* entries, QString* error) = 0;
    // Extracts exactly the named members into destination.
    virtual bool extract(const QString& archive, const QStringList& members, const QString& destination,
        QString* error) = 0;

    // The expander of this platform.
    static std::unique_ptr<ArchiveExpander> create();

    // True when no entry is absolute or climbs out with "..".
    static bool entriesStayInside(const QStringList& entries, QString* offending = nullptr);

    // Lists, checks and extracts in one go; each member must come out as a
    // plain file (not a link) inside destination.
    bool expandMembers(const QString& archive, const QStringList& members, const QString& destination,
        QString* error);
};
