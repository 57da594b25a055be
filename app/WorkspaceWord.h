#pragma once

#include <QString>
#include <QStringList>

class WorkspaceObserver;

// The one checked reading of a word an observer keeps in the open workspace
// (a type, a channel, a source): one of the control's words as it is; the
// same word in another case as the control's own spelling; anything else
// (an unknown word, empty text) gives the key's default, with a log line. A
// missing key gives the default without one. While the observer has no open
// workspace the reading is the same but logs nothing: what it reads then
// (loadValue's 0) is no stored value. A word read other than it is stored is
// stored back, without any echo a strip adds to its stores (a
// load echoes what it read), so that the file holds what the control shows
// and sends.
class WorkspaceWord
{
public:
    static QString read(WorkspaceObserver& observer, const QString& key, const QStringList& words,
                        const QString& byDefault);
};
