#pragma once

#include "support/SimControlClient.h"
#include "support/TestHttpServer.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QHash>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVariant>

// One run of the real Quorvix executable against the simulated R74, as a
// user starts it: a copy of the executable in a folder of its own (the
// workspaces live beside it), its own HOME, XDG folders and TMPDIR (through
// tests/support/isolate.sh, on a root this object prepares and keeps), the
// registry file naming the simulated driver, a scenario, and the simulator's
// control channel. Everything lives under $TMPDIR/<name>; the program's
// output goes to files there, so that nothing it writes can fill a pipe.
class QuorvixRun
{
public:
    // Generous bounds for what a loaded machine under the sanitizers takes:
    // a start that takes seconds at rest has been seen to take 140 s there.
    static constexpr int LongWaitMs = 300000;

    // How often a wait for what takes seconds (a start, an authentication,
    // an automatic-gain measurement) asks the program. Every request costs
    // the program some work, and QTRY_* asks twenty times a second.
    static constexpr int SlowPollMs = 500;

    // Waits until the condition holds, asking it every SlowPollMs while the
    // test's event loop runs (the run's server answers meanwhile); false
    // when it did not hold within the bound.
    template <typename Condition>
    static bool waitSlowly(Condition condition, int timeoutMs = LongWaitMs)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QTest::qWait(SlowPollMs);
        }
        return true;
    }

    explicit QuorvixRun(const QString& name);
    ~QuorvixRun();
    QuorvixRun(const QuorvixRun&) = delete;
    QuorvixRun& operator=(const QuorvixRun&) = delete;

    QString folder() const { return mFolder; }
    QString filePath(const QString& name) const;

    // The update server the program asks (QUORVIX_UPDATE_SERVER): one of
    // this run's own on 127.0.0.1, whose manifest offers nothing newer than
    // this build until a test gives it other routes.
    static constexpr char ManifestPath[] = "/Jsons/UpdaterSeriesR.json";
    static QByteArray manifest(const QString& softwareVersion, const QString& firmwareVersion = "0",
        const QString& softwareUrl = QString(), const QString& firmwareUrl = QString());
    TestHttpServer& server() { return mServer; }

    // Before start: the simulated R74's scenario (JSON), a setting in the
    // user's settings file ("AutoCheckForUpdates" is off unless a test turns
    // it on), and any further environment value.
    void setScenario(const QByteArray& json) { mScenario = json; }
    void setSetting(const QString& key, const QVariant& value);
    void setEnvironment(const QString& key, const QString& value) { mEnvironment.insert(key, value); }

    // Starts the program; again after stop(), with the same folders, files
    // and settings, as a user starts it again.
    bool start();
    qint64 pid() const { return mProcess.processId(); }
    bool isRunning() const { return mProcess.state() != QProcess::NotRunning; }

    SimControlClient& control() { return mControl; }
    // The program's widgets through the simulator's input face (paths as
    // SimControlClient says); input is given as a user gives it.
    bool click(const QString& path) { return mControl.click(path); }
    bool type(const QString& path, const QString& text) { return mControl.type(path, text); }
    bool key(const QString& path, const QString& name) { return mControl.key(path, name); }
    std::optional<QStringList> widget(const QString& path) { return mControl.widget(path); }
    QStringList texts(const QString& path) { return mControl.texts(path); }
    QStringList windows() { return mControl.windows(); }
    // Whether the widget is there and shown now (false while its path names nothing).
    bool isShown(const QString& path);
    // With QUORVIX_SCREENSHOT_DIR set, the program saves a picture of the
    // widget there as e2e-<name>.png; true when it did or none is wanted.
    bool picture(const QString& path, const QString& name);
    // The reports the device received, "0x1101 1" each (identifier in four
    // lower-case hexadecimal digits, value in decimal).
    QStringList receivedReports() { return mControl.receivedReports(); }
    int countReports(const QString& line);
    // The driver calls of that name in the simulator's call log ("OpenDeviceByIndex").
    int countCalls(const QString& name);
    bool clearCalls() { return mControl.request("clear-calls").has_value(); }

    // The device's reports of an authentication: "Auth", and the first
    // heartbeat, which follows a successful one.
    static constexpr char AuthReport[] = "0x1101 1";
    static constexpr char AuthenticatedReport[] = "0x1124 1";
    // Waits (slowly) until the device has received that first heartbeat.
    bool waitForAuthenticated();
    // Unplugs the device and plugs it in again at once, then waits for a
    // new window to authenticate (the unplug ends the old connection, so
    // whatever reaches the device afterwards came through a new one).
    bool replugAndReconnect();

    // Asks the program to end as the session does (SIGTERM) and waits for it:
    // its exit code, or -1 when it crashed or did not end in time (it is
    // killed then).
    int stop();
    // Waits for the program to end by itself; its exit code, or -1.
    int waitForExit(int timeoutMs = LongWaitMs);

    // The names of the threads the running program has now, sorted.
    QStringList threadNames() const;
    QByteArray standardError() const;
    // The sanitizers' and Qt's fatal reports in the program's output, empty
    // when there are none.
    QStringList faultReports() const;
    QVariant setting(const QString& key) const;
    // The value of an INI file as it is on disk now ("Group/key"). Read
    // through a private copy: QSettings keeps the files a process has read
    // and takes one the program rewrote at the same size within the same
    // tick of the file system's clock for the one it read before.
    static QVariant iniValue(const QString& file, const QString& key);

private:
    QString settingsFile() const;
    int exitResult();

    QString mFolder;
    QString mRoot;
    QString mExecutable;
    QByteArray mScenario = "{}";
    TestHttpServer mServer;
    QHash<QString, QString> mEnvironment;
    QProcess mProcess;
    SimControlClient mControl;
};
