#include "update/UpdateServer.h"

#include <QHostAddress>

#ifndef QUORVIX_UPDATE_SERVER
#define QUORVIX_UPDATE_SERVER "https://update.calvane.example"
#endif

QString UpdateServer::baseAddress()
{
    const QString configured = qEnvironmentVariable("QUORVIX_UPDATE_SERVER");
    QString address = configured.isEmpty() ? QStringLiteral(QUORVIX_UPDATE_SERVER) : configured;
    while (address.endsWith('/'))
        address.chop(1);
    return address;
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
