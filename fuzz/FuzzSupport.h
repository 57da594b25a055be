#pragma once

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

// What every target shares: one application object, quiet Qt messages (the
// refusals are expected), and a private folder for inputs that are files.
namespace fuzz {

inline void quietMessages(QtMsgType, const QMessageLogContext&, const QString&) { }

// In memory where the system offers a tmpfs: inputs are written by the
// thousand, and nothing of them needs to reach a disk. The same test as
// fuzz/run.sh's: a folder this process can write into.
inline const QTemporaryDir& folder()
{
    static const QFileInfo shm(QStringLiteral("/dev/shm"));
    static QTemporaryDir dir(shm.isDir() && shm.isWritable()
            ? QStringLiteral("/dev/shm/quorvix-fuzz-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/quorvix-fuzz-XXXXXX"));
    return dir;
}

// The program's own temporary files (the workspace store stages every write
// there) and its per-user settings (the store remembers the workspace opened
// last) go to the same place.
inline void useFolderForOwnFiles()
{
    qputenv("TMPDIR", folder().path().toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder().filePath(QStringLiteral("config")));
}

// The local time zone named once: without TZ, the C library reads
// /etc/localtime anew for every local time worked out, some twenty times an
// input of the workspace target. The zone is the same.
inline void nameTimeZone()
{
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
}

// The application object and what must end before it. As in the program's
// main, the application ends before the process's static data: its post
// routines clear caches that are function statics made during the run, which
// exit destroys in reverse order of making, so an application kept in a
// static of its own would outlive them. Both are on the heap, never destroyed
// by exit; tearDown() ends them in order.
inline QCoreApplication*& application()
{
    static QCoreApplication* app = nullptr;
    return app;
}

inline std::vector<std::function<void()>>& endings()
{
    static auto* list = new std::vector<std::function<void()>>;
    return *list;
}

// Ends before the application object, after what was registered later.
inline void endBeforeApplication(std::function<void()> ending)
{
    endings().push_back(std::move(ending));
}

inline void runEndings()
{
    std::vector<std::function<void()>>& list = endings();
    while (!list.empty()) {
        const std::function<void()> ending = std::move(list.back());
        list.pop_back();
        ending();
    }
}

// The end of a replay, before main returns.
inline void tearDown()
{
    runEndings();
    delete application();
    application() = nullptr;
}

inline void initialise(int* argc, char*** argv)
{
    nameTimeZone();
    if (!application())
        application() = new QCoreApplication(*argc, *argv);
    qInstallMessageHandler(quietMessages);
    useFolderForOwnFiles();
}

// For targets that build windows: offscreen, unless a platform is named.
inline void initialiseWidgets(int* argc, char*** argv)
{
    nameTimeZone();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!application())
        application() = new QApplication(*argc, *argv);
    qInstallMessageHandler(quietMessages);
    useFolderForOwnFiles();
}

inline QByteArray bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

inline void writeFileAt(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(content) != content.size())
        std::abort();
}

// A fresh name each time: the INI store caches files by path.
inline QString writeFile(const QByteArray& content, const char* suffix)
{
    static unsigned serial = 0;
    const QString path = folder().filePath(QStringLiteral("input-%1%2").arg(++serial).arg(QLatin1String(suffix)));
    writeFileAt(path, content);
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

// Called by the replay program (ReplayMain.cpp) once every input has run.
extern "C" void fuzzTearDown();
extern "C" void fuzzTearDown()
{
    fuzz::tearDown();
}

// libFuzzer ends the process with exit() and offers no hook before it. An exit
// handler would come too late: exit destroys every static made after a
// handler's registration before that handler runs, and Qt's widget code makes
// global statics while inputs run, which a window's destructor reaches. So
// every target is linked with --wrap=exit (fuzz/CMakeLists.txt): a call to
// exit() from the target's own program (libFuzzer's driver, the replay
// program) comes here and runs the endings first, while all statics still
// live; the application object is left to the system.
extern "C" [[noreturn]] void __real_exit(int status);
extern "C" [[noreturn]] void __wrap_exit(int status);
extern "C" void __wrap_exit(int status)
{
    fuzz::runEndings();
    __real_exit(status);
}
