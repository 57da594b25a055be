#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;
class QMenu;
class QSharedMemory;
class QSystemTrayIcon;
class QAction;

// Keeps one instance per user: a second start hands over to the first
// ("ACTIVATE" over a local socket) and ends. The first instance also owns the
// tray icon with its Show and Quit menu.
class SingleInstanceManager : public QObject
{
    Q_OBJECT

public:
    static SingleInstanceManager& instance();
    ~SingleInstanceManager() override;

    // Returns false in the first instance; ends a second one with exit code 0.
    bool check();
    bool isAnotherInstanceRunning();
    void notifyRunningInstance();
    void activateMainWindow();
    void createTrayIcon();
    void setTrayIcon(const QIcon& icon);
    void retranslateTray(const QString& objectName, const QString& attribute, const QString& value);

    // True when the tray icon exists, so the program can be quit from it;
    // without it, closing the main window has to quit.
    bool hasTrayIcon() const;
    // Releases the tray, its menu, the server and the segment; called before
    // the application object goes, so nothing outlives it.
    void shutdown();

    // The local server's name: a socket in the user's runtime folder.
    QString serverName() const;
    QMenu* trayMenu() const { return mTrayMenu; }

private:
    SingleInstanceManager();

    bool serverAnswers(int timeoutMs) const;
    bool claimSegment();
    void startServer();
    void onNewConnection();
    void onSocketReadyRead(QLocalSocket* socket);

    QSharedMemory* mSharedMemory = nullptr;
    QString mKey;
    QLocalServer* mLocalServer = nullptr;
    QSystemTrayIcon* mTrayIcon = nullptr;
    QMenu* mTrayMenu = nullptr;
    QAction* mActionShow = nullptr;
    QAction* mActionQuit = nullptr;
};
