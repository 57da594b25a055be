#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "strips/mixer/MixerBase.h"

#include <QFont>
#include <QList>
#include <QString>

#include <array>
#include <optional>

class DialBase;
class QFrame;
class QLineEdit;
class QPushButton;
class VSliderS1M1;
class VolumeMeterS1M3;
class VolumeMeterS1M4;
class VolumeMeterS1M5;

// The one core of the stereo mixer strips (MixerS1M4 on the Pro page,
// MixerS1M1): per mix the source's two channels are linked (one fader and
// one SOLO/MUTE group for both, a meter for each side of the mix) or
// unlinked (a fader and a group for each channel, one stereo meter), and two
// pan dials place the channels between the mix's sides, with positions kept
// apart for the two states. Every value is stored per mix and per state, so
// the Link button brings back what the other state last had.
//
// The core builds the name field, the Link button, the three faders and the
// three meters, and owns the per-mix keys, the law, the Link button, the
// loads, the meters and the eighteen Solo operations. A shell adds its pan
// dials and button groups (with, where it has them, the ANTI switches), hands
// them over with attachPanDials and addToSet, gives access to a group's
// buttons (showButton, pressButton, isButtonOn), and lays the strip out.
class StereoMixerStrip : public MixerBase, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    static constexpr int GainMinimum = -90;
    static constexpr int GainMaximum = 12;
    static constexpr float PanMinimum = 0.0f;
    static constexpr float PanMaximum = 100.0f;
    // Both dials' default while unlinked; linked they start at the sides.
    static constexpr float PanUnlinkDefault = 50.0f;
    static constexpr int LowestLevel = -900;

    enum class Side { Main, Left, Right };
    enum class Button { Solo, Mute, Anti };

    // What one channel of the source goes through on its way into the mix.
    struct Channel
    {
        int gain = 0; // fader, whole dB
        float pan = 0.0f; // 0 the mix's left side .. 100 its right side
        bool mute = false;
        bool anti = false; // inverted polarity
    };

    struct MeterGains
    {
        int left;
        int right;
    };

    // What differs between the shells in the parts the core builds.
    struct Shape
    {
        QString formName;
        bool hasAnti = false;
        QString linkStyleBright;
        QString linkStyleDim;
        std::array<int, 5> linkedMeterRatio {};
        std::array<int, 5> unlinkMeterRatio {};
        // Value box, gap and slider of the faders; their own when unset.
        std::optional<std::array<int, 3>> faderLayout;
    };

    // The four crosspoints of the two channels: each linear gain taken to
    // single precision, shared out by its pan in single precision and
    // truncated toward zero; a muted channel gives 0, ANTI negates its
    // channel's two. Gains outside -90..12 and pans outside 0..100 are taken
    // at the nearer end, so no setting gives an inverted or oversized gain
    // that ANTI did not ask for.
    static Crosspoints crosspoints(const Channel& left, const Channel& right);
    // The offsets in whole dB that take each channel's level (tenths of a dB)
    // to what the source brings to the mix's left and right side; ANTI does
    // not enter them.
    static MeterGains meterGains(int levelLeft, int levelRight, const Channel& left, const Channel& right);
    static int limitedGain(int gain);
    // NaN counts as the left end.
    static float limitedPan(float pan);

    ~StereoMixerStrip() override;

    void saveValue(QAnyStringView key, const QVariant& value) override { MixerBase::saveValue(key, value); }
    void loadFromWorkspace() override { loadMixes(); }
    // Mixer strips neither relabel nor rescale themselves.
    void settingsChanged(QString, QString, QString) override { }

    void selectMix(const QString& mix) override { switchMix(mix); }
    void applyCrosspoints() override;

    void showSolo(bool state) override { showButton(Side::Main, Button::Solo, state); }
    void showSoloLeft(bool state) override { showButton(Side::Left, Button::Solo, state); }
    void showSoloRight(bool state) override { showButton(Side::Right, Button::Solo, state); }
    void showMute(bool state) override { showButton(Side::Main, Button::Mute, state); }
    void showMuteLeft(bool state) override { showButton(Side::Left, Button::Mute, state); }
    void showMuteRight(bool state) override { showButton(Side::Right, Button::Mute, state); }
    void pressSolo(bool state) override { pressButton(Side::Main, Button::Solo, state); }
    void pressSoloLeft(bool state) override { pressButton(Side::Left, Button::Solo, state); }
    void pressSoloRight(bool state) override { pressButton(Side::Right, Button::Solo, state); }
    void pressMute(bool state) override { pressButton(Side::Main, Button::Mute, state); }
    void pressMuteLeft(bool state) override { pressButton(Side::Left, Button::Mute, state); }
    void pressMuteRight(bool state) override { pressButton(Side::Right, Button::Mute, state); }
    bool isSolo() const override { return isButtonOn(Side::Main, Button::Solo); }
    bool isSoloLeft() const override { return isButtonOn(Side::Left, Button::Solo); }
    bool isSoloRight() const override { return isButtonOn(Side::Right, Button::Solo); }
    bool isMute() const override { return isButtonOn(Side::Main, Button::Mute); }
    bool isMuteLeft() const override { return isButtonOn(Side::Left, Button::Mute); }
    bool isMuteRight() const override { return isButtonOn(Side::Right, Button::Mute); }

    bool linkDefault() const { return mLinkDefault; }
    int levelLeft() const { return mLevelLeft; }
    int levelRight() const { return mLevelRight; }

