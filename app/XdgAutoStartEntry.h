#pragma once

#include "app/AutoStartEntry.h"

// The freedesktop.org autostart entry: $XDG_CONFIG_HOME/autostart/<name>.desktop.
class XdgAutoStartEntry : public AutoStartEntry
{
public:
    bool write(const QString& applicationName, const QString& applicationPath) override;
    bool remove(const QString& applicationName) override;

    static QString entryPath(const QString& applicationName);
    // The Exec value for one program path without arguments: quoted and escaped
    // by the Desktop Entry rules, so the path stays one argument whatever it holds.
    static QString execValue(const QString& applicationPath);
    static QString desktopEntry(const QString& applicationName, const QString& applicationPath);
};
