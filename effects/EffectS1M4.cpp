#include "effects/EffectS1M4.h"

#include "effects/EffectPanelStyle.h"
#include "effects/EffectTypeFrame.h"
#include "strips/StripLoad.h"
#include "widgets/controls/DialS1M1.h"
#include "widgets/controls/DialS1M5.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

namespace {

const QString kBypass = QStringLiteral("Bypass");
const QString kStudio = QStringLiteral("STUDIO");
const QString kTypeKey = QStringLiteral("ReverbType");
const QStringList kTypes { kStudio, QStringLiteral("LIVE"), QStringLiteral("HALL"), kBypass };
const QStringList kKeySuffixes { QStringLiteral("Studio"), QStringLiteral("Live"), QStringLiteral("Hall"),
                                 QStringLiteral("Bypass") };
constexpr int kTypePictures = 8;
constexpr float kUnsentWidth = -2147483648.0f;

QLabel* captionLabel(QWidget* form, const char* name)
{
    auto* label = new QLabel(form);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

DialS1M1* knob(QWidget* form, const char* name, float minimum, float maximum, float defaultValue)
{
    auto* dial = new DialS1M1(form);
    dial->setObjectName(QString::fromLatin1(name));
    dial->setRange(minimum, maximum);
    dial->setDefault(defaultValue);
    dial->setShowText(false);
    dial->setShowArc(false);
    return dial;
}

} // namespace

namespace Ui {

struct EffectS1M4 {
    explicit EffectS1M4(QWidget* form)
        : lineEditReverb(new QLineEdit(form))
        , dialDryWet(new DialS1M5(form))
        , labelDry(captionLabel(form, "labelDry"))
        , labelWet(captionLabel(form, "labelWet"))
        , labelRoomSize(captionLabel(form, "labelRoomSize"))
        , dialRoom(knob(form, "dialRoom", 1, 6, 4))
        , labelDecayRate(captionLabel(form, "labelDecayRate"))
        , dialDecay(knob(form, "dialDecay", 0, 18, 11))
        , labelWidth(captionLabel(form, "labelWidth"))
        , dialWidth(knob(form, "dialWidth", 0, 1, 0.7f))
        , rbWidget(new QWidget(form))
        , pushButtonReverbStudio(new QPushButton(rbWidget))
        , pushButtonReverbLive(new QPushButton(rbWidget))
        , pushButtonReverbHall(new QPushButton(rbWidget))
        , pushButtonBypassReverb(new QPushButton(rbWidget))
    {
        form->resize(311, 644);
        form->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        form->setMinimumSize(100, 274);
        form->setWindowTitle(QStringLiteral("Form"));
        lineEditReverb->setObjectName(QStringLiteral("lineEditReverb"));
        lineEditReverb->setAlignment(Qt::AlignCenter);
        lineEditReverb->setEnabled(false);
        dialDryWet->setObjectName(QStringLiteral("dialDryWet"));
        dialDryWet->setRange(0, 100);
        dialWidth->setDragStep(0.05f);
        dialWidth->setWheelStep(0.05f);
        rbWidget->setObjectName(QStringLiteral("rbWidget"));
        pushButtonReverbStudio->setObjectName(QStringLiteral("pushButtonReverbStudio"));
        pushButtonReverbLive->setObjectName(QStringLiteral("pushButtonReverbLive"));
        pushButtonReverbHall->setObjectName(QStringLiteral("pushButtonReverbHall"));
        pushButtonBypassReverb->setObjectName(QStringLiteral("pushButtonBypassReverb"));
        pushButtonBypassReverb->setCheckable(true);
        EffectTypeFrame::build(rbWidget, QStringLiteral("gridLayout_3"), kTypePictures,
                               { pushButtonReverbStudio, pushButtonReverbLive, pushButtonReverbHall,
                                 pushButtonBypassReverb });
    }

