#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "effects/EffectBase.h"
#include "strips/LastSent.h"

#include <QFont>
#include <QList>
#include <QPointF>
#include <QString>

#include <array>
#include <memory>

class CompressorFrontSection;
class NoiseReductionSection;
class QLabel;
class QSlider;
class ReverbSection;

namespace Ui {
struct R74_PrivateWidget3;
}

// The Live page's integrated effect panel ("Effect_Integration"): one row of
// five sections, the FX sends of IN1, IN2, AUX, BT and OTG (-90 to 12 dB),
// noise reduction, the compressor front, reverb, and the FX meter with the
// FX mute. Noise reduction, the compressor front and reverb are the Mobile
// page's sections, the first and last over this panel's group ("NC3" keeps a
// level of its own here); the compressor front keeps nothing and mirrors the
// compressor dialog, which the main window drives. One apply sends
// the two types, then the noise-reduction level, the reverb values (Room,
// DryWet, Decay, Width), "MuteFX" and the five sends, each only when it
// changed.
//
// The send levels are reported by the device whatever page is current, but
// only the Live page's workspace holds this panel's group: while the main
// window says another page is current (setPageCurrent(false)), a send report
// moves its slider and marks the level as sent, and stores and applies
// nothing.
class R74_PrivateWidget3 : public EffectBase, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    explicit R74_PrivateWidget3(QWidget* parent = nullptr, const QString& name = QString());
    ~R74_PrivateWidget3() override;

    R74_PrivateWidget3& setName(const QString& name);
    R74_PrivateWidget3& setFont(const QFont& font);
    // While clear, a workspace load restores only the sends and the mute and
    // sends nothing.
    R74_PrivateWidget3& setStateFlag(bool on);
    // Whether the Live page is the current page; set by the main window's
    // page switch.
    R74_PrivateWidget3& setPageCurrent(bool current);
    bool isPageCurrent() const { return mPageCurrent; }

    // Device reports (levels in dB): the slider follows, the level counts as
    // sent.
    R74_PrivateWidget3& setInput1Level(int level);
    R74_PrivateWidget3& setInput2Level(int level);
    R74_PrivateWidget3& setAuxLevel(int level);
    R74_PrivateWidget3& setBluetoothLevel(int level);
    R74_PrivateWidget3& setOtgLevel(int level);
    // Device reports of the effects: store and show, never send.
    R74_PrivateWidget3& setNoiseReduction(int level);
    R74_PrivateWidget3& setNoiseReductionType(const QString& type, bool showLevel);
    R74_PrivateWidget3& setDryWet(float value);
    R74_PrivateWidget3& setRoom(float value);
    R74_PrivateWidget3& setDecay(float value);
    R74_PrivateWidget3& setReverbType(const QString& type, bool showValues);
    R74_PrivateWidget3& setWidth(float value);
    // The FX bus levels in tenths of a dB (1 = clip): the input on the
    // meter's left bar (under "FX IN"), the output on the right one.
    R74_PrivateWidget3& setVolumeFXRight(int level);
    R74_PrivateWidget3& setVolumeFXLeft(int level);
    // The compressor dialog's state (and the device's compressor reports);
    // reported as "Bypass", "Threshold" or "Gain" only with emitSignal. The
    // value texts under the knobs follow.
    R74_PrivateWidget3& setBypass(bool bypassed, bool emitSignal);
    R74_PrivateWidget3& setThreshold(float value, bool emitSignal);
    R74_PrivateWidget3& setGain(float value, bool emitSignal);

    // "-∞" at -90, "+n" above 0, "0", "-n".
    static QString getLevelText(int level);

    void apply() override;
    void loadFromWorkspace() override;
    void settingsChanged(QString objectName, QString attribute, QString value) override;

public slots:
    // The compressor dialog's curve, connected to its updateChart.
    void setCompressCurve(QList<QPointF>& CurveGreen, QList<QPointF>& CurveRed, QList<QPointF>& CurveGray,
                          QPointF& handle, const QString& shownHandle, const QString& hiddenHandle);
    void in_sliderInput1_valueChanged(int value);
    void in_sliderInput2_valueChanged(int value);
    void in_sliderAux_valueChanged(int value);
    void in_sliderBluetooth_valueChanged(int value);
    void in_sliderOtg_valueChanged(int value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Send {
        QLabel* caption = nullptr;
        QSlider* slider = nullptr;
        QLabel* levelText = nullptr;
        LastSent<int> sent;
    };
    enum SendIndex { Input1, Input2, Aux, Bluetooth, Otg, SendCount };

    void onSendMoved(SendIndex index, int value);
    void setSendLevel(SendIndex index, int level);
    int defaultLevelOf(SendIndex index) const;
    int storedLevel(SendIndex index);
    void onMuteClicked(bool checked);
    void updateMuteImage(bool muted);
    void restoreSendsAndMute();
    void restoreEffects();

    void placeSends();
    void placeMeter();
    void matchMeterToBand();
    void placeCompressor();
    static QString valueText(float value);
    void updateStyle();
    void fitTitle(QWidget* title, double heightRatio);

    Ui::R74_PrivateWidget3* ui;
    std::unique_ptr<NoiseReductionSection> mNoiseReduction;
    std::unique_ptr<CompressorFrontSection> mCompressor;
    std::unique_ptr<ReverbSection> mReverb;
    std::array<Send, SendCount> mSends;
    LastSent<int> mSentMuteFX;
    QFont mFont;
    int mDefaultInputLevel = 0;
    int mDefaultExternalLevel = -90;
    bool mStateFlag = true;
    bool mApplyNoiseReductionType = true;
    bool mApplyReverbType = true;
    bool mPageCurrent = true;
};
