/*
 * Fetches the update manifest and downloads update files, then passes a checked file to
 * installFile(). The calling side hands the object over and queues fetchManifest() or
 * downloadFile(); from there the signals of the network reply drive the work. A download is
 * opened, appended piece by piece, closed and checked for length and digest before it counts as a
 * success. The digest comes from the manifest held at that moment, so the manifest has to be
 * fetched first. Outcomes go out as signals, with the download's as pairs of name and value.
 */
#include "update/UpdaterBase.h"

#include "update/DownloadTarget.h"
#include "update/UpdateManifest.h"
#include "update/UpdateServer.h"
#include "update/UpdaterWorkerThread.h"

#include <QDebug>
#include <QEvent>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <mutex>

namespace {

// Atomic because setTransferTimeouts() may run on another thread than the requests that read them.
std::atomic<int> manifestTimeoutMs { UpdaterBase::kManifestTimeoutMs };
std::atomic<int> downloadTimeoutMs { UpdaterBase::kDownloadTimeoutMs };

const char* const kTooLargeProperty = "quorvixTooLarge";

// A reply cancelled for its size, so that the log does not call it a time-out.
void abortAsTooLarge(QNetworkReply* reply)
{
    // Marked before the abort, because abort() emits finished and the handler reads the mark at
    // once.
    reply->setProperty(kTooLargeProperty, true);
    reply->abort();
}

QString replyErrorText(const QNetworkReply* reply)
{
    if (reply->property(kTooLargeProperty).toBool())
        return QStringLiteral("manifest is larger than %1").arg(UpdaterBase::formatSize(UpdaterBase::kManifestSizeLimit));
    // Qt reports an expired transfer timeout with the same code as an abort.
    return reply->error() == QNetworkReply::OperationCanceledError ? QStringLiteral("Request timed out")
                                                                  : reply->errorString();
}

} // namespace

UpdaterBase::UpdaterBase(QObject* parent)
    : QObject(parent)
    , mNetwork(new QNetworkAccessManager(this))
    , mTarget(std::make_unique<DownloadTarget>())
{
    mNetwork->setProxy(QNetworkProxy::NoProxy);
    UpdaterWorkerThread::ensureStarted(QThread::currentThread()->priority());
}

UpdaterBase::~UpdaterBase()
{
    // abort() emits finished, so onDownloadFinished() can still run here, while mTarget exists to
    // be discarded.
    if (mDownloadReply)
        mDownloadReply->abort();
}

// An updater is deleted on the updater thread by a deferred delete. The
// hand-over is taken before the first destructor runs: a subclass's members go
// before this class's destructor.
bool UpdaterBase::event(QEvent* event)
{
    if (event->type() == QEvent::DeferredDelete)
        takeOverOnWorker();
    return QObject::event(event);
}

QString UpdaterBase::getUpdateUrl()
{
    return UpdateServer::baseAddress() + "/Jsons/UpdaterSeriesR.json";
}

QString UpdaterBase::formatSize(qint64 bytes, bool perSecond)
{
    double size = double(bytes);
    QString unit = "B";
    // Steps of 1024: 1536 bytes give "1.5KB" and 1048576 give "1.0MB".
    if (size >= 1048576.0) {
        size /= 1048576.0;
        unit = "MB";
    } else if (size >= 1024.0) {
        size /= 1024.0;
        unit = "KB";
    }
    return QString("%1 %2%3").arg(QString::number(size, 'f', 1), unit, perSecond ? "/s" : "");
}

QString UpdaterBase::currentVersion() const
{
    std::lock_guard<std::mutex> lock(mVersionMutex);
    return mCurrentVersion;
}

void UpdaterBase::setCurrentVersion(const QString& version)
{
    std::lock_guard<std::mutex> lock(mVersionMutex);
    mCurrentVersion = version;
}

// ---- Manifest ---------------------------------------------------------------

bool UpdaterBase::fetchUpdateDataSync()
{
    const int request = ++mNextRequest;
    bool result = false;
    QEventLoop loop;
    // With the loop as context the answer is delivered on the waiting thread, and the connection
    // ends with the loop, so the captured locals cannot be used after they are gone. Answers to
    // other requests are passed over by their number. Connecting before the call is queued means
    // that no answer is missed.
    connect(this, &UpdaterBase::manifestHandled, &loop, [&](int handled, bool success) {
        if (handled != request)
            return;
        result = success;
        loop.quit();
    });
    handOverToWorker();
    // Queued, so the fetch runs from the event loop of the thread the object lives in while this
    // one waits in its own loop.
    QMetaObject::invokeMethod(this, "fetchManifest", Qt::QueuedConnection, Q_ARG(int, request));
    loop.exec();
    return result;
}

void UpdaterBase::setTransferTimeouts(int manifestMs, int downloadMs)
{
    // Read when a request is started, so a transfer already running keeps its old value.
    manifestTimeoutMs = manifestMs;
    downloadTimeoutMs = downloadMs;
}

