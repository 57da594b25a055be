#include "app/AppSettingsSubject.h"
#include "app/DebugConsole.h"
#include "app/SingleInstanceManager.h"
#include "connector/DeviceConnectorViewS1M1.h"
#include "support/SimulatedLink.h"
#include "mainwindow/MainWindow_R74.h"
#include "support/ChildProcess.h"
#include "support/FakeHidTransport.h"
#include "support/LinkOnlyR74Window.h"
#include "support/Screenshot.h"
#include "support/SimulatedR74.h"
#include "support/TestHttpServer.h"
#include "update/FirmwareUpdaterSelector.h"
#include "update/UpdaterBase.h"
#include "update/UpdaterWorkerThread.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

using namespace SimulatedLink;
using View = DeviceConnectorViewS1M1;

namespace {

constexpr int kLong = 15000;
constexpr int kHangGuard = 120000;

QList<MainWindow_Base*> mainWindows()
{
    QList<MainWindow_Base*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<MainWindow_Base*>(widget))
            windows << window;
    }
    return windows;
}

int threadCount()
{
    return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

QByteArray scenario(const QString& devices, const QString& extra = QString())
{
    return QStringLiteral("{ \"rebootMs\": 200, \"devices\": [ %1 ]%2 }").arg(devices, extra).toUtf8();
}

const QString kOneR74 = "{ \"name\": \"R74\" }";

// Runs in a child: a start window with the given registry file, closed by
// its title-bar button when asked; prints the page it shows.
int childMain(int argc, char** argv, const QString& mode)
{
    AppSettingsSubject::instance();
    QApplication app(argc, argv);
    QSettings().setValue("AutoCheckForUpdates", false);
    if (mode == "nodriver") {
        qputenv(RegistryReader::FileVariable, QByteArray("/nonexistent/registry.ini"));
        USBAudioAPI::instance().Init();
    } else if (!loadDriver()) {
        return 5;
    }
    int code = 0;
    {
        DeviceConnector connector;
        connector.showSeries("Series-R", r74Table());
        std::printf("page %d scanning %d\n", connector.view()->currentPage(), int(connector.isScanning()));
        std::fflush(stdout);
        if (mode == "close") {
            QTimer::singleShot(0, &connector, [&connector] {
                connector.findChild<QPushButton*>("closeButton")->click();
            });
            QTimer::singleShot(120000, &app, [] { QCoreApplication::exit(3); });
            code = app.exec();
            code = connector.isVisible() ? 4 : code;
        }
    }
    UpdaterWorkerThread::shutdown();
    return code;
}

// A child's manifest fetch is refused at once, as no server listens there.
QProcessEnvironment childEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUORVIX_UPDATE_SERVER", "http://127.0.0.1:1");
    return environment;
}

} // namespace

class TestDeviceConnector : public QObject
{
    Q_OBJECT

private:
    SimulatedR74 mSim;
    TestHttpServer mServer;
    CountingTransport* mLink = nullptr;
    std::unique_ptr<DeviceConnector> mConnector;

    DeviceConnector& showConnector()
    {
        mConnector = std::make_unique<DeviceConnector>();
        mConnector->showSeries("Series-R", r74Table());
        return *mConnector;
    }

    int page() const { return mConnector->view()->currentPage(); }

    // One scan, as the scan timer's tick makes it.
    bool scanOnce() const
    {
        QTimer* scan = mConnector->findChild<QTimer*>("mTimerConnector");
        return scan && QMetaObject::invokeMethod(scan, "timeout");
    }

    // The connector hidden behind an authenticated, shown main window.
    bool serving() const
    {
        MainWindow_Base* window = mConnector->mainWindow();
        return window && window->isVisible() && !mConnector->isVisible();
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
        mServer.setBody("/Jsons/UpdaterSeriesR.json", "{}");
        qputenv("QUORVIX_UPDATE_SERVER", mServer.url("").toUtf8());
        QVERIFY(loadDriver());
        mLink = installCountingTransport();
        QVERIFY(mLink);
        QCOMPARE(HidLink::instance().init(), 0);
        // The debug window exists, but QtTest keeps the messages.
        const QtMessageHandler testHandler = qInstallMessageHandler(nullptr);
        installDebugConsole();
        qInstallMessageHandler(testHandler);
        QSettings settings;
        settings.setValue("AutoCheckForUpdates", false);
        settings.setValue("Language", "English");
        settings.setValue("ScaleFactor", 1.5);
    }

