#pragma once

#include <QCryptographicHash>
#include <QFile>
#include <QString>

#include <memory>

class QTemporaryDir;

// Where one download goes: a private folder of its own (owner-only) holding
// the file, written piece by piece as data arrives and hashed on the way. The
// folder goes with the next download or with the target itself.
class DownloadTarget
{
public:
    DownloadTarget();
    ~DownloadTarget();

    // A name from a URL is only used when it names a plain file.
    static bool isSafeFileName(const QString& name);

    bool open(const QString& fileName);
    bool append(const QByteArray& data);
    // Closes the file; false when the last bytes could not be written.
    bool finish();
    // Removes the folder and everything in it.
    void discard();

    QString filePath() const;
    qint64 size() const { return mSize; }
    QString sha256() const;

private:
    std::unique_ptr<QTemporaryDir> mFolder;
    QFile mFile;
    QCryptographicHash mHash { QCryptographicHash::Sha256 };
    qint64 mSize = 0;
};
