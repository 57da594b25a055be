/*
 * A minimal input strip for tests that keeps its state in plain members instead of real controls.
 * A user action sets the member, stores the value and calls apply(), which hands each value to
 * StripSend with its own LastSent cache. A device report fills the gain cache instead and does not
 * call apply(). Loading goes through StripLoad, which is given the cache reset, the defaults and
 * the function that copies stored values into the members.
 */
#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "strips/InputBase.h"
#include "strips/LastSent.h"
#include "strips/StripCloseButton.h"
#include "strips/StripLoad.h"
#include "strips/StripSend.h"

#include <QLineEdit>

// The smallest input strip on the kit: a name field with its close button,
// a microphone word, a gain and SOLO and MUTE as plain values, sending
// "MIC", "GAIN" and "MUTE" as the real strips do.
class TestInputStrip : public InputBase, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    TestInputStrip(QWidget* parent, const QString& name)
        : InputBase(parent)
        , WorkspaceObserver(name)
        , AppSettingsObserver(name)
    {
        setObjectName(name);
        setMinimumSize(80, 220);
        resize(140, 280);
        mNameField = new QLineEdit(this);
        mNameField->setObjectName("lineEdit");
        mNameField->setGeometry(0, 0, 140, 22);
        attachNameField(mNameField);
        attachCloseButton(mNameField)->placeOver(mNameField->geometry());
    }

    // WorkspaceObserver has a saveValue() too, so an unqualified call would be ambiguous without
    // this override, which settles on the InputBase version.
    void saveValue(QAnyStringView key, const QVariant& value) override { InputBase::saveValue(key, value); }

    QLineEdit* nameField() const { return mNameField; }

    // As the user does it: store, then apply.
    void userMic(const QString& word)
    {
        mMic = word;
        saveValue("MIC", word);
        apply();
    }
    void userGain(float gain)
    {
        mGain = gain;
        saveValue("GAIN", gain);
        apply();
    }
    void userSolo(bool on) { pressSolo(on); }
    void userMute(bool on) { pressMute(on); }

    // As a device report does it: cache, show, store.
    void setGain(float gain)
    {
        // With the cache filled first, a report of 10 leaves both cache and mGain at 10, so a
        // later apply() has no new gain to pass on.
        mLastGain.set(gain);
        mGain = gain;
        saveValue("GAIN", gain);
    }

    void loadFromWorkspace() override
    {
        // The defaults repeat the member initialisers ("Mic1", 26, both buttons off), so a change
        // to one needs the other. The arguments go by position.
        StripLoad::run(*this, *this,
                       { [this] { resetCaches(); },
                         { { "ChannelName", channelNameDefault() },
                           { "MIC", "Mic1" },
                           { "SOLO", false },
                           { "MUTE", false },
                           { "GAIN", 26.0f } },
                         {},
                         [this] { showStored(); },
                         { "MIC", "SOLO", "MUTE", "GAIN" } });
    }
    void settingsChanged(QString, QString, QString) override { }

    void apply() override
    {
        // Values may be set before a workspace is loaded; they stay in the members until then.
        if (!isLoaded())
            return;
        if (isStripEnabled()) {
            StripSend::changed(*this, mLastMic, "MIC", mMic);
            StripSend::changed(*this, mLastGain, "GAIN", mGain);
            StripSend::changed(*this, mLastMute, "MUTE", int(mMute));
            return;
        }
        // A disabled strip leaves MIC out, still passes its gain and forces MUTE to 1. mMute keeps
        // the user's choice, so after enabling, an unmuted strip passes 0 again.
        StripSend::changed(*this, mLastGain, "GAIN", mGain);
        StripSend::changed(*this, mLastMute, "MUTE", 1);
    }

    void showSolo(bool state) override { mSolo = state; }
    void showSoloLeft(bool) override { }
    void showSoloRight(bool) override { }
    void showMute(bool state) override { mMute = state; }
    void showMuteLeft(bool) override { }
    void showMuteRight(bool) override { }
    void pressSolo(bool state) override
    {
        mSolo = state;
        // There is no apply() here, because apply() passes no SOLO.
        soloChanged();
        saveValue("SOLO", state);
    }
    void pressSoloLeft(bool) override { }
    void pressSoloRight(bool) override { }
    void pressMute(bool state) override
    {
        mMute = state;
        // muteChanged() decides whether the press is stored; apply() runs in either case.
        if (muteChanged())
            saveValue("MUTE", state);
        apply();
    }
    void pressMuteLeft(bool) override { }
    void pressMuteRight(bool) override { }
    bool isSolo() const override { return mSolo; }
    bool isSoloLeft() const override { return false; }
    bool isSoloRight() const override { return false; }
    bool isMute() const override { return mMute; }
    bool isMuteLeft() const override { return false; }
    bool isMuteRight() const override { return false; }

private:
    void resetCaches()
    {
        // Drops what was sent for the previous load, so that equal values count as new after the
        // next one.
        mLastMic.reset();
        mLastGain.reset();
        mLastMute.reset();
    }
    void showStored()
    {
        mNameField->setText(loadValue("ChannelName").toString());
        mMic = loadValue("MIC").toString();
        mGain = loadValue("GAIN").toFloat();
        // Solo and mute go in as the second and fifth arguments and the left and right sides as
        // false, since this strip has one button of each.
        loadSoloState(true, loadValue("SOLO").toBool(), false, false, loadValue("MUTE").toBool(), false, false);
    }

    QLineEdit* mNameField = nullptr;
    QString mMic = "Mic1";
    float mGain = 26;
    bool mSolo = false;
    bool mMute = false;
    LastSent<QString> mLastMic;
    LastSent<float> mLastGain;
    // An int, because apply() passes either the literal 1 or int(mMute).
    LastSent<int> mLastMute;
};
