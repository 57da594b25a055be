/*
 * Exercises the text protocol of the simulator's control channel and compares its answers with the
 * simulator's own state. initTestCase() starts the channel and routes HidLink to the simulator;
 * then each test begins with the default scenario and ends with the link closed. Tests use
 * SimControlClient for ordinary requests and a raw local socket where the bytes or the connection
 * itself matter. The answers depend on whether the HID link is open, so several tests open it
 * halfway through.
 */
#include "device/DeviceR74.h"
#include "device/HidLink.h"
#include "driver/SimulatedHidTransport.h"
#include "driver/TUsbAudioApiDll.h"
#include "support/SimControlClient.h"
#include "support/SimulatedR74.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

// The simulated R74's control channel as a test in another process uses it;
// here the simulator lives in this process and the channel serves it from its
// own thread, so every request also runs beside this thread's own calls.
class TestSimControlChannel : public QObject
{
    Q_OBJECT

private:
    SimulatedR74 mSim;
    TUsbAudioApiDll mDriver;
    QString mPath;

    // Sends one parameter to the device as the program would, as a 16-byte report. A failed
    // comparison marks the test as failed but returns from this helper only, so the caller goes
    // on.
    void write(int id, int value)
    {
        const QByteArray report = DeviceType1::encodeFrame(DeviceType1::makeFrame(id, value));
        QCOMPARE(HidLink::instance().write(reinterpret_cast<const unsigned char*>(report.constData()), 16), 16);
    }

    // The level reports read from the link until count rounds of levels
    // (an IN 1 report each) have come, by channel.
    static QHash<int, QList<int>> nextLevelRounds(int count)
    {
        // Counts rounds by the IN 1 reports alone; the other channels are collected as they come.
        // If the deadline passes first, the lists are shorter than asked for, and callers must
        // notice that by their size or content.
        QHash<int, QList<int>> levels;
        QDeadlineTimer deadline(30000);
        unsigned char data[16];
        while (levels.value(kIn1Level).size() < count && !deadline.hasExpired()) {
            const int length = HidLink::instance().read(data, sizeof data);
            // Reads that give no valid frame, such as one without data, are passed over and the
            // loop tries again until the deadline.
            if (const auto frame = DeviceType1::decodeFrame(data, length))
                levels[frame->id].append(frame->value);
        }
        return levels;
    }
    static constexpr int kIn1Level = 0x2101;
    static constexpr int kIn2Level = 0x2201;

private slots:
    void initTestCase()
    {
        // The channel starts with the simulator's first use in this process.
        mPath = QDir(qEnvironmentVariable("TMPDIR")).filePath("r74sim.control");
        // Must be set before isLoaded(), the first use of the simulator, or the channel would not
        // know its path.
        qputenv("QUORVIX_R74SIM_CONTROL", mPath.toUtf8());
        QVERIFY(mSim.isLoaded());
        QVERIFY(mSim.loadScenario("{}"));
        QVERIFY(QFileInfo::exists(mPath));
        QCOMPARE(mDriver.LoadByPath(SimulatedR74::libraryPath(), true, 5, 13), 0u);
        // The transport is taken from the loaded driver library, so the driver is loaded first,
        // and HidLink gets the transport before its init().
        QVERIFY(SimulatedHidTransport::installIfSimulated(mDriver));
        QCOMPARE(HidLink::instance().init(), 0);
    }

    // Puts parameters back to their defaults, such as 20 for 0x2104, which several tests rely on.
    void init() { QVERIFY(mSim.loadScenario("{}")); }
    // Runs after a failed test too, so the next one finds the link closed, as the "stored" and
    // "closed" answers require.
    void cleanup() { HidLink::instance().close(); }
    void cleanupTestCase() { HidLink::instance().exit(); }

