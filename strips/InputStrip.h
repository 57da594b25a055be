#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "strips/InputBase.h"
#include "strips/LastSent.h"
#include "strips/StripCloseButton.h"

#include <QFont>
#include <QHash>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <memory>

class AutoGainOnDemand;
class DialBase;
class DialS1M5;
class DialS1M6;
class HSliderS1M1;
class PushButtonGroupS1M9;
class PushButtonGroupToggleBase;
class QFrame;
class QLineEdit;
class VolumeMeterS1M1;
class VolumeMeterS1M2;

// The one core of the full-size input strips of the Live and Pro pages. A
// strip class is a thin shell that hands it a Form: which parts it has, its
// workspace keys in the order a new group writes them, what apply sends
// enabled and disabled, its meter shares and its layout in hundredths. The
// core builds the parts, stores, sends change-only, loads, lays out and runs
// the AUTO flow. The setters are protected here; each shell makes public the
// ones its strip has.
//
// The option group (48V/AUTO/EQ with or without DUCKING) is
// "widgetPushButtonGroup1" on a strip without a microphone selector and
// "widgetPushButtonGroup3" on one with it; a strip with options has the
// automatic-gain dialog.
class InputStrip : public InputBase, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    enum class Options { None, EqAndDucking, Eq };

    // Positions and sizes in hundredths of the strip's width (x, widths) and
    // height (y, heights); "top" values lie below the name field.
    struct Layout {
        double meterX = 0, meterWidth = 0, meterHeight = 0;
        double micX = 0, micTop = 0, micWidth = 0;
        double optionsX = 0, optionsY = 0, optionsWidth = 0;
        double sliderX = 0, sliderTop = 0, sliderWidth = 0;
        // The SOLO/MUTE group is centred: width W less twice its x.
        double soloX = 0, soloY = 0;
        // Corner radius as a share of the width.
        double cornerShare = 0;
    };

    struct Form {
        QSize minimumSize;
        bool micSelector = false;
        Options options = Options::None;
        bool anti = false;
        bool balance = false;
        // Line input: the banded dial and the stereo meter.
        bool line = false;
        int meterShares[4] = {};
        // After "ChannelName", in the order a new group writes them; the
        // "Save_" echoes follow the same order.
        QStringList keys;
        QStringList applyEnabled;
        QStringList applyDisabled;
        bool eqOffOnNewGroup = false;
        bool balanceLoad = false;
        Layout layout;
    };

    // The form of a microphone strip (80 x 220) or of a line strip (51 x 220,
    // the banded dial and the stereo meter), with its meter shares and corner,
    // and with the keys and the apply lists that follow from its parts: MIC
    // with the selector, 48V on a microphone strip, ANTI, then SOLO, MUTE and
    // GAIN, and Balance with the slider. A shell adds its layout.
    static Form microphoneForm(bool micSelector, Options options, bool anti, bool balance);
    static Form lineForm(bool anti);

    ~InputStrip() override;

    InputStrip& setName(const QString& name);
    InputStrip& setChannelNameDefault(const QString& name);
    InputStrip& setSaveNotify(bool on);
    // Hands a copy to every child that shows text.
    InputStrip& setFont(const QFont& font);
    InputStrip& setGainDefault(float gain);
    InputStrip& setChannelNameEditable(bool editable);
    InputStrip& setUnmuteOnGain(bool on);
    InputStrip& setOverlayVisible(bool visible);

    // Device reports: cache, show without signal, store; nothing is sent.
    InputStrip& setGain(float gain);
    InputStrip& setMute(bool on);

    void saveValue(QAnyStringView key, const QVariant& value) override { InputBase::saveValue(key, value); }
    void loadFromWorkspace() override;
    void settingsChanged(QString objectName, QString attribute, QString value) override;
    void apply() override;

    void showSolo(bool state) override;
    void showMute(bool state) override;
    void pressSolo(bool state) override;
    void pressMute(bool state) override;
    bool isSolo() const override;
    bool isMute() const override;

    const Form& form() const { return mForm; }

public slots:
    void in_micButtons_stateChanged(QString button, QString state);
    void in_optionButtons_stateChanged(QString button, QString state);
    void in_soloButtons_stateChanged(QString button, QString state);
    void in_widgetDial_valueChanged(float value);
    void in_widgetHSlider_valueChanged(float value);

protected:
    InputStrip(QWidget* parent, const QString& name, const Form& form);

    // Microphone strips: minimum and maximum in dB.
    InputStrip& setGainRange(float minimum, float maximum);
    // Line strips: maximum, first and second step threshold, minimum.
    InputStrip& setGainRange(int maximum, int threshold1, int threshold2, int minimum);
    InputStrip& setAutoGainChannelName(const QHash<QString, QString>& names);

    InputStrip& setMic(const QString& word);
    InputStrip& set48V(bool on);
    InputStrip& setAnti(bool on);
    InputStrip& setEQ(bool on);
    InputStrip& setDucking(bool on);
    InputStrip& setBalance(float balance);
    InputStrip& setMeterLevel(int level);
    InputStrip& setMeterLevelLeft(int level);
    InputStrip& setMeterLevelRight(int level);

    void resizeEvent(QResizeEvent* event) override;

private:
    void buildForm();
    void connectForm();
    QVariant defaultOf(const QString& key) const;
    void resetCaches();
    void showStored();
    void send(const QString& attribute, bool enabled);
    void gestureOrState(const QString& attribute, const QString& word);
    void runAutoGain();
    void placeChildren();
    void placeBesideMeter(const QRect& meter, int nameHeight, int dialTop);
    DialBase* dial() const;
    float gain() const;
    float storedGain();
    void showGain(float gain);
    bool refuses(const void* part, const char* method) const;

    Form mForm;
    QFrame* mFrame = nullptr;
    QLineEdit* mNameField = nullptr;
    QWidget* mOverlay = nullptr;
    PushButtonGroupS1M9* mMicButtons = nullptr;
    PushButtonGroupToggleBase* mOptionButtons = nullptr;
    PushButtonGroupToggleBase* mSoloButtons = nullptr;
    DialS1M5* mMicDial = nullptr;
    DialS1M6* mLineDial = nullptr;
    HSliderS1M1* mSlider = nullptr;
    VolumeMeterS1M1* mMonoMeter = nullptr;
    VolumeMeterS1M2* mStereoMeter = nullptr;
    std::unique_ptr<AutoGainOnDemand> mAutoGain;
    QFont mFont;
    int mBalanceDefault = 100;
    bool mUnmuteOnGain = false;

    LastSent<QString> mLastMic;
    LastSent<int> mLast48V;
    LastSent<int> mLastMute;
    LastSent<int> mLastAnti;
    LastSent<float> mLastGain;
};
