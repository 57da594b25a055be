/*
 * Runs the connector window through its update pages, with a local HTTP server for the manifest
 * and downloads, a simulated R74 and a launcher that starts nothing. The tests set the served
 * manifest and the device scenario, show the connector, click buttons by object name and read back
 * the page and its labels. The updater, the manifest, the device link and the settings are shared
 * by the whole process, so init() restores a common start and cleanup() destroys the connector.
 * What the first check is to find must be in place before showConnector(); a retry fetches again
 * and has to be waited for.
 */
#include "app/AppSettingsSubject.h"
#include "connector/DeviceConnectorViewS1M1.h"
#include "support/SimulatedLink.h"
#include "mainwindow/MainWindow_Base.h"
#include "support/Screenshot.h"
#include "support/SimulatedR74.h"
#include "support/TestHttpServer.h"
#include "support/ZipWriter.h"
#include "update/InstallerLauncher.h"
#include "update/ShellInstallerLauncher.h"
#include "update/UpdateManifest.h"
#include "update/UpdaterBase.h"
#include "update/UpdaterSoftware.h"
#include "update/UpdaterWorkerThread.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <atomic>

using namespace SimulatedLink;
using View = DeviceConnectorViewS1M1;

namespace {

// Upper limit in milliseconds for the waits. They poll and end as soon as their condition holds,
// so the large value costs time only when a test fails.
constexpr int kLong = 20000;
const char* const kManifestPath = "/Jsons/UpdaterSeriesR.json";

// Stands in for the setup program's start; the launch succeeds or not as told.
class PretendLauncher : public InstallerLauncher
{
public:
    // The updater takes the launcher over as a unique_ptr, so the count is shared: the test can
    // still read it after giving the launcher away.
    explicit PretendLauncher(std::shared_ptr<std::atomic<int>> launches)
        : mLaunches(std::move(launches))
    {
    }
    // Counts the call and reports a started setup, upon which the updater goes on to its exit
    // request.
    bool launchDetached(const QString&, const QString&, const QString&, QString*) override
    {
        ++*mLaunches;
        return true;
    }
    // Asks the real launcher for its pattern, so that no second copy here can drift away from it.
    QString setupPattern() const override { return ShellInstallerLauncher().setupPattern(); }

private:
    std::shared_ptr<std::atomic<int>> mLaunches;
};

// The three-argument arg() fills all places in one pass, so a percent sequence inside a URL is not
// taken for a place marker. The values go into the JSON unescaped and must hold no quotes or
// backslashes. A URL left out becomes an empty string.
QByteArray manifest(const QString& version, const QString& softwareUrl = QString(), const QString& firmwareUrl = QString())
{
    return QStringLiteral("{ \"Software\": { \"Win\": { \"Version\": \"%1\", \"URL\": \"%2\" } },"
                          "  \"Device\": { \"R74\": { \"Version\": \"7402333623\", \"URL\": \"%3\" } } }")
        .arg(version, softwareUrl, firmwareUrl)
        .toUtf8();
}

} // namespace

class TestConnectorUpdates : public QObject
{
    Q_OBJECT

private:
    SimulatedR74 mSim;
    TestHttpServer mServer;
    std::unique_ptr<DeviceConnector> mConnector;
    // Neither this count nor mExits is reset between tests. The comparisons with 0 and 1 hold
    // because Qt Test runs the slots in the order of their declaration, with the successful
    // hand-over after the failing downloads.
    std::shared_ptr<std::atomic<int>> mLaunches = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<int>> mExits = std::make_shared<std::atomic<int>>(0);
    QList<int> mPages;

    // showSeries() has settled the first update check when it returns, so callers read page()
    // straight away. The page recorder is connected after that and leaves out the pages of the
    // first check; with the connector as its context it ends with the connector.
    DeviceConnector& showConnector()
    {
        mConnector = std::make_unique<DeviceConnector>();
        mPages.clear();
        mConnector->showSeries("Series-R", r74Table());
        // Pages from here on.
        connect(mConnector->view()->findChild<QStackedWidget*>("stackedWidget"), &QStackedWidget::currentChanged,
            mConnector.get(), [this](int page) { mPages << page; });
        return *mConnector;
    }

