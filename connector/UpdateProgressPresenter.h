#pragma once

#include <QString>

class DeviceConnectorViewBase;

// Shows an updater's progress reports on the connector's progress page: the
// title line in the stored language, the bar, and the detail line built from
// the last reported file size and speed. "Download..." keys describe the
// transfer, "Update..." keys the installation; the caller learns how a
// report ends the step.
class UpdateProgressPresenter
{
public:
    enum class Outcome { None, DownloadFailed, UpdateSucceeded, UpdateFailed };

    Outcome present(DeviceConnectorViewBase& view, const QString& key, const QString& value);

private:
    struct Phase;

    Outcome presentPhase(DeviceConnectorViewBase& view, const Phase& phase, const QString& item, const QString& value);
    void setTitle(DeviceConnectorViewBase& view, const char* english, const char* chinese, int percentage = -1) const;

    QString mFileSize = QStringLiteral("0B");
    QString mSpeed = QStringLiteral("0B/s");
};
