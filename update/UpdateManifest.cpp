/*
 * Holds one process-wide JSON object behind a mutex and answers look-ups in it. Readers work on a
 * copy from current(), so the lock is not held during a search and a replace() meanwhile does not
 * disturb it.
 */
#include "update/UpdateManifest.h"

#include <QJsonArray>
#include <QJsonValue>

#include <mutex>

namespace {

std::mutex& manifestMutex()
{
    static std::mutex mutex;
    return mutex;
}

QJsonObject& manifest()
{
    static QJsonObject object;
    return object;
}

QString findDigest(const QJsonObject& object, const QString& url)
{
    // An object's own pair is tried before its children, and the first digest found wins. Only
    // nested objects are entered, not arrays.
    if (object.value("URL").toString() == url)
        return object.value("SHA256").toString().toLower();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it->isObject())
            continue;
        const QString found = findDigest(it->toObject(), url);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

} // namespace

QJsonObject UpdateManifest::current()
{
    std::lock_guard<std::mutex> lock(manifestMutex());
    return manifest();
}

void UpdateManifest::replace(const QJsonObject& object)
{
    std::lock_guard<std::mutex> lock(manifestMutex());
    manifest() = object;
}

void UpdateManifest::clear()
{
    replace(QJsonObject());
}

QString UpdateManifest::text(const QStringList& path)
{
    // A missing key or a value that is no object yields an empty object at the next step, so a
    // wrong path ends in an empty text.
    QJsonValue value = current();
    for (const QString& key : path)
        value = value.toObject().value(key);
    return value.toString();
}

QString UpdateManifest::digestFor(const QString& url)
{
    // An object without "URL" reads as an empty text and would match an empty url.
    if (url.isEmpty())
        return QString();
    return findDigest(current(), url);
}
