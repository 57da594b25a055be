/*
 * Runs a mixer strip whose single fader, SOLO and MUTE are kept separately for each mix. A user
 * change is saved under the current mix's name, and a fader or MUTE change then sends the
 * crosspoints worked out from the widgets. For a mix given by name, the gain, solo and mute are
 * read from the workspace instead, so its crosspoints can be found without showing it. showMix()
 * brings a mix's stored values onto the strip. The base class drives the solo and mute logic and
 * reaches the buttons through the small show, press and query methods.
 */
#include "strips/mixer/LiveMixerStrip.h"

#include "strips/StripCloseButton.h"
#include "strips/StripCorners.h"
#include "strips/StripGroupFit.h"
#include "strips/StripNameFont.h"
#include "widgets/controls/PushButtonGroupS1M2.h"
#include "widgets/controls/VSliderS1M1.h"
#include "widgets/display/VolumeMeterS1M4.h"
#include "widgets/display/VolumeMeterS1M5.h"

#include <QFrame>
#include <QLineEdit>
#include <QResizeEvent>

namespace {

const QString kSolo = QStringLiteral("SOLO");
const QString kMute = QStringLiteral("MUTE");
// Workspace keys are the mix's name followed by one of these, so a mix called "MixA" keeps its
// gain under "MixA_GAIN". Renaming a suffix would cut the strip off from values already stored.
const QString kGainSuffix = QStringLiteral("_GAIN");
const QString kSoloSuffix = QStringLiteral("_SOLO");
const QString kMuteSuffix = QStringLiteral("_MUTE");
constexpr double kCornerShare = 0.06;

QString onOff(bool state)
{
    return state ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

LiveMixerStrip::LiveMixerStrip(QWidget* parent, const QString& name, const QString& formName)
    : MixerBase(parent)
    , WorkspaceObserver(name)
    , AppSettingsObserver(name)
{
    // The form comes first, since the rest of the constructor works on the widgets it creates.
    buildForm(formName);
    resize(minimumSize());

    // The cast gives both entries the same pointer type, which the braced list needs; the two
    // meters then get identical proportions.
    for (VolumeMeterS1M4* meter : { mMeterLeft, static_cast<VolumeMeterS1M4*>(mMeterRight) }) {
        meter->setWidthRatio(43, 8, 20, 15, 14);
        meter->setHeightRatio(2, 2, 94, 2);
        meter->setScaleLineHidden(true);
    }
    mFader->setRange(GainMinimum, GainMaximum);
    mFader->setDefault(0);
    mFader->setLayoutPercents(6, 4, 90);
    mFader->setShowMinusInfinity(true);

    // A unique connection is refused if it exists already, so one move of the fader cannot be
    // handled twice.
    connect(mFader, &VSliderS1M1::valueChanged, this, &LiveMixerStrip::in_widgetLinkedVSlider_valueChanged,
            Qt::UniqueConnection);
    connect(mGroup, &PushButtonGroupS1M2::stateChanged, this, &LiveMixerStrip::in_widgetPushButtonGroup1_stateChanged,
            Qt::UniqueConnection);
}

LiveMixerStrip::~LiveMixerStrip()
{
    // The fader and the button group (the form's children) outlive this
    // class; their signals reach it no more. The name field has no
    // connection to it: its font follows it through StripNameFont.
    mFader->disconnect(this);
    mGroup->disconnect(this);
}

void LiveMixerStrip::buildForm(const QString& formName)
{
    const FramedForm form = buildFramedForm(formName, QSize(140, 280), QSize(56, 220));
    mFrame = form.frame;
    mLineEdit = form.nameField;
    // A name wider than the field is shown smaller, also once renamed.
    mNameFont = new StripNameFont(mLineEdit);
    mGroup = new PushButtonGroupS1M2(mFrame);
    mGroup->setObjectName(QStringLiteral("widgetPushButtonGroup1"));
    mGroup->setMinimumSize(6, 5);
    mMeterLeft = new VolumeMeterS1M4(mFrame);
    mMeterLeft->setObjectName(QStringLiteral("widgetLinkedMeterLeft"));
    mMeterRight = new VolumeMeterS1M5(mFrame);
    mMeterRight->setObjectName(QStringLiteral("widgetLinkedMeterRight"));
    mFader = new VSliderS1M1(mFrame);
    mFader->setObjectName(QStringLiteral("widgetLinkedVSlider"));
}

LiveMixerStrip& LiveMixerStrip::setFont(const QFont& font)
{
    // The font is remembered because resizeEvent() fits the name with it.
    mFont = font;
    mMeterLeft->setFont(font);
    mFader->setFont(font);
    mMeterRight->setFont(font);
    mGroup->setFont(font);
    // The size has not changed, so Qt would send no resize event. The layout is run by hand with
    // the same old and new size to refit the texts to the new font.
    QResizeEvent event(size(), size());
    resizeEvent(&event);
    update();
    return *this;
}

int LiveMixerStrip::meterGain() const
{
    // A muted strip reports the floor, while the fader's own value stays untouched.
    return isMute() ? GainFloor : mFader->value();
}

void LiveMixerStrip::applyCrosspoints()
{
    // Mute is turned into a linear gain of 0 and passes through the same law() as an audible gain.
    sendCrosspoints(law(isMute() ? 0 : linearGain(mFader->value())));
}

MixerBase::KeyDefaults LiveMixerStrip::mixKeyDefaults() const
{
    return { { kGainSuffix, 0 }, { kSoloSuffix, false }, { kMuteSuffix, false } };
}

int LiveMixerStrip::storedActiveSolos(const QString& mix)
{
    // The strip has one SOLO button, so it adds either 0 or 1 to the count of active solos.
    return storedOfMix(mix, kSoloSuffix).toBool() ? 1 : 0;
}

MixerBase::Crosspoints LiveMixerStrip::storedCrosspoints(const QString& mix)
{
    // Mute is tested first, on the mix's stored state and not on the buttons, which may be showing
    // another mix.
    if (isMutedInMix(mix, kSoloSuffix, kMuteSuffix))
        return law(0);
    return law(linearGain(storedGain(mix)));
}

// The mix's stored gain within the fader's range, else 0 dB.
int LiveMixerStrip::storedGain(const QString& mix)
{
    return int(storedNumberOfMix(mix, kGainSuffix, mFader->minimum(), mFader->maximum(), 0));
}

void LiveMixerStrip::showMix(const QString& mix)
{
    mFader->setValue(storedGain(mix));
    loadSoloState(true, storedOfMix(mix, kSoloSuffix).toBool(), false, false, storedOfMix(mix, kMuteSuffix).toBool(),
                  false, false);
}

void LiveMixerStrip::in_widgetLinkedVSlider_valueChanged(int value)
{
    // The value is stored under the current mix before the crosspoints go out; the sending itself
    // reads the fader.
    saveValue(currentMix() + kGainSuffix, value);
    applyCrosspoints();
}

void LiveMixerStrip::in_widgetPushButtonGroup1_stateChanged(QString button, QString state)
{
    // The state arrives as text; "0" and text that is not a number both count as off.
    const bool on = state.toInt() != 0;
    if (button == kSolo) {
        soloChanged();
        saveValue(currentMix() + kSoloSuffix, on);
    } else if (button == kMute) {
        // muteChanged() decides whether the new state is stored under the mix. The crosspoints are
        // sent in either case, because the button's state has changed what should be heard.
        if (muteChanged())
            saveValue(currentMix() + kMuteSuffix, on);
        applyCrosspoints();
    }
}

void LiveMixerStrip::showSolo(bool state)
{
    mGroup->setState(kSolo, onOff(state), false);
}

void LiveMixerStrip::showMute(bool state)
{
    mGroup->setState(kMute, onOff(state), false);
}

void LiveMixerStrip::pressSolo(bool state)
{
    // The call is that of showSolo() except for the last argument, which is true for a press and
    // false for a mere display.
    mGroup->setState(kSolo, onOff(state), true);
}

void LiveMixerStrip::pressMute(bool state)
{
    mGroup->setState(kMute, onOff(state), true);
}

bool LiveMixerStrip::isSolo() const
{
    return mGroup->getState(kSolo).toInt() != 0;
}

bool LiveMixerStrip::isMute() const
{
    return mGroup->getState(kMute).toInt() != 0;
}

void LiveMixerStrip::resizeEvent(QResizeEvent* event)
{
    MixerBase::resizeEvent(event);
    const int W = width();
    const int H = height();
    const float wr = W / 100.0f;
    const float hr = H / 100.0f;

    const int nameHeight = int(8 * hr);
    const QRect nameRect(0, 0, W, nameHeight);
    mLineEdit->setGeometry(nameRect);
    closeButton()->placeOver(nameRect);

    const int gap = int(2 * wr);
    const int meterWidth = int(34 * wr);
    const int meterHeight = int(68 * hr);
    const int faderWidth = int(24 * wr);
    // The shares of four gaps, two meters and the fader add up to 100 percent, but each is rounded
    // down. At a width of 140 they take 8, 94 and 33 pixels, and half of the remaining 5 shifts
    // the row right by 2.
    const int x0 = (W - 4 * gap - 2 * meterWidth - faderWidth) / 2;
    const int meterY = nameHeight + int(6 * hr);
    // The fader starts higher than the meters and is taller by the same amount, so the bottoms
    // line up. At a height of 280 the meters run from 38 to 228 and the fader from 27 to 228.
    const int faderRise = int(4.1f * hr);
    mMeterLeft->setGeometry(x0 + gap, meterY, meterWidth, meterHeight);
    const int faderX = x0 + gap + meterWidth + gap;
    mFader->setGeometry(faderX, meterY - faderRise, faderWidth, meterHeight + faderRise);
    mMeterRight->setGeometry(faderX + faderWidth + gap, meterY, meterWidth, meterHeight);
    const int groupWidth = W - int(14 * wr);
    mGroup->setGeometry(StripGroupFit::rect(int(7 * wr), int(82.5f * hr), groupWidth, 6, 5, H));

    // The name is fitted after its field has received the new geometry.
    mNameFont->fit(mFont);
    StripCorners::apply(mFrame, nullptr, mLineEdit, StripCorners::radius(W, kCornerShare));
}
