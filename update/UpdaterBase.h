#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include "update/UpdaterWorkerThread.h"

#include <memory>
#include <mutex>

class DownloadTarget;
class QNetworkAccessManager;
class QNetworkReply;

// Fetches the update manifest and downloads update files on the shared
// updater thread, reporting progress as (key, value) pairs; a downloaded file
// goes to the subclass for installation.
class UpdaterBase : public QObject
{
    Q_OBJECT

public:
    static constexpr int kManifestTimeoutMs = 2000;
    static constexpr int kDownloadTimeoutMs = 5000;
    static constexpr qint64 kManifestSizeLimit = 1024 * 1024;
    static constexpr qint64 kDownloadSizeLimit = qint64(1024) * 1024 * 1024;

    explicit UpdaterBase(QObject* parent = nullptr);
    ~UpdaterBase() override;

    // How long a manifest fetch or a download may go without a byte before it
    // gives up, for every updater (the two figures above unless changed; tests
    // on a loaded machine lengthen them).
    static void setTransferTimeouts(int manifestMs, int downloadMs);

    bool fetchUpdateDataSync();
    void fetchUpdateData();
    void download(const QString& url);
    static QString getUpdateUrl();
    static QString formatSize(qint64 bytes, bool perSecond = false);

    virtual void installFile(const QString& path) = 0;

    // The installed version callers compare with the manifest.
    QString currentVersion() const;
    void setCurrentVersion(const QString& version);

signals:
    void sigFetchUpdateDataFinish(bool success);
    void sigProgress(QString key, QString value);
    void manifestHandled(int request, bool success);

protected:
    // The process-wide updater of a kind, made on first use on the updater
    // thread; none once that thread has been shut down.
    template <typename Updater>
    static Updater* sharedInstance()
    {
        static QPointer<Updater> updater;
        if (!updater && !UpdaterWorkerThread::isShutDown()) {
            updater = new Updater;
            UpdaterWorkerThread::adopt(updater);
        }
        return updater;
    }

    // Work is handed to the updater thread through Qt's event queue, whose
    // ordering ThreadSanitizer cannot see (Qt is not built for it). The caller
    // publishes before queuing and the job takes over first, so everything
    // set up before the hand-over is visibly ordered before the job reads it.
    static void handOverToWorker() { UpdaterWorkerThread::handOver(); }
    static void takeOverOnWorker() { UpdaterWorkerThread::takeOver(); }

    void emitProgress(const QString& key, const QString& value) { emit sigProgress(key, value); }

    bool event(QEvent* event) override;

private slots:
    void fetchManifest(int request);
    void downloadFile(const QString& url);

private:
    void onManifestFinished(QNetworkReply* reply, int request);
    void reportManifest(int request, bool success);
    void onDownloadMetaData();
    void onDownloadProgress(qint64 received, qint64 total);
    void onDownloadReadyRead();
    void onDownloadFinished();
    void failDownload(const QString& message, const QString& detail = QString());
    bool verifyDownload();

    QNetworkAccessManager* mNetwork = nullptr;
    std::unique_ptr<DownloadTarget> mTarget;
    QPointer<QNetworkReply> mDownloadReply;
    QString mDownloadUrl;
    qint64 mContentLength = -1;
    bool mDownloadFailed = false;
    QElapsedTimer mSpeedTimer;
    qint64 mSizeAtLastSpeed = 0;
    int mNextRequest = 0;

    mutable std::mutex mVersionMutex;
    QString mCurrentVersion;
};
