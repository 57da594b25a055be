/*
 * Appends a line for each hand-over to a file and starts no process.
 */
#include "update/RecordingInstallerLauncher.h"

#include <QFile>

RecordingInstallerLauncher::RecordingInstallerLauncher(const QString& recordFile, const QString& setupPattern)
    : mRecordFile(recordFile)
    , mSetupPattern(setupPattern)
{
}

bool RecordingInstallerLauncher::launchDetached(const QString& setupProgram, const QString& archive,
    const QString& folder, QString* error)
{
    QFile record(mRecordFile);
    const QByteArray line = QStringList { setupProgram, archive, folder }.join('\t').toUtf8() + '\n';
    // Appending keeps the lines of earlier hand-overs. A file that cannot be opened and a line
    // written short both count as a failed hand-over.
    if (!record.open(QIODevice::WriteOnly | QIODevice::Append) || record.write(line) != line.size()) {
        *error = "cannot record the hand-over in " + mRecordFile + ": " + record.errorString();
        return false;
    }
    return true;
}
