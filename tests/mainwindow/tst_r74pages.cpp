/*
 * Drives whole R74 windows, with and without a simulated device, and checks what a page switch
 * leaves behind: the remembered page, the requests written, the workspace's observers, the
 * dialogs' state and the painted picture. Tests of the traffic connect through mR74, clear the
 * link's record, switch the page, wait for the state request and for the window to settle, and
 * then read the written ids. Many of the others share one window without a device, which keeps its
 * page from test to test, so they set a page before checking. Settings and workspace files are
 * process-wide too, and init() clears them between tests.
 */
#include "app/AppSettingsSubject.h"
#include "app/SingleInstanceManager.h"
#include "app/WorkspaceObserver.h"
#include "app/WorkspaceSubject.h"
#include "driver/USBAudioManager.h"
#include "effects/R74_PrivateWidget1.h"
#include "effects/R74_PrivateWidget3.h"
#include "mainwindow/MainWindow_R74.h"
#include "settings/R74_PrivateWidget7.h"
#include "settings/WidgetAbout1.h"
#include "mainwindow/R74Connection.h"
#include "support/PaintRecorder.h"
#include "update/UpdaterWorkerThread.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace SimulatedLink;
using Report = QList<QVariant>;

namespace {

constexpr int NeedSync = R74Connection::NeedSync;
// Taken out of the written ids before the Easy page's order is checked by position, so that it
// cannot shift the places of the others.
constexpr int LoadSettings = 0x1120;

// The group is the fourth hexadecimal digit from the right: 0x5102 shifted by 12 bits is 0x5.
int group(int parameter)
{
    return (parameter >> 12) & 0xF;
}

QString shownPage(MainWindow_R74& window)
{
    return window.findChild<QStackedWidget*>("stackedWidget")->currentWidget()->objectName();
}

// Creates the folder first, since init() removes the whole Workspace tree. The file is closed on
// return, so the window reads complete content. A failing QVERIFY leaves this helper alone: the
// test is marked as failed, but its caller goes on.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A missing file and an empty one both give an empty array, so the callers compare with a text
// that is not empty.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestR74Pages : public QObject
{
    Q_OBJECT

private:
    R74Connection mR74;
    // Whole windows are expensive under the sanitizers: the cases that only
    // switch pages share one window without a device, and the rows of the
    // switch table share one connection.
    std::unique_ptr<MainWindow_R74> mPlainWindow;
    // Not owned here: the connection's tearDown() ends the window's life, so init() clears this
    // pointer before calling it.
    MainWindow_R74* mSwitchingWindow = nullptr;

    // Built on first use and kept until cleanupTestCase(). The page, size and visibility left by
    // one test are what the next one finds.
    MainWindow_R74& plainWindow()
    {
        if (!mPlainWindow)
            mPlainWindow = std::make_unique<MainWindow_R74>();
        return *mPlainWindow;
    }

    // Compares the running slot's name, which is the same for all its rows. Renaming that slot
    // without changing this text would tear the connection down between rows.
    static bool keepsTheConnection()
    {
        return QByteArray(QTest::currentTestFunction()) == "everySwitchEndsWithOneStateRequest";
    }

private slots:
    void initTestCase()
    {
        AppSettingsSubject::instance();
        // When this fails, Qt Test runs none of the test functions, so they can rely on the
        // connection being set up.
        QVERIFY(mR74.setUp());
    }

    void init()
    {
        // The first row of the switch table finds no window and takes the full cleaning below;
        // later rows return here and keep both the connection and the stored settings.
        if (keepsTheConnection() && mSwitchingWindow)
            return;
        mSwitchingWindow = nullptr;
        QVERIFY(mR74.tearDown());
        QSettings().remove("R74");
        // The path is relative to the working directory, and everything below it is deleted. The
        // shared window may still be alive at this point, so its next page switch has to cope with
        // the missing files.
        QDir("Workspace").removeRecursively();
    }

    void cleanup()
    {
        // After the last row of the switch table the connection stays open; the init() of the next
        // test, or cleanupTestCase(), closes it.
        if (!keepsTheConnection())
            QVERIFY(mR74.tearDown());
    }

    void cleanupTestCase()
    {
        // The windows go before the link and the updater thread are stopped. Left to the
        // destructor of this object, the shared window would outlive both.
        mPlainWindow.reset();
        QVERIFY(mR74.tearDown());
        HidLink::instance().exit();
        UpdaterWorkerThread::shutdown();
    }

    void constructionRemembersLiveAsTheModeTwoPage()
    {
        {
            // With nothing stored, construction writes Live as the default. mode() already answers
            // Live while the stack still shows the Mobile page, so the two may differ until a
            // device has reported its mode.
            MainWindow_R74 window;
            QCOMPARE(QSettings().value("R74/PageID").toInt(), int(MainWindow_R74::PageLive));
            QCOMPARE(window.mode(), int(MainWindow_R74::PageLive));
            QCOMPARE(shownPage(window), QString("PageMble"));
        }
        // The first window is gone by now; the second must keep the stored Easy page instead of
        // writing the default over it.
        QSettings().setValue("R74/PageID", int(MainWindow_R74::PageTyro));
        MainWindow_R74 window;
        QCOMPARE(QSettings().value("R74/PageID").toInt(), int(MainWindow_R74::PageTyro));
    }

    void authenticationOpensTheModePage_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("storedPage");
        QTest::addColumn<QString>("page");
        QTest::newRow("1: Mobile") << 1 << 3 << "PageMble";
        // Device mode 2 covers two pages, and the stored id chooses between them: 3 opens Live, 4
        // opens Easy. Modes 1 and 3 open their page whatever is stored.
        QTest::newRow("2, Live remembered") << 2 << 3 << "PageLive";
        QTest::newRow("2, Easy remembered") << 2 << 4 << "PageTyro";
        QTest::newRow("3: Pro") << 3 << 3 << "PageProf";
    }
    void authenticationOpensTheModePage()
    {
        QFETCH(int, mode);
        QFETCH(int, storedPage);
        QFETCH(QString, page);
        QSettings().setValue("R74/PageID", storedPage);
        MainWindow_R74* window = mR74.connectInMode(mode);
        QVERIFY(window);
        QCOMPARE(shownPage(*window), page);
        QCOMPARE(window->mode(), window->findChild<QStackedWidget*>("stackedWidget")->currentIndex());
        QVERIFY(mR74.needSyncWritten());
        // Counting waits until the window has settled, so that a second request sent late would be
        // counted as well.
        QVERIFY(mR74.settled(*window));
        QCOMPARE(mR74.link().writes(NeedSync), 1);
        // Opening Mobile or Pro must not replace the stored id, or the choice between Live and
        // Easy would be lost at the next connection in mode 2.
        QCOMPARE(QSettings().value("R74/PageID").toInt(), storedPage);
    }

