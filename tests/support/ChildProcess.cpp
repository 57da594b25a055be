/*
 * Starts the running test program again with the mode in an environment variable, waits for it and
 * collects its exit state and output.
 */
#include "support/ChildProcess.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

const char* const kChildModeVariable = "QUORVIX_TEST_CHILD_MODE";

} // namespace

ChildResult runChild(const QString& mode, const QProcessEnvironment& environment, int timeoutMs)
{
    QProcessEnvironment env = environment;
    env.insert(kChildModeVariable, mode);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QCoreApplication::applicationFilePath(), {});
    ChildResult result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // Waits for the kill to take effect before the exit state is read.
        process.waitForFinished();
        result.crashed = true;
    }
    result.exitCode = process.exitCode();
    // Keeps a time-out marked as a crash whatever the exit status says.
    result.crashed = result.crashed || process.exitStatus() == QProcess::CrashExit;
    result.standardOutput = process.readAllStandardOutput();
    result.standardError = process.readAllStandardError();
    return result;
}

QString childMode()
{
    return qEnvironmentVariable(kChildModeVariable);
}
