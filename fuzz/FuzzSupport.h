#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// What every target shares: one application object, quiet Qt messages (the
// refusals are expected), and a private folder for inputs that are files.
namespace fuzz {

inline void quietMessages(QtMsgType, const QMessageLogContext&, const QString&) { }

inline void initialise(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler(quietMessages);
}

inline QByteArray bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

inline const QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A fresh name each time: the INI store caches files by path.
inline QString writeFile(const QByteArray& content, const char* suffix)
{
    static unsigned serial = 0;
    const QString path = folder().filePath(QStringLiteral("input-%1%2").arg(++serial).arg(QLatin1String(suffix)));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        std::abort();
    return path;
}

// A broken promise of the program: crash so that libFuzzer keeps the input.
inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace fuzz
