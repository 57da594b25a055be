#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

class QFileInfo;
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
    // The same, with the file looked at already.
    static bool verify(const QFileInfo& file, const QString& deviceName);

    // A value as the checksum covers it, in UTF-8:
    // - a text, and whatever the INI store writes as plain text (numbers,
    //   booleans): that text;
    // - a list: the items joined by ", ", each item as above or as below
    //   (an empty list is written as, and reads back as, "@Invalid()");
    // - any other value (a rectangle, a size, bytes, an invalid value, a
    //   value the store keeps as "@Variant(...)"): the byte 0xFF, which no
    //   UTF-8 text contains, followed by the text the INI store writes for it,
    //   such as "@Rect(0 0 1 1)"; so it never equals the bytes of any text.
    // Every value reads back from what the INI store writes for it with the
    // same bytes, which is what lets a rewritten file be compared with what
    // was meant to be written.
    static QByteArray valueBytes(const QVariant& value);
    // True when a store that holds held reads back as if value had been
    // stored: the INI store writes both as the same text (a list never counts
    // as a text with commas), and held is of value's type or is a text, as
    // every value read from a file is.
    static bool readsBackAs(const QVariant& held, const QVariant& value);
};
