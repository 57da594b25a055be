/*
 * Fills the shared window with one fader and two one-bar meters, so left and right values meet in
 * the same control and the later call wins. A fader move is sent as "Gain" but stored under
 * "GainOutput", the key a load reads back. During a load showStoredGains must run before
 * emitStoredGains, since mStoredGain carries the text from one to the other.
 */
#include "editors/EqualizerS1M2.h"

#include "device/FrameValue.h"
#include "editors/EqualizerPanelS1M1.h"
#include "widgets/controls/VSliderS1M1.h"
#include "widgets/display/VolumeMeterS1M6.h"

namespace {

EqualizerWindowCore::Look inputLook()
{
    return { QStringLiteral(":/Icon/EqBackgroundIn.svg"), { 0.1, 0.026, 0.1, 0.05, -1 }, { 0.13, 0.026, 0, 0.05, 0.05 }, false };
}

VolumeMeterS1M6* oneBarMeter(const char* name, QWidget* parent)
{
    auto* meter = new VolumeMeterS1M6(parent);
    meter->setObjectName(name);
    meter->setScaleLineHidden(true);
    meter->setWidthRatio(35, 15, 18, 35);
    meter->setHeightRatio(2, 2, 1, 1, 92, 2);
    return meter;
}

} // namespace

EqualizerS1M2::EqualizerS1M2(const QString& name, QWidget* parent)
    : EqualizerWindowCore(name, parent, inputLook())
{
    panel().hideCurveControls();
    QWidget* content = contentWidget();
    mInputMeter = oneBarMeter("widgetMeter", content);
    mOutputMeter = oneBarMeter("widgetMeter2", content);
    mFader = new VSliderS1M1(content);
    mFader->setObjectName(QStringLiteral("slider"));
    mFader->setLayoutPercents(5, 4, 89);
    mFader->setRange(-90, 12).setDefault(kGainDefault).setShowMinusInfinity(true);
    mFader->setValue(kGainDefault);
    // The null stands for the input fader, which updateLayout then skips; the meters and the one
    // fader must exist by the first layout.
    placeControls(mInputMeter, nullptr, mOutputMeter, mFader);
    connect(mFader, &VSliderS1M1::valueChanged, this, &EqualizerS1M2::onGainMoved);
}

EqualizerS1M2::~EqualizerS1M2() = default;

void EqualizerS1M2::setItemCount(int count)
{
    EqualizerWindowCore::setItemCount(count);
    setStateTarget(false);
    setStateSource(false);
    setStateEachFilter(false);
    setStateCombined(true);
    setStateFiltered(false);
}

void EqualizerS1M2::onGainMoved(int gain)
{
    emitAttribute(QStringLiteral("Gain"), QString::number(gain));
    saveValue("GainOutput", gain);
}

// With no input fader there is nothing to show, so both input gains are dropped.
void EqualizerS1M2::setGainInputLeft(float)
{
}

void EqualizerS1M2::setGainInputRight(float)
{
}

void EqualizerS1M2::setGainOutputLeft(float dB)
{
    mFader->setValue(FrameValue::truncated(double(dB)));
}

void EqualizerS1M2::setGainOutputRight(float dB)
{
    mFader->setValue(FrameValue::truncated(double(dB)));
}

void EqualizerS1M2::setMeterInputLeft(int level)
{
    mInputMeter->setVolume(level);
}

void EqualizerS1M2::setMeterInputRight(int level)
{
    mInputMeter->setVolume(level);
}

void EqualizerS1M2::setMeterOutputLeft(int level)
{
    mOutputMeter->setVolume(level);
}

void EqualizerS1M2::setMeterOutputRight(int level)
{
    mOutputMeter->setVolume(level);
}

void EqualizerS1M2::setMeterFonts(const QFont& font)
{
    mInputMeter->setFont(font);
    mOutputMeter->setFont(font);
}

void EqualizerS1M2::storeGainDefaults()
{
    saveValue("GainOutput", kGainDefault);
}

void EqualizerS1M2::showStoredGains()
{
    // The limits come from the fader itself, so a change of its range also moves what a load
    // accepts. A stored -3.7 comes back as "-3", which toInt reads as -3; a text that kept its
    // fraction would read as 0.
    mStoredGain = storedGainText(QStringLiteral("GainOutput"), mFader->minimum(), mFader->maximum(), kGainDefault,
                                 GainStep::wholeDecibels());
    mFader->setValue(mStoredGain.toInt());
}

void EqualizerS1M2::emitStoredGains()
{
    emitAttribute(QStringLiteral("Gain"), mStoredGain);
}
