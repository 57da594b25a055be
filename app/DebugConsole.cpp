#include "app/DebugConsole.h"

#include <QApplication>
#include <QFont>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QThread>

#include <cstdio>
#include <mutex>

namespace {

QPointer<QPlainTextEdit>& window()
{
    static QPointer<QPlainTextEdit> consoleWindow;
    return consoleWindow;
}

// Between installDebugConsole and releaseDebugConsole.
bool& installed()
{
    static bool isInstalled = false;
    return isInstalled;
}

// What the window will show when it is first asked for: the window is made
// only then, since most runs never open it. GUI thread only.
QStringList& keptMessages()
{
    static QStringList messages;
    return messages;
}

void keep(const QStringList& messages)
{
    QStringList& kept = keptMessages();
    kept.append(messages);
    if (kept.size() > kDebugConsoleMaximumLines)
        kept.remove(0, kept.size() - kDebugConsoleMaximumLines);
}

QPlainTextEdit* createWindow()
{
    auto* console = new QPlainTextEdit;
    QFont font("Courier");
    font.setPointSize(12);
    console->setFont(font);
    console->setMinimumSize(800, 500);
    console->setWindowTitle("Debug information");
    console->setStyleSheet("QPlainTextEdit {   background-color: rgb(22, 22, 22);   "
                           "color: rgb(212, 212, 212);   border: 1px solid rgb(60, 60, 60);}");
    console->setMaximumBlockCount(kDebugConsoleMaximumLines);
    for (const QString& message : std::as_const(keptMessages()))
        console->appendPlainText(message);
    keptMessages().clear();
    return console;
}

// Messages on their way to the window, in the order in which they were logged
// on whatever thread. Only the GUI thread takes them out, so a message logged
// there never overtakes one that a worker logged before it.
std::mutex& pendingMutex()
{
    static std::mutex mutex;
    return mutex;
}

QStringList& pendingMessages()
{
    static QStringList messages;
    return messages;
}

// Queues the message; true when the queue was empty, so nobody has asked the
// GUI thread to take it out yet.
bool enqueue(const QString& message)
{
    std::lock_guard<std::mutex> lock(pendingMutex());
    pendingMessages().append(message);
    return pendingMessages().size() == 1;
}

// GUI thread only.
void appendPending()
{
    QStringList messages;
    {
        std::lock_guard<std::mutex> lock(pendingMutex());
        messages.swap(pendingMessages());
    }
    if (QPlainTextEdit* console = window().data()) {
        for (const QString& message : std::as_const(messages))
            console->appendPlainText(message);
    } else if (installed()) {
        keep(messages);
    }
}

bool onGuiThread(const QCoreApplication* app)
{
    return QThread::currentThread() == app->thread();
}

} // namespace

QByteArray debugConsoleLine(QtMsgType type, const QString& message)
{
    const char* colour = nullptr;
    const char* prefix = nullptr;
    switch (type) {
    case QtDebugMsg:
        colour = "\033[37m";
        prefix = "[Debug]\t ";
        break;
    case QtInfoMsg:
        colour = "\033[33m";
        prefix = "[Info]\t ";
        break;
    case QtWarningMsg:
        colour = "\033[32m";
        prefix = "[Warning]\t ";
        break;
    case QtCriticalMsg:
        colour = "\033[38;5;208m";
        prefix = "[Critical] ";
        break;
    case QtFatalMsg:
        colour = "\033[31m";
        prefix = "[Fatal]\t ";
        break;
    }
    if (!colour)
        return QByteArray();
    return (QString::fromLatin1(colour) + QString::fromLatin1(prefix) + message
               + QStringLiteral("\033[0m\n"))
        .toLocal8Bit();
}

void debugMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    const QByteArray line = debugConsoleLine(type, message);
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);

    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QCoreApplication::closingDown())
        return;
    const bool firstPending = enqueue(message);
    if (onGuiThread(app))
        appendPending();
    else if (firstPending)
        QMetaObject::invokeMethod(app, appendPending, Qt::QueuedConnection);
}

void installDebugConsole()
{
    qInstallMessageHandler(debugMessageHandler);
    if (installed() || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    installed() = true;
    qAddPostRoutine(releaseDebugConsole);
}

QPlainTextEdit* debugConsoleWindow()
{
    if (!window() && installed())
        window() = createWindow();
    return window().data();
}

void releaseDebugConsole()
{
    delete window().data();
    window() = nullptr;
    installed() = false;
    keptMessages().clear();
}
