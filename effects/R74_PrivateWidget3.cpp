/*
 * Runs an effects panel with five send sliders, noise reduction, compressor, reverb and an FX
 * meter with a mute button. A moved send slider stores its level in the workspace, then apply()
 * reads the stored values back and passes them to StripSend, with one cache per value. Levels
 * reported by the device enter through setSendLevel(), which fills the cache before it touches the
 * slider. loadFromWorkspace() clears the caches and restores the widgets while the loaded flag and
 * two type flags hold sending back. resizeEvent() places the widgets by hand, and a resize of the
 * compressor's title starts updateStyle(), which fits fonts and style sheets to the new sizes.
 */
#include "effects/R74_PrivateWidget3.h"

#include "app/GlobalFont.h"
#include "app/WorkspaceNumber.h"
#include "device/ReportRange.h"
#include "effects/CompressorFrontSection.h"
#include "effects/EffectPanelStyle.h"
#include "effects/EffectTypeFrame.h"
#include "effects/NoiseReductionSection.h"
#include "effects/ReverbSection.h"
#include "fields/StripBandCore.h"
#include "strips/StripFont.h"
#include "strips/StripSend.h"
#include "widgets/controls/DialBase.h"
#include "widgets/controls/DialS1M1.h"
#include "widgets/controls/DialS1M5.h"
#include "widgets/display/StyleSheet.h"
#include "widgets/display/VolumeMeterS1M7.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// One column of the sends section, left to right.
struct SendColumn {
    // The workspace key under which the level is stored and sent. caption, slider and levelText
    // are object names, and text is the caption shown.
    const char* key;
    const char* caption;
    const char* slider;
    const char* levelText;
    const char* text;
};

// The row order has to match SendIndex and the sliderSlots array in the constructor, since all of
// them are addressed by the same index. A row moved alone would store one slider's level under
// another send's key.
const std::array<SendColumn, 5> kSendColumns { {
    { "Input1Level", "labelInput1", "sliderInput1", "labelInputLevel1", "IN1" },
    { "Input2Level", "labelInput2", "sliderInput2", "labelInput2Level", "IN2" },
    { "AuxLevel", "labelAux", "sliderAux", "labelAuxLevel", "AUX" },
    { "BluetoothLevel", "labelBluetooth", "sliderBluetooth", "labelBluetoothLevel", "BT" },
    { "OtgLevel", "labelOtg", "sliderOtg", "labelOtgLevel", "OTG" },
} };

// Shared by storing, loading, sending and the defaults, which have to agree on one key.
const QString kMuteKey = QStringLiteral("MuteFX");
constexpr int kMutePictures = 2;
// The lower end doubles as "off": getLevelText() shows it as minus infinity.
constexpr int kSendMinimum = -90;
constexpr int kSendMaximum = 12;
const QColor kInactiveDial(81, 81, 81);

// Texts of the panel's own widgets by language (the sections relabel
// themselves): object name, English, Chinese.
struct PanelText {
    const char* widget;
    const char* english;
    const char* chinese;
};

// The other four send captions are missing here because they keep their text in either language.
// Each name has to belong to a QLabel of the form, since settingsChanged() uses the result of its
// search at once.
const std::array<PanelText, 3> kPanelTexts { {
    { "labelBluetooth", "BT", "蓝牙" },
    { "labelFxIn", "FX\nIN", "效果\n输入" },
    { "labelFxOut", "FX\nOUT", "效果\n输出" },
} };