    void parametersReadAndReported()
    {
        SimControlClient control(mPath);
        QCOMPARE(control.parameter(0, 0x2104), std::optional<int>(20));
        // 8452 is 0x2104 in decimal: identifiers are accepted in both notations.
        QCOMPARE(control.request("parameter 0 8452"), std::optional<QStringList>(QStringList { "20" }));
        // Without an open connection the change is only stored.
        QCOMPARE(control.request("report 0 0x2104 -12"), std::optional<QStringList>(QStringList { "stored" }));
        QCOMPARE(mSim.parameter(0, 0x2104), std::optional<int>(-12));

        QVERIFY(HidLink::instance().open(DeviceR74::VendorId, DeviceR74::ProductId));
        QVERIFY(control.reportParameter(0, 0x2105, 1));
        QCOMPARE(control.parameter(0, 0x2105), std::optional<int>(1));
    }

    void logsOfCallsAndReports()
    {
        SimControlClient control(mPath);
        // Made only to leave an entry in the call log, so that the comparison below is not between
        // two empty lists.
        mDriver.get<TUsbAudioApiDll::EnumerateDevices>()();
        QCOMPARE(control.callLog(), mSim.callLog());
        QVERIFY(!control.callLog().isEmpty());
        QVERIFY(control.request("clear-calls"));
        QCOMPARE(mSim.callLog(), QStringList());

        QVERIFY(HidLink::instance().open(DeviceR74::VendorId, DeviceR74::ProductId));
        write(0x2104, 33);
        write(0x9b0f, 1);
        // Reports are listed in the order written, with the identifier as four lower-case hex
        // digits and the value in decimal.
        QCOMPARE(control.receivedReports(), (QStringList { "0x2104 33", "0x9b0f 1" }));
        QVERIFY(control.clearReceivedReports());
        QCOMPARE(control.receivedReports(), QStringList());
    }

    void plugging()
    {
        SimControlClient control(mPath);
        QCOMPARE(control.request("connection"), std::optional<QStringList>(QStringList { "closed" }));
        QVERIFY(HidLink::instance().open(DeviceR74::VendorId, DeviceR74::ProductId));
        QCOMPARE(control.request("connection"), std::optional<QStringList>(QStringList { "open" }));
        QVERIFY(control.setPlugged(false));
        // The program's side is closed first, so that the open() below is a new attempt, which
        // must fail while the device is unplugged.
        HidLink::instance().close();
        QCOMPARE(control.request("connection"), std::optional<QStringList>(QStringList { "closed" }));
        QVERIFY(!HidLink::instance().open(DeviceR74::VendorId, DeviceR74::ProductId));
        QVERIFY(control.setPlugged(true));
        QVERIFY(HidLink::instance().open(DeviceR74::VendorId, DeviceR74::ProductId));
    }

    // A held level replaces its channel's wave (-50 to -10 dB) in the rounds
    // after the request; the other channels keep theirs; "wave" gives it back.
    void heldLevelReplacesTheWave()
    {
        SimControlClient control(mPath);
        QVERIFY(HidLink::instance().open(DeviceR74::VendorId, DeviceR74::ProductId));
        const auto inWave = [](int level) { return level >= -500 && level <= -100; };
        // Levels are in tenths of a decibel: -800 is -80 dB and lies outside the wave's range, so
        // a held level cannot be mistaken for the wave.
        QVERIFY(control.holdLevel(0, kIn1Level, -800));
        // Rounds made before the request may still be on their way.
        QHash<int, QList<int>> levels = nextLevelRounds(8);
        // Drops the first five of eight rounds, which may be older than the request, and expects
        // the last three to be held.
        QCOMPARE(levels.value(kIn1Level).mid(5), QList<int>(3, -800));
        // all_of() is true for an empty list, so the channel must be shown to have reported at
        // all.
        QVERIFY(!levels.value(kIn2Level).isEmpty());
        QVERIFY(std::all_of(levels.value(kIn2Level).cbegin(), levels.value(kIn2Level).cend(), inWave));

        QVERIFY(control.request("level 0 0x2101 wave"));
        levels = nextLevelRounds(8);
        const QList<int> released = levels.value(kIn1Level).mid(5);
        // Catches a read that ran into its deadline, for the same reason: with no rounds left the
        // check below would pass.
        QCOMPARE(released.size(), 3);
        QVERIFY(std::all_of(released.cbegin(), released.cend(), inWave));
    }

