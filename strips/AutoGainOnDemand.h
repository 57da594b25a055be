#pragma once

#include <QFont>
#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AutoGainS1M1;

// A microphone strip's automatic-gain dialog, made when the strip first runs
// it: a window has a dialog for every such strip, and most are never opened.
// What the strip hands the dialog before then (its font, channel names and
// language) is kept and given to it as it is made, in that order, so that it
// shows what a dialog made with the strip would. Readings go only to a made
// dialog: one takes them only while it measures.
class AutoGainOnDemand
{
public:
    // setUp runs once on the new dialog (its modality and frame).
    explicit AutoGainOnDemand(std::function<void(AutoGainS1M1&)> setUp);
    ~AutoGainOnDemand();

    AutoGainOnDemand(const AutoGainOnDemand&) = delete;
    AutoGainOnDemand& operator=(const AutoGainOnDemand&) = delete;

    void setFont(const QFont& font);
    void setChannelName(const QHash<QString, QString>& names);
    void setLanguage(const QString& language);
    void appendLevel(float level);

    // The dialog, made on the first call.
    AutoGainS1M1& dialog();

private:
    std::function<void(AutoGainS1M1&)> mSetUp;
    std::unique_ptr<AutoGainS1M1> mDialog;
    std::optional<QFont> mFont;
    std::optional<QHash<QString, QString>> mChannelNames;
    std::optional<QString> mLanguage;
};
