/*
 * Splits each report's key into a phase and an item, and updates the title, bar or detail line of
 * the view accordingly. File size and speed are only stored when they arrive; the next Completed
 * report writes them out, so they have to come before it. The returned outcome is None unless the
 * report ends the step.
 */
#include "connector/UpdateProgressPresenter.h"

#include "connector/DeviceConnectorViewBase.h"

#include <QSettings>

#include <algorithm>

struct UpdateProgressPresenter::Phase {
    const char* prefix;
    const char* progressEnglish;
    const char* progressChinese;
    const char* successEnglish;
    const char* successChinese;
    Outcome success;
    Outcome failure;
};

namespace {

// A percentage as the updater sends it; anything else counts as 0.
int percentageOf(const QString& value)
{
    bool ok = false;
    const int number = value.toInt(&ok, 10);
    // "150" becomes 100, "-5" becomes 0, and "4.5" fails to parse and also gives 0, so the bar
    // stays within its range.
    return ok ? std::clamp(number, 0, 100) : 0;
}

} // namespace

UpdateProgressPresenter::Outcome UpdateProgressPresenter::present(
    DeviceConnectorViewBase& view, const QString& key, const QString& value)
{
    // "DownloadProgress" matches the first entry and leaves "Progress" as the item. A successful
    // download returns None, so success is reported only for the Update phase.
    static const Phase phases[] = {
        { "Download", "Downloading  %1%", "下载中  %1%", "Download Success", "完成下载", Outcome::None,
            Outcome::DownloadFailed },
        { "Update", "Updating  %1%", "更新中  %1%", "Complete update", "完成更新", Outcome::UpdateSucceeded,
            Outcome::UpdateFailed },
    };
    for (const Phase& phase : phases) {
        const QString prefix = QString::fromLatin1(phase.prefix);
        if (key.startsWith(prefix))
            return presentPhase(view, phase, key.mid(prefix.size()), value);
    }
    return Outcome::None;
}

UpdateProgressPresenter::Outcome UpdateProgressPresenter::presentPhase(
    DeviceConnectorViewBase& view, const Phase& phase, const QString& item, const QString& value)
{
    if (item == "State") {
        if (value == "Start") {
            setTitle(view, phase.progressEnglish, phase.progressChinese, 0);
            view.setProgressValue(0);
            view.setProgressMessages(QString());
            // Clears the figures of an earlier transfer, which would otherwise show in the first
            // detail line of this one.
            mFileSize = QStringLiteral("0B");
            mSpeed = QStringLiteral("0B/s");
        } else if (value == "Success") {
            setTitle(view, phase.successEnglish, phase.successChinese);
            return phase.success;
        } else if (value == "Failed") {
            return phase.failure;
        }
    } else if (item == "Progress") {
        const int percentage = percentageOf(value);
        view.setProgressValue(percentage);
        setTitle(view, phase.progressEnglish, phase.progressChinese, percentage);
    } else if (item == "FileSize") {
        mFileSize = value;
    } else if (item == "Speed") {
        mSpeed = value;
    } else if (item == "Completed") {
        // A value of 2MB with a stored 5MB and 1MB/s gives "2MB / 5MB  ( 1MB/s )".
        view.setProgressMessages(value + " / " + mFileSize + "  ( " + mSpeed + " )");
    }
    return Outcome::None;
}

// The language is read at every report, so a change shows with the next one.
void UpdateProgressPresenter::setTitle(
    DeviceConnectorViewBase& view, const char* english, const char* chinese, int percentage) const
{
    const QString language = QSettings().value("Language").toString();
    QString text;
    if (language == "English")
        text = QString::fromUtf8(english);
    else if (language == "Chinese")
        text = QString::fromUtf8(chinese);
    else
        return;
    // A negative percentage marks a title without a %1, for which arg would log a warning. With
    // 42, "Downloading  %1%" becomes "Downloading  42%".
    view.setProgressText(percentage < 0 ? text : text.arg(percentage));
}