// Returns the widget with its own type, so that creating and naming fit into one member
// initializer.
template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* centredLabel(QWidget* parent, const char* name, const QString& text = QString())
{
    QLabel* label = named(new QLabel(text, parent), name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QString sliderSheet(int width)
{
    // The pixel sizes are fractions of the slider's width, so the sheet is only right for that
    // width. At 40 the groove is 10 wide with radius 4, and the handle is 28 high. Its margin of
    // -9 on both sides makes it 10 + 18 = 28 wide, hence square.
    return QStringLiteral("QSlider {   background-color: transparent;}"
                          "QSlider::groove:vertical {   background: #3c3c3c;   border-radius: %1px;   width: %2px;}"
                          "QSlider::add-page:vertical {   background: rgb(0,150,65);   border-radius: %1px;   "
                          "width: %2px;}"
                          "QSlider::handle:vertical {   border-image: url(:/Icon/SliderHandle.png);   height: %3px;   "
                          "margin: -0px -%4px;}")
        .arg(width * 0.1)
        .arg(width * 0.25)
        .arg(width * 0.7)
        .arg(width * 0.225);
}

} // namespace

namespace Ui {

// The panel's form: the row of five sections in "frameMain", the sends
// columns, the FX meter with its mute frame, the hidden NC3 button and the
// compressor's value texts. The noise-reduction, compressor and reverb
// sections put their own widgets into "widget2", "widget5" and "widget3".
struct R74_PrivateWidget3 {
    // Members are initialized in the order of their declaration below, not of this list. The
    // sections have to stay declared before the labels and buttons that take them as parent, and
    // mutefxWidget before its button.
    explicit R74_PrivateWidget3(QWidget* form)
        : verticalLayout(new QVBoxLayout(form))
        , frameMain(new QFrame(form))
        , horizontalLayout_2(new QHBoxLayout(frameMain))
        , widget1(named(new QWidget(frameMain), "widget1"))
        , widget2(named(new QWidget(frameMain), "widget2"))
        , widget5(named(new QWidget(frameMain), "widget5"))
        , widget3(named(new QWidget(frameMain), "widget3"))
        , widget4(named(new QWidget(frameMain), "widget4"))
        , pushButtonNC3(named(new QPushButton(QStringLiteral("NC3"), widget2), "pushButtonNC3"))
        , labelThresholdValue(centredLabel(widget5, "labelThresholdValue", QStringLiteral("0")))
        , labelGainValue(centredLabel(widget5, "labelGainValue", QStringLiteral("0")))
        , labelFxIn(centredLabel(widget4, "labelFxIn", QStringLiteral("FX IN")))
        , labelFxOut(centredLabel(widget4, "labelFxOut", QStringLiteral("FX OUT")))
        , widgetVolumeMeter(named(new VolumeMeterS1M7(widget4), "widgetVolumeMeter"))
        , mutefxWidget(named(new QWidget(widget4), "mutefxWidget"))
        , pushButtonMuteFx(named(new QPushButton(mutefxWidget), "pushButtonMuteFx"))
    {
        // The panel has no name yet when its constructor creates the form, so this one is set
        // first and the constructor's own name replaces it later.
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("R74_PrivateWidget3"));
        form->resize(900, 649);
        form->setMinimumSize(393, 220);
        form->setWindowTitle(QStringLiteral("Form"));
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        frameMain->setObjectName(QStringLiteral("frameMain"));
        frameMain->setFrameShape(QFrame::NoFrame);
        frameMain->setFrameShadow(QFrame::Raised);
        verticalLayout->addWidget(frameMain);
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
        // The stretch factors add up to 393, the form's minimum width. The three middle sections
        // share one factor, which lets updateStyle() use a single width for their sheets.
        horizontalLayout_2->addWidget(widget1, 101);
        horizontalLayout_2->addWidget(widget2, 80);
        horizontalLayout_2->addWidget(widget5, 80);
        horizontalLayout_2->addWidget(widget3, 80);
        horizontalLayout_2->addWidget(widget4, 52);
        // Only the parent is set here; placeSends() gives the three widgets of each column their
        // geometry, as widget1 has no layout.
        for (size_t i = 0; i < kSendColumns.size(); ++i) {
            const SendColumn& column = kSendColumns[i];
            captions[i] = centredLabel(widget1, column.caption, QString::fromLatin1(column.text));
            sliders[i] = named(new QSlider(Qt::Vertical, widget1), column.slider);
            levelTexts[i] = centredLabel(widget1, column.levelText);
        }
        // Without this, clicked would report false each time and onMuteClicked() could never store
        // a mute.
        pushButtonMuteFx->setCheckable(true);
        EffectTypeFrame::build(mutefxWidget, QStringLiteral("gridLayout_4"), kMutePictures, { pushButtonMuteFx });
    }

    QVBoxLayout* verticalLayout;
    QFrame* frameMain;
    QHBoxLayout* horizontalLayout_2;
    QWidget* widget1;
    QWidget* widget2;
    QWidget* widget5;
    QWidget* widget3;
    QWidget* widget4;
    std::array<QLabel*, 5> captions {};
    std::array<QSlider*, 5> sliders {};
    std::array<QLabel*, 5> levelTexts {};
    QPushButton* pushButtonNC3;
    QLabel* labelThresholdValue;
    QLabel* labelGainValue;
    QLabel* labelFxIn;
    QLabel* labelFxOut;
    VolumeMeterS1M7* widgetVolumeMeter;
    QWidget* mutefxWidget;
    QPushButton* pushButtonMuteFx;
};

} // namespace Ui

