#include "effects/EffectS1M3.h"

#include "effects/EffectPanelStyle.h"
#include "effects/EffectTypeFrame.h"
#include "app/GlobalFont.h"
#include "strips/StripLoad.h"
#include "widgets/controls/DialS1M5.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

namespace {

const QString kBypass = QStringLiteral("Bypass");
const QString kNC1 = QStringLiteral("NC1");
const QString kNC2 = QStringLiteral("NC2");
const QString kTypeKey = QStringLiteral("NoiseReductionType");
constexpr int kTypePictures = 5;
constexpr int kBypassPictures = 3;

} // namespace

namespace Ui {

struct EffectS1M3 {
    explicit EffectS1M3(QWidget* form)
        : lineEditNoiseReduction(new QLineEdit(form))
        , dialNoiseReduction(new DialS1M5(form))
        , labelNoiseClass(new QLabel(form))
        , ncWidget(new QWidget(form))
        , pushButtonNC1(new QPushButton(ncWidget))
        , pushButtonNC2(new QPushButton(ncWidget))
        , ncBypassWidget(new QWidget(form))
        , pushButtonBypassNoise(new QPushButton(ncBypassWidget))
    {
        form->resize(206, 474);
        form->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        form->setMinimumSize(100, 274);
        form->setWindowTitle(QStringLiteral("Form"));
        lineEditNoiseReduction->setObjectName(QStringLiteral("lineEditNoiseReduction"));
        lineEditNoiseReduction->setAlignment(Qt::AlignCenter);
        lineEditNoiseReduction->setEnabled(false);
        dialNoiseReduction->setObjectName(QStringLiteral("dialNoiseReduction"));
        labelNoiseClass->setObjectName(QStringLiteral("labelNoiseClass"));
        labelNoiseClass->setAlignment(Qt::AlignCenter);
        ncWidget->setObjectName(QStringLiteral("ncWidget"));
        pushButtonNC1->setObjectName(QStringLiteral("pushButtonNC1"));
        pushButtonNC2->setObjectName(QStringLiteral("pushButtonNC2"));
        ncBypassWidget->setObjectName(QStringLiteral("ncBypassWidget"));
        pushButtonBypassNoise->setObjectName(QStringLiteral("pushButtonBypassNoise"));
        pushButtonBypassNoise->setCheckable(true);
        EffectTypeFrame::build(ncWidget, QStringLiteral("gridLayout"), kTypePictures, { pushButtonNC1, pushButtonNC2 });
        EffectTypeFrame::build(ncBypassWidget, QStringLiteral("gridLayout_2"), kBypassPictures,
                               { pushButtonBypassNoise });
    }

    QLineEdit* lineEditNoiseReduction;
    DialS1M5* dialNoiseReduction;
    QLabel* labelNoiseClass;
    QWidget* ncWidget;
    QPushButton* pushButtonNC1;
    QPushButton* pushButtonNC2;
    QWidget* ncBypassWidget;
    QPushButton* pushButtonBypassNoise;
};

} // namespace Ui

EffectS1M3::EffectS1M3(QWidget* parent, const QString& name)
    : EffectBase(parent)
    , WorkspaceObserver(name)
    , AppSettingsObserver(name)
    , ui(new Ui::EffectS1M3(this))
{
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(name);
    ui->dialNoiseReduction->setRange(1, 70);
    settingsChanged(name, QStringLiteral("Language"), QStringLiteral("English"));
    connect(ui->pushButtonNC1, &QPushButton::clicked, this, [this] { onTypeClicked(kNC1); });
    connect(ui->pushButtonNC2, &QPushButton::clicked, this, [this] { onTypeClicked(kNC2); });
    connect(ui->pushButtonBypassNoise, &QPushButton::clicked, this, &EffectS1M3::onBypassClicked);
    connect(ui->dialNoiseReduction, &DialS1M5::valueChanged, this, &EffectS1M3::onDialValueChanged);
}