    int page() const { return mConnector->view()->currentPage(); }
    QString text(const QString& label) const { return mConnector->view()->findChild<QLabel*>(label)->text(); }
    // Looks for a QAbstractButton, which covers push buttons and check boxes alike. click() emits
    // its signal before it returns, so a page change made in direct answer can be compared on the
    // next line.
    void click(const QString& button) { mConnector->view()->findChild<QAbstractButton*>(button)->click(); }

    QString serveFile(const QString& name, const QByteArray& contents)
    {
        mServer.setBody("/files/" + name, contents);
        return mServer.url("/files/" + name);
    }

    // Returns an empty path if the file cannot be opened. An older file of that name is
    // overwritten, and the QFile closes on return, so the contents are written out before the path
    // is used.
    QString localFile(const QString& name, const QByteArray& contents)
    {
        const QString path = QDir(qEnvironmentVariable("TMPDIR")).filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(contents);
        return path;
    }

    // A connector serving the simulated R74, which is then the active device.
    bool connected()
    {
        // With the check on, the 404 that init() serves would leave the window on the network
        // error page with the scan stopped, and the device would not be found.
        QSettings().setValue("AutoCheckForUpdates", false);
        if (!mSim.loadScenario("{ \"rebootMs\": 200, \"dfu\": { \"steps\": 30 } }"))
            return false;
        showConnector();
        return QTest::qWaitFor([this] { return mConnector->mainWindow() && mConnector->mainWindow()->isVisible(); },
            kLong);
    }

private slots:
    void initTestCase()
    {
        // As at start-up: the settings store's names come first.
        AppSettingsSubject::instance();
        QVERIFY(mSim.isLoaded());
        QVERIFY(mServer.start());
        // Under load the test's own server may answer late: the fetches and
        // downloads here are to succeed, so they wait as long as the test does.
        UpdaterBase::setTransferTimeouts(60000, 60000);
        // The address is known only once the server has started, and it has to be in the
        // environment before the first connector fetches a manifest.
        qputenv("QUORVIX_UPDATE_SERVER", mServer.url("").toUtf8());
        QVERIFY(loadDriver());
        QVERIFY(installCountingTransport());
        QCOMPARE(HidLink::instance().init(), 0);
        // The tests compare the English wording of the labels.
        QSettings().setValue("Language", "English");
        QSettings().setValue("ScaleFactor", 1.5);
        UpdaterSoftware* software = UpdaterSoftware::instance();
        software->setInstallerLauncher(std::make_unique<PretendLauncher>(mLaunches));
        // Counted on the GUI thread, as the program's own request quits there: the
        // count then comes after every progress report the updater posted before it.
        software->setExitRequest([exits = mExits] {
            // The handler holds its own share of the counter, since the updater that keeps it is
            // not owned by this test object.
            QMetaObject::invokeMethod(qApp, [exits] { ++*exits; }, Qt::QueuedConnection);
        });
    }

    // Runs before each test function and each data row. The common start is no device, the check
    // switched on and a manifest that answers 404, which the connector shows as a network error;
    // tests override what they need.
    void init()
    {
        // No device: the search runs but finds nothing.
        QVERIFY(mSim.loadScenario("{ \"devices\": [] }"));
        QSettings().setValue("AutoCheckForUpdates", true);
        TestHttpServer::Route missing;
        missing.status = 404;
        mServer.setRoute(kManifestPath, missing);
        // The manifest outlives a connector. Without this, a version fetched by an earlier test
        // could satisfy a wait for the one served now.
        UpdateManifest::clear();
    }

    void cleanup()
    {
        // The connector has to let go of the device link when it is destroyed; a link still open
        // here would carry over into the next test.
        mConnector.reset();
        QVERIFY(!HidLink::instance().isOpen());
    }

    void cleanupTestCase()
    {
        HidLink::instance().exit();
        UpdaterWorkerThread::shutdown();
    }

