/*
 * Keeps each reverb value in step across three places: its dial, the workspace key of the current
 * type and the last-sent record of that type. A dial's move is stored by storeValue, and
 * sendValues later reads the workspace, not the dial, to decide what goes out. Device reports run
 * the other way through setReverbType and setValue, which emit nothing. The current type picks
 * both key and record, so it has to be set before values are stored or reported.
 */
#include "effects/ReverbSection.h"

#include "app/WorkspaceNumber.h"
#include "app/WorkspaceObserver.h"
#include "device/ReportRange.h"
#include "effects/EffectBase.h"
#include "effects/EffectPanelStyle.h"
#include "effects/EffectTypeFrame.h"
#include "strips/DialSideLabels.h"
#include "strips/StripGroupFit.h"
#include "widgets/controls/DialS1M1.h"
#include "widgets/controls/DialS1M5.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QSize>

#include <cmath>

namespace {

const QString kBypass = QStringLiteral("Bypass");
const QString kTypeKey = QStringLiteral("ReverbType");
const QString kStudio = QStringLiteral("STUDIO");
// The order is shared: kKeySuffixes, the second index of mSent, the button loop in the constructor
// and the picture number in updateImages all use a type's position here.
const QStringList kTypes { kStudio, QStringLiteral("LIVE"), QStringLiteral("HALL"), kBypass };
const QStringList kKeySuffixes { QStringLiteral("Studio"), QStringLiteral("Live"), QStringLiteral("Hall"),
                                 QStringLiteral("Bypass") };
constexpr int kTypePictures = 8;

template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* captionLabel(QWidget* parent, const char* name)
{
    QLabel* label = named(new QLabel(parent), name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Room is the odd one: its keys begin with "Reverb", as in "ReverbStudio", while attributeOf
// reports it as "Room".
QString prefixOf(ReverbSection::Value value)
{
    switch (value) {
    case ReverbSection::Value::DryWet:
        return QStringLiteral("DryWet");
    case ReverbSection::Value::Room:
        return QStringLiteral("Reverb");
    case ReverbSection::Value::Decay:
        return QStringLiteral("Decay");
    case ReverbSection::Value::Width:
        return QStringLiteral("Width");
    }
    return QString();
}

QString attributeOf(ReverbSection::Value value)
{
    return value == ReverbSection::Value::Room ? QStringLiteral("Room") : prefixOf(value);
}

// Room, decay and width of a new group; dry/wet is 30 for every type.
QVariant defaultOf(ReverbSection::Value value, bool bypass)
{
    switch (value) {
    case ReverbSection::Value::DryWet:
        return 30;
    case ReverbSection::Value::Room:
        return bypass ? 1 : 4;
    case ReverbSection::Value::Decay:
        return bypass ? 0 : 11;
    // Both arms are wrapped so that Bypass keeps an integer 0; a bare 0 next to 0.7 would turn
    // into a double.
    case ReverbSection::Value::Width:
        return bypass ? QVariant(0) : QVariant(0.7);
    }
    return QVariant();
}

} // namespace

// Members are initialised in the order the header declares them, so typeFrame has to stay declared
// above the four buttons, which take it as their parent.
ReverbSection::ReverbSection(QWidget* parent, EffectBase& owner, WorkspaceObserver& store,
                             const QList<Value>& sendOrder)
    : EffectTypeSection(owner, store, kTypeKey, kTypes, &ReverbSection::appendDefaults, kStudio)
    , title(named(new QLineEdit(parent), "lineEditReverb"))
    , dialDryWet(named(new DialS1M5(parent), "dialDryWet"))
    , labelDry(captionLabel(parent, "labelDry"))
    , labelWet(captionLabel(parent, "labelWet"))
    , labelRoomSize(captionLabel(parent, "labelRoomSize"))
    , dialRoom(EffectPanelStyle::plainKnob(parent, "dialRoom", 1, 6, 4))
    , labelDecayRate(captionLabel(parent, "labelDecayRate"))
    , dialDecay(EffectPanelStyle::plainKnob(parent, "dialDecay", 0, 18, 11))
    , labelWidth(captionLabel(parent, "labelWidth"))
    , dialWidth(EffectPanelStyle::plainKnob(parent, "dialWidth", 0, 1, 0.7f))
    , typeFrame(named(new QWidget(parent), "rbWidget"))
    , buttonStudio(named(new QPushButton(typeFrame), "pushButtonReverbStudio"))
    , buttonLive(named(new QPushButton(typeFrame), "pushButtonReverbLive"))
    , buttonHall(named(new QPushButton(typeFrame), "pushButtonReverbHall"))
    , buttonBypass(named(new QPushButton(typeFrame), "pushButtonBypassReverb"))
    , mSendOrder(sendOrder)
{
    title->setAlignment(Qt::AlignCenter);
    title->setEnabled(false);
    dialDryWet->setRange(0, 100);
    // Width spans only 0 to 1, so steps of 0.05 divide it into 20.
    dialWidth->setDragStep(0.05f);
    dialWidth->setWheelStep(0.05f);
    buttonBypass->setCheckable(true);
    EffectTypeFrame::build(typeFrame, QStringLiteral("gridLayout_3"), kTypePictures,
                           { buttonStudio, buttonLive, buttonHall, buttonBypass });
    const QList<QPushButton*> typeButtons { buttonStudio, buttonLive, buttonHall };
    // The index is captured by value and looks the type up in kTypes, so the buttons must be
    // listed in that order. Bypass is wired separately below.
    for (int i = 0; i < typeButtons.size(); ++i)
        QObject::connect(typeButtons.at(i), &QPushButton::clicked, &owner, [this, i] { choose(kTypes.at(i)); });
    connectBypass(buttonBypass);
}

int ReverbSection::typeIndex(const QString& type)
{
    return int(kTypes.indexOf(type));
}

// Joins prefix and suffix by the type's position: Room with LIVE gives "ReverbLive".
QString ReverbSection::keyOf(Value value, const QString& type)
{
    const int index = typeIndex(type);
    return index < 0 ? QString() : prefixOf(value) + kKeySuffixes.at(index);
}

// A stored value outside its dial's range gives the value's default.
float ReverbSection::getValue(Value value, const QString& type) const
{
    const QString key = keyOf(value, type);
    if (key.isEmpty())
        return 0.0f;
    // The limits come from the dial itself, so changing a dial's range also changes which stored
    // values are accepted. A stored Room of 9 lies outside 1 to 6 and reads as 4, or as 1 under
    // Bypass.
    const auto* knob = static_cast<const DialBase*>(dialOf(value));
    const double byDefault = defaultOf(value, type == kBypass).toDouble();
    const double stored
        = WorkspaceNumber::read(mStore, key, double(knob->minimum()), double(knob->maximum()), byDefault);
    return value == Value::Width ? float(stored) : float(std::trunc(stored));
}

QWidget* ReverbSection::dialOf(Value value) const
{
    switch (value) {
    case Value::DryWet:
        return dialDryWet;
    case Value::Room:
        return dialRoom;
    case Value::Decay:
        return dialDecay;
    case Value::Width:
        return dialWidth;
    }
    return nullptr;
}

// The room, decay and width dials ignore values outside their range, the
// dry/wet dial clamps.
void ReverbSection::showDial(Value value, float v)
{
    // The two dial classes each need their own setValue, and dialOf returns a plain QWidget, hence
    // the cast for the three knobs.
    if (value == Value::DryWet)
        dialDryWet->setValue(v);
    else
        static_cast<DialS1M1*>(dialOf(value))->setValue(v);
}

// A type outside the four sends no values.
void ReverbSection::sendValues()
{
    const int type = typeIndex(mCurrentType);
    if (type < 0)
        return;
    for (Value value : mSendOrder) {
        const float v = getValue(value, mCurrentType);
        // The record belongs to value and type together. After a switch from STUDIO to HALL, the
        // HALL values are compared with what was last sent for HALL, not with the STUDIO ones.
        if (!mSent[size_t(value)][size_t(type)].take(double(v)))
            continue;
        // Six significant digits hide the float's rounding: 0.7f widened to double is about
        // 0.69999999 and is still sent as "0.7". The other values go out as integers.
        const QString text = value == Value::Width ? QString::number(double(v), 'g', 6) : QString::number(int(v));
        emit mOwner.attributeChanged(mOwner.objectName(), attributeOf(value), text);
    }
}

void ReverbSection::storeValue(Value value, float v)
{
    const QString key = keyOf(value, mCurrentType);
    if (!key.isEmpty())
        mStore.saveValue(key, v);
}

void ReverbSection::setReverbType(const QString& type, bool showValues)
{
    // Bypass is not remembered here, so mLastType still names the type whose values restore shows
    // while the effect is bypassed.
    if (type != kBypass)
        mLastType = type;
    mBypass->setChecked(type == kBypass);
    mCurrentType = type;
    mStore.saveValue(kTypeKey, mCurrentType);
    updateControls(mCurrentType, showValues);
    updateImages(mCurrentType);
}

// A device report: shown and stored within the dial's range; the value sent
// last becomes the device's, with the shown one standing for it.
void ReverbSection::setValue(Value value, float v)
{
    const auto* knob = static_cast<const DialBase*>(dialOf(value));
    const float shown = float(
        ReportRange::clamp(double(v), double(knob->minimum()), double(knob->maximum()), "ReverbSection::setValue"));
    storeValue(value, shown);
    showDial(value, shown);
    // This has to follow storeValue, because getValue reads back what was just written. A reported
    // Room of 8 is stored as 6, and the record gets both: 8 as the device's value and 6 as the one
    // standing for it.
    const int type = typeIndex(mCurrentType);
    if (type >= 0)
        mSent[size_t(value)][size_t(type)].setReported(double(v), double(getValue(value, mCurrentType)));
}

void ReverbSection::updateControls(const QString& type, bool showValues)
{
    const bool enabled = type != kBypass;
    for (Value value : kValues)
        dialOf(value)->setEnabled(enabled);
    // Under Bypass the dials are only disabled and keep their positions, even with showValues set.
    if (!enabled || !showValues)
        return;
    for (Value value : { Value::Room, Value::DryWet, Value::Decay, Value::Width })
        showDial(value, getValue(value, type));
}

void ReverbSection::updateImages(const QString& type)
{
    const int index = typeIndex(type);
    // Pictures are numbered by powers of two: STUDIO 1, LIVE 2, HALL 4, Bypass 8. An unknown type
    // passes -1.
    EffectTypeFrame::showPicture(typeFrame, kTypePictures, index < 0 ? -1 : 1 << index);
}

void ReverbSection::resetForLoad()
{
    resetTypes();
    // Records of all four types are cleared, not just the current one's, so a later type switch is
    // not compared with values sent before the load.
    for (auto& perType : mSent)
        for (LastSent<double>& sent : perType)
            sent.reset();
}

// Adds 17 entries: four values for each of four types, plus the type itself, which starts as
// Bypass.
void ReverbSection::appendDefaults(StripLoad::Defaults& defaults)
{
    for (Value value : { Value::Room, Value::DryWet, Value::Decay, Value::Width })
        for (const QString& type : kTypes)
            defaults.append({ keyOf(value, type), defaultOf(value, type == kBypass) });
    defaults.append({ kTypeKey, kBypass });
}

void ReverbSection::restore(const QString& type)
{
    setReverbType(type, true);
    // Needed for Bypass, where setReverbType leaves the dials alone: they then show the values of
    // mLastType. For any other type, mLastType is the type just set and the same values are shown
    // again.
    for (Value value : kValues)
        showDial(value, getValue(value, mLastType));
}

bool ReverbSection::setLanguage(const QString& language)
{
    // Both lists must keep the same order, since the texts are assigned by position; Width comes
    // before Decay here. An unknown language returns false and leaves the old texts.
    QStringList texts;
    if (language == QStringLiteral("English"))
        texts = QStringList { "Reverb", "Dry", "Wet", "Room Size", "Width", "Decay" };
    else if (language == QStringLiteral("Chinese"))
        texts = QStringList { "混响", "干声", "混响", "空间大小", "宽度", "衰减" };
    else
        return false;
    title->setText(texts.at(0));
    labelDry->setText(texts.at(1));
    labelWet->setText(texts.at(2));
    labelRoomSize->setText(texts.at(3));
    labelWidth->setText(texts.at(4));
    labelDecayRate->setText(texts.at(5));
    return true;
}

void ReverbSection::place(const QSize& size, const QFont& dialFont)
{
    const int w = size.width();
    const int h = size.height();
    title->setGeometry(0, 0, w, int(h * 0.08));
    // The side depends on the height alone, which keeps the dial square at any width. A section of
    // 200 by 410 gives a side of 77 at x 61.
    const int d = int(h * 0.19);
    dialDryWet->setGeometry(int((w - h * 0.19) * 0.5), int(h * 0.12), d, d);
    dialDryWet->setFont(dialFont);
    DialSideLabels::place(labelDry, labelWet, dialDryWet->geometry(), QRect(0, int(h * 0.25), w, int(h * 0.05)),
                          { int(w * 0.07), int(w * 0.76), int(w * 0.19) });
    const int c = int(h * 0.04);
    const int r = int(h * 0.1);
    const int half = int(w * 0.5);
    labelRoomSize->setGeometry(0, int(h * 0.335), w, c);
    dialRoom->setGeometry(int((w - h * 0.1) * 0.5), int(h * 0.38), r, r);
    labelDecayRate->setGeometry(0, int(h * 0.503), half, c);
    dialDecay->setGeometry(0, int(h * 0.55), half, r);
    labelWidth->setGeometry(half, int(h * 0.503), half, c);
    dialWidth->setGeometry(half, int(h * 0.55), half, r);
    // The frame is two thirds as wide as it is high: a height of 410 gives s = 140 and t = 93,
    // centred at x 53 in a width of 200.
    const int s = int(h * 0.342);
    const int t = int(s / 1.5);
    // At its shares the frame would end a pixel below the module.
    typeFrame->setGeometry(StripGroupFit::rect((w - t) / 2, int(h * 0.662), t, t, s, h));
}
