/*
 * Unpacks chosen members of an archive, checking names before and results after. The subclass
 * picked at compile time supplies list() and extract(); expandMembers() calls them in that order
 * and stops at the first failure, leaving the reason in error, which must not be null.
 */
#include "update/ArchiveExpander.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include "update/PowerShellArchiveExpander.h"
using PlatformArchiveExpander = PowerShellArchiveExpander;
#else
#include "update/UnzipArchiveExpander.h"
using PlatformArchiveExpander = UnzipArchiveExpander;
#endif

std::unique_ptr<ArchiveExpander> ArchiveExpander::create()
{
    return std::make_unique<PlatformArchiveExpander>();
}

bool ArchiveExpander::entriesStayInside(const QStringList& entries, QString* offending)
{
    for (const QString& entry : entries) {
        // Backslashes count as separators on every platform, so "a\..\b" is split like "a/../b"
        // and refused.
        const QString name = QString(entry).replace('\\', '/');
        const bool absolute = name.startsWith('/') || (name.size() > 1 && name.at(1) == ':');
        // Whole path parts are compared: "a/../b" is refused, while "a..b" is an ordinary name.
        if (absolute || name.split('/').contains("..")) {
            if (offending)
                *offending = entry;
            return false;
        }
    }
    return true;
}

bool ArchiveExpander::expandMembers(const QString& archive, const QStringList& members,
    const QString& destination, QString* error)
{
    QStringList entries;
    if (!list(archive, &entries, error))
        return false;
    QString offending;
    if (!entriesStayInside(entries, &offending)) {
        *error = "archive entry leaves the folder: " + offending;
        return false;
    }
    for (const QString& member : members) {
        if (!entries.contains(member)) {
            *error = "archive does not contain " + member;
            return false;
        }
    }
    if (!extract(archive, members, destination, error))
        return false;
    // Links are resolved on both sides, or a destination reached through a link would never match.
    // The slash added below keeps "/tmp/ab" from passing as inside "/tmp/a".
    const QString root = QFileInfo(destination).canonicalFilePath();
    for (const QString& member : members) {
        const QFileInfo extracted(QDir(destination).filePath(member));
        if (!extracted.isFile() || extracted.isSymLink()
            || !extracted.canonicalFilePath().startsWith(root + '/')) {
            *error = "archive member is not a plain file: " + member;
            return false;
        }
    }
    return true;
}
