/*
 * Tests the simulated R74 from the program's side: the driver calls, the HID reports and the
 * scenarios that configure it. Link makes a connection with the real DeviceR74 threads and gathers
 * what arrives, while namesListedBy() shows what the driver lists. Tests send a frame, let the
 * event loop run until an answer comes, then compare it with the simulator's own record. Several
 * tests take the device away and connect again with a second Link, since a lost connection is not
 * revived. The environment's scenario file needs a fresh process and is tested through
 * childMain().
 */
#include "device/DeviceR74.h"
#include "device/HidLink.h"
#include "driver/RegistryReader.h"
#include "driver/SimulatedHidTransport.h"
#include "driver/TUsbAudioApiDll.h"
#include "support/ChildProcess.h"
#include "support/SimulatedR74.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

// The simulator answers kAuth with the mode and kHeartBeat under its own identifier. kNeedSync
// brings the whole state, closed by kBusyOver, so a test that has seen kBusyOver can read the
// values reported before it.
constexpr int kAuth = 0x1101;
constexpr int kHeartBeat = 0x1124;
constexpr int kBusyOver = 0x1125;
constexpr int kNeedSync = 0x1126;
constexpr int kFirmwareSelected = 0x111D;
constexpr int kUpdateFirmware = 0x111F;

// One connection to the device as the main window makes it: the HID device
// opened, a DeviceR74 with its reader and Sender threads, and what arrives
// from the reader collected on this (the GUI) thread.
class Link : public QObject
{
public:
    // Returns false without creating a device if HID finds nothing, so it can be tried again. The
    // other methods that use device need a successful open() first.
    bool open()
    {
        if (!HidLink::instance().open(DeviceR74::VendorId, DeviceR74::ProductId))
            return false;
        device = std::make_unique<DeviceR74>();
        // With this object as the context, frames emitted on the reader thread are queued to the
        // thread the Link lives on. The list needs no lock, but it grows only while the event loop
        // runs.
        connect(device.get(), &DeviceType1::newFrameReceived, this,
            [this](const DeviceType1::FrameInfo& frame) { frames.append(frame); });
        connect(device.get(), &DeviceBase::deviceDisconnected, this, [this] { ++disconnections; });
        // Started after both connections are made, so that the first frames and an early loss are
        // not missed.
        device->startThreads();
        return true;
    }

    // Hands the frame to the device object and does not wait for the write. Tests must wait for an
    // answer or for the simulator's record before they rely on it.
    void send(int id, int value) { device->sendFrame(DeviceType1::makeFrame(id, value)); }

    // Counts from the opening of the link, so a value reported once by itself and once by a sync
    // counts as 2.
    int count(int id) const
    {
        return int(std::count_if(frames.cbegin(), frames.cend(), [id](const auto& frame) { return frame.id == id; }));
    }

    std::optional<qint32> last(int id) const
    {
        // Searches from the newest frame back. An empty result means the identifier never came,
        // which differs from a reported 0.
        for (auto it = frames.crbegin(); it != frames.crend(); ++it) {
            if (it->id == id)
                return it->value;
        }
        return std::nullopt;
    }

    std::unique_ptr<DeviceR74> device;
    QList<DeviceType1::FrameInfo> frames;
    int disconnections = 0;
};

// Opens the link once the device is back on HID (it restarts after a mode
// change or a firmware download).
bool openWhenBack(Link& link)
{
    QDeadlineTimer deadline(10000);
    while (!link.open()) {
        if (deadline.hasExpired())
            return false;
        // Waits with the event loop running, so that signals queued from an earlier link are still
        // delivered between the attempts.
        QTest::qWait(20);
    }
    return true;
}

QString tempFile(const QString& name)
{
    // Builds the path only; the file is neither created nor removed here, which the unplug file
    // tests depend on.
    return QDir(qEnvironmentVariable("TMPDIR")).filePath(name);
}

