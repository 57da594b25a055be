#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <cstdint>

// The registry of class registrations as this platform keeps it: a text file
// in the registry's own export syntax, read once at construction:
//
//   [HKEY_CLASSES_ROOT\CLSID\{class id}\InprocServer32]
//   @="/path/of/the/library.so"           a string (REG_SZ, terminated)
//   @=hex(2):2f,00,61,00,00,00            raw bytes of a type (here REG_EXPAND_SZ)
//   @=dword:00000001                      a number (REG_DWORD)
//
// Key names are case-insensitive; a key exists when it or one of its subkeys
// has a section. Results are the Windows error codes of the same operations.
class RegistryReader
{
public:
    enum ValueType : std::uint32_t {
        None = 0,
        String = 1,
        ExpandString = 2,
        Binary = 3,
        Dword = 4,
        MultiString = 7,
    };

    struct Value {
        std::uint32_t type = None;
        QByteArray data;
    };

    // The environment variable that names the file; without it the file is
    // "registry.ini" beside the executable.
    static constexpr char FileVariable[] = "QUORVIX_REGISTRY_FILE";
    static QString defaultPath();

    explicit RegistryReader(const QString& filePath = defaultPath());

    std::uint32_t openKey(const QString& keyPath) const;
    std::uint32_t readDefaultValue(const QString& keyPath, Value* value) const;
    // Reads the key's default value as text into a buffer of capacity
    // characters: only the string types are accepted, a value that fills the
    // whole buffer without its terminating 0 is refused.
    std::uint32_t readDefaultString(const QString& keyPath, int capacity, QString* text) const;

private:
    void parse(const QByteArray& content);
    void parseLine(const QString& line, const QString& section);
    static QString normalisedKey(const QString& keyPath);

    QString mFilePath;
    QSet<QString> mKeys;
    QHash<QString, Value> mDefaultValues;
};
