#include "support/UpdaterRun.h"

#include "update/UpdaterBase.h"
#include "update/UpdaterWorkerThread.h"

#include <QTest>

ProgressPairs runInstall(UpdaterBase* updater, const QString& path, int timeoutMs)
{
    UpdaterWorkerThread::adopt(updater);
    ProgressPairs pairs;
    bool destroyed = false;
    QObject receiver;
    QObject::connect(updater, &UpdaterBase::sigProgress, &receiver,
        [&](const QString& key, const QString& value) { pairs << qMakePair(key, value); });
    QObject::connect(updater, &QObject::destroyed, &receiver, [&] { destroyed = true; }, Qt::QueuedConnection);
    updater->installFile(path);
    const bool ended = QTest::qWaitFor([&] {
        return !pairs.isEmpty() && pairs.last().first == "UpdateState" && pairs.last().second != "Start";
    }, timeoutMs);
    // The updater is deleted on its thread only after the installation has
    // returned, so whatever it did after its last pair (an exit request) is
    // done once it is gone.
    QMetaObject::invokeMethod(updater, "deleteLater", Qt::QueuedConnection);
    const bool gone = QTest::qWaitFor([&] { return destroyed; }, timeoutMs);
    if (!ended || !gone)
        pairs << qMakePair(QString("UpdateState"), QString("no answer"));
    return pairs;
}
