// A first start on a 1280 x 800 screen (r74firststart.cmake gives this test
// that offscreen screen): the default factor's window (1650 x 967) would not
// fit, so the windows are shown at the largest offered factor that does, and
// nothing is stored until the user chooses; a factor the user chose is kept,
// on that start and the next, while the window still fits. With
// QUORVIX_SCREENSHOT_DIR set it also draws the README's pictures: each mode
// page and an equaliser window as they first show on that screen.

#include "app/AppSettingsSubject.h"
#include "mainwindow/MainWindow_R74.h"
#include "mainwindow/R74Connection.h"
#include "support/ComboChoice.h"
#include "support/Screenshot.h"
#include "update/UpdaterWorkerThread.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTest>

namespace {

const QStringList kDialogs { "Settings", "Ducking", "EQ_IN1", "EQ_IN2", "EQ_HP", "Compressor" };

QRect availableArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

class TestR74FirstStart : public QObject
{
    Q_OBJECT

    R74Connection mR74;
    MainWindow_R74* mWindow = nullptr;

    QComboBox* scaleList() const
    {
        return mWindow->findChild<QWidget*>("SettingsSystem")->findChild<QComboBox*>("comboBox2");
    }

    // Shows a page with the device's state on it. A loaded machine may take
    // longer than one wait for a page's reload and the device's whole state.
    bool showPage(int page)
    {
        mR74.link().reset();
        mWindow->setPage(page);
        if (!mR74.needSyncWritten())
            return false;
        for (int attempt = 0; attempt < 4; ++attempt) {
            if (mR74.reportsHandled(*mWindow))
                return true;
        }
        return false;
    }

    void start()
    {
        mWindow = mR74.connectInMode(2);
        QVERIFY(mWindow);
        QVERIFY(mR74.needSyncWritten());
    }

private slots:
    void initTestCase()
    {
        AppSettingsSubject::instance().init();
        QVERIFY(mR74.setUp());
        QSettings settings;
        settings.remove("ScaleFactor");
        settings.remove("R74");
        QDir("Workspace").removeRecursively();
        QCOMPARE(availableArea().size(), QSize(1280, 800));
    }

    void cleanupTestCase()
    {
        QVERIFY(mR74.tearDown());
        HidLink::instance().exit();
        UpdaterWorkerThread::shutdown();
    }

    void aFirstStartShowsTheLargestFactorThatFits()
    {
        start();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(mWindow->size(), QSize(1100, 645));
        QCOMPARE(scaleList()->currentText(), QString("75%"));
        QVERIFY(!QSettings().contains("ScaleFactor"));
    }

    // Every page at the factor picked, and every dialog opened over it, lies
    // within the screen.
    void everyPageAndDialogFits_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QSize>("size");
        QTest::newRow("Mobile") << int(MainWindow_R74::PageMble) << QSize(720, 645);
        QTest::newRow("Live") << int(MainWindow_R74::PageLive) << QSize(1100, 645);
        QTest::newRow("Pro") << int(MainWindow_R74::PageProf) << QSize(1100, 645);
        // The Easy page keeps the size of the page before it.
        QTest::newRow("Easy") << int(MainWindow_R74::PageTyro) << QSize(1100, 645);
    }
    void everyPageAndDialogFits()
    {
        QFETCH(int, page);
        QFETCH(QSize, size);
        QVERIFY(showPage(page));
        QCOMPARE(mWindow->size(), size);
        const QRect area = availableArea();
        QVERIFY(mWindow->frameGeometry().width() <= area.width());
        QVERIFY(mWindow->frameGeometry().height() <= area.height());
        for (const QString& name : kDialogs) {
            auto* dialog = mWindow->findChild<QWidget*>(name);
            dialog->show();
            QVERIFY2(area.contains(dialog->geometry()), qPrintable(name));
            dialog->hide();
        }
    }

    // The user's choice is stored and kept; the window, which would not fit
    // at it, steps down to the factor that fits, also on the next start.
    void aChosenFactorIsKeptAndTheWindowStillFits()
    {
        QVERIFY(showPage(MainWindow_R74::PageLive));
        auto* settings = mWindow->findChild<QWidget*>("Settings");
        settings->show();
        const int standard = scaleList()->findText("125%");
        QVERIFY(standard >= 0);
        chooseItem(scaleList(), standard);
        settings->hide();
        QCOMPARE(QSettings().value("ScaleFactor").toString(), QString("1.5"));
        QCOMPARE(mWindow->size(), QSize(1100, 645));
        QCOMPARE(scaleList()->currentText(), QString("75%"));

        QVERIFY(mR74.tearDown());
        start();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(QSettings().value("ScaleFactor").toString(), QString("1.5"));
        QCOMPARE(mWindow->size(), QSize(1100, 645));
    }

    void pictures()
    {
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("pictures only on request");
        const QList<QPair<int, QString>> pages { { MainWindow_R74::PageMble, "Mobile" },
            { MainWindow_R74::PageLive, "Live" }, { MainWindow_R74::PageTyro, "Easy" },
            { MainWindow_R74::PageProf, "Pro" } };
        for (const QString language : { "English", "Chinese" }) {
            for (const auto& [page, name] : pages) {
                QVERIFY(showPage(page));
                // The page's workspace load puts stored names back over the
                // language's texts: the language goes last, as a user's does.
                AppSettingsSubject::instance().setLanguage(language);
                QTest::qWait(0);
                QVERIFY(!saveScreenshot(mWindow, QString("first-start-%1-%2").arg(name, language)).isEmpty());
            }
            auto* equalizer = mWindow->findChild<QWidget*>("EQ_IN1");
            equalizer->show();
            QVERIFY(QTest::qWaitForWindowExposed(equalizer));
            QTest::qWait(0);
            QVERIFY(!saveScreenshot(equalizer, "first-start-equalizer-" + language).isEmpty());
            equalizer->hide();
        }
        AppSettingsSubject::instance().setLanguage("English");
    }
};

QTEST_MAIN(TestR74FirstStart)
#include "tst_r74firststart.moc"
