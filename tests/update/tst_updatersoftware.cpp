/*
 * Checks how the software updater unpacks an archive, picks a setup program and hands it to a
 * launcher before asking the application to exit. Most tests build an archive with makeArchive and
 * run it through install, where a recording launcher notes the hand-over instead of starting a
 * process. The last installation test passes no launcher and lets a real detached shell do the
 * work. Besides the reported pairs, the tests compare the number of exit requests and the private
 * folders left in the temporary path.
 */
#include "support/UpdaterRun.h"
#include "support/ZipWriter.h"
#include "update/InstallerLauncher.h"
#include "update/ShellInstallerLauncher.h"
#include "update/UpdaterSoftware.h"
#include "update/UpdaterWorkerThread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

namespace {

using Pairs = ProgressPairs;
using Entries = QList<QPair<QString, QByteArray>>;

// Shared between test and launcher, because the updater takes ownership of the launcher.
struct LaunchLog {
    QMutex mutex;
    QString setupProgram;
    QByteArray setupContents;
    QString archive;
    QString folder;
};

// Records the hand-over instead of starting anything.
class RecordingLauncher : public InstallerLauncher
{
public:
    RecordingLauncher(std::shared_ptr<LaunchLog> log, bool succeed)
        : mLog(std::move(log))
        , mSucceed(succeed)
    {
    }
    bool launchDetached(const QString& setupProgram, const QString& archive, const QString& folder,
        QString* error) override
    {
        QMutexLocker lock(&mLog->mutex);
        mLog->setupProgram = setupProgram;
        // The contents are read during the call because the program lies in the updater's private
        // folder, which may not outlast the run. They also show which of several setup programs
        // was chosen.
        QFile setup(setupProgram);
        setup.open(QIODevice::ReadOnly);
        mLog->setupContents = setup.readAll();
        mLog->archive = archive;
        mLog->folder = folder;
        if (!mSucceed)
            *error = "cannot start";
        return mSucceed;
    }
    // Uses the pattern of the real launcher, so the tests select setup programs by the same names.
    QString setupPattern() const override { return ShellInstallerLauncher().setupPattern(); }

private:
    std::shared_ptr<LaunchLog> mLog;
    bool mSucceed;
};

} // namespace

class TestUpdaterSoftware : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mFolder;

    // A null launcher leaves the updater's own one in place. The number of exit requests is
    // written to exits after the run.
    Pairs install(const QString& archive, std::unique_ptr<InstallerLauncher> launcher, int* exits)
    {
        auto* updater = new UpdaterSoftware;
        if (launcher)
            updater->setInstallerLauncher(std::move(launcher));
        // The callback holds its own share of the counter, so it stays valid however long the
        // updater keeps it. The counter is atomic so that a request from another thread is counted
        // correctly.
        auto exitCount = std::make_shared<std::atomic<int>>(0);
        updater->setExitRequest([exitCount] { ++*exitCount; });
        const Pairs pairs = runInstall(updater, archive);
        *exits = *exitCount;
        return pairs;
    }

    static int installFolders()
    {
        return int(QDir(QDir::tempPath()).entryList({ "Quorvix-install-*" }, QDir::Dirs).size());
    }

    // Returns an empty string if the archive could not be written.
    QString makeArchive(const QString& folder, const QString& name, const QList<QPair<QString, QByteArray>>& entries)
    {
        QDir().mkpath(folder);
        ZipWriter zip;
        for (const auto& [entry, data] : entries)
            zip.add(entry, data);
        const QString path = QDir(folder).filePath(name);
        return zip.write(path) ? path : QString();
    }

