/*
 * Works out the server address, with the environment going before the build, and decides which
 * URLs may be requested.
 */
#include "update/UpdateServer.h"

#include <QHostAddress>

#ifndef QUORVIX_UPDATE_SERVER
#define QUORVIX_UPDATE_SERVER ""
#endif

QString UpdateServer::baseAddress()
{
    return addressFrom(qEnvironmentVariable("QUORVIX_UPDATE_SERVER"), QStringLiteral(QUORVIX_UPDATE_SERVER));
}

// A value of blanks in the environment means no server.
QString UpdateServer::addressFrom(const QString& environmentValue, const QString& buildValue)
{
    QString address = (environmentValue.isEmpty() ? buildValue : environmentValue).trimmed();
    // Callers append paths that begin with a slash, so one left here would be doubled.
    while (address.endsWith('/'))
        address.chop(1);
    return address;
}

bool UpdateServer::isConfigured()
{
    return !baseAddress().isEmpty();
}

bool UpdateServer::isAllowedAddress(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == "https")
        return true;
    if (scheme != "http")
        return false;
    const QString host = url.host();
    return host == "localhost" || QHostAddress(host).isLoopback();
}
