/*
 * Runs the R74 window against a simulated device and checks two things: which values it writes
 * over the link, and which attribute changes it reports outwards. Most tests take their window
 * from the shared connection helper, clear the link's log, emit a page's signal by hand and then
 * read the log or a signal spy. The two tests that end or lose the link themselves load a scenario
 * and build their own window, and the factory page test uses a window that is never started. The
 * log has to be cleared after the connection's own writes, or these would be counted as the tested
 * action's.
 */
#include "app/AppSettingsSubject.h"
#include "app/SingleInstanceManager.h"
#include "app/WorkspaceObserver.h"
#include "app/WorkspaceSubject.h"
#include "driver/USBAudioManager.h"
#include "effects/R74_PrivateWidget1.h"
#include "mainwindow/MainWindow_R74.h"
#include "settings/R74_PrivateWidget7.h"
#include "settings/WidgetAbout1.h"
#include "mainwindow/R74Connection.h"
#include "update/UpdaterWorkerThread.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QTest>

using namespace SimulatedLink;
using Report = QList<QVariant>;

namespace {

// Upper bound in milliseconds for the waits below; a wait ends as soon as its condition holds.
constexpr int kLong = R74Connection::kLong;
constexpr int FirmwareSelected = 0x111D;
constexpr int UpdateFirmware = 0x111F;

} // namespace

class TestR74Updates : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests: set up once in initTestCase, but torn down after each test and each
    // data row, so a test has to connect or load a scenario itself.
    R74Connection mR74;

