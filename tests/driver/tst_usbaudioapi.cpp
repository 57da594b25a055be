/*
 * Tests the layer that the program uses to list audio devices, choose the active one, change its
 * sample rate, buffer size and safe mode, and update its firmware. A simulated driver is
 * configured by a JSON scenario and records the calls it receives, so the tests check results as
 * well as the order and arguments of driver calls. A scenario has to be loaded before the API
 * object is initialised, and the log is cleared after setup so that it holds only what the test
 * caused. Further tests follow the DSP properties, which are bound to the handle of the active
 * device.
 */
#include "driver/DspPropertyHelper.h"
#include "driver/RegistryReader.h"
#include "driver/USBAudioAPI.h"
#include "support/SimulatedR74.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// Both appear as arguments in the simulator's call log, where they are written in decimal: 256 and
// 90.
constexpr std::uint32_t kAsioInstance = 0x100;
constexpr unsigned kAsioWord = 0x5A;

QString registryOfTheBuild()
{
    return qEnvironmentVariable("QUORVIX_BINARY_DIR") + "/registry.ini";
}

// Global because a Qt message handler is a plain function and cannot carry an object to write to.
QStringList gWarnings;

// While this handler is installed it replaces the normal output, so messages of other types are
// dropped.
void collectWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        gWarnings << message;
}

// Announces exactly one warning, and has to run before the call that causes it. A warning expected
// several times needs as many announcements, and one that never comes fails the test.
void expectWarning(const QString& operationAndMessage)
{
    QTest::ignoreMessage(QtWarningMsg, qPrintable("USBAudioAPI::" + operationAndMessage));
}

// Builds a scenario with one device per name, in the given order. Names are inserted without
// escaping, so they must not contain quotes or backslashes. An empty list gives an empty device
// array, which differs from an empty scenario: the latter offers a device named R74.
QByteArray devices(const QStringList& names)
{
    QStringList objects;
    for (const QString& name : names)
        objects << QStringLiteral("{ \"name\": \"%1\" }").arg(name);
    return QStringLiteral("{ \"devices\": [ %1 ] }").arg(objects.join(", ")).toUtf8();
}

} // namespace

// The tests share one simulator, so what a test sets there, such as a failure, outlives its API
// object. That is why the helpers begin by loading a scenario.
class TestUSBAudioAPI : public QObject
{
    Q_OBJECT

private:
    SimulatedR74 mSim;
    QString mImage;

    // Returns an initialised API object, or null if the scenario or Init fails, so callers have to
    // check it before use. The scenario comes first because Init already reads the driver's
    // version.
    std::unique_ptr<USBAudioAPI> api(const QByteArray& scenario = QByteArray())
    {
        if (!mSim.loadScenario(scenario))
            return nullptr;
        auto api = std::make_unique<USBAudioAPI>();
        if (!api->Init())
            return nullptr;
        mSim.clearCallLog();
        return api;
    }

    // Goes one step further than api() and makes R74 active, so a custom scenario has to offer a
    // device of that name. The log is cleared again to hide the calls of the activation.
    std::unique_ptr<USBAudioAPI> activeApi(const QByteArray& scenario = QByteArray())
    {
        std::unique_ptr<USBAudioAPI> driver = api(scenario);
        if (!driver || !driver->setDeviceToActiveByName("R74"))
            return nullptr;
        mSim.clearCallLog();
        return driver;
    }

    // The lines of the call log whose names are among names, in order.
    QStringList callsOf(const QStringList& names) const
    {
        QStringList lines;
        for (const QString& line : mSim.callLog()) {
            // A log line is the function name followed by its arguments, separated by spaces.
            // "CloseDevice 3" is therefore matched by its first section, "CloseDevice".
            if (names.contains(line.section(' ', 0, 0)))
                lines << line;
        }
        return lines;
    }

private slots:
    // Runs once before the first test. The registry variable set here makes Init find the
    // simulated driver in the tests that follow.
    void initTestCase()
    {
        QVERIFY(mSim.isLoaded());
        qputenv(RegistryReader::FileVariable, registryOfTheBuild().toUtf8());
        mImage = QDir(qEnvironmentVariable("TMPDIR")).filePath("firmware.bin");
        QFile image(mImage);
        QVERIFY(image.open(QIODevice::WriteOnly));
        // The length matters: the firmware tests expect 2048 as the image size.
        image.write(QByteArray(2048, '\x7e'));
    }