// The form is created in the initializer list, since the sections built in the body need its
// widgets as parents. Both observers start with an empty name and get the real one from setName().
R74_PrivateWidget3::R74_PrivateWidget3(QWidget* parent, const QString& name)
    : EffectBase(parent)
    , WorkspaceObserver(QString())
    , AppSettingsObserver(QString())
    , ui(new Ui::R74_PrivateWidget3(this))
{
    mNoiseReduction = std::make_unique<NoiseReductionSection>(ui->widget2, *this, *this,
                                                              NoiseReductionSection::Rules { true, true });
    using Value = ReverbSection::Value;
    mReverb = std::make_unique<ReverbSection>(ui->widget3, *this, *this,
                                              QList<Value> { Value::Room, Value::DryWet, Value::Decay, Value::Width });
    mCompressor = std::make_unique<CompressorFrontSection>(ui->widget5, *this);
    mNoiseReduction->setLanguage(QStringLiteral("English"));
    mReverb->setLanguage(QStringLiteral("English"));
    // Has to follow setLanguage(), so that the caption with the trailing space is the one that
    // stays.
    mReverb->labelDry->setText(QStringLiteral("Dry "));

    setStyleSheet(QStringLiteral("QWidget {   color: rgb(161, 161, 161);}"));
    setObjectName(name);
    ui->widgetVolumeMeter->setBackgroundColor(Qt::transparent);
    ui->widgetVolumeMeter->setWidthRatio(13, 24, 26);
    ui->widgetVolumeMeter->setHeightRatio(2, 2, 96, 0);
    ui->widgetVolumeMeter->setScaleLineHidden(true);
    mCompressor->buttonMore->raise();
    mNoiseReduction->dial->setInactiveColor(kInactiveDial);
    mReverb->dialDryWet->setInactiveColor(kInactiveDial);

    // One slot per send, in SendIndex order, so that slider i reports to the slot which passes on
    // index i.
    const std::array<void (R74_PrivateWidget3::*)(int), SendCount> sliderSlots {
        &R74_PrivateWidget3::in_sliderInput1_valueChanged, &R74_PrivateWidget3::in_sliderInput2_valueChanged,
        &R74_PrivateWidget3::in_sliderAux_valueChanged, &R74_PrivateWidget3::in_sliderBluetooth_valueChanged,
        &R74_PrivateWidget3::in_sliderOtg_valueChanged
    };
    for (size_t i = 0; i < mSends.size(); ++i) {
        Send& send = mSends[i];
        send.caption = ui->captions[i];
        send.slider = ui->sliders[i];
        send.levelText = ui->levelTexts[i];
        send.slider->setPageStep(1);
        send.slider->installEventFilter(this);
        // Set before the connection below, so that a value moved by the new range could not be
        // stored as if the user had chosen it.
        send.slider->setRange(kSendMinimum, kSendMaximum);
        connect(send.slider, &QSlider::valueChanged, this, sliderSlots[i]);
    }

    // The new level is stored before apply() runs, the same order as for the sends and the reverb
    // dials.
    connect(mNoiseReduction->dial, &DialS1M5::valueChanged, this, [this](float v) {
        mNoiseReduction->storeLevel(v);
        apply();
    });
    for (Value value : ReverbSection::kValues) {
        // The cast selects the base class signal, so one connection serves whatever dial type
        // dialOf() returns. value is captured by copy because the loop variable is gone when the
        // dial moves.
        connect(static_cast<DialBase*>(mReverb->dialOf(value)), &DialBase::valueChanged, this, [this, value](float v) {
            mReverb->storeValue(value, v);
            apply();
        });
    }
    connect(ui->pushButtonMuteFx, &QPushButton::clicked, this, &R74_PrivateWidget3::onMuteClicked);
    // A moved compressor dial only renews its text here. Unlike the other dials it neither stores
    // a value nor calls apply().
    connect(mCompressor->dialThreshold, &DialS1M1::valueChanged, this,
            [this](float v) { ui->labelThresholdValue->setText(valueText(v)); });
    connect(mCompressor->dialGain, &DialS1M1::valueChanged, this,
            [this](float v) { ui->labelGainValue->setText(valueText(v)); });
    ui->pushButtonNC3->hide();
    // updateStyle() is reached only through this filter, so without it fonts and slider sheets
    // would never be fitted.
    mCompressor->title->installEventFilter(this);
}

R74_PrivateWidget3::~R74_PrivateWidget3()
{
    // The sections' widgets are the form's; their connections die with them.
    mReverb.reset();
    mCompressor.reset();
    mNoiseReduction.reset();
    // Ui holds plain pointers, so this frees the struct alone; the widgets belong to their Qt
    // parents.
    delete ui;
}

// Three names have to move together: the object name that goes out with attributeChanged, the
// group name and the observer name.
R74_PrivateWidget3& R74_PrivateWidget3::setName(const QString& name)
{
    setObjectName(name);
    setGroupName(name);
    setObserverName(name);
    return *this;
}

