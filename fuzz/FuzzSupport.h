#pragma once

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstdlib>

// What every target shares: one application object, quiet Qt messages (the
// refusals are expected), and a private folder for inputs that are files.
namespace fuzz {

inline void quietMessages(QtMsgType, const QMessageLogContext&, const QString&) { }

// In memory where the system offers a tmpfs: inputs are written by the
// thousand, and nothing of them needs to reach a disk.
inline const QTemporaryDir& folder()
{
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).isReadable()
            ? QStringLiteral("/dev/shm/quorvix-fuzz-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/quorvix-fuzz-XXXXXX"));
    return dir;
}

// The program's own temporary files (the workspace store stages every write
// there) go to the same place.
inline void useFolderForTemporaryFiles()
{
    qputenv("TMPDIR", folder().path().toLocal8Bit());
}

inline void initialise(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler(quietMessages);
    useFolderForTemporaryFiles();
}

// For targets that build windows: offscreen, unless a platform is named.
inline void initialiseWidgets(int* argc, char*** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    qInstallMessageHandler(quietMessages);
    useFolderForTemporaryFiles();
}

inline QByteArray bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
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
#define FUZZ_REQUIRE(condition) fuzz::require((condition), #condition, __FILE__, __LINE__)
inline void require(bool condition, const char* what = "", const char* file = "", int line = 0)
{
    if (condition)
        return;
    std::fprintf(stderr, "%s:%d: broken promise: %s\n", file, line, what);
    std::abort();
}

} // namespace fuzz