    QLineEdit* lineEditReverb;
    DialS1M5* dialDryWet;
    QLabel* labelDry;
    QLabel* labelWet;
    QLabel* labelRoomSize;
    DialS1M1* dialRoom;
    QLabel* labelDecayRate;
    DialS1M1* dialDecay;
    QLabel* labelWidth;
    DialS1M1* dialWidth;
    QWidget* rbWidget;
    QPushButton* pushButtonReverbStudio;
    QPushButton* pushButtonReverbLive;
    QPushButton* pushButtonReverbHall;
    QPushButton* pushButtonBypassReverb;
};

} // namespace Ui

EffectS1M4::EffectS1M4(QWidget* parent, const QString& name)
    : EffectBase(parent)
    , WorkspaceObserver(name)
    , AppSettingsObserver(name)
    , ui(new Ui::EffectS1M4(this))
{
    mSentDryWet.fill(INT_MIN);
    mSentDecay.fill(INT_MIN);
    mSentRoom.fill(INT_MIN);
    mSentWidth.fill(kUnsentWidth);
    setObjectName(name);
    setAttribute(Qt::WA_StyledBackground);
    settingsChanged(name, QStringLiteral("Language"), QStringLiteral("English"));
    const QList<QPushButton*> typeButtons { ui->pushButtonReverbStudio, ui->pushButtonReverbLive,
                                            ui->pushButtonReverbHall };
    for (int i = 0; i < typeButtons.size(); ++i)
        connect(typeButtons.at(i), &QPushButton::clicked, this, [this, i] { onTypeClicked(kTypes.at(i)); });
    connect(ui->pushButtonBypassReverb, &QPushButton::clicked, this, &EffectS1M4::onBypassClicked);
    connect(ui->dialDryWet, &DialS1M5::valueChanged, this,
            [this](float v) { onDialValueChanged(getDryWetKey(mCurrentType), v); });
    connect(ui->dialRoom, &DialS1M1::valueChanged, this,
            [this](float v) { onDialValueChanged(getRoomKey(mCurrentType), v); });
    connect(ui->dialDecay, &DialS1M1::valueChanged, this,
            [this](float v) { onDialValueChanged(getDecayKey(mCurrentType), v); });
    connect(ui->dialWidth, &DialS1M1::valueChanged, this,
            [this](float v) { onDialValueChanged(getWidthKey(mCurrentType), v); });
}

EffectS1M4::~EffectS1M4()
{
    delete ui;
}

EffectS1M4& EffectS1M4::setName(const QString& name)
{
    setObjectName(name);
    setGroupName(name);
    setObserverName(name);
    return *this;
}

EffectS1M4& EffectS1M4::setFont(const QFont& font)
{
    mFont = font;
    return *this;
}

EffectS1M4& EffectS1M4::setStateFlag(bool on)
{
    mStateFlag = on;
    return *this;
}

int EffectS1M4::typeIndex(const QString& type)
{
    return int(kTypes.indexOf(type));
}

QString EffectS1M4::keyOf(const QString& prefix, const QString& type)
{
    const int index = typeIndex(type);
    return index < 0 ? QString() : prefix + kKeySuffixes.at(index);
}

float EffectS1M4::storedFloat(const QString& key)
{
    return key.isEmpty() ? 0.0f : loadValue(key).toFloat();
}

// A type outside the four has no keys: nothing is stored for it.
void EffectS1M4::storeForCurrentType(const QString& key, float value)
{
    if (!key.isEmpty())
        saveValue(key, value);
}

void EffectS1M4::onTypeClicked(const QString& type)
{
    ui->pushButtonBypassReverb->setChecked(false);
    if (type != kBypass)
        mLastType = type;
    saveValue(kTypeKey, type);
    updateDials(type, false);
    setLoaded(false);
    apply();
    setLoaded(true);
    updateTypeImage(mCurrentType);
}

void EffectS1M4::onBypassClicked(bool checked)
{
    onTypeClicked(checked ? kBypass : mLastType);
    ui->pushButtonBypassReverb->setChecked(checked);
}

void EffectS1M4::onDialValueChanged(const QString& key, float value)
{
    storeForCurrentType(key, value);
    mApplyType = false;
    apply();
    mApplyType = true;
}

void EffectS1M4::sendChanged(std::array<int, 4>& sent, const QString& attribute, int value, int type)
{
    if (value == sent[size_t(type)])
        return;
    sent[size_t(type)] = value;
    emit attributeChanged(objectName(), attribute, QString::number(value));
}

void EffectS1M4::apply()
{
    if (mApplyType) {
        const QString type = loadValue(kTypeKey).toString();
        if (type != mCurrentType) {
            mCurrentType = type;
            emit attributeChanged(objectName(), kTypeKey, mCurrentType);
        }
    }
    const int type = typeIndex(mCurrentType);
    if (!isLoaded() || type < 0)
        return;
    sendChanged(mSentDryWet, QStringLiteral("DryWet"), getDryWet(mCurrentType), type);
    sendChanged(mSentDecay, QStringLiteral("Decay"), getDecay(mCurrentType), type);
    sendChanged(mSentRoom, QStringLiteral("Room"), getRoom(mCurrentType), type);
    const float width = getWidth(mCurrentType);
    if (!(width == mSentWidth[size_t(type)])) {
        mSentWidth[size_t(type)] = width;
        emit attributeChanged(objectName(), QStringLiteral("Width"), QString::number(double(width), 'g', 6));
    }
}

EffectS1M4& EffectS1M4::setReverbType(const QString& type, bool showValues)
{
    if (type != kBypass)
        mLastType = type;
    ui->pushButtonBypassReverb->setChecked(type == kBypass);
    mCurrentType = type;
    saveValue(kTypeKey, mCurrentType);
    updateDials(mCurrentType, showValues);
    updateTypeImage(mCurrentType);
    return *this;
}

EffectS1M4& EffectS1M4::setDryWet(float value)
{
    storeForCurrentType(getDryWetKey(mCurrentType), value);
    ui->dialDryWet->setValue(value);
    return *this;
}

EffectS1M4& EffectS1M4::setRoom(float value)
{
    storeForCurrentType(getRoomKey(mCurrentType), value);
    ui->dialRoom->setValue(value);
    return *this;
}

EffectS1M4& EffectS1M4::setDecay(float value)
{
    storeForCurrentType(getDecayKey(mCurrentType), value);
    ui->dialDecay->setValue(value);
    return *this;
}

EffectS1M4& EffectS1M4::setWidth(float value)
{
    storeForCurrentType(getWidthKey(mCurrentType), value);
    ui->dialWidth->setValue(value);
    return *this;
}

// The dials follow the stored values; the room, decay and width dials ignore
// values outside their range, the dry/wet dial clamps.
void EffectS1M4::showValuesOf(const QString& type)
{
    ui->dialRoom->setValue(float(getRoom(type)));
    ui->dialDryWet->setValue(float(getDryWet(type)));
    ui->dialDecay->setValue(float(getDecay(type)));
    ui->dialWidth->setValue(getWidth(type));
}

void EffectS1M4::updateDials(const QString& type, bool showValues)
{
    const bool enabled = type != kBypass;
    for (QWidget* dial : std::initializer_list<QWidget*> { ui->dialDryWet, ui->dialRoom, ui->dialDecay, ui->dialWidth })
        dial->setEnabled(enabled);
    if (enabled && showValues)
        showValuesOf(type);
}

void EffectS1M4::updateTypeImage(const QString& type)
{
    const int index = typeIndex(type);
    EffectTypeFrame::showPicture(ui->rbWidget, kTypePictures, index < 0 ? -1 : 1 << index);
}

void EffectS1M4::loadFromWorkspace()
{
    mLastType = kStudio;
    mCurrentType = kBypass;
    mSentDryWet.fill(INT_MIN);
    mSentDecay.fill(INT_MIN);
    mSentRoom.fill(INT_MIN);
    mSentWidth.fill(kUnsentWidth);
    StripLoad::Defaults defaults { { QStringLiteral("ChannelName"), channelNameDefault() } };
    for (const QString& type : kTypes)
        defaults.append({ getRoomKey(type), type == kBypass ? 1 : 4 });
    for (const QString& type : kTypes)
        defaults.append({ getDryWetKey(type), 30 });
    for (const QString& type : kTypes)
        defaults.append({ getDecayKey(type), type == kBypass ? 0 : 11 });
    for (const QString& type : kTypes)
        defaults.append({ getWidthKey(type), type == kBypass ? QVariant(0) : QVariant(0.7) });
    defaults.append({ kTypeKey, kBypass });
    StripLoad::prepareGroup(*this, defaults);
    ui->pushButtonBypassReverb->setChecked(true);
    updateTypeImage(kBypass);
    updateDials(kBypass, false);
    const QString type = loadValue(kTypeKey).toString();
    setLoaded(mStateFlag);
    mApplyType = false;
    if (mStateFlag) {
        if (type == kBypass)
            mLastType = kStudio;
        setReverbType(type, true);
        ui->dialDryWet->setValue(float(getDryWet(mLastType)));
        ui->dialRoom->setValue(float(getRoom(mLastType)));
        ui->dialDecay->setValue(float(getDecay(mLastType)));
        ui->dialWidth->setValue(getWidth(mLastType));
        emit attributeChanged(objectName(), kTypeKey, mCurrentType);
    }
    apply();
    setLoaded(true);
    mApplyType = true;
}

void EffectS1M4::settingsChanged(QString, QString attribute, QString value)
{
    if (attribute != QStringLiteral("Language"))
        return;
    QStringList texts;
    if (value == QStringLiteral("English"))
        texts = QStringList { "Reverb", "Dry", "Wet", "Room Size", "Width", "Decay" };
    else if (value == QStringLiteral("Chinese"))
        texts = QStringList { "混响", "干声", "混响", "空间大小", "宽度", "衰减" };
    else
        return;
    ui->lineEditReverb->setText(texts.at(0));
    ui->labelDry->setText(texts.at(1));
    ui->labelWet->setText(texts.at(2));
    ui->labelRoomSize->setText(texts.at(3));
    ui->labelWidth->setText(texts.at(4));
    ui->labelDecayRate->setText(texts.at(5));
}

void EffectS1M4::resizeEvent(QResizeEvent* event)
{
    EffectBase::resizeEvent(event);
    const int w = width();
    const int h = height();
    ui->lineEditReverb->setGeometry(0, 0, w, int(h * 0.08));
    const int d = int(h * 0.19);
    ui->dialDryWet->setGeometry(int((w - h * 0.19) * 0.5), int(h * 0.12), d, d);
    ui->dialDryWet->setFont(mFont);
    ui->labelDry->setGeometry(int(w * 0.07), int(h * 0.25), int(w * 0.19), int(h * 0.05));
    ui->labelWet->setGeometry(int(w * 0.76), int(h * 0.25), int(w * 0.19), int(h * 0.05));
    const int c = int(h * 0.04);
    const int r = int(h * 0.1);
    const int half = int(w * 0.5);
    ui->labelRoomSize->setGeometry(0, int(h * 0.335), w, c);
    ui->dialRoom->setGeometry(int((w - h * 0.1) * 0.5), int(h * 0.38), r, r);
    ui->labelDecayRate->setGeometry(0, int(h * 0.503), half, c);
    ui->dialDecay->setGeometry(0, int(h * 0.55), half, r);
    ui->labelWidth->setGeometry(half, int(h * 0.503), half, c);
    ui->dialWidth->setGeometry(half, int(h * 0.55), half, r);
    const int s = int(h * 0.342);
    const int t = int(s / 1.5);
    ui->rbWidget->setGeometry((w - t) / 2, int(h * 0.662), t, s);
    updateStyle();
}

void EffectS1M4::updateStyle()
{
    EffectPanelStyle::fitTitle(mFont, ui->lineEditReverb);
    const QFont captions =
        EffectPanelStyle::captionFont(mFont, ui->labelRoomSize->text(), ui->labelRoomSize->geometry());
    for (QLabel* label : { ui->labelDry, ui->labelWet, ui->labelRoomSize, ui->labelDecayRate, ui->labelWidth })
        label->setFont(captions);
    setStyleSheet(EffectPanelStyle::sheet(width()));
}