R74_PrivateWidget3& R74_PrivateWidget3::setFont(const QFont& font)
{
    mFont = font;
    QWidget::setFont(mFont);
    // findChildren() searches the whole tree, so the sections' widgets are reached too. Fitted
    // sizes come from updateStyle(), which starts from mFont.
    for (QWidget* child : findChildren<QWidget*>())
        child->setFont(mFont);
    return *this;
}

R74_PrivateWidget3& R74_PrivateWidget3::setStateFlag(bool on)
{
    // Read only by restoreEffects(), so it has to be set before loadFromWorkspace() to count for
    // that load.
    mStateFlag = on;
    return *this;
}

R74_PrivateWidget3& R74_PrivateWidget3::setPageCurrent(bool current)
{
    // Decides in setSendLevel() whether a reported level is also stored, so it has to be right
    // before levels arrive.
    mPageCurrent = current;
    return *this;
}

QString R74_PrivateWidget3::getLevelText(int level)
{
    // Examples: -90 gives the infinity text, -12 gives "-12", 0 gives "0" without a sign and 5
    // gives "+5".
    if (level == kSendMinimum)
        return QStringLiteral("-∞");
    if (level > 0)
        return QStringLiteral("+") + QString::number(level);
    return QString::number(level);
}

int R74_PrivateWidget3::defaultLevelOf(SendIndex index) const
{
    // The two inputs share one default and AUX, BT and OTG the other. Loading, an unusable stored
    // level and a double click all take it from here.
    return index == Input1 || index == Input2 ? mDefaultInputLevel : mDefaultExternalLevel;
}

// The stored level within the sliders' range, else the send's default.
int R74_PrivateWidget3::storedLevel(SendIndex index)
{
    const QString key = QString::fromLatin1(kSendColumns[size_t(index)].key);
    return int(WorkspaceNumber::read(*this, key, kSendMinimum, kSendMaximum, defaultLevelOf(index)));
}

void R74_PrivateWidget3::onSendMoved(SendIndex index, int value)
{
    mSends[size_t(index)].levelText->setText(getLevelText(value));
    // Has to come before apply(), which reads the level back from the workspace through
    // storedLevel(); the other way round it would work with the old one.
    saveValue(QString::fromLatin1(kSendColumns[size_t(index)].key), value);
    apply();
}

// The five slots differ only in the index they pass on.
void R74_PrivateWidget3::in_sliderInput1_valueChanged(int value)
{
    onSendMoved(Input1, value);
}

void R74_PrivateWidget3::in_sliderInput2_valueChanged(int value)
{
    onSendMoved(Input2, value);
}

void R74_PrivateWidget3::in_sliderAux_valueChanged(int value)
{
    onSendMoved(Aux, value);
}

void R74_PrivateWidget3::in_sliderBluetooth_valueChanged(int value)
{
    onSendMoved(Bluetooth, value);
}

void R74_PrivateWidget3::in_sliderOtg_valueChanged(int value)
{
    onSendMoved(Otg, value);
}

// On the Live page the slider's own reaction stores the level and applies,
// which does not send it back. Off that page the open workspace is another
// page's, which keeps no group of this panel: the slider and its text follow
// without storing or applying. A level outside the slider's range shows at
// its end, and the device keeps its own: the cache holds the device's level
// with the shown one standing for it, so nothing is sent back.
void R74_PrivateWidget3::setSendLevel(SendIndex index, int level)
{
    Send& send = mSends[size_t(index)];
    const int shown = ReportRange::clamp(level, kSendMinimum, kSendMaximum, "R74_PrivateWidget3::setSendLevel");
    // Has to come before setValue(), which runs onSendMoved() and apply() before it returns; they
    // would otherwise compare with an outdated cache. A reported 20, for example, is shown as 12
    // and recorded as the pair 20 and 12.
    send.sent.setReported(level, shown);
    if (mPageCurrent) {
        send.slider->setValue(shown);
        return;
    }
    // With the signals blocked onSendMoved() does not run, so the text has to be set by hand
    // below.
    const QSignalBlocker blocker(send.slider);
    send.slider->setValue(shown);
    send.levelText->setText(getLevelText(shown));
}

// Like the panel's other chained setters it returns the panel itself, so calls can be strung
// together.
R74_PrivateWidget3& R74_PrivateWidget3::setInput1Level(int level)
{
    setSendLevel(Input1, level);
    return *this;
}

R74_PrivateWidget3& R74_PrivateWidget3::setInput2Level(int level)
{
    setSendLevel(Input2, level);
    return *this;
}

R74_PrivateWidget3& R74_PrivateWidget3::setAuxLevel(int level)
{
    setSendLevel(Aux, level);
    return *this;
}

