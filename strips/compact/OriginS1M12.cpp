/*
 * Supplies a gain strip with a dial and a stereo meter. The dial holds the gain, its range and its
 * default, and the overrides read them from there, so no second copy has to be kept in step. A
 * turn of the dial goes to the base through gainChangedByUser, while level reports go straight to
 * the meter.
 */
#include "strips/compact/OriginS1M12.h"

#include "strips/StripCloseButton.h"
#include "widgets/controls/DialS1M6.h"
#include "widgets/controls/PushButtonGroupS1M4.h"
#include "widgets/display/VolumeMeterS1M2.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

OriginS1M12::OriginS1M12(QWidget* parent, const QString& name)
    : CompactGainStrip(parent, name, { "OriginS1M12", QSize(67, 220), "widgetPushButtonGroup2", { "GAIN" }, 0.06 })
{
    mMeter = new VolumeMeterS1M2(frame());
    mMeter->setObjectName("widgetVolumeMeter");
    mMeter->setWidthRatio(9, 10, 18, 22);
    mMeter->setHeightRatio(8, 3, 2, 2, 85, 0);
    mMeter->setScaleLineHidden(true);
    mDial = new DialS1M6(frame());
    mDial->setObjectName("widgetDial");
    mDial->setShowArc(false);
    mDial->setShowMinusInfinity(true);
    mDial->setMinimumSize(0, 0);
    stackInOrder({ closeButton()->button(), mMeter, mDial, muteButtons(), lineEdit(), overlay() });
    // Connected after the dial is set up, so nothing done to it above can count as a change by the
    // user.
    connect(mDial, &DialS1M6::valueChanged, this, &OriginS1M12::in_widgetDial_valueChanged);
}

OriginS1M12::~OriginS1M12()
{
    disconnect(mDial, nullptr, this, nullptr);
}

OriginS1M12& OriginS1M12::setFont(const QFont& font)
{
    mMeter->setFont(font);
    mDial->setFont(font);
    changeLayoutFont(font);
    return *this;
}

OriginS1M12& OriginS1M12::setGainRange(int maximum, int threshold1, int threshold2, int minimum)
{
    mDial->setRange(maximum, threshold1, threshold2, minimum);
    return *this;
}

OriginS1M12& OriginS1M12::setGainDefault(float value)
{
    // gainDefault reads this back from the dial and keyDefaults puts it under "GAIN", so it should
    // be set before the strip loads.
    mDial->setDefault(value);
    return *this;
}

OriginS1M12& OriginS1M12::setGainUnmutes(bool on)
{
    setGainUnmutesMode(on);
    return *this;
}

OriginS1M12& OriginS1M12::setOverlayVisible(bool visible)
{
    changeOverlayVisible(visible);
    return *this;
}

void OriginS1M12::setLevelLeft(int level)
{
    mMeter->setVolumeLeft(level);
}

void OriginS1M12::setLevelRight(int level)
{
    mMeter->setVolumeRight(level);
}

float OriginS1M12::gainValue() const
{
    return mDial->value();
}

void OriginS1M12::showGain(float gain)
{
    mDial->setValue(gain);
}

std::pair<float, float> OriginS1M12::gainRange() const
{
    // Minimum first, the reverse of the argument order of setGainRange.
    return { float(mDial->minimum()), float(mDial->maximum()) };
}

float OriginS1M12::gainDefault() const
{
    return mDial->defaultValue();
}

StripLoad::Defaults OriginS1M12::keyDefaults() const
{
    return { { "MUTE", false }, { "GAIN", gainDefault() } };
}

void OriginS1M12::in_widgetDial_valueChanged(float value)
{
    gainChangedByUser(value);
}

void OriginS1M12::layoutControls(int width, int height)
{
    const float u = height / 100.0f;
    const float v = width / 100.0f;
    const int bar = int(8 * u);
    const int meterHeight = int(57 * u);
    // At 67x220 the bar is 17 and the meter 125 high, so the meter covers y 17 to 142, 45 px wide
    // from x 10. The dial is then placed at 125 + 2 + 17 + 11 = 155.
    mMeter->setGeometry(int(16 * v), bar, int(68 * v), meterHeight);
    // The 87 here and in the next call are the same figure; move them together.
    placeDial(mDial, int(meterHeight + int(u) + bar + 5 * u), 87);
    placeMuteButtons(15, 87, 28);
}
