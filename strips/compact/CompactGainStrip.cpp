/*
 * Carries gain and MUTE between the user, the workspace and the device. A user change is stored,
 * then apply compares it with the last-sent caches; a device report is shown silently and entered
 * in the cache, so it does not travel back. A load runs through StripLoad::run, which resets the
 * caches first and ends in apply. A resize places the name bar, then the subclass's controls, and
 * fits the name's font after that.
 */
#include "strips/compact/CompactGainStrip.h"

#include "app/WorkspaceNumber.h"
#include "device/ReportRange.h"
#include "strips/StripCloseButton.h"
#include "strips/StripCorners.h"
#include "strips/StripGroupFit.h"
#include "strips/StripFrameForm.h"
#include "strips/StripNameFont.h"
#include "widgets/controls/PushButtonGroupS1M4.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

CompactGainStrip::CompactGainStrip(QWidget* parent, const QString& name, const Form& form)
    : OriginBase(parent)
    , WorkspaceObserver(name)
    , AppSettingsObserver(name)
    , mForm(form)
{
    setObjectName(form.className);
    mFrame = StripFrameForm::build(this, QSize(140, 280), form.minimumSize);

    auto* close = new QPushButton(mFrame);
    close->setObjectName("pushButtonClose");
    mLineEdit = new QLineEdit(mFrame);
    mLineEdit->setObjectName("lineEdit");
    mLineEdit->setAlignment(Qt::AlignCenter);
    // A name wider than the field is shown smaller, also once renamed.
    mNameFont = new StripNameFont(mLineEdit);
    // mMute stays null when the form gives no object name, so the methods that show, press or read
    // the button test it first.
    if (!form.muteObjectName.isEmpty()) {
        mMute = new PushButtonGroupS1M4(mFrame);
        mMute->setObjectName(form.muteObjectName);
        mMute->setMinimumSize(12, 7);
    }
    if (form.withOverlay) {
        mOverlay = new QWidget(mFrame);
        mOverlay->setObjectName("widgetOverlay");
        // Clicks go through the overlay to what lies under it; the styled background lets a plain
        // QWidget paint its style sheet's colour.
        mOverlay->setAttribute(Qt::WA_TransparentForMouseEvents);
        mOverlay->setAttribute(Qt::WA_StyledBackground);
        mOverlay->hide();
    }

    StripCorners::mark(mFrame, mOverlay, mLineEdit, 8);
    attachNameField(mLineEdit);
    attachCloseButton(mLineEdit, close);
    if (mMute)
        connect(mMute, &PushButtonGroupS1M4::stateChanged, this, &CompactGainStrip::in_widgetMute_stateChanged);
}

CompactGainStrip::~CompactGainStrip()
{
    // Cut here because the base class deletes the children later, when this part of the strip is
    // already gone.
    if (mMute)
        disconnect(mMute, nullptr, this, nullptr);
}

bool CompactGainStrip::isMuteOn() const
{
    return muteState();
}

bool CompactGainStrip::muteState() const
{
    return mMute && mMute->getState("MUTE") == "1";
}

void CompactGainStrip::showMute(bool on)
{
    if (mMute)
        mMute->setState("MUTE", on ? "1" : "0", false);
}

void CompactGainStrip::pressMute(bool on)
{
    // The signal brings the change back through in_widgetMute_stateChanged, so it is stored and
    // applied like a click.
    if (mMute)
        mMute->setState("MUTE", on ? "1" : "0", true);
}

bool CompactGainStrip::isOverlayVisible() const
{
    // Asks for the overlay's own hidden flag, so the answer does not depend on whether the strip
    // itself is on screen.
    return mOverlay && !mOverlay->isHidden();
}

void CompactGainStrip::loadFromWorkspace()
{
    StripLoad::Defaults defaults { { "ChannelName", channelNameDefault() } };
    QStringList keys;
    // "ChannelName" goes into the defaults but not into the echo keys, since echoStored sends it
    // by itself and it would go out twice.
    for (const auto& [key, value] : keyDefaults()) {
        defaults.append({ key, value });
        keys.append(key);
    }
    StripLoad::run(*this, *this,
                   { [this] {
                        mLastGain.reset();
                        mLastMute.reset();
                        resetOwnCaches();
                    },
                     defaults, [this] { announceNewGroup(); }, [this] { showStored(); }, keys });
}

void CompactGainStrip::showStored()
{
    mLineEdit->setText(loadValue("ChannelName").toString());
    showOwnStored();
    showGain(gainInWorkspace());
    if (mForm.loadsMute)
        showMute(loadValue("MUTE").toBool());
}

float CompactGainStrip::gainInWorkspace()
{
    const auto [lowest, highest] = gainRange();
    return float(WorkspaceNumber::read(*this, "GAIN", double(lowest), double(highest), double(gainDefault())));
}