R74_PrivateWidget3& R74_PrivateWidget3::setBluetoothLevel(int level)
{
    setSendLevel(Bluetooth, level);
    return *this;
}

R74_PrivateWidget3& R74_PrivateWidget3::setOtgLevel(int level)
{
    setSendLevel(Otg, level);
    return *this;
}

R74_PrivateWidget3& R74_PrivateWidget3::setNoiseReduction(int level)
{
    mNoiseReduction->setNoiseReduction(level);
    return *this;
}

R74_PrivateWidget3& R74_PrivateWidget3::setNoiseReductionType(const QString& type, bool showLevel)
{
    mNoiseReduction->setNoiseReductionType(type, showLevel);
    return *this;
}

R74_PrivateWidget3& R74_PrivateWidget3::setDryWet(float value)
{
    mReverb->setValue(ReverbSection::Value::DryWet, value);
    return *this;
}

R74_PrivateWidget3& R74_PrivateWidget3::setRoom(float value)
{
    mReverb->setValue(ReverbSection::Value::Room, value);
    return *this;
}

R74_PrivateWidget3& R74_PrivateWidget3::setDecay(float value)
{
    mReverb->setValue(ReverbSection::Value::Decay, value);
    return *this;
}

R74_PrivateWidget3& R74_PrivateWidget3::setReverbType(const QString& type, bool showValues)
{
    mReverb->setReverbType(type, showValues);
    return *this;
}

R74_PrivateWidget3& R74_PrivateWidget3::setWidth(float value)
{
    mReverb->setValue(ReverbSection::Value::Width, value);
    return *this;
}

R74_PrivateWidget3& R74_PrivateWidget3::setVolumeFXRight(int level)
{
    ui->widgetVolumeMeter->setVolumeLeft(level);
    return *this;
}

R74_PrivateWidget3& R74_PrivateWidget3::setVolumeFXLeft(int level)
{
    ui->widgetVolumeMeter->setVolumeRight(level);
    return *this;
}

R74_PrivateWidget3& R74_PrivateWidget3::setBypass(bool bypassed, bool emitSignal)
{
    // emitSignal is handed on to the section here, whereas setThreshold() and setGain() pass false
    // and emit from the panel.
    mCompressor->setBypass(bypassed, emitSignal);
    return *this;
}

R74_PrivateWidget3& R74_PrivateWidget3::setThreshold(float value, bool emitSignal)
{
    // The section is kept silent so that the signal below, with this panel's object name, is the
    // one sent for the change. The text is set directly, as a dial that already stands at the
    // value may not report it.
    mCompressor->setThreshold(value, false);
    ui->labelThresholdValue->setText(valueText(value));
    if (emitSignal)
        emit attributeChanged(objectName(), QStringLiteral("Threshold"), valueText(value));
    return *this;
}

R74_PrivateWidget3& R74_PrivateWidget3::setGain(float value, bool emitSignal)
{
    mCompressor->setGain(value, false);
    ui->labelGainValue->setText(valueText(value));
    if (emitSignal)
        emit attributeChanged(objectName(), QStringLiteral("Gain"), valueText(value));
    return *this;
}

void R74_PrivateWidget3::setCompressCurve(QList<QPointF>& CurveGreen, QList<QPointF>& CurveRed,
                                          QList<QPointF>& CurveGray, QPointF& handle, const QString& shownHandle,
                                          const QString& hiddenHandle)
{
    mCompressor->setCompressCurve(CurveGreen, CurveRed, CurveGray, handle, shownHandle, hiddenHandle);
}

QString R74_PrivateWidget3::valueText(float value)
{
    // Six significant digits hide the rounding error of float: 0.1f, which is 0.100000001 as a
    // double, becomes "0.1".
    return QString::number(double(value), 'g', 6);
}

void R74_PrivateWidget3::onMuteClicked(bool checked)
{
    // Stored first, because apply() reads the mute state from the workspace and not from the
    // button.
    saveValue(kMuteKey, checked);
    apply();
    updateMuteImage(checked);
}

void R74_PrivateWidget3::updateMuteImage(bool muted)
{
    // Picture 1 stands for muted and 0 for not muted. The count has to be the one given to
    // EffectTypeFrame::build().
    EffectTypeFrame::showPicture(ui->mutefxWidget, kMutePictures, muted ? 1 : 0);
}