// The product names the driver lists now.
QStringList namesListedBy(const TUsbAudioApiDll& driver)
{
    // The list is refreshed first, since the count and the indices below refer to it. A device
    // that was unplugged or came back since the last call shows up through this.
    driver.get<TUsbAudioApiDll::EnumerateDevices>()();
    QStringList names;
    const std::uint32_t count = driver.get<TUsbAudioApiDll::GetDeviceCount>()();
    for (std::uint32_t i = 0; i < count; ++i) {
        TUsbAudio::Handle handle = 0;
        // A device that cannot be opened is left out, so the result may be shorter than the count.
        if (driver.get<TUsbAudioApiDll::OpenDeviceByIndex>()(i, &handle) != 0)
            continue;
        char record[TUsbAudio::DevicePropertiesSize] = {};
        driver.get<TUsbAudioApiDll::GetDeviceProperties>()(handle, record);
        driver.get<TUsbAudioApiDll::CloseDevice>()(handle);
        // The name is read as UTF-16 up to its terminating zero. The record is a local copy, so it
        // can be read after the handle is closed.
        names.append(QString::fromUtf16(reinterpret_cast<const char16_t*>(record + TUsbAudio::ProductNameOffset)));
    }
    return names;
}

// A fresh process: the names the simulated driver lists, one a line.
int childMain(int argc, char** argv, const QString&)
{
    QCoreApplication app(argc, argv);
    TUsbAudioApiDll driver;
    // A library that does not load gives exit code 1, which the parent tells apart from an empty
    // list with code 0.
    if (driver.LoadByPath(SimulatedR74::libraryPath(), true, 5, 13) != 0)
        return 1;
    for (const QString& name : namesListedBy(driver))
        std::printf("%s\n", qPrintable(name));
    return 0;
}

} // namespace

// Lets the enum be a column of a test table, which is stored in a QVariant.
Q_DECLARE_METATYPE(SimulatedR74::Report)

class TestSimulatedR74 : public QObject
{
    Q_OBJECT

private:
    SimulatedR74 mSim;
    TUsbAudioApiDll mDriver;

    QStringList deviceNames() { return namesListedBy(mDriver); }