    // The installed version is 1.6.0. The rows without an offer leave the third column empty,
    // because it is compared only when an offer is expected.
    void onlyANewerVersionIsOffered_data()
    {
        QTest::addColumn<QByteArray>("manifest");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("available");
        QTest::newRow("beta above") << manifest("1.6.1") << true << "Available version : V1.6.1 Beta";
        QTest::newRow("release above") << manifest("1.7.0") << true << "Available version : V1.7.0";
        // Parts compare as numbers: 10 is above 6, though as text "1.10.0" would sort before
        // "1.6.0".
        QTest::newRow("two-digit minor") << manifest("1.10.0") << true << "Available version : V1.10.0";
        QTest::newRow("major only") << manifest("2") << true << "Available version : V2 Beta";
        QTest::newRow("same") << manifest("1.6.0") << false << "";
        QTest::newRow("same, shorter") << manifest("1.6") << false << "";
        QTest::newRow("older") << manifest("1.5.9") << false << "";
        // The major part decides first: 0 is below 1, however large the 60 after it.
        QTest::newRow("older by tens") << manifest("0.60.0") << false << "";
        QTest::newRow("empty") << manifest("") << false << "";
        QTest::newRow("unreadable") << manifest("latest") << false << "";
        // A suffix makes the whole version unreadable; it is not cut down to 1.7.0, which would be
        // offered.
        QTest::newRow("with suffix") << manifest("1.7.0-rc1") << false << "";
        QTest::newRow("no software entry") << QByteArray("{ \"Device\": {} }") << false << "";
    }
    void onlyANewerVersionIsOffered()
    {
        QFETCH(QByteArray, manifest);
        QFETCH(bool, offered);
        mServer.setBody(kManifestPath, manifest);
        showConnector();
        if (offered) {
            QCOMPARE(page(), int(View::PageUpdateAvailable));
            QTEST(text("Page6Label1"), "available");
            QCOMPARE(text("Page6Label2"), QString("Current version : V1.6.0"));
            // An open offer holds back the search, so that a device found meanwhile cannot replace
            // the page.
            QVERIFY(!mConnector->isScanning());
            // Declining goes on to look for the device.
            click("Page6PushButton1");
        }
        // Both ways end here: an offer that was declined and a check with nothing to offer.
        QCOMPARE(page(), int(View::PageNoDevice));
        QVERIFY(mConnector->isScanning());
    }

    void checkIsSkippedWhenSwitchedOff()
    {
        QSettings().setValue("AutoCheckForUpdates", false);
        // Far above the installed 1.6.0, so an offer would appear if the check were not skipped.
        mServer.setBody(kManifestPath, manifest("9.0.0"));
        showConnector();
        QCOMPARE(page(), int(View::PageNoDevice));
        QVERIFY(mConnector->isScanning());
        // The manifest is still fetched, for the rest of the program.
        QTRY_COMPARE_WITH_TIMEOUT(UpdateManifest::text({ "Software", "Win", "Version" }), QString("9.0.0"), kLong);
        // Compared again now that the manifest has arrived: a late answer must not open the offer
        // either.
        QCOMPARE(page(), int(View::PageNoDevice));
    }

    void retriesAfterANetworkError()
    {
        showConnector();
        QCOMPARE(page(), int(View::PageNetworkError));
        QVERIFY(!mConnector->isScanning());
        // The click shows the checking page at once, while the failure comes later through the
        // event loop.
        for (int retry = 0; retry < 3; ++retry) {
            click("Page7PushButton2");
            QCOMPARE(page(), int(View::PageChecking));
            QTRY_COMPARE_WITH_TIMEOUT(page(), int(View::PageNetworkError), kLong);
        }
        mServer.setBody(kManifestPath, manifest("1.6.0"));
        click("Page7PushButton2");
        QTRY_COMPARE_WITH_TIMEOUT(page(), int(View::PageNoDevice), kLong);
        QVERIFY(mConnector->isScanning());
        // The next scan's tick comes after whatever the check had left queued.
        QSignalSpy scanned(mConnector->findChild<QTimer*>("mTimerConnector"), &QTimer::timeout);
        QTRY_VERIFY_WITH_TIMEOUT(scanned.count() > 0, kLong);
        QCOMPARE(mPages.count(int(View::PageNoDevice)), 1);
        // Three failed retries and the one that succeeds make four. The first check is not among
        // them, as recording starts after it.
        QCOMPARE(mPages.count(int(View::PageChecking)), 4);
    }

    void retryCanEndInAnOffer()
    {
        showConnector();
        mServer.setBody(kManifestPath, manifest("1.7.0"));
        click("Page7PushButton2");
        QTRY_COMPARE_WITH_TIMEOUT(page(), int(View::PageUpdateAvailable), kLong);
        QVERIFY(!mConnector->isScanning());
        click("Page6PushButton1");
        QCOMPARE(page(), int(View::PageNoDevice));
        QVERIFY(mConnector->isScanning());
    }