void CompactGainStrip::settingsChanged(QString, QString, QString)
{
}

void CompactGainStrip::apply()
{
    // While a load is under way the flag is false, so nothing goes out until StripLoad::run sets
    // it and calls apply once.
    if (!isLoaded())
        return;
    // Being disabled holds back only the subclass's own attributes; gain and MUTE are handed on
    // either way.
    if (isStripEnabled())
        sendOwnAttributes();
    sendGainAndMute(mLastGain, mForm.gainAttributes, gainValue(), mLastMute, isMuteOn());
}

// The control takes the report within its range, which is stored as the
// float it is (a 55.7 on a whole-decibel fader stays 55.7); what the control
// shows stands for the device's own value in the cache, so nothing goes back.
void CompactGainStrip::setGain(float gain)
{
    const auto [lowest, highest] = gainRange();
    const float inRange
        = float(ReportRange::clamp(double(gain), double(lowest), double(highest), "CompactGainStrip::setGain"));
    showGain(inRange);
    // Must follow showGain: gainValue has to return what the control now shows, as the next apply
    // compares that with the cache.
    mLastGain.setReported(gain, gainValue());
    storeReported(QStringLiteral("GAIN"), inRange);
}

void CompactGainStrip::setMute(bool on)
{
    mLastMute.set(on);
    showMute(on);
    // Stored as 0 or 1, while a click stores a boolean; the toBool of a load reads both.
    storeReported(QStringLiteral("MUTE"), int(on));
}

void CompactGainStrip::storeReported(const QString& key, const QVariant& value)
{
    if (mPageCurrent)
        saveValue(key, value);
}

void CompactGainStrip::gainChangedByUser(float gain)
{
    saveValue("GAIN", storedGain(gain));
    apply();
    // Comes last, so the new gain is stored and applied before the mute is released; the release
    // then runs its own store and apply.
    if (isGainUnmutes() && isMuteOn())
        pressMute(false);
}

void CompactGainStrip::muteChangedByUser(bool on)
{
    saveValue("MUTE", on);
    apply();
}

void CompactGainStrip::in_widgetMute_stateChanged(QString button, QString state)
{
    if (button != "MUTE")
        return;
    // A state that is not a number reads as 0 and so counts as released.
    muteChangedByUser(state.toInt() != 0);
}

void CompactGainStrip::changeOverlayVisible(bool visible)
{
    if (mOverlay)
        mOverlay->setVisible(visible);
}

void CompactGainStrip::changeLayoutFont(const QFont& font)
{
    mLayoutFont = font;
    if (mMute)
        mMute->setFont(font);
    // A resize event made by hand, with the size unchanged, runs the whole layout at once,
    // including the fit of the name's font.
    QResizeEvent event(size(), size());
    resizeEvent(&event);
    update();
}

void CompactGainStrip::placeMuteButtons(double xShare, double yShare, double widthLessShare)
{
    // Shares are percentages. On a 200 x 300 strip, shares of 20, 80 and 40 ask for x 40, y 240,
    // width 120 and height 70; only 60 fit below, so the cluster becomes 102 x 60 at x 49. Call
    // this only on a strip with a muteObjectName, as mMute is null otherwise.
    const float v = width() / 100.0f;
    const float u = height() / 100.0f;
    const float w = width() - float(widthLessShare) * v;
    mMute->setGeometry(StripGroupFit::rect(float(xShare) * v, int(float(yShare) * u), int(w), 12, 7, height()));
}

void CompactGainStrip::placeDial(QWidget* dial, int top, double muteYShare)
{
    const float u = height() / 100.0f;
    // At height 300, top 30 and a mute share of 25, the dial would take 57 but gets 75 - 30 = 45.
    // The product is truncated as in placeMuteButtons, so dial and cluster meet without
    // overlapping.
    dial->setGeometry(0, top, width(), std::min(int(19 * u), int(float(muteYShare) * u) - top));
}

void CompactGainStrip::stackInOrder(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets)
        widget->raise();
}

void CompactGainStrip::resizeEvent(QResizeEvent* event)
{
    OriginBase::resizeEvent(event);
    const int w = width();
    const int barHeight = int(8 * (height() / 100.0f));
    mLineEdit->setGeometry(0, 0, w, barHeight);
    if (mOverlay)
        mOverlay->setGeometry(0, 0, w, barHeight);
    // Needs the name field's new geometry, so it follows the placing of the bar.
    closeButton()->placeOver(mLineEdit->geometry());
    layoutControls(w, height());

    // Reads the field's height, so it must come after setGeometry; an earlier call would fit the
    // name to the old bar.
    mNameFont->fit(mLayoutFont);
    StripCorners::apply(mFrame, mOverlay, mLineEdit, StripCorners::radius(w, mForm.cornerShare));
}
