#pragma once

#include <QStringList>
#include <QValidator>

// What may be typed as a workspace name: the characters that a file name or
// the import form's "path@name" value cannot carry are refused as they are
// typed; "", "." and ".." and the reserved texts (the selector's action rows,
// compared without their surrounding blanks) can be typed on the way to a
// name but are never names themselves.
class WorkspaceNameValidator : public QValidator
{
    Q_OBJECT

public:
    explicit WorkspaceNameValidator(QObject* parent = nullptr);

    void setReservedNames(const QStringList& names);
    State validate(QString& input, int& pos) const override;

    bool isName(const QString& text) const;
    // The text without the characters that cannot be typed.
    static QString withoutForbiddenCharacters(const QString& text);

private:
    static bool isForbidden(QChar c);

    QStringList mReservedNames;
};
