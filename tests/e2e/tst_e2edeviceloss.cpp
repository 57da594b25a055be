#include "QuorvixRun.h"

#include "settings/WidgetAbout1.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QThread>

#include <memory>

// The real program losing the simulated R74 and finding it again: every
// re-plug builds a new main window that authenticates anew; many cycles leave
// no thread behind, and the program still ends cleanly (under the sanitizers
// in CI, which also report what leaked at exit).
class TestE2eDeviceLoss : public QObject
{
    Q_OBJECT

private:
    static constexpr int kLong = QuorvixRun::LongWaitMs;
    static constexpr const char* kAuth = QuorvixRun::AuthReport;
    static constexpr const char* kAuthenticated = QuorvixRun::AuthenticatedReport;
    static constexpr char kPooled[] = "Thread (pooled)";

    static QStringList windowThreads(QStringList names)
    {
        names.removeAll(kPooled);
        return names;
    }

    static constexpr char kSettings[] = "Settings";
    static constexpr char kAbout[] = "Settings/SettingsAbout";
    static inline const QString kFirmware = "74.02.33.36.22"; // the simulated R74's

    static int manifestRequests(QuorvixRun& run)
    {
        return int(run.server().requestedPaths().count(QuorvixRun::ManifestPath));
    }
    static QStringList windowNames(QuorvixRun& run)
    {
        QStringList names;
        for (const QString& line : run.windows())
            names.append(line.section('\t', 0, 0));
        return names;
    }

    // The settings dialog of the Live page, on its About tab.
    static void openAboutPage(QuorvixRun& run)
    {
        QVERIFY(run.click("MainWindow_R74/PageLive/FieldHead/PushButtonSettings"));
        QTRY_VERIFY_WITH_TIMEOUT(run.isShown(kSettings), kLong);
        const QString tab = QString(kSettings) + "/TabAbout";
        QVERIFY(run.click(tab));
        QTRY_COMPARE_WITH_TIMEOUT(run.widget(tab).value_or(QStringList()).value(4), QString("1"), kLong);
    }
    // Model, hardware, firmware and software, as the page shows them.
    static QStringList aboutLines(QuorvixRun& run)
    {
        QStringList lines;
        for (const char* label : { "labelModel", "labelHard", "labelFirmwareTip", "labelSoftwareTip" })
            lines.append(run.control().widgetText(QString(kAbout) + '/' + label).value_or("?"));
        return lines;
    }
    // The firmware and the software line's button text, empty when it is hidden.
    static QStringList lineButtons(QuorvixRun& run)
    {
        QStringList texts;
        for (const char* button : { "button3", "button4" }) {
            const QStringList widget = run.widget(QString(kAbout) + '/' + button).value_or(QStringList());
            texts.append(widget.value(1) == "1" ? widget.value(3) : QString());
        }
        return texts;
    }
    // A line's Retry asks the server once more; the page has its buttons
    // back when the fetch has ended.
    static void retry(QuorvixRun& run, const char* button, int requestsAfter)
    {
        const QString path = QString(kAbout) + '/' + button;
        QVERIFY(run.click(path));
        QTRY_COMPARE_WITH_TIMEOUT(manifestRequests(run), requestsAfter, kLong);
        QTRY_COMPARE_WITH_TIMEOUT(run.widget(path).value_or(QStringList()).value(2), QString("1"), kLong);
    }
    // Cycles of the long run: 5 by default (CI), more through the environment.
    static int cycleCount() { return qEnvironmentVariableIntValue("QUORVIX_E2E_REPLUG_CYCLES") > 0
            ? qEnvironmentVariableIntValue("QUORVIX_E2E_REPLUG_CYCLES") : 5; }

    // One program serves the cases that only take the device away and give
    // it back: each leaves it authenticated in a new window. Its scenario
    // names the unplug file; it ends, and is checked, after the last case.
    std::unique_ptr<QuorvixRun> mReplugRun;
    QString mUnplugFile;

    QuorvixRun* replugRun()
    {
        if (!mReplugRun) {
            auto run = std::make_unique<QuorvixRun>("replug");
            mUnplugFile = run->filePath("unplugged");
            run->setScenario(QStringLiteral("{ \"unplugFile\": \"%1\" }").arg(mUnplugFile).toUtf8());
            if (!run->start() || !run->waitForAuthenticated())
                return nullptr;
            mReplugRun = std::move(run);
        }
        return mReplugRun.get();
    }

private slots:
    void cleanupTestCase()
    {
        if (!mReplugRun)
            return;
        QCOMPARE(mReplugRun->stop(), 0);
        QCOMPARE(mReplugRun->faultReports(), QStringList());
    }

