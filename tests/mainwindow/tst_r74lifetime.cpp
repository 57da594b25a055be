#include "app/AppSettingsSubject.h"
#include "app/WorkspaceSubject.h"
#include "mainwindow/MainWindow_R74.h"

#include <QApplication>
#include <QSettings>
#include <QTest>

// Windows come and go with every reconnection: each must leave the
// process-wide subjects as it found them. Run under the sanitizers, a
// workspace opened and a setting changed afterwards would touch any observer
// left behind.
class TestR74Lifetime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppSettingsSubject::instance();
        QSettings().setValue("Language", "English");
        QSettings().setValue("ScaleFactor", 1.5);
    }

    // A round per page: a window that showed it, then one that follows it
    // into what the first left (process-wide caches, the subjects).
    void windowsComeAndGoWithoutLeavingObserversBehind_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("Live shown") << int(MainWindow_R74::PageLive);
        QTest::newRow("Mobile shown") << int(MainWindow_R74::PageMble);
        QTest::newRow("Pro shown") << int(MainWindow_R74::PageProf);
        QTest::newRow("Easy shown") << int(MainWindow_R74::PageTyro);
        QTest::newRow("factory shown") << int(MainWindow_R74::PageFcty);
    }
    void windowsComeAndGoWithoutLeavingObserversBehind()
    {
        QFETCH(int, page);
        const int topLevels = QApplication::topLevelWidgets().size();
        for (int cycle = 0; cycle < 2; ++cycle) {
            MainWindow_R74 window;
            if (cycle == 0)
                window.setPage(page);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(QApplication::topLevelWidgets().size(), topLevels);
        QVERIFY(WorkspaceSubject::instance().observers().isEmpty());
        QVERIFY(AppSettingsSubject::instance().observers().isEmpty());
        WorkspaceSubject::instance().setWorkspaceInfo("R74", "./Workspace/R74/Live", "R74_Live_");
        WorkspaceSubject::instance().modifyWorkspace("Cycles", 0);
        QVERIFY(WorkspaceSubject::instance().isOpen());
        AppSettingsSubject::instance().setLanguage("Chinese");
        AppSettingsSubject::instance().setScaleFactor("2.0");
        AppSettingsSubject::instance().setLanguage("English");
        AppSettingsSubject::instance().setScaleFactor("1.5");
    }
};

QTEST_MAIN(TestR74Lifetime)
#include "tst_r74lifetime.moc"
