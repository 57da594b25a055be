/*
 * Remembers the latest font, channel names and language in optionals and passes each on at once if
 * the dialog exists; dialog() builds it on first use and replays them after the set-up callback.
 */
#include "strips/AutoGainOnDemand.h"

#include "editors/AutoGainS1M1.h"

AutoGainOnDemand::AutoGainOnDemand(std::function<void(AutoGainS1M1&)> setUp)
    : mSetUp(std::move(setUp))
{
}

AutoGainOnDemand::~AutoGainOnDemand() = default;

void AutoGainOnDemand::setFont(const QFont& font)
{
    mFont = font;
    if (mDialog)
        mDialog->setFont(font);
}

void AutoGainOnDemand::setChannelName(const QHash<QString, QString>& names)
{
    mChannelNames = names;
    if (mDialog)
        mDialog->setChannelName(names);
}

void AutoGainOnDemand::setLanguage(const QString& language)
{
    mLanguage = language;
    if (mDialog)
        mDialog->setLanguage(language);
}

void AutoGainOnDemand::appendLevel(float level)
{
    if (mDialog)
        mDialog->appendLevel(level);
}

AutoGainS1M1& AutoGainOnDemand::dialog()
{
    // Later calls return the same object, so set-up runs once and the reference stays valid as
    // long as this owner lives.
    if (mDialog)
        return *mDialog;
    mDialog = std::make_unique<AutoGainS1M1>(nullptr, QString());
    if (mSetUp)
        mSetUp(*mDialog);
    if (mFont)
        mDialog->setFont(*mFont);
    if (mChannelNames)
        mDialog->setChannelName(*mChannelNames);
    if (mLanguage)
        mDialog->setLanguage(*mLanguage);
    return *mDialog;
}
