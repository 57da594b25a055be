/*
 * Adapts two button clusters and two pan dials to the interface of StereoMixerStrip, which
 * supplies the faders, meters and link button placed here. A click arrives as a cluster's button
 * ID, is translated to a side and button, and goes to buttonChanged. In the other direction,
 * showButton, pressButton and isButtonOn translate a side and button back to the matching cluster
 * call. The two directions must agree, or a click would be handled as a different button from the
 * one shown.
 */
#include "strips/mixer/MixerS1M1.h"

#include "widgets/controls/DialS1M3.h"
#include "widgets/controls/VSliderS1M1.h"
#include "widgets/display/VolumeMeterS1M3.h"
#include "widgets/display/VolumeMeterS1M4.h"
#include "widgets/display/VolumeMeterS1M5.h"

#include <QPushButton>

namespace {

// Shared by both clusters, which occupy the same rectangle, so their buttons keep one width
// setting when linked or unlinked.
constexpr int kClusterWidthPercent = 38;

// Built as a value before the base constructor runs, so it can't use members of the strip.
StereoMixerStrip::Shape stereoShape()
{
    StereoMixerStrip::Shape shape;
    shape.formName = QStringLiteral("MixerS1M1");
    shape.hasAnti = false;
    shape.linkStyleBright = QStringLiteral("QPushButton {   border-radius: 3px;   color: rgb(161, 161, 161);   "
                                           "background-color: transparent;}QPushButton:hover {   border: 2px solid "
                                           "gray;   border-radius: 3px;}");
    shape.linkStyleDim = QStringLiteral("QPushButton {   border-radius: 3px;   color: rgb(60, 60, 60);   "
                                        "background-color: transparent;}QPushButton:hover {   border: 2px solid gray;  "
                                        " border-radius: 3px;}");
    shape.linkedMeterRatio = { 50, 6, 20, 12, 12 };
    shape.unlinkMeterRatio = { 7, 8, 12, 8, 30 };
    return shape;
}

} // namespace

// The controls are made after the base constructor has finished, and the overrides below use them
// without null checks; they must all exist before anything calls those overrides.
MixerS1M1::MixerS1M1(QWidget* parent, const QString& name)
    : StereoMixerStrip(parent, name, stereoShape())
{
    mDialLeft = makePanDial<DialS1M3>("widgetDialLeft");
    mGroup1 = new PushButtonS1M2(frame());
    mGroup1->setObjectName(QStringLiteral("widgetPushButtonGroup1"));
    mGroup1->setMinimumSize(0, 0);
    mGroup1->setWidthPercent(kClusterWidthPercent);
    mDialRight = makePanDial<DialS1M3>("widgetDialRight");
    mGroup2 = new PushButtonS1M6(frame());
    mGroup2->setObjectName(QStringLiteral("widgetPushButtonGroup2"));
    mGroup2->setMinimumSize(0, 0);
    mGroup2->setWidthPercent(kClusterWidthPercent);
    // The flag names the set: true for the linked pair's cluster, false for the one with separate
    // channels.
    addToSet(true, mGroup1);
    addToSet(false, mGroup2);
    attachPanDials(mDialLeft, mDialRight);

    connect(mGroup1, &PushButtonS1M2::buttonStateChanged, this,
            &MixerS1M1::in_widgetPushButtonGroup1_buttonStateChanged, Qt::UniqueConnection);
    connect(mGroup2, &PushButtonS1M6::buttonStateChanged, this,
            &MixerS1M1::in_widgetPushButtonGroup2_buttonStateChanged, Qt::UniqueConnection);
}

// The linked cluster has one SOLO and one MUTE for both channels, hence the single side Main.
void MixerS1M1::in_widgetPushButtonGroup1_buttonStateChanged(PushButtonS1M2::ButtonID button, bool state)
{
    switch (button) {
    case PushButtonS1M2::buttonSOLO:
        return buttonChanged(Side::Main, Button::Solo, state);
    case PushButtonS1M2::buttonMUTE:
        return buttonChanged(Side::Main, Button::Mute, state);
    }
}

void MixerS1M1::in_widgetPushButtonGroup2_buttonStateChanged(PushButtonS1M6::ButtonID button, bool state)
{
    switch (button) {
    case PushButtonS1M6::buttonSOLOLeft:
        return buttonChanged(Side::Left, Button::Solo, state);
    case PushButtonS1M6::buttonSOLORight:
        return buttonChanged(Side::Right, Button::Solo, state);
    case PushButtonS1M6::buttonMUTELeft:
        return buttonChanged(Side::Left, Button::Mute, state);
    case PushButtonS1M6::buttonMUTERight:
        return buttonChanged(Side::Right, Button::Mute, state);
    }
}

