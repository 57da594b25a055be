/*
 * Runs the firmware updater against the simulated R74 and checks the progress it reports and the
 * driver calls it makes. A scenario sets how the simulated download behaves, connectDevice() makes
 * the device active, install() collects the progress pairs, and dfuCalls() shows which driver
 * calls were made. Success, failure and a stall must end with the same two clean-up calls. The
 * last test runs the audio poller beside the download.
 */
#include "driver/RegistryReader.h"
#include "driver/USBAudioAPI.h"
#include "driver/USBAudioManager.h"
#include "support/SimulatedR74.h"
#include "support/UpdaterRun.h"
#include "update/UpdaterFirmwareM1.h"
#include "update/UpdaterWorkerThread.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

using Pairs = ProgressPairs;

} // namespace

// The firmware updater downloading an image to the simulated R74 through
// the driver interface, as the connector starts it.
class TestDriverFirmwareDfu : public QObject
{
    Q_OBJECT

private:
    SimulatedR74 mSim;
    QString mImage;

    // Runs one update to its end and returns what it reported. A test can shorten the stall
    // timeout so that a stalled download is given up quickly.
    Pairs install(int stallMs = UpdaterFirmwareM1::kStallTimeoutMs)
    {
        auto* updater = new UpdaterFirmwareM1;
        updater->setStallTimeout(stallMs);
        return runInstall(updater, mImage, 30000);
    }

    bool connectDevice(const QByteArray& scenario)
    {
        // The scenario goes in first, so that the device is looked up by name in the new setup.
        return mSim.loadScenario(scenario) && USBAudioAPI::instance().setDeviceToActiveByName("R74");
    }

    QStringList dfuCalls() const
    {
        QStringList calls;
        for (const QString& line : mSim.callLog()) {
            // The status polls are left out because their number depends on timing; the remaining
            // calls have a fixed order that can be compared exactly.
            if (!line.startsWith("GetDfuStatus") && (line.contains("Dfu") || line.contains("Firmware")))
                calls << line;
        }
        return calls;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mSim.isLoaded());
        // The registry file must be named before Init(), which finds the driver through it.
        qputenv(RegistryReader::FileVariable, (qEnvironmentVariable("QUORVIX_BINARY_DIR") + "/registry.ini").toUtf8());
        QVERIFY(USBAudioAPI::instance().Init());
        mImage = QDir(qEnvironmentVariable("TMPDIR")).filePath("R74_FW.bin");
        QFile image(mImage);
        QVERIFY(image.open(QIODevice::WriteOnly));
        image.write(QByteArray(8192, '\x3c'));
    }

    void cleanupTestCase() { UpdaterWorkerThread::shutdown(); }

    void downloadRunsToCompletion()
    {
        QVERIFY(connectDevice(R"({ "dfu": { "steps": 20 } })"));
        const Pairs pairs = install();
        QCOMPARE(pairs.first(), (QPair<QString, QString>("UpdateState", "Start")));
        QCOMPARE(pairs.last(), (QPair<QString, QString>("UpdateState", "Success")));
        QVERIFY(pairs.contains(QPair<QString, QString>("UpdateProgress", "100")));
        QCOMPARE(dfuCalls(), (QStringList { "LoadFirmwareImageFromFile 0", "GetFirmwareImageSize 0",
                                 "StartDfuDownload 0 0 0", "EndDfuProc", "UnloadFirmwareImage" }));
    }

    void failedDownloadIsEndedToo()
    {
        QVERIFY(connectDevice(R"({ "dfu": { "steps": 20, "failAtStep": 5 } })"));
        QTest::ignoreMessage(QtWarningMsg, "USBAudioAPI::getDFUPercentageComplete //dfu failed");
        const Pairs pairs = install();
        QCOMPARE(pairs.last(), (QPair<QString, QString>("UpdateState", "Failed")));
        // Skips the load, size and start calls. The exact match also needs loadScenario() to begin
        // a fresh call log, or the calls of the test before would still be in it.
        QCOMPARE(dfuCalls().mid(3), (QStringList { "EndDfuProc", "UnloadFirmwareImage" }));
    }

    void stalledDownloadIsGivenUp()
    {
        QVERIFY(connectDevice(R"({ "dfu": { "steps": 20, "stallAtStep": 3 } })"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^UpdaterFirmwareM1::updateFirmware //no progress for"));
        const Pairs pairs = install(300);
        QCOMPARE(pairs.last(), (QPair<QString, QString>("UpdateState", "Failed")));
        QCOMPARE(dfuCalls().mid(3), (QStringList { "EndDfuProc", "UnloadFirmwareImage" }));
    }

    // The About page starts the update while the audio poller still runs on
    // the GUI thread: the two never use the driver library at the same time.
    void dfuAndAudioPollerTakeTurns()
    {
        QVERIFY(connectDevice(R"({ "dfu": { "steps": 200 } })"));
        // Slower driver calls make an overlap far more likely to show if the two threads do not
        // exclude each other.
        mSim.setCallDelay(300);
        mSim.concurrentCallPeak(true);
        USBAudioManager& poller = USBAudioManager::instance();
        poller.start();
        int polls = 0;
        QTimer busyPoller;
        connect(&busyPoller, &QTimer::timeout, &poller, [&] {
            QMetaObject::invokeMethod(&poller, "in_mTimer_timeout");
            ++polls;
        });
        // An interval of 0 fires whenever the event loop is idle, so the poller keeps asking for
        // the driver during the whole install.
        busyPoller.start(0);
        const Pairs pairs = install();
        busyPoller.stop();
        poller.stop();
        // Restored before the checks, because a failed check returns from the test at once.
        mSim.setCallDelay(0);
        QCOMPARE(pairs.last(), (QPair<QString, QString>("UpdateState", "Success")));
        // Without enough polls the peak of 1 below would prove nothing: the updater alone also
        // gives 1.
        QVERIFY2(polls > 20, qPrintable(QString::number(polls)));
        QCOMPARE(mSim.concurrentCallPeak(), 1u);
    }
};

QTEST_GUILESS_MAIN(TestDriverFirmwareDfu)
#include "tst_driverfirmwaredfu.moc"
