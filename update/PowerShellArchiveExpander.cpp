/*
 * Lists and extracts zip entries by running fixed PowerShell scripts that use the .NET zip
 * classes. Paths and names travel in environment values that runScript() adds to the system's own;
 * listed names come back as UTF-8 lines on standard output. Both operations block until
 * HelperProcess::run() returns.
 */
#include "update/PowerShellArchiveExpander.h"

#include "update/HelperProcess.h"

#include <QProcessEnvironment>

namespace {

// PowerShell writes redirected output in the console's code page unless told
// otherwise; entry names must come back whatever their script.
const char* const kUtf8Output = "[Console]::OutputEncoding = New-Object System.Text.UTF8Encoding $false; ";

const char* const kListScript =
    "Add-Type -AssemblyName System.IO.Compression.FileSystem; "
    "$zip = [IO.Compression.ZipFile]::OpenRead($env:QUORVIX_ARCHIVE); "
    "try { $zip.Entries | ForEach-Object { $_.FullName } } finally { $zip.Dispose() }";

// The names are split at the line feeds that extract() joins them with. The last argument of
// ExtractToFile lets it overwrite, and finally closes the archive even when an entry fails.
const char* const kExtractScript =
    "Add-Type -AssemblyName System.IO.Compression.FileSystem; "
    "$zip = [IO.Compression.ZipFile]::OpenRead($env:QUORVIX_ARCHIVE); "
    "try { foreach ($name in ($env:QUORVIX_MEMBERS -split \"`n\")) { "
    "$entry = $zip.GetEntry($name); "
    "[IO.Compression.ZipFileExtensions]::ExtractToFile($entry, (Join-Path $env:QUORVIX_DESTINATION $name), $true) "
    "} } finally { $zip.Dispose() }";

bool runScript(const char* script, const QProcessEnvironment& values, QByteArray* output, QString* error)
{
    // Starts from the system environment, since PowerShell needs values such as the search path; a
    // key of the same name is replaced.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& key : values.keys())
        environment.insert(key, values.value(key));
    return HelperProcess::run("powershell", PowerShellArchiveExpander::arguments(script), environment, output, error);
}

} // namespace

QStringList PowerShellArchiveExpander::arguments(const char* script)
{
    return { "-NoProfile", "-NonInteractive", "-Command", QString::fromLatin1(kUtf8Output) + QString::fromLatin1(script) };
}

bool PowerShellArchiveExpander::list(const QString& archive, QStringList* entries, QString* error)
{
    QProcessEnvironment values;
    values.insert("QUORVIX_ARCHIVE", archive);
    QByteArray output;
    if (!runScript(kListScript, values, &output, error))
        return false;
    // A byte order mark would otherwise stick to the first name, and expandMembers() would not
    // find that member in the list.
    if (output.startsWith("\xEF\xBB\xBF"))
        output.remove(0, 3);
    entries->clear();
    for (const QByteArray& line : output.split('\n')) {
        // PowerShell ends lines with CR LF; the split removes the LF and trimming the CR.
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
    // Two members "a.exe" and "b.txt" travel as "a.exe", a line feed and "b.txt". A line feed
    // cannot be part of a name here, which holds for names taken from list().
    values.insert("QUORVIX_MEMBERS", members.join('\n'));
    values.insert("QUORVIX_DESTINATION", destination);
    return runScript(kExtractScript, values, nullptr, error);
}