    void everySwitchEndsWithOneStateRequest_data()
    {
        QTest::addColumn<int>("page");
        // Each row starts from the page the row before it opened, and the first one from Mobile,
        // so the order of the rows decides which switches are tested.
        QTest::newRow("upgrade") << int(MainWindow_R74::PageUpgd);
        QTest::newRow("factory") << int(MainWindow_R74::PageFcty);
        QTest::newRow("Mobile") << int(MainWindow_R74::PageMble);
        QTest::newRow("Live") << int(MainWindow_R74::PageLive);
        QTest::newRow("Easy") << int(MainWindow_R74::PageTyro);
        QTest::newRow("Pro") << int(MainWindow_R74::PageProf);
    }
    void everySwitchEndsWithOneStateRequest()
    {
        QFETCH(int, page);
        // Whichever row runs first makes the connection, so a row can also be run alone. Its own
        // state request is awaited here; otherwise it could arrive after the reset below and be
        // counted as the switch's.
        if (!mSwitchingWindow) {
            mSwitchingWindow = mR74.connectInMode(1);
            QVERIFY(mSwitchingWindow);
            QVERIFY(mR74.needSyncWritten());
        }
        MainWindow_R74* window = mSwitchingWindow;
        mR74.link().reset();
        window->setPage(page);
        QVERIFY(mR74.needSyncWritten());
        QVERIFY(mR74.settled(*window));
        // One request per switch; what the device's answer makes the modules
        // send again may follow it.
        const QList<int> ids = mR74.writtenIds();
        QCOMPARE(ids.count(NeedSync), 1);
    }