// The enabled flag is not consulted: the panel is never switched off.
void R74_PrivateWidget3::apply()
{
    // The types have flags of their own and are handled before the loaded check, so they don't
    // depend on isLoaded().
    if (mApplyNoiseReductionType)
        mNoiseReduction->sendType();
    if (mApplyReverbType)
        mReverb->sendType();
    if (!isLoaded())
        return;
    mNoiseReduction->sendValues();
    mReverb->sendValues();
    // Passed on as a number, 1 for muted and 0 for not muted.
    StripSend::changed(*this, mSentMuteFX, kMuteKey, int(loadValue(kMuteKey).toBool()));
    for (size_t i = 0; i < mSends.size(); ++i) {
        const QString key = QString::fromLatin1(kSendColumns[i].key);
        StripSend::changed(*this, mSends[i].sent, key, storedLevel(SendIndex(i)));
    }
}

// The sliders' reactions store and apply, but with the loaded flag and both
// type checks off nothing can be sent.
void R74_PrivateWidget3::restoreSendsAndMute()
{
    for (size_t i = 0; i < mSends.size(); ++i) {
        const int level = storedLevel(SendIndex(i));
        // Emits nothing if the slider already stands at the level, for example a new slider at 0
        // with a stored 0. The text is therefore set separately.
        mSends[i].slider->setValue(level);
        mSends[i].levelText->setText(getLevelText(level));
    }
    const bool muted = loadValue(kMuteKey).toBool();
    // setChecked() does not emit clicked, so onMuteClicked() stays out of it: nothing is stored
    // again, and the picture has to be changed by hand.
    ui->pushButtonMuteFx->setChecked(muted);
    updateMuteImage(muted);
}

void R74_PrivateWidget3::restoreEffects()
{
    const QString noiseReductionType = mNoiseReduction->storedType();
    const QString reverbType = mReverb->storedType();
    // The loaded flag follows mStateFlag for the rest of the load. With it off, the sections keep
    // the bypass look that loadFromWorkspace() gave them, and the closing apply() stops at its
    // loaded check.
    setLoaded(mStateFlag);
    if (!mStateFlag)
        return;
    mNoiseReduction->restore(noiseReductionType);
    mReverb->restore(reverbType);
    // Both types are emitted only after both sections are restored. apply() can't do it during a
    // load, as its type flags are off.
    mNoiseReduction->emitType();
    mReverb->emitType();
}

void R74_PrivateWidget3::loadFromWorkspace()
{
    mNoiseReduction->resetForLoad();
    mReverb->resetForLoad();
    // The caches describe the values from before the load. Left in place, they would be compared
    // with the newly loaded ones in the closing apply().
    mSentMuteFX.reset();
    for (Send& send : mSends)
        send.sent.reset();
    StripLoad::Defaults defaults { { QStringLiteral("ChannelName"), channelNameDefault() } };
    NoiseReductionSection::appendDefaults(defaults);
    ReverbSection::appendDefaults(defaults);
    defaults.append({ kMuteKey, false });
    // The same defaults serve as fallback in storedLevel(), so a missing level and one out of
    // range end at the same value.
    for (size_t i = 0; i < kSendColumns.size(); ++i)
        defaults.append({ QString::fromLatin1(kSendColumns[i].key), defaultLevelOf(SendIndex(i)) });
    // Has to run before anything is read back, so that the restoring below finds a complete group.
    StripLoad::prepareGroup(*this, defaults);

    mReverb->showBypassLook();
    mNoiseReduction->showBypassLook();
    // All three flags have to be off before the sliders move. Each setValue() can call apply(),
    // which would otherwise send while later sends still show their old levels.
    setLoaded(false);
    mApplyNoiseReductionType = false;
    mApplyReverbType = false;
    restoreSendsAndMute();
    restoreEffects();
    // Sends values only if restoreEffects() left the loaded flag on. The type flags are still off,
    // so the types are not sent a second time.
    apply();
    // From here on user changes are sent, whatever mStateFlag says.
    setLoaded(true);
    mApplyNoiseReductionType = true;
    mApplyReverbType = true;
}

void R74_PrivateWidget3::settingsChanged(QString, QString attribute, QString value)
{
    // The noise reduction section acts as the gate: if its setLanguage() returns false, none of
    // the other texts change either.
    if (attribute != QStringLiteral("Language") || !mNoiseReduction->setLanguage(value))
        return;
    mReverb->setLanguage(value);
    // Any accepted language other than English gets the Chinese texts.
    const bool english = value == QStringLiteral("English");
    for (const PanelText& text : kPanelTexts)
        findChild<QLabel*>(QString::fromLatin1(text.widget))
            ->setText(english ? QString::fromUtf8(text.english) : QString::fromUtf8(text.chinese));
    mCompressor->setLanguage(value);
}

