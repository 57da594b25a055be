#pragma once

#include "settings/SettingsPage.h"

#include <QList>

class ComboBoxS1M3;
class QPushButton;

// The "ASIO" page of the settings dialog: the active device's sample rate,
// ASIO buffer size and safe mode, set through the driver. The lists come from
// the driver's poll through the setters; a choice the driver refuses is taken
// back, so the page never shows a value that is not in effect.
class WidgetAudio1 : public SettingsPage
{
    Q_OBJECT

public:
    explicit WidgetAudio1(QWidget* parent = nullptr, const QString& name = QString());

    // Refill the list (each value once, in order) and select the current one;
    // the first item stays current when the list lacks it.
    void setSampleRateList(const QList<unsigned>& rates, unsigned current);
    void setBufferSizeList(const QList<unsigned>& sizes, unsigned current);
    void setSafeMode(bool on);

protected:
    void layoutRows() override;

private:
    static void refill(ComboBoxS1M3* box, const QList<unsigned>& values, unsigned current, const QString& unit);
    void chooseSampleRate(int index);
    void chooseBufferSize(int index);
    void switchSafeMode(bool on);

    ComboBoxS1M3* mSampleRate = nullptr;
    ComboBoxS1M3* mBufferSize = nullptr;
    QPushButton* mSafeMode = nullptr;
    // What each box showed before the user's choice, to go back to on a refusal.
    QString mShownSampleRate;
    QString mShownBufferSize;
};
