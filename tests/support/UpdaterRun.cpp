#include "support/UpdaterRun.h"

#include "update/UpdaterBase.h"
#include "update/UpdaterWorkerThread.h"

#include <QTest>

ProgressPairs runInstall(UpdaterBase* updater, const QString& path, int timeoutMs)
{
    UpdaterWorkerThread::adopt(updater);
    ProgressPairs pairs;
    QObject receiver;
    QObject::connect(updater, &UpdaterBase::sigProgress, &receiver,
        [&](const QString& key, const QString& value) { pairs << qMakePair(key, value); });
    updater->installFile(path);
    const bool ended = QTest::qWaitFor([&] {
        return !pairs.isEmpty() && pairs.last().first == "UpdateState" && pairs.last().second != "Start";
    }, timeoutMs);
    // Whatever the updater still queues (an exit request) arrives meanwhile.
    QTest::qWait(20);
    QMetaObject::invokeMethod(updater, "deleteLater", Qt::QueuedConnection);
    if (!ended)
        pairs << qMakePair(QString("UpdateState"), QString("no answer"));
    return pairs;
}
