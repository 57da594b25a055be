/*
 * Runs a microphone strip with a whole-decibel fader, leaving the 48V and MUTE cluster to the
 * derived class. This code reaches the cluster through virtual calls, to show a stored or reported
 * 48V and to read it back when sending. A user's 48V press arrives through phantomChangedByUser(),
 * a fader move through gainChangedByUser().
 */
#include "strips/compact/EasyMicStrip.h"

#include "device/FrameValue.h"
#include "strips/StripCloseButton.h"
#include "widgets/controls/PushButtonClusterBase.h"
#include "widgets/controls/VSliderS1M1.h"
#include "widgets/display/VolumeMeterS1M1.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

// The cluster cannot be set up here: cluster() is pure virtual and the derived class that creates
// it is not yet constructed. The same holds for the destructor, which releases only the fader.
EasyMicStrip::EasyMicStrip(QWidget* parent, const QString& name, const QString& className, const Layout& layout)
    : CompactGainStrip(parent, name, { className, QSize(80, 220), QString(), { "GAIN" }, 0.04, false, false })
    , mLayout(layout)
{
    resize(minimumSize());
    mMeter = new VolumeMeterS1M1(frame());
    mMeter->setObjectName("widgetVolumeMeter");
    mMeter->setWidthRatio(18, 30, 10, 36);
    mFader = new VSliderS1M1(frame());
    mFader->setObjectName("widgetVSlider");
    // Starting values until changeGainRange() and changeGainDefault() replace them; the default of
    // 0 matches the initial mDefault. The signal is connected afterwards, so this setup does not
    // count as a move by the user.
    mFader->setRange(0, 88);
    mFader->setDefault(0);
    mFader->setShowMinusInfinity(false);
    connect(mFader, &VSliderS1M1::valueChanged, this, &EasyMicStrip::in_widgetVSlider_valueChanged);
}

EasyMicStrip::~EasyMicStrip()
{
    disconnect(mFader, nullptr, this, nullptr);
}

void EasyMicStrip::set48V(bool on)
{
    // Marks the reported state as already sent, so a later sendOwnAttributes() does not return it
    // to the device.
    mLast48V.set(on);
    showPhantom(on);
    saveValue("48V", int(on));
}

void EasyMicStrip::setLevel(int level)
{
    mMeter->setVolume(level);
}

void EasyMicStrip::changeFont(const QFont& font)
{
    mMeter->setFont(font);
    mFader->setFont(font);
    cluster()->setFont(font);
    changeLayoutFont(font);
}

void EasyMicStrip::changeGainRange(float minimum, float maximum)
{
    // The cut goes towards zero, so a range of -12.5 to 60.9 becomes -12 to 60.
    mFader->setRange(int(minimum), int(maximum));
}

void EasyMicStrip::changeGainDefault(float value)
{
    mDefault = int(value);
    mFader->setDefault(mDefault);
}

void EasyMicStrip::phantomChangedByUser(bool on)
{
    // The cluster must already show the new state when this is called: sendOwnAttributes() reads
    // phantomState(), not the value saved here.
    saveValue("48V", on);
    apply();
}

void EasyMicStrip::in_widgetVSlider_valueChanged(int value)
{
    gainChangedByUser(float(value));
}

float EasyMicStrip::gainValue() const
{
    return float(mFader->value());
}

void EasyMicStrip::showGain(float gain)
{
    mFader->setValue(FrameValue::truncated(double(gain)));
}

std::pair<float, float> EasyMicStrip::gainRange() const
{
    return { float(mFader->minimum()), float(mFader->maximum()) };
}

float EasyMicStrip::gainDefault() const
{
    return float(mDefault);
}

StripLoad::Defaults EasyMicStrip::keyDefaults() const
{
    return { { "48V", false }, { "MUTE", false }, { "GAIN", mDefault } };
}

QVariant EasyMicStrip::storedGain(float gain) const
{
    // Stored as a whole number like the default in keyDefaults(): 12.7 is saved as 12.
    return int(gain);
}

void EasyMicStrip::resetOwnCaches()
{
    mLast48V.reset();
}

void EasyMicStrip::showOwnStored()
{
    showPhantom(loadValue("48V").toBool());
}

void EasyMicStrip::sendOwnAttributes()
{
    StripSend::changed(*this, mLast48V, "48V", int(phantomState()));
}

void EasyMicStrip::layoutControls(int width, int height)
{
    const float w = width / 100.0f;
    const float h = height / 100.0f;
    const int nameHeight = int(8 * h);
    const int meterY = nameHeight + int(mLayout.top * h);
    const int meterHeight = int(60 * h);
    const int faderHeight = int(56 * h);
    mMeter->setGeometry(int(19 * w), meterY, int(32 * w), meterHeight);
    // The fader is shorter than the meter and takes 70 % of the difference above it. At a height
    // of 220 they are 123 and 132, so the fader starts int(6.3) = 6 below the meter's top.
    mFader->setGeometry(int(10 * w) + int(32 * w) + int(19 * w), int((meterHeight - faderHeight) * 0.7) + meterY,
                        int(20 * w), faderHeight);
    const int clusterX = int(mLayout.clusterX * w);
    const int clusterY = meterHeight + int(mLayout.clusterGap * h) + meterY;
    // IN 1's designed box reaches below the strip, its buttons do not: the
    // box ends at the strip's edge and the buttons keep the designed layout.
    const int clusterHeight = int(mLayout.clusterHeight * h);
    cluster()->setLayoutHeight(clusterHeight);
    // A multiplier of 2 gives equal margins: with clusterX 8 and a width of 80 the cluster is 64
    // wide.
    cluster()->setGeometry(clusterX, clusterY, width - int(mLayout.clusterWidthLess * clusterX),
                           std::min(clusterHeight, height - clusterY));
}
