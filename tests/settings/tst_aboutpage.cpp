/*
 * Drives WidgetAbout1 with prepared manifests and button clicks, and checks its software and
 * firmware lines by state number, text and button. State 0 means nothing newer is offered, 1 that
 * a newer version is, and 2 that no version was obtained. A test either puts a manifest straight
 * into UpdateManifest or lets the page fetch one from the local HTTP server. The installed
 * versions come from two updater singletons. These shared sources are reset before each test, and
 * a test fills them before it shows the page, because showing is when the page reads them.
 */
#include "app/AppSettingsSubject.h"
#include "settings/WidgetAbout1.h"
#include "support/Screenshot.h"
#include "support/TestHttpServer.h"
#include "update/UpdateManifest.h"
#include "update/UpdaterBase.h"
#include "update/UpdaterFirmwareM1.h"
#include "update/UpdaterSoftware.h"
#include "update/UpdaterWorkerThread.h"

#include <QDesktopServices>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

const char* const kManifestPath = "/Jsons/UpdaterSeriesR.json";

// A manifest naming the software and firmware versions; an empty text leaves
// that entry out.
QJsonObject manifest(const QString& software, const QString& firmware, const QString& model = "R74")
{
    // With software "1.7.0" and an empty firmware the result is {"Software": {"Win": {"Version":
    // "1.7.0"}}}, without a "Device" key. Two empty texts give an empty object.
    QJsonObject object;
    if (!software.isEmpty())
        object["Software"] = QJsonObject { { "Win", QJsonObject { { "Version", software } } } };
    if (!firmware.isEmpty())
        object["Device"] = QJsonObject { { model, QJsonObject { { "Version", firmware } } } };
    return object;
}

QByteArray manifestText(const QString& software, const QString& firmware)
{
    // Always uses the default model, which is also the one init() gives the page, so the firmware
    // entry is found.
    return QJsonDocument(manifest(software, firmware)).toJson();
}

// Records the addresses the page asks the desktop to open.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // Kept in the order of the calls, so comparing the whole list also shows that an address was
    // opened just once.
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls the handler by its name through the meta-object, so this has to stay
    // a slot taking one QUrl.
    void openUrl(const QUrl& url) { opened << url; }
};

} // namespace

class TestAboutPage : public QObject
{
    Q_OBJECT

private:
    // Started once and shared by all tests. A route set by one test stays until another call
    // replaces it, which init() does for the manifest.
    TestHttpServer mServer;
    std::unique_ptr<WidgetAbout1> mPage;
    std::unique_ptr<QSignalSpy> mSpy;

    // Looks the label up by object name on each call, so it needs a live page in mPage.
    QLabel* tip(bool software) const { return mPage->findChild<QLabel*>(software ? "labelSoftwareTip" : "labelFirmwareTip"); }
    QPushButton* lineButton(bool software) const
    {
        return mPage->findChild<QPushButton*>(software ? "button4" : "button3");
    }
    int lineState(bool software) const { return software ? mPage->softwareState() : mPage->firmwareState(); }

    // The versions live in singletons and outlast the page. Call this before the page is shown, or
    // the lines still carry the previous versions.
    static void install(const QString& software, const QString& firmware)
    {
        UpdaterSoftware::instance()->setCurrentVersion(software);
        UpdaterFirmwareM1::instance()->setCurrentVersion(firmware);
    }
    // Showing the page again re-reads the versions and the manifest.
    void showAgain()
    {
        // Calling show() on a visible widget does nothing, so the page is hidden first. On a page
        // not yet shown the hide has no effect.
        mPage->hide();
        mPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(mPage.get()));
    }

