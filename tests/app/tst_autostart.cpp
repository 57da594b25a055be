/*
 * Checks the autostart desktop entry, written and removed either through AutoStartManager or
 * directly by XdgAutoStartEntry. The tests work on the one file that entryPath() names and read it
 * back from disk. execArguments() turns its Exec line into an argument list, so the comparisons
 * concern the command that would start, not the way it is escaped. initTestCase() has to pass
 * first, as it checks where that file lies.
 */
#include "app/AutoStartManager.h"
#include "app/XdgAutoStartEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

// Reads the Exec value back the way a desktop environment does: undo the
// string escapes, then the quoting, giving the program's argument list.
QStringList execArguments(const QString& desktopEntry)
{
    // The last Exec line counts; without one the string stays empty and so does the argument list.
    QString exec;
    for (const QString& line : desktopEntry.split('\n')) {
        if (line.startsWith("Exec="))
            exec = line.mid(5);
    }
    QString unescaped;
    // Only doubled backslashes are folded here; the quoting is undone in the second pass. One
    // backslash in a path is thus four in the file: this pass leaves two, the next one.
    for (int i = 0; i < exec.size(); ++i) {
        if (exec[i] == '\\' && i + 1 < exec.size() && exec[i + 1] == '\\')
            ++i;
        unescaped += exec[i];
    }
    QStringList arguments;
    QString current;
    bool quoted = false;
    // Tells an empty quoted argument from none at all: "" yields one empty argument, while a run
    // of blanks yields nothing.
    bool started = false;
    for (int i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped[i];
        // Tested before the quote character, so an escaped quote is taken as text and does not end
        // the quoted part.
        if (quoted && c == '\\' && i + 1 < unescaped.size()) {
            current += unescaped[++i];
        } else if (c == '"') {
            quoted = !quoted;
            started = true;
        } else if (c == '%' && i + 1 < unescaped.size() && unescaped[i + 1] == '%') {
            // A doubled percent sign stands for one, inside quotes or out: 100%% reads back as
            // 100%.
            current += unescaped[++i];
        } else if (c == ' ' && !quoted) {
            if (started)
                arguments << current;
            current.clear();
            started = false;
        } else {
            current += c;
            started = true;
        }
    }
    // The last argument has no blank after it to close it.
    if (started)
        arguments << current;
    return arguments;
}

QString readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so the caller's comparison fails.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestAutoStart : public QObject
{
    Q_OBJECT

private:
    QString entryPath() const { return XdgAutoStartEntry::entryPath("Quorvix"); }

private slots:
    void initTestCase()
    {
        // Without this the application name would be that of the test executable, while the entry
        // is looked up and its Name line checked as Quorvix.
        QCoreApplication::setApplicationName("Quorvix");
        // If XDG_CONFIG_HOME is unset the path would have to begin with /autostart/, and the check
        // fails. Qt Test then runs none of the tests, so no entry is written elsewhere.
        QVERIFY(entryPath().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart/"));
    }

    void switchOnWritesTheExecutable()
    {
        AutoStartManager::instance().setAutoStart(true);
        const QString entry = readFile(entryPath());
        QVERIFY(entry.startsWith("[Desktop Entry]\n"));
        QVERIFY(entry.contains("\nName=Quorvix\n"));
        QCOMPARE(execArguments(entry), QStringList { QCoreApplication::applicationFilePath() });
        // Takes the raw value, because execArguments() drops the quotes that are checked here.
        const QString exec = entry.section("Exec=", 1).section('\n', 0, 0);
        QVERIFY(exec.startsWith('"') && exec.endsWith('"'));
    }

    void switchOffRemovesAndIsIdempotent()
    {
        AutoStartManager::instance().setAutoStart(true);
        QVERIFY(QFile::exists(entryPath()));
        AutoStartManager::instance().setAutoStart(false);
        QVERIFY(!QFile::exists(entryPath()));
        // The file is already gone, and a second switch-off has to leave it so.
        AutoStartManager::instance().setAutoStart(false);
        QVERIFY(!QFile::exists(entryPath()));
    }

    void awkwardPathsStayOneArgument_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("blanks") << "/opt/My Apps/Quorvix Studio/Quorvix";
        QTest::newRow("dollar") << "/home/u/$HOME/$(rm -rf ~)/Quorvix";
        QTest::newRow("quotes") << "/home/u/\"quoted\" 'single'/Quorvix";
        QTest::newRow("backslash and backtick") << "/home/u/a\\b/`id`/Quorvix";
        // Unescaped, %f in an Exec line is a field code that the desktop replaces, so it has to be
        // written with a doubled percent sign.
        QTest::newRow("percent") << "/home/u/100% sure/%f/Quorvix";
        QTest::newRow("unicode") << QString::fromUtf8("/home/u/音频 工具/Quorvix");
    }
    void awkwardPathsStayOneArgument()
    {
        QFETCH(QString, path);
        XdgAutoStartEntry entry;
        QVERIFY(entry.write("Quorvix", path));
        const QString text = readFile(entryPath());
        QCOMPARE(execArguments(text), QStringList { path });

        const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
        // The round trip has been compared by now; a machine without the validator skips only the
        // check of the format.
        if (validator.isEmpty())
            QSKIP("desktop-file-validate is not installed (desktop-file-utils)");
        QProcess process;
        process.start(validator, { entryPath() });
        QVERIFY(process.waitForFinished());
        const QByteArray output = process.readAllStandardOutput() + process.readAllStandardError();
        QVERIFY2(process.exitCode() == 0 && !output.contains("error"), output.constData());
    }

    void writeReplacesAFormerLocation()
    {
        XdgAutoStartEntry entry;
        QVERIFY(entry.write("Quorvix", "/old/place/Quorvix"));
        // The path depends on the name alone, so both writes meet in the same file.
        QVERIFY(entry.write("Quorvix", "/new/place/Quorvix"));
        QCOMPARE(execArguments(readFile(entryPath())), QStringList { "/new/place/Quorvix" });
    }

    void controlCharactersAreRefused()
    {
        XdgAutoStartEntry entry;
        QVERIFY(entry.write("Quorvix", "/good/Quorvix"));
        // Must come before the call that warns. It is also an expectation: the test fails if no
        // such warning appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be written as one command"));
        // A line break would end the Exec line in the middle of the path. The write has to be
        // refused before the file is touched, so the entry written above survives.
        QVERIFY(!entry.write("Quorvix", "/bad\npath/Quorvix"));
        QCOMPARE(execArguments(readFile(entryPath())), QStringList { "/good/Quorvix" });
    }
};

QTEST_GUILESS_MAIN(TestAutoStart)
#include "tst_autostart.moc"