bool R74_PrivateWidget3::eventFilter(QObject* watched, QEvent* event)
{
    // The title's new size is the sign that the layout has changed. The event is not consumed and
    // still goes on to the base class.
    if (watched == mCompressor->title && event->type() == QEvent::Resize) {
        updateStyle();
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        for (size_t i = 0; i < mSends.size(); ++i) {
            if (watched == mSends[i].slider) {
                // Signals are not blocked, so the default takes the normal path through
                // onSendMoved() and is stored and applied.
                mSends[i].slider->setValue(defaultLevelOf(SendIndex(i)));
                // Consumes the double click, so the slider doesn't treat it as a press and move
                // away from the default.
                return true;
            }
        }
    }
    return EffectBase::eventFilter(watched, event);
}

void R74_PrivateWidget3::showEvent(QShowEvent* event)
{
    EffectBase::showEvent(event);
    // Done at each show, because the band is looked for among the ancestors and the panel may have
    // been given another parent meanwhile.
    matchMeterToBand();
    // A null event means a layout pass without a real resize; resizeEvent() then leaves out the
    // base class.
    resizeEvent(nullptr);
}

// Nothing between the band and the meter paints, so the meter painted in the
// band's colour looks as a transparent one does; being opaque, its level
// changes stop at it instead of repainting the band and the page behind it.
void R74_PrivateWidget3::matchMeterToBand()
{
    // The search goes upwards and stops at the nearest band. With none above the panel the meter
    // is transparent.
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (const auto* band = qobject_cast<const StripBandCore*>(ancestor)) {
            ui->widgetVolumeMeter->setBackgroundColor(band->backgroundColor());
            return;
        }
    }
    ui->widgetVolumeMeter->setBackgroundColor(Qt::transparent);
}

void R74_PrivateWidget3::resizeEvent(QResizeEvent* event)
{
    if (event)
        EffectBase::resizeEvent(event);
    // 1.2 % of the height, rounded down: at a height of 220 the gap is 2 pixels.
    ui->horizontalLayout_2->setSpacing(int(ui->frameMain->height() / 100.0 * 1.2));
    // The new spacing moves the sections now, so the hand layout below
    // starts from their final sizes.
    ui->horizontalLayout_2->activate();
    placeSends();
    mNoiseReduction->place(ui->widget2->size(), 0.06, mFont);
    mReverb->place(ui->widget3->size(), mFont);
    // Has to follow the placing of the noise reduction section, whose bypass frame lends its size
    // to the mute frame.
    placeMeter();
    // Comes last because it can resize the compressor's title and so start updateStyle(), which
    // reads the geometry of the sends, the sections and the mute button.
    placeCompressor();
}

// Five equal columns of 19 % of the section's width with six equal gaps.
void R74_PrivateWidget3::placeSends()
{
    const float w = float(ui->widget1->width());
    const float h = float(ui->widget1->height());
    const float column = w * 0.19f;
    // At a width of 600 a column is 114 and a gap 5, so the second column starts at 124. Its
    // slider takes the middle 60 %, from 146 with a width of 68. Caption, slider and level text
    // share the height as 8, 87 and 5 %.
    const float gap = (w - 5 * column) / 6;
    for (size_t i = 0; i < mSends.size(); ++i) {
        const float x = (column + gap) * float(i) + gap;
        mSends[i].caption->setGeometry(int(x), 0, int(column), int(h * 0.08f));
        mSends[i].slider->setGeometry(int(x + column * 0.2f), int(h * 0.08f), int(column * 0.6f), int(h * 0.87f));
        mSends[i].levelText->setGeometry(int(x), int(h * 0.95f), int(column), int(h * 0.05f));
    }
}

// The front's own layout, the value texts under the two knobs.
void R74_PrivateWidget3::placeCompressor()
{
    const QSize size = ui->widget5->size();
    mCompressor->place(size);
    const int h = size.height();
    // The pair type is spelled out because the dials and labels have to meet in one list type.
    for (auto [dial, value] : { std::pair<QWidget*, QLabel*> { mCompressor->dialThreshold, ui->labelThresholdValue },
                                std::pair<QWidget*, QLabel*> { mCompressor->dialGain, ui->labelGainValue } }) {
        const QRect knob = dial->geometry();
        // QRect::bottom() is the last row inside the knob. With a section height of 500 and a knob
        // ending at row 179, the text starts at 184 and is 20 high.
        value->setGeometry(knob.x(), knob.bottom() + int(h * 0.01), knob.width(), int(h * 0.04));
    }
}

