/*
 * Checks both outputs of the message handler: the bytes on stderr, taken from child processes, and
 * the text in the console window, read in this process. A message from a worker thread enters the
 * window only once the GUI thread runs its events, yet a later GUI message must not overtake it.
 * The console is shared by the tests, so those that compare its text clear it or build it anew,
 * and those that release it install it again.
 */
#include "app/DebugConsole.h"
#include "support/ChildProcess.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTest>
#include <QThread>

#include <thread>

class TestDebugConsole : public QObject
{
    Q_OBJECT

private:
    QtMessageHandler mPrevious = nullptr;

private slots:
    void init()
    {
        // Passing null restores Qt's default handler and returns the one in force, which cleanup()
        // puts back so that the test framework gets its messages again.
        mPrevious = qInstallMessageHandler(nullptr);
        // Runs before each test while cleanup() releases nothing, so installing an already
        // installed console has to work.
        installDebugConsole();
    }
    void cleanup()
    {
        qInstallMessageHandler(mPrevious);
    }

    void stderrBytesPerType_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray text = "WorkspaceSubject::saveFile //failed to copy file from temp folder";
        // Each line is a colour sequence, the tag, the text and the reset sequence before the
        // newline. A tab and a blank follow the tag, but [Critical] has the blank alone.
        QTest::newRow("debug") << "debug" << "\x1b[37m[Debug]\t " + text + "\x1b[0m\n";
        QTest::newRow("info") << "info" << "\x1b[33m[Info]\t " + text + "\x1b[0m\n";
        QTest::newRow("warning") << "warning" << "\x1b[32m[Warning]\t " + text + "\x1b[0m\n";
        QTest::newRow("critical") << "critical" << "\x1b[38;5;208m[Critical] " + text + "\x1b[0m\n";
        QTest::newRow("fatal") << "fatal" << "\x1b[31m[Fatal]\t " + text + "\x1b[0m\n";
    }
    void stderrBytesPerType()
    {
        QFETCH(QString, mode);
        QFETCH(QByteArray, expected);
        const ChildResult child = runChild(mode);
        if (mode == "fatal") {
            // qFatal() ends the process, as a crash or a failing exit code depending on the
            // platform. More output may follow the message, so only the start of stderr is
            // compared.
            QVERIFY(child.crashed || child.exitCode != 0);
            QVERIFY2(child.standardError.startsWith(expected), child.standardError.constData());
        } else {
            QCOMPARE(child.exitCode, 0);
            QCOMPARE(child.standardError, expected);
        }
    }

    void windowLooksAsDesigned()
    {
        QPlainTextEdit* window = debugConsoleWindow();
        QVERIFY(window);
        QVERIFY(!window->isVisible());
        QCOMPARE(window->windowTitle(), QString("Debug information"));
        QCOMPARE(window->minimumSize(), QSize(800, 500));
        QCOMPARE(window->font().family(), QString("Courier"));
        QCOMPARE(window->font().pointSize(), 12);
        QVERIFY(!window->isReadOnly());
        // With a limit set, QPlainTextEdit drops its oldest lines, so a long session does not grow
        // the window's text without end.
        QCOMPARE(window->maximumBlockCount(), kDebugConsoleMaximumLines);
    }

    void messagesBeforeShowingAreKept()
    {
        QPlainTextEdit* window = debugConsoleWindow();
        window->clear();
        qDebug().noquote() << "first line";
        qWarning("%s", "second line");
        window->show();
        // The window gets the bare text, without the tags and colours that stderr has.
        QCOMPARE(window->toPlainText(), QString("first line\nsecond line"));
        window->hide();
    }

    // The window is made when first asked for and shows what was logged before.
    void messagesBeforeTheWindowIsMadeAreShown()
    {
        // An earlier test may have made the window already; releasing and installing returns to
        // the state where none exists.
        releaseDebugConsole();
        installDebugConsole();
        qInfo("logged before the window");
        std::thread worker([] { qInfo("logged before the window, on a worker"); });
        worker.join();
        // Runs the events while there is still no window, so a worker's line that arrives this way
        // has to be kept until one is made.
        QCoreApplication::processEvents();
        QPlainTextEdit* window = debugConsoleWindow();
        QVERIFY(window);
        QCOMPARE(window->toPlainText(), QString("logged before the window\nlogged before the window, on a worker"));
        QCOMPARE(window->maximumBlockCount(), kDebugConsoleMaximumLines);
    }

    void workerThreadMessageReachesWindow()
    {
        QPlainTextEdit* window = debugConsoleWindow();
        window->clear();
        std::thread worker([] {
            for (int i = 0; i < 50; ++i)
                qInfo("worker %d", i);
        });
        worker.join(); // logging never waited for the GUI thread
        // The worker has finished, but no events have run since, so none of its lines may show
        // yet.
        QVERIFY(window->toPlainText().isEmpty());
        // Runs the event loop until the count is reached or the time is up. Fifty messages give
        // exactly fifty blocks, numbered from 0, so message i stands in block i.
        QTRY_COMPARE(window->blockCount(), 50);
        QCOMPARE(window->document()->findBlockByNumber(0).text(), QString("worker 0"));
        QCOMPARE(window->document()->findBlockByNumber(49).text(), QString("worker 49"));
    }

    // The window keeps the order of logging across threads: a message from
    // the GUI thread does not overtake one that a worker logged before it.
    void workerMessageStaysAheadOfALaterGuiMessage()
    {
        QPlainTextEdit* window = debugConsoleWindow();
        window->clear();
        std::thread worker([] { qInfo("logged first, on a worker"); });
        // Joining settles the order: the worker has logged before the GUI thread does.
        worker.join();
        qInfo("logged second, on the GUI thread");
        // A cleared document already counts one block, so 2 means that both lines have arrived.
        QTRY_COMPARE(window->blockCount(), 2);
        QCOMPARE(window->toPlainText(), QString("logged first, on a worker\nlogged second, on the GUI thread"));
    }

    void releasedWindowLeavesStderrOnly()
    {
        releaseDebugConsole();
        // After a release the window is not made on demand; that takes a new installation.
        QVERIFY(!debugConsoleWindow());
        qWarning("after release");
        std::thread worker([] { qWarning("after release, from a worker"); });
        worker.join();
        // Gives anything the worker may have queued a chance to run while no console exists; it
        // must not reach for the released window.
        QCoreApplication::processEvents();
        installDebugConsole();
        QVERIFY(debugConsoleWindow());
    }

    void handlerWithoutApplicationWritesStderr()
    {
        const ChildResult child = runChild("no-application");
        QCOMPARE(child.exitCode, 0);
        QCOMPARE(child.standardError, QByteArray("\x1b[32m[Warning]\t no application\x1b[0m\n"));
    }
};

static int childMain(int argc, char** argv, const QString& mode)
{
    // Has to match the text in stderrBytesPerType_data(), which the parent compares byte for byte.
    const char* text = "WorkspaceSubject::saveFile //failed to copy file from temp folder";
    if (mode == "no-application") {
        // Sets the handler directly, with no application object made in this mode, so it has to
        // write to stderr without one.
        qInstallMessageHandler(debugMessageHandler);
        qWarning("no application");
        return 0;
    }
    QApplication app(argc, argv);
    installDebugConsole();
    if (mode == "debug")
        qDebug("%s", text);
    else if (mode == "info")
        qInfo("%s", text);
    else if (mode == "warning")
        qWarning("%s", text);
    else if (mode == "critical")
        qCritical("%s", text);
    else if (mode == "fatal")
        qFatal("%s", text);
    // Releases the console while the QApplication still exists, because a widget must not outlive
    // it. The fatal mode does not get here.
    releaseDebugConsole();
    return 0;
}

QUORVIX_TEST_MAIN_WITH_CHILD(TestDebugConsole, childMain)
#include "tst_debugconsole.moc"