    void initLogsTheVersionAndAcceptsTheSimulatedDriver()
    {
        QVERIFY(mSim.loadScenario(QByteArray()));
        USBAudioAPI driver;
        QTest::ignoreMessage(QtInfoMsg, "USBAudioAPI::Init //usb audio version API[5.13] SDK[5.13]");
        QVERIFY(driver.Init());
        QVERIFY(driver.isDriverInstalled());
        QVERIFY(driver.isApiVersionSupported());
        QCOMPARE(driver.activeDeviceName(), QString("None"));
        QCOMPARE(driver.activeDeviceHandle(), 0u);
        QCOMPARE(driver.dspProperties().countLimits()[0], 1024u);
    }

    // The minor version is compared as a whole number, so 5.9 is older than 5.13 although it would
    // be larger as a decimal. The log pads it to two digits, hence 5.09. The library stays loaded
    // after the refusal, so the driver counts as installed but not as supported.
    void olderDriverIsRefused()
    {
        QVERIFY(mSim.loadScenario(R"({ "apiVersion": "5.9" })"));
        USBAudioAPI driver;
        QTest::ignoreMessage(QtInfoMsg, "USBAudioAPI::Init //usb audio version API[5.09] SDK[5.13]");
        expectWarning("Init //failed to check api version");
        QVERIFY(!driver.Init());
        QVERIFY(driver.isDriverInstalled());
        QVERIFY(!driver.isApiVersionSupported());
        QCOMPARE(driver.dspProperties().countLimits()[0], DspPropertyHelper::NoLimit);
    }

    void withoutLibraryEverythingFails()
    {
        qputenv(RegistryReader::FileVariable, QDir(qEnvironmentVariable("TMPDIR")).filePath("none.ini").toUtf8());
        USBAudioAPI driver;
        QTest::ignoreMessage(QtInfoMsg, "USBAudioAPI::Init //usb audio version API[0.00] SDK[5.13]");
        expectWarning("Init //failed to check api version");
        QVERIFY(!driver.Init());
        // The registry file is valid again from here on, yet the object must stay without a
        // driver: the calls below do not trigger another load.
        qputenv(RegistryReader::FileVariable, registryOfTheBuild().toUtf8());
        QVERIFY(!driver.isDriverInstalled());
        QVERIFY(!driver.isApiVersionSupported());

        gWarnings.clear();
        // The calls below give many warnings, so they are collected and judged together afterwards
        // instead of being announced one by one.
        const QtMessageHandler previous = qInstallMessageHandler(collectWarning);
        QCOMPARE(driver.getNumberOfAvailableDevice(), 0u);
        QCOMPARE(driver.getNameOfAllDevice(), QStringList());
        QVERIFY(driver.getPropertiesOfAllDevice().isEmpty());
        // The old entry proves that the list is emptied even when the call fails.
        QStringList duplicates { "stale" };
        QVERIFY(!driver.getDuplicateNameOfAllDevice(duplicates));
        QVERIFY(duplicates.isEmpty());
        QVERIFY(!driver.isActiveDeviceConnected());
        QVERIFY(!driver.setDeviceToActiveByName("R74"));
        QCOMPARE(driver.getSampleRateOfActiveDevice(), 0u);
        QVERIFY(driver.getSampleRateOfActiveDeviceSupported().isEmpty());
        QVERIFY(!driver.setSampleRateOfActiveDevice(48000));
        QCOMPARE(driver.getBufferSizeOfActiveDevice(), 0u);
        QVERIFY(driver.getBufferSizeOfActiveDeviceSupported().isEmpty());
        QVERIFY(!driver.setBufferSizeOfActiveDevice(256));
        QVERIFY(!driver.getSafeModeOfActiveDevice());
        QVERIFY(!driver.setSafeModeOfActiveDevice(true));
        QCOMPARE(driver.setDFUStart(mImage), 0);
        QCOMPARE(driver.getDFUBytesCurrent(), 0u);
        QCOMPARE(driver.getDFUBytesTotal(), 0u);
        QCOMPARE(driver.getDFUPercentageComplete(), 0u);
        QVERIFY(!driver.setDFUTerminate());
        qInstallMessageHandler(previous);

        // First each collected warning must have the common form of method name and failure text;
        // then the listed ones must have occurred at least once.
        for (const QString& warning : gWarnings)
            QVERIFY2(QRegularExpression("^USBAudioAPI::\\w+ //(failed to|invalid device name)").match(warning).hasMatch(),
                qPrintable(warning));
        for (const char* expected : { "getNumberOfAvailableDevice //failed to enumerate devices",
                 "getSampleRateOfActiveDevice //failed to get current sample rate",
                 "getSampleRateOfActiveDeviceSupported //failed to get supported sample rates",
                 "getBufferSizeOfActiveDevice //failed to get asio instance details",
                 "getDFUPercentageComplete //failed to get dfu status", "setDFUTerminate //failed to end dfu proc",
                 "setDeviceToActiveByName //invalid device name" })
            QVERIFY2(gWarnings.contains("USBAudioAPI::" + QLatin1String(expected)), expected);
    }

