#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "strips/mixer/MixerBase.h"

#include <QFont>

class PushButtonGroupS1M2;
class QFrame;
class QLineEdit;
class StripNameFont;
class VSliderS1M1;
class VolumeMeterS1M4;
class VolumeMeterS1M5;

// The one core of the Live page's mixer strips (MixerS1M2, MixerS1M3): a
// single fader of whole decibels (-90 .. +12) and one SOLO/MUTE group for
// both channels of the source, two origin-and-gained meters, the per-mix keys
// "_GAIN", "_SOLO" and "_MUTE", the handlers, the layout and the font rule.
// A strip gives its crosspoint law from the fader's linear gain and what its
// meters show.
class LiveMixerStrip : public MixerBase, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    static constexpr int GainMinimum = -90;
    static constexpr int GainMaximum = 12;

    ~LiveMixerStrip() override;

    // The layout font; a copy goes to the meters, the fader and the group.
    LiveMixerStrip& setFont(const QFont& font);

    void saveValue(QAnyStringView key, const QVariant& value) override { MixerBase::saveValue(key, value); }
    void loadFromWorkspace() override { loadMixes(); }
    // Mixer strips neither relabel nor rescale themselves.
    void settingsChanged(QString, QString, QString) override { }

    void selectMix(const QString& mix) override { switchMix(mix); }
    void applyCrosspoints() override;

    void showSolo(bool state) override;
    void showMute(bool state) override;
    void pressSolo(bool state) override;
    void pressMute(bool state) override;
    bool isSolo() const override;
    bool isMute() const override;

public slots:
    void in_widgetLinkedVSlider_valueChanged(int value);
    void in_widgetPushButtonGroup1_stateChanged(QString button, QString state);

protected:
    LiveMixerStrip(QWidget* parent, const QString& name, const QString& formName);

    // The strip's crosspoints for a linear gain g (0 while muted).
    virtual Crosspoints law(qint64 gain) const = 0;

    // What the gained bars add to the levels: -90 while MUTE is on, else the fader.
    int meterGain() const;
    VolumeMeterS1M4* meterLeft() const { return mMeterLeft; }
    VolumeMeterS1M5* meterRight() const { return mMeterRight; }

    KeyDefaults mixKeyDefaults() const override;
    int storedActiveSolos(const QString& mix) override;
    Crosspoints storedCrosspoints(const QString& mix) override;
    void showMix(const QString& mix) override;

    void resizeEvent(QResizeEvent* event) override;

private:
    int storedGain(const QString& mix);
    void buildForm(const QString& formName);

    QFrame* mFrame = nullptr;
    QLineEdit* mLineEdit = nullptr;
    StripNameFont* mNameFont = nullptr;
    PushButtonGroupS1M2* mGroup = nullptr;
    VolumeMeterS1M4* mMeterLeft = nullptr;
    VolumeMeterS1M5* mMeterRight = nullptr;
    VSliderS1M1* mFader = nullptr;
    QFont mFont;
};