private slots:
    void initTestCase()
    {
        AppSettingsSubject::instance();
        QVERIFY(mR74.setUp());
    }

    // Runs before each test and each data row. Removing "R74" also removes the keys below it, such
    // as "R74/PageLiveWidth", so a layout stored by one test cannot reach the next. The workspace
    // directory is relative to the working directory.
    void init()
    {
        QSettings().remove("R74");
        QDir("Workspace").removeRecursively();
    }

    void cleanup() { QVERIFY(mR74.tearDown()); }

    void cleanupTestCase()
    {
        HidLink::instance().exit();
        UpdaterWorkerThread::shutdown();
    }

    // The first scale change a window sees comes from its own authentication;
    // a window built after a reconnection keeps the user's layout too.
    void reconnectionKeepsTheLayout()
    {
        MainWindow_R74* window = mR74.connectInMode(2);
        QVERIFY(window);
        auto* splitter = window->findChild<QSplitter*>("PageLiveSplitterIE_MLO");
        splitter->setSizes({ 300, 1200 });
        // setSizes() does not emit splitterMoved, which Qt keeps for a moved handle, so the signal
        // is emitted by hand to have the window store the state.
        emit splitter->splitterMoved(300, 1);
        const QByteArray state = QSettings().value("R74/PageLiveFactor1").toByteArray();
        QCOMPARE(state, splitter->saveState());
        window->resize(1800, window->height());
        QCOMPARE(QSettings().value("R74/PageLiveWidth").toInt(), 1800);

        // The guarded pointer turns null when the first window is destroyed. Waiting for that
        // before plugging in again matters: the next wait, for a visible main window, could
        // otherwise be met by the old one.
        QPointer<MainWindow_Base> first = mR74.connector()->mainWindow();
        mR74.sim().setPlugged(false);
        QTRY_VERIFY_WITH_TIMEOUT(!first, kLong);
        mR74.sim().setPlugged(true);
        QTRY_VERIFY_WITH_TIMEOUT(mR74.connector()->mainWindow() && mR74.connector()->mainWindow()->isVisible(), kLong);
        auto* second = qobject_cast<MainWindow_R74*>(mR74.connector()->mainWindow());
        // The second window has been built and shown by now, so these checks catch a start that
        // overwrites the stored layout with its own default sizes.
        QCOMPARE(QSettings().value("R74/PageLiveFactor1").toByteArray(), state);
        QCOMPARE(QSettings().value("R74/PageLiveWidth").toInt(), 1800);
        QCOMPARE(second->width(), 1800);
    }

    void theAudioValuesFillTheHeadersAndTheAudioPage()
    {
        MainWindow_R74* window = mR74.connectInMode(2);
        QVERIFY(window);
        USBAudioAPI& api = USBAudioAPI::instance();
        const QList<unsigned> rates = api.getSampleRateOfActiveDeviceSupported();
        const QList<unsigned> sizes = api.getBufferSizeOfActiveDeviceSupported();
        // The boxes are compared with these lists by count, so empty lists would let boxes that
        // were never refilled pass.
        QVERIFY(!rates.isEmpty() && !sizes.isEmpty());
        for (auto* box : window->findChildren<QComboBox*>()) {
            // Blocked so that emptying a box is not taken for a choice of sample rate or buffer
            // size.
            const QSignalBlocker quiet(box);
            box->clear();
        }
        // One signal has to refill both kinds of box, though it names only the sample rate. Its
        // value is no rate at all, so the expected entries can only come from the audio interface.
        emit USBAudioManager::instance().attributeChanged("SampleRate", "any value");
        const QStringList heads { "PageMble", "PageLive", "PageProf" };
        for (const QString& name : heads) {
            QWidget* page = window->findChild<QWidget*>(name);
            auto* rateBox = page->findChild<QComboBox*>("SampleRate");
            auto* sizeBox = page->findChild<QComboBox*>("BufferSize");
            QCOMPARE(rateBox->count(), rates.size());
            QCOMPARE(rateBox->currentText(), QString::number(api.getSampleRateOfActiveDevice()));
            QCOMPARE(sizeBox->count(), sizes.size());
            QCOMPARE(sizeBox->currentText(), QString::number(api.getBufferSizeOfActiveDevice()));
        }
        // These two pages' boxes were emptied above as well and must stay empty.
        for (const char* name : { "PageFcty", "PageTyro" }) {
            QWidget* page = window->findChild<QWidget*>(name);
            for (auto* box : page->findChildren<QComboBox*>())
                QCOMPARE(box->count(), 0);
        }
        auto* audioPage = window->findChild<QWidget*>("SettingsAudio");
        QCOMPARE(audioPage->findChild<QComboBox*>("comboBox1")->count(), rates.size());
        QCOMPARE(audioPage->findChild<QComboBox*>("comboBox2")->count(), sizes.size());
    }

    void displayModeChoiceSwitchesOrAsksTheDevice()
    {
        QPointer<MainWindow_R74> window = mR74.connectInMode(2);
        QVERIFY(window);
        QVERIFY(mR74.needSyncWritten());
        auto* devicePage = window->findChild<R74_PrivateWidget7*>("SettingsDevice");
        auto* settings = window->findChild<QWidget*>("Settings");
        settings->show();
        mR74.link().reset();
        emit devicePage->attributeChanged("SettingsDevice", "DisplayMode", "Easy mode");
        QCOMPARE(window->mode(), int(MainWindow_R74::PageTyro));
        QVERIFY(!settings->isVisible());
        // Another attribute of the page is no mode choice.
        emit devicePage->attributeChanged("SettingsDevice", "Brightness", "Live streaming mode");
        // The value sent names a valid mode, so staying on the Easy page shows that the
        // attribute's name decides.
        QCOMPARE(window->mode(), int(MainWindow_R74::PageTyro));
        QVERIFY(mR74.needSyncWritten());
        QVERIFY(mR74.settled(*window));
        QCOMPARE(mR74.link().writes(FirmwareSelected), 0);

        // From the Easy page the Live page is the same device mode: only the
        // page changes.
        settings->show();
        mR74.link().reset();
        emit devicePage->attributeChanged("SettingsDevice", "DisplayMode", "Live streaming mode");
        QCOMPARE(window->mode(), int(MainWindow_R74::PageLive));
        QVERIFY(!settings->isVisible());
        QVERIFY(mR74.needSyncWritten());
        QCOMPARE(mR74.link().writes(FirmwareSelected), 0);

        settings->show();
        mR74.link().reset();
        emit devicePage->attributeChanged("SettingsDevice", "DisplayMode", "Pro audio mode");
        // The Pro page needs another device mode, so the choice alone changes nothing on screen:
        // page and dialog stay while the request, value 3, goes out once.
        QCOMPARE(window->mode(), int(MainWindow_R74::PageLive));
        QVERIFY(settings->isVisible());
        // The device restarts in its new mode; the next window shows the page.
        QTRY_COMPARE_WITH_TIMEOUT(mR74.link().valuesOf(FirmwareSelected), QList<int> { 3 }, kLong);
    }

    void softwareUpdateIsOnlyReported()
    {
        MainWindow_R74* window = mR74.connectInMode(1);
        QVERIFY(window);
        QVERIFY(mR74.needSyncWritten());
        mR74.link().reset();
        QSignalSpy reports(window, &MainWindow_Base::attributeChanged);
        // The connector takes the report over; its own reaction is not ours.
        disconnect(window, nullptr, mR74.connector(), nullptr);
        auto* about = window->findChild<WidgetAbout1*>("SettingsAbout");
        emit about->attributeChanged("SettingsAbout", "UpdateSoftware", "1");
        QCOMPARE(reports.size(), 1);
        // The page's "1" is not passed on; the report's value is empty.
        QCOMPARE(reports.at(0), (Report { "R74", "UpdateSoftware", "" }));
        QVERIFY(mR74.settled(*window));
        QCOMPARE(mR74.writtenIds(), QList<int>());
        QVERIFY(HidLink::instance().isOpen());
    }

    void firmwareUpdateHandsTheDeviceOver_data()
    {
        QTest::addColumn<int>("rebootMs");
        QTest::addColumn<QString>("report");
        // The reboot times decide the outcome: after 200 ms the device is back while the window
        // still waits for it, whereas 60000 ms outlasts that wait and ends in "Disconnected".
        QTest::newRow("device back in its update mode") << 200 << "UpdateFirmware";
        QTest::newRow("device never back") << 60000 << "Disconnected";
    }
    void firmwareUpdateHandsTheDeviceOver()
    {
        QFETCH(int, rebootMs);
        QFETCH(QString, report);
        QVERIFY(mR74.sim().loadScenario(R74Connection::scenario(1, rebootMs)));
        // Cleared before the window starts, so the single value expected below also shows that the
        // start itself requests no update.
        mR74.link().reset();
        auto window = std::make_unique<MainWindow_R74>();
        window->start();
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), kLong);
        QSignalSpy reports(window.get(), &MainWindow_Base::attributeChanged);
        auto* about = window->findChild<WidgetAbout1*>("SettingsAbout");
        // The whole hand-over runs inside this emit: the checks after it neither wait nor process
        // events.
        emit about->attributeChanged("SettingsAbout", "UpdateFirmware", "1");
        // The request was written before the link ended.
        QCOMPARE(mR74.link().valuesOf(UpdateFirmware), QList<int> { 1 });
        QVERIFY(window->device().isStopped());
        QVERIFY(window->device().isFinished());
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.at(0).at(1).toString(), report);
        if (report == "UpdateFirmware")
            QCOMPARE(reports.at(0), (Report { "R74", "UpdateFirmware", "" }));
        // A disconnection the reader queued as the device dropped off comes
        // after the hand-over, and is not reported; nor is the device's
        // absence seen by the presence check.
        QVERIFY(QMetaObject::invokeMethod(window.get(), "in_mDevice_deviceDisconnected", Qt::QueuedConnection));
        // Both calls are queued, then only the window's queued calls are delivered, without
        // running the event loop, so the unchanged report count is down to these two.
        QVERIFY(QMetaObject::invokeMethod(window.get(), "in_mTimerOnline_timeout", Qt::QueuedConnection));
        QCoreApplication::sendPostedEvents(window.get(), QEvent::MetaCall);
        QCOMPARE(reports.size(), 1);
    }

    void factoryButtonAsksForAnOnlineUpdate()
    {
        MainWindow_R74 window;
        QSignalSpy reports(&window, &MainWindow_Base::attributeChanged);
        // No device is needed here: the window is never started, and the click must give the same
        // report as a successful hand-over from the About page.
        window.setPage(MainWindow_R74::PageFcty);
        window.findChild<QAbstractButton*>("PageFctyPushButton1")->click();
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.at(0), (Report { "R74", "UpdateFirmware", "" }));
    }

    void closeHidesTheWindowAndItsDialogsButKeepsTheLink()
    {
        MainWindow_R74* window = mR74.connectInMode(2);
        QVERIFY(window);
        QVERIFY(mR74.needSyncWritten());
        // With a tray icon, closing only hides.
        SingleInstanceManager::instance().createTrayIcon();
        const QStringList dialogs { "Settings", "Ducking", "EQ_HP", "EQ_IN1", "EQ_IN2" };
        for (const QString& name : dialogs)
            window->findChild<QWidget*>(name)->show();
        window->close();
        // The results are gathered first and checked only after the tray icon is gone, because a
        // failing check leaves the function at once and would keep the icon for the following
        // tests.
        const bool windowVisible = window->isVisible();
        QStringList stillShown;
        for (const QString& name : dialogs) {
            if (window->findChild<QWidget*>(name)->isVisible())
                stillShown << name;
        }
        // Cleared after the close, so a heartbeat found now was written while the window was
        // hidden.
        mR74.link().reset();
        const bool heartBeats = QTest::qWaitFor([this] { return mR74.link().writes(HeartBeat) >= 1; }, kLong);
        SingleInstanceManager::instance().shutdown();
        QVERIFY(!windowVisible);
        QCOMPARE(stillShown, QStringList());
        QVERIFY(heartBeats);
        QVERIFY(HidLink::instance().isOpen());
        QCOMPARE(mR74.connector()->mainWindow(), window);
    }

    void destroyingWithASilentDeviceReturns()
    {
        QVERIFY(mR74.sim().loadScenario(R74Connection::scenario(1)));
        auto window = std::make_unique<MainWindow_R74>();
        window->start();
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), kLong);
        mR74.sim().setPlugged(false);
        // A read waited on without end would hang here.
        window.reset();
        // The window is gone by now, so the link has to close without it; the device is then
        // plugged in again for whatever runs next.
        QTRY_VERIFY_WITH_TIMEOUT(!HidLink::instance().isOpen(), kLong);
        mR74.sim().setPlugged(true);
    }
};

QTEST_MAIN(TestR74Updates)
#include "tst_r74updates.moc"