    void onlyLiveAndEasyAreRemembered_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("stored");
        QTest::newRow("Mobile") << int(MainWindow_R74::PageMble) << 99;
        QTest::newRow("Live") << int(MainWindow_R74::PageLive) << 3;
        QTest::newRow("Easy") << int(MainWindow_R74::PageTyro) << 4;
        QTest::newRow("Pro") << int(MainWindow_R74::PageProf) << 99;
        QTest::newRow("factory") << int(MainWindow_R74::PageFcty) << 99;
    }
    void onlyLiveAndEasyAreRemembered()
    {
        QFETCH(int, page);
        MainWindow_R74& window = plainWindow();
        // 99 is the id of none of these pages. Finding it unchanged shows that the switch wrote
        // nothing, which a real id could not tell from writing the same value again.
        QSettings().setValue("R74/PageID", 99);
        window.setPage(page);
        QTEST(QSettings().value("R74/PageID").toInt(), "stored");
    }

    // The Easy page's routing goes out before anything the page's own
    // workspace load sends, and every visit starts from an empty workspace.
    void easyVisitRoutesFirstAndStartsFresh()
    {
        // The settings were cleared, so mode 2 opens Live and the later call is a real switch to
        // Easy.
        MainWindow_R74* window = mR74.connectInMode(2);
        QVERIFY(window);
        QVERIFY(mR74.needSyncWritten());
        const QString configFile = "Workspace/R74/Tyro/R74_Tyro_configFile.ini";
        // Stands for what an earlier visit left behind. It is written before the link's record is
        // cleared and the page switched, so the Easy page finds it when it opens.
        writeFile(configFile, "[Input_IN1]\nGAIN=77\n");
        mR74.link().reset();
        window->setPage(MainWindow_R74::PageTyro);
        QVERIFY(mR74.needSyncWritten());
        QVERIFY(mR74.settled(*window));

        QList<int> ids = mR74.writtenIds();
        ids.removeAll(LoadSettings);
        // The routing (30 crosspoints, 0x5102, 0x6402, 0x6202), the strips' first
        // load (IN 1's gain among it), the closing request.
        QVERIFY2(ids.size() > 34, qPrintable(QString::number(ids.size())));
        // indexOf() gives -1 for an id that was not written, so this proves both that it is there
        // and that it comes after the routing.
        QVERIFY(ids.indexOf(0x2104) > 32);
        for (int i = 0; i < 30; ++i)
            QCOMPARE(group(ids.at(i)), 0x3);
        QCOMPARE(ids.at(30), 0x5102);
        QCOMPARE(ids.mid(31, 2), (QList<int> { 0x6402, 0x6202 }));
        // Resends caused by the device's answer may follow the request.
        QCOMPARE(ids.count(NeedSync), 1);

        // The strips may write their defaults anew; the earlier visit's value is gone.
        QVERIFY(QSettings(configFile, QSettings::IniFormat).value("Input_IN1/GAIN").toInt() != 77);
        QCOMPARE(QSettings().value("R74/PageID").toInt(), int(MainWindow_R74::PageTyro));
        QCOMPARE(QFileInfo(WorkspaceSubject::instance().currentFile()).fileName(),
            QString("R74_Tyro_configFile.ini"));
    }

    void proRenamesOlderCurveCopiesOnlyWhenFree_data()
    {
        QTest::addColumn<bool>("targetPresent");
        QTest::newRow("target absent") << false;
        QTest::newRow("target present") << true;
    }
    void proRenamesOlderCurveCopiesOnlyWhenFree()
    {
        QFETCH(bool, targetPresent);
        const QString folder = "Workspace/R74/Prof/";
        writeFile(folder + "Output_HP_EQSourceFile.csv", "older source");
        writeFile(folder + "Output_HP_EQTargetFile.csv", "older target");
        // Only the source's new name is taken, the target's stays free, so one run shows that each
        // file is decided on its own.
        if (targetPresent)
            writeFile(folder + "EQ_HP_EQSourceFile.csv", "newer source");
        MainWindow_R74& window = plainWindow();
        // The renaming must happen even if Pro is the current page already: in a full run the
        // second row finds the shared window where the first left it.
        window.setPage(MainWindow_R74::PageProf);
        // When the new name is taken, the older file stays where it is, and the newer content is
        // not overwritten.
        QCOMPARE(QFile::exists(folder + "Output_HP_EQSourceFile.csv"), targetPresent);
        QCOMPARE(readFile(folder + "EQ_HP_EQSourceFile.csv"), targetPresent ? "newer source" : "older source");
        QVERIFY(!QFile::exists(folder + "Output_HP_EQTargetFile.csv"));
        QCOMPARE(readFile(folder + "EQ_HP_EQTargetFile.csv"), QByteArray("older target"));
    }

    // What the switch tells the ducking dialog and the device page.
    void pageStateReachesTheDialogs_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("playbackRows");
        QTest::addColumn<bool>("duckingStores");
        QTest::addColumn<QString>("displayMode");
        QTest::newRow("Mobile") << int(MainWindow_R74::PageMble) << false << true << "Mobile mode";
        QTest::newRow("Live") << int(MainWindow_R74::PageLive) << true << true << "Live streaming mode";
        QTest::newRow("Easy") << int(MainWindow_R74::PageTyro) << true << false << "Easy mode";
        QTest::newRow("Pro") << int(MainWindow_R74::PageProf) << true << false << "Pro audio mode";
        // An empty text means that the row leaves the mode box unchecked.
        QTest::newRow("factory") << int(MainWindow_R74::PageFcty) << true << false << "";
    }
    void pageStateReachesTheDialogs()
    {
        QFETCH(int, page);
        QFETCH(bool, playbackRows);
        QFETCH(bool, duckingStores);
        QFETCH(QString, displayMode);
        MainWindow_R74& window = plainWindow();
        // The shared window may still hold the state of the row before. Starting from Mobile, the
        // one page without playback rows, makes the other rows prove that the switch shows them
        // again.
        window.setPage(MainWindow_R74::PageMble);
        window.setPage(page);
        auto* ducking = window.findChild<R74_PrivateWidget1*>("Ducking");
        QVERIFY(ducking);
        // The last row stands for the playback rows. isHidden() reads the row's own flag, while
        // isVisible() would be false for every row as long as the dialog is closed.
        QCOMPARE(!ducking->rowLabel(int(R74_PrivateWidget1::kMapRows.size()) - 1)->isHidden(), playbackRows);
        QCOMPARE(ducking->isPageCurrent(), duckingStores);
        R74_PrivateWidget3* effectPanel = nullptr;
        // The panel is looked up in the Live page's own observer list, which can be read whichever
        // page is shown.
        for (WorkspaceObserver* observer : window.observerList(MainWindow_R74::PageLive)) {
            if (auto* panel = dynamic_cast<R74_PrivateWidget3*>(observer))
                effectPanel = panel;
        }
        QVERIFY(effectPanel);
        QCOMPARE(effectPanel->isPageCurrent(), page == MainWindow_R74::PageLive);
        auto* devicePage = window.findChild<R74_PrivateWidget7*>("SettingsDevice");
        QVERIFY(devicePage);
        if (!displayMode.isEmpty())
            QCOMPARE(devicePage->findChild<QComboBox*>("comboBox5")->currentText(), displayMode);
    }

    // The settings window left open shows the mode of the page shown now:
    // across page switches, a language change and the device's unplugging,
    // which takes the window and its settings away; the next window's shows
    // the device's new mode.
    void openSettingsFollowTheShownPage()
    {
        // Unplugging deletes the window and its settings. The guarded pointers turn null then,
        // which is what the wait further down looks for.
        QPointer<MainWindow_R74> window = mR74.connectInMode(2);
        QVERIFY(window);
        QPointer<QWidget> settings = window->findChild<QWidget*>("Settings");
        QVERIFY(settings);
        auto* open = window->findChild<QWidget*>("PageLive")->findChild<QAbstractButton*>("PushButtonSettings");
        QVERIFY(open);
        open->click();
        QTRY_VERIFY_WITH_TIMEOUT(settings->isVisible(), R74Connection::kLong);
        // Reads the entry's data and not its text: the text follows the language, while the data
        // must stay the same after the change to Chinese. A dialog without the box gives an empty
        // string and fails the comparison.
        const auto shownMode = [](QWidget* dialog) {
            auto* modes = dialog->findChild<QComboBox*>("comboBox5");
            return modes ? modes->currentData().toString() : QString();
        };
        QCOMPARE(shownMode(settings), QString("Live streaming mode"));
        // Starts away from Live and ends there, so each step changes the page and the language
        // test begins on a known one.
        const QList<QPair<int, QString>> pages { { MainWindow_R74::PageProf, "Pro audio mode" },
            { MainWindow_R74::PageTyro, "Easy mode" }, { MainWindow_R74::PageMble, "Mobile mode" },
            { MainWindow_R74::PageLive, "Live streaming mode" } };
        for (const auto& [page, mode] : pages) {
            window->setPage(page);
            QVERIFY(settings->isVisible());
            QCOMPARE(shownMode(settings), mode);
        }
        AppSettingsSubject::instance().setLanguage("Chinese");
        QVERIFY(settings->isVisible());
        QCOMPARE(shownMode(settings), QString("Live streaming mode"));
        window->setPage(MainWindow_R74::PageTyro);
        QCOMPARE(shownMode(settings), QString("Easy mode"));
        window->setPage(MainWindow_R74::PageProf);
        QCOMPARE(shownMode(settings), QString("Pro audio mode"));

        mR74.sim().setPlugged(false);
        QTRY_VERIFY_WITH_TIMEOUT(!window && !settings, R74Connection::kLong);
        // Sets the language back while no R74 window of this connection exists, so the next window
        // is built in English and later tests find it so.
        AppSettingsSubject::instance().setLanguage("English");
        mR74.sim().setPlugged(true);
        MainWindow_R74* next = mR74.connectInMode(1);
        QVERIFY(next);
        QCOMPARE(shownMode(next->findChild<QWidget*>("Settings")), QString("Mobile mode"));
    }

    // However often their pages are shown, the compressor dialog is one of
    // the Mobile and Live observers once, so a workspace load reloads it once.
    void compressorJoinsMobileAndLiveOnce()
    {
        MainWindow_R74& window = plainWindow();
        const auto compressors = [](const QList<WorkspaceObserver*>& observers) {
            return std::count_if(observers.cbegin(), observers.cend(),
                [](WorkspaceObserver* observer) { return observer->groupName() == "Compressor"; });
        };
        // The page is set again and again without being left, so a list that grew with each visit
        // would show a count above one from the second round on.
        for (int visit = 0; visit < 10; ++visit) {
            window.setPage(MainWindow_R74::PageLive);
            QCOMPARE(compressors(WorkspaceSubject::instance().observers()), 1);
        }
        QCOMPARE(compressors(window.observerList(MainWindow_R74::PageLive)), 1);
        window.setPage(MainWindow_R74::PageMble);
        window.setPage(MainWindow_R74::PageMble);
        QCOMPARE(compressors(WorkspaceSubject::instance().observers()), 1);
        QCOMPARE(compressors(window.observerList(MainWindow_R74::PageMble)), 1);
        // Pro and Easy have no compressor among their observers, so a count of 0 in the subject
        // shows that a switch replaces the former page's observers instead of adding to them.
        for (int page : { MainWindow_R74::PageProf, MainWindow_R74::PageTyro }) {
            window.setPage(page);
            QCOMPARE(compressors(window.observerList(page)), 0);
            QCOMPARE(compressors(WorkspaceSubject::instance().observers()), 0);
        }
    }

    // A switch between the narrow Mobile page and a wider one resizes the
    // window: every widget is painted once, at its final size, not once
    // before its layouts settle and again after; also on a page shown before,
    // whose widgets (the compressor chart's scene among them) are resized
    // back with it.
    void aSwitchThatResizesTheWindowPaintsThePageOnce_data()
    {
        QTest::addColumn<bool>("shownBefore");
        QTest::addRow("Mobile to Live") << false;
        QTest::addRow("Mobile to Live shown before") << true;
    }
    void aSwitchThatResizesTheWindowPaintsThePageOnce()
    {
        QFETCH(bool, shownBefore);
        // Every posted event (layout requests, updates, the window's update
        // request) and what the window system delivered meanwhile; a handler
        // may post more, which the next round delivers.
        const auto deliverPending = [] {
            // The number of rounds is fixed, so a handler that keeps posting events cannot hold
            // the test here for ever.
            for (int round = 0; round < 8; ++round) {
                QCoreApplication::sendPostedEvents();
                QCoreApplication::processEvents();
            }
        };
        // A window of its own, because the first row needs a Live page that has not been shown
        // yet, which the shared window cannot promise.
        MainWindow_R74 window;
        // Both rows measure the same switch from Mobile to Live; the second shows Live first and
        // goes back to Mobile before recording starts.
        window.setPage(shownBefore ? MainWindow_R74::PageLive : MainWindow_R74::PageMble);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        deliverPending();
        if (shownBefore) {
            window.setPage(MainWindow_R74::PageMble);
            deliverPending();
        }
        // A switch may delete some of them (the workspace list's rows).
        std::vector<std::pair<QPointer<QWidget>, std::unique_ptr<PaintRecorder>>> recorders;
        // findChildren() does not include the window itself, so it is added by hand. The recorders
        // start after pending events were delivered, so the first showing is not counted.
        recorders.emplace_back(&window, std::make_unique<PaintRecorder>(&window));
        for (QWidget* widget : window.findChildren<QWidget*>())
            recorders.emplace_back(widget, std::make_unique<PaintRecorder>(widget));
        const auto paintedAtLeast = [&recorders](int paints) {
            return std::count_if(recorders.cbegin(), recorders.cend(),
                [paints](const auto& recorder) { return recorder.second->paints >= paints; });
        };
        window.setPage(MainWindow_R74::PageLive);
        // Waits for the first paint and then delivers what is still pending, so that a second
        // paint after a late layout is caught as well.
        QTRY_VERIFY_WITH_TIMEOUT(paintedAtLeast(1) > 0, 10000);
        deliverPending();
        const int pageWidgets = int(window.findChild<QWidget*>("PageLive")->findChildren<QWidget*>().size());
        // Guards against passing with hardly anything painted. Hidden widgets get no paint event,
        // so only more than half of the page's widgets are required.
        QVERIFY(paintedAtLeast(1) > pageWidgets / 2);
        QStringList paintedTwice;
        for (const auto& [widget, recorder] : recorders) {
            if (recorder->paints > 1)
                paintedTwice << (widget ? widget->objectName() + ' ' + widget->metaObject()->className() : "(deleted)");
        }
        QVERIFY2(paintedTwice.isEmpty(), qPrintable(paintedTwice.join(", ")));
    }

    // What the window holds after a switch is the page shown painted whole:
    // nothing of the page left stays, to and from the narrower Mobile page too.
    void aSwitchLeavesThePageShownPaintedWhole_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addRow("Mobile to Live") << int(MainWindow_R74::PageMble) << int(MainWindow_R74::PageLive);
        QTest::addRow("Live to Mobile") << int(MainWindow_R74::PageLive) << int(MainWindow_R74::PageMble);
        QTest::addRow("Live to Pro") << int(MainWindow_R74::PageLive) << int(MainWindow_R74::PageProf);
        QTest::addRow("Pro to Easy") << int(MainWindow_R74::PageProf) << int(MainWindow_R74::PageTyro);
    }
    void aSwitchLeavesThePageShownPaintedWhole()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        MainWindow_R74& window = plainWindow();
        window.setPage(from);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Page ids are also indexes into the stack, so the page can be fetched before it is shown
        // and its paints recorded from the start.
        QWidget* page = window.findChild<QStackedWidget*>("stackedWidget")->widget(to);
        PaintRecorder pagePaints(page);
        // A switch may delete some of them (the workspace list's rows).
        std::vector<std::pair<QPointer<QWidget>, std::unique_ptr<PaintRecorder>>> widgets;
        for (QWidget* widget : page->findChildren<QWidget*>())
            widgets.emplace_back(widget, std::make_unique<PaintRecorder>(widget));
        window.setPage(to);
        QTRY_VERIFY_WITH_TIMEOUT(pagePaints.paints > 0, 10000);
        // The offscreen screen grabs what the window holds; grab() paints anew.
        const auto held = [&window] {
            // Both pictures are brought to the same format without alpha, so the comparison is
            // about colours alone.
            return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        // Compared again until equal or the time is up, since the painted content may reach the
        // screen some time after the paint event.
        QTRY_COMPARE_WITH_TIMEOUT(held(), window.grab().toImage().convertToFormat(QImage::Format_RGB32), 10000);
        // Neither grab nor the window draws a widget whose updates are off.
        for (const auto& [widget, recorder] : widgets) {
            // Hidden or fully clipped widgets have no visible region and owe no paint; deleted
            // ones are skipped through the guarded pointer.
            if (widget && !widget->visibleRegion().isEmpty())
                QVERIFY2(recorder->paints > 0, qPrintable(widget->objectName() + " " + widget->metaObject()->className()));
        }
    }

    // Only the page shown takes updates, so that a switch walks the page left
    // and the page shown alone; a page shown again is painted anew, its
    // widgets changed while it was hidden among them.
    void aPageShownAgainIsPaintedAnew()
    {
        MainWindow_R74 window;
        auto* stack = window.findChild<QStackedWidget*>("stackedWidget");
        window.setPage(MainWindow_R74::PageProf);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget* pro = stack->currentWidget();
        QLineEdit* field = nullptr;
        // isVisible() needs all parents to be shown too, so the field is chosen while Pro is the
        // current page of an exposed window.
        for (QLineEdit* candidate : pro->findChildren<QLineEdit*>()) {
            if (!field && candidate->isVisible())
                field = candidate;
        }
        QVERIFY(field);
        // Holds when updates are enabled on the current page and disabled on the others: one page
        // too many fails it just as a current page left disabled does.
        const auto onlyTheShownPageTakesUpdates = [stack] {
            for (int page = 0; page < stack->count(); ++page) {
                if (stack->widget(page)->updatesEnabled() != (page == stack->currentIndex()))
                    return false;
            }
            return true;
        };
        for (int page : { MainWindow_R74::PageLive, MainWindow_R74::PageTyro, MainWindow_R74::PageMble }) {
            window.setPage(page);
            QVERIFY(onlyTheShownPageTakesUpdates());
        }
        PaintRecorder pagePaints(pro);
        PaintRecorder fieldPaints(field);
        // A widget whose updates are off drops its update request, so this change can reach the
        // screen only if the return to the page repaints the field.
        field->setText("Changed while hidden");
        window.setPage(MainWindow_R74::PageProf);
        QVERIFY(onlyTheShownPageTakesUpdates());
        QTRY_VERIFY_WITH_TIMEOUT(pagePaints.paints > 0 && fieldPaints.paints > 0, 10000);
        // The field must be painted over its whole area, not just where the text changed.
        QCOMPARE(fieldPaints.painted.boundingRect(), field->rect());
    }

    // The containers that only lay a page out paint nothing of their own over
    // the black the window paints, and the page looks exactly as it does with
    // each of them painting that black again.
    void layoutContainersLeaveTheBlackToTheWindow()
    {
        MainWindow_R74& window = plainWindow();
        // One transparent picture per page, as large as its largest container,
        // and one canvas of that size each container paints on in turn,
        // clipped to its own size.
        QImage none;
        QImage canvas;
        // Width and height are taken separately: containers of 300 x 40 and 100 x 200 need a
        // canvas of 300 x 200. It has to run before paintsNothing(), which uses both pictures.
        const auto prepareCanvas = [&](const QList<QWidget*>& containers) {
            QSize largest;
            for (const QWidget* container : containers)
                largest = largest.expandedTo(container->size());
            none = QImage(largest, QImage::Format_ARGB32_Premultiplied);
            none.fill(Qt::transparent);
            canvas = none.copy();
        };
        // Draws the background the style gives the container, without its children, on a
        // transparent canvas. One pixel of any colour, black included, makes the canvas differ
        // from the empty picture.
        const auto paintsNothing = [&](QWidget* container) {
            canvas.fill(Qt::transparent);
            QPainter painter(&canvas);
            painter.setClipRect(container->rect());
            QStyleOption option;
            option.initFrom(container);
            container->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, container);
            // Painting has to be finished before the canvas is compared.
            painter.end();
            return canvas == none;
        };
        const auto repolishSeeThrough = [](const QList<QWidget*>& containers, bool seeThrough) {
            for (QWidget* container : containers) {
                // Changing a dynamic property does not make a style sheet choose its rules again;
                // unpolishing and polishing the widget does.
                container->setProperty("seeThrough", seeThrough);
                container->style()->unpolish(container);
                container->style()->polish(container);
            }
        };
        for (int page : { MainWindow_R74::PageMble, MainWindow_R74::PageLive, MainWindow_R74::PageTyro, MainWindow_R74::PageProf }) {
            window.setPage(page);
            QList<QWidget*> containers;
            for (QWidget* widget : window.findChildren<QWidget*>()) {
                if (widget->property("seeThrough").toBool())
                    containers << widget;
            }
            // Without a minimum, a lost property would leave the list empty, and the loop below
            // would pass without checking a container.
            QVERIFY(containers.size() >= 4);
            prepareCanvas(containers);
            for (QWidget* container : std::as_const(containers))
                QVERIFY2(paintsNothing(container), qPrintable(container->objectName()));
            const QImage seen = window.grab().toImage();
            repolishSeeThrough(containers, false);
            // The counter-check: with the property off the same test must find paint, which shows
            // that paintsNothing() can fail at all.
            QVERIFY(!paintsNothing(containers.first()));
            const QImage allBlack = window.grab().toImage();
            // Restored before the pictures are compared, so a difference between them does not
            // leave the shared window with the black backgrounds.
            repolishSeeThrough(containers, true);
            QCOMPARE(seen, allBlack);
        }
    }

    void pagesHandTheirObserversToTheWorkspace()
    {
        MainWindow_R74& window = plainWindow();
        const QList<QPair<int, QString>> pages {
            { MainWindow_R74::PageMble, "./Workspace/R74/Mble" },
            { MainWindow_R74::PageLive, "./Workspace/R74/Live" },
            { MainWindow_R74::PageProf, "./Workspace/R74/Prof" },
            { MainWindow_R74::PageTyro, "./Workspace/R74/Tyro" },
        };
        for (const auto& [page, folder] : pages) {
            window.setPage(page);
            // The lists must agree in content and order; observers left over from the page before
            // would make them differ.
            QCOMPARE(WorkspaceSubject::instance().observers(), window.observerList(page));
            QVERIFY2(WorkspaceSubject::instance().currentFile().startsWith(folder), qPrintable(folder));
        }
        // The factory page has no workspace observers, so the ones of the last page must be taken
        // away, not merely left unreplaced.
        window.setPage(MainWindow_R74::PageFcty);
        QVERIFY(WorkspaceSubject::instance().observers().isEmpty());
    }
};

QTEST_MAIN(TestR74Pages)
#include "tst_r74pages.moc"
