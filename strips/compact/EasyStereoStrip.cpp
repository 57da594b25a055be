/*
 * Runs a stereo strip with one fader between two level meters and a MUTE button below, in variants
 * chosen by the Shape given to the constructor. The shape decides the kind of fader, the pair of
 * meters and the proportions, and the other methods work through mFader, meterLeft() and
 * meterRight() without asking for the variant. Fader moves and MUTE presses go to the base class
 * through gainChangedByUser() and muteChangedByUser(). Levels go straight to the meters, and one
 * of the pairs also takes the current gain.
 */
#include "strips/compact/EasyStereoStrip.h"

#include "strips/StripCloseButton.h"
#include "widgets/controls/VSliderS1M1.h"
#include "widgets/controls/VSliderS1M2.h"
#include "widgets/display/VolumeMeterS1M1.h"
#include "widgets/display/VolumeMeterS1M4.h"
#include "widgets/display/VolumeMeterS1M5.h"
#include "widgets/display/VolumeMeterS1M6.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

// The values are hundredths of the strip's width or height; layoutControls() turns them into
// pixels.
const EasyStereoStrip::Layout EasyStereoStrip::OutputLayout { 5, 3, 7, 30, 55, 3, 2 };
const EasyStereoStrip::Layout EasyStereoStrip::InputLayout { 3, 0, 4, 33, 60, 3, 0 };

namespace {

// The faders' value box, gap and slider when no strip says otherwise.
void restoreFaderProportions(QWidget* fader)
{
    // Each fader class has its own setLayoutPercents(), so the widget's real class decides which
    // is called, and a widget of neither class is left alone. The shares add up to 100.
    if (auto* whole = qobject_cast<VSliderS1M1*>(fader))
        whole->setLayoutPercents(8, 2, 90);
    else if (auto* banded = qobject_cast<VSliderS1M2*>(fader))
        banded->setLayoutPercents(8, 2, 90);
}

} // namespace

EasyStereoStrip::EasyStereoStrip(QWidget* parent, const QString& name, const Shape& shape)
    : CompactGainStrip(parent, name, { shape.className, QSize(60, 220), QString(), { "GAIN" }, 0.04, false, true })
    , mShape(shape)
    , mFader(shape.fader, frame(), "widgetLinkedVSlider")
{
    resize(minimumSize());
    mMuteCluster = new PushButtonS1M7(frame());
    mMuteCluster->setObjectName("widgetPushButtonGroup1");
    mMuteCluster->setWidthPercent(50);
    // Just one pair is made. The accessors and showLevel() tell the variants apart by whether the
    // gained pointers are null, so the pair has to exist before meterLeft() is first used below.
    if (shape.meters == Meters::OriginAndGained) {
        mGainedLeft = new VolumeMeterS1M4(frame());
        mGainedRight = new VolumeMeterS1M5(frame());
    } else {
        mPlainLeft = new VolumeMeterS1M6(frame());
        mPlainRight = new VolumeMeterS1M1(frame());
    }
    meterLeft()->setObjectName("widgetLinkedMeterLeft");
    meterRight()->setObjectName("widgetLinkedMeterRight");

    restoreFaderProportions(mFader.widget());
    // A starting range for the banded fader: 0 at the top, -30 at the bottom, with the grid
    // changing at -10 and -20. changeGainRange() replaces it.
    if (shape.fader == SourceStripFader::Kind::Banded)
        mFader.setRange(0, -10, -20, -30);
    mFader.setDefault(0);
    stackInOrder({ closeButton()->button(), lineEdit(), mMuteCluster, meterLeft(), meterRight(), mFader.widget() });

    mFader.onChanged(this, [this](float value) { gainChangedByUser(value); });
    connect(mMuteCluster, &PushButtonS1M7::buttonStateChanged, this,
            &EasyStereoStrip::in_widgetPushButtonGroup1_buttonStateChanged, Qt::UniqueConnection);
}

EasyStereoStrip::~EasyStereoStrip()
{
    // The fader and the MUTE cluster belong to the frame and outlive this body; cut off here, they
    // cannot call into a strip that is partly destroyed.
    disconnect(mFader.widget(), nullptr, this, nullptr);
    disconnect(mMuteCluster, nullptr, this, nullptr);
}

LevelMeter* EasyStereoStrip::meterLeft() const
{
    // The two meter classes differ, so both branches are cast to the base class to give the
    // conditional one type.
    return mGainedLeft ? static_cast<LevelMeter*>(mGainedLeft) : static_cast<LevelMeter*>(mPlainLeft);
}

