#pragma once

#include <QString>

// The value the import form reports: the file's path, "@" and the new
// workspace's name. A name never holds "@" while a path may, so the value is
// split at its last "@".
struct WorkspaceImportValue {
    QString path;
    QString name;

    QString toValue() const;
    static WorkspaceImportValue fromValue(const QString& value);
};
