/*
 * Builds the text of an autostart entry in memory and puts it in place as a whole file, or deletes
 * that file. Writing and removing both find it through entryPath, so they must be given the same
 * application name.
 */
#include "app/XdgAutoStartEntry.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// A line break would end the Name or Exec line early and turn the rest into a line of its own.
bool hasControlCharacter(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

// Escapes of the Desktop Entry string type, applied after the Exec quoting.
QString escapeString(const QString& text)
{
    QString out;
    for (QChar c : text) {
        if (c == '\\')
            out += QStringLiteral("\\\\");
        else
            out += c;
    }
    return out;
}

} // namespace

QString XdgAutoStartEntry::entryPath(const QString& applicationName)
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return config + "/autostart/" + applicationName + ".desktop";
}

QString XdgAutoStartEntry::execValue(const QString& applicationPath)
{
    // The path /opt/a$b becomes "/opt/a\$b" in the loop and "/opt/a\\$b" after escapeString; a
    // backslash in the path ends up as four.
    QString quoted = QStringLiteral("\"");
    for (QChar c : applicationPath) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        // A single percent sign would start a field code in Exec, so 50% is written as 50%%.
        if (c == '%')
            quoted += '%';
        quoted += c;
    }
    quoted += '"';
    return escapeString(quoted);
}

QString XdgAutoStartEntry::desktopEntry(const QString& applicationName, const QString& applicationPath)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=%1\n"
                          "Exec=%2\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(escapeString(applicationName), execValue(applicationPath));
}

bool XdgAutoStartEntry::write(const QString& applicationName, const QString& applicationPath)
{
    if (hasControlCharacter(applicationPath) || hasControlCharacter(applicationName)) {
        qWarning() << "XdgAutoStartEntry::write //path cannot be written as one command:" << applicationPath;
        return false;
    }
    const QString path = entryPath(applicationName);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    const QByteArray text = desktopEntry(applicationName, applicationPath).toUtf8();
    // QSaveFile writes to a temporary file and only commit replaces the old entry, so an earlier
    // failure leaves that one whole.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        qWarning() << "XdgAutoStartEntry::write //cannot write" << path;
        return false;
    }
    return true;
}

bool XdgAutoStartEntry::remove(const QString& applicationName)
{
    QFile file(entryPath(applicationName));
    // A missing entry counts as removed.
    return !file.exists() || file.remove();
}
