/*
 * Runs one program to its end while watching for cancellation and the time limit. The wait is cut
 * into short slices so that both are checked between them; whichever comes first ends the program
 * through endHelper(), and error then says why.
 */
#include "update/HelperProcess.h"

#include "update/UpdaterWorkerThread.h"

#include <QElapsedTimer>
#include <QProcess>

namespace {

// Short enough that a cancelled job lets the program go well within its
// teardown budget.
constexpr int kCancelCheckMs = 50;
constexpr int kEndGraceMs = 300;

void endHelper(QProcess& helper)
{
    // A polite request first; a program still there after 300 ms is killed, and the second wait
    // collects it.
    helper.terminate();
    if (!helper.waitForFinished(kEndGraceMs)) {
        helper.kill();
        helper.waitForFinished();
    }
}

} // namespace

bool HelperProcess::run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
    QByteArray* output, QString* error)
{
    QProcess helper;
    helper.setProcessEnvironment(environment);
    helper.setStandardInputFile(QProcess::nullDevice());
    helper.start(program, arguments);
    if (!helper.waitForStarted()) {
        *error = QString("cannot start %1: %2").arg(program, helper.errorString());
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    while (!helper.waitForFinished(kCancelCheckMs)) {
        // waitForFinished() also returns false when the program has already ended, so the state
        // tells that case from a slice that merely ran out.
        if (helper.state() == QProcess::NotRunning)
            break;
        if (UpdaterWorkerThread::jobsCancelled()) {
            endHelper(helper);
            *error = program + " was ended: the program is quitting";
            return false;
        }
        if (waited.elapsed() >= kTimeoutMs) {
            endHelper(helper);
            *error = program + " did not finish";
            return false;
        }
    }
    // The exit code means something only after a normal exit, so a crash is tested for first.
    if (helper.exitStatus() != QProcess::NormalExit || helper.exitCode() != 0) {
        *error = QString("%1 failed (%2): %3")
                     .arg(program)
                     .arg(helper.exitCode())
                     .arg(QString::fromLocal8Bit(helper.readAllStandardError()).trimmed());
        return false;
    }
    if (output)
        *output = helper.readAllStandardOutput();
    return true;
}
