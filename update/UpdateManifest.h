#pragma once

#include <QJsonObject>
#include <QString>

// The last manifest fetched from the update server (empty until a fetch
// succeeded). Written by the updater thread, read by the GUI thread.
class UpdateManifest
{
public:
    static QJsonObject current();
    static void replace(const QJsonObject& manifest);
    static void clear();

    // Text at a path of keys ("Device", "R74", "Version"); empty when missing.
    static QString text(const QStringList& path);
    // The "SHA256" digest given beside the "URL" equal to url, lower-case hex,
    // or empty when the manifest gives none.
    static QString digestFor(const QString& url);
};