private slots:
    void initTestCase()
    {
        AppSettingsSubject::instance();
        QVERIFY(mServer.start());
        // Under load the test's own server may answer late: the fetches and
        // downloads here are to succeed, so they wait as long as the test does.
        UpdaterBase::setTransferTimeouts(60000, 60000);
        // The server is already running when its address is published. The fetches of the page go
        // there unless a test changes the variable for a while.
        qputenv("QUORVIX_UPDATE_SERVER", mServer.url("").toUtf8());
    }

    void cleanupTestCase()
    {
        // Runs while the application object of QTEST_MAIN still exists, so the worker thread is
        // stopped before the application goes away.
        UpdaterWorkerThread::shutdown();
    }

    void init()
    {
        // The manifest is static state; without this the versions of one test would reach the
        // next.
        UpdateManifest::clear();
        install("1.6.0", "74.02.33.09.22");
        // By default the manifest is not found, so a page shown without a prepared manifest ends
        // with both lines in state 2, whatever body an earlier test had served.
        TestHttpServer::Route missing;
        missing.status = 404;
        mServer.setRoute(kManifestPath, missing);
        mPage = std::make_unique<WidgetAbout1>();
        // The name comes back as the first argument of attributeChanged, and the model selects the
        // entry below "Device" in the manifest.
        mPage->setName("SettingsAbout");
        mPage->setModel("R74");
        mPage->resize(700, 450);
        // Created after the setup calls, so the count in a test starts at 0 whatever they emit.
        mSpy = std::make_unique<QSignalSpy>(mPage.get(), &WidgetAbout1::attributeChanged);
    }

    void cleanup()
    {
        // The spy goes before the page it watches. A test may already have released the page, in
        // which case the second reset does nothing.
        mSpy.reset();
        mPage.reset();
    }

    void compareVersion_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("result");
        QTest::newRow("equal") << "1.6.0" << "1.6.0" << 10 << 0;
        QTest::newRow("missing part is 0") << "1.6" << "1.6.0" << 10 << 0;
        // Parts compare as numbers: 10 is more than 9, although as text "1.10" sorts before "1.9".
        QTest::newRow("10 after 9") << "1.10" << "1.9" << 10 << 1;
        QTest::newRow("older") << "1.6.0" << "1.7.0" << 10 << -1;
        QTest::newRow("no number is 0") << "1.x.1" << "1.0.1" << 10 << 0;
        QTest::newRow("empty parts") << "1..2" << "1.0.2" << 10 << 0;
        // An empty version counts as 0 in each part, and 0 is less than hexadecimal 74.
        QTest::newRow("empty against version") << "" << "74.02" << 16 << -1;
        QTest::newRow("hex letters") << "74.02.33.0a.22" << "74.02.33.09.22" << 16 << 1;
        // In base 16 the fourth parts are 16 and 15, so the first version is newer.
        QTest::newRow("hex upper part") << "74.02.33.10.22" << "74.02.33.0f.22" << 16 << 1;
        // The third part decides, 33 against 34, and the larger 09 and 22 behind it no longer
        // count.
        QTest::newRow("hex digits keep their order") << "74.02.33.09.22" << "74.02.34.00.00" << 16 << -1;
    }
    void compareVersion()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, base);
        QFETCH(int, result);
        QCOMPARE(WidgetAbout1::compareVersion(a, b, base), result);
        // Swapping the arguments must turn the sign around, so each row also covers the opposite
        // case.
        QCOMPARE(WidgetAbout1::compareVersion(b, a, base), -result);
    }

    void softwareLine_data()
    {
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("latest");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("button");
        QTest::newRow("same") << "1.6.0" << "1.6.0" << 0 << "V1.6.0" << "";
        QTest::newRow("same, shorter") << "1.6.0" << "1.6" << 0 << "V1.6.0" << "";
        QTest::newRow("newer") << "1.6.0" << "1.7.0" << 1 << "V1.6.0  =>  V1.7.0" << "Update";
        // In these rows a version whose third part is not 0 is marked Beta, on either side of the
        // arrow: 1.6.1 and 1.6.10 are, 1.7.0 is not.
        QTest::newRow("beta installed") << "1.6.1" << "1.7.0" << 1 << "V1.6.1 Beta  =>  V1.7.0" << "Update";
        QTest::newRow("beta offered") << "1.6.0" << "1.6.10" << 1 << "V1.6.0  =>  V1.6.10 Beta" << "Update";
        QTest::newRow("1.10.0 after 1.9.0") << "1.9.0" << "1.10.0" << 1 << "V1.9.0  =>  V1.10.0" << "Update";
        // An installed version newer than the offered one counts as up to date, so no downgrade is
        // offered and only the installed version is shown.
        QTest::newRow("1.9.0 before 1.10.0") << "1.10.0" << "1.9.0" << 0 << "V1.10.0" << "";
        // The empty text leaves the "Software" entry out of the manifest, while the firmware entry
        // is still there.
        QTest::newRow("no version") << "1.6.0" << "" << 2 << "V1.6.0  =>  Fetch failed" << "Retry";
        QTest::newRow("no version, beta") << "1.6.1" << "" << 2 << "V1.6.1 Beta  =>  Fetch failed" << "Retry";
    }
    void softwareLine()
    {
        QFETCH(QString, installed);
        QFETCH(QString, latest);
        QFETCH(int, state);
        QFETCH(QString, line);
        QFETCH(QString, button);
        install(installed, "74.02.33.09.22");
        UpdateManifest::replace(manifest(latest, "74.02.33.09.22"));
        // The expected texts are English, so the language is set explicitly before the page is
        // shown.
        mPage->settingsChanged(QString(), "Language", "English");
        showAgain();
        QCOMPARE(lineState(true), state);
        QCOMPARE(tip(true)->text(), line);
        QCOMPARE(lineButton(true)->isVisible(), state != 0);
        // In state 0 the button is hidden and its text does not matter, so the empty button column
        // of those rows is not compared.
        if (state != 0)
            QCOMPARE(lineButton(true)->text(), button);
        // Installed and offered firmware are equal in every row, so whatever happens to the
        // software line must leave this one at 0.
        QCOMPARE(lineState(false), 0);
    }

    void firmwareLine_data()
    {
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("latest");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("line");
        QTest::newRow("same") << "74.02.33.09.22" << "74.02.33.09.22" << 0 << "V74.02.33.09.22";
        QTest::newRow("older offered with letters") << "74.02.33.0a.22" << "74.02.33.09.22" << 0 << "V74.02.33.0a.22";
        // The parts are read as hexadecimal: 0a is 10 and therefore newer than 09.
        QTest::newRow("newer with letters") << "74.02.33.09.22" << "74.02.33.0a.22" << 1
                                            << "V74.02.33.09.22  =>  V74.02.33.0a.22";
        // Without a reported version the line shows a bare "V", and any real version counts as
        // newer.
        QTest::newRow("not reported yet") << "" << "74.02.33.09.22" << 1 << "V  =>  V74.02.33.09.22";
        QTest::newRow("no version") << "74.02.33.09.22" << "" << 2 << "V74.02.33.09.22  =>  Fetch failed";
    }
    void firmwareLine()
    {
        QFETCH(QString, installed);
        QFETCH(QString, latest);
        QFETCH(int, state);
        QFETCH(QString, line);
        install("1.6.0", installed);
        UpdateManifest::replace(manifest("1.6.0", latest));
        showAgain();
        QCOMPARE(lineState(false), state);
        QCOMPARE(tip(false)->text(), line);
        QCOMPARE(lineButton(false)->isVisible(), state != 0);
    }

    void aManifestWithoutTheModelFailsOnlyTheFirmwareLine()
    {
        // The page has model R74 but the manifest only names R75, so no firmware version is found
        // for it. The software entry does not depend on the model.
        UpdateManifest::replace(manifest("1.6.0", "74.02.33.09.22", "R75"));
        mPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(mPage.get()));
        QCOMPARE(lineState(false), 2);
        QCOMPARE(lineState(true), 0);
    }

    // A build without an update server shows the versions it runs, in both
    // languages, with nothing to retry; with a server the same empty
    // manifest is a failed fetch.
    void withoutAServerBothLinesShowTheCurrentVersions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English";
        QTest::newRow("Chinese") << "Chinese";
    }
    void withoutAServerBothLinesShowTheCurrentVersions()
    {
        QFETCH(QString, language);
        const QByteArray server = qgetenv("QUORVIX_UPDATE_SERVER");
        // A lone space makes the page behave as if no server were configured.
        qputenv("QUORVIX_UPDATE_SERVER", " ");
        install("1.6.1", "74.02.33.09.22");
        mPage->settingsChanged(QString(), "Language", language);
        showAgain();
        // Put back before the first comparison, because a failing QCOMPARE leaves the function and
        // the later tests would then run without a server.
        qputenv("QUORVIX_UPDATE_SERVER", server);
        QCOMPARE(tip(true)->text(), QString("V1.6.1 Beta"));
        QCOMPARE(tip(false)->text(), QString("V74.02.33.09.22"));
        for (bool software : { true, false }) {
            QCOMPARE(lineState(software), 0);
            QVERIFY(!lineButton(software)->isVisible());
        }
        // The manifest is still empty and the server answers 404, so with the address back the
        // same page now reports a failed fetch on both lines.
        showAgain();
        QCOMPARE(lineState(true), 2);
        QCOMPARE(lineState(false), 2);
    }

    void updatePressesAreReportedOnce_data()
    {
        QTest::addColumn<bool>("software");
        QTest::addColumn<QString>("attribute");
        QTest::newRow("software") << true << "UpdateSoftware";
        QTest::newRow("firmware") << false << "UpdateFirmware";
    }
    void updatePressesAreReportedOnce()
    {
        QFETCH(bool, software);
        QFETCH(QString, attribute);
        // Both lines get a newer version, 1.7.0 over 1.6.0 and 0a over 09, so each button offers
        // an update and not a retry.
        UpdateManifest::replace(manifest("1.7.0", "74.02.33.0a.22"));
        mPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(mPage.get()));
        QTest::mouseClick(lineButton(software), Qt::LeftButton);
        QCOMPARE(mSpy->count(), 1);
        QCOMPARE(mSpy->first(), (QList<QVariant> { "SettingsAbout", attribute, "1" }));
        // The press only emits the signal; the page does not change the line by itself.
        QCOMPARE(lineState(software), 1);
    }

    void retryWithTheServerAnswering_data()
    {
        QTest::addColumn<bool>("software");
        QTest::newRow("software") << true;
        QTest::newRow("firmware") << false;
    }
    void retryWithTheServerAnswering()
    {
        QFETCH(bool, software);
        mPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(mPage.get()));
        QCOMPARE(lineState(true), 2);
        QCOMPARE(lineState(false), 2);
        mServer.setBody(kManifestPath, manifestText("1.7.0", "74.02.33.09.22"));
        QString whileFetching;
        // The click runs the fetch in a nested event loop and returns when it is over. The zero
        // timer fires inside that loop, which is the only moment the "Fetching..." text can be
        // read here.
        QTimer::singleShot(0, this, [&] { whileFetching = tip(software)->text(); });
        QTest::mouseClick(lineButton(software), Qt::LeftButton);
        QCOMPARE(whileFetching, software ? QString("V1.6.0  =>  Fetching...") : QString("V74.02.33.09.22  =>  Fetching..."));
        // One manifest serves both lines.
        QCOMPARE(lineState(true), 1);
        QCOMPARE(lineState(false), 0);
        QCOMPARE(tip(true)->text(), QString("V1.6.0  =>  V1.7.0"));
        QVERIFY(lineButton(true)->isEnabled());
        // A retry is handled within the page, so unlike an update press it is not reported through
        // attributeChanged.
        QCOMPARE(mSpy->count(), 0);
    }

    void retryWithTheServerFailing()
    {
        // Leaves out only the software version, so one line has something to retry while the other
        // starts in state 0.
        UpdateManifest::replace(manifest("", "74.02.33.09.22"));
        mPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(mPage.get()));
        QCOMPARE(lineState(true), 2);
        mServer.setBody(kManifestPath, "no json");
        // Must be announced before the click that causes the warning. The test also fails if the
        // warning never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid json data"));
        QTest::mouseClick(lineButton(true), Qt::LeftButton);
        QCOMPARE(lineState(true), 2);
        // A failed fetch does not throw away the firmware version known before it.
        QCOMPARE(lineState(false), 0);
        QCOMPARE(tip(true)->text(), QString("V1.6.0  =>  Fetch failed"));
        QVERIFY(lineButton(true)->isEnabled());
    }

    void bothButtonsAreDisabledWhileFetching()
    {
        mPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(mPage.get()));
        TestHttpServer::Route slow;
        // An empty object is a valid answer without versions, so both lines still offer a retry
        // afterwards and both buttons stay visible.
        slow.body = manifestText("", "");
        slow.delayMs = 200;
        mServer.setRoute(kManifestPath, slow);
        // Counted after the page is shown, since showing it may already have requested the
        // manifest.
        const qsizetype requestsBefore = mServer.requestedPaths().count(kManifestPath);
        QList<bool> enabled;
        // Runs inside the event loop of the first click's fetch, while the delayed answer is still
        // pending.
        QTimer::singleShot(0, this, [&] {
            enabled << lineButton(true)->isEnabled() << lineButton(false)->isEnabled();
            // A second press meanwhile starts nothing.
            QTest::mouseClick(lineButton(false), Qt::LeftButton);
        });
        QTest::mouseClick(lineButton(true), Qt::LeftButton);
        QCOMPARE(enabled, (QList<bool> { false, false }));
        QCOMPARE(mServer.requestedPaths().count(kManifestPath), requestsBefore + 1);
        QVERIFY(lineButton(true)->isEnabled());
        QVERIFY(lineButton(false)->isEnabled());
    }

    // A device loss during the wait takes the main window and the page away
    // inside the fetch's event loop.
    void thePageDestroyedWhileFetching()
    {
        mPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(mPage.get()));
        TestHttpServer::Route slow;
        slow.body = manifestText("1.7.0", "");
        slow.delayMs = 200;
        mServer.setRoute(kManifestPath, slow);
        // The page is going to delete itself, so mPage has to give up ownership or it would be
        // deleted twice. The QPointer turns null once the page is gone.
        QPointer<WidgetAbout1> page = mPage.release();
        QTimer::singleShot(0, this, [page] { page->deleteLater(); });
        // mPage is empty by now, so lineButton() cannot be used and the button is looked up
        // through the pointer.
        QTest::mouseClick(page->findChild<QPushButton*>("button4"), Qt::LeftButton);
        QTRY_VERIFY(page.isNull());
        QCOMPARE(mSpy->count(), 0);
        // The fetch outlives the page: its answer still arrives and is stored in the shared
        // manifest.
        QTRY_COMPARE(UpdateManifest::text({ "Software", "Win", "Version" }), QString("1.7.0"));
    }

    void languageSwitch_data()
    {
        QTest::addColumn<QString>("latest");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("englishButton");
        QTest::addColumn<QString>("chineseButton");
        QTest::newRow("state 2") << "" << "V1.6.0  =>  Fetch failed" << "V1.6.0  =>  获取失败" << "Retry" << "重试";
        // This line holds only version numbers and is the same in both languages, so here just the
        // button text shows the switch.
        QTest::newRow("state 1") << "1.7.0" << "V1.6.0  =>  V1.7.0" << "V1.6.0  =>  V1.7.0" << "Update" << "更新";
    }
    void languageSwitch()
    {
        QFETCH(QString, latest);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        QFETCH(QString, englishButton);
        QFETCH(QString, chineseButton);
        UpdateManifest::replace(manifest(latest, "74.02.33.09.22"));
        mPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(mPage.get()));
        QCOMPARE(tip(true)->text(), english);
        // The page stays visible and is not shown again, so the texts have to change on the
        // setting alone. Switching back afterwards shows that the change works in both directions.
        mPage->settingsChanged(QString(), "Language", "Chinese");
        QCOMPARE(tip(true)->text(), chinese);
        QCOMPARE(lineButton(true)->text(), chineseButton);
        QCOMPARE(mPage->findChild<QLabel*>("label4")->text(), QString("设备软件版本"));
        mPage->settingsChanged(QString(), "Language", "English");
        QCOMPARE(tip(true)->text(), english);
        QCOMPARE(lineButton(true)->text(), englishButton);
    }

    void theLinkOpensTheMakersSite()
    {
        UrlRecorder recorder;
        const QUrl site(WidgetAbout1::websiteAddress());
        QVERIFY(site.isValid());
        QVERIFY(site.host().endsWith(".example"));
        // Takes over the scheme of the address, so the click reaches the recorder and no browser
        // is started.
        QDesktopServices::setUrlHandler(site.scheme(), &recorder, "openUrl");
        mPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(mPage.get()));
        auto* link = mPage->findChild<QPushButton*>("button5");
        QCOMPARE(link->text(), WidgetAbout1::websiteName());
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        // Only the underlined name is drawn: the button's corner, away from
        // the right-aligned text, shows the page as beside the button.
        const QImage page = mPage->grab().toImage();
        const QPoint corner = link->mapTo(mPage.get(), QPoint(2, 2));
        // The two points lie 2 pixels inside and 2 pixels outside the left edge of the button.
        // Equal colours mean the button paints no background of its own.
        QCOMPARE(page.pixelColor(corner), page.pixelColor(corner - QPoint(4, 0)));
        QTest::mouseClick(link, Qt::LeftButton);
        // Removed before the comparison, which may leave the function and destroy the local
        // recorder.
        QDesktopServices::unsetUrlHandler(site.scheme());
        QCOMPARE(recorder.opened, QList<QUrl> { site });
    }

    void hardwareVersionAndModel()
    {
        mPage->setHardwareVersion("1.02");
        // The page adds the "V" to the hardware version, while the model set in init() is shown
        // unchanged.
        QCOMPARE(mPage->findChild<QLabel*>("labelHard")->text(), QString("V1.02"));
        QCOMPARE(mPage->findChild<QLabel*>("labelModel")->text(), QString("R74"));
    }

    void screenshots()
    {
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("screenshots only on request");
        install("1.6.1", "74.02.33.09.22");
        // One picture thus covers two cases: a beta with an update on the software line and a
        // missing version on the firmware line.
        UpdateManifest::replace(manifest("1.7.0", ""));
        mPage->setStyleSheet("color:white; background: #161616;");
        for (const QString language : { "English", "Chinese" }) {
            mPage->settingsChanged(QString(), "Language", language);
            // The language is part of the name, so the second picture does not replace the first.
            QVERIFY(!saveScreenshot(mPage.get(), "SettingsAbout-" + language).isEmpty());
        }
    }
};

QTEST_MAIN(TestAboutPage)
#include "tst_aboutpage.moc"
