/*
 * Checks that the manager signals the device's attributes once when started and afterwards just
 * those that differ from the poll before. Each test loads a scenario into the simulated device,
 * makes that device active, attaches a signal spy and starts the manager. Changes made through the
 * API are then picked up either by calling the timer slot directly or by waiting for the real
 * timer. The simulator and the singletons outlive a single test, so state left behind would reach
 * the next one.
 */
#include "driver/RegistryReader.h"
#include "driver/USBAudioAPI.h"
#include "driver/USBAudioManager.h"
#include "support/SimulatedR74.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using Pairs = QList<QPair<QString, QString>>;

// Keeps the order of emission, so the comparisons below check the sequence of the reports as well
// as their content.
Pairs pairs(const QSignalSpy& spy)
{
    Pairs result;
    for (const QList<QVariant>& arguments : spy)
        result.append({ arguments.at(0).toString(), arguments.at(1).toString() });
    return result;
}

// Runs one poll before returning, without waiting for the timer. The slot is looked up by name at
// run time, so a renamed slot would still compile but no longer be called.
void poll()
{
    QMetaObject::invokeMethod(&USBAudioManager::instance(), "in_mTimer_timeout", Qt::DirectConnection);
}

} // namespace

class TestUSBAudioManager : public QObject
{
    Q_OBJECT

private:
    SimulatedR74 mSim;

    // A failed QVERIFY leaves just this helper; the calling test is marked as failed but carries
    // on.
    void connectDevice(const QByteArray& scenario)
    {
        QVERIFY(mSim.loadScenario(scenario));
        QVERIFY(USBAudioAPI::instance().setDeviceToActiveByName("R74"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mSim.isLoaded());
        qputenv(RegistryReader::FileVariable, (qEnvironmentVariable("QUORVIX_BINARY_DIR") + "/registry.ini").toUtf8());
        QVERIFY(USBAudioAPI::instance().Init());
    }

    // Runs after each test function, also after a failed one, so the next start() reports from
    // scratch.
    void cleanup() { USBAudioManager::instance().stop(); }

    void firstPollReportsEverythingThenOnlyChanges()
    {
        connectDevice(R"({ "devices": [ { "sampleRate": 48000, "bufferSize": 256, "safeMode": false } ] })");
        // The spy has to exist before start(), which emits the first reports before it returns.
        QSignalSpy spy(&USBAudioManager::instance(), &USBAudioManager::attributeChanged);
        USBAudioManager::instance().start();
        QCOMPARE(pairs(spy), (Pairs { { "SampleRate", "48000" }, { "BufferSize", "256" }, { "SafeMode", "0" } }));

        spy.clear();
        poll();
        QCOMPARE(pairs(spy), Pairs());

        QVERIFY(USBAudioAPI::instance().setSampleRateOfActiveDevice(96000));
        QVERIFY(USBAudioAPI::instance().setSafeModeOfActiveDevice(true));
        poll();
        QCOMPARE(pairs(spy), (Pairs { { "SampleRate", "96000" }, { "SafeMode", "1" } }));
    }

    void timerKeepsPolling()
    {
        connectDevice(QByteArray());
        QSignalSpy spy(&USBAudioManager::instance(), &USBAudioManager::attributeChanged);
        USBAudioManager::instance().start();
        QCOMPARE(spy.count(), 3);
        QVERIFY(USBAudioAPI::instance().setBufferSizeOfActiveDevice(1024));
        // Runs the event loop for up to ten seconds until the timer's own poll adds a fourth
        // signal to the three from start().
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 4, 10000);
        QCOMPARE(pairs(spy).last(), (QPair<QString, QString>("BufferSize", "1024")));
    }

    void unplugReportsZerosOnce()
    {
        connectDevice(R"({ "devices": [ { "safeMode": true } ] })");
        QSignalSpy spy(&USBAudioManager::instance(), &USBAudioManager::attributeChanged);
        USBAudioManager::instance().start();
        QCOMPARE(pairs(spy).last(), (QPair<QString, QString>("SafeMode", "1")));
        spy.clear();

        mSim.setPlugged(false);
        QTest::ignoreMessage(QtWarningMsg, "USBAudioAPI::getSampleRateOfActiveDevice //failed to get current sample rate");
        QTest::ignoreMessage(QtWarningMsg, "USBAudioAPI::getBufferSizeOfActiveDevice //failed to get asio instance details");
        QTest::ignoreMessage(QtWarningMsg, "USBAudioAPI::getSafeModeOfActiveDevice //failed to get asio instance details");
        poll();
        QCOMPARE(pairs(spy), (Pairs { { "SampleRate", "0" }, { "BufferSize", "0" }, { "SafeMode", "0" } }));

        // An expected warning that does not arrive fails the test, so these lines also show that
        // the second poll read the device again and stayed silent because the zeros were already
        // reported.
        spy.clear();
        QTest::ignoreMessage(QtWarningMsg, "USBAudioAPI::getSampleRateOfActiveDevice //failed to get current sample rate");
        QTest::ignoreMessage(QtWarningMsg, "USBAudioAPI::getBufferSizeOfActiveDevice //failed to get asio instance details");
        QTest::ignoreMessage(QtWarningMsg, "USBAudioAPI::getSafeModeOfActiveDevice //failed to get asio instance details");
        poll();
        QCOMPARE(pairs(spy), Pairs());
        // The simulator is shared by the test functions, so the device is plugged back in.
        mSim.setPlugged(true);
    }

    void stopForgetsAndStartReportsAgain()
    {
        connectDevice(QByteArray());
        QSignalSpy spy(&USBAudioManager::instance(), &USBAudioManager::attributeChanged);
        USBAudioManager::instance().start();
        QCOMPARE(spy.count(), 3);
        QVERIFY(USBAudioManager::instance().isPolling());
        USBAudioManager::instance().stop();
        // Stopped, nothing polls the change.
        QVERIFY(!USBAudioManager::instance().isPolling());
        QVERIFY(USBAudioAPI::instance().setSampleRateOfActiveDevice(44100));
        QCOMPARE(spy.count(), 3);
        USBAudioManager::instance().start();
        // Skips the three reports of the first start. Buffer size and safe mode come again
        // although unchanged, because stop() dropped the remembered values.
        QCOMPARE(pairs(spy).mid(3), (Pairs { { "SampleRate", "44100" }, { "BufferSize", "256" }, { "SafeMode", "0" } }));
    }
};

QTEST_GUILESS_MAIN(TestUSBAudioManager)
#include "tst_usbaudiomanager.moc"