    void theCheckBoxSwitchesTheCheckOff()
    {
        showConnector();
        auto* box = mConnector->view()->findChild<QCheckBox*>("Page7CheckBox");
        // The box reads "Don't check for updates", so ticking it stores false and clearing it
        // stores true.
        box->click();
        QCOMPARE(QSettings().value("AutoCheckForUpdates").toBool(), false);
        box->click();
        QCOMPARE(QSettings().value("AutoCheckForUpdates").toBool(), true);
        QCOMPARE(page(), int(View::PageNetworkError));
    }

    void failedSoftwareDownloadOffersARetry()
    {
        // Nothing is served under this path, so the download fails on the first try and on the
        // retry.
        mServer.setBody(kManifestPath, manifest("1.7.0", mServer.url("/files/missing.zip")));
        showConnector();
        click("Page6PushButton2");
        QCOMPARE(page(), int(View::PageProgress));
        QTRY_COMPARE_WITH_TIMEOUT(page(), int(View::PageSoftwareDownloadFailed), kLong);
        click("Page9PushButton2");
        QCOMPARE(page(), int(View::PageProgress));
        QTRY_COMPARE_WITH_TIMEOUT(page(), int(View::PageSoftwareDownloadFailed), kLong);
        click("Page9PushButton1");
        QCOMPARE(page(), int(View::PageNoDevice));
        QVERIFY(mConnector->isScanning());
        QCOMPARE(mLaunches->load(), 0);
    }

    // A good download whose installation cannot start leaves the user on the
    // retry page rather than on "Download Success" with no way on.
    void failedInstallationOffersARetry()
    {
        const QString url = serveFile("Quorvane_1.7.0.zip", "this is no archive");
        mServer.setBody(kManifestPath, manifest("1.7.0", url));
        showConnector();
        QCOMPARE(page(), int(View::PageUpdateAvailable));
        click("Page6PushButton2");
        QTRY_COMPARE_WITH_TIMEOUT(page(), int(View::PageSoftwareDownloadFailed), kLong);
        // Page 8 is no longer shown, but its label still tells that the download itself went
        // through and the step after it failed.
        QCOMPARE(text("Page8Label1"), QString("Download Success"));
        QCOMPARE(mLaunches->load(), 0);
        QCOMPARE(mExits->load(), 0);
    }

    void successfulDownloadHandsOverToTheInstaller()
    {
        ZipWriter archive;
        archive.add("QuorvaneSetup-1.7.0", QByteArray(300000, 's'));
        const QString url = serveFile("Quorvane_1.7.0.zip", archive.archive());
        mServer.setBody(kManifestPath, manifest("1.7.0", url));
        showConnector();
        click("Page6PushButton2");
        // The exit request is the last step of the hand-over, so the launch count and the progress
        // page are final once it is counted.
        QTRY_COMPARE_WITH_TIMEOUT(mExits->load(), 1, kLong);
        QCOMPARE(mLaunches->load(), 1);
        QCOMPARE(page(), int(View::PageProgress));
        QCOMPARE(text("Page8Label1"), QString("Download Success"));
        QCOMPARE(mConnector->view()->findChild<QProgressBar*>("Page8ProgressBar")->value(), 100);
        QVERIFY2(text("Page8Label2").contains(QRegularExpression("^.+ / .+ \\(.+\\)$")), qPrintable(text("Page8Label2")));
        saveScreenshot(mConnector.get(), "connector-download");
    }

    void mainWindowAsksForTheSoftwareUpdate()
    {
        QVERIFY(connected());
        // The connector gives up its main window at once, but the object is deleted later by the
        // event loop; the QPointer shows when that has happened.
        QPointer<MainWindow_Base> window = mConnector->mainWindow();
        mServer.setBody(kManifestPath, manifest("1.7.0", mServer.url("/files/missing.zip")));
        // connected() ran against the 404, so the updater has to be given the manifest with the
        // download address before the update is asked for.
        QVERIFY(UpdaterSoftware::instance()->fetchUpdateDataSync());
        mConnector->in_widgetMainWindow_attributeChanged("R74", "UpdateSoftware", QString());
        QVERIFY(mConnector->isVisible());
        QCOMPARE(page(), int(View::PageProgress));
        QVERIFY(!mConnector->mainWindow());
        QTRY_VERIFY(!window);
        QTRY_COMPARE_WITH_TIMEOUT(page(), int(View::PageSoftwareDownloadFailed), kLong);
        QVERIFY(!mConnector->isScanning());
    }

