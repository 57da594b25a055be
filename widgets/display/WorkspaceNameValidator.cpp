#include "widgets/display/WorkspaceNameValidator.h"

#include "app/WorkspaceName.h"

#include <algorithm>

namespace {

// Beyond what a workspace name may never hold (WorkspaceName): the
// characters a Windows file name cannot carry, and the import form's "@".
const QString kTypedForbiddenCharacters = QStringLiteral(":*?\"<>|@");

} // namespace

WorkspaceNameValidator::WorkspaceNameValidator(QObject* parent)
    : QValidator(parent)
{
}

void WorkspaceNameValidator::setReservedNames(const QStringList& names)
{
    mReservedNames.clear();
    for (const QString& name : names)
        mReservedNames.append(name.trimmed());
}

bool WorkspaceNameValidator::isForbidden(QChar c)
{
    // A dot alone is no name, but names may hold dots.
    return kTypedForbiddenCharacters.contains(c) || (c != '.' && !WorkspaceName::isValid(QString(c)));
}

QValidator::State WorkspaceNameValidator::validate(QString& input, int&) const
{
    if (std::any_of(input.cbegin(), input.cend(), isForbidden))
        return Invalid;
    if (input.isEmpty() || !WorkspaceName::isValid(input) || mReservedNames.contains(input.trimmed()))
        return Intermediate;
    return Acceptable;
}

bool WorkspaceNameValidator::isName(const QString& text) const
{
    QString copy = text;
    int pos = 0;
    return validate(copy, pos) == Acceptable;
}

QString WorkspaceNameValidator::withoutForbiddenCharacters(const QString& text)
{
    QString result;
    for (QChar c : text) {
        if (!isForbidden(c))
            result.append(c);
    }
    return result;
}
