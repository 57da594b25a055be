#pragma once

#include "strips/LastSent.h"
#include "strips/SourceStripFader.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class PushButtonGroupS1M10;
class PushButtonGroupS1M4;
class PushButtonGroupS1M8;
class PushButtonGroupToggleBase;
class QFrame;
class QLineEdit;
class QPushButton;
class SourceStripBase;
class StripNameFont;
class ToolButtonS1M1;
class VolumeMeterS1M3;
class VolumeMeterS1M4;
class VolumeMeterS1M5;
class WorkspaceObserver;

// The one core of the loopback and output strips: their form (name field,
// close button, audio source selector, linked fader and meters, MUTE, and by
// shape the Link set, the EQ button and the overlay), their handlers, their
// change-only apply, their workspace load and their layout. Each strip class
// is a thin shell that gives its Shape and forwards its interface here.
class SourceStripCore : public QObject
{
    Q_OBJECT

public:
    // Wide: OutputS1M1, LoopbackS1M1. Narrow: OutputS1M3, OutputS1M4.
    // Link: OutputS1M2, LoopbackS1M2 (linked and unlinked sets).
    enum class Layout { Wide, Narrow, Link };

    struct Shape {
        QString formName;
        // Loopback strips: whole-decibel faders, no overlay, no device setters.
        bool loopback = false;
        Layout layout = Layout::Wide;
        bool eqButton = false;
        // Levels below -900 are raised to -900 before they reach the meters.
        bool raiseLowLevels = false;
        int minimumWidth = 56;
        double cornerShare = 0.06;
        std::array<int, 5> meterWidthShares { 43, 8, 20, 15, 14 };
        // Whole-decibel faders: their maximum; banded ones get (0, -10, -20, -30).
        int loopbackMaximum = 0;
    };

    SourceStripCore(SourceStripBase& strip, WorkspaceObserver& observer, const Shape& shape);
    ~SourceStripCore() override;

    // Builder setters.
    void setFont(const QFont& font);
    void setAudioSourceDefault(const QString& source) { mAudioSourceDefault = source; }
    void setAudioSourceList(const QString& title, const QList<QString>& items);
    void setAudioSourceColor(const QColor& color);
    void setChannelNameEditable(bool editable);
    void setGainRange(int maximum, int threshold1, int threshold2, int minimum);
    void setGainDefault(float gain);
    void setMuteByGain(bool on) { mMuteByGain = on; }
    void setGainFloor(float floor) { mGainFloor = floor; }
    void setUnmuteOnGain(bool on) { mUnmuteOnGain = on; }
    // A new group keeps a gain handed to the strip before its load (by a
    // control that holds the same device value and loads first).
    void setNewGroupKeepsHandedGain(bool keeps) { mNewGroupKeepsHandedGain = keeps; }
    void setOverlayVisible(bool visible);

    // The source text last sent.
    QString audioSource() const { return mLastAudioSource.value(); }
    bool isLinked() const { return mLink; }

    // Device reports: cache, show without signal, store.
    void setGain(float gain);
    void setMute(bool mute);
    void setEQ(bool on);
    // Levels in tenths of a decibel with the side's gain (-90 while muted).
    void setLevelLeft(int level);
    void setLevelRight(int level);
    void setMeterOriginLeft(int level);
    void setMeterOriginRight(int level);
    void setMeterGainedLeft(int level);
    void setMeterGainedRight(int level);

    void apply();
    void load();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Gains {
        float left;
        float right;
    };

    void buildForm();
    void buildLinkSet();
    void connectControls();
    void layout();
    void layoutWideOrNarrow(int W, int H);
    void layoutLinkSets(int W, int H);
    void showLinkSet(bool linked);
    void toggleLink();
    void store(const QString& key, const QVariant& value);
    void linkedFaderChanged(float value);
    void muteChanged(const QString& key, const QString& button, const QString& state);
    void sourceChanged(const QString& source);
    void eqGesture(const QString& button, const QString& word);
    void resetCaches();
    QVariant newGroupGain() const;
    void showStored();
    float storedGain(const QString& key, const SourceStripFader& fader) const;
    QString storedAudioSource() const;
    void resetMeters();
    void levelToSide(bool left, int level);
    bool hasLinkSet() const { return mShape.layout == Layout::Link; }
    bool sidesLinked() const { return !hasLinkSet() || mLink; }
    Gains gains() const;
    int sideGain(bool left) const;
    static bool isOn(const PushButtonGroupToggleBase* group);

    SourceStripBase& mStrip;
    WorkspaceObserver& mObserver;
    Shape mShape;
    QFont mFont;

    QFrame* mFrame = nullptr;
    QLineEdit* mNameField = nullptr;
    StripNameFont* mNameFont = nullptr;
    QWidget* mOverlay = nullptr;
    ToolButtonS1M1* mSelector = nullptr;
    PushButtonGroupS1M4* mMute = nullptr;
    VolumeMeterS1M4* mMeterLeft = nullptr;
    VolumeMeterS1M5* mMeterRight = nullptr;
    std::unique_ptr<SourceStripFader> mFader;
    PushButtonGroupS1M10* mEq = nullptr;
    QPushButton* mLinkButton = nullptr;
    std::unique_ptr<SourceStripFader> mFaderLeft;
    std::unique_ptr<SourceStripFader> mFaderRight;
    VolumeMeterS1M3* mStereoMeter = nullptr;
    PushButtonGroupS1M8* mMuteLeft = nullptr;
    PushButtonGroupS1M8* mMuteRight = nullptr;

    QString mAudioSourceDefault;
    // Every source of the selector's submenus.
    QStringList mAudioSources;
    bool mNewGroupKeepsHandedGain = false;
    float mGainFloor = -88;
    bool mMuteByGain = false;
    bool mUnmuteOnGain = false;
    bool mLinkDefault = true;
    bool mLink = false;

    LastSent<QString> mLastAudioSource;
    LastSent<int> mLastMute;
    LastSent<int> mLastMuteLeft;
    LastSent<int> mLastMuteRight;
    LastSent<float> mLastGain;
    LastSent<float> mLastGainLeft;
    LastSent<float> mLastGainRight;
};
