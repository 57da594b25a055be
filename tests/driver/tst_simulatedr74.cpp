#include "device/HidLink.h"
#include "driver/RegistryReader.h"
#include "driver/SimulatedHidTransport.h"
#include "driver/TUsbAudioApiDll.h"
#include "support/SimulatedR74.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>

#include <cstring>
#include <functional>

namespace {

using Fn = TUsbAudioApiDll::Function;

struct Frame {
    int id;
    qint32 value;
};

constexpr int kAuth = 0x1101;
constexpr int kHeartBeat = 0x1124;
constexpr int kNeedSync = 0x1126;
constexpr int kBusyOver = 0x1125;
constexpr int kFirmwareSelected = 0x111D;
constexpr int kUpdateFirmware = 0x111F;

bool writeFrame(int id, qint32 value)
{
    const auto v = quint32(value);
    const unsigned char report[16] = { 0x00, 0x22, 0x33, 0x20, 0x01, 0x01, quint8(id >> 8), quint8(id),
        quint8(v >> 24), quint8(v >> 16), quint8(v >> 8), quint8(v), 0x00, 0x00, 0x66, 0x77 };
    return HidLink::instance().write(report, sizeof report) == int(sizeof report);
}

// Reads frames until one satisfies done (true) or the link fails or time runs out (false).
bool readUntil(const std::function<bool(const Frame&)>& done, QList<Frame>* seen = nullptr, int timeoutMs = 10000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        unsigned char payload[16] = {};
        const int count = HidLink::instance().read(payload, sizeof payload);
        if (count < 0)
            return false;
        if (count != 16 || payload[0] != 0x22 || payload[1] != 0x33 || payload[13] != 0x66 || payload[14] != 0x77)
            continue;
        const Frame frame { (payload[5] << 8) | payload[6],
            qint32((quint32(payload[7]) << 24) | (quint32(payload[8]) << 16) | (quint32(payload[9]) << 8) | payload[10]) };
        if (seen)
            seen->append(frame);
        if (done(frame))
            return true;
    }
    return false;
}

// Reads until the link reports the device gone.
bool readUntilGone(int timeoutMs = 10000)
{
    const QDeadlineTimer deadline(timeoutMs);
    unsigned char payload[16];
    while (!deadline.hasExpired()) {
        if (HidLink::instance().read(payload, sizeof payload) < 0)
            return true;
    }
    return false;
}

bool openDevice()
{
    return HidLink::instance().open(0x1234, 0x5678);
}

} // namespace

class TestSimulatedR74 : public QObject
{
    Q_OBJECT

private:
    SimulatedR74 mSim;
    TUsbAudioApiDll mDriver;

    QStringList deviceNames()
    {
        mDriver.entry<TUsbAudio::EnumerateDevices_t>(Fn::EnumerateDevices)();
        QStringList names;
        const std::uint32_t count = mDriver.entry<TUsbAudio::GetDeviceCount_t>(Fn::GetDeviceCount)();
        for (std::uint32_t i = 0; i < count; ++i) {
            TUsbAudio::Handle handle = 0;
            if (mDriver.entry<TUsbAudio::OpenDeviceByIndex_t>(Fn::OpenDeviceByIndex)(i, &handle) != 0)
                continue;
            char record[TUsbAudio::DevicePropertiesSize] = {};
            mDriver.entry<TUsbAudio::GetDeviceProperties_t>(Fn::GetDeviceProperties)(handle, record);
            mDriver.entry<TUsbAudio::CloseDevice_t>(Fn::CloseDevice)(handle);
            names.append(QString::fromUtf16(reinterpret_cast<const char16_t*>(record + TUsbAudio::ProductNameOffset)));
        }
        return names;
    }

