#pragma once

#include "strips/compact/CompactGainStrip.h"

class VSliderS1M2;
class VolumeMeterS1M4;
class VolumeMeterS1M5;

// The Mobile page strip of an output (HP OUT, OTG OUT, Recording): one fader
// for both sides, sent as "GAINLeft" then "GAINRight", a left and a right
// meter beside it, MUTE. "HP OUT" and "Recording" read in Chinese when the
// language is Chinese; that text is shown only, never stored.
class OriginS1M13 : public CompactGainStrip
{
    Q_OBJECT

public:
    explicit OriginS1M13(QWidget* parent = nullptr, const QString& name = QString());
    ~OriginS1M13() override;

    OriginS1M13& setFont(const QFont& font);
    // The fader's top, where its grid turns from half to whole units and from
    // whole units to steps of two, its bottom.
    OriginS1M13& setGainRange(int maximum, int threshold1, int threshold2, int minimum);
    OriginS1M13& setGainDefault(float value);
    OriginS1M13& setGainUnmutes(bool on);
    OriginS1M13& setOverlayVisible(bool visible);

    // Device reports, tenths of a dB, 1 the clip code.
    void setLevelLeft(int level);
    void setLevelRight(int level);

    void settingsChanged(QString objectName, QString attribute, QString value) override;

    VSliderS1M2* fader() const { return mFader; }
    VolumeMeterS1M4* meterLeft() const { return mMeterLeft; }
    VolumeMeterS1M5* meterRight() const { return mMeterRight; }

protected:
    float gainValue() const override;
    void showGain(float gain) override;
    std::pair<float, float> gainRange() const override;
    float gainDefault() const override;
    StripLoad::Defaults keyDefaults() const override;
    void layoutControls(int width, int height) override;

private slots:
    void in_widgetLinkedVSlider_valueChanged(float value);

private:
    // The gain the hidden gained bars follow: the floor while muted.
    int meterGain() const;

    VolumeMeterS1M4* mMeterLeft = nullptr;
    VolumeMeterS1M5* mMeterRight = nullptr;
    VSliderS1M2* mFader = nullptr;
    float mDefault = 0;
};
