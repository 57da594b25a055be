#include "app/AppSettingsSubject.h"
#include "app/SingleInstanceManager.h"
#include "app/StartUpSequence.h"
#include "connector/DeviceConnector.h"
#include "device/DeviceR74.h"
#include "driver/USBAudioAPI.h"
#include "support/ChildProcess.h"
#include "support/ProgramEnvironment.h"
#include "update/UpdaterFirmwareM1.h"
#include "update/UpdaterSoftware.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <memory>
#include <unistd.h>

namespace {

const char* const kArchiveVariable = "QUORVIX_TEST_ARCHIVE";
const char* const kImageVariable = "QUORVIX_TEST_IMAGE";

QString tempPath(const QString& name)
{
    return QDir(QDir::tempPath()).filePath(name);
}

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

bool processExists(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

// ---- The program, as its main runs it, with the job a user would start ----

void reportProgress(UpdaterBase* updater)
{
    QObject::connect(updater, &UpdaterBase::sigProgress, qApp, [](const QString& key, const QString& value) {
        qInfo().noquote() << "progress" << key << value;
    });
}

// The user's click on the update page (software) or on the About page's
// firmware update (firmware), which this test cannot make from outside.
void startJob(const QString& mode)
{
    if (mode == "software") {
        UpdaterSoftware* updater = UpdaterSoftware::instance();
        reportProgress(updater);
        updater->installFile(qEnvironmentVariable(kArchiveVariable));
    } else if (mode == "firmware") {
        USBAudioAPI::instance().setDeviceToActiveByName("R74");
        UpdaterFirmwareM1* updater = UpdaterFirmwareM1::instance();
        reportProgress(updater);
        updater->installFile(qEnvironmentVariable(kImageVariable));
    }
}

int programMain(int argc, char** argv, const QString& mode)
{
    AppSettingsSubject::instance();
    QApplication app(argc, argv);
    StartUpSequence::start();
    int exitCode = 0;
    {
        DeviceConnector connector;
        const DeviceIdTable models { { "R74",
            { QString::asprintf("0x%04X", unsigned(DeviceR74::VendorId)),
                QString::asprintf("0x%04X", unsigned(DeviceR74::ProductId)) } } };
        QTimer::singleShot(0, &connector, [&connector, &models, mode] {
            connector.showSeries("Series-R", models);
            startJob(mode);
        });
        exitCode = StartUpSequence::runEventLoop();
    }
    StartUpSequence::tearDown();
    return exitCode;
}

// ---- Stand-ins and processes ----------------------------------------------

// unzip lists one setup program; extracting it writes part of the file and
// then waits, never ending on its own. It notes a request to end in
// unzip.term and ends, or with ignoreTerm goes on waiting until it is killed.
bool installUnzip(bool ignoreTerm)
{
    const QString folder = tempPath("stand-ins");
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath("unzip"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray script = "#!/bin/sh\n"
                        "if [ \"$1\" = -Z1 ]; then echo QuorvaneSetup.sh; exit 0; fi\n"
                        "for last; do :; done\n"
                        "printf 'partial' > \"$last/QuorvaneSetup.sh\"\n"
                        "echo $$ > \"$TMPDIR/unzip.pid\"\n";
    script += ignoreTerm ? "trap 'echo > \"$TMPDIR/unzip.term\"' TERM\n"
                         : "trap 'echo > \"$TMPDIR/unzip.term\"; exit 143' TERM\n";
    script += "while :; do sleep 0.05; done\n";
    file.write(script);
    file.close();
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

// The running instance's server, under the name the program itself uses.
bool instanceAnswers()
{
    QLocalSocket socket;
    socket.connectToServer(SingleInstanceManager::instance().serverName());
    return socket.waitForConnected(200);
}

// A program process whose error output is collected as it comes.
class Program
{
public:
    // The test program copied beside nothing of the build: the program makes
    // its folders beside its executable.
    static QString copyOfThisTest()
    {
        const QString folder = tempPath("program");
        QDir().mkpath(folder);
        const QString target = QDir(folder).filePath("quorvix-under-test");
        if (!QFile::exists(target))
            QFile::copy(QCoreApplication::applicationFilePath(), target);
        return target;
    }

    static QString copyOfQuorvix()
    {
        const QString folder = tempPath("installed");
        QDir().mkpath(folder);
        const QString target = QDir(folder).filePath("Quorvix");
        if (!QFile::exists(target))
            QFile::copy(QDir(qEnvironmentVariable("QUORVIX_BINARY_DIR")).filePath("Quorvix"), target);
        return target;
    }

    void start(const QString& program, QProcessEnvironment environment)
    {
        mProcess.setProcessEnvironment(environment);
        mProcess.setProcessChannelMode(QProcess::SeparateChannels);
        mProcess.start(program, {});
        mProcess.waitForStarted();
    }

    void signal(int number) { ::kill(pid_t(mProcess.processId()), number); }
    bool running() const { return mProcess.state() == QProcess::Running; }
    bool finish(int timeoutMs) { return mProcess.waitForFinished(timeoutMs); }
    bool crashed() const { return mProcess.exitStatus() == QProcess::CrashExit; }
    int exitCode() const { return mProcess.exitCode(); }
    QByteArray errors()
    {
        mErrors += mProcess.readAllStandardError();
        return mErrors;
    }
    bool waitForLine(const QByteArray& text, int timeoutMs)
    {
        return QTest::qWaitFor([&] { return errors().contains(text) || !running(); }, timeoutMs)
            && errors().contains(text);
    }

private:
    QProcess mProcess;
    QByteArray mErrors;
};

QProcessEnvironment programEnvironment(const QString& mode)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUORVIX_TEST_CHILD_MODE", mode);
    environment.insert("PATH", tempPath("stand-ins") + ':' + environment.value("PATH"));
    environment.insert("QUORVIX_REGISTRY_FILE", QDir(qEnvironmentVariable("QUORVIX_BINARY_DIR")).filePath("registry.ini"));
    // Nothing answers there: the start-up check ends at once.
    environment.insert("QUORVIX_UPDATE_SERVER", "https://127.0.0.1:1");
    return environment;
}

int installFolders()
{
    return int(QDir(QDir::tempPath()).entryList({ "Quorvix-install-*" }, QDir::Dirs).size());
}

} // namespace

// Quitting the program while its updater thread works: archive jobs are
// cut short, a firmware download is waited for, and once the event loop has
// ended nothing pretends to still be there.
class TestQuitDuringUpdate : public QObject
{
    Q_OBJECT

private:
    QString mArchive;
    QString mImage;
    QString mScenario;

    std::unique_ptr<Program> startSoftwareUpdate(bool unzipIgnoresTerm)
    {
        QFile::remove(tempPath("unzip.pid"));
        QFile::remove(tempPath("unzip.term"));
        if (!installUnzip(unzipIgnoresTerm))
            return nullptr;
        auto program = std::make_unique<Program>();
        QProcessEnvironment environment = programEnvironment("software");
        environment.insert(kArchiveVariable, mArchive);
        program->start(Program::copyOfThisTest(), environment);
        const bool extracting = QTest::qWaitFor(
            [&] { return !readText(tempPath("unzip.pid")).isEmpty() || !program->running(); }, 60000);
        if (!extracting || !program->running())
            return nullptr;
        return program;
    }

private slots:
    // A stand-in that ignores the request to end outlives a program that was
    // killed before it could kill it in turn.
    void cleanup()
    {
        const qint64 unzip = readText(tempPath("unzip.pid")).toLongLong();
        if (processExists(unzip))
            ::kill(pid_t(unzip), SIGKILL);
    }

    void initTestCase()
    {
        // The program's names, which name its instance server.
        AppSettingsSubject::instance();
        mArchive = tempPath("QuorvaneUpdate.zip");
        QFile archive(mArchive);
        QVERIFY(archive.open(QIODevice::WriteOnly));
        archive.write("the stand-in unzip does not read it");
        archive.close();
        mImage = tempPath("R74_FW_slow.bin");
        QFile image(mImage);
        QVERIFY(image.open(QIODevice::WriteOnly));
        image.write(QByteArray(8192, '\x5a'));
        image.close();
    }

    void quitDuringAnArchiveJobEndsItAndExits()
    {
        const int foldersBefore = installFolders();
        auto program = startSoftwareUpdate(false);
        QVERIFY(program);
        const qint64 unzip = readText(tempPath("unzip.pid")).toLongLong();
        QVERIFY(processExists(unzip));
        program->signal(SIGTERM);
        // The stand-in never ends on its own: the program's end shows the job
        // was ended, not waited for (the bound only stops a hang).
        QVERIFY(program->finish(300000));
        QVERIFY(!program->crashed());
        QCOMPARE(program->exitCode(), 0);
        QVERIFY(QFile::exists(tempPath("unzip.term")));
        QVERIFY(!processExists(unzip));
        QCOMPARE(installFolders(), foldersBefore);
        QVERIFY(program->errors().contains("unzip was ended: the program is quitting"));
    }

    void quitDuringAFirmwareDownloadWaitsForItsEnd()
    {
        QFile scenario(tempPath("slow-dfu.json"));
        QVERIFY(scenario.open(QIODevice::WriteOnly));
        scenario.write("{ \"dfu\": { \"steps\": 400 } }");
        scenario.close();
        Program program;
        QProcessEnvironment environment = programEnvironment("firmware");
        environment.insert(kImageVariable, mImage);
        environment.insert("QUORVIX_R74SIM_SCENARIO", scenario.fileName());
        program.start(Program::copyOfThisTest(), environment);
        QVERIFY(program.waitForLine("progress UpdateProgress", 60000));
        const int quitAt = int(program.errors().size());
        program.signal(SIGTERM);
        QVERIFY(program.finish(120000));
        QVERIFY(!program.crashed());
        QCOMPARE(program.exitCode(), 0);
        const QByteArray afterQuit = program.errors().mid(quitAt);
        QVERIFY2(afterQuit.contains("QuitGuard::eventFilter //a firmware update runs"), afterQuit.constData());
        QVERIFY2(afterQuit.contains("progress UpdateProgress 100"), afterQuit.constData());
    }

    void afterTheEventLoopASignalEndsTheProcessAtOnce()
    {
        auto program = startSoftwareUpdate(true);
        QVERIFY(program);
        program->signal(SIGTERM);
        // The teardown has asked the helper to end and waits for it.
        QVERIFY(QTest::qWaitFor([] { return QFile::exists(tempPath("unzip.term")); }, 300000));
        program->signal(SIGTERM);
        QVERIFY(program->finish(300000));
        QVERIFY(program->crashed());
    }

    void aStartDuringTheTeardownBecomesTheFirstInstance()
    {
        auto dying = startSoftwareUpdate(true);
        QVERIFY(dying);
        QVERIFY(instanceAnswers());
        dying->signal(SIGTERM);
        QVERIFY(QTest::qWaitFor([] { return QFile::exists(tempPath("unzip.term")); }, 300000));
        // The teardown waits for the helper, and nobody takes a hand-over any more.
        QVERIFY(dying->running());
        QVERIFY(!instanceAnswers());
        Program next;
        QProcessEnvironment environment = programEnvironment(QString());
        environment.remove("QUORVIX_TEST_CHILD_MODE");
        next.start(Program::copyOfQuorvix(), withProgramSanitizerOptions(environment));
        QVERIFY(dying->finish(300000));
        QCOMPARE(dying->exitCode(), 0);
        QVERIFY2(QTest::qWaitFor([&] { return instanceAnswers() || !next.running(); }, 60000) && next.running(),
            next.errors().constData());
        // The driver comes up after the signals are taken over.
        QVERIFY2(next.waitForLine("USBAudioAPI::Init", 60000), next.errors().constData());
        next.signal(SIGTERM);
        QVERIFY(next.finish(300000));
        QVERIFY(!next.crashed());
        QCOMPARE(next.exitCode(), 0);
    }
};

QUORVIX_TEST_MAIN_WITH_CHILD(TestQuitDuringUpdate, programMain)
#include "tst_quitduringupdate.moc"