    void devicesAndDuplicates_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("duplicates");
        QTest::newRow("none") << QStringList() << QStringList();
        QTest::newRow("one") << QStringList { "R74" } << QStringList();
        QTest::newRow("two R74") << QStringList { "R74", "R74" } << QStringList { "R74" };
        // Here b occurs three times and a twice, and each is reported once; R74 and c are single
        // and left out.
        QTest::newRow("sorted, once each") << QStringList { "b", "R74", "a", "b", "a", "b", "c" }
                                           << QStringList { "a", "b" };
        QTest::newRow("case matters") << QStringList { "R74", "r74" } << QStringList();
        // Code units decide the order, not the rules of a language: B is 0x42, b is 0x62 and é is
        // 0xE9.
        QTest::newRow("UTF-16 code unit order") << QStringList { "\u00e9", "b", "\u00e9", "B", "b", "B" }
                                                << QStringList { "B", "b", "\u00e9" };
    }
    void devicesAndDuplicates()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, duplicates);
        std::unique_ptr<USBAudioAPI> driver = api(devices(names));
        QVERIFY(driver);
        QCOMPARE(driver->getNumberOfAvailableDevice(), unsigned(names.size()));
        QCOMPARE(driver->getNameOfAllDevice(), names);
        QStringList found { "stale" };
        // The return value tells whether there are duplicates, so an empty result goes with false
        // even though the call itself worked.
        QCOMPARE(driver->getDuplicateNameOfAllDevice(found), !duplicates.isEmpty());
        QCOMPARE(found, duplicates);
        QVERIFY(!driver->isActiveDeviceConnected());
        // No device is active yet, so listing has to close each handle it opened.
        QCOMPARE(mSim.openHandleCount(), 0u);
    }

    // B cannot be opened and is left out, so C is second in the list while its driver index is
    // still 2. Opening by list position would pick index 1, which is B.
    void propertiesKeepTheirDriverIndex()
    {
        std::unique_ptr<USBAudioAPI> driver
            = api(R"({ "devices": [ { "name": "A" }, { "name": "B", "openFails": true }, { "name": "C" } ] })");
        QVERIFY(driver);
        expectWarning("getPropertiesOfAllDevice //failed to open device by index");
        const QList<USBAudioAPI::DeviceProperties> all = driver->getPropertiesOfAllDevice();
        QCOMPARE(all.size(), 2);
        QCOMPARE(all[1].productName(), QString("C"));
        QCOMPARE(all[1].index, 2u);

        // The index of the record is where the device is opened.
        expectWarning("getPropertiesOfAllDevice //failed to open device by index");
        QVERIFY(driver->setDeviceToActiveByName("C"));
        QCOMPARE(mSim.calls("OpenDeviceByIndex").last(), QString("OpenDeviceByIndex 2"));

        mSim.setFailure("GetDeviceProperties");
        // One warning for each of the three devices: A and C open but their properties cannot be
        // read, and B does not open at all.
        expectWarning("getNameOfAllDevice //failed to get device properties");
        expectWarning("getNameOfAllDevice //failed to open device by index");
        expectWarning("getNameOfAllDevice //failed to get device properties");
        QCOMPARE(driver->getNameOfAllDevice(), QStringList());
        // The handles opened for the failing reads are closed again; the one left belongs to the
        // active device.
        QCOMPARE(mSim.openHandleCount(), 1u);
    }

    void activeDeviceFollowsTheName()
    {
        std::unique_ptr<USBAudioAPI> driver = api(devices({ "A", "B" }));
        QVERIFY(driver);
        QVERIFY(driver->setDeviceToActiveByName("B"));
        QCOMPARE(driver->activeDeviceName(), QString("B"));
        QVERIFY(driver->activeDeviceHandle() != 0);
        // The first four calls are skipped because listing opens and closes both devices. Then B
        // is opened once just to make it the preferred ASIO device, closed, and opened again for
        // use. The simulator numbers handles upwards, so the temporary one is one below the active
        // one.
        QCOMPARE(callsOf({ "OpenDeviceByIndex", "SetPreferredASIODevice", "CloseDevice" }).mid(4),
            (QStringList { "OpenDeviceByIndex 1", QString("SetPreferredASIODevice %1 0").arg(driver->activeDeviceHandle() - 1),
                QString("CloseDevice %1").arg(driver->activeDeviceHandle() - 1), "OpenDeviceByIndex 1" }));
        QVERIFY(driver->isActiveDeviceConnected());
        QCOMPARE(mSim.openHandleCount(), 1u);

        // An unknown name keeps the active device.
        expectWarning("setDeviceToActiveByName //invalid device name");
        QVERIFY(!driver->setDeviceToActiveByName("R74"));
        QCOMPARE(driver->activeDeviceName(), QString("B"));
        QVERIFY(driver->isActiveDeviceConnected());
        QCOMPARE(mSim.openHandleCount(), 1u);
    }

    // Whatever the program does, one handle stays open for the active device.
    void exactlyOneHandleStaysOpen()
    {
        std::unique_ptr<USBAudioAPI> driver = api(devices({ "A", "B", "B" }));
        QVERIFY(driver);
        // Switching, listing names and reading properties all open devices for a moment, so the
        // count is taken after each of them. A handle left behind would raise it to 2.
        QVERIFY(driver->setDeviceToActiveByName("A"));
        QCOMPARE(mSim.openHandleCount(), 1u);
        QVERIFY(driver->setDeviceToActiveByName("B"));
        QCOMPARE(mSim.openHandleCount(), 1u);
        QCOMPARE(driver->getNameOfAllDevice().size(), 3);
        QCOMPARE(mSim.openHandleCount(), 1u);
        QVERIFY(driver->setDeviceToActiveByName("A"));
        QCOMPARE(mSim.openHandleCount(), 1u);
        driver->getPropertiesOfAllDevice();
        QVERIFY(driver->isActiveDeviceConnected());
        QCOMPARE(mSim.openHandleCount(), 1u);
        // The handle a renewed enumeration gives is the one that works.
        QCOMPARE(driver->getSampleRateOfActiveDevice(), 48000u);
    }

    void failedSwitchKeepsTheActiveName()
    {
        std::unique_ptr<USBAudioAPI> driver = activeApi();
        QVERIFY(driver);
        mSim.setFailure("CloseDevice");
        // The close fails twice, once while the devices are listed and once in the switch itself,
        // and each gives its own warning.
        expectWarning("getPropertiesOfAllDevice //failed to close device");
        expectWarning("setDeviceToActiveByName //failed to close device");
        QVERIFY(!driver->setDeviceToActiveByName("R74"));
        QCOMPARE(driver->activeDeviceName(), QString("R74"));
    }

    void sampleRates()
    {
        std::unique_ptr<USBAudioAPI> driver
            = activeApi(R"({ "devices": [ { "sampleRates": [48000, 96000], "sampleRate": 48000 } ] })");
        QVERIFY(driver);
        const TUsbAudio::Handle handle = driver->activeDeviceHandle();
        QCOMPARE(driver->getSampleRateOfActiveDeviceSupported(), (QList<unsigned> { 48000, 96000 }));
        // 44100 is not among the supported rates, so it is refused before SetSampleRate is called.
        QVERIFY(!driver->setSampleRateOfActiveDevice(44100));
        QCOMPARE(mSim.calls("SetSampleRate"), QStringList());
        // Two queries are logged: one from the getter above and one from the refused change, which
        // reads the supported rates first.
        QCOMPARE(mSim.calls("GetSupportedSampleRates"),
            QStringList(2, QString("GetSupportedSampleRates %1 64").arg(handle)));
        QVERIFY(driver->setSampleRateOfActiveDevice(96000));
        QCOMPARE(mSim.calls("SetSampleRate"), QStringList { QString("SetSampleRate %1 96000").arg(handle) });
        QCOMPARE(driver->getSampleRateOfActiveDevice(), 96000u);

        mSim.setFailure("GetCurrentSampleRate");
        expectWarning("getSampleRateOfActiveDevice //failed to get current sample rate");
        QCOMPARE(driver->getSampleRateOfActiveDevice(), 0u);
    }

    void bufferSizeAndSafeMode()
    {
        std::unique_ptr<USBAudioAPI> driver = activeApi(
            R"({ "devices": [ { "bufferSizes": [64, 128, 256, 512], "bufferSize": 256, "safeMode": false } ] })");
        QVERIFY(driver);
        QCOMPARE(driver->getBufferSizeOfActiveDevice(), 256u);
        QCOMPARE(driver->getBufferSizeOfActiveDeviceSupported(), (QList<unsigned> { 64, 128, 256, 512 }));
        QVERIFY(!driver->getSafeModeOfActiveDevice());
        // The instance number has to be fetched with the details before the info can be asked for,
        // so the order of these two calls is fixed.
        QCOMPARE(callsOf({ "GetASIOInstanceDetails", "GetASIOInstanceInfo" }).mid(0, 2),
            (QStringList { "GetASIOInstanceDetails 0", QString("GetASIOInstanceInfo %1").arg(kAsioInstance) }));

        QVERIFY(!driver->setBufferSizeOfActiveDevice(100));
        QVERIFY(driver->setBufferSizeOfActiveDevice(512));
        QVERIFY(driver->setSafeModeOfActiveDevice(true));
        QVERIFY(driver->getSafeModeOfActiveDevice());
        QVERIFY(driver->setBufferSizeOfActiveDevice(64));
        QVERIFY(driver->setSafeModeOfActiveDevice(false));
        const QString set = QString("SetASIOBufferPreferredSize %1 %2 ").arg(kAsioInstance).arg(kAsioWord);
        // Size and safe mode travel in the same call, with 65536 (0x10000) for safe mode on. Each
        // setter therefore has to repeat the other value: after 512 with the mode on, choosing 64
        // sends "64 65536", and switching the mode off sends "64 0". The refused size 100 leaves
        // no entry.
        QCOMPARE(mSim.calls("SetASIOBufferPreferredSize"),
            (QStringList { set + "512 0", set + "512 65536", set + "64 65536", set + "64 0" }));
        QCOMPARE(driver->getBufferSizeOfActiveDevice(), 64u);

        mSim.setFailure("SetASIOBufferPreferredSize");
        expectWarning("setSafeModeOfActiveDevice //failed to set asio buffer preferred size");
        QVERIFY(!driver->setSafeModeOfActiveDevice(true));
        mSim.setFailure("GetASIOInstanceInfo");
        expectWarning("getBufferSizeOfActiveDevice //failed to get asio instance info");
        QCOMPARE(driver->getBufferSizeOfActiveDevice(), 0u);
        // The details are read before the info, so the warning now names this earlier step.
        mSim.setFailure("GetASIOInstanceDetails");
        expectWarning("getSafeModeOfActiveDevice //failed to get asio instance details");
        QVERIFY(!driver->getSafeModeOfActiveDevice());
    }

    // Records come from outside the program: they are read within their bounds.
    void oversizedRecordsAreReadWithinBounds()
    {
        std::unique_ptr<USBAudioAPI> driver = api(R"({ "devices": [
            { "name": "R74", "nameUnterminated": true },
            { "name": "R74", "sampleRateCount": 100000, "bufferSizeCount": 4000000000 } ] })");
        QVERIFY(driver);
        const QStringList names = driver->getNameOfAllDevice();
        QCOMPARE(names.size(), 2);
        // Without a terminator the name ends where its room does: 1040 - 524 = 516 bytes, which is
        // 258 characters of two bytes.
        QCOMPARE(names[0].size(), (1040 - 524) / 2);
        QVERIFY(names[0].startsWith("R74R74R74"));

        // Only the second device matches, because the name of the first is 258 characters long.
        // The counts checked next are therefore the exaggerated ones.
        QVERIFY(driver->setDeviceToActiveByName("R74"));
        QCOMPARE(driver->activeDeviceName(), QString("R74"));
        const QList<unsigned> rates = driver->getSampleRateOfActiveDeviceSupported();
        // The record claims 100000 rates, but no more than 64 are read. The claimed 4000000000
        // buffer sizes do not even fit a signed 32-bit integer and are cut to 64 as well.
        QCOMPARE(rates.size(), 64);
        QCOMPARE(rates.mid(0, 3), (QList<unsigned> { 44100, 48000, 88200 }));
        const QList<unsigned> sizes = driver->getBufferSizeOfActiveDeviceSupported();
        QCOMPARE(sizes.size(), 64);
        QCOMPARE(sizes.mid(0, 2), (QList<unsigned> { 32, 64 }));
    }

    // Asking for the status moves the simulated download on by one step, so each row sees the
    // state after its first step: with 4 steps that is 512 of 2048 bytes, or 25 percent.
    void dfuPercentage_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<unsigned>("percent");
        QTest::addColumn<QString>("warning");
        QTest::newRow("a quarter") << QByteArray(R"("imageSize": 2048, "steps": 4)") << 25u << QString();
        // Plain integer division would give 100 / 1000 = 0; a download that has begun must show at
        // least 1.
        QTest::newRow("1 of 1000 is 1") << QByteArray(R"("imageSize": 1000, "steps": 1000)") << 1u << QString();
        QTest::newRow("all") << QByteArray(R"("imageSize": 1000, "steps": 1)") << 100u << QString();
        // Here 50000000 bytes times 100 is 5000000000, more than 32 bits hold. A wrapped product
        // of 705032704 would give about 7 percent instead of 50, so the calculation needs a wider
        // type.
        QTest::newRow("image above 42 MB") << QByteArray(R"("imageSize": 100000000, "steps": 2)") << 50u << QString();
        QTest::newRow("image near 4 GB") << QByteArray(R"("imageSize": 4000000000, "steps": 4)") << 25u << QString();
        QTest::newRow("failed state") << QByteArray(R"("imageSize": 2048, "steps": 4, "failAtStep": 1)") << 0u
                                      << QString("dfu failed");
        // A total of 0 cannot be divided by, so it has to give a warning and 0 percent.
        QTest::newRow("no total") << QByteArray(R"("imageSize": 2048, "steps": 4, "reportTotalZero": true)") << 0u
                                  << QString("dfu status totalBytes is 0");
    }
    void dfuPercentage()
    {
        QFETCH(QByteArray, script);
        QFETCH(unsigned, percent);
        QFETCH(QString, warning);
        std::unique_ptr<USBAudioAPI> driver = activeApi("{ \"dfu\": { " + script + " } }");
        QVERIFY(driver);
        // The start returns the image size, so a positive value means success and 0 means failure.
        QVERIFY(driver->setDFUStart(mImage) > 0);
        if (!warning.isEmpty())
            expectWarning("getDFUPercentageComplete //" + warning);
        QCOMPARE(driver->getDFUPercentageComplete(), percent);
        QVERIFY(driver->setDFUTerminate());
    }

    void dfuRunsToTheEnd()
    {
        std::unique_ptr<USBAudioAPI> driver = activeApi(R"({ "dfu": { "steps": 3 } })");
        QVERIFY(driver);
        QCOMPARE(driver->setDFUStart(mImage), 2048);
        // The three getters each ask for the status once and so use up the three steps. The second
        // one sees 2048 * 2 / 3 = 1365 bytes, and the third sees the end. Changing their order
        // changes the expected numbers.
        QCOMPARE(driver->getDFUBytesTotal(), 2048u);
        QCOMPARE(driver->getDFUBytesCurrent(), 1365u);
        QCOMPARE(driver->getDFUPercentageComplete(), 100u);
        QVERIFY(driver->setDFUTerminate());
        QCOMPARE(callsOf({ "LoadFirmwareImageFromFile", "GetFirmwareImageSize", "StartDfuDownload", "EndDfuProc",
                     "UnloadFirmwareImage" }),
            (QStringList { "LoadFirmwareImageFromFile 0", "GetFirmwareImageSize 0", "StartDfuDownload 0 0 0",
                "EndDfuProc", "UnloadFirmwareImage" }));
    }

    // The calls column holds the log up to the failing function and what follows it. After a
    // failed load there is nothing to undo, while a failed start has to unload the image again.
    void dfuFailuresUnwind_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("load") << "LoadFirmwareImageFromFile" << "failed to load firmware image from file"
                              << QStringList { "LoadFirmwareImageFromFile 0" };
        QTest::newRow("size") << "GetFirmwareImageSize" << "failed to get firmware image size"
                              << QStringList { "LoadFirmwareImageFromFile 0", "GetFirmwareImageSize 0" };
        QTest::newRow("start") << "StartDfuDownload" << "failed to start dfu download"
                               << QStringList { "LoadFirmwareImageFromFile 0", "GetFirmwareImageSize 0",
                                      "StartDfuDownload 0 0 0", "UnloadFirmwareImage" };
    }
    void dfuFailuresUnwind()
    {
        QFETCH(QString, failing);
        QFETCH(QString, warning);
        QFETCH(QStringList, calls);
        // The failure is part of the scenario and so is present from the beginning; activation
        // still works because it does not use the firmware functions.
        std::unique_ptr<USBAudioAPI> driver = activeApi(QStringLiteral(R"({ "failures": { "%1": true } })").arg(failing).toUtf8());
        QVERIFY(driver);
        expectWarning("setDFUStart //" + warning);
        QCOMPARE(driver->setDFUStart(mImage), 0);
        QCOMPARE(callsOf({ "LoadFirmwareImageFromFile", "GetFirmwareImageSize", "StartDfuDownload", "UnloadFirmwareImage" }),
            calls);
    }

    void dfuStatusAndEndFailures()
    {
        std::unique_ptr<USBAudioAPI> driver = activeApi(R"({ "failures": { "GetDfuStatus": true, "EndDfuProc": true } })");
        QVERIFY(driver);
        QVERIFY(driver->setDFUStart(mImage) > 0);
        expectWarning("getDFUBytesCurrent //failed to get dfu status");
        QCOMPARE(driver->getDFUBytesCurrent(), 0u);
        expectWarning("getDFUBytesTotal //failed to get dfu status");
        QCOMPARE(driver->getDFUBytesTotal(), 0u);
        expectWarning("getDFUPercentageComplete //failed to get dfu status");
        QCOMPARE(driver->getDFUPercentageComplete(), 0u);
        expectWarning("setDFUTerminate //failed to end dfu proc");
        QVERIFY(!driver->setDFUTerminate());
        // When the end call fails, the termination stops there and the image is not unloaded.
        QCOMPARE(mSim.calls("UnloadFirmwareImage"), QStringList());
    }

    void dfuNeedsTheActiveDevice()
    {
        std::unique_ptr<USBAudioAPI> driver = api();
        QVERIFY(driver);
        QCOMPARE(driver->activeDeviceName(), QString("None"));
        // The missing device is noticed before the image is touched, so nothing is loaded that
        // would have to be released.
        QCOMPARE(driver->setDFUStart(mImage), 0);
        QCOMPARE(mSim.calls("LoadFirmwareImageFromFile"), QStringList());
    }

    void conversionsForward()
    {
        // Full scale, 0 dB, is 33554432, which is 2 to the power of 25. The lower limit of -90 dB
        // maps to exactly 0, and 0 maps back to -90 because it has no finite logarithm.
        QCOMPARE(USBAudioAPI::dbToLinear(0, -90), qint64(33554432));
        QCOMPARE(USBAudioAPI::dbToLinear(-90, -90), qint64(0));
        QCOMPARE(USBAudioAPI::linearToDb(0), -90.0);
        QCOMPARE(USBAudioAPI::linearToDb(33554432), 0.0);
    }

    // Binding reads the format and the six counts from the new handle and
    // switches property 300 on; re-binding switches it off on the old one first.
    void dspFollowsTheActiveHandle()
    {
        // The counts lie on both sides of the limit: 2000 and 1025 are cut to 1024, while 1024
        // itself passes unchanged.
        std::unique_ptr<USBAudioAPI> driver
            = api(R"({ "devices": [ { "dsp": { "format": 2, "counts": [4, 2000, 8, 1024, 1025, 0] } } ] })");
        QVERIFY(driver);
        QVERIFY(driver->setDeviceToActiveByName("R74"));
        const TUsbAudio::Handle first = driver->activeDeviceHandle();
        const QString h = QString::number(first);
        // Property 42 is the format and is read first, since the counts are of use only if it
        // fits. Properties 100 to 105 are the six counts, and the switch comes last, when
        // everything has been read.
        QCOMPARE(callsOf({ "GetDspProperty", "SetDspProperty" }),
            (QStringList { "GetDspProperty " + h + " 42", "GetDspProperty " + h + " 100", "GetDspProperty " + h + " 101",
                "GetDspProperty " + h + " 102", "GetDspProperty " + h + " 103", "GetDspProperty " + h + " 104",
                "GetDspProperty " + h + " 105", "SetDspProperty " + h + " 300 1" }));
        const DspPropertyHelper& dsp = driver->dspProperties();
        QCOMPARE(dsp.handle(), first);
        QCOMPARE(dsp.formatWord(), 2u);
        QCOMPARE(dsp.counts(), (std::array<std::uint32_t, 6> { 4, 1024, 8, 1024, 1024, 0 }));
        QVERIFY(dsp.isEnabled());
        // The channel table and the per-output maps follow the counts.
        QCOMPARE(driver->channelTable().size(), 8 + 8 * (4 + 1024 + 8 + 1024 + 1024 + 0));
        QCOMPARE(driver->channelTable().left(8).toHex(), QByteArray("4d0000002d010000"));
        // The first, second and sixth counts give the outputs, 1028 maps in all; the other three
        // give the 2056 inputs that the map checked below holds.
        QCOMPARE(driver->outputChannelMaps().size(), 4 + 1024 + 0);
        QCOMPARE(driver->outputChannelMaps().first().kindCode, 5);
        QCOMPARE(driver->outputChannelMaps().last().kindCode, 4);
        QCOMPARE(driver->outputChannelMaps().first().inputs.size(), 8 + 1024 + 1024);

        mSim.clearCallLog();
        // Merely listing the names renews the active handle, so the DSP state has to move with it.
        // Property 300 is switched off on the old handle before that handle is closed, because
        // afterwards it could no longer be reached.
        driver->getNameOfAllDevice();
        const TUsbAudio::Handle second = driver->activeDeviceHandle();
        QVERIFY(second != first);
        const QStringList calls = callsOf({ "GetDspProperty", "SetDspProperty", "CloseDevice" });
        QCOMPARE(calls.mid(0, 3), (QStringList { "SetDspProperty " + h + " 300 0", "CloseDevice " + h,
                                      QString("GetDspProperty %1 42").arg(second) }));
        QCOMPARE(calls.last(), QString("SetDspProperty %1 300 1").arg(second));
        QCOMPARE(dsp.handle(), second);
    }

    // A format other than 2 ends the binding after the first read: no counts are fetched, property
    // 300 is written as 0 and no handle is kept. The channel table then consists of its eight-byte
    // head alone.
    void dspFormatMismatchLeavesItOff()
    {
        std::unique_ptr<USBAudioAPI> driver = api(R"({ "devices": [ { "dsp": { "format": 1 } } ] })");
        QVERIFY(driver);
        QVERIFY(driver->setDeviceToActiveByName("R74"));
        const QString h = QString::number(driver->activeDeviceHandle());
        QCOMPARE(callsOf({ "GetDspProperty", "SetDspProperty" }),
            (QStringList { "GetDspProperty " + h + " 42", "SetDspProperty " + h + " 300 0" }));
        QCOMPARE(driver->dspProperties().handle(), 0u);
        QVERIFY(!driver->dspProperties().isEnabled());
        QCOMPARE(driver->channelTable().toHex(), QByteArray("4d0000002d010000"));
        QVERIFY(driver->outputChannelMaps().isEmpty());
    }

    void dspHelperStatuses()
    {
        // The helper is tested here directly on a loaded library, without the API object: device 0
        // has the wrong format and device 1 a usable one.
        QVERIFY(mSim.loadScenario(R"({ "devices": [ { "dsp": { "format": 1 } }, { "name": "B" } ] })"));
        TUsbAudioApiDll library;
        QCOMPARE(library.LoadByPath(SimulatedR74::libraryPath(), true, 5, 13), 0u);
        library.get<TUsbAudioApiDll::EnumerateDevices>()();
        TUsbAudio::Handle wrongFormat = 0;
        TUsbAudio::Handle good = 0;
        QCOMPARE(library.get<TUsbAudioApiDll::OpenDeviceByIndex>()(0, &wrongFormat), 0u);
        QCOMPARE(library.get<TUsbAudioApiDll::OpenDeviceByIndex>()(1, &good), 0u);

        DspPropertyHelper dsp(library);
        QCOMPARE(dsp.enable(), TUsbAudio::StatusInvalidHandle);
        QCOMPARE(dsp.bind(wrongFormat), TUsbAudio::StatusVersionMismatch);
        // The format word that was read stays available after the refusal, so the reason can still
        // be seen.
        QCOMPARE(dsp.formatWord(), 1u);
        QCOMPARE(dsp.bind(good), 0u);
        QCOMPARE(dsp.enable(), 0u);
        mSim.clearCallLog();
        // Binding handle 0 reports an invalid handle but still releases the bound device first,
        // which the single logged call shows.
        QCOMPARE(dsp.bind(0), TUsbAudio::StatusInvalidHandle);
        QCOMPARE(mSim.callLog(), QStringList { QString("SetDspProperty %1 300 0").arg(good) });
        QCOMPARE(dsp.handle(), 0u);
        QVERIFY(!dsp.isEnabled());
        mSim.clearCallLog();
        // With nothing bound, a release succeeds without calling the driver.
        QCOMPARE(dsp.release(), 0u);
        QCOMPARE(mSim.callLog(), QStringList());

        // Without a library the missing function is reported ahead of the missing handle: enable
        // and release, which gave an invalid handle and 0 above, both give StatusFunctionMissing.
        TUsbAudioApiDll none;
        DspPropertyHelper unbound(none);
        QCOMPARE(unbound.bind(good), TUsbAudio::StatusFunctionMissing);
        QCOMPARE(unbound.enable(), TUsbAudio::StatusFunctionMissing);
        QCOMPARE(unbound.release(), TUsbAudio::StatusFunctionMissing);
    }

    // After the device returns, the same API object works again without choosing the device a
    // second time, and there is still just one open handle.
    void unpluggedDeviceIsNoLongerConnected()
    {
        std::unique_ptr<USBAudioAPI> driver = activeApi();
        QVERIFY(driver);
        QVERIFY(driver->isActiveDeviceConnected());
        mSim.setPlugged(false);
        QVERIFY(!driver->isActiveDeviceConnected());
        expectWarning("getSampleRateOfActiveDevice //failed to get current sample rate");
        QCOMPARE(driver->getSampleRateOfActiveDevice(), 0u);
        mSim.setPlugged(true);
        QVERIFY(driver->isActiveDeviceConnected());
        QCOMPARE(driver->getSampleRateOfActiveDevice(), 48000u);
        QCOMPARE(mSim.openHandleCount(), 1u);
    }
};

QTEST_GUILESS_MAIN(TestUSBAudioAPI)
#include "tst_usbaudioapi.moc"
