#pragma once

class QSettings;
class QString;
class QVariant;

// A value of the per-user settings store written only when it changes: every
// write makes the store rewrite its whole file, locked and synced to disk, on
// the GUI thread, and page switches and workspace loads store mostly the
// values already there.
class StoredSetting
{
public:
    // Stores value under key unless the key holds the same value already
    // (compared as text, the way the store reads values back after a restart).
    static void write(const QString& key, const QVariant& value);
    // The same, but only for a key the store holds already.
    static void update(const QString& key, const QVariant& value);

private:
    static bool holds(const QSettings& settings, const QString& key, const QVariant& value);
};