    bool runFirmwareDownload(const QString& image)
    {
        deviceNames();
        const std::u16string path = image.toStdU16String();
        if (mDriver.entry<TUsbAudio::LoadFirmwareImageFromFile_t>(Fn::LoadFirmwareImageFromFile)(path.c_str(), 0) != 0
            || mDriver.entry<TUsbAudio::StartDfuDownload_t>(Fn::StartDfuDownload)(0, 0, 0) != 0)
            return false;
        std::uint32_t state = 0, done = 0, total = 1, extra = 0;
        while (done < total && state != TUsbAudio::DfuStateFailed)
            mDriver.entry<TUsbAudio::GetDfuStatus_t>(Fn::GetDfuStatus)(&state, &done, &total, &extra);
        return state != TUsbAudio::DfuStateFailed && mDriver.entry<TUsbAudio::EndDfuProc_t>(Fn::EndDfuProc)() == 0
            && mDriver.entry<TUsbAudio::UnloadFirmwareImage_t>(Fn::UnloadFirmwareImage)() == 0;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mSim.isLoaded());
        QCOMPARE(mDriver.LoadByPath(SimulatedR74::libraryPath(), true, 5, 13), 0u);
        QVERIFY(SimulatedHidTransport::installIfSimulated(mDriver));
        QCOMPARE(HidLink::instance().init(), 0);
    }

    void init() { QVERIFY(mSim.loadScenario(R"({ "rebootMs": 200, "levelIntervalMs": 20 })")); }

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
        QVERIFY(mSim.loadScenario(QStringLiteral(R"({ "devices": [ { "mode": %1 } ] })").arg(mode).toUtf8()));
        QVERIFY(openDevice());
        QVERIFY(writeFrame(kAuth, 1));
        QList<Frame> frames;
        QVERIFY(readUntil([](const Frame& f) { return f.id == kAuth; }, &frames));
        QCOMPARE(frames.last().value, mode);
        QVERIFY(writeFrame(kHeartBeat, 1));
        QVERIFY(readUntil([](const Frame& f) { return f.id == kHeartBeat && f.value == 1; }));
    }

    void silentDeviceLeavesAuthUnanswered()
    {
        QVERIFY(mSim.loadScenario(R"({ "answerAuth": false, "levelIntervalMs": 20 })"));
        QVERIFY(openDevice());
        QVERIFY(writeFrame(kAuth, 1));
        QVERIFY(!readUntil([](const Frame& f) { return f.id == kAuth; }, nullptr, 1500));
    }

    void needSyncReportsWhatWasWritten()
    {
        QVERIFY(openDevice());
        QVERIFY(writeFrame(0x2104, 33));
        QVERIFY(writeFrame(0x3604, 33554432));
        QVERIFY(writeFrame(0x1104, 2));
        QTRY_COMPARE(mSim.parameter(0, 0x3604), std::optional<int>(33554432));
        QVERIFY(writeFrame(kNeedSync, 1));
        QList<Frame> frames;
        QVERIFY(readUntil([](const Frame& f) { return f.id == kBusyOver; }, &frames));
        QHash<int, qint32> state;
        for (const Frame& frame : frames)
            state.insert(frame.id, frame.value);
        QCOMPARE(state.value(0x2104), 33);
        QCOMPARE(state.value(0x3604), 33554432);
        QCOMPARE(state.value(0x1104), 2);
        // Battery, hardware and the five firmware version parts (74.02.33.36.22).
        QCOMPARE(state.value(0x1118), 80);
        QCOMPARE(state.value(0x1201), 105);
        QCOMPARE(state.value(0x1202), 0x74);
        QCOMPARE(state.value(0x1206), 0x22);
        QVERIFY(!state.contains(kNeedSync));
    }

    void malformedReportsAreIgnored()
    {
        QVERIFY(openDevice());
        unsigned char report[16] = { 0x00, 0x22, 0x33, 0x20, 0x01, 0x01, 0x21, 0x04, 0, 0, 0, 77, 0, 0, 0x66, 0x00 };
        QCOMPARE(HidLink::instance().write(report, sizeof report), 16);
        QCOMPARE(HidLink::instance().write(report, 5), 5);
        QVERIFY(writeFrame(0, 5));
        QVERIFY(writeFrame(0x2105, 1));
        QTRY_COMPARE(mSim.parameter(0, 0x2105), std::optional<int>(1));
        QCOMPARE(mSim.parameter(0, 0x2104), std::optional<int>(20));
        QCOMPARE(mSim.parameter(0, 0), std::nullopt);
    }

    void levelsArriveSteadily()
    {
        QVERIFY(openDevice());
        QList<Frame> frames;
        int inputLevels = 0;
        QVERIFY(readUntil([&inputLevels](const Frame& f) { return f.id == 0x2101 && ++inputLevels == 5; }, &frames));
        QSet<int> channels;
        for (const Frame& frame : frames) {
            QVERIFY2(frame.value >= -500 && frame.value <= -100, qPrintable(QString::number(frame.value)));
            channels.insert(frame.id);
        }
        QCOMPARE(channels, (QSet<int> { 0x2101, 0x2201, 0x2301, 0x2401, 0x2501, 0x2601, 0x2701, 0x2801, 0x6101,
                               0x6201, 0x6301, 0x6401 }));
    }

    void unplugAndReplug()
    {
        QVERIFY(openDevice());
        QCOMPARE(deviceNames(), QStringList { "R74" });
        mSim.setPlugged(false);
        QVERIFY(readUntilGone());
        QVERIFY(!HidLink::instance().isOpen());
        QVERIFY(!openDevice());
        QCOMPARE(deviceNames(), QStringList());
        mSim.setPlugged(true);
        QCOMPARE(deviceNames(), QStringList { "R74" });
        QVERIFY(openDevice());
        QVERIFY(writeFrame(kAuth, 1));
        QVERIFY(readUntil([](const Frame& f) { return f.id == kAuth; }));
    }

    void unplugFileUnplugsWhileItExists()
    {
        const QString marker = QDir(qEnvironmentVariable("TMPDIR")).filePath("unplugged");
        QVERIFY(mSim.loadScenario(QStringLiteral(R"({ "unplugFile": "%1" })").arg(marker).toUtf8()));
        QVERIFY(openDevice());
        QFile file(marker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(readUntilGone());
        QCOMPARE(deviceNames(), QStringList());
        QVERIFY(QFile::remove(marker));
        QVERIFY(openDevice());
        QCOMPARE(deviceNames(), QStringList { "R74" });
    }

    void firmwareSelectedRestartsInTheNewMode()
    {
        QVERIFY(openDevice());
        QVERIFY(writeFrame(kFirmwareSelected, 3));
        QVERIFY(readUntilGone());
        QTRY_VERIFY_WITH_TIMEOUT(openDevice(), 10000);
        QVERIFY(writeFrame(kAuth, 1));
        QList<Frame> frames;
        QVERIFY(readUntil([](const Frame& f) { return f.id == kAuth; }, &frames));
        QCOMPARE(frames.last().value, 3);
    }

    void updateFirmwareWaitsForADownload()
    {
        QVERIFY(openDevice());
        QVERIFY(writeFrame(kUpdateFirmware, 1));
        QVERIFY(readUntilGone());
        QCOMPARE(deviceNames(), QStringList());
        // Back on the driver's list, but not on HID until the firmware is in.
        QTRY_COMPARE_WITH_TIMEOUT(deviceNames(), QStringList { "R74" }, 10000);
        QVERIFY(!openDevice());

        const QString image = QDir(qEnvironmentVariable("TMPDIR")).filePath("firmware.bin");
        QFile file(image);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, '\x5a'));
        file.close();
        QVERIFY(runFirmwareDownload(image));
        QTRY_VERIFY_WITH_TIMEOUT(openDevice(), 10000);
        QVERIFY(writeFrame(kAuth, 1));
        QVERIFY(readUntil([](const Frame& f) { return f.id == kAuth; }));
    }

    // What the program does on start-up, until the connector does it: the
    // driver through the registry file, "R74" on its list, HID through the
    // simulator, authentication.
    void registryToAuthentication()
    {
        const QString registry = qEnvironmentVariable("QUORVIX_BINARY_DIR") + "/registry.ini";
        qputenv(RegistryReader::FileVariable, registry.toUtf8());
        TUsbAudioApiDll driver;
        QCOMPARE(driver.LoadByGUID(TUsbAudio::ClassId, true, 5, 13), 0u);
        HidLink::instance().setTransport(nullptr);
        QVERIFY(SimulatedHidTransport::installIfSimulated(driver));
        QCOMPARE(deviceNames(), QStringList { "R74" });
        QVERIFY(openDevice());
        QVERIFY(writeFrame(kAuth, 1));
        QList<Frame> frames;
        QVERIFY(readUntil([](const Frame& f) { return f.id == kAuth; }, &frames));
        QCOMPARE(frames.last().value, 2);
    }

    void realDriverLibraryKeepsHidapi()
    {
        TUsbAudioApiDll none;
        QVERIFY(!SimulatedHidTransport::installIfSimulated(none));
        TUsbAudioApiDll real;
        QCOMPARE(real.LoadByPath(SimulatedR74::libraryPath("nohid"), true, 5, 13), 0u);
        QVERIFY(!SimulatedHidTransport::installIfSimulated(real));
    }
};

QTEST_GUILESS_MAIN(TestSimulatedR74)
#include "tst_simulatedr74.moc"