EffectS1M3::~EffectS1M3()
{
    delete ui;
}

EffectS1M3& EffectS1M3::setName(const QString& name)
{
    setObjectName(name);
    setGroupName(name);
    setObserverName(name);
    return *this;
}

EffectS1M3& EffectS1M3::setFont(const QFont& font)
{
    mFont = font;
    return *this;
}

EffectS1M3& EffectS1M3::setStateFlag(bool on)
{
    mStateFlag = on;
    return *this;
}

QString EffectS1M3::getLevelKey(const QString& type)
{
    if (type == kNC1 || type == kNC2 || type == kBypass)
        return QStringLiteral("NoiseReduction") + type;
    return QString();
}

int EffectS1M3::getLevel(const QString& type)
{
    const QString key = getLevelKey(type);
    return key.isEmpty() ? 0 : int(loadValue(key).toFloat());
}

int* EffectS1M3::sentLevelOf(const QString& type)
{
    if (type == kNC1)
        return &mSentNC1;
    if (type == kNC2)
        return &mSentNC2;
    if (type == kBypass)
        return &mSentBypass;
    return nullptr;
}

// Bypass keeps the level of the NC type it switched away from.
void EffectS1M3::keepLastLevelForBypass()
{
    mSentBypass = getLevel(mLastType);
    saveValue(getLevelKey(kBypass), mSentBypass);
}

void EffectS1M3::onTypeClicked(const QString& type)
{
    ui->pushButtonBypassNoise->setChecked(false);
    if (type == kBypass)
        keepLastLevelForBypass();
    else
        mLastType = type;
    saveValue(kTypeKey, type);
    updateDial(type, false);
    setLoaded(false);
    apply();
    setLoaded(true);
    updateTypeImages(mCurrentType);
}

void EffectS1M3::onBypassClicked(bool checked)
{
    onTypeClicked(checked ? kBypass : mLastType);
    ui->pushButtonBypassNoise->setChecked(checked);
}

void EffectS1M3::onDialValueChanged(float value)
{
    const QString key = getLevelKey(mCurrentType);
    if (!key.isEmpty())
        saveValue(key, value);
    mApplyType = false;
    apply();
    mApplyType = true;
}

void EffectS1M3::apply()
{
    if (mApplyType) {
        const QString type = loadValue(kTypeKey).toString();
        if (type != mCurrentType) {
            mCurrentType = type;
            emit attributeChanged(objectName(), kTypeKey, mCurrentType);
        }
    }
    if (!isLoaded())
        return;
    int* sent = sentLevelOf(mCurrentType);
    const int level = getLevel(mCurrentType);
    if (sent && level != *sent) {
        *sent = level;
        emit attributeChanged(objectName(), QStringLiteral("NoiseReduction"), QString::number(level));
    }
}

EffectS1M3& EffectS1M3::setNoiseReductionType(const QString& type, bool showLevel)
{
    if (type != kBypass)
        mLastType = type;
    else if (!mLastType.isEmpty())
        keepLastLevelForBypass();
    mCurrentType = type;
    const int level = getLevel(mCurrentType);
    ui->pushButtonBypassNoise->setChecked(mCurrentType == kBypass);
    if (int* sent = sentLevelOf(mCurrentType))
        *sent = level;
    saveValue(kTypeKey, mCurrentType);
    updateDial(mCurrentType, showLevel);
    updateTypeImages(mCurrentType);
    return *this;
}

EffectS1M3& EffectS1M3::setNoiseReduction(int level)
{
    const QString key = getLevelKey(mCurrentType);
    if (!key.isEmpty())
        saveValue(key, level);
    ui->dialNoiseReduction->setValue(float(level));
    return *this;
}

void EffectS1M3::updateDial(const QString& type, bool showLevel)
{
    ui->dialNoiseReduction->setEnabled(type != kBypass);
    if (type != kBypass && showLevel)
        ui->dialNoiseReduction->setValue(float(getLevel(type)));
}

