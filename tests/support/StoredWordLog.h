#pragma once

#include <QRegularExpression>
#include <QString>

// What a load logs of a stored word: with logged set, exactly one line of
// WorkspaceWord::read for group/key and the stored text; otherwise none. Call
// before the load.
class StoredWordLog
{
public:
    static void expect(const QString& group, const QString& key, const QString& stored, bool logged);
};
