/*
 * Packs path and name into one string and unpacks it again.
 */
#include "widgets/display/WorkspaceImportValue.h"

QString WorkspaceImportValue::toValue() const
{
    return path + '@' + name;
}

WorkspaceImportValue WorkspaceImportValue::fromValue(const QString& value)
{
    // "a@b@c" gives path "a@b", name "c".
    const qsizetype at = value.lastIndexOf('@');
    if (at < 0)
        return { value, QString() };
    return { value.left(at), value.mid(at + 1) };
}