// Anti has to return early: the code below treats whatever isn't Solo as Mute, so an Anti request
// would otherwise change the MUTE button.
void MixerS1M1::showButton(Side side, Button button, bool state)
{
    const bool solo = button == Button::Solo;
    if (button == Button::Anti)
        return;
    if (side == Side::Main)
        solo ? mGroup1->setStateSOLO(state) : mGroup1->setStateMUTE(state);
    else if (side == Side::Left)
        solo ? mGroup2->setStateSOLOLeft(state) : mGroup2->setStateMUTELeft(state);
    else
        solo ? mGroup2->setStateSOLORight(state) : mGroup2->setStateMUTERight(state);
}

// Same mapping as showButton, but through the clusters' changeState calls instead of setState. A
// new side or button has to be added to both and to isButtonOn.
void MixerS1M1::pressButton(Side side, Button button, bool state)
{
    const bool solo = button == Button::Solo;
    if (button == Button::Anti)
        return;
    if (side == Side::Main)
        solo ? mGroup1->changeStateSOLO(state) : mGroup1->changeStateMUTE(state);
    else if (side == Side::Left)
        solo ? mGroup2->changeStateSOLOLeft(state) : mGroup2->changeStateMUTELeft(state);
    else
        solo ? mGroup2->changeStateSOLORight(state) : mGroup2->changeStateMUTERight(state);
}

// Anti reads as off, so callers can ask for it without checking whether the strip has that button.
bool MixerS1M1::isButtonOn(Side side, Button button) const
{
    const bool solo = button == Button::Solo;
    if (button == Button::Anti)
        return false;
    if (side == Side::Main)
        return solo ? mGroup1->getStateSOLO() : mGroup1->getStateMUTE();
    if (side == Side::Left)
        return solo ? mGroup2->getStateSOLOLeft() : mGroup2->getStateMUTELeft();
    return solo ? mGroup2->getStateSOLORight() : mGroup2->getStateMUTERight();
}

void MixerS1M1::showPan(DialBase* dial, float defaultValue, float value)
{
    // The cast is unchecked and relies on the constructor, which attaches DialS1M3 dials and no
    // other kind.
    auto* pan = static_cast<DialS1M3*>(dial);
    pan->setDefault(defaultValue);
    pan->setValue(value);
}

// Lays out both sets whatever the link state, in percent of the size. Rows take 8 + 4 + 13 + 4 +
// 55 + 1 + 15 = 100 percent of the height; truncation to whole pixels can leave a small gap at the
// bottom. At 100 by 400, the dials span 64 to 116, the meters and faders 116 to 336 and the
// buttons 340 to 400.
int MixerS1M1::placeControls(int W, int H)
{
    const float a = W / 100.0f;
    const float o = H / 100.0f;
    const int t = int(8 * o);
    const int l = int(4 * o);
    const int d = int(13 * o);
    const int mh = int(55 * o);
    const int k = int(15 * o);
    const int two = int(2 * o);
    // The dials start at t + l + 2 * two and are d high, so they end exactly at B, where the
    // faders begin.
    const int B = t + l + d + 2 * two;
    const int sw = int(18 * a);
    const int p = int(3 * a);
    const int half = W / 2;

    // Taller than its row l, using up part of the gap below: at height 400 it runs from 40 to 62,
    // and the dials start at 64.
    const int linkHeight = int(1.4f * l);
    linkButton()->setGeometry(int(half - 1.2f * l), t + two, int(2.4f * l), linkHeight);
    const int dialTop = t + l + 2 * two;
    mDialLeft->setGeometry(0, dialTop, half, d);
    mDialRight->setGeometry(half, dialTop, half, d);

    // Unlinked, one meter stands between two faders. At width 100 the left fader spans 11 to 29,
    // the meter 32 to 70 and the right fader 73 to 91.
    const int x0 = int(11 * a);
    const int mw = int(38 * a);
    unlinkFaderLeft()->setGeometry(x0, B, sw, mh);
    unlinkMeter()->setGeometry(x0 + sw + p, B, mw, mh);
    unlinkFaderRight()->setGeometry(x0 + sw + 2 * p + mw, B, sw, mh);

    // Linked, one fader stands between two meters, over the same area as the unlinked set. At
    // width 100 they span 16 to 39, 42 to 60 and 62 to 85.
    const int x2 = int(16 * a);
    const int lw = int(23 * a);
    linkedMeterLeft()->setGeometry(x2, B, lw, mh);
    linkedFader()->setGeometry(x2 + lw + p, B, sw, mh);
    linkedMeterRight()->setGeometry(x2 + lw + p + sw + int(2 * a), B, lw, mh);

    const QRect clusters(0, B + mh + int(o), W, k);
    mGroup1->setGeometry(clusters);
    mGroup2->setGeometry(clusters);
    return linkHeight;
}
