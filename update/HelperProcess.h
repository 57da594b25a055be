#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Runs a helper program (unzip, PowerShell) on the updater thread and waits
// for its end. Its standard input is the null device, so a helper that reads
// its input to the end never waits for it. The wait gives up after a time
// limit, and at once when the updater thread's jobs are cancelled (the
// program is quitting): the helper is then ended, not left running.
class HelperProcess
{
public:
    static constexpr int kTimeoutMs = 5 * 60 * 1000;

    // True when the helper ran and ended with exit code 0; its standard
    // output then goes to output (when given). Otherwise error says why.
    static bool run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
        QByteArray* output, QString* error);
};
