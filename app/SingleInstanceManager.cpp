/*
 * Decides whether this start is the first for its user, by two tests in turn: does a server answer
 * on the local socket, and can the shared memory segment be created. The winner listens on the
 * socket and, where the desktop has a tray, sets up its icon; a loser sends its message and exits.
 * check drives all of this and has to run once the application object and its name exist, since
 * the segment and the socket are named after the application.
 */
#include "app/SingleInstanceManager.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QSharedMemory>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QThread>
#include <QWidget>

#include <cstdlib>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

const QByteArray kActivateMessage = QByteArrayLiteral("ACTIVATE");
constexpr int kConnectTimeoutMs = 1000;
constexpr int kWriteTimeoutMs = 30000;
// How long a start waits for an instance that holds the segment but is not
// listening yet (it is starting at the same moment).
constexpr int kStartingInstanceWaitMs = 2000;

// Part of the segment's name, so that two users on one machine do not shut each other out.
QString userSuffix()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

QWidget* firstTopLevelOf(const char* className)
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget* widget : widgets) {
        if (widget->inherits(className))
            return widget;
    }
    return nullptr;
}

const char* const kTrayMenuStyle =
    "QMenu { background-color: #1e1e1e; color: #ffffff; border: 1px solid #444;"
    " border-radius: 5px; padding: 12px; font-size: 12pt; }"
    "QMenu::item { padding: 5px 10px 5px 10px; }"
    "QMenu::item:selected { background-color: #3a3a3a; border-left: 2px solid #4CAF50; }"
    "QMenu::separator { height: 1px; background: #444; margin: 5px 0; }";

} // namespace

SingleInstanceManager& SingleInstanceManager::instance()
{
    // Built on the first call, which fixes mKey from the application name of that moment.
    static SingleInstanceManager manager;
    return manager;
}

SingleInstanceManager::SingleInstanceManager()
    : mKey(QCoreApplication::applicationName())
{
    mSharedMemory = new QSharedMemory(mKey + "-" + userSuffix(), this);
}

SingleInstanceManager::~SingleInstanceManager()
{
    shutdown();
}

QString SingleInstanceManager::serverName() const
{
#ifdef Q_OS_UNIX
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // A session may have no runtime folder; the user's id in the file name then keeps users apart
    // in the shared temporary one.
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(mKey + "-" + userSuffix() + ".socket");
#else
    return mKey;
#endif
}

bool SingleInstanceManager::check()
{
    if (isAnotherInstanceRunning()) {
        notifyRunningInstance();
        // Ends the process from inside StartUpSequence::start, before the services are brought up.
        std::exit(0);
    }
    return false;
}

bool SingleInstanceManager::serverAnswers(int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(serverName(), QIODevice::ReadWrite);
    const bool connected = socket.waitForConnected(timeoutMs);
    // A probe sends nothing, so it does not raise the running instance's window.
    socket.abort();
    return connected;
}

bool SingleInstanceManager::claimSegment()
{
    // The one byte is not used: creating the segment is the claim, and the system lets only one
    // process succeed.
    if (mSharedMemory->create(1, QSharedMemory::ReadWrite))
        return true;
    if (mSharedMemory->error() != QSharedMemory::AlreadyExists)
        return false;
    // A segment left by an instance that crashed goes away once the last
    // attachment ends; one held by a live instance stays.
    if (mSharedMemory->attach(QSharedMemory::ReadWrite))
        mSharedMemory->detach();
    return mSharedMemory->create(1, QSharedMemory::ReadWrite);
}

bool SingleInstanceManager::isAnotherInstanceRunning()
{
    if (serverAnswers(kConnectTimeoutMs))
        return true;
    // A failure to claim counts as another instance, even when the error is not an existing
    // segment.
    if (!claimSegment()) {
        // Another instance holds the segment but did not answer yet: it is
        // starting too. Give it a moment to listen, and leave it the field.
        for (int waited = 0; waited < kStartingInstanceWaitMs; waited += 100) {
            // At most 20 rounds; true is returned even if no answer came.
            if (serverAnswers(100))
                break;
            QThread::msleep(100);
        }
        return true;
    }

    // Comes before the tray test, so that later starts get an answer on a desktop without a tray
    // too.
    startServer();
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return false;

    mTrayIcon = new QSystemTrayIcon(this);
    connect(mTrayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            activateMainWindow();
    });
    mTrayIcon->setIcon(QIcon(":/Icon/AppIcon.ico"));
    // Makes mTrayMenu, which setContextMenu needs next.
    createTrayIcon();
    mTrayIcon->setContextMenu(mTrayMenu);
    mTrayIcon->show();
    return false;
}

