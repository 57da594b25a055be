#pragma once

#include <QList>
#include <QPair>
#include <QString>

class UpdaterBase;

using ProgressPairs = QList<QPair<QString, QString>>;

// Adopts the updater onto the updater thread, hands it the file to install
// and collects its progress pairs on the test's thread until the final
// "UpdateState"; the updater is deleted afterwards and is gone on return. A
// run that never ends gives a final ("UpdateState", "no answer").
ProgressPairs runInstall(UpdaterBase* updater, const QString& path, int timeoutMs = 20000);
