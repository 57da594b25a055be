#include "app/AppSettingsObserver.h"
#include "app/AppSettingsSubject.h"
#include "support/SimulatedLink.h"
#include "mainwindow/MainWindow_R74.h"
#include "support/ChildProcess.h"
#include "support/FakeHidTransport.h"
#include "support/LinkOnlyR74Window.h"
#include "device/Sender.h"
#include "driver/USBAudioManager.h"
#include "widgets/display/VolumeMeterS1M1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

using namespace SimulatedLink;

namespace {

using Report = QList<QVariant>;

// The R74 window with its virtual operations watched.
class ProbeWindow : public MainWindow_R74
{
public:
    QList<int> startPages;
    int heartBeatsLost = 0;
    QStringList audioAttributes;

    using MainWindow_R74::isAuthenticating;
    using MainWindow_R74::stopFrameReceiving;

protected:
    void setStartPage(int result) override
    {
        startPages << result;
        MainWindow_R74::setStartPage(result);
    }
    void onHeartBeatLost() override { ++heartBeatsLost; }
    void handleUSBAudioAttribute(QString attribute, QString value) override
    {
        audioAttributes << attribute + "=" + value;
    }
};

// A fake device that opens only on the given attempt (0: never).
class LateOpeningTransport : public FakeHidTransport
{
public:
    explicit LateOpeningTransport(int opensOnAttempt)
        : mOpensOnAttempt(opensOnAttempt)
    {
    }
    bool open(unsigned short vendorId, unsigned short productId) override
    {
        ++mAttempts;
        failOpen(mAttempts != mOpensOnAttempt);
        return FakeHidTransport::open(vendorId, productId);
    }
    int attempts() const { return mAttempts; }

private:
    int mOpensOnAttempt;
    int mAttempts = 0;
};

// The writes' clock of a teardown (Sender::setClock): it moves only by the
// writes of a SlowWritingTransport, and it tells when the GUI thread has
// read it, which a teardown does as it starts.
class WriteClock
{
public:
    static Sender::Clock::time_point now()
    {
        if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
            std::lock_guard lock(sMutex);
            sReadByOwner = true;
            sRead.notify_all();
        }
        return Sender::Clock::time_point(std::chrono::milliseconds(sMs.load()));
    }
    static void advance(int ms) { sMs += ms; }
    static void waitUntilReadByOwner()
    {
        std::unique_lock lock(sMutex);
        sRead.wait(lock, [] { return sReadByOwner; });
    }

private:
    static inline std::atomic<long long> sMs { 0 };
    static inline std::mutex sMutex;
    static inline std::condition_variable sRead;
    static inline bool sReadByOwner = false;
};

// A device that takes each report only after a long wait on WriteClock, as
// one does that no longer answers; the first write stays inside until the
// owner's teardown has begun.
class SlowWritingTransport : public FakeHidTransport
{
public:
    static constexpr int WriteMs = 50;

    int write(const unsigned char* data, std::size_t length) override
    {
        WriteClock::waitUntilReadByOwner();
        WriteClock::advance(WriteMs);
        return FakeHidTransport::write(data, length);
    }
};

int readsBegun(const FakeHidTransport& fake)
{
    return int(fake.events().count("read-begin"));
}

