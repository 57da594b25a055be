#pragma once

#include <QString>
#include <QVariant>

class QSettings;

// The checksum an exported workspace file carries, so that an import can
// refuse a file changed by hand or exported from another mode page. A tamper
// check, not an authentication.
//
// It covers every direct key of every top-level group except the keys named
// "ExportCheckSum": the lines "group/key=value\n" in UTF-8, groups and keys
// in UTF-16 code-unit order, hashed with SHA-256 and written as 64 lower-case
// hexadecimal digits.
class WorkspaceChecksum
{
public:
    static constexpr const char* kKey = "ExportCheckSum/ExportCheckSum";

    static QString compute(QSettings& settings);
    // Computes the checksum and stores it under kKey.
    static void write(QSettings& settings);
    // True when the file's header names deviceName and its stored checksum is
    // exactly the one computed again. Logs nothing and changes nothing.
    static bool verify(const QString& file, const QString& deviceName);

    // A value as the checksum covers it: its text; a list of texts (as the INI
    // store reads "a, b") as its items joined by ", ", so that a changed item
    // changes the checksum.
    static QString valueText(const QVariant& value);
};