void UpdaterBase::fetchUpdateData()
{
    handOverToWorker();
    // Request 0 marks a fetch nobody waits for; reportManifest() then also emits
    // sigFetchUpdateDataFinish.
    QMetaObject::invokeMethod(this, "fetchManifest", Qt::QueuedConnection, Q_ARG(int, 0));
}

void UpdaterBase::fetchManifest(int request)
{
    takeOverOnWorker();
    const QUrl url(getUpdateUrl());
    QString refusal;
    // Checked before the URL, because getUpdateUrl() adds its path even to an empty base and the
    // log would name the wrong reason.
    if (!UpdateServer::isConfigured())
        refusal = "no update server configured";
    else if (!UpdateServer::isAllowedAddress(url))
        refusal = "address is not https: " + url.toString();
    if (!refusal.isEmpty()) {
        qWarning() << "Error occurred during get json:" << refusal;
        reportManifest(request, false);
        return;
    }
    // The timeout counts time without any bytes moving, not the length of the whole transfer.
    mNetwork->setTransferTimeout(manifestTimeoutMs);
    QNetworkReply* reply = mNetwork->get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply] {
        // An absent length header reads as 0 and passes; the check on arriving data covers that
        // case.
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > kManifestSizeLimit)
            abortAsTooLarge(reply);
    });
    // Every arrival, not the progress signal: that one is throttled, and the
    // last part of a fast reply would be past the limit before it is seen.
    connect(reply, &QNetworkReply::readyRead, reply, [reply] {
        // Nothing is read before the reply has finished, so the bytes available are the whole body
        // so far.
        if (reply->bytesAvailable() > kManifestSizeLimit)
            abortAsTooLarge(reply);
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, request] { onManifestFinished(reply, request); });
}

void UpdaterBase::onManifestFinished(QNetworkReply* reply, int request)
{
    bool success = false;
    if (reply->error() != QNetworkReply::NoError) {
        qWarning() << "Error occurred during get json:" << replyErrorText(reply);
    } else {
        const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
        // Broken JSON and a top-level array both end here as failures, and the previous manifest
        // stays in place.
        if (document.isObject()) {
            UpdateManifest::replace(document.object());
            success = true;
        } else {
            qWarning() << "Invalid json data";
        }
    }
    // The reply is still emitting its signal, so it must not be deleted directly.
    reply->deleteLater();
    reportManifest(request, success);
}

void UpdaterBase::reportManifest(int request, bool success)
{
    emit manifestHandled(request, success);
    if (request == 0)
        emit sigFetchUpdateDataFinish(success);
}

// ---- Downloads --------------------------------------------------------------

void UpdaterBase::download(const QString& url)
{
    handOverToWorker();
    QMetaObject::invokeMethod(this, "downloadFile", Qt::QueuedConnection, Q_ARG(QString, url));
}

void UpdaterBase::downloadFile(const QString& url)
{
    takeOverOnWorker();
    if (mDownloadReply) {
        // Disconnected before the abort, or the old reply's finished signal would run
        // onDownloadFinished() and report a failure for the new download. That handler would also
        // have released the reply, so it is done here instead.
        mDownloadReply->disconnect(this);
        mDownloadReply->abort();
        mDownloadReply->deleteLater();
    }
    mTarget->discard();
    mDownloadFailed = false;
    // Stands for an unknown length, which makes verifyDownload() skip the length check.
    mContentLength = -1;
    mSizeAtLastSpeed = 0;
    mDownloadUrl = url;
    emit sigProgress("DownloadState", "Start");

    if (url.isEmpty()) {
        qWarning() << "Url is empty";
        emit sigProgress("DownloadState", "Failed");
        return;
    }
    const QUrl address(url);
    if (!UpdateServer::isAllowedAddress(address)) {
        failDownload("address is not https:", url);
        return;
    }
    // Decoded fully so that the name check sees the real characters: "a%5Cb" becomes "a\b" and is
    // refused below.
    const QString fileName = address.fileName(QUrl::FullyDecoded);
    if (fileName.isEmpty()) {
        failDownload("fileName is empty");
        return;
    }
    if (!DownloadTarget::isSafeFileName(fileName)) {
        failDownload("fileName is not a plain file name:", fileName);
        return;
    }
    if (!mTarget->open(fileName)) {
        qWarning() << "Failed to open file for writing:" << mTarget->filePath();
        // The folder may exist even though the file could not be opened, so it is removed here.
        mTarget->discard();
        emit sigProgress("DownloadState", "Failed");
        return;
    }

    // Both kinds of request share one network manager, so the timeout is set anew before each.
    mNetwork->setTransferTimeout(downloadTimeoutMs);
    mDownloadReply = mNetwork->get(QNetworkRequest(address));
    mSpeedTimer.restart();
    connect(mDownloadReply, &QNetworkReply::metaDataChanged, this, &UpdaterBase::onDownloadMetaData);
    connect(mDownloadReply, &QNetworkReply::downloadProgress, this, &UpdaterBase::onDownloadProgress);
    connect(mDownloadReply, &QNetworkReply::readyRead, this, &UpdaterBase::onDownloadReadyRead);
    connect(mDownloadReply, &QNetworkReply::finished, this, &UpdaterBase::onDownloadFinished);
}

