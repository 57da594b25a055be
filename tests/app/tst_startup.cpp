#include "support/ProgramEnvironment.h"
#include "support/TestHttpServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <memory>
#include <unistd.h>

namespace {

// How long a later start may take to hand over and end: generous, since a
// sanitised start on a loaded machine takes tens of seconds.
constexpr int kStartBound = 90000;

// The program copied into a folder of its own (with a blank in its name) and
// started from elsewhere, as a user's shortcut or the logon entry would.
class Program
{
public:
    static QString installFolder() { return QDir::temp().filePath("install dir"); }

    static bool install()
    {
        const QString build = qEnvironmentVariable("QUORVIX_BINARY_DIR");
        QDir().mkpath(installFolder());
        for (const char* name : { "Quorvix", "registry.ini" }) {
            const QString target = QDir(installFolder()).filePath(name);
            QFile::remove(target);
            if (!QFile::copy(QDir(build).filePath(name), target))
                return false;
        }
        return true;
    }

    void start()
    {
        const QString elsewhere = QDir::temp().filePath("elsewhere");
        QDir().mkpath(elsewhere);
        mProcess.setWorkingDirectory(elsewhere);
        mProcess.setProcessEnvironment(withProgramSanitizerOptions(mEnvironment));
        mProcess.start(QDir(installFolder()).filePath("Quorvix"), {});
        mProcess.waitForStarted();
    }

    void setEnvironment(const QProcessEnvironment& environment) { mEnvironment = environment; }
    bool finish(int timeoutMs) { return mProcess.waitForFinished(timeoutMs); }
    void signal(int number) { ::kill(pid_t(mProcess.processId()), number); }
    qint64 pid() const { return mProcess.processId(); }
    int exitCode() const { return mProcess.exitCode(); }
    bool crashed() const { return mProcess.exitStatus() == QProcess::CrashExit; }
    bool running() const { return mProcess.state() == QProcess::Running; }
    QByteArray standardError() { return mProcess.readAllStandardError(); }

private:
    QProcess mProcess;
    QProcessEnvironment mEnvironment = QProcessEnvironment::systemEnvironment();
};

QString serverName()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QString("Quorvix-%1.socket").arg(::getuid()));
}

bool instanceAnswers()
{
    QLocalSocket socket;
    socket.connectToServer(serverName());
    return socket.waitForConnected(200);
}

QString settingsFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath("CALVANE/Quorvix.conf");
}

QByteArray problems(const QByteArray& standardError)
{
    QByteArray found;
    for (const QByteArray& line : standardError.split('\n')) {
        // What the offscreen platform says of window operations it lacks.
        if (line.contains("This plugin does not support"))
            continue;
        // The start window's update check gives up after 2 s, which a loaded
        // machine can take before the test server is served; that is not a
        // fault of starting or quitting.
        if (line.contains("Error occurred during get json:") && line.contains("Request timed out"))
            continue;
        if (line.contains("[Warning]") || line.contains("[Critical]") || line.contains("[Fatal]")
            || line.contains("Sanitizer") || line.contains("runtime error"))
            found += line + '\n';
    }
    return found;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private:
    TestHttpServer mUpdateServer;

    // Starts the first instance and waits until it listens for later starts
    // and has written its settings defaults (which come just after).
    std::unique_ptr<Program> startFirst()
    {
        auto program = std::make_unique<Program>();
        program->start();
        const auto ready = [&] { return (instanceAnswers() && QFile::exists(settingsFile())) || !program->running(); };
        if (!QTest::qWaitFor(ready, 30000))
            return nullptr;
        return program->running() ? std::move(program) : nullptr;
    }

    // The update server keeps answering while the program ends.
    static void quitCleanly(Program& program)
    {
        program.signal(SIGTERM);
        QVERIFY(QTest::qWaitFor([&] { return !program.running(); }, 30000));
        QVERIFY(!program.crashed());
        QCOMPARE(program.exitCode(), 0);
        const QByteArray found = problems(program.standardError());
        QVERIFY2(found.isEmpty(), found.constData());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(Program::install());
        // The start window's update check finds this version current.
        QVERIFY(mUpdateServer.start());
        mUpdateServer.setBody("/Jsons/UpdaterSeriesR.json", "{ \"Software\": { \"Win\": { \"Version\": \"1.6.0\" } } }");
        qputenv("QUORVIX_UPDATE_SERVER", mUpdateServer.url("").toUtf8());
    }

    void runsInItsOwnFolderAndQuitsCleanly()
    {
        auto first = startFirst();
        QVERIFY(first);
        const QString cwd = QFileInfo(QString("/proc/%1/cwd").arg(first->pid())).symLinkTarget();
        QCOMPARE(cwd, QFileInfo(Program::installFolder()).canonicalFilePath());
        QVERIFY(QFile::exists(settingsFile()));
        quitCleanly(*first);
    }

    // Without a display and without a chosen platform, one line says how to
    // run the program, and it ends without an abort.
    void withoutADisplayItSaysHowToRun()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
            environment.remove(name);
        Program program;
        program.setEnvironment(environment);
        program.start();
        QVERIFY(program.finish(60000));
        QVERIFY(!program.crashed());
        QCOMPARE(program.exitCode(), 2);
        const QByteArray said = program.standardError();
        QVERIFY2(said.startsWith("Quorvix needs a display:") && said.count('\n') == 1, said.constData());
        QVERIFY(said.contains("QT_QPA_PLATFORM=offscreen"));
        QVERIFY(!instanceAnswers());
    }

    void secondStartHandsOverAndTouchesNothing()
    {
        auto first = startFirst();
        QVERIFY(first);
        QFile settings(settingsFile());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QByteArray before = settings.readAll();
        settings.close();
        const QDateTime modified = QFileInfo(settings).lastModified();

        Program second;
        QElapsedTimer clock;
        clock.start();
        second.start();
        QVERIFY(second.finish(kStartBound));
        qInfo("second instance ended after %lld ms", clock.elapsed());
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(!second.crashed());

        QVERIFY(settings.open(QIODevice::ReadOnly));
        QCOMPARE(settings.readAll(), before);
        QCOMPARE(QFileInfo(settings).lastModified(), modified);
        QVERIFY(first->running());
        quitCleanly(*first);
    }

    void killedInstanceDoesNotBlockTheNext()
    {
        auto first = startFirst();
        QVERIFY(first);
        first->signal(SIGKILL);
        QVERIFY(first->finish(10000));
        // Its segment and socket file are left behind; the next start clears them.
        auto next = startFirst();
        QVERIFY2(next, "the start after a killed instance did not become the first instance");
        Program third;
        third.start();
        QVERIFY(third.finish(kStartBound));
        QCOMPARE(third.exitCode(), 0);
        QVERIFY(next->running());
        quitCleanly(*next);
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
