/*
 * Runs a copy of the program in a folder of its own, against a simulated device, a local update
 * server and separate settings, and lets a test steer and observe it. The constructor empties the
 * folder and writes the first settings; settings, scenario and extra environment have to be in
 * place before start(), which launches the program and waits until its control channel answers.
 * From then on, questions about widgets, reports and calls go through that channel, while output
 * and settings are read from files. stop() or waitForExit() ends a run, and the destructor kills
 * one that is still going.
 */
#include "QuorvixRun.h"

#include "app/AppSettingsSubject.h"
#include "support/ProgramEnvironment.h"
#include "support/SimulatedR74.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <sys/types.h>

namespace {

// The name alone decides the folder, so two runs alive at once need different names, or the second
// empties the folder of the first.
QString runFolder(const QString& name)
{
    return QDir(qEnvironmentVariable("TMPDIR", QDir::tempPath())).filePath(name);
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

} // namespace

// The other paths are built from mFolder, so it has to be declared before them in the class:
// members are initialised in the order of declaration.
QuorvixRun::QuorvixRun(const QString& name)
    : mFolder(runFolder(name))
    , mRoot(QDir(mFolder).filePath("root"))
    , mExecutable(QDir(mFolder).filePath("program/Quorvix"))
    , mControl(QDir(mFolder).filePath("control"))
{
    // Logs and settings of an earlier run stay readable until the next run of the same name
    // begins.
    QDir(mFolder).removeRecursively();
    QDir().mkpath(QFileInfo(mExecutable).path());
    QDir().mkpath(QDir(mRoot).filePath("config"));
    // A settings file without the program's reset mark is emptied at its
    // start, and the values written here would be lost.
    setSetting("ResetFlag", AppSettingsSubject::ResetGeneration);
    // No update check unless a test asks for one.
    setSetting("AutoCheckForUpdates", false);
    // Offers the version being tested, so a check finds nothing newer unless a test sets another
    // manifest.
    mServer.setBody(ManifestPath, manifest(QStringLiteral(QUORVIX_VERSION)));
}

QByteArray QuorvixRun::manifest(const QString& softwareVersion, const QString& firmwareVersion,
    const QString& softwareUrl, const QString& firmwareUrl)
{
    // The four values are filled in together, so a percent sign in a URL is not taken for a
    // placeholder. They are not escaped and must hold no quotes or backslashes.
    return QStringLiteral("{ \"Software\": { \"Win\": { \"Version\": \"%1\", \"URL\": \"%3\" } },"
                          "  \"Device\": { \"R74\": { \"Version\": \"%2\", \"URL\": \"%4\" } } }")
        .arg(softwareVersion, firmwareVersion, softwareUrl, firmwareUrl)
        .toUtf8();
}

QuorvixRun::~QuorvixRun()
{
    if (isRunning()) {
        mProcess.kill();
        mProcess.waitForFinished(LongWaitMs);
    }
}

QString QuorvixRun::filePath(const QString& name) const
{
    return QDir(mFolder).filePath(name);
}

QString QuorvixRun::settingsFile() const
{
    return QDir(mRoot).filePath("config/CALVANE/Quorvix.conf");
}

void QuorvixRun::setSetting(const QString& key, const QVariant& value)
{
    // The object goes out of scope at the end of the function, which writes the value to disk
    // before a start can read it.
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.setValue(key, value);
}

QVariant QuorvixRun::setting(const QString& key) const
{
    return iniValue(settingsFile(), key);
}

QVariant QuorvixRun::iniValue(const QString& file, const QString& key)
{
    // Reads from a fresh copy, because QSettings shares its cached values between objects on the
    // same path and could return old ones. A file that can't be copied gives an invalid value, as
    // a missing key does.
    const QTemporaryDir folder;
    const QString copy = folder.filePath("read.ini");
    if (!folder.isValid() || !QFile::copy(file, copy))
        return QVariant();
    return QSettings(copy, QSettings::IniFormat).value(key);
}

bool QuorvixRun::start()
{
    // Copied on the first start only. A restart uses the same copy, with the settings the program
    // left behind.
    if (!QFile::exists(mExecutable) && !QFile::copy(QStringLiteral(QUORVIX_EXECUTABLE), mExecutable))
        return false;
    const QString registry = SimulatedR74::writeRegistry(mFolder, SimulatedR74::libraryPath());
    const QString scenario = filePath("scenario.json");
    // The server keeps running between starts, and its port is needed for the address passed on
    // below.
    if (registry.isEmpty() || !writeFile(scenario, mScenario) || !(mServer.port() != 0 || mServer.start()))
        return false;

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUORVIX_ISOLATE_ROOT", mRoot);
    environment.insert("QUORVIX_REGISTRY_FILE", registry);
    environment.insert("QUORVIX_R74SIM_SCENARIO", scenario);
    environment.insert("QUORVIX_R74SIM_CONTROL", filePath("control"));
    // The test's own platform (its offscreen screen) unless another is asked for.
    environment.insert("QT_QPA_PLATFORM",
        qEnvironmentVariable("QUORVIX_E2E_PLATFORM", qEnvironmentVariable("QT_QPA_PLATFORM", "offscreen")));
    environment.insert("QUORVIX_UPDATE_SERVER", mServer.url(QString()));
    // Comes last, so a test can override any of the values above.
    for (auto it = mEnvironment.cbegin(); it != mEnvironment.cend(); ++it)
        environment.insert(it.key(), it.value());

    mProcess.setProcessEnvironment(withProgramSanitizerOptions(environment));
    // Both logs are truncated at each start, so they cover the latest run only.
    mProcess.setStandardOutputFile(filePath("stdout.log"));
    mProcess.setStandardErrorFile(filePath("stderr.log"));
    mProcess.setStandardInputFile(QProcess::nullDevice());
    const QString isolate = qEnvironmentVariable("QUORVIX_SOURCE_DIR") + "/tests/support/isolate.sh";
    // The process id is that of the shell, so stop() and threadNames() reach the program itself
    // only if the script replaces itself with it.
    mProcess.start("sh", { isolate, mExecutable });
    if (!mProcess.waitForStarted(LongWaitMs))
        return false;
    // The channel is there once the program has loaded the simulated driver.
    QDeadlineTimer deadline(LongWaitMs);
    // Gives up early if the program has ended. After a timeout it is left running for the
    // destructor to kill.
    while (!mControl.request("reports", 1000)) {
        if (deadline.hasExpired() || !isRunning())
            return false;
        QTest::qWait(50); // the update server answers meanwhile
    }
    return true;
}

bool QuorvixRun::isShown(const QString& path)
{
    // The second field tells whether the widget is shown. An unknown widget gives an empty list
    // and so counts as not shown.
    return mControl.widget(path).value_or(QStringList()).value(1) == "1";
}

bool QuorvixRun::picture(const QString& path, const QString& name)
{
    const QString folder = qEnvironmentVariable("QUORVIX_SCREENSHOT_DIR");
    // Without a folder for pictures none is taken, and this counts as success so that tests
    // needn't ask first.
    if (folder.isEmpty())
        return true;
    const QString file = QDir(folder).filePath("e2e-" + name + ".png");
    return QDir().mkpath(folder) && mControl.request("grab " + path.toUtf8() + ' ' + file.toUtf8()).has_value();
}

int QuorvixRun::countReports(const QString& line)
{
    return int(receivedReports().count(line));
}

int QuorvixRun::countCalls(const QString& name)
{
    const QStringList calls = mControl.callLog();
    return int(std::count_if(calls.cbegin(), calls.cend(),
        [&name](const QString& call) { return call.section(' ', 0, 0) == name; }));
}

bool QuorvixRun::waitForAuthenticated()
{
    // A report from an earlier connection satisfies this at once. Use replugAndReconnect() to wait
    // for a new one.
    return waitSlowly([this] { return receivedReports().contains(AuthenticatedReport); });
}

bool QuorvixRun::replugAndReconnect()
{
    // The reports are cleared while the device is unplugged, so those awaited below can only come
    // from the new connection.
    if (!mControl.setPlugged(false) || !mControl.clearReceivedReports() || !mControl.setPlugged(true))
        return false;
    return waitSlowly([this] {
        const QStringList reports = receivedReports();
        return reports.contains(AuthReport) && reports.contains(AuthenticatedReport);
    });
}

int QuorvixRun::exitResult()
{
    // A death by signal has no exit code of its own and is reported as -1.
    if (mProcess.exitStatus() != QProcess::NormalExit)
        return -1;
    return mProcess.exitCode();
}

int QuorvixRun::waitForExit(int timeoutMs)
{
    if (isRunning() && !mProcess.waitForFinished(timeoutMs)) {
        // Too slow counts as a failure: the program is killed and -1 returned, the same as after a
        // crash.
        mProcess.kill();
        mProcess.waitForFinished(LongWaitMs);
        return -1;
    }
    return exitResult();
}

int QuorvixRun::stop()
{
    // Asks for an orderly end. If the program doesn't handle the signal and dies of it, the result
    // is -1.
    if (isRunning())
        ::kill(pid_t(mProcess.processId()), SIGTERM);
    return waitForExit();
}

QStringList QuorvixRun::threadNames() const
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(mProcess.processId()));
    QStringList names;
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + "/comm"));
        // A thread may end between the listing and this read, and is then left out. Once the
        // process is gone, the list is empty.
        if (comm.open(QIODevice::ReadOnly))
            names.append(QString::fromUtf8(comm.readAll().trimmed()));
    }
    names.sort();
    return names;
}

QByteArray QuorvixRun::standardError() const
{
    QFile file(filePath("stderr.log"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList QuorvixRun::faultReports() const
{
    // Matches the first line of a sanitizer report and Qt's fatal messages. Leaks are reported
    // only at exit, so ask after the program has ended.
    static const QRegularExpression fault(
        "ERROR: (Address|Leak)Sanitizer|runtime error:|WARNING: ThreadSanitizer|QFATAL|ASSERT failure");
    QStringList found;
    for (const QString& line : QString::fromUtf8(standardError()).split('\n')) {
        if (line.contains(fault))
            found.append(line);
    }
    return found;
}