LevelMeter* EasyStereoStrip::meterRight() const
{
    return mGainedRight ? static_cast<LevelMeter*>(mGainedRight) : static_cast<LevelMeter*>(mPlainRight);
}

void EasyStereoStrip::changeFont(const QFont& font)
{
    if (mGainedLeft) {
        mGainedLeft->setFont(font);
        mGainedRight->setFont(font);
    } else {
        mPlainLeft->setFont(font);
        mPlainRight->setFont(font);
    }
    mFader.widget()->setFont(font);
    mMuteCluster->setFont(font);
    changeLayoutFont(font);
}

void EasyStereoStrip::changeGainRange(int maximum, int threshold1, int threshold2, int minimum)
{
    mFader.setRange(maximum, threshold1, threshold2, minimum);
}

void EasyStereoStrip::changeGainDefault(float value)
{
    // The fader holds the only copy of the default; gainDefault() and keyDefaults() read it from
    // there.
    mFader.setDefault(value);
}

int EasyStereoStrip::meterGain() const
{
    // While muted the meter is given -90 wherever the fader stands. Otherwise the gain is cut
    // towards zero, so -12.5 counts as -12.
    return isMuteOn() ? -90 : int(mFader.value());
}

void EasyStereoStrip::showLevel(VolumeMeterS1M4* gained, VolumeMeterS1M1* plain, int level)
{
    // The gain is read afresh for each level, so a level that arrives after a fader move or a mute
    // is shown with the new gain. A plain meter gets the level alone.
    if (gained)
        gained->setVolume(level, meterGain());
    else
        plain->setVolume(level);
}

void EasyStereoStrip::showLevelLeft(int level)
{
    showLevel(mGainedLeft, mPlainLeft, level);
}

void EasyStereoStrip::showLevelRight(int level)
{
    showLevel(mGainedRight, mPlainRight, level);
}

float EasyStereoStrip::gainValue() const
{
    return mFader.value();
}

void EasyStereoStrip::showGain(float gain)
{
    mFader.setValue(gain);
}

std::pair<float, float> EasyStereoStrip::gainRange() const
{
    return { float(mFader.minimum()), float(mFader.maximum()) };
}

float EasyStereoStrip::gainDefault() const
{
    return mFader.defaultValue();
}

StripLoad::Defaults EasyStereoStrip::keyDefaults() const
{
    // The default passes through the same conversion as storedGain(), so a new group holds its
    // gain in the form that later changes are saved in.
    return { { "GAIN", mFader.stored(gainDefault()) }, { "MUTE", false } };
}

QVariant EasyStereoStrip::storedGain(float gain) const
{
    return mFader.stored(gain);
}

bool EasyStereoStrip::muteState() const
{
    return mMuteCluster->getStateMUTE();
}

void EasyStereoStrip::showMute(bool on)
{
    mMuteCluster->setStateMUTE(on);
}

void EasyStereoStrip::pressMute(bool on)
{
    mMuteCluster->changeStateMUTE(on);
}

void EasyStereoStrip::in_widgetPushButtonGroup1_buttonStateChanged(PushButtonS1M7::ButtonID button, bool state)
{
    // Presses of other buttons in the cluster are ignored.
    if (button == PushButtonS1M7::buttonMUTE)
        muteChangedByUser(state);
}

void EasyStereoStrip::layoutControls(int width, int height)
{
    const float w = width / 100.0f;
    const float h = height / 100.0f;
    const Layout& l = mShape.layout;
    const int faderY = int(8 * h) + int(l.top * h);
    // The meters start below the fader's top by the drop; at a height of 220 a drop of 7 is
    // int(15.4) = 15 pixels. The fader's height adds the same rounded drop to the meter height, so
    // all three end on one line.
    const int meterY = faderY + int(l.meterDrop * h);
    const int meterWidth = int(l.meterWidth * w);
    const int meterHeight = int(l.meterHeight * h);
    const int leftX = int(l.margin * w);
    // Each x builds on the rounded widths before it, so the cut fractions cannot make neighbours
    // overlap.
    const int faderX = leftX + meterWidth + int(l.gapLeft * w);
    const int faderWidth = int(24 * w);
    meterLeft()->setGeometry(leftX, meterY, meterWidth, meterHeight);
    mFader.widget()->setGeometry(faderX, faderY, faderWidth, int(l.meterDrop * h) + meterHeight);
    meterRight()->setGeometry(faderX + int(l.gapRight * w) + faderWidth, meterY, meterWidth, meterHeight);
    // Spans the full width, a gap of 12 % of the height below the meters: at 220 that is 26
    // pixels, with a button height of 13.
    mMuteCluster->setGeometry(0, meterY + meterHeight + int(12 * h), width, int(6 * h));
}