// Waits for condition without letting this thread's events run, so that
// what is queued for the window stays queued.
bool waitHoldingEvents(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The parameters written after the first write of parameter.
QList<int> writtenAfterFirst(const FakeHidTransport& fake, int parameter)
{
    QList<int> written;
    for (const QByteArray& report : fake.writes())
        written << writtenParameter(report);
    const qsizetype first = written.indexOf(parameter);
    return first < 0 ? QList<int>() : written.mid(first + 1);
}

int writesOf(const FakeHidTransport& fake, int parameter)
{
    int count = 0;
    for (const QByteArray& report : fake.writes())
        count += writtenParameter(report) == parameter ? 1 : 0;
    return count;
}

// The R74's link alone, its driver values watched and no heartbeat sent.
class PollWatchingWindow : public LinkOnlyR74Window
{
public:
    QStringList audioAttributes;

    PollWatchingWindow() { mHeartBeatEnabled = false; }

protected:
    void handleUSBAudioAttribute(QString attribute, QString value) override
    {
        audioAttributes << attribute + "=" + value;
    }
};

class CountingObserver : public AppSettingsObserver
{
public:
    QStringList seen;
    void settingsChanged(QString, QString attribute, QString value) override { seen << attribute + "=" + value; }
};

int childMain(int argc, char** argv, const QString& mode)
{
    AppSettingsSubject::instance();
    QApplication app(argc, argv);
    if (mode != "close")
        return 2;
    // Without a tray icon, closing the main window ends the program.
    MainWindow_R74 window;
    window.show();
    QTimer::singleShot(0, &window, [&window] { window.close(); });
    QTimer::singleShot(120000, &app, [] { QCoreApplication::exit(3); });
    const int code = app.exec();
    return window.isVisible() ? 4 : code;
}

} // namespace

class TestMainWindowBase : public QObject
{
    Q_OBJECT

private:
    FakeHidTransport* mFake = nullptr;

    // An authenticated window on the fake device, the device answering mode.
    std::unique_ptr<ProbeWindow> authenticated(int mode)
    {
        auto window = std::make_unique<ProbeWindow>();
        window->start();
        if (!mFake->waitForWrites(1, 10000))
            return nullptr;
        mFake->queueIncoming(incomingReport(Auth, mode));
        if (!QTest::qWaitFor([&] { return window->isVisible(); }, 10000))
            return nullptr;
        return window;
    }

private slots:
    void initTestCase()
    {
        // As at start-up: the settings store's names come first.
        AppSettingsSubject::instance();
        QVERIFY(loadDriver());
        QSettings().setValue("Language", "English");
        QSettings().setValue("ScaleFactor", 1.5);
    }

    void init()
    {
        mFake = FakeHidTransport::install();
        QSettings().remove("R74/PageID");
    }

    void cleanup()
    {
        QCOMPARE(mFake->faults(), QStringList());
        QVERIFY(!HidLink::instance().isOpen());
    }

    void cleanupTestCase() { HidLink::instance().setTransport(nullptr); }

