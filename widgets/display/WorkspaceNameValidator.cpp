#include "widgets/display/WorkspaceNameValidator.h"

#include <algorithm>

namespace {

const QString kForbiddenCharacters = QStringLiteral("/\\:*?\"<>|@");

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
    return kForbiddenCharacters.contains(c) || c.category() == QChar::Other_Control;
}

QValidator::State WorkspaceNameValidator::validate(QString& input, int&) const
{
    if (std::any_of(input.cbegin(), input.cend(), isForbidden))
        return Invalid;
    if (input.isEmpty() || input == "." || input == ".." || mReservedNames.contains(input.trimmed()))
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
