#pragma once

#include "editors/EqualizerWindowCore.h"

#include <functional>

class VSliderS1M2;
class VolumeMeterS1M5;

// The headphone equaliser ("EQ_HP", ten bands): input meter and input gain
// fader on the left, output meter and output gain fader on the right. It
// keeps its curve toggles and the last imported target and source response
// files (as copies beside the workspace file) and re-imports them on load.
class EqualizerS1M1 : public EqualizerWindowCore
{
    Q_OBJECT

public:
    static constexpr float kInputDefault = 0.0f;
    static constexpr float kOutputDefault = -50.0f;

    explicit EqualizerS1M1(const QString& name = QString(), QWidget* parent = nullptr);
    ~EqualizerS1M1() override;

    void setGainInputLeft(float dB) override;
    void setGainInputRight(float dB) override;
    void setGainOutputLeft(float dB) override;
    void setGainOutputRight(float dB) override;
    void setMeterInputLeft(int level) override;
    void setMeterInputRight(int level) override;
    void setMeterOutputLeft(int level) override;
    void setMeterOutputRight(int level) override;

    // The output gain a new group stores in place of kOutputDefault, when the
    // function gives a valid one: another control may hold the same device
    // value in the workspace (the Pro page's headphone strip).
    void setNewGroupOutputGain(std::function<QVariant()> linked);

    void in_widgetEqPanel_attributeChanged(const QString& objectName, const QString& attribute, const QString& value);

    // Where the copy of the imported target or source response lives: beside
    // the open workspace file; empty while none is open.
    QString targetCopyPath() const;
    QString sourceCopyPath() const;

protected:
    void setMeterFonts(const QFont& font) override;
    void storeGainDefaults() override;
    void showStoredGains() override;
    void reimportCurves() override;
    void emitStoredGains() override;
    void takePanelAttribute(const QString& attribute, const QString& value) override;

private:
    QString copyPath(const char* suffix) const;
    void copyCurve(const QString& file, const QString& copy);
    void onInputMoved(float value);
    void onOutputMoved(float value);
    void setOutputGain(float dB);

    VolumeMeterS1M5* mInputMeter = nullptr;
    VSliderS1M2* mInputFader = nullptr;
    VolumeMeterS1M5* mOutputMeter = nullptr;
    VSliderS1M2* mOutputFader = nullptr;
    // The gain texts of the last load, sent as they are stored.
    QString mStoredInput;
    QString mStoredOutput;
    std::function<QVariant()> mNewGroupOutputGain;
};