    // The About page of the settings dialog, its lines and its Retry against
    // the run's server: the fetch at start failed, so both lines offer
    // Retry; a network error changes nothing, a manifest with this version
    // settles the software line, and the firmware line is retried while the
    // device goes: the dialog goes with its window, and
    // the re-plugged device gets a new window, whose About page then finds a
    // newer firmware.
    void replugDuringTheAboutPagesRetry()
    {
        QuorvixRun run("about");
        TestHttpServer::Route failing;
        failing.status = 500;
        run.server().setRoute(QuorvixRun::ManifestPath, failing);
        QVERIFY(run.start());
        QVERIFY(run.waitForAuthenticated());
        QTRY_COMPARE_WITH_TIMEOUT(manifestRequests(run), 1, kLong);
        openAboutPage(run);
        const QString software = QStringLiteral(QUORVIX_VERSION) + WidgetAbout1::betaMark(QUORVIX_VERSION);
        const QString failed = "  =>  Fetch failed";
        QTRY_COMPARE_WITH_TIMEOUT(aboutLines(run),
            (QStringList { "R74", "V1.05", "V" + kFirmware + failed, "V" + software + failed }), kLong);
        QCOMPARE(lineButtons(run), (QStringList { "Retry", "Retry" }));
        QVERIFY(run.picture(kSettings, "about-fetch-failed-en"));

        retry(run, "button3", 2);
        QCOMPARE(aboutLines(run).mid(2), (QStringList { "V" + kFirmware + failed, "V" + software + failed }));
        QCOMPARE(lineButtons(run), (QStringList { "Retry", "Retry" }));

        const QByteArray softwareOnly = QStringLiteral("{ \"Software\": { \"Win\": { \"Version\": \"%1\" } } }")
                                            .arg(QUORVIX_VERSION)
                                            .toUtf8();
        run.server().setBody(QuorvixRun::ManifestPath, softwareOnly);
        retry(run, "button4", 3);
        QCOMPARE(aboutLines(run).mid(2), (QStringList { "V" + kFirmware + failed, "V" + software }));
        QCOMPARE(lineButtons(run), (QStringList { "Retry", QString() }));
        QVERIFY(run.picture(kSettings, "about-software-current-en"));

        // The server holds its answer past the fetch's time-out: the device
        // goes while the page waits for it.
        TestHttpServer::Route slow;
        slow.body = softwareOnly;
        slow.delayMs = QuorvixRun::LongWaitMs;
        run.server().setRoute(QuorvixRun::ManifestPath, slow);
        QVERIFY(run.click(QString(kAbout) + "/button3"));
        QTRY_COMPARE_WITH_TIMEOUT(manifestRequests(run), 4, kLong);
        QVERIFY(run.replugAndReconnect());
        QCOMPARE(run.receivedReports().first(), QString(kAuth));
        QTRY_COMPARE_WITH_TIMEOUT(windowNames(run), QStringList { "MainWindow_R74" }, kLong);

        const QString newer = "74.02.33.36.23";
        run.server().setBody(QuorvixRun::ManifestPath, QuorvixRun::manifest(QUORVIX_VERSION, newer));
        openAboutPage(run);
        retry(run, "button3", 5);
        QCOMPARE(aboutLines(run).mid(2), (QStringList { "V" + kFirmware + "  =>  V" + newer, "V" + software }));
        QCOMPARE(lineButtons(run), (QStringList { "Update", QString() }));
        QVERIFY(run.picture(kSettings, "about-firmware-offer-en"));
        QCOMPARE(run.stop(), 0);
        QCOMPARE(run.faultReports(), QStringList());
    }

    // Unplugged as soon as the device is asked to authenticate: whatever the
    // window was doing then (opening, waiting for the reply, loading the
    // start page's workspace), it goes, and the re-plugged device gets a
    // new one.
    void unplugWhileAuthenticating()
    {
        QuorvixRun* shared = replugRun();
        QVERIFY(shared);
        QuorvixRun& run = *shared;
        QVERIFY(run.control().setPlugged(false));
        QVERIFY(run.control().clearReceivedReports());
        QVERIFY(run.control().setPlugged(true));
        QTRY_VERIFY_WITH_TIMEOUT(run.receivedReports().contains(kAuth), kLong);
        QVERIFY(run.replugAndReconnect());
    }

    // The unplug file of the scenario: while it exists the device is away.
    void unplugFileWhileItExists()
    {
        QuorvixRun* shared = replugRun();
        QVERIFY(shared);
        QuorvixRun& run = *shared;
        const QString marker = mUnplugFile;
        QFile file(marker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The program lets the connection go once it sees the device gone.
        QTRY_COMPARE_WITH_TIMEOUT(run.control().request("connection").value_or(QStringList()),
            QStringList { "closed" }, kLong);
        QVERIFY(run.control().clearReceivedReports());
        QVERIFY(QFile::remove(marker));
        QVERIFY(run.waitForAuthenticated());
        QCOMPARE(run.receivedReports().first(), QString(kAuth));
    }

    void manyCyclesLeaveNothingBehind()
    {
        QuorvixRun* shared = replugRun();
        QVERIFY(shared);
        QuorvixRun& run = *shared;
        QVERIFY(run.replugAndReconnect());
        const QStringList before = run.threadNames();
        const int cycles = cycleCount();
        for (int cycle = 1; cycle <= cycles; ++cycle)
            QVERIFY2(run.replugAndReconnect(), qPrintable(QString("cycle %1").arg(cycle)));
        // Every window's threads end with it; Qt's shared pool may have
        // grown meanwhile, up to its bound, and lets idle threads go later.
        const QStringList after = run.threadNames();
        QCOMPARE(windowThreads(after), windowThreads(before));
        QVERIFY2(after.count(kPooled) <= QThread::idealThreadCount(), qPrintable(after.join(", ")));
    }
};

QTEST_MAIN(TestE2eDeviceLoss)
#include "tst_e2edeviceloss.moc"
