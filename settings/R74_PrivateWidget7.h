#pragma once

#include "settings/SettingsPage.h"

class ComboBoxS1M3;
class QPushButton;

// The "Device" page of the settings dialog: settings the device keeps itself
// (Bluetooth, brightness, OTG and USB-C power, mode, automatic power-off,
// factory reset, the main button's single and double press). Every choice
// leaves at once as one attribute; the device's reports come back through the
// setters, which never emit.
class R74_PrivateWidget7 : public SettingsPage
{
    Q_OBJECT

public:
    explicit R74_PrivateWidget7(QWidget* parent = nullptr, const QString& name = QString());

    void setBluetooth(bool on);
    // "Dim", "Normal" or "Bright"; any other text changes nothing.
    void setBrightness(const QString& brightness);
    void setOtgDirection(bool discharge);
    // "Charge", "Discharge" or "Disabled"; any other text changes nothing.
    void setUsbCCharging(const QString& charging);
    // Remembered as the current mode even when the list does not offer it.
    void setDisplayMode(const QString& mode);
    // The switch shows the inverse of the device's value.
    void setAutoPoweroff(bool on);
    void setMainButtonSingle(int function);
    void setMainButtonDouble(int function);

protected:
    // The host's height: this page is taller than the scroll area showing it.
    int fontReferenceHeight() const override;
    void layoutRows() override;
    void languageChanged(const QString& language) override;

private:
    void buildRows();
    void buildTexts();
    void connectControls();
    void report(const QString& attribute, const QString& value);
    void chooseMode(int index);
    void confirmReset();
    static void selectIndex(ComboBoxS1M3* box, int index);

    QPushButton* mBluetooth = nullptr;
    ComboBoxS1M3* mBrightness = nullptr;
    ComboBoxS1M3* mOtg = nullptr;
    ComboBoxS1M3* mUsbC = nullptr;
    ComboBoxS1M3* mMode = nullptr;
    QPushButton* mAutoPoweroff = nullptr;
    QPushButton* mReset = nullptr;
    ComboBoxS1M3* mSingle = nullptr;
    ComboBoxS1M3* mDouble = nullptr;
    QString mCurrentMode;
    QString mLanguage;
};
