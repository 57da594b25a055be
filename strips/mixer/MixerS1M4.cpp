/*
 * Builds and places the controls of this strip variant and leaves gains, storage and sending to
 * StereoMixerStrip. A user's press travels from a group's stateChanged through its slot and
 * groupChanged into the base's buttonChanged. In the other direction the base calls showButton,
 * pressButton, isButtonOn and showPan, which translate its Side and Button values into the
 * widgets' own names and texts. The first group serves the linked state, the other two the
 * separate channels. The constructor has to register the controls in their sets and attach both
 * dials before a mix can be shown.
 */
#include "strips/mixer/MixerS1M4.h"

#include "strips/StripGroupFit.h"
#include "widgets/controls/DialS1M5.h"
#include "widgets/controls/PushButtonGroupS1M3.h"
#include "widgets/controls/PushButtonGroupS1M7.h"
#include "widgets/controls/VSliderS1M1.h"
#include "widgets/display/VolumeMeterS1M3.h"
#include "widgets/display/VolumeMeterS1M4.h"
#include "widgets/display/VolumeMeterS1M5.h"

#include <QFrame>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

namespace {

// These names are both sent to the groups and compared with what the groups report, so they must
// match the groups' own button names exactly.
const QString kSolo = QStringLiteral("SOLO");
const QString kMute = QStringLiteral("MUTE");
const QString kAnti = QStringLiteral("ANTI");

StereoMixerStrip::Shape proShape()
{
    StereoMixerStrip::Shape shape;
    shape.formName = QStringLiteral("MixerS1M4");
    shape.hasAnti = true;
    shape.linkStyleBright = QStringLiteral("QPushButton {   border-radius: 3px;   color: rgb(161, 161, 161);   "
                                           "background-color: transparent;}QPushButton:hover {   color: rgb(67, 207, "
                                           "124);}");
    shape.linkStyleDim = QStringLiteral("QPushButton {   border-radius: 3px;   color: rgb(60, 60, 60);   "
                                        "background-color: transparent;}QPushButton:hover {   color: rgb(67, 207, "
                                        "124);}");
    // The two ratios are read in different orders: the linked one starts with the scale, the
    // unlinked one ends with it. The linked values add up to 100; the unlinked ones do so when the
    // first four are counted once per channel, 2 * 36 + 28.
    shape.linkedMeterRatio = { 44, 6, 20, 16, 14 };
    shape.unlinkMeterRatio = { 9, 6, 12, 9, 28 };
    shape.faderLayout = std::array<int, 3> { 8, 4, 88 };
    return shape;
}

const QString& buttonName(StereoMixerStrip::Button button)
{
    // The result refers to a constant of this file, so it stays valid after the call. A button
    // added to the enum would be taken for ANTI until it gets its own case.
    switch (button) {
    case StereoMixerStrip::Button::Solo:
        return kSolo;
    case StereoMixerStrip::Button::Mute:
        return kMute;
    default:
        return kAnti;
    }
}

QString onOff(bool state)
{
    return state ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

MixerS1M4::MixerS1M4(QWidget* parent, const QString& name)
    : StereoMixerStrip(parent, name, proShape())
{
    mDialLeft = makePanDial<DialS1M5>("widgetDialLeft");
    mGroup1 = new PushButtonGroupS1M3(frame());
    mGroup1->setObjectName(QStringLiteral("widgetPushButtonGroup1"));
    // The minimum size doubles as the aspect ratio that placeControls passes on, 6:7 here and 4:7
    // for the two narrower groups.
    mGroup1->setMinimumSize(6, 7);
    mDialRight = makePanDial<DialS1M5>("widgetDialRight");
    mGroup2 = new PushButtonGroupS1M7(frame());
    mGroup2->setObjectName(QStringLiteral("widgetPushButtonGroup2"));
    mGroup2->setMinimumSize(4, 7);
    mGroup3 = new PushButtonGroupS1M7(frame());
    mGroup3->setObjectName(QStringLiteral("widgetPushButtonGroup3"));
    mGroup3->setMinimumSize(4, 7);
    // Set membership decides visibility: the first group appears only while linked, the other two
    // only while unlinked.
    addToSet(true, mGroup1);
    addToSet(false, mGroup2);
    addToSet(false, mGroup3);
    attachPanDials(mDialLeft, mDialRight);

    connect(mGroup1, &PushButtonGroupS1M3::stateChanged, this, &MixerS1M4::in_widgetPushButtonGroup1_stateChanged,
            Qt::UniqueConnection);
    connect(mGroup2, &PushButtonGroupS1M7::stateChanged, this, &MixerS1M4::in_widgetPushButtonGroup2_stateChanged,
            Qt::UniqueConnection);
    connect(mGroup3, &PushButtonGroupS1M7::stateChanged, this, &MixerS1M4::in_widgetPushButtonGroup3_stateChanged,
            Qt::UniqueConnection);
}

MixerS1M4& MixerS1M4::setFont(const QFont& font)
{
    setLayoutFont(font);
    mDialLeft->setFont(font);
    mDialRight->setFont(font);
    mGroup1->setFont(font);
    mGroup2->setFont(font);
    mGroup3->setFont(font);
    // A new font leaves the strip's size alone, so Qt sends no resize event by itself. The handler
    // is called directly because it is what fits the name field's and the link button's fonts.
    QResizeEvent event(size(), size());
    resizeEvent(&event);
    update();
    return *this;
}

MixerS1M4& MixerS1M4::setLinkDefault(bool on)
{
    StereoMixerStrip::setLinkDefault(on);
    return *this;
}

MixerS1M4& MixerS1M4::setLevelLeft(int level)
{
    StereoMixerStrip::setLevelLeft(level);
    return *this;
}

MixerS1M4& MixerS1M4::setLevelRight(int level)
{
    StereoMixerStrip::setLevelRight(level);
    return *this;
}

PushButtonGroupToggleBase* MixerS1M4::group(Side side) const
{
    switch (side) {
    case Side::Left:
        return mGroup2;
    case Side::Right:
        return mGroup3;
    default:
        return mGroup1;
    }
}

void MixerS1M4::groupChanged(Side side, const QString& button, const QString& state)
{
    // The state arrives as text; anything that is not a number converts to 0 and counts as off. A
    // button name that matches none of the three is ignored.
    const bool on = state.toInt() != 0;
    if (button == kSolo)
        buttonChanged(side, Button::Solo, on);
    else if (button == kMute)
        buttonChanged(side, Button::Mute, on);
    else if (button == kAnti)
        buttonChanged(side, Button::Anti, on);
}

void MixerS1M4::in_widgetPushButtonGroup1_stateChanged(QString button, QString state)
{
    groupChanged(Side::Main, button, state);
}

void MixerS1M4::in_widgetPushButtonGroup2_stateChanged(QString button, QString state)
{
    groupChanged(Side::Left, button, state);
}

void MixerS1M4::in_widgetPushButtonGroup3_stateChanged(QString button, QString state)
{
    groupChanged(Side::Right, button, state);
}

void MixerS1M4::showButton(Side side, Button button, bool state)
{
    // Differs from pressButton only in the last argument to setState.
    group(side)->setState(buttonName(button), onOff(state), false);
}

void MixerS1M4::pressButton(Side side, Button button, bool state)
{
    group(side)->setState(buttonName(button), onOff(state), true);
}

bool MixerS1M4::isButtonOn(Side side, Button button) const
{
    return group(side)->getState(buttonName(button)).toInt() != 0;
}

void MixerS1M4::showPan(DialBase* dial, float defaultValue, float value)
{
    // The cast is unchecked. It holds because the constructor attaches only DialS1M5 dials.
    auto* pan = static_cast<DialS1M5*>(dial);
    pan->setDefault(defaultValue);
    pan->setValue(value);
}

int MixerS1M4::placeControls(int W, int H)
{
    // One hundredth of the width and of the height; nearly every measure below is a percentage of
    // one of them, truncated to whole pixels.
    const float a = W / 100.0f;
    const float o = H / 100.0f;
    const int t = int(8 * o);
    const int s = int(3.5f * o);
    const int d = int(12 * o);
    const int sw = int(18 * a);
    const int half = W / 2;

    // The link button fills the gap between the name field and the pan dials.
    const int linkHeight = s;
    linkButton()->setGeometry(int(half - 1.2f * s), t, int(2.4f * s), linkHeight);
    // Each dial is half the strip wide and shifted inward, so the two rectangles overlap in the
    // middle: at a width of 200 they span 6 to 106 and 94 to 194.
    mDialLeft->setGeometry(int(3 * a), t + s, half, d);
    mDialRight->setGeometry(int(half - 3 * a), t + s, half, d);

    // Meters and faders start where the dials end, lowered together with
    // their bottoms kept, so that the faders' travel stays beside the meter
    // scale.
    const int dialBottom = t + s + d;
    // At a height of 300 the dials end at 70 and shareTop is 76. A fader would start at 65, so
    // everything is lowered by 5: the faders start at 70 and the meters at 81. The heights shrink
    // by the same 5, to 155 and 145, which leaves the meters' bottom at 226.
    const int shareTop = dialBottom + int(2 * o);
    const int lowered = std::max(0, dialBottom - int(shareTop - 3.5f * o));
    const int B = shareTop + lowered;
    const int mh = int(50 * o) - lowered;
    const int faderHeight = int(int(50 * o) + 3.4f * o) - lowered;

    const int mw = int(42 * a);
    const int e = int(10.5f * a);
    // Half of the space left between the margins goes in front of the row, which centres it. At a
    // width of 200: 21 + (200 - 42 - 84 - 72) / 2 = 22.
    const int x1 = e + (W - 2 * e - mw - 2 * sw) / 2;
    const int faderTop = int(shareTop - 3.5f * o) + lowered;
    unlinkFaderLeft()->setGeometry(x1, faderTop, sw, faderHeight);
    unlinkMeter()->setGeometry(x1 + sw, B, mw, mh);
    unlinkFaderRight()->setGeometry(x1 + sw + mw, faderTop, sw, faderHeight);

    const int lw = int(25 * a);
    const int g = int(2 * a);
    const int f = int(14 * a);
    // The same centring for meter, fader, meter with a gap on each side of the fader. At a width
    // of 200 nothing is left over and the row starts at its margin, 28.
    const int y1 = f + (W - 2 * f - 2 * lw - 2 * g - sw) / 2;
    linkedMeterLeft()->setGeometry(y1, B, lw, mh);
    linkedFader()->setGeometry(y1 + g + lw, int(shareTop - 3.4f * o) + lowered, sw, faderHeight);
    linkedMeterRight()->setGeometry(y1 + 2 * g + lw + sw, B, lw, mh);

    // Each group keeps the aspect of its minimum size and ends at the strip's edge.
    auto placeGroup = [H](QWidget* group, float x, int y, float width) {
        group->setGeometry(
            StripGroupFit::rect(x, y, int(width), group->minimumWidth(), group->minimumHeight(), H));
    };
    const int groupTop = int(75.5f * o);
    placeGroup(mGroup1, 20.1f * a, groupTop, W - 40.2f * a);
    // Two groups of this width stand side by side from the left margin: at a strip width of 200
    // each gets 79.6, the second starts at 100.6 and the pair ends near 180.
    const float narrowWidth = W - 60.2f * a;
    placeGroup(mGroup2, e, groupTop, narrowWidth);
    placeGroup(mGroup3, e + narrowWidth, groupTop, narrowWidth);
    return linkHeight;
}