    void onlineFirmwareUpdate()
    {
        QVERIFY(connected());
        mServer.setBody(kManifestPath, manifest("1.6.0", QString(), mServer.url("/files/missing.bin")));
        QVERIFY(UpdaterSoftware::instance()->fetchUpdateDataSync());
        mConnector->in_widgetMainWindow_attributeChanged("R74", "UpdateFirmware", QString());
        QCOMPARE(page(), int(View::PageProgress));
        QVERIFY(!mConnector->mainWindow());
        QTRY_COMPARE_WITH_TIMEOUT(page(), int(View::PageFirmwareDownloadFailed), kLong);
        // With the file in place, the retry downloads it and runs the DFU.
        const QString url = serveFile("R74_FW7402333623.bin", QByteArray(8192, 'f'));
        mServer.setBody(kManifestPath, manifest("1.6.0", QString(), url));
        // The retry takes the address from the manifest already fetched; without a new fetch it
        // would ask for missing.bin again.
        QVERIFY(UpdaterSoftware::instance()->fetchUpdateDataSync());
        click("PageAPushButton2");
        QCOMPARE(page(), int(View::PageProgress));
        // This text appears while the progress page is still up; the success page follows a little
        // later.
        QTRY_COMPARE_WITH_TIMEOUT(text("Page8Label1"), QString("Complete update"), kLong);
        QCOMPARE(page(), int(View::PageProgress));
        QTRY_COMPARE_WITH_TIMEOUT(page(), int(View::PageDfuSuccessful), kLong);
        saveScreenshot(mConnector.get(), "connector-dfu-done");
        // Ok goes back to the search, which finds the device again.
        QVERIFY(mSim.loadScenario("{}"));
        click("PageCPushButton");
        // The first scan may find the device within the click, in which case the main window is
        // there and the scan has already stopped.
        QVERIFY(mConnector->isScanning() || mConnector->mainWindow());
        QTRY_VERIFY_WITH_TIMEOUT(mConnector->mainWindow() && !mConnector->isVisible(), kLong);
    }

    void firmwareFileFromTheFactoryPage_data()
    {
        QTest::addColumn<QString>("dfu");
        QTest::addColumn<int>("outcome");
        QTest::newRow("flashed") << "{ \"steps\": 30 }" << int(View::PageDfuSuccessful);
        QTest::newRow("refused") << "{ \"steps\": 30, \"failAtStep\": 10 }" << int(View::PageDfuFailed);
    }
    void firmwareFileFromTheFactoryPage()
    {
        QFETCH(QString, dfu);
        QVERIFY(connected());
        // Replaces the scenario connected() loaded, so that the row decides the outcome: 30 steps
        // run through, or a stop at step 10.
        QVERIFY(mSim.loadScenario(QStringLiteral("{ \"dfu\": %1 }").arg(dfu).toUtf8()));
        const QString path = localFile("R74_FW7402333623.bin", QByteArray(4096, 'f'));
        // Taken after connecting, so that mid() below leaves out the requests made up to here.
        const int requestsBefore = mServer.requestedPaths().size();
        // A path in the last argument flashes that file; the empty string in
        // onlineFirmwareUpdate() asks for a download.
        mConnector->in_widgetMainWindow_attributeChanged("R74", "UpdateFirmware", path);
        QCOMPARE(page(), int(View::PageProgress));
        QFETCH(int, outcome);
        QTRY_COMPARE_WITH_TIMEOUT(page(), outcome, kLong);
        // The file comes from disk. Only the start window's update check, which
        // a loaded machine may still be sending, reaches the server.
        const QStringList during = mServer.requestedPaths().mid(requestsBefore);
        for (const QString& requested : during)
            QVERIFY2(requested.endsWith("/Jsons/UpdaterSeriesR.json"), qPrintable(requested));
        QVERIFY(!mConnector->isScanning());
        // Ok goes back to the search, whose first scan finds the device.
        click(outcome == int(View::PageDfuFailed) ? "PageBPushButton" : "PageCPushButton");
        QVERIFY(mConnector->mainWindow());
        QCOMPARE(page(), int(View::PageConnecting));
    }
};

QTEST_MAIN(TestConnectorUpdates)
#include "tst_connectorupdates.moc"
