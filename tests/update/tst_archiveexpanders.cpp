/*
 * Runs the PowerShell and unzip expanders against shell scripts that take the helpers' place on
 * PATH. The scripts leave what they saw in files of the temporary folder, and the tests compare
 * those files, the returned entries and the error texts. The scripts write to $TMPDIR while the
 * tests read from QDir::tempPath(), so TMPDIR must be set for both to mean the same folder. The
 * cancelling test has to stay last in the class, since QtTest runs the slots in the order of their
 * declaration.
 */
#include "update/HelperProcess.h"
#include "update/PowerShellArchiveExpander.h"
#include "update/UnzipArchiveExpander.h"
#include "update/UpdaterWorkerThread.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <csignal>
#include <future>

namespace {

QString tempFile(const QString& name)
{
    return QDir(QDir::tempPath()).filePath(name);
}

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Puts a shell script under the helper's name first on PATH.
bool installStandIn(const QString& name, const QByteArray& script)
{
    const QString folder = tempFile("stand-ins");
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write("#!/bin/sh\n" + script) < 0)
        return false;
    // Closing flushes the script to disk before a helper start can read it.
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    if (!path.startsWith(folder.toUtf8() + ':'))
        qputenv("PATH", folder.toUtf8() + ':' + path);
    return true;
}

bool processExists(qint64 pid)
{
    // Signal 0 only asks whether the process exists. Text that is no number converts to 0, which
    // kill() would take as the whole process group, hence the test for a positive pid.
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

} // namespace

// The helper programs behind the archive expanders, each replaced by a
// stand-in that records how it was started.
class TestArchiveExpanders : public QObject
{
    Q_OBJECT

private slots:
    // PowerShell in -Command mode reads its standard input to the end before
    // it runs the command, and writes redirected output in the console's code
    // page unless the script sets UTF-8 first.
    void powerShellGetsNoInputAndAnswersInUtf8()
    {
        // The answer begins with a UTF-8 byte order mark and ends its lines with CR LF; neither
        // may show up in the entries compared below.
        QVERIFY(installStandIn("powershell",
            "readlink /proc/$$/fd/0 > \"$TMPDIR/powershell.stdin\"\n"
            "for argument in \"$@\"; do printf '%s\\n' \"$argument\"; done > \"$TMPDIR/powershell.arguments\"\n"
            "printf '\\357\\273\\277R74_FW_\\303\\251t\\303\\251_\\345\\233\\272\\344\\273\\266.bin\\r\\nreadme.txt\\r\\n'\n"));
        PowerShellArchiveExpander expander;
        QStringList entries;
        QString error;
        QVERIFY2(expander.list(tempFile("update.zip"), &entries, &error), qPrintable(error));
        QCOMPARE(entries, (QStringList { QString::fromUtf8("R74_FW_été_固件.bin"), "readme.txt" }));
        QCOMPARE(readText(tempFile("powershell.stdin")).trimmed(), QString("/dev/null"));
        const QStringList arguments = readText(tempFile("powershell.arguments")).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(arguments.mid(0, 3), (QStringList { "-NoProfile", "-NonInteractive", "-Command" }));
        // One argument per line was written, so a count of four also shows that the whole script
        // is a single argument without line breaks.
        QCOMPARE(arguments.size(), 4);
        QVERIFY2(arguments[3].startsWith("[Console]::OutputEncoding = New-Object System.Text.UTF8Encoding $false; "),
            qPrintable(arguments[3]));
        QVERIFY(arguments[3].contains("$env:QUORVIX_ARCHIVE"));
    }

    void failingHelperSaysWhy()
    {
        QVERIFY(installStandIn("unzip", "echo 'cannot find zipfile' >&2\nexit 9\n"));
        UnzipArchiveExpander expander;
        QStringList entries;
        QString error;
        QVERIFY(!expander.list(tempFile("missing.zip"), &entries, &error));
        // The message joins the helper's name, its exit code and its standard error without the
        // line end.
        QCOMPARE(error, QString("unzip failed (9): cannot find zipfile"));
    }

    // Last: cancelling is for good, as it is when the program quits.
    void cancellingEndsAHelperAtOnce()
    {
        // exec keeps the shell's pid for sleep, so the recorded pid is the process that must end.
        QVERIFY(installStandIn("unzip", "echo $$ > \"$TMPDIR/unzip.pid\"\nexec sleep 60\n"));
        UnzipArchiveExpander expander;
        QString error;
        auto extraction = std::async(std::launch::async, [&] {
            return expander.extract(tempFile("update.zip"), { "Setup.sh" }, tempFile("out"), &error);
        });
        // A pid in the file proves that the helper is running; cancelling earlier could hit an
        // extraction that has not started it yet.
        QTRY_VERIFY_WITH_TIMEOUT(!readText(tempFile("unzip.pid")).trimmed().isEmpty(), 20000);
        const qint64 pid = readText(tempFile("unzip.pid")).trimmed().toLongLong();
        QVERIFY(processExists(pid));
        QElapsedTimer clock;
        clock.start();
        UpdaterWorkerThread::cancelJobs();
        // The helper would sleep for 60 seconds, so a result within 20 can only come from ending
        // it.
        QCOMPARE(extraction.wait_for(std::chrono::seconds(20)), std::future_status::ready);
        qInfo("the helper was ended after %lld ms", clock.elapsed());
        QVERIFY(!extraction.get());
        QCOMPARE(error, QString("unzip was ended: the program is quitting"));
        // A process that has ended but was not waited for would still be found, so this also shows
        // that it was reaped.
        QVERIFY(!processExists(pid));
    }
};

// The tests need no windows, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestArchiveExpanders)
#include "tst_archiveexpanders.moc"