    void malformedRequestsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown") << QByteArray("unplug") << "unknown request";
        QTest::newRow("log with an argument") << QByteArray("calls 3") << "unknown request";
        QTest::newRow("missing identifier") << QByteArray("parameter 0") << "usage: parameter <device> <id>";
        QTest::newRow("not a number") << QByteArray("parameter 0 0x21g4") << "usage: parameter <device> <id>";
        // 0x12104 has 0x2104 as its low 16 bits; cutting it down would reach an existing parameter
        // instead of being refused.
        QTest::newRow("identifier beyond 16 bits") << QByteArray("parameter 0 0x12104") << "usage: parameter <device> <id>";
        QTest::newRow("absent parameter") << QByteArray("parameter 0 0x7000") << "no such parameter";
        QTest::newRow("absent device") << QByteArray("parameter 3 0x2104") << "no such parameter";
        QTest::newRow("report identifier 0") << QByteArray("report 0 0 1") << "usage: report <device> <id> <value>";
        // 4294967296 is 2^32, whose low 32 bits are 0, so a silent cut would store 0.
        QTest::newRow("value beyond 32 bits") << QByteArray("report 0 0x2104 4294967296") << "usage: report <device> <id> <value>";
        QTest::newRow("report absent device") << QByteArray("report 1 0x2104 1") << "no such device";
        QTest::newRow("plug 2") << QByteArray("plug 2") << "usage: plug 0|1";
        QTest::newRow("level without a value") << QByteArray("level 0 0x2101") << "usage: level <device> <id> <tenths>|wave";
        QTest::newRow("level not a number") << QByteArray("level 0 0x2101 loud") << "usage: level <device> <id> <tenths>|wave";
        // 0x2104 exists, but as a parameter. Holding works on level identifiers such as 0x2101
        // only.
        QTest::newRow("level of a parameter") << QByteArray("level 0 0x2104 -30") << "no such level";
        QTest::newRow("level of an absent device") << QByteArray("level 1 0x2101 wave") << "no such level";
    }
    void malformedRequestsAreRefused()
    {
        QFETCH(QByteArray, request);
        QFETCH(QString, reason);
        SimControlClient control(mPath);
        // QTest fails the test if this message does not come, so the warning is required, not just
        // hidden.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^SimControlChannel::answer //refused "));
        QVERIFY(!control.request(request));
        QCOMPARE(control.lastError(), "error " + reason);
        // A refused request must leave the state alone; some rows name this very parameter with a
        // new value.
        QCOMPARE(mSim.parameter(0, 0x2104), std::optional<int>(20));
    }

    // A client that never ends its line is cut off; the next one is served.
    void overlongRequestClosesTheConnection()
    {
        QLocalSocket socket;
        socket.connectToServer(mPath);
        QVERIFY(socket.waitForConnected(10000));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^SimControlChannel::answer //refused .* request too long"));
        socket.write(QByteArray(1000, 'x'));
        // The client may see the refusal text or just the closed connection, depending on timing;
        // either one shows that the channel gave up on the line.
        QTRY_VERIFY_WITH_TIMEOUT(socket.state() == QLocalSocket::UnconnectedState
                || (socket.waitForReadyRead(100) && socket.readAll().startsWith("error request too long")),
            10000);
        SimControlClient control(mPath);
        QCOMPARE(control.parameter(0, 0x2104), std::optional<int>(20));
    }

    // Several requests on one connection, answered in order.
    void requestsShareAConnection()
    {
        QLocalSocket socket;
        socket.connectToServer(mPath);
        QVERIFY(socket.waitForConnected(10000));
        socket.write("parameter 0 0x2104\nreport 0 0x2104 5\nparameter 0 0x2104\n");
        QByteArray received;
        // Two lines for each of three answers make six line ends. readAll() empties the socket, so
        // the pieces are gathered in received, and the condition stays true when the macro
        // evaluates it again.
        QTRY_VERIFY_WITH_TIMEOUT((received += socket.readAll()).count('\n') >= 6, 10000);
        // Each answer is "ok" with the number of lines that follow, then those lines. The second
        // is "stored" because the link is closed, and the third already reads the new value 5.
        QCOMPARE(received, QByteArray("ok 1\n20\nok 1\nstored\nok 1\n5\n"));
    }
};

QTEST_MAIN(TestSimControlChannel)
#include "tst_simcontrolchannel.moc"