private slots:
    void cleanupTestCase()
    {
        UpdaterWorkerThread::shutdown();
    }

    void versionIsTheApplications()
    {
        UpdaterSoftware updater;
        QCOMPARE(updater.currentVersion(), QString("1.6.0"));
    }

    void handsOverTheFirstSetupProgram_data()
    {
        QTest::addColumn<QString>("folderName");
        QTest::newRow("plain") << "plain";
        // A path with quotes, a dollar sign and backticks has to reach the launcher unchanged.
        QTest::newRow("quotes and dollars") << "it's \"quoted\" $(touch pwned) `id`";
    }
    void handsOverTheFirstSetupProgram()
    {
        QFETCH(QString, folderName);
        // The _b program is stored before _a, yet _a is expected, so the choice goes by name and
        // not by archive order. The nested _0 would sort before both, but only the top level
        // counts.
        const QString archive = makeArchive(mFolder.filePath(folderName), "QuorvixUpdate.zip",
            { { "readme.txt", "text" }, { "QuorvaneSetup_b.exe", "second" }, { "QuorvaneSetup_a.exe", "first" },
                { "docs/QuorvaneSetup_0.exe", "nested" } });
        auto log = std::make_shared<LaunchLog>();
        int exits = 0;
        const Pairs pairs = install(archive, std::make_unique<RecordingLauncher>(log, true), &exits);
        const Pairs expected { { "UpdateState", "Start" }, { "UpdateProgress", "100" }, { "UpdateState", "Success" } };
        QCOMPARE(pairs, expected);
        QCOMPARE(exits, 1);
        QCOMPARE(log->setupContents, QByteArray("first"));
        QCOMPARE(log->archive, archive);
        QVERIFY(log->setupProgram.startsWith(log->folder + "/"));
        QVERIFY(log->folder.startsWith(QDir::tempPath() + "/Quorvix-install-"));
        QVERIFY(!QFile::exists(mFolder.filePath("pwned")));
        QVERIFY(!QFile::exists(QDir(mFolder.filePath(folderName)).filePath("QuorvaneSetup_a.exe")));
    }

    void failuresKeepTheProgramRunning_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<bool>("launches");
        QTest::addColumn<QString>("warning");
        // The launcher would succeed in the first two rows, so their failure has to come before
        // the launch. The climbing entry spoils the archive although a usable setup program stands
        // next to it.
        QTest::newRow("no setup program") << Entries { { "readme.txt", "x" } } << true << "Failed to start update process:";
        QTest::newRow("climbing entry") << Entries { { "../QuorvaneSetup.exe", "x" }, { "QuorvaneSetup.exe", "y" } }
                                        << true << "Failed to start update process:";
        QTest::newRow("launcher fails") << Entries { { "QuorvaneSetup.exe", "x" } } << false
                                        << "Failed to start update process: \"cannot start\"";
    }
    void failuresKeepTheProgramRunning()
    {
        // The alias is needed here because the comma inside the pair type would split the macro's
        // arguments.
        QFETCH(Entries, entries);
        QFETCH(bool, launches);
        QFETCH(QString, warning);
        const QString archive = makeArchive(mFolder.filePath("bad"), "update.zip", entries);
        auto log = std::make_shared<LaunchLog>();
        int exits = 0;
        // Counted beforehand so that folders already in the temporary path do not disturb the
        // comparison. A failed launch must remove its private folder too.
        const int foldersBefore = installFolders();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^" + QRegularExpression::escape(warning)));
        const Pairs pairs = install(archive, std::make_unique<RecordingLauncher>(log, launches), &exits);
        QCOMPARE(pairs, (Pairs { { "UpdateState", "Start" }, { "UpdateState", "Failed" } }));
        QCOMPARE(exits, 0);
        QVERIFY(!QFile::exists(mFolder.filePath("QuorvaneSetup.exe")));
        QCOMPARE(installFolders(), foldersBefore);
    }

    void missingArchive()
    {
        int exits = 0;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Update file does not exist:"));
        const Pairs pairs = install(mFolder.filePath("nothing.zip"), nullptr, &exits);
        // Start is reported before the archive is looked for, so a missing file still yields both
        // states.
        QCOMPARE(pairs, (Pairs { { "UpdateState", "Start" }, { "UpdateState", "Failed" } }));
        QCOMPARE(exits, 0);
    }

    // The real hand-over: a detached shell runs the setup program, then
    // removes it, the archive and the private folder.
    void detachedShellRunsTheSetupAndCleansUp()
    {
        const QString marker = mFolder.filePath("setup ran");
        // The script learns the marker path from its environment, which the detached shell
        // inherits. The variable therefore has to be set before install is called.
        const QByteArray setup = "#!/bin/sh\necho ran > \"$QUORVIX_TEST_MARKER\"\n";
        // The space and the dollar sign in the folder name test the quoting of the paths in the
        // real shell command.
        const QString archive = makeArchive(mFolder.filePath("real $folder"), "update.zip", { { "QuorvaneSetup.sh", setup } });
        qputenv("QUORVIX_TEST_MARKER", marker.toLocal8Bit());
        int exits = 0;
        const int foldersBefore = installFolders();
        const Pairs pairs = install(archive, nullptr, &exits);
        QCOMPARE(pairs.last().second, QString("Success"));
        QCOMPARE(exits, 1);
        // The shell goes on running after install has returned, so each effect is polled for up to
        // 10 seconds. The marker comes first because the removal follows the setup program.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(archive), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(installFolders(), foldersBefore, 10000);
    }
};

QTEST_GUILESS_MAIN(TestUpdaterSoftware)
#include "tst_updatersoftware.moc"