    void init()
    {
        QVERIFY(mSim.loadScenario(scenario(kOneR74)));
        QVERIFY(mLink);
        mLink->reset();
    }

    void cleanup()
    {
        mConnector.reset();
        QTRY_VERIFY(mainWindows().isEmpty());
        QVERIFY(!HidLink::instance().isOpen());
    }

    void cleanupTestCase()
    {
        HidLink::instance().exit();
        releaseDebugConsole();
        UpdaterWorkerThread::shutdown();
    }

    void findsTheDeviceAndAuthenticatesInEachMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("page");
        QTest::newRow("Mobile") << 1 << int(MainWindow_R74::PageMble);
        QTest::newRow("Live streaming") << 2 << int(MainWindow_R74::PageLive);
        QTest::newRow("Pro audio") << 3 << int(MainWindow_R74::PageProf);
    }
    void findsTheDeviceAndAuthenticatesInEachMode()
    {
        QFETCH(int, mode);
        QVERIFY(mSim.loadScenario(scenario(QStringLiteral("{ \"name\": \"R74\", \"mode\": %1 }").arg(mode))));
        showConnector();
        // The first scan runs at once and finds it.
        QVERIFY(mConnector->mainWindow());
        QCOMPARE(page(), int(View::PageConnecting));
        QVERIFY(!mConnector->isScanning());
        QTRY_VERIFY_WITH_TIMEOUT(serving(), kLong);
        auto* window = qobject_cast<MainWindow_R74*>(mConnector->mainWindow());
        QVERIFY(window);
        QTEST(window->mode(), "page");
        QCOMPARE(window->windowTitle(), QString("Quorvane"));
        // Both windows show the one icon decoded once.
        QVERIFY(!window->windowIcon().isNull());
        QCOMPARE(window->windowIcon().cacheKey(), mConnector->windowIcon().cacheKey());
        QCOMPARE(mainWindows().size(), 1);
        // A busy machine may let the resend time pass before the reply is
        // handled; the reply ends the resending.
        QVERIFY(mLink->writes(Auth) >= 1);
        QVERIFY(mLink->writes(Auth) < MainWindow_Base::AuthTicksToFail);
        QCOMPARE(USBAudioAPI::instance().activeDeviceName(), QString("R74"));
        QCOMPARE(page(), int(View::PageConnecting));
        QCOMPARE(mConnector->size(), QSize(510, 390));
    }

    void twoDevicesAskForOneToBeRemoved()
    {
        QVERIFY(mSim.loadScenario(scenario(kOneR74 + ", " + kOneR74)));
        showConnector();
        QCOMPARE(page(), int(View::PageMultipleDevices));
        QCOMPARE(mConnector->view()->findChild<QLabel*>("Page4Label1")->text(),
            QString("Multiple devices detected. Please disconnect extra devices."));
        QVERIFY(mConnector->isScanning());
        QVERIFY(!mConnector->mainWindow());
        for (int scan = 0; scan < 2; ++scan) {
            QVERIFY(scanOnce());
            QCOMPARE(page(), int(View::PageMultipleDevices));
            QVERIFY(!mConnector->mainWindow());
        }
        // With the second one gone, a later scan takes the other.
        QVERIFY(mSim.loadScenario(scenario(kOneR74)));
        QTRY_VERIFY_WITH_TIMEOUT(serving(), kLong);
    }

    void otherDevicesAreIgnored()
    {
        QVERIFY(mSim.loadScenario(scenario("{ \"name\": \"Q8\" }, " + kOneR74 + ", { \"name\": \"Q8\" }")));
        showConnector();
        QVERIFY(mConnector->mainWindow());
        QTRY_VERIFY_WITH_TIMEOUT(serving(), kLong);
    }

    void noDeviceKeepsLooking()
    {
        QVERIFY(mSim.loadScenario(scenario(QString())));
        showConnector();
        QCOMPARE(page(), int(View::PageNoDevice));
        QVERIFY(mConnector->isScanning());
        for (int scan = 0; scan < 3; ++scan) {
            QVERIFY(scanOnce());
            QCOMPARE(page(), int(View::PageNoDevice));
            QVERIFY(!mConnector->mainWindow());
        }
        QVERIFY(mConnector->isVisible());
    }

    void silentDeviceFailsThenTheScanResumes()
    {
        QVERIFY(mSim.loadScenario(scenario(kOneR74, ", \"answerAuth\": false")));
        showConnector();
        QPointer<MainWindow_Base> first = mConnector->mainWindow();
        QVERIFY(first);
        QList<int> pages;
        QObject recording;
        connect(mConnector->view()->findChild<QStackedWidget*>(), &QStackedWidget::currentChanged, &recording,
            [&pages](int index) { pages << index; });
        // The window's requests are ticked here (the ticks a busy machine let
        // pass already are counted too): one every half second, and the tenth
        // tick without an answer fails, five seconds on.
        QTimer* resend = first->findChild<QTimer*>("mTimerAuth");
        QVERIFY(resend);
        QCOMPARE(resend->interval() * MainWindow_Base::AuthTicksToFail, 5000);
        QList<int> pageAtTick;
        connect(resend, &QTimer::timeout, &recording, [&] { pageAtTick << page(); });
        QTRY_VERIFY_WITH_TIMEOUT(first->isAuthenticating(), kLong);
        resend->stop();
        while (page() == int(View::PageConnecting) && pageAtTick.size() < 2 * MainWindow_Base::AuthTicksToFail)
            QVERIFY(QMetaObject::invokeMethod(resend, "timeout"));
        QCOMPARE(pageAtTick.size(), MainWindow_Base::AuthTicksToFail);
        QCOMPARE(pageAtTick.count(int(View::PageConnecting)), MainWindow_Base::AuthTicksToFail - 1);
        QCOMPARE(pageAtTick.last(), int(View::PageConnectionFailed));
        QCOMPARE(pages, QList<int> { int(View::PageConnectionFailed) });
        // Two seconds later the search starts again with a scan at once.
        QVERIFY(!mConnector->isScanning());
        QTimer* rescan = mConnector->findChild<QTimer*>("mTimerRescan");
        QVERIFY(rescan && rescan->isActive() && rescan->isSingleShot());
        QCOMPARE(rescan->interval(), 2000);
        rescan->stop();
        QTRY_COMPARE_WITH_TIMEOUT(mLink->writes(Auth), MainWindow_Base::AuthTicksToFail, kLong);
        QVERIFY(!mConnector->mainWindow());
        QTRY_VERIFY(!first);
        // The scan builds a new window for the still silent device.
        QVERIFY(QMetaObject::invokeMethod(rescan, "timeout"));
        QVERIFY(mConnector->mainWindow());
        QCOMPARE(pages.mid(1), (QList<int> { int(View::PageNoDevice), int(View::PageConnecting) }));
        QCOMPARE(page(), int(View::PageConnecting));
    }

    void unplugShowsTheSearchAndReplugBuildsANewWindow()
    {
        showConnector();
        QTRY_VERIFY_WITH_TIMEOUT(serving(), kLong);
        QPointer<MainWindow_Base> first = mConnector->mainWindow();
        mConnector->resize(100, 100);
        mSim.setPlugged(false);
        QTRY_VERIFY_WITH_TIMEOUT(mConnector->isVisible(), kLong);
        QCOMPARE(page(), int(View::PageNoDevice));
        QCOMPARE(mConnector->size(), QSize(510, 390));
        QVERIFY(mConnector->isScanning());
        QVERIFY(!mConnector->mainWindow());
        QTRY_VERIFY(!first);
        QVERIFY(FirmwareUpdaterSelector::updater()->currentVersion().isEmpty());
        mSim.setPlugged(true);
        QTRY_VERIFY_WITH_TIMEOUT(serving(), kLong);
        QVERIFY(mConnector->mainWindow() != nullptr);
        QCOMPARE(mainWindows().size(), 1);
    }

    void fiftyUnplugCyclesLeaveNothingBehind()
    {
        mConnector = std::make_unique<DeviceConnector>();
        mConnector->setMainWindowCreator("R74",
            [](DeviceConnector* connector) -> MainWindow_Base* { return new LinkOnlyR74Window(connector); });
        mConnector->showSeries("Series-R", r74Table());
        QTRY_VERIFY_WITH_TIMEOUT(serving(), kLong);
        const int threadsBefore = threadCount();
        const int topLevelsBefore = QApplication::topLevelWidgets().size();
        for (int cycle = 0; cycle < 50; ++cycle) {
            QPointer<MainWindow_Base> window = mConnector->mainWindow();
            mSim.setPlugged(false);
            QTRY_VERIFY_WITH_TIMEOUT(mConnector->isVisible() && !window, kLong);
            mSim.setPlugged(true);
            QTRY_VERIFY_WITH_TIMEOUT(serving(), kLong);
        }
        QCOMPARE(mainWindows().size(), 1);
        QCOMPARE(QApplication::topLevelWidgets().size(), topLevelsBefore);
        // Each connection has its reader and Sender; pooled helper threads of
        // Qt come and go, so only growth beyond them would be a leak.
        const int threadsAfter = threadCount();
        QVERIFY2(threadsAfter <= threadsBefore + 4, qPrintable(QString("%1 -> %2").arg(threadsBefore).arg(threadsAfter)));
    }

    void hidThatNeverOpensGivesTheFactoryPageUntilTheDeviceGoes()
    {
        QVERIFY(mSim.loadScenario(scenario("{ \"name\": \"R74\", \"vendorId\": 1, \"productId\": 2 }")));
        showConnector();
        QTRY_VERIFY_WITH_TIMEOUT(serving(), kLong);
        auto* window = qobject_cast<MainWindow_R74*>(mConnector->mainWindow());
        QCOMPARE(window->mode(), int(MainWindow_R74::PageFcty));
        QCOMPARE(mLink->openAttempts(), MainWindow_Base::OpenAttempts);
        QPointer<MainWindow_Base> guard = window;
        mSim.setPlugged(false);
        QTRY_VERIFY_WITH_TIMEOUT(mConnector->isVisible() && !guard, kLong);
        QCOMPARE(page(), int(View::PageNoDevice));
    }

    // Taking a window down while its reader sits in a read ends within the
    // read's bounded time-out. The link is what waits, so the window is the
    // link alone: the pages' teardown is plain work that a loaded machine
    // stretches at will.
    void discardingDoesNotHangOnABlockedRead()
    {
        FakeHidTransport* fake = FakeHidTransport::install();
        // The fake replaced the counting transport; it comes back however
        // this case ends, so that the next case does not use a freed one.
        const auto restore = qScopeGuard([this] {
            mConnector.reset();
            mLink = installCountingTransport();
        });
        mConnector = std::make_unique<DeviceConnector>();
        mConnector->setMainWindowCreator("R74",
            [](DeviceConnector* connector) -> MainWindow_Base* { return new LinkOnlyR74Window(connector); });
        mConnector->showSeries("Series-R", r74Table());
        QVERIFY(mConnector->mainWindow());
        QVERIFY(fake->waitUntilReadInside(kLong));
        QPointer<MainWindow_Base> window = mConnector->mainWindow();
        mConnector->in_widgetMainWindow_attributeChanged(QString(), "Disconnected", "1");
        // Only a guard against a hang: how long the teardown may wait is
        // bounded by the reads' time-outs, checked below.
        QTRY_VERIFY_WITH_TIMEOUT(!window, kHangGuard);
        QCOMPARE(fake->faults(), QStringList());
        // A read without a time-out would block until a report came, and a
        // silent device sends none: every read must give up on its own.
        const QList<int> timeouts = fake->readTimeouts();
        QVERIFY(!timeouts.isEmpty());
        for (int timeout : timeouts)
            QVERIFY2(timeout >= 0 && timeout <= HidLink::ReadTimeoutMs, qPrintable(QString::number(timeout)));
    }

    void closeButtonHides()
    {
        QVERIFY(mSim.loadScenario(scenario(QString())));
        showConnector();
        QVERIFY(!SingleInstanceManager::instance().hasTrayIcon());
        // Only the close result hides; other results leave the window alone.
        mConnector->done(mConnector->closeResult() + 1);
        QVERIFY(mConnector->isVisible());
        // Under the sanitizers on a loaded machine a child's start may take
        // far longer than it does at rest.
        const ChildResult child = runChild("close", childEnvironment(), 600000);
        QVERIFY2(!child.crashed && child.exitCode == 0,
            qPrintable(QString("exit code %1%2; %3")
                           .arg(child.exitCode)
                           .arg(child.crashed ? " (crashed or timed out)" : "")
                           .arg(QString::fromLocal8Bit(child.standardError))));
    }

    void missingDriverAsksForIt()
    {
        const ChildResult child = runChild("nodriver", childEnvironment());
        QVERIFY2(!child.crashed && child.exitCode == 0, child.standardError.constData());
        QVERIFY2(child.standardOutput.contains("page 2 scanning 0"), child.standardOutput.constData());
    }

    void unknownFamilyShowsNothing()
    {
        DeviceConnector connector;
        QTest::ignoreMessage(QtWarningMsg,
            "DeviceConnector::showSeries // series \"Series-X\" is not registered in mConnectViewCreators");
        connector.showSeries("Series-X", r74Table());
        QVERIFY(!connector.view());
        QVERIFY(!connector.isVisible());
        QVERIFY(!connector.isScanning());
    }

    void unknownModelIsNotBuilt()
    {
        QVERIFY(mSim.loadScenario(scenario(QString())));
        showConnector();
        QTest::ignoreMessage(QtWarningMsg, "DeviceConnector::in_widgetConnectView_attributeChanged // device \"Q8\" "
                                           "is not registered in mMainWindowCreators");
        mConnector->in_widgetConnectView_attributeChanged(QString(), "SelectDevice", "Q8");
        QCOMPARE(page(), int(View::PageNoDevice));
        QVERIFY(!mConnector->isScanning());
        QVERIFY(!mConnector->mainWindow());
    }

    void languageFollowsTheSettings()
    {
        QVERIFY(mSim.loadScenario(scenario(QString())));
        showConnector();
        AppSettingsSubject::instance().setLanguage("Chinese");
        QCOMPARE(mConnector->view()->findChild<QLabel*>("Page0Label1")->text(), QString("无设备连接"));
        AppSettingsSubject::instance().setLanguage("English");
        QCOMPARE(mConnector->view()->findChild<QLabel*>("Page0Label1")->text(), QString("No device connected"));
    }

    void hiddenWordOpensTheDebugWindow_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("opens");
        QTest::newRow("lower case") << "quillnest" << true;
        QTest::newRow("upper case after other letters") << "abcQUILLNEST" << true;
        QTest::newRow("digits and spaces are skipped") << "quill 42 nest" << true;
        QTest::newRow("completed as the 31st letter") << QString(22, 'x') + "quillnest" << false;
        QTest::newRow("another word") << "quillnets" << false;
    }
    void hiddenWordOpensTheDebugWindow()
    {
        QFETCH(QString, typed);
        QVERIFY(mSim.loadScenario(scenario(QString())));
        showConnector();
        QPlainTextEdit* console = debugConsoleWindow();
        QVERIFY(console);
        console->hide();
        // Empties what earlier cases left in the shared buffer.
        QTest::keyClicks(mConnector.get(), "quillnest");
        console->hide();
        QTest::keyClicks(mConnector.get(), typed);
        QTEST(console->isVisible(), "opens");
        console->hide();
    }

    void screenshots()
    {
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("QUORVIX_SCREENSHOT_DIR is not set");
        QVERIFY(mSim.loadScenario(scenario(QString())));
        showConnector();
        QVERIFY(QTest::qWaitForWindowExposed(mConnector.get()));
        QVERIFY(!saveScreenshot(mConnector.get(), "connector-searching").isEmpty());
        QVERIFY(mSim.loadScenario(scenario(kOneR74)));
        QTRY_VERIFY_WITH_TIMEOUT(serving(), kLong);
        QVERIFY(!saveScreenshot(mConnector->mainWindow(), "connector-connected-window").isEmpty());
    }
};

QUORVIX_TEST_MAIN_WITH_CHILD(TestDeviceConnector, childMain)
#include "tst_deviceconnector.moc"