public slots:
    void in_widgetDialLeft_valueChanged(float value);
    void in_widgetDialRight_valueChanged(float value);
    void in_widgetLinkedVSlider_valueChanged(int value);
    void in_widgetUnlinkVSliderLeft_valueChanged(int value);
    void in_widgetUnlinkVSliderRight_valueChanged(int value);
    void on_pushButtonLink_clicked();

protected:
    StereoMixerStrip(QWidget* parent, const QString& name, const Shape& shape);

    // A pan dial in the frame: 0 .. 100, default 50, the arc drawn from the
    // centre, no value text.
    template <class Dial>
    Dial* makePanDial(const char* name)
    {
        auto* dial = new Dial(mFrame);
        dial->setObjectName(QLatin1String(name));
        dial->setArcFromCenter(true);
        dial->setShowText(false);
        dial->setRange(PanMinimum, PanMaximum);
        dial->setDefault(PanUnlinkDefault);
        return dial;
    }
    // The form's pan dials, made by makePanDial.
    void attachPanDials(DialBase* left, DialBase* right);
    // A control that belongs to the linked or the unlinked set; hidden until
    // a mix is shown.
    void addToSet(bool linkedSet, QWidget* widget);

    // A press of a group's button: SOLO stores only, MUTE stores when the
    // solo logic lets it and applies, ANTI stores and applies.
    void buttonChanged(Side side, Button button, bool on);

    // The "_Link" value written for each mix of a new group.
    void setLinkDefault(bool on)
    {
        mLinkDefault = on;
        mKeyDefaults = buildMixKeyDefaults();
    }
    // Levels in tenths of a dB, taken as -900 below -899; the meters of the
    // shown set follow.
    void setLevelLeft(int level);
    void setLevelRight(int level);
    // The layout font; a copy goes to the faders and meters.
    void setLayoutFont(const QFont& font);
    const QFont& layoutFont() const { return mFont; }

    // A button of a side's group: shown without a signal, pressed (with its
    // signal), or read. A shell without ANTI switches ignores Button::Anti and
    // reads it as off.
    virtual void showButton(Side side, Button button, bool state) = 0;
    virtual void pressButton(Side side, Button button, bool state) = 0;
    virtual bool isButtonOn(Side side, Button button) const = 0;
    // A dial's default and value, without valueChanged.
    virtual void showPan(DialBase* dial, float defaultValue, float value) = 0;
    // Places every child but the name field and the close button, whose
    // place the core gives from nameHeight, and returns the Link button's
    // height (for its font).
    virtual int placeControls(int width, int height) = 0;

    QFrame* frame() const { return mFrame; }
    QPushButton* linkButton() const { return mLinkButton; }
    DialBase* dialLeft() const { return mDialLeft; }
    DialBase* dialRight() const { return mDialRight; }
    VSliderS1M1* linkedFader() const { return mLinkedFader; }
    VSliderS1M1* unlinkFaderLeft() const { return mUnlinkFaderLeft; }
    VSliderS1M1* unlinkFaderRight() const { return mUnlinkFaderRight; }
    VolumeMeterS1M4* linkedMeterLeft() const { return mLinkedMeterLeft; }
    VolumeMeterS1M5* linkedMeterRight() const { return mLinkedMeterRight; }
    VolumeMeterS1M3* unlinkMeter() const { return mUnlinkMeter; }

    KeyDefaults mixKeyDefaults() const override { return mKeyDefaults; }
    KeyDefaults buildMixKeyDefaults() const;
    int storedActiveSolos(const QString& mix) override;
    Crosspoints storedCrosspoints(const QString& mix) override;
    void showMix(const QString& mix) override;

    void resizeEvent(QResizeEvent* event) override;

private:
    void buildForm();
    // The controls of one state with its stored dial positions and defaults.
    void showLinkState(const QString& mix, bool linked);
    // The two channels as the controls stand.
    Channel shownChannel(Side side) const;
    Channel storedChannel(const QString& mix, Side side, bool linked);
    double storedNumber(const QString& mix, const QString& suffix, double low, double high);
    float storedPan(const QString& mix, const QString& suffix);
    int storedGain(const QString& mix, const QString& suffix);
    void storePan(Side side, float value);
    void showLevels();

    const Shape mShape;
    QFrame* mFrame = nullptr;
    QLineEdit* mLineEdit = nullptr;
    QPushButton* mLinkButton = nullptr;
    DialBase* mDialLeft = nullptr;
    DialBase* mDialRight = nullptr;
    VSliderS1M1* mLinkedFader = nullptr;
    VSliderS1M1* mUnlinkFaderLeft = nullptr;
    VSliderS1M1* mUnlinkFaderRight = nullptr;
    VolumeMeterS1M4* mLinkedMeterLeft = nullptr;
    VolumeMeterS1M5* mLinkedMeterRight = nullptr;
    VolumeMeterS1M3* mUnlinkMeter = nullptr;
    QList<QWidget*> mLinkedSet;
    QList<QWidget*> mUnlinkSet;
    QFont mFont;
    bool mLinkDefault = true;
    // mixKeyDefaults(), built whenever the link default changes: a load
    // reads every number of every mix through it.
    KeyDefaults mKeyDefaults;
    int mLevelLeft = LowestLevel;
    int mLevelRight = LowestLevel;
};
