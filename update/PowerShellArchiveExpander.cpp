#include "update/PowerShellArchiveExpander.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {

const char* const kListScript =
    "Add-Type -AssemblyName System.IO.Compression.FileSystem; "
    "$zip = [IO.Compression.ZipFile]::OpenRead($env:QUORVIX_ARCHIVE); "
    "try { $zip.Entries | ForEach-Object { $_.FullName } } finally { $zip.Dispose() }";

const char* const kExtractScript =
    "Add-Type -AssemblyName System.IO.Compression.FileSystem; "
    "$zip = [IO.Compression.ZipFile]::OpenRead($env:QUORVIX_ARCHIVE); "
    "try { foreach ($name in ($env:QUORVIX_MEMBERS -split \"`n\")) { "
    "$entry = $zip.GetEntry($name); "
    "[IO.Compression.ZipFileExtensions]::ExtractToFile($entry, (Join-Path $env:QUORVIX_DESTINATION $name), $true) "
    "} } finally { $zip.Dispose() }";

bool runScript(const char* script, const QProcessEnvironment& values, QByteArray* output, QString* error)
{
    QProcess powershell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& key : values.keys())
        environment.insert(key, values.value(key));
    powershell.setProcessEnvironment(environment);
    powershell.start("powershell", { "-NoProfile", "-NonInteractive", "-Command", QString::fromLatin1(script) });
    if (!powershell.waitForFinished(5 * 60 * 1000) || powershell.exitStatus() != QProcess::NormalExit
        || powershell.exitCode() != 0) {
        *error = "PowerShell failed: " + QString::fromLocal8Bit(powershell.readAllStandardError()).trimmed();
        return false;
    }
    if (output)
        *output = powershell.readAllStandardOutput();
    return true;
}

} // namespace

bool PowerShellArchiveExpander::list(const QString& archive, QStringList* entries, QString* error)
{
    QProcessEnvironment values;
    values.insert("QUORVIX_ARCHIVE", archive);
    QByteArray output;
    if (!runScript(kListScript, values, &output, error))
        return false;
    entries->clear();
    for (const QByteArray& line : output.split('\n')) {
        const QString name = QString::fromUtf8(line).trimmed();
        if (!name.isEmpty())
            *entries << name;
    }
    return true;
}

bool PowerShellArchiveExpander::extract(const QString& archive, const QStringList& members,
    const QString& destination, QString* error)
{
    QProcessEnvironment values;
    values.insert("QUORVIX_ARCHIVE", archive);
    values.insert("QUORVIX_MEMBERS", members.join('\n'));
    values.insert("QUORVIX_DESTINATION", destination);
    return runScript(kExtractScript, values, nullptr, error);
}
