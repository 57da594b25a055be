/*
 * Supplies a gain strip with one fader between a left and a right meter. The fader's single value
 * is stored as "GAIN" but goes out under two attributes, one for each side. Moves by the user
 * reach the base through gainChangedByUser; the meters get each level report together with the
 * gain in force at that moment. A language change rewrites the name field from the default channel
 * name.
 */
#include "strips/compact/OriginS1M13.h"

#include "strips/StripCloseButton.h"
#include "widgets/controls/PushButtonGroupS1M4.h"
#include "widgets/controls/VSliderS1M2.h"
#include "widgets/display/VolumeMeterS1M4.h"
#include "widgets/display/VolumeMeterS1M5.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// Takes the S1M4 type because the right meter's class derives from it, so one setup serves both
// sides. The width shares add up to 100, as do the height shares.
void setUpMeter(VolumeMeterS1M4* meter, const char* name)
{
    meter->setObjectName(name);
    meter->setWidthRatio(50, 8, 20, 15, 7);
    meter->setHeightRatio(2, 2, 94, 2);
    meter->setScaleLineHidden(true);
    meter->setGainedHidden(true);
}

} // namespace

OriginS1M13::OriginS1M13(QWidget* parent, const QString& name)
    : CompactGainStrip(parent, name,
                       { "OriginS1M13", QSize(67, 220), "widgetPushButtonGroup1", { "GAINLeft", "GAINRight" }, 0.06 })
{
    mMeterLeft = new VolumeMeterS1M4(frame());
    setUpMeter(mMeterLeft, "widgetLinkedMeterLeft");
    mMeterRight = new VolumeMeterS1M5(frame());
    setUpMeter(mMeterRight, "widgetLinkedMeterRight");
    mFader = new VSliderS1M2(frame());
    mFader->setObjectName("widgetLinkedVSlider");
    mFader->setRange(0, -10, -20, -30);
    // Goes through the setter so that the fader and mDefault start with the same value.
    setGainDefault(0);
    mFader->setLayoutPercents(6, 4, 90);
    mFader->setShowMinusInfinity(true);
    stackInOrder({ closeButton()->button(), lineEdit(), muteButtons(), mMeterLeft, mMeterRight, mFader, overlay() });
    // Comes last, so the range and default set above cannot pass for moves by the user.
    connect(mFader, &VSliderS1M2::valueChanged, this, &OriginS1M13::in_widgetLinkedVSlider_valueChanged);
}

OriginS1M13::~OriginS1M13()
{
    disconnect(mFader, nullptr, this, nullptr);
}

OriginS1M13& OriginS1M13::setFont(const QFont& font)
{
    mMeterLeft->setFont(font);
    mMeterRight->setFont(font);
    mFader->setFont(font);
    changeLayoutFont(font);
    return *this;
}

OriginS1M13& OriginS1M13::setGainRange(int maximum, int threshold1, int threshold2, int minimum)
{
    mFader->setRange(maximum, threshold1, threshold2, minimum);
    return *this;
}

OriginS1M13& OriginS1M13::setGainDefault(float value)
{
    mFader->setDefault(value);
    // gainDefault returns this copy and not the fader's own value, so both must be set together.
    mDefault = value;
    return *this;
}

OriginS1M13& OriginS1M13::setGainUnmutes(bool on)
{
    setGainUnmutesMode(on);
    return *this;
}

OriginS1M13& OriginS1M13::setOverlayVisible(bool visible)
{
    changeOverlayVisible(visible);
    return *this;
}

int OriginS1M13::meterGain() const
{
    // The cast drops the fraction towards zero: -12.7 gives -12. Muting wins over any fader
    // position.
    return isMuteOn() ? -90 : int(mFader->value());
}

void OriginS1M13::setLevelLeft(int level)
{
    // The gain is read afresh for each report, so a fader move or a mute changes the meter with
    // the next level that arrives.
    mMeterLeft->setVolume(level, meterGain());
}

void OriginS1M13::setLevelRight(int level)
{
    mMeterRight->setVolume(level, meterGain());
}

void OriginS1M13::settingsChanged(QString, QString attribute, QString value)
{
    if (attribute != "Language")
        return;
    // The choice rests on the default name, not on the text in the field, so switching works in
    // both directions and whatever the field held is replaced. In Chinese only the two names below
    // have a translation; with another default the text stays as it is.
    if (value == "English") {
        lineEdit()->setText(channelNameDefault());
    } else if (value == "Chinese") {
        if (channelNameDefault() == "Recording")
            lineEdit()->setText("录制");
        else if (channelNameDefault() == "HP OUT")
            lineEdit()->setText("耳机输出");
    }
}

float OriginS1M13::gainValue() const
{
    return mFader->value();
}

void OriginS1M13::showGain(float gain)
{
    mFader->setValue(gain);
}

std::pair<float, float> OriginS1M13::gainRange() const
{
    return { float(mFader->minimum()), float(mFader->maximum()) };
}

float OriginS1M13::gainDefault() const
{
    return mDefault;
}

StripLoad::Defaults OriginS1M13::keyDefaults() const
{
    // One "GAIN" key covers both sides; the left and right attributes exist only in what is sent.
    return { { "GAIN", gainDefault() }, { "MUTE", false } };
}

void OriginS1M13::in_widgetLinkedVSlider_valueChanged(float value)
{
    gainChangedByUser(value);
}

void OriginS1M13::layoutControls(int width, int height)
{
    const float u = height / 100.0f;
    const float v = width / 100.0f;
    const int bar = int(8 * u);
    const int margin = int(6 * v);
    const int meterWidth = int(30 * v);
    const int gap = int(v + v);
    const int faderWidth = int(24 * v);
    // Centres meter, fader and meter between the margins. At a width of 67 the margin is 4, the
    // meters 20, the fader 16 and the gaps 1: 67 - 8 - 58 leaves 1, halved to 0, so x0 is 4, the
    // fader starts at 25 and the right meter at 42.
    const int x0 = margin + (width - 2 * margin - meterWidth - gap - faderWidth - gap - meterWidth) / 2;
    const int xFader = x0 + meterWidth + gap;
    const int xRight = xFader + faderWidth + gap;
    const int y = int(6 * u) + int(u + u) + bar;
    // The meters and the fader end where the MUTE group begins.
    const int meterHeight = std::min(int(73 * u), int(88 * u) - y);
    // At a height of 220, y is 13 + 4 + 17 = 34 and the smaller limit wins: 193 - 34 = 159 against
    // 160.
    mMeterLeft->setGeometry(x0, y, meterWidth, meterHeight);
    // The fader starts 4.3 hundredths of the height above the meters and is longer by the same
    // amount, so the lower ends match but for rounding: 24 + 168 = 192 against 34 + 159 = 193.
    mFader->setGeometry(xFader, int(y - 4.3f * u), faderWidth, int(meterHeight + 4.3f * u));
    mMeterRight->setGeometry(xRight, y, meterWidth, meterHeight);
    // The 88 has to agree with the 88 in the meterHeight limit, or the meters and this group would
    // overlap or drift apart.
    placeMuteButtons(14.5, 88, 28);
}
