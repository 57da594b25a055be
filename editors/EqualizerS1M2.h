#pragma once

#include "editors/EqualizerWindowCore.h"

class VSliderS1M1;
class VolumeMeterS1M6;

// An input equaliser ("EQ_IN1", "EQ_IN2", four bands): input meter on the
// left, output meter and one gain fader on the right. The panel shows only
// its chart, the band editor and the filter import and export.
class EqualizerS1M2 : public EqualizerWindowCore
{
    Q_OBJECT

public:
    static constexpr int kGainDefault = 0;

    explicit EqualizerS1M2(const QString& name = QString(), QWidget* parent = nullptr);
    ~EqualizerS1M2() override;

    // Also shows only the Combined curve.
    void setItemCount(int count) override;

    void setGainInputLeft(float dB) override;
    void setGainInputRight(float dB) override;
    void setGainOutputLeft(float dB) override;
    void setGainOutputRight(float dB) override;
    void setMeterInputLeft(int level) override;
    void setMeterInputRight(int level) override;
    void setMeterOutputLeft(int level) override;
    void setMeterOutputRight(int level) override;

protected:
    void setMeterFonts(const QFont& font) override;
    void storeGainDefaults() override;
    void showStoredGains() override;
    void emitStoredGains() override;

private:
    void onGainMoved(int gain);

    VolumeMeterS1M6* mInputMeter = nullptr;
    VolumeMeterS1M6* mOutputMeter = nullptr;
    VSliderS1M1* mFader = nullptr;
    QString mStoredGain;
};