    void replyPicksTheStartPage_data()
    {
        QTest::addColumn<int>("reply");
        QTest::addColumn<int>("storedPage");
        QTest::addColumn<int>("page");
        QTest::newRow("Mobile") << 1 << 0 << int(MainWindow_R74::PageMble);
        QTest::newRow("mode 2, first start") << 2 << 0 << int(MainWindow_R74::PageLive);
        QTest::newRow("mode 2, Easy remembered") << 2 << int(MainWindow_R74::PageTyro) << int(MainWindow_R74::PageTyro);
        QTest::newRow("mode 2, unreadable page") << 2 << 42 << int(MainWindow_R74::PageLive);
        QTest::newRow("Pro") << 3 << 0 << int(MainWindow_R74::PageProf);
    }
    void replyPicksTheStartPage()
    {
        QFETCH(int, reply);
        QFETCH(int, storedPage);
        if (storedPage)
            QSettings().setValue("R74/PageID", storedPage);
        auto window = std::make_unique<ProbeWindow>();
        QSignalSpy reports(window.get(), &MainWindow_Base::attributeChanged);
        QTimer* heartBeat = window->findChild<QTimer*>("mTimerHeartBeat");
        QVERIFY(heartBeat);
        int periodsPassed = 0;
        connect(heartBeat, &QTimer::timeout, this, [&periodsPassed] { ++periodsPassed; });
        window->start();
        QVERIFY(window->isAuthenticating());
        QVERIFY(mFake->waitForWrites(1, 10000));
        mFake->queueIncoming(incomingReport(Auth, reply));
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 10000);
        // A busy machine may let the resend time pass before the reply is
        // handled; from the reply on, nothing is resent.
        const int authsSent = writesOf(*mFake, Auth);
        QVERIFY(authsSent >= 1);
        QCOMPARE(window->startPages, QList<int> { reply });
        QTEST(window->mode(), "page");
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.at(0), (Report { QString(), "AuthResult", "Success" }));
        QVERIFY(!window->isAuthenticating());
        QCOMPARE(AppSettingsSubject::instance().mMainWindow.data(), window.get());
        // The heartbeat starts at once, not a period later (a busy machine may
        // have let periods pass already); the driver's values start arriving.
        heartBeat->stop();
        QTRY_COMPARE_WITH_TIMEOUT(writesOf(*mFake, HeartBeat), 1 + periodsPassed, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!window->audioAttributes.isEmpty(), 10000);
        // A reply to the first request cancels the resending: its timer is
        // stopped, and every request went out before the first heartbeat,
        // which the reply sent.
        QVERIFY(!window->findChild<QTimer*>("mTimerAuth")->isActive());
        QCOMPARE(writesOf(*mFake, Auth), authsSent);
        QCOMPARE(writtenAfterFirst(*mFake, HeartBeat).count(Auth), 0);
        QCOMPARE(reports.size(), 1);
    }

    void lateAndRepeatedRepliesAreIgnored()
    {
        auto window = authenticated(3);
        QVERIFY(window);
        QSignalSpy reports(window.get(), &MainWindow_Base::attributeChanged);
        // Queued after the window's own handler, so a count means it has run.
        int frames = 0;
        QObject counter;
        connect(&window->device(), &DeviceType1::newFrameReceived, &counter, [&frames] { ++frames; },
            Qt::QueuedConnection);
        mFake->queueIncoming(incomingReport(Auth, 1));
        mFake->queueIncoming(incomingReport(HeartBeat, 1));
        QTRY_COMPARE_WITH_TIMEOUT(frames, 2, 10000);
        QVERIFY(!window->takeAuthReply(1));
        QCOMPARE(window->startPages, QList<int> { 3 });
        QCOMPARE(window->mode(), int(MainWindow_R74::PageProf));
        QCOMPARE(reports.size(), 0);
    }

    void silentDeviceGetsTenRequestsAndFailsAfterFiveSeconds()
    {
        ProbeWindow window;
        QSignalSpy reports(&window, &MainWindow_Base::attributeChanged);
        window.start();
        // The request's ticks are driven here: a request every half second,
        // the tenth tick without a reply fails.
        QTimer* resend = window.findChild<QTimer*>("mTimerAuth");
        QVERIFY(resend && resend->isActive());
        QCOMPARE(resend->interval() * MainWindow_Base::AuthTicksToFail, 5000);
        resend->stop();
        for (int tick = 1; tick < MainWindow_Base::AuthTicksToFail; ++tick) {
            QVERIFY(QMetaObject::invokeMethod(resend, "timeout"));
            QCOMPARE(reports.size(), 0);
        }
        QVERIFY(mFake->waitForWrites(MainWindow_Base::AuthTicksToFail, 10000));
        QVERIFY(QMetaObject::invokeMethod(resend, "timeout"));
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.at(0), (Report { QString(), "AuthResult", "Failed" }));
        QCOMPARE(writesOf(*mFake, Auth), MainWindow_Base::AuthTicksToFail);
        QCOMPARE(window.startPages, QList<int> { 0 });
        QVERIFY(!window.isVisible());
        QVERIFY(!window.isAuthenticating());
        // A reply that comes after the failure changes nothing.
        QVERIFY(!window.takeAuthReply(2));
        QCOMPARE(reports.size(), 1);
        QCOMPARE(writesOf(*mFake, HeartBeat), 0);
    }

    void hidDeviceOpensOnTheLastAttemptOrNever_data()
    {
        QTest::addColumn<int>("opensOnAttempt");
        QTest::addColumn<bool>("opens");
        QTest::newRow("last attempt") << MainWindow_Base::OpenAttempts << true;
        QTest::newRow("never") << 0 << false;
    }
    void hidDeviceOpensOnTheLastAttemptOrNever()
    {
        QFETCH(int, opensOnAttempt);
        QFETCH(bool, opens);
        auto owned = std::make_unique<LateOpeningTransport>(opensOnAttempt);
        LateOpeningTransport* fake = owned.get();
        HidLink::instance().setTransport(std::move(owned));
        mFake = fake;
        ProbeWindow window;
        QSignalSpy reports(&window, &MainWindow_Base::attributeChanged);
        window.start();
        // The GUI keeps running while the attempts go on.
        QVERIFY(window.isOpening());
        QTRY_VERIFY_WITH_TIMEOUT(!window.isOpening(), 30000);
        QCOMPARE(fake->attempts(), MainWindow_Base::OpenAttempts);
        if (opens) {
            QVERIFY(window.isAuthenticating());
            QVERIFY(fake->waitForWrites(1, 10000));
            QCOMPARE(writesOf(*fake, Auth), 1);
            QCOMPARE(reports.size(), 0);
            return;
        }
        // The factory page, reported as a success, with no heartbeat and no
        // driver poll; the presence check takes over.
        QCOMPARE(window.startPages, QList<int> { -1 });
        QCOMPARE(window.mode(), int(MainWindow_R74::PageFcty));
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.at(0), (Report { QString(), "AuthResult", "Success" }));
        QVERIFY(window.isVisible());
        QVERIFY(!window.findChild<QTimer*>("mTimerHeartBeat")->isActive());
        QVERIFY(!USBAudioManager::instance().isPolling());
        QVERIFY(window.findChild<QTimer*>("mTimerOnline")->isActive());
        QCOMPARE(fake->writeCount(), 0);
        QCOMPARE(window.audioAttributes, QStringList());
        QCOMPARE(reports.size(), 1);
    }

    void heartBeatLossIsNoticedPerPeriod()
    {
        auto window = authenticated(2);
        QVERIFY(window);
        // The ticks are driven here, not waited for.
        QTimer* heartBeat = window->findChild<QTimer*>("mTimerHeartBeat");
        QVERIFY(heartBeat && heartBeat->isActive());
        heartBeat->stop();
        const int lostBefore = window->heartBeatsLost;
        const auto tick = [heartBeat] { QVERIFY(QMetaObject::invokeMethod(heartBeat, "timeout")); };
        // Queued after the window's own handler, so a count means it has run.
        int frames = 0;
        QObject counter;
        connect(&window->device(), &DeviceType1::newFrameReceived, &counter, [&frames] { ++frames; }, Qt::QueuedConnection);
        const auto answer = [&] {
            const int before = frames;
            mFake->queueIncoming(incomingReport(HeartBeat, 1));
            QTRY_VERIFY_WITH_TIMEOUT(frames > before, 10000);
        };

        // Answered periods: nothing is lost.
        for (int period = 0; period < 2; ++period) {
            answer();
            tick();
        }
        QCOMPARE(window->heartBeatsLost, lostBefore);
        // Unanswered, the next tick notices, and the requests go on.
        const int sent = writesOf(*mFake, HeartBeat);
        tick();
        QCOMPARE(window->heartBeatsLost, lostBefore + 1);
        QTRY_VERIFY_WITH_TIMEOUT(writesOf(*mFake, HeartBeat) > sent, 10000);
    }

    void lossIsReportedAndLaterFramesAreDropped()
    {
        auto window = authenticated(1);
        QVERIFY(window);
        QSignalSpy reports(window.get(), &MainWindow_Base::attributeChanged);
        mFake->failNextRead();
        QTRY_COMPARE_WITH_TIMEOUT(reports.size(), 1, 10000);
        QCOMPARE(reports.at(0), (Report { QString(), "Disconnected", "1" }));
        // The frames are cut off first: there is no connection left to undo.
        QVERIFY(!QObject::disconnect(&window->device(), &DeviceType1::newFrameReceived, window.get(),
            &MainWindow_R74::in_mDevice_newFrameReceived));
        QCOMPARE(window->mode(), int(MainWindow_R74::PageMble));
    }

    void settingsGoToEveryObserverAndTheWindowIsForgotten()
    {
        QSettings().setValue("Language", "Chinese");
        CountingObserver observer;
        AppSettingsSubject::instance().addObserver(&observer);
        QSignalSpy announced(&AppSettingsSubject::instance(), &AppSettingsSubject::attributeChanged);
        QPointer<ProbeWindow> guard;
        {
            auto window = authenticated(3);
            QVERIFY(window);
            guard = window.get();
            QCOMPARE(observer.seen, (QStringList { "Language=Chinese", "ScaleFactor=1.5" }));
            QCOMPARE(announced.at(0), (Report { "AppSettings", "ModifyLanguage", "Chinese" }));
            QCOMPARE(AppSettingsSubject::instance().mMainWindow.data(), window.get());
        }
        QVERIFY(!guard);
        QVERIFY(AppSettingsSubject::instance().mMainWindow.isNull());
        // The window's observers left with it; one of others stays.
        QCOMPARE(AppSettingsSubject::instance().observers(), QList<AppSettingsObserver*> { &observer });
        QSettings().setValue("Language", "English");
    }

    // A window whose deletion waited (for a nested event loop of its About
    // page) leaves the window built after it its observers: that window's
    // pages still follow the settings.
    void aWindowDeletedLateLeavesItsSuccessorItsObservers()
    {
        auto earlier = std::make_unique<MainWindow_R74>();
        MainWindow_R74 later;
        earlier.reset();
        const QWidget* about = later.findChild<QWidget*>("SettingsAbout");
        QVERIFY(about);
        const QLabel* model = about->findChild<QLabel*>("label1");
        QVERIFY(model);
        AppSettingsSubject::instance().setLanguage("Chinese");
        QCOMPARE(model->text(), QString("设备型号"));
        AppSettingsSubject::instance().setLanguage("English");
        QCOMPARE(model->text(), QString("Model"));
    }

    // The same for the driver poll: the late window leaves running the poll
    // its successor started, and the successor stops it when it goes.
    void aWindowDeletedLateLeavesItsSuccessorTheDriverPoll()
    {
        USBAudioAPI& api = USBAudioAPI::instance();
        const unsigned rateBefore = api.getSampleRateOfActiveDevice();
        const unsigned otherRate = rateBefore == 96000 ? 48000 : 96000;
        {
            auto earlier = std::make_unique<PollWatchingWindow>();
            earlier->setAuthResult(3);
            PollWatchingWindow later;
            later.setAuthResult(3);
            earlier.reset();
            QVERIFY(api.setSampleRateOfActiveDevice(otherRate));
            QTRY_VERIFY_WITH_TIMEOUT(later.audioAttributes.contains("SampleRate=" + QString::number(otherRate)), 10000);
        }
        // Stopped: the poll has forgotten what it reported and reports it all again.
        QSignalSpy reported(&USBAudioManager::instance(), &USBAudioManager::attributeChanged);
        USBAudioManager::instance().start();
        USBAudioManager::instance().stop();
        QCOMPARE(reported.size(), 3);
        QVERIFY(api.setSampleRateOfActiveDevice(rateBefore));
    }

    // A frame the reader handed on before the window stopped taking frames,
    // still queued for it, and the frames read afterwards reach no page.
    // Taking the window down then does not hang on the read under way.
    void noFrameReachesAPageAfterFrameReceivingStopped()
    {
        auto window = authenticated(1);
        QVERIFY(window);
        QCOMPARE(window->mode(), int(MainWindow_R74::PageMble));
        QWidget* strip = window->findChild<QWidget*>("PageMble")->findChild<QWidget*>("Input_IN1");
        QVERIFY(strip);
        auto* meter = strip->findChild<VolumeMeterS1M1*>();
        QVERIFY(meter);
        // Queued after the window's own handler, so a count means it has run.
        int delivered = 0;
        QObject counter;
        connect(&window->device(), &DeviceType1::newFrameReceived, &counter, [&delivered] { ++delivered; },
            Qt::QueuedConnection);
        const int level = MainWindow_R74::FirstInputLevelParameter;

        mFake->queueIncoming(incomingReport(level, -100));
        QTRY_COMPARE_WITH_TIMEOUT(delivered, 1, 10000);
        QCOMPARE(meter->bar(0).target(), -10);

        // Two reads begun after the report was queued: the reader has taken
        // it and handed it on, and its delivery waits behind this test.
        const int readsBefore = readsBegun(*mFake);
        mFake->queueIncoming(incomingReport(level, -300));
        QVERIFY(waitHoldingEvents([&] { return readsBegun(*mFake) >= readsBefore + 2; }, 10000));
        window->stopFrameReceiving();
        mFake->queueIncoming(incomingReport(level, -500));
        QTRY_COMPARE_WITH_TIMEOUT(delivered, 3, 10000);
        QCOMPARE(meter->bar(0).target(), -10);

        QVERIFY(mFake->waitUntilReadInside(10000));
        window.reset();
        QCOMPARE(FakeHidTransport::destroyedWhileOpen(), 0);
        QCOMPARE(mFake->closeCount(), 1);
    }

    // What taking a window down waits for is its link: at most the read
    // under way of a device that sends nothing, and the reports still queued
    // only for the teardown's budget, however slowly the device takes them.
    // The writes' time is WriteClock's, moved by the writes alone.
    void destructionDoesNotWaitOnABlockedRead()
    {
        auto owned = std::make_unique<SlowWritingTransport>();
        SlowWritingTransport* fake = owned.get();
        HidLink::instance().setTransport(std::move(owned));
        mFake = fake;
        Sender::setClock(&WriteClock::now);
        const auto realClock = qScopeGuard([] { Sender::setClock(nullptr); });
        auto window = std::make_unique<LinkOnlyR74Window>();
        window->start();
        QVERIFY(fake->waitUntilReadInside(10000));
        // Written one by one, these would hold the Sender for two seconds.
        constexpr int queued = 40;
        for (int report = 0; report < queued; ++report)
            window->device().sendFrame(DeviceType1::makeFrame(HeartBeat, report));
        const int readsBefore = readsBegun(*fake);
        window.reset();
        // The write held when the teardown began, then the budget's worth.
        constexpr int budgetWrites = DeviceBase::TeardownWriteBudgetMs / SlowWritingTransport::WriteMs;
        QVERIFY2(fake->writeCount() <= 1 + budgetWrites + 1, qPrintable(QString::number(fake->writeCount())));
        QVERIFY2(writesOf(*fake, HeartBeat) < queued, qPrintable(QString::number(writesOf(*fake, HeartBeat))));
        // The read under way ended the reader; none began after it but one
        // that had already passed the stop check.
        QVERIFY2(readsBegun(*fake) <= readsBefore + 1, qPrintable(QString::number(readsBegun(*fake) - readsBefore)));
        QCOMPARE(FakeHidTransport::destroyedWhileOpen(), 0);
        QCOMPARE(fake->closeCount(), 1);
    }

    void closingWithoutTrayEndsTheProgram()
    {
        // A whole window starting under the sanitizers on a loaded machine
        // may take far longer than it does at rest.
        const ChildResult child = runChild("close", QProcessEnvironment::systemEnvironment(), 600000);
        QVERIFY2(!child.crashed && child.exitCode == 0,
            qPrintable(QString("exit code %1%2; %3")
                           .arg(child.exitCode)
                           .arg(child.crashed ? " (crashed or timed out)" : "")
                           .arg(QString::fromLocal8Bit(child.standardError))));
    }
};

QUORVIX_TEST_MAIN_WITH_CHILD(TestMainWindowBase, childMain)
#include "tst_mainwindowbase.moc"