    // Loads the image, starts the download and polls it to its end. True means that the download
    // did not fail and both clean-up calls returned 0.
    bool runFirmwareDownload(const QString& image)
    {
        // Called for its enumeration, so that the driver has a current list; the names are not
        // used.
        deviceNames();
        const std::u16string path = image.toStdU16String();
        if (mDriver.get<TUsbAudioApiDll::LoadFirmwareImageFromFile>()(path.c_str(), 0) != 0
            || mDriver.get<TUsbAudioApiDll::StartDfuDownload>()(0, 0, 0) != 0)
            return false;
        // total starts at 1 so that the loop is entered with done at 0; the first status call then
        // puts in the real numbers. The loop ends when done reaches total or the state is failed.
        std::uint32_t state = 0, done = 0, total = 1, extra = 0;
        while (done < total && state != TUsbAudio::DfuStateFailed)
            mDriver.get<TUsbAudioApiDll::GetDfuStatus>()(&state, &done, &total, &extra);
        // The download is ended either way, as the program ends it.
        const bool ended = mDriver.get<TUsbAudioApiDll::EndDfuProc>()() == 0
            && mDriver.get<TUsbAudioApiDll::UnloadFirmwareImage>()() == 0;
        return state != TUsbAudio::DfuStateFailed && ended;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mSim.isLoaded());
        QCOMPARE(mDriver.LoadByPath(SimulatedR74::libraryPath(), true, 5, 13), 0u);
        QVERIFY(SimulatedHidTransport::installIfSimulated(mDriver));
        QCOMPARE(HidLink::instance().init(), 0);
    }

    // A restart of 200 ms and levels every 20 ms keep the waits short. Tests that need other
    // values load their own scenario over this one.
    void init() { QVERIFY(mSim.loadScenario(R"({ "rebootMs": 200, "levelIntervalMs": 20 })")); }

    // Closes the link that a test left open. A Link closes over the shared HidLink, so the next
    // test could otherwise start with the old connection.
    void cleanup() { HidLink::instance().close(); }

    void cleanupTestCase() { HidLink::instance().exit(); }

    void authAnswersWithTheMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("Mobile") << 1;
        QTest::newRow("remembered page") << 2;
        QTest::newRow("Pro") << 3;
    }
    void authAnswersWithTheMode()
    {
        QFETCH(int, mode);
        // Replaces the scenario from init(), and must do so before the link opens so that the
        // connection meets the wanted mode.
        QVERIFY(mSim.loadScenario(QStringLiteral(R"({ "devices": [ { "mode": %1 } ] })").arg(mode).toUtf8()));
        Link link;
        QVERIFY(link.open());
        link.send(kAuth, 1);
        QTRY_COMPARE_WITH_TIMEOUT(link.last(kAuth), std::optional<qint32>(mode), 10000);
        link.send(kHeartBeat, 1);
        // One heart beat gives one answer; a simulator that sent them unasked could exceed the
        // count.
        QTRY_COMPARE_WITH_TIMEOUT(link.count(kHeartBeat), 1, 10000);
    }

    void silentDeviceLeavesAuthUnanswered()
    {
        QVERIFY(mSim.loadScenario(R"({ "answerAuth": false, "levelIntervalMs": 20 })"));
        Link link;
        QVERIFY(link.open());
        link.send(kAuth, 1);
        // Sent after the authentication on purpose: once it is answered, the earlier frame has
        // been passed over, so the zero count below means silence and not a late answer.
        link.send(kHeartBeat, 1);
        QTRY_COMPARE_WITH_TIMEOUT(link.count(kHeartBeat), 1, 10000);
        QCOMPARE(link.count(kAuth), 0);
    }

    void needSyncReportsWhatWasWritten()
    {
        Link link;
        QVERIFY(link.open());
        link.send(0x2104, 33);
        link.send(0x3604, 33554432);
        link.send(0x1104, 2);
        link.send(kNeedSync, 1);
        // The end of the sync is awaited once; the values compared below must have come before it.
        QTRY_COMPARE_WITH_TIMEOUT(link.count(kBusyOver), 1, 10000);
        QCOMPARE(link.last(0x2104), std::optional<qint32>(33));
        QCOMPARE(link.last(0x3604), std::optional<qint32>(33554432));
        QCOMPARE(link.last(0x1104), std::optional<qint32>(2));
        // Untouched parameters report their defaults; then battery, hardware
        // and the five firmware version parts (74.02.33.36.22).
        QCOMPARE(link.last(0x2204), std::optional<qint32>(20));
        QCOMPARE(link.last(0x1118), std::optional<qint32>(80));
        QCOMPARE(link.last(0x1201), std::optional<qint32>(105));
        // The version parts carry their digits in hex: 0x74 is 116 in decimal but reads as 74 in
        // the version.
        QCOMPARE(link.last(0x1202), std::optional<qint32>(0x74));
        QCOMPARE(link.last(0x1206), std::optional<qint32>(0x22));
        // The request itself is not echoed, unlike the heart beat.
        QCOMPARE(link.count(kNeedSync), 0);
    }

    // A knob turned on the device: stored, reported once to the open
    // connection, and nothing of it counts as received from the program.
    void reportParameterReachesTheProgram()
    {
        Link link;
        QVERIFY(link.open());
        link.send(0x2105, 1);
        // The frame is written by the Sender thread, so the test waits until the simulator has
        // stored it. Otherwise the list of received reports below might still be empty.
        QTRY_COMPARE_WITH_TIMEOUT(mSim.parameter(0, 0x2105), std::optional<int>(1), 10000);
        QCOMPARE(mSim.reportParameter(0, 0x2104, 33), SimulatedR74::Report::Sent);
        QCOMPARE(mSim.parameter(0, 0x2104), std::optional<int>(33));
        QTRY_COMPARE_WITH_TIMEOUT(link.count(0x2104), 1, 10000);
        QCOMPARE(link.last(0x2104), std::optional<qint32>(33));
        QCOMPARE(mSim.receivedReports(), QStringList { "0x2105 1" });
        // A new parameter, negative values and the whole state after it.
        QCOMPARE(mSim.reportParameter(0, 0x9103, -35), SimulatedR74::Report::Sent);
        QTRY_COMPARE_WITH_TIMEOUT(link.last(0x9103), std::optional<qint32>(-35), 10000);
        link.send(kNeedSync, 1);
        QTRY_COMPARE_WITH_TIMEOUT(link.count(kBusyOver), 1, 10000);
        // One report came from the knob and one from the sync.
        QCOMPARE(link.count(0x2104), 2);
        QCOMPARE(link.last(0x2104), std::optional<qint32>(33));
    }

    void reportParameterWithoutConnection_data()
    {
        QTest::addColumn<unsigned>("device");
        QTest::addColumn<unsigned>("id");
        QTest::addColumn<SimulatedR74::Report>("outcome");
        QTest::newRow("stored only") << 0u << 0x2104u << SimulatedR74::Report::StoredOnly;
        QTest::newRow("second device of two") << 1u << 0x2104u << SimulatedR74::Report::StoredOnly;
        QTest::newRow("no third device") << 2u << 0x2104u << SimulatedR74::Report::Refused;
        QTest::newRow("identifier 0") << 0u << 0u << SimulatedR74::Report::Refused;
        // The low 16 bits are 0x2104, an existing parameter, so this row also shows that the
        // identifier is not cut down.
        QTest::newRow("identifier beyond 16 bits") << 0u << 0x12104u << SimulatedR74::Report::Refused;
    }
    void reportParameterWithoutConnection()
    {
        QFETCH(unsigned, device);
        QFETCH(unsigned, id);
        QFETCH(SimulatedR74::Report, outcome);
        QVERIFY(mSim.loadScenario(R"({ "devices": [ { "name": "A" }, { "name": "B" } ] })"));
        QCOMPARE(mSim.reportParameter(device, id, 7), outcome);
        const bool stored = outcome != SimulatedR74::Report::Refused;
        // A refused report leaves nothing to read, because the device or the identifier does not
        // exist.
        QCOMPARE(mSim.parameter(device, id), stored ? std::optional<int>(7) : std::nullopt);
        // 1 - device is the other one of the two, which must keep its default of 20. For the
        // refused device 2 the unsigned result would wrap around, so the check is limited to the
        // stored rows.
        if (stored)
            QCOMPARE(mSim.parameter(1 - device, id), std::optional<int>(20));
    }

    void receivedReportsInOrderUntilCleared()
    {
        Link link;
        QVERIFY(link.open());
        link.send(0x2104, 33);
        link.send(0x3604, -1);
        link.send(kNeedSync, 1);
        // Frames go out in order, so the answer to the last one shows that the two before it have
        // been received.
        QTRY_COMPARE_WITH_TIMEOUT(link.count(kBusyOver), 1, 10000);
        QCOMPARE(mSim.receivedReports(), (QStringList { "0x2104 33", "0x3604 -1", "0x1126 1" }));
        mSim.clearReceivedReports();
        QCOMPARE(mSim.receivedReports(), QStringList());
        link.send(0x2105, 1);
        QTRY_COMPARE_WITH_TIMEOUT(mSim.receivedReports(), QStringList { "0x2105 1" }, 10000);
        // Loading a scenario clears the record as well, so a test does not see reports from the
        // one before.
        QVERIFY(mSim.loadScenario("{}"));
        QCOMPARE(mSim.receivedReports(), QStringList());
    }

    void refusedScenarioKeepsTheOne_data()
    {
        QTest::addColumn<QByteArray>("scenario");
        // Each row breaks one rule, from the syntax of the whole text to the range of a single
        // number. Unknown keys are refused too, so a misspelt key cannot quietly leave a default
        // in place.
        QTest::newRow("not JSON") << QByteArray("{ devices: ");
        QTest::newRow("not an object") << QByteArray("[1, 2]");
        QTest::newRow("unknown key") << QByteArray(R"({ "device": [] })");
        QTest::newRow("unknown device key") << QByteArray(R"({ "devices": [ { "nam": "X" } ] })");
        QTest::newRow("mode out of range") << QByteArray(R"({ "devices": [ { "mode": 4 } ] })");
        QTest::newRow("rate not a number") << QByteArray(R"({ "devices": [ { "sampleRates": ["48000"] } ] })");
        // The "dsp" counts must be six in number.
        QTest::newRow("five counts") << QByteArray(R"({ "devices": [ { "dsp": { "counts": [1, 2, 3, 4, 5] } } ] })");
        QTest::newRow("parameter 0") << QByteArray(R"({ "devices": [ { "parameters": { "0x0000": 1 } } ] })");
        // 1e12 is far beyond 2147483647, the largest value a 32-bit parameter holds.
        QTest::newRow("value beyond 32 bits") << QByteArray(R"({ "devices": [ { "parameters": { "0x2104": 1e12 } } ] })");
        QTest::newRow("status 0") << QByteArray(R"({ "failures": { "SetSampleRate": 0 } })");
        QTest::newRow("version") << QByteArray(R"({ "apiVersion": "five" })");
        QTest::newRow("dfu steps 0") << QByteArray(R"({ "dfu": { "steps": 0 } })");
    }
    void refusedScenarioKeepsTheOne()
    {
        QFETCH(QByteArray, scenario);
        // The name differs from the default "R74", so the last check tells a kept scenario from a
        // fall back to the defaults.
        QVERIFY(mSim.loadScenario(R"({ "devices": [ { "name": "Kept" } ] })"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^QuorvixSim_LoadScenario //scenario refused: .+"));
        QVERIFY(!mSim.loadScenario(scenario));
        QCOMPARE(deviceNames(), QStringList { "Kept" });
    }

    void malformedReportsAreIgnored()
    {
        QVERIFY(HidLink::instance().open(DeviceR74::VendorId, DeviceR74::ProductId));
        unsigned char report[16] = { 0x00, 0x22, 0x33, 0x20, 0x01, 0x01, 0x21, 0x04, 0, 0, 0, 77, 0, 0, 0x66, 0x00 };
        // The write succeeds although the report is ignored: HID delivers the bytes, and the
        // device decides what they mean. The same holds for the five-byte report below.
        QCOMPARE(HidLink::instance().write(report, sizeof report), 16);
        QCOMPARE(HidLink::instance().write(report, 5), 5);
        const QByteArray zeroId = DeviceType1::encodeFrame(DeviceType1::makeFrame(0, 5));
        const QByteArray mute = DeviceType1::encodeFrame(DeviceType1::makeFrame(0x2105, 1));
        QCOMPARE(HidLink::instance().write(reinterpret_cast<const unsigned char*>(zeroId.constData()), 16), 16);
        // The well-formed report goes last. Its value being stored shows that the simulator still
        // works after the bad ones, and 0x2104 at 20 that none of them got through.
        QCOMPARE(HidLink::instance().write(reinterpret_cast<const unsigned char*>(mute.constData()), 16), 16);
        QCOMPARE(mSim.parameter(0, 0x2105), std::optional<int>(1));
        QCOMPARE(mSim.parameter(0, 0x2104), std::optional<int>(20));
        QCOMPARE(mSim.parameter(0, 0), std::nullopt);
    }

    void levelsArriveSteadily()
    {
        Link link;
        QVERIFY(link.open());
        // Five rounds of one channel leave time for the other channels to report as well.
        QTRY_VERIFY_WITH_TIMEOUT(link.count(0x2101) >= 5, 10000);
        QSet<int> channels;
        for (const DeviceType1::FrameInfo& frame : link.frames) {
            // Nothing was requested on this link, so the frames are levels and can be held to the
            // wave's range, -500 to -100 in tenths of a decibel.
            QVERIFY2(frame.value >= -500 && frame.value <= -100, qPrintable(QString::number(frame.value)));
            channels.insert(frame.id);
        }
        // Comparing whole sets finds a missing channel as well as an unexpected one.
        QCOMPARE(channels, (QSet<int> { 0x2101, 0x2201, 0x2301, 0x2401, 0x2501, 0x2601, 0x2701, 0x2801, 0x6101,
                               0x6201, 0x6301, 0x6401 }));
    }

    void unplugAndReplug()
    {
        Link link;
        QVERIFY(link.open());
        QCOMPARE(deviceNames(), QStringList { "R74" });
        mSim.setPlugged(false);
        QTRY_COMPARE_WITH_TIMEOUT(link.disconnections, 1, 10000);
        // The loss has also closed the shared HidLink, so the failed open() below is due to the
        // absent device.
        QVERIFY(!HidLink::instance().isOpen());
        QCOMPARE(deviceNames(), QStringList());
        Link absent;
        QVERIFY(!absent.open());

        mSim.setPlugged(true);
        QCOMPARE(deviceNames(), QStringList { "R74" });
        Link again;
        QVERIFY(again.open());
        again.send(kAuth, 1);
        QTRY_COMPARE_WITH_TIMEOUT(again.count(kAuth), 1, 10000);
        // The first link counts its own loss only; the new connection does not touch it.
        QCOMPARE(link.disconnections, 1);
    }

    // A connection does not outlive an unplug, however soon the plug is back.
    void replugAtOnceStillEndsTheConnection()
    {
        Link link;
        QVERIFY(link.open());
        // No events run between the two calls, so the loss has to be remembered and reported
        // although the device is already present again.
        mSim.setPlugged(false);
        mSim.setPlugged(true);
        QTRY_COMPARE_WITH_TIMEOUT(link.disconnections, 1, 10000);
        Link again;
        QVERIFY(again.open());
    }

    // The file is an unplug like the control request: a connection does not
    // outlive it, even when the file is gone again at once.
    void unplugFileUnplugsWhileItExists()
    {
        const QString marker = tempFile("unplugged");
        QVERIFY(mSim.loadScenario(QStringLiteral(R"({ "unplugFile": "%1" })").arg(marker).toUtf8()));
        Link link;
        QVERIFY(link.open());
        QFile file(marker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Only the existence of the file matters; it is left empty.
        file.close();
        // Besides checking the list, this makes the driver look while the file is there, before it
        // is removed again.
        QCOMPARE(deviceNames(), QStringList());
        QVERIFY(QFile::remove(marker));
        QTRY_COMPARE_WITH_TIMEOUT(link.disconnections, 1, 10000);
        QCOMPARE(deviceNames(), QStringList { "R74" });
        Link again;
        QVERIFY(again.open());
    }

    void otherUsbIdentifiersFindNothing()
    {
        QVERIFY(!HidLink::instance().open(DeviceR74::VendorId, DeviceR74::ProductId + 1));
        // An identifier of 0 in the scenario matches what the program asks for, here 1 and 2.
        QVERIFY(mSim.loadScenario(R"({ "devices": [ { "vendorId": 0, "productId": 0 } ] })"));
        QVERIFY(HidLink::instance().open(1, 2));
    }

    void firmwareSelectedRestartsInTheNewMode()
    {
        Link link;
        QVERIFY(link.open());
        // The default mode is 2, so the 1 answered after the restart must come from this frame.
        link.send(kFirmwareSelected, 1);
        QTRY_COMPARE_WITH_TIMEOUT(link.disconnections, 1, 10000);
        Link again;
        // The device needs its restart time before HID finds it again, so a single open() could
        // come too early.
        QVERIFY(openWhenBack(again));
        again.send(kAuth, 1);
        QTRY_COMPARE_WITH_TIMEOUT(again.last(kAuth), std::optional<qint32>(1), 10000);
    }

    // After "UpdateFirmware" the device's HID side comes back with the new
    // firmware; a failed download leaves it in its update mode until the user
    // restarts it (unplugs it and plugs it in again, by the control request
    // or by the unplug file).
    void updateFirmwareWaitsForADownload_data()
    {
        QTest::addColumn<QByteArray>("dfu");
        QTest::addColumn<bool>("flashes");
        QTest::addColumn<bool>("byFile");
        QTest::newRow("flashed") << QByteArray(R"({ "steps": 4 })") << true << false;
        QTest::newRow("failed, then restarted") << QByteArray(R"({ "steps": 4, "failAtStep": 2 })") << false << false;
        QTest::newRow("failed, then restarted by the unplug file")
            << QByteArray(R"({ "steps": 4, "failAtStep": 2 })") << false << true;
    }
    void updateFirmwareWaitsForADownload()
    {
        QFETCH(QByteArray, dfu);
        QFETCH(bool, flashes);
        QFETCH(bool, byFile);
        // This is the same path as in the test of the unplug file, so that file must not be left
        // behind by either test.
        const QString unplugFile = tempFile("unplugged");
        // The device stays off the bus long enough for the loss to reach this
        // thread and the list to be read while it is away, however loaded the machine.
        QVERIFY(mSim.loadScenario(R"({ "rebootMs": 3000, "levelIntervalMs": 20, "unplugFile": ")"
            + unplugFile.toUtf8() + R"(", "dfu": )" + dfu + " }"));
        Link link;
        QVERIFY(link.open());
        link.send(kUpdateFirmware, 1);
        QTRY_COMPARE_WITH_TIMEOUT(link.disconnections, 1, 10000);
        // The loss has arrived, but the restart of 3000 ms is still running, so the list must be
        // empty.
        QCOMPARE(deviceNames(), QStringList());
        // Back on the driver's list, but not on HID until the firmware is in.
        QTRY_COMPARE_WITH_TIMEOUT(deviceNames(), QStringList { "R74" }, 10000);
        Link waiting;
        // The driver lists the device again while HID refuses it, which is the state that a
        // download has to end.
        QVERIFY(!waiting.open());

        const QString image = tempFile("firmware.bin");
        QFile file(image);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, '\x5a'));
        file.close();
        // The clean-up must succeed in the failing rows too, but the result is false there because
        // of the failed state.
        QCOMPARE(runFirmwareDownload(image), flashes);
        if (!flashes) {
            Link stillWaiting;
            // A failed download, even when ended properly, does not bring HID back.
            QVERIFY(!stillWaiting.open());
            if (byFile) {
                QFile marker(unplugFile);
                QVERIFY(marker.open(QIODevice::WriteOnly));
                marker.close();
                // The list is read while the file exists, so the unplug is noticed before the file
                // goes away.
                QCOMPARE(deviceNames(), QStringList());
                QVERIFY(QFile::remove(unplugFile));
            } else {
                mSim.setPlugged(false);
                // Taking the device off and putting it back at once is enough to leave the update
                // mode.
                mSim.setPlugged(true);
            }
        }
        Link again;
        // The device may still be restarting, after the download or after the plug, so the link is
        // tried repeatedly.
        QVERIFY(openWhenBack(again));
        again.send(kAuth, 1);
        QTRY_COMPARE_WITH_TIMEOUT(again.count(kAuth), 1, 10000);
    }

    // What the program does on start-up, until the connector does it: the
    // driver through the registry file the build wrote, "R74" on its list,
    // HID through the simulator, authentication.
    void registryToAuthentication()
    {
        const QString registry = qEnvironmentVariable("QUORVIX_BINARY_DIR") + "/registry.ini";
        qputenv(RegistryReader::FileVariable, registry.toUtf8());
        TUsbAudioApiDll driver;
        // Finds the library through the registry file instead of a path, which is what sets this
        // test apart from initTestCase().
        QCOMPARE(driver.LoadByGUID(TUsbAudio::ClassId, true, 5, 13), 0u);
        // Drops the transport installed for the other tests, so that the link below can only work
        // through the one installed next.
        HidLink::instance().setTransport(nullptr);
        QVERIFY(SimulatedHidTransport::installIfSimulated(driver));
        QCOMPARE(deviceNames(), QStringList { "R74" });
        Link link;
        QVERIFY(link.open());
        link.send(kAuth, 1);
        // 2 is the mode of the default device; the scenario in use names no devices.
        QTRY_COMPARE_WITH_TIMEOUT(link.last(kAuth), std::optional<qint32>(2), 10000);
    }

    void realDriverLibraryKeepsHidapi()
    {
        TUsbAudioApiDll none;
        // An object with no library loaded offers no simulated HID, so nothing is installed.
        QVERIFY(!SimulatedHidTransport::installIfSimulated(none));
        TUsbAudioApiDll real;
        // This library loads like a driver but is not taken for one with simulated HID, so loading
        // alone does not switch the transport.
        QCOMPARE(real.LoadByPath(SimulatedR74::libraryPath("nohid"), true, 5, 13), 0u);
        QVERIFY(!SimulatedHidTransport::installIfSimulated(real));
    }

    // The scenario file named by the environment sets the simulator up when
    // it is first used; an unreadable one leaves the defaults. It comes
    // last: under ThreadSanitizer a process that has started a child while
    // other threads run may start no threads of its own afterwards.
    void scenarioFileFromTheEnvironment_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("names");
        QTest::newRow("two devices") << QByteArray(R"({ "devices": [ { "name": "First" }, { "name": "Second" } ] })")
                                     << QByteArray("First\nSecond\n");
        // The expected "R74" is the default device, since a scenario that cannot be read is
        // dropped as a whole.
        QTest::newRow("broken file") << QByteArray("{ \"devices\": ") << QByteArray("R74\n");
    }
    void scenarioFileFromTheEnvironment()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, names);
        const QString path = tempFile("scenario.json");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        // Closed before the child starts, so that the content is written out and complete when it
        // reads the file.
        file.close();
        // The child gets a copy of the whole environment with one variable added; this process
        // keeps its own unchanged, and its simulator is in use already.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QUORVIX_R74SIM_SCENARIO", path);
        const ChildResult child = runChild("names", environment);
        QCOMPARE(child.exitCode, 0);
        QCOMPARE(child.standardOutput, names);
        // The default name stands for the broken row here: the warning must appear for that row
        // and must be absent for the valid file.
        QCOMPARE(child.standardError.contains("SimScenario::fromEnvironment //"), names == "R74\n");
    }
};

// Gives the program two roles: the tests by default, and childMain() when runChild() starts it
// again.
QUORVIX_TEST_MAIN_WITH_CHILD(TestSimulatedR74, childMain)
#include "tst_simulatedr74.moc"
