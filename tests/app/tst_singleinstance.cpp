#include "app/AppSettingsSubject.h"
#include "app/SingleInstanceManager.h"

#include <QAction>
#include <QApplication>
#include <QLocalSocket>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

QStringList menuTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    return texts;
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppSettingsSubject::instance();
        QVERIFY(!SingleInstanceManager::instance().isAnotherInstanceRunning());
    }

    void cleanupTestCase()
    {
        SingleInstanceManager::instance().shutdown();
    }

    void serverNameIsPerUser()
    {
        const QString name = SingleInstanceManager::instance().serverName();
        QVERIFY(name.startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/Quorvix-"));
    }

    void aSecondLookSeesTheRunningInstance()
    {
        // The instance just set up answers on its own name.
        QLocalSocket socket;
        socket.connectToServer(SingleInstanceManager::instance().serverName());
        QVERIFY(socket.waitForConnected(2000));
    }

    void trayMenuFollowsTheLanguage()
    {
        SingleInstanceManager& manager = SingleInstanceManager::instance();
        manager.createTrayIcon();
        QMenu* menu = manager.trayMenu();
        QVERIFY(menu);
        // Chinese until the first language change, whatever is stored.
        AppSettingsSubject::instance().init();
        QCOMPARE(menuTexts(menu), (QStringList { QStringLiteral("显示"), QStringLiteral("退出") }));
        QCOMPARE(menu->actions().size(), 3);
        QVERIFY(menu->actions().at(1)->isSeparator());

        AppSettingsSubject::instance().setLanguage("English");
        QCOMPARE(menuTexts(menu), (QStringList { "Show", "Quit" }));
        AppSettingsSubject::instance().setLanguage("Klingon");
        QCOMPARE(menuTexts(menu), (QStringList { "Show", "Quit" }));
        AppSettingsSubject::instance().setLanguage("Chinese");
        QCOMPARE(menuTexts(menu), (QStringList { QStringLiteral("显示"), QStringLiteral("退出") }));
    }

    void quitEndsTheEventLoopWithZero()
    {
        QMenu* menu = SingleInstanceManager::instance().trayMenu();
        QTimer::singleShot(0, menu->actions().last(), &QAction::trigger);
        QCOMPARE(QCoreApplication::exec(), 0);
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