void SingleInstanceManager::startServer()
{
    // Nobody answered on the name, so whatever is left there is stale.
    QLocalServer::removeServer(serverName());
    mLocalServer = new QLocalServer(this);
    mLocalServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(mLocalServer, &QLocalServer::newConnection, this, &SingleInstanceManager::onNewConnection);
    // Without a server this instance runs on, and later starts still end because it holds the
    // segment, but they cannot raise its window.
    if (!mLocalServer->listen(serverName()))
        qWarning() << "无法启动本地服务器:" << mLocalServer->errorString();
}

void SingleInstanceManager::onNewConnection()
{
    // One signal can stand for several waiting connections, so the queue is emptied.
    while (QLocalSocket* socket = mLocalServer ? mLocalServer->nextPendingConnection() : nullptr) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onSocketReadyRead(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void SingleInstanceManager::onSocketReadyRead(QLocalSocket* socket)
{
    if (socket->bytesAvailable() < 1)
        return;
    if (socket->readAll() == kActivateMessage)
        activateMainWindow();
}

void SingleInstanceManager::notifyRunningInstance()
{
    QLocalSocket socket;
    socket.connectToServer(serverName(), QIODevice::ReadWrite);
    if (socket.waitForConnected(kConnectTimeoutMs)) {
        socket.write(kActivateMessage);
        // No event loop runs yet in this start, so the bytes have to be pushed out before the
        // socket is destroyed.
        socket.waitForBytesWritten(kWriteTimeoutMs);
        socket.disconnectFromServer();
    }
}

void SingleInstanceManager::activateMainWindow()
{
    // Found by meta-object class name, subclasses included: renaming either class would leave a
    // new start with nothing to raise.
    QWidget* window = firstTopLevelOf("MainWindow_Base");
    if (!window)
        window = firstTopLevelOf("DeviceConnector");
    if (!window)
        return;
    // Also brings back a window that is hidden or minimised.
    window->showNormal();
    window->raise();
    window->activateWindow();
}

void SingleInstanceManager::createTrayIcon()
{
    // Has no parent, and the tray icon does not own its context menu, so shutdown deletes it.
    mTrayMenu = new QMenu;
    mTrayMenu->setWindowFlags(mTrayMenu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    mTrayMenu->setAttribute(Qt::WA_TranslucentBackground);
    mTrayMenu->setFont(GlobalFont::instance().getFont());
    mTrayMenu->setStyleSheet(kTrayMenuStyle);

    mActionShow = new QAction(QStringLiteral("显示"), this);
    connect(mActionShow, &QAction::triggered, this, &SingleInstanceManager::activateMainWindow);
    mActionQuit = new QAction(QStringLiteral("退出"), this);
    connect(mActionQuit, &QAction::triggered, qApp, &QCoreApplication::quit);
    connect(&AppSettingsSubject::instance(), &AppSettingsSubject::attributeChanged, this,
        &SingleInstanceManager::retranslateTray);

    mTrayMenu->addAction(mActionShow);
    mTrayMenu->addSeparator();
    mTrayMenu->addAction(mActionQuit);
}

void SingleInstanceManager::retranslateTray(const QString&, const QString& attribute, const QString& value)
{
    // Other attributes are ignored, and a value other than the two below keeps the present texts.
    if (attribute != "ModifyLanguage" || !mActionShow)
        return;
    if (value == "English") {
        mActionShow->setText("Show");
        mActionQuit->setText("Quit");
    } else if (value == "Chinese") {
        mActionShow->setText(QStringLiteral("显示"));
        mActionQuit->setText(QStringLiteral("退出"));
    }
}

void SingleInstanceManager::setTrayIcon(const QIcon& icon)
{
    if (mTrayIcon)
        mTrayIcon->setIcon(icon);
}

bool SingleInstanceManager::hasTrayIcon() const
{
    return mTrayIcon != nullptr;
}

// The deleted pointers are cleared and a detached segment is skipped, so the later calls from
// tearDown and the destructor find nothing left to do.
void SingleInstanceManager::shutdown()
{
    delete mTrayIcon;
    mTrayIcon = nullptr;
    delete mTrayMenu;
    mTrayMenu = nullptr;
    delete mActionShow;
    mActionShow = nullptr;
    delete mActionQuit;
    mActionQuit = nullptr;
    if (mLocalServer) {
        mLocalServer->close();
        delete mLocalServer;
        mLocalServer = nullptr;
    }
    // Detaching gives up the claim, so that the next start can create the segment.
    if (mSharedMemory && mSharedMemory->isAttached())
        mSharedMemory->detach();
}