void UpdaterBase::onDownloadMetaData()
{
    bool known = false;
    const qint64 length = mDownloadReply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (!known || length <= 0) {
        qWarning() << "Content-Length not available";
        return;
    }
    mContentLength = length;
    if (length > kDownloadSizeLimit) {
        qWarning() << "Error occurred during download file:" << "file is larger than" << formatSize(kDownloadSizeLimit);
        // Set before abort(), whose finished signal runs onDownloadFinished(): the flag keeps that
        // from logging a second reason. The handler also clears mDownloadReply, so nothing here
        // may use it after the abort.
        mDownloadFailed = true;
        mDownloadReply->abort();
        return;
    }
    emit sigProgress("DownloadFileSize", formatSize(length));
}

void UpdaterBase::onDownloadProgress(qint64 received, qint64 total)
{
    if (total <= 0) {
        qWarning() << "bytesTotal not available";
        return;
    }
    // Multiplied first, since whole-number division would otherwise give 0 until the end; 512 of
    // 2048 bytes give 25.
    emit sigProgress("DownloadProgress", QString::number(received * 100 / total));
    emit sigProgress("DownloadCompleted", formatSize(received));
}

void UpdaterBase::onDownloadReadyRead()
{
    if (mDownloadFailed)
        return;
    const qint64 elapsed = mSpeedTimer.elapsed();
    // Reading each arrival empties the reply's buffer, so the file need not fit in memory.
    if (!mTarget->append(mDownloadReply->readAll())) {
        qWarning() << "Error occurred during download file:" << "cannot write" << mTarget->filePath();
        mDownloadFailed = true;
        mDownloadReply->abort();
        return;
    }
    // Counts the bytes really received, which covers a reply that announced no length.
    if (mTarget->size() > kDownloadSizeLimit) {
        qWarning() << "Error occurred during download file:" << "file is larger than" << formatSize(kDownloadSizeLimit);
        mDownloadFailed = true;
        mDownloadReply->abort();
        return;
    }
    if (elapsed >= 1000) {
        // Bytes since the last report, scaled to a second: 3145728 bytes in 1500 ms give 2097152,
        // shown as "2.0MB/s".
        const qint64 speed = (mTarget->size() - mSizeAtLastSpeed) * 1000 / elapsed;
        mSpeedTimer.restart();
        mSizeAtLastSpeed = mTarget->size();
        emit sigProgress("DownloadSpeed", formatSize(speed, true));
    }
}

void UpdaterBase::onDownloadFinished()
{
    QNetworkReply* reply = mDownloadReply;
    // Cleared before any signal goes out, so a download started from here on does not take this
    // finished reply for a running one.
    mDownloadReply = nullptr;
    mSizeAtLastSpeed = 0;
    if (!mDownloadFailed && reply->error() != QNetworkReply::NoError) {
        qWarning() << "Error occurred during download file:" << replyErrorText(reply);
        mDownloadFailed = true;
    }
    if (!mDownloadFailed) {
        // Picks up bytes no read handler has taken. finish() comes after them, so the file is
        // complete and closed before it is checked and installed; an empty rest is appended
        // without harm.
        const QByteArray rest = reply->readAll();
        mDownloadFailed = !mTarget->append(rest) || !mTarget->finish();
        if (mDownloadFailed)
            qWarning() << "Error occurred during download file:" << "cannot write" << mTarget->filePath();
    }
    reply->deleteLater();
    // A failed download is not verified; either failure removes the folder before it is reported.
    if (mDownloadFailed || !verifyDownload()) {
        mTarget->discard();
        emit sigProgress("DownloadState", "Failed");
        return;
    }
    emit sigProgress("DownloadState", "Success");
    // The target is kept, as installFile() gets a path inside its folder.
    installFile(mTarget->filePath());
}

bool UpdaterBase::verifyDownload()
{
    if (mContentLength > 0 && mTarget->size() != mContentLength) {
        qWarning() << "Error occurred during download file:" << "received" << mTarget->size()
                   << "bytes of" << mContentLength;
        return false;
    }
    const QString expected = UpdateManifest::digestFor(mDownloadUrl);
    // Both digests are lower-case hex, so a plain comparison is enough.
    if (!expected.isEmpty() && expected != mTarget->sha256()) {
        qWarning() << "Error occurred during download file:" << "SHA256 does not match the manifest";
        return false;
    }
    return true;
}

void UpdaterBase::failDownload(const QString& message, const QString& detail)
{
    if (detail.isEmpty())
        qWarning() << "Error occurred during download file:" << message;
    else
        qWarning() << "Error occurred during download file:" << message << detail;
    // Ends a download refused before its request was made; the caller must return right after.
    mTarget->discard();
    emit sigProgress("DownloadState", "Failed");
}
