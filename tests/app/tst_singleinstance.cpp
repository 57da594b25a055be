#include "app/AppSettingsSubject.h"
#include "app/SingleInstanceManager.h"
#include "connector/DeviceConnector.h"
#include "mainwindow/MainWindow_Base.h"

#include <QAction>
#include <QApplication>
#include <QLocalServer>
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

// A device window with nothing behind it: only its class matters here.
class IdleMainWindow : public MainWindow_Base
{
public:
    void sendAuth() override { }
    void sendHeartBeat() override { }
    void setStartPage(int) override { }
    void stopFrameReceiving() override { }
    void onHeartBeatLost() override { }
    void handleUSBAudioAttribute(QString, QString) override { }
};

// Sends bytes to the running instance the way a later start would, each piece
// only once the instance has read the one before, so that the pieces reach it
// as separate reads however loaded the machine is.
void sendToInstance(const QList<QByteArray>& pieces)
{
    SingleInstanceManager& manager = SingleInstanceManager::instance();
    QLocalServer* server = manager.findChild<QLocalServer*>();
    QVERIFY(server);
    // Reads on the instance's ends of new connections, counted after the
    // instance's own handlers (connected before these) have run.
    const char* const counted = "countedByTheTest";
    int reads = 0;
    QObject counter;
    QObject::connect(server, &QLocalServer::newConnection, &counter, [&] {
        for (QLocalSocket* accepted : server->findChildren<QLocalSocket*>()) {
            if (!accepted->property(counted).toBool()) {
                accepted->setProperty(counted, true);
                QObject::connect(accepted, &QLocalSocket::readyRead, &counter, [&reads] { ++reads; });
            }
        }
    });
    QLocalSocket socket;
    socket.connectToServer(manager.serverName());
    QVERIFY(socket.waitForConnected(2000));
    for (const QByteArray& piece : pieces) {
        const int before = reads;
        socket.write(piece);
        QVERIFY(socket.waitForBytesWritten(2000));
        QTRY_VERIFY_WITH_TIMEOUT(reads > before, 10000);
    }
    socket.disconnectFromServer();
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

    void activateBringsTheWindowBack_data()
    {
        QTest::addColumn<QList<QByteArray>>("message");
        QTest::addColumn<bool>("activates");
        QTest::newRow("ACTIVATE") << QList<QByteArray> { "ACTIVATE" } << true;
        QTest::newRow("with a line end") << QList<QByteArray> { "ACTIVATE\n" } << false;
        QTest::newRow("in two pieces") << QList<QByteArray> { "ACTI", "VATE" } << false;
        QTest::newRow("lower case") << QList<QByteArray> { "activate" } << false;
    }
    void activateBringsTheWindowBack()
    {
        QFETCH(QList<QByteArray>, message);
        QFETCH(bool, activates);
        // The start window comes to the front only while no device window exists.
        DeviceConnector connector;
        IdleMainWindow window;
        window.show();
        window.showMinimized();
        window.hide();
        sendToInstance(message);
        if (activates) {
            QTRY_VERIFY(window.isVisible());
            QVERIFY(!window.isMinimized());
            QVERIFY(!connector.isVisible());
        } else {
            // sendToInstance returns once the instance has handled every
            // read, and an activation shows the window at once.
            QVERIFY(!window.isVisible());
        }
    }

    void activateFallsBackToTheStartWindow()
    {
        DeviceConnector connector;
        QVERIFY(!connector.isVisible());
        sendToInstance({ "ACTIVATE" });
        QTRY_VERIFY(connector.isVisible());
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
