#pragma once

#include "strips/AutoGainOnDemand.h"
#include "strips/compact/CompactGainStrip.h"

#include <QHash>

class AutoGainS1M1;
class DialS1M5;
class PushButtonGroupS1M11;
class PushButtonGroupS1M9;
class VolumeMeterS1M1;

// The shared core of the Mobile microphone strips: the level meter, the gain
// dial, MUTE, the 48V/AUTO/EQ/DUCKING cluster with the strip's own
// automatic-gain dialog, and (IN 1 only) the microphone selector. "48V" is
// stored and sent change-only; "EQ" and "DUCKING" are requests sent at once
// and never stored.
class CompactMicStrip : public CompactGainStrip
{
    Q_OBJECT

public:
    ~CompactMicStrip() override;

    void settingsChanged(QString objectName, QString attribute, QString value) override;

    // Device reports.
    void set48V(bool on);
    void setEq(bool on);
    void setDucking(bool on);
    // Tenths of a dB, 1 the clip code; also a reading of a running measurement.
    void setLevel(int level);

    DialS1M5* dial() const { return mDial; }
    VolumeMeterS1M1* meter() const { return mMeter; }
    PushButtonGroupS1M11* buttons() const { return mButtons; }
    // Made on the first call.
    AutoGainS1M1& autoGainDialog() { return mAutoGain.dialog(); }

protected:
    CompactMicStrip(QWidget* parent, const QString& name, const QString& className, bool withMicSelector);

    void changeFont(const QFont& font);
    void changeGainRange(float minimum, float maximum);
    void changeGainDefault(float value);
    void changeAutoGainChannelNames(const QHash<QString, QString>& names);
    // IN 1 only.
    void changeMic(const QString& name);

    float gainValue() const override;
    void showGain(float gain) override;
    std::pair<float, float> gainRange() const override;
    float gainDefault() const override;
    StripLoad::Defaults keyDefaults() const override;
    void layoutControls(int width, int height) override;
    void resetOwnCaches() override;
    void announceNewGroup() override;
    void showOwnStored() override;
    void sendOwnAttributes() override;

private slots:
    void in_widgetPushButtonGroup1_stateChanged(QString button, QString state);
    void in_widgetPushButtonGroup3_stateChanged(QString button, QString state);
    void in_widgetDial_valueChanged(float value);

private:
    void runAutoGain();
    void sendRequest(const QString& button, const QString& gesture);

    AutoGainOnDemand mAutoGain;
    PushButtonGroupS1M9* mMic = nullptr;
    VolumeMeterS1M1* mMeter = nullptr;
    DialS1M5* mDial = nullptr;
    PushButtonGroupS1M11* mButtons = nullptr;
    LastSent<QString> mLastMic;
    LastSent<int> mLast48V;
};