void EffectS1M3::updateTypeImages(const QString& type)
{
    EffectTypeFrame::showPicture(ui->ncBypassWidget, kBypassPictures, type == kBypass ? 1 : 0);
    const int mask = type == kNC1 ? 1 : type == kNC2 ? 2 : type == kBypass ? 0 : -1;
    EffectTypeFrame::showPicture(ui->ncWidget, kTypePictures, mask);
}

void EffectS1M3::loadFromWorkspace()
{
    mLastType = kNC1;
    mCurrentType = kBypass;
    mSentNC1 = mSentNC2 = mSentBypass = INT_MIN;
    StripLoad::prepareGroup(*this, { { QStringLiteral("ChannelName"), channelNameDefault() },
                                     { getLevelKey(kNC1), 15 },
                                     { getLevelKey(kNC2), 30 },
                                     { getLevelKey(kBypass), 1 },
                                     { kTypeKey, kBypass } });
    ui->pushButtonBypassNoise->setChecked(true);
    updateTypeImages(kBypass);
    updateDial(kBypass, false);
    const QString type = loadValue(kTypeKey).toString();
    setLoaded(mStateFlag);
    mApplyType = false;
    if (mStateFlag) {
        if (type == kBypass)
            mLastType = kNC1;
        setNoiseReductionType(type, true);
        ui->dialNoiseReduction->setValue(float(getLevel(mLastType)));
        emit attributeChanged(objectName(), kTypeKey, mCurrentType);
    }
    apply();
    setLoaded(true);
    mApplyType = true;
}

void EffectS1M3::settingsChanged(QString, QString attribute, QString value)
{
    if (attribute != QStringLiteral("Language"))
        return;
    if (value == QStringLiteral("English")) {
        ui->lineEditNoiseReduction->setText(QStringLiteral("Noise Reduction"));
        ui->labelNoiseClass->setText(QStringLiteral("Level"));
    } else if (value == QStringLiteral("Chinese")) {
        ui->lineEditNoiseReduction->setText(QStringLiteral("降噪"));
        ui->labelNoiseClass->setText(QStringLiteral("降噪量"));
    }
}

void EffectS1M3::resizeEvent(QResizeEvent* event)
{
    EffectBase::resizeEvent(event);
    const int w = width();
    const int h = height();
    ui->lineEditNoiseReduction->setGeometry(0, 0, w, int(h * 0.08));
    const int dial = int(h * 0.19);
    ui->dialNoiseReduction->setGeometry(int((w - h * 0.19) * 0.5), int(h * 0.12), dial, dial);
    ui->dialNoiseReduction->setFont(mFont);
    ui->labelNoiseClass->setGeometry(int(w * 0.25), int(h * 0.3), int(w * 0.5), int(h * 0.04));
    const int frame = int(dial * 1.2);
    ui->ncWidget->setGeometry((w - frame) / 2, int(h * 0.45), frame, dial);
    ui->ncBypassWidget->setGeometry((w - frame) / 2, int(h * 0.88), frame, frame * 35 / 60);
    updateStyle();
}

void EffectS1M3::updateStyle()
{
    EffectPanelStyle::fitTitle(mFont, ui->lineEditNoiseReduction);
    ui->labelNoiseClass->setFont(
        EffectPanelStyle::captionFont(mFont, ui->labelNoiseClass->text(), ui->labelNoiseClass->geometry()));
    QFont buttons(mFont);
    buttons.setPointSize(
        std::max(1, GlobalFont::instance().getSuitablePointSize(mFont, int(ui->pushButtonBypassNoise->height() * 0.8))));
    for (QPushButton* button : { ui->pushButtonNC1, ui->pushButtonNC2, ui->pushButtonBypassNoise })
        button->setFont(buttons);
    setStyleSheet(EffectPanelStyle::sheet(width()));
}
