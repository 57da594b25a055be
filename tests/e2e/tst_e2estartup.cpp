#include "QuorvixRun.h"

#include "mainwindow/MainWindow_Base.h"
#include "support/ZipWriter.h"
#include "update/RecordingInstallerLauncher.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QTest>
#include <QThread>

#include <atomic>
#include <thread>

// The real program started against the simulated R74: the start window finds
// the one R74, its update check at start, and authentication into each mode.
class TestE2eStartup : public QObject
{
    Q_OBJECT

private:
    static constexpr int kLong = QuorvixRun::LongWaitMs;
    static constexpr const char* kAuth = QuorvixRun::AuthReport;
    static constexpr char kNeedSync[] = "0x1126 1"; // the device is asked for its whole state
    static constexpr const char* kAuthenticated = QuorvixRun::AuthenticatedReport;
    static constexpr char kMadeActive[] = "SetPreferredASIODevice"; // a window took the device as the active one

    static QByteArray scenarioInMode(int mode)
    {
        return QStringLiteral("{ \"devices\": [ { \"mode\": %1 } ] }").arg(mode).toUtf8();
    }

    // The last value sent for each parameter of the device's state (the
    // system group's requests, 0x11xx, left out).
    static QMap<int, int> stateValues(const QStringList& reports)
    {
        QMap<int, int> values;
        for (const QString& report : reports) {
            const int id = report.section(' ', 0, 0).toInt(nullptr, 16);
            if ((id & 0xFF00) != 0x1100)
                values.insert(id, report.section(' ', 1, 1).toInt());
        }
        return values;
    }

    // The simulated DFU's two outcomes and the start window's page for each:
    // the firmware flashed, or the device refusing it part-way.
    static void dfuOutcomes(const char* failedRow)
    {
        QTest::addColumn<QString>("dfu");
        QTest::addColumn<QString>("outcomePage");
        QTest::newRow("flashed") << "{ \"steps\": 30 }" << "PageC";
        QTest::newRow(failedRow) << "{ \"steps\": 30, \"failAtStep\": 10 }" << "PageB";
    }

    // The DFU ran once and its outcome page shows; the page's button leads
    // back to the search, which takes the device as the active one again.
    // The calls and reports before it are forgotten.
    static void leaveOutcomePage(QuorvixRun& run, const QString& page)
    {
        const QString ok = "DeviceConnector/" + page + "/" + page + "PushButton";
        QTRY_VERIFY_WITH_TIMEOUT(run.isShown(ok), kLong);
        QCOMPARE(run.countCalls("StartDfuDownload"), 1);
        QVERIFY(run.clearCalls());
        QVERIFY(run.control().clearReceivedReports());
        QVERIFY(run.click(ok));
        QTRY_VERIFY_WITH_TIMEOUT(run.countCalls(kMadeActive) >= 1, kLong);
    }

    // With QUORVIX_SCREENSHOT_DIR set, a picture of the start window's
    // progress page while a download from the run's server runs: the server
    // answers only in this process's event loop, so the download waits for
    // it while this looks without running the loop. (The program gives a
    // download five seconds without data; the page shows long before.)
    static void pictureOfTheProgressPage(QuorvixRun& run, const QString& name)
    {
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            return;
        QDeadlineTimer deadline(kLong);
        while (!run.isShown("DeviceConnector/Page8")) {
            QVERIFY(!deadline.hasExpired());
            QThread::msleep(20);
        }
        QVERIFY(run.picture("DeviceConnector", name));
    }

    // The user switches the device off and on again: off until the window's
    // presence check has listed the devices without it, then back, and a new
    // window authenticates.
    static void restartTheDevice(QuorvixRun& run)
    {
        QVERIFY(run.control().setPlugged(false));
        QVERIFY(run.clearCalls());
        QTRY_VERIFY_WITH_TIMEOUT(run.countCalls("EnumerateDevices") >= 2, kLong);
        QVERIFY(run.control().clearReceivedReports());
        QVERIFY(run.control().setPlugged(true));
        QVERIFY(run.waitForAuthenticated());
        QCOMPARE(run.receivedReports().first(), QString(kAuth));
    }