void R74_PrivateWidget3::placeMeter()
{
    const int w = ui->widget4->width();
    const int h = ui->widget4->height();
    ui->labelFxIn->setGeometry(0, 0, int(w * 0.5), int(h * 0.08));
    ui->labelFxOut->setGeometry(int(w * 0.5), 0, int(w * 0.5), int(h * 0.08));
    const QSize mute = mNoiseReduction->bypassFrame->size();
    const int muteTop = int(h * 0.88);
    ui->mutefxWidget->setGeometry((w - mute.width()) / 2, muteTop, mute.width(), mute.height());
    // The meter ends where the MUTE frame begins.
    const int meterTop = int(h * 0.1);
    // At a height of 500 the mute frame starts at 440 and the meter at 50. The wanted 395 is cut
    // to 390, so the meter ends at 440 and doesn't run under the frame.
    ui->widgetVolumeMeter->setGeometry(
        int(w * 0.16), meterTop, int(w * 0.68), std::min(int(h * 0.79), muteTop - meterTop));
}

// Each title fit leaves its size in mFont, where the next one starts.
void R74_PrivateWidget3::fitTitle(QWidget* title, double heightRatio)
{
    mFont.setPointSize(StripFont::nameFieldPointSize(mFont, int(title->height() * heightRatio), 0));
    title->setFont(StripFont::shownIn(mFont, title));
}

void R74_PrivateWidget3::updateStyle()
{
    for (const Send& send : mSends)
        fitTitle(send.caption, 1);
    fitTitle(mReverb->title, 1);
    fitTitle(mCompressor->title, 1);
    fitTitle(ui->labelFxIn, 0.8);
    fitTitle(ui->labelFxOut, 0.8);
    // Fitted last, so its size is the one mFont holds when the level texts, captions and buttons
    // are worked out below. Changing the order of the fits can change those sizes.
    fitTitle(mNoiseReduction->title, 1);

    const GlobalFont& fonts = GlobalFont::instance();
    for (const Send& send : mSends) {
        // Each level text is fitted to its own words and rectangle on a copy, so mFont stays as
        // the titles left it. The lower limit of 1 is needed because QFont rejects point sizes of
        // zero or less.
        QFont level(mFont);
        level.setPointSize(
            std::max(1, fonts.getSuitablePointSizeInRect(mFont, send.levelText->text(), send.levelText->geometry())));
        send.levelText->setFont(level);
    }

    QLabel* room = mReverb->labelRoomSize;
    // One label sets the size for the whole group, so captions and value texts look alike across
    // the sections.
    QFont captions = EffectPanelStyle::captionFont(mFont, room->text(), room->geometry());
    for (QWidget* caption : std::initializer_list<QWidget*> {
             mReverb->labelDry, mReverb->labelWet, room, mReverb->labelDecayRate, mReverb->labelWidth,
             mNoiseReduction->caption, mCompressor->labelThreshold, mCompressor->labelThresholdLarge,
             mCompressor->labelThresholdSmall, ui->labelThresholdValue, mCompressor->labelGain,
             mCompressor->labelGainMin, mCompressor->labelGainMax, ui->labelGainValue, mCompressor->buttonMore })
        caption->setFont(captions);

    QFont buttons(captions);
    // The mute button's height decides for all the buttons, again to keep one size in every
    // section.
    buttons.setPointSize(
        std::max(1, fonts.getSuitablePointSize(mFont, int(ui->pushButtonMuteFx->height() * 0.8))));
    for (QPushButton* button :
         { mNoiseReduction->buttonNC1, mNoiseReduction->buttonNC2, ui->pushButtonNC3, mNoiseReduction->buttonBypass,
           mReverb->buttonStudio, mReverb->buttonLive, mReverb->buttonHall, mReverb->buttonBypass,
           ui->pushButtonMuteFx, mCompressor->buttonBypass })
        button->setFont(buttons);

    // Has to be renewed after each new width, since sliderSheet() writes fixed pixel sizes.
    for (const Send& send : mSends)
        StyleSheet::set(send.slider, sliderSheet(send.slider->width()));

    const QString darkHead = QStringLiteral("QWidget {   background-color: #161616;   border-radius: 8px;}"
                                            "QLabel{background:transparent}");
    // One width for all three sheets keeps their heads alike, even if rounding in the layout makes
    // the sections differ by a pixel.
    const int noiseReductionWidth = ui->widget2->width();
    for (QWidget* section : { ui->widget2, ui->widget3, ui->widget5 })
        StyleSheet::set(section, EffectPanelStyle::sheetWithHead(darkHead, noiseReductionWidth));
    StyleSheet::set(ui->widget4, QStringLiteral("QWidget {   background-color: transparent;   border-radius: 8px;}")
                                 + EffectPanelStyle::buttonSheet());
    StyleSheet::set(mCompressor->buttonMore, QStringLiteral("background:rgba(60, 60, 60, 1);border-radius:2px"));
}
