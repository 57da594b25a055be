#pragma once

#include <QString>
#include <QUrl>

// Where the maker's update server is, and which addresses the updaters may use.
class UpdateServer
{
public:
    // The build's server address, unless QUORVIX_UPDATE_SERVER names another
    // (a test server, or a mirror someone tries the program against).
    static QString baseAddress();
    // False for a build made without a server address (and none given in
    // the environment): there is nothing to check updates against.
    static bool isConfigured();
    // The address from the environment's value, else the build's, without
    // trailing slashes.
    static QString addressFrom(const QString& environmentValue, const QString& buildValue);

    // Updates come over HTTPS only; plain HTTP is accepted from this machine
    // itself (loopback), where tests run their server.
    static bool isAllowedAddress(const QUrl& url);
};