    // Ends the run as the session would and checks it ended cleanly.
    static void stopCleanly(QuorvixRun& run)
    {
        QCOMPARE(run.stop(), 0);
        QCOMPARE(run.faultReports(), QStringList());
    }

private slots:
    void authenticatesIntoEachMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QVariant>("storedPage");
        QTest::addColumn<int>("pageAfter");
        QTest::addColumn<QString>("workspaceFolder");
        // "R74/PageID": 3 Live, 4 Easy; mode 2 serves both and keeps the choice.
        QTest::newRow("Mobile") << 1 << QVariant() << 3 << "Mble";
        QTest::newRow("Live") << 2 << QVariant(3) << 3 << "Live";
        QTest::newRow("Easy") << 2 << QVariant(4) << 4 << "Tyro";
        QTest::newRow("Live by default") << 2 << QVariant() << 3 << "Live";
        QTest::newRow("Pro") << 3 << QVariant() << 3 << "Prof";
    }
    // The start page asks the device for its whole state once, and its
    // workspace lies beside the executable whatever folder the program was
    // started from; the page survives an unplug.
    void authenticatesIntoEachMode()
    {
        QFETCH(int, mode);
        QFETCH(QVariant, storedPage);
        QFETCH(int, pageAfter);
        QFETCH(QString, workspaceFolder);
        QuorvixRun run("mode");
        run.setScenario(scenarioInMode(mode));
        if (storedPage.isValid())
            run.setSetting("R74/PageID", storedPage);
        QVERIFY(run.start());
        QVERIFY(run.waitForAuthenticated());
        QCOMPARE(run.receivedReports().first(), QString(kAuth));
        QCOMPARE(run.countReports(kNeedSync), 1);
        const QDir workspaces(run.filePath("program/Workspace/R74/" + workspaceFolder));
        QVERIFY2(!workspaces.entryList({ "*.ini" }, QDir::Files).isEmpty(), qPrintable(workspaces.path()));
        QVERIFY(!QFileInfo::exists(run.filePath("root/Workspace")));
        // Unplugged on this page, the device gets a new window, which opens the same page.
        QVERIFY(run.replugAndReconnect());
        QCOMPARE(run.countReports(kNeedSync), 1);
        stopCleanly(run);
        QCOMPARE(run.setting("R74/PageID").toInt(), pageAfter);
    }

    // Started again, the page reopens its remembered workspace and sends it:
    // the device, whose every value of it differs this time, ends in the
    // state the first run left it in.
    void workspaceReopenedAfterRestart()
    {
        QuorvixRun run("reopen");
        run.setScenario(scenarioInMode(2));
        QVERIFY(run.start());
        QVERIFY(run.waitForAuthenticated());
        const QMap<int, int> sent = stateValues(run.receivedReports());
        QVERIFY(!sent.isEmpty());
        stopCleanly(run);
        const QString remembered = run.setting("R74/R74_Live_Workspace").toString();
        const QDir workspaces(run.filePath("program/Workspace/R74/Live"));
        QCOMPARE(workspaces.entryList({ "*.ini" }, QDir::Files), QStringList { "R74_Live_" + remembered + ".ini" });

        QStringList otherValues;
        for (auto it = sent.cbegin(); it != sent.cend(); ++it)
            otherValues.append(QString("\"%1\": %2").arg(it.key()).arg(it.value() + 1));
        run.setScenario(QStringLiteral("{ \"devices\": [ { \"mode\": 2, \"parameters\": { %1 } } ] }")
                            .arg(otherValues.join(", "))
                            .toUtf8());
        QVERIFY(run.start());
        QVERIFY(run.waitForAuthenticated());
        QCOMPARE(stateValues(run.receivedReports()), sent);
        for (auto it = sent.cbegin(); it != sent.cend(); ++it)
            QCOMPARE(run.control().parameter(0, unsigned(it.key())), std::optional<int>(it.value()));
        stopCleanly(run);
        QCOMPARE(run.setting("R74/R74_Live_Workspace").toString(), remembered);
        QCOMPARE(workspaces.entryList({ "*.ini" }, QDir::Files), QStringList { "R74_Live_" + remembered + ".ini" });
    }

    // A device that never answers "Auth" gets no main window: the window
    // asks once and on every tick until it gives up, the start window then
    // discards it, and a new window later asks anew; no heartbeat is ever
    // sent.
    void unansweredAuthenticationKeepsTrying()
    {
        QuorvixRun run("silent");
        run.setScenario(R"({ "answerAuth": false })");
        QVERIFY(run.start());
        const int askedByOneWindow = MainWindow_Base::AuthTicksToFail;
        // Each window asks for seconds before it gives up.
        QVERIFY(QuorvixRun::waitSlowly([&] { return run.countReports(kAuth) > askedByOneWindow; }));
        QVERIFY(!run.receivedReports().contains(kAuthenticated));
        stopCleanly(run);
    }

    // The driver lists an R74 whose HID interface never opens (it answers to
    // other USB identifiers): the window takes the device as the active one
    // and shows the factory page, sends nothing, and watches the driver's
    // list; when the device leaves it, the search starts again, and the next
    // R74 gets a new window.
    void factoryPageWhenHidNeverOpens()
    {
        QuorvixRun run("factory");
        run.setScenario(R"({ "devices": [ { "vendorId": 4660, "productId": 22136 } ] })");
        QVERIFY(run.start());
        QTRY_COMPARE_WITH_TIMEOUT(run.countCalls(kMadeActive), 1, kLong);
        QCOMPARE(run.control().request("connection").value_or(QStringList()), QStringList { "closed" });

        QVERIFY(run.control().setPlugged(false));
        QVERIFY(run.clearCalls());
        // The first listing after the unplug finds no R74; while the window
        // lives only its presence check lists devices.
        QTRY_VERIFY_WITH_TIMEOUT(run.countCalls("EnumerateDevices") >= 1, kLong);
        QVERIFY(run.control().setPlugged(true));
        QTRY_COMPARE_WITH_TIMEOUT(run.countCalls(kMadeActive), 1, kLong);
        QCOMPARE(run.receivedReports(), QStringList());
        stopCleanly(run);
    }

    // With "AutoCheckForUpdates" on, the start window asks the server first:
    // no newer version (or an older one) lets the search for the device go
    // on; an offer or a network error keeps the start window on its page,
    // and it lists no device while it waits for the user. (No device is
    // plugged in: what follows a search is the cases above.)
    void updateCheckAtStart_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("searches");
        QTest::newRow("this version") << 200 << QStringLiteral(QUORVIX_VERSION) << true;
        QTest::newRow("older version") << 200 << "0.0.1" << true;
        QTest::newRow("offer") << 200 << "99.0.0" << false;
        QTest::newRow("network error") << 500 << "" << false;
    }
    void updateCheckAtStart()
    {
        QFETCH(int, status);
        QFETCH(QString, version);
        QFETCH(bool, searches);
        QuorvixRun run("updatecheck");
        run.setScenario(R"({ "devices": [ { "present": false } ] })");
        TestHttpServer::Route route;
        route.status = status;
        route.body = QuorvixRun::manifest(version);
        route.contentType = "application/json";
        run.server().setRoute(QuorvixRun::ManifestPath, route);
        run.setSetting("AutoCheckForUpdates", true);
        QVERIFY(run.start());
        QTRY_VERIFY_WITH_TIMEOUT(run.server().requestedPaths().contains(QuorvixRun::ManifestPath), kLong);
        if (searches) {
            QTRY_VERIFY_WITH_TIMEOUT(run.countCalls("EnumerateDevices") > 0, kLong);
        } else {
            // The search would start as the page it stays on is shown.
            const QString stays = status == 200 ? "DeviceConnector/Page6" : "DeviceConnector/Page7";
            QTRY_VERIFY_WITH_TIMEOUT(run.isShown(stays), kLong);
            QCOMPARE(run.control().property("DeviceConnector", "scanning"), std::optional<QString>("false"));
            QCOMPARE(run.countCalls("EnumerateDevices"), 0);
        }
        stopCleanly(run);
    }

    // The simulator's input face on the update offer at start: queries read
    // the window, requests that name no usable widget are refused, a click
    // on "Cancel" reaches the program (the search for the device starts),
    // and the program ends cleanly while another client keeps asking.
    void inputFaceDrivesTheUpdateOffer()
    {
        QuorvixRun run("inputface");
        run.setScenario(R"({ "devices": [ { "present": false } ] })");
        run.server().setBody(QuorvixRun::ManifestPath, QuorvixRun::manifest("99.0.0"));
        run.setSetting("AutoCheckForUpdates", true);
        QVERIFY(run.start());
        const QString cancel = "DeviceConnector/Page6/Page6PushButton1";
        QTRY_COMPARE_WITH_TIMEOUT(run.widget(cancel).value_or(QStringList()),
            (QStringList { "QPushButton", "1", "1", "Cancel", "-" }), kLong);
        QCOMPARE(run.windows().filter(QRegularExpression("^\\tDeviceConnector\\t")).size(), 1);
        const QStringList texts = run.texts("DeviceConnector/Page6");
        QVERIFY2(texts.contains("Update") && texts.contains("Cancel"), qPrintable(texts.join('|')));
        QCOMPARE(run.control().property(cancel, "objectName"), std::optional<QString>("Page6PushButton1"));

        const QList<std::pair<QByteArray, QString>> refused {
            { "click NoWindow/Page6PushButton1", "error no such widget NoWindow/Page6PushButton1" },
            { "widget DeviceConnector/NoButton", "error no such widget DeviceConnector/NoButton" },
            { "texts DeviceConnector/Page6PushButton1#1", "error no such widget DeviceConnector/Page6PushButton1#1" },
            { "click DeviceConnector/Page7PushButton1", "error not visible DeviceConnector/Page7PushButton1" },
            { "click " + cancel.toUtf8() + " 3", "error usage: click <path> [x y]" },
            { "key " + cancel.toUtf8() + " NoSuchKey", "error usage: key <path> <name>" },
            { "combo " + cancel.toUtf8() + " Cancel", "error not a combo box" },
            { "property " + cancel.toUtf8(), "error usage: property <path> <name>" },
        };
        for (const auto& [request, error] : refused) {
            QVERIFY2(!run.control().request(request), request.constData());
            QCOMPARE(run.control().lastError(), error);
        }

        QCOMPARE(run.countCalls("EnumerateDevices"), 0);
        QVERIFY(run.click(cancel));
        QTRY_VERIFY_WITH_TIMEOUT(run.countCalls("EnumerateDevices") > 0, kLong);

        std::atomic<bool> stopping { false };
        std::atomic<int> asked { 0 };
        std::thread asker([&] {
            SimControlClient client(run.filePath("control"));
            while (!stopping) {
                client.request(asked % 2 ? "windows" : "texts DeviceConnector", 2000);
                ++asked;
            }
        });
        QTRY_VERIFY_WITH_TIMEOUT(asked > 2, kLong);
        const int exitCode = run.stop();
        stopping = true;
        asker.join();
        QCOMPARE(exitCode, 0);
        QCOMPARE(run.faultReports(), QStringList());
    }

    // The offer's "Update" downloads the archive from the server, takes its
    // setup program out, hands it over (to the recorder: nothing downloaded
    // is run) and the program ends by itself with code 0; the same in each
    // language, the offer saying it in that language.
    void softwareUpdateHandsOverAndExits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("available");
        QTest::addColumn<QString>("updateText");
        QTest::newRow("English") << "English" << "Available version : V99.0.0" << "Update";
        QTest::newRow("Chinese") << "Chinese" << "最新版本 : V99.0.0" << "更新";
    }
    void softwareUpdateHandsOverAndExits()
    {
        QFETCH(QString, language);
        QFETCH(QString, available);
        QFETCH(QString, updateText);
        QuorvixRun run("software");
        run.setSetting("Language", language);
        run.setScenario(R"({ "devices": [ { "present": false } ] })");
        const QByteArray setup = "#!/bin/sh\nexit 3\n";
        ZipWriter archive;
        archive.add("QuorvaneSetup-99.0.0", setup);
        QVERIFY(run.server().start()); // the manifest names the archive by the server's port
        run.server().setBody("/files/Quorvane_99.0.0.zip", archive.archive());
        const QString url = run.server().url("/files/Quorvane_99.0.0.zip");
        run.server().setBody(QuorvixRun::ManifestPath, QuorvixRun::manifest("99.0.0", "0", url));
        run.setSetting("AutoCheckForUpdates", true);
        const QString record = run.filePath("installer.record");
        run.setEnvironment(RecordingInstallerLauncher::FileVariable, record);
        QVERIFY(run.start());
        const QString update = "DeviceConnector/Page6/Page6PushButton2";
        QTRY_COMPARE_WITH_TIMEOUT(run.widget(update).value_or(QStringList()),
            (QStringList { "QPushButton", "1", "1", updateText, "-" }), kLong);
        QCOMPARE(run.control().widgetText("DeviceConnector/Page6/Page6Label1"), std::optional<QString>(available));
        QVERIFY(run.picture("DeviceConnector", "update-offer-" + language));
        QVERIFY2(run.click(update), qPrintable(run.control().lastError()));
        pictureOfTheProgressPage(run, "update-progress-" + language);
        // The download is served by this process's loop: wait in it.
        QTRY_VERIFY_WITH_TIMEOUT(!run.isRunning(), kLong);
        QCOMPARE(run.waitForExit(), 0);
        QCOMPARE(run.faultReports(), QStringList());

        QFile recorded(record);
        QVERIFY(recorded.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(recorded.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        const QStringList handOver = lines.first().split('\t');
        QCOMPARE(handOver.size(), 3);
        QCOMPARE(QFileInfo(handOver[0]).fileName(), QString("QuorvaneSetup-99.0.0"));
        QCOMPARE(QFileInfo(handOver[0]).absolutePath(), QFileInfo(handOver[2]).absoluteFilePath());
        QFile setupProgram(handOver[0]);
        QVERIFY(setupProgram.open(QIODevice::ReadOnly));
        QCOMPARE(setupProgram.readAll(), setup);
        // The download's own folder goes with the program; the private
        // folder is the installer process's to remove.
        QCOMPARE(QFileInfo(handOver[1]).fileName(), QString("Quorvane_99.0.0.zip"));
        QVERIFY(!QFileInfo::exists(QFileInfo(handOver[1]).absolutePath()));
        QVERIFY(run.server().requestedPaths().contains("/files/Quorvane_99.0.0.zip"));
    }

    // On the factory page (the HID interface never opens) the user picks a
    // firmware file in the file dialog, typed into its name field while the
    // dialog's own loop runs; the simulated device's DFU then flashes it or
    // refuses it, and the start window's outcome page leads back to the search.
    void firmwareFileFromTheFactoryPage_data() { dfuOutcomes("refused"); }
    void firmwareFileFromTheFactoryPage()
    {
        QFETCH(QString, dfu);
        QFETCH(QString, outcomePage);
        QuorvixRun run("factoryfile");
        run.setScenario(QStringLiteral("{ \"devices\": [ { \"vendorId\": 4660, \"productId\": 22136 } ], \"dfu\": %1 }")
                            .arg(dfu)
                            .toUtf8());
        const QString firmware = run.filePath("R74_FW7402333623.bin");
        QFile file(firmware);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(4096, 'f')) == 4096);
        file.close();
        QVERIFY(run.start());
        const QString manual = "MainWindow_R74/PageFctyPushButton2";
        QTRY_VERIFY_WITH_TIMEOUT(run.isShown(manual), kLong);
        QVERIFY2(run.click(manual), qPrintable(run.control().lastError()));
        QTRY_VERIFY_WITH_TIMEOUT(run.windows().value(0).contains("\tQFileDialog\t"), kLong);
        QCOMPARE(run.windows().value(0).section('\t', 2, 3), QString("Select Firmware File\tmodal"));
        QVERIFY(run.type("*/fileNameEdit", firmware));
        QTRY_COMPARE_WITH_TIMEOUT(run.control().widgetText("*/fileNameEdit"), std::optional<QString>(firmware), kLong);
        QVERIFY(run.key("*/fileNameEdit", "Return"));

        leaveOutcomePage(run, outcomePage);
        if (QTest::currentTestFailed())
            return;
        stopCleanly(run);
    }

    // With automatic checks on, a device whose firmware is older than the
    // server's is offered the update in a modal box; its "Update" hands the
    // device over, the firmware is downloaded from the server and the
    // simulated DFU flashes it or fails, and the outcome page's button leads
    // back to the search, which takes the device again: flashed, it restarts
    // by itself and authenticates; after a failure it stays in its update
    // mode until the user restarts it, and then authenticates.
    void onlineFirmwareUpdateFromTheOffer_data() { dfuOutcomes("failed"); }
    void onlineFirmwareUpdateFromTheOffer()
    {
        QFETCH(QString, dfu);
        QFETCH(QString, outcomePage);
        QuorvixRun run("firmwareoffer");
        run.setScenario(QStringLiteral("{ \"devices\": [ { \"mode\": 2 } ], \"dfu\": %1 }").arg(dfu).toUtf8());
        QVERIFY(run.server().start()); // the manifest names the file by the server's port
        const QString path = "/files/R74_FW7402333699.bin";
        run.server().setBody(path, QByteArray(8192, 'f'));
        run.server().setBody(QuorvixRun::ManifestPath,
            QuorvixRun::manifest(QUORVIX_VERSION, "7402333699", QString(), run.server().url(path)));
        run.setSetting("AutoCheckForUpdates", true);
        QVERIFY(run.start());
        QTRY_VERIFY_WITH_TIMEOUT(run.windows().value(0).endsWith("\tmodal"), kLong);
        const QStringList offer = run.texts("*");
        QVERIFY2(offer.contains("Update") && offer.contains("Cancel"), qPrintable(offer.join('|')));
        QVERIFY(run.click("*/PushButton2"));

        leaveOutcomePage(run, outcomePage);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(run.server().requestedPaths().contains(path));
        if (outcomePage == "PageB") {
            // Still in its update mode, the device has no HID side: the
            // window shows the factory page until the user restarts it.
            QTRY_VERIFY_WITH_TIMEOUT(run.isShown("MainWindow_R74/PageFctyPushButton1"), kLong);
            QVERIFY(!run.receivedReports().contains(kAuthenticated));
            restartTheDevice(run);
        } else {
            QVERIFY(run.waitForAuthenticated());
        }
        stopCleanly(run);
    }
};

QTEST_MAIN(TestE2eStartup)
#include "tst_e2estartup.moc"
