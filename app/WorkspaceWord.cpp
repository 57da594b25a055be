/*
 * An exact match returns at once and stores nothing; for other text a replacement word is picked,
 * logged if the text came from the workspace, and stored before it is returned.
 */
#include "app/WorkspaceWord.h"

#include "app/WorkspaceObserver.h"

#include <QDebug>
#include <QVariant>

namespace {

QString wordOf(const QString& text, const QStringList& words, const QString& byDefault)
{
    for (const QString& word : words) {
        if (text.compare(word, Qt::CaseInsensitive) == 0)
            return word;
    }
    return byDefault;
}

void warnMended(const WorkspaceObserver& observer, const QString& key, const QString& text,
                const QStringList& words, const QString& word)
{
    // With the words Mic and Line, "mic" becomes "Mic" and takes the first message, while "usb"
    // becomes the default and takes the second.
    const QString taken = text.compare(word, Qt::CaseInsensitive) == 0
        ? QStringLiteral("is read as \"%1\"").arg(word)
        : QStringLiteral("is not one of %1, its default \"%2\" taken").arg(words.join(QStringLiteral(", ")), word);
    qWarning().noquote() << QStringLiteral("WorkspaceWord::read //%1/%2 \"%3\" %4")
                                .arg(observer.groupName(), key, text, taken);
}

} // namespace

QString WorkspaceWord::read(WorkspaceObserver& observer, const QString& key, const QStringList& words,
                            const QString& byDefault)
{
    const QVariant stored = observer.loadValue(key);
    const QString text = stored.toString();
    if (words.contains(text))
        return text;
    const bool fromWorkspace = observer.holdsStoredValue(stored);
    const QString word = fromWorkspace ? wordOf(text, words, byDefault) : byDefault;
    if (fromWorkspace)
        warnMended(observer, key, text, words, word);
    // The qualified name calls the base class's saveValue even where a derived observer overrides
    // it.
    observer.WorkspaceObserver::saveValue(key, word);
    return word;
}
