#include "QuorvixRun.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QThread>

// The real program losing the simulated R74 and finding it again: every
// re-plug builds a new main window that authenticates anew; many cycles leave
// no thread behind, and the program still ends cleanly (under the sanitizers
// in CI, which also report what leaked at exit).
class TestE2eDeviceLoss : public QObject
{
    Q_OBJECT

private:
    static constexpr int kLong = QuorvixRun::LongWaitMs;
    static constexpr const char* kAuth = QuorvixRun::AuthReport;
    static constexpr const char* kAuthenticated = QuorvixRun::AuthenticatedReport;
    static constexpr char kPooled[] = "Thread (pooled)";

    static QStringList windowThreads(QStringList names)
    {
        names.removeAll(kPooled);
        return names;
    }

    // Cycles of the long run: 20 by default (CI), more through the environment.
    static int cycleCount() { return qEnvironmentVariableIntValue("QUORVIX_E2E_REPLUG_CYCLES") > 0
            ? qEnvironmentVariableIntValue("QUORVIX_E2E_REPLUG_CYCLES") : 20; }

private slots:
    void replugBuildsANewWindow()
    {
        QuorvixRun run("replug");
        QVERIFY(run.start());
        QTRY_VERIFY_WITH_TIMEOUT(run.receivedReports().contains(kAuthenticated), kLong);
        QVERIFY(run.replugAndReconnect());
        QCOMPARE(run.receivedReports().first(), QString(kAuth));
        QCOMPARE(run.stop(), 0);
        QCOMPARE(run.faultReports(), QStringList());
    }

    // Unplugged as soon as the device is asked to authenticate: whatever the
    // window was doing then (opening, waiting for the reply, loading the
    // start page's workspace), it goes, and the re-plugged device gets a
    // new one.
    void unplugWhileAuthenticating()
    {
        QuorvixRun run("earlyunplug");
        QVERIFY(run.start());
        QTRY_VERIFY_WITH_TIMEOUT(run.receivedReports().contains(kAuth), kLong);
        QVERIFY(run.replugAndReconnect());
        QCOMPARE(run.stop(), 0);
        QCOMPARE(run.faultReports(), QStringList());
    }

    // The unplug file of the scenario: while it exists the device is away.
    void unplugFileWhileItExists()
    {
        QuorvixRun run("unplugfile");
        const QString marker = run.filePath("unplugged");
        run.setScenario(QStringLiteral("{ \"unplugFile\": \"%1\" }").arg(marker).toUtf8());
        QVERIFY(run.start());
        QTRY_VERIFY_WITH_TIMEOUT(run.receivedReports().contains(kAuthenticated), kLong);
        QFile file(marker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The program lets the connection go once it sees the device gone.
        QTRY_COMPARE_WITH_TIMEOUT(run.control().request("connection").value_or(QStringList()),
            QStringList { "closed" }, kLong);
        QVERIFY(run.control().clearReceivedReports());
        QVERIFY(QFile::remove(marker));
        QTRY_VERIFY_WITH_TIMEOUT(run.receivedReports().contains(kAuthenticated), kLong);
        QCOMPARE(run.receivedReports().first(), QString(kAuth));
        QCOMPARE(run.stop(), 0);
        QCOMPARE(run.faultReports(), QStringList());
    }

    void manyCyclesLeaveNothingBehind()
    {
        QuorvixRun run("cycles");
        QVERIFY(run.start());
        QTRY_VERIFY_WITH_TIMEOUT(run.receivedReports().contains(kAuthenticated), kLong);
        QVERIFY(run.replugAndReconnect());
        const QStringList before = run.threadNames();
        const int cycles = cycleCount();
        for (int cycle = 1; cycle <= cycles; ++cycle)
            QVERIFY2(run.replugAndReconnect(), qPrintable(QString("cycle %1").arg(cycle)));
        // Every window's threads end with it; Qt's shared pool may have
        // grown meanwhile, up to its bound, and lets idle threads go later.
        const QStringList after = run.threadNames();
        QCOMPARE(windowThreads(after), windowThreads(before));
        QVERIFY2(after.count(kPooled) <= QThread::idealThreadCount(), qPrintable(after.join(", ")));
        QCOMPARE(run.stop(), 0);
        QCOMPARE(run.faultReports(), QStringList());
    }
};

QTEST_MAIN(TestE2eDeviceLoss)
#include "tst_e2edeviceloss.moc"
