/*
 * Keeps the dialog's controls, its CompressorTool, the stored values and the emitted signals in
 * step. A setter first brings a value into its dial's range; from there it takes much the same
 * path as a dial moved by hand: to mTool, to saveValue, which stores and perhaps reports it, and
 * to refreshChart. loadFromWorkspace runs through the same setters with reporting on. The dials'
 * object names double as storage keys, so the constructor renames the dials before setUpDials
 * looks them up. Layout is measured from the content widget and put off while the window is
 * hidden.
 */
#include "editors/CompressorS1M1.h"

#include "app/GlobalFont.h"
#include "app/WorkspaceNumber.h"
#include "device/ReportRange.h"
#include "dsp/CompressorTool.h"
#include "editors/CompressorS1M1Form.h"
#include "widgets/controls/DialS1M5.h"
#include "widgets/display/Chart.h"
#include "widgets/display/CompressorCurveChart.h"
#include "widgets/display/HiddenLayout.h"
#include "widgets/display/StyleSheet.h"
#include "widgets/display/VolumeMeterS1M1.h"
#include "widgets/display/VolumeMeterS1M6.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kShadowWidth = 5;
constexpr int kBaseWidth = 522;
constexpr int kBaseHeight = 336;

const QString kSwitch = QStringLiteral("Switch");
const QString kGainAuto = QStringLiteral("GainAuto");
const QString kThreshold = QStringLiteral("Threshold");
const QString kAttack = QStringLiteral("Attack");
const QString kRelease = QStringLiteral("Release");
const QString kRatio = QStringLiteral("Ratio");
const QString kGain = QStringLiteral("Gain");
const QString kMix = QStringLiteral("Mix");

const char* const kSwitchStyle = "QPushButton { border: none; background: transparent; image: "
                                 "url(:/Icon/autoStartUnchecked.svg); }QPushButton:checked { image: "
                                 "url(:/Icon/autoStart.svg); }";
const char* const kCloseStyle = "QPushButton { border: none; background: transparent; image: url(:/Icon/close.svg); }";
const char* const kAutoStyle = "QPushButton{color:rgba(90, 90, 90, 1)}QPushButton:checked{color:rgba(67, 207, 124, 1)}";
const char* const kTextStyle = "color:rgb(222, 222, 222);";

// One dial as the dialog sets it up: its values, default, unit and look.
struct DialSetup
{
    // A reference, so the key has to outlive the entry; the file-level strings used in setUpDials
    // do.
    const QString& key;
    int mode;
    // The two bounds reach a dial only through setRange, so entries whose dial gets a value list
    // leave both at 0.
    float minimum;
    float maximum;
    float defaultValue;
    const char* suffix;
    int decimals;
    bool sign;
    bool plusInfinity;
};

} // namespace

// ---- Value lists ------------------------------------------------------------

// std::round rounds halves away from zero.
QList<float> CompressorS1M1::buildTaperList(int a, int b, int c, int n)
{
    QList<float> list;
    // The bounds must satisfy 0 < a < c < b, with at least two entries. Then both inner logarithms
    // below are positive, their quotient lies between 0 and 1, and power comes out positive.
    // Anything else gives a warning and an empty list.
    if (n < 2 || a <= 0 || b <= a || c <= a || c >= b) {
        qWarning() << "CompressorS1M1::buildTaperList //refused the bounds" << a << b << c << n;
        return list;
    }
    // power is chosen so that half the travel lands on c: 0.5 raised to it equals log(c / a) /
    // log(b / a). For a = 1, b = 500 and c = 100 that quotient is about 0.741 and power about
    // 0.432.
    const double span = double(b) / a;
    const double power = std::log(std::log(double(c) / a) / std::log(span)) / std::log(0.5);
    for (int i = 0; i < n; ++i) {
        const double position = std::pow(double(i) / (n - 1), power);
        list.append(float(int(std::round(std::pow(span, position) * a))));
    }
    // Carries the largest value so far forward, so that no entry lies below the one before it.
    for (int j = 1; j < n; ++j) {
        if (list.at(j - 1) > list.at(j))
            list[j] = list.at(j - 1);
    }
    // With an even n no index falls exactly on half the travel. In the example with 100 entries,
    // index 50 sits at 50/99 and computes to 102, so it is overwritten with 100; its neighbours 98
    // and 106 keep the list rising.
    list[n / 2] = float(c);
    return list;
}

QList<float> CompressorS1M1::buildRatioList()
{
    QList<float> list;
    float x = 1.0f;
    do {
        // Rounding to a tenth before the next entry is derived keeps float errors from adding up,
        // so the loop still takes in 4.0 as its 31st entry.
        const float entry = float(std::round(double(x) * 10) / 10);
        list.append(entry);
        x = float(entry + 0.1);
    } while (x <= 4.0f);

    // With 31 entries so far, base is the 30th root of about 12.75, a growth of some 8.9 percent
    // per step: 4.0, 4.4, 4.7 and so on up to 51.
    const qsizetype count = list.size();
    const double base = std::pow(12.749968125079688, 1.0 / double(count - 1));
    float last = list.last();
    for (qsizetype k = 0; k < count; ++k) {
        const double x = k == count - 1 ? 51.0 : std::pow(base, double(k)) * 4.00001;
        const float entry = float(std::round(x * 10) / 10);
        const float a = entry + 1.0f;
        const float b = last + 1.0f;
        // Skips an entry equal to the previous one within one part in 100000. Step 0 gives the 4.0
        // that the first loop ended with, so 30 of the 31 steps are added and the list has 61
        // entries.
        if (std::fabs(a - b) * 100000.0f <= std::min(std::fabs(a), std::fabs(b)))
            continue;
        list.append(entry);
        last = entry;
    }
    return list;
}

// ---- Construction -----------------------------------------------------------

CompressorS1M1::CompressorS1M1(const QString& name, QWidget* parent)
    : FramelessWindow(parent, 1)
    , AppSettingsObserver(name)
    , WorkspaceObserver(name)
    , mWidget(new QWidget(contentFrame()))
    , mTool(std::make_unique<CompressorTool>(-48, 0, -48, 0))
{
    setObjectName(name);
    mWidget->setObjectName(QStringLiteral("mWidget"));
    ui = std::make_unique<CompressorS1M1Form>(mWidget);
    setContentWidget(mWidget);
    setDragArea(ui->widgetTop);
    setShadowWidth(kShadowWidth);
    setResizable(false);

    // mDials and keys are matched by index, so both must keep the same order. The new names
    // replace those given by the form.
    mDials = { ui->dialThreshold, ui->dialAttack, ui->dialGain, ui->dialRatio, ui->dialRelease, ui->dialMix };
    const QStringList keys { kThreshold, kAttack, kGain, kRatio, kRelease, kMix };
    for (int i = 0; i < mDials.size(); ++i)
        mDials.at(i)->setObjectName(keys.at(i));
    ui->buttonSwitch->setObjectName(kSwitch);
    ui->buttonAuto->setObjectName(kGainAuto);

    CompressorCurveChart::setUp(ui->compressorChart);
    applyStyles();
    fillTexts();
    setUpChartAndMeters();
    setUpDials();

    mTool->setThreshold(ui->dialThreshold->value());
    mTool->setRatio({ ui->dialRatio->value(), 1 });
    mTool->setAttack(ui->dialAttack->value());
    mTool->setRelease(ui->dialRelease->value());
    mTool->setGain(ui->dialGain->value());
    mTool->setGainAuto(ui->buttonAuto->isChecked());
    mTool->setMix(ui->dialMix->value());
    // Connected after the defaults are in place, so setting up the dials neither stores nor
    // reports anything. For the same reason the tool is given its starting values directly above.
    connectControls();
}

// Defined here because unique_ptr needs the complete form and tool types to delete them, and the
// header only declares them.
CompressorS1M1::~CompressorS1M1() = default;

void CompressorS1M1::applyStyles()
{
    ui->widgetTop->layout()->setAlignment(Qt::AlignTop);
    ui->buttonSwitch->setStyleSheet(kSwitchStyle);
    ui->buttonClose->setStyleSheet(kCloseStyle);
    // A style sheet also reaches the children of its widget: bottomWidget passes the text colour
    // on to the captions, while the title, which sits under widgetTop, needs its own. The sheet of
    // buttonAuto takes precedence over the inherited colour.
    ui->labelTitle->setStyleSheet(kTextStyle);
    ui->bottomWidget->setStyleSheet(kTextStyle);
    ui->buttonAuto->setStyleSheet(kAutoStyle);
}

void CompressorS1M1::fillTexts()
{
    // settingsChanged looks up the inner keys by the value of a Language change, so their spelling
    // has to match that setting.
    const auto add = [this](QWidget* widget, const char* english, const char* chinese) {
        mTexts.insert(widget, { { QStringLiteral("English"), QString::fromUtf8(english) },
                                { QStringLiteral("Chinese"), QString::fromUtf8(chinese) } });
    };
    add(ui->labelTitle, "COMP", "压缩器");
    add(ui->labelThreshold, "Threshold", "阈值");
    add(ui->labelAttack, "Attack", "启动时间");
    add(ui->labelGain, "Gain", "增益");
    add(ui->labelRatio, "Ratio", "压缩比");
    add(ui->labelRelease, "Release", "释放时间");
    add(ui->labelMix, "Mix", "干湿比");
    add(ui->buttonAuto, "Auto", "自动");
}

void CompressorS1M1::setUpChartAndMeters()
{
    // volumeLeft is a VolumeMeterS1M6; the cast to the type of volumeRight gives the braced list a
    // single element type.
    for (VolumeMeterS1M1* meter : { static_cast<VolumeMeterS1M1*>(ui->volumeLeft), ui->volumeRight }) {
        meter->setBackgroundColor(Qt::transparent);
        meter->setScaleLineHidden(true);
        meter->setHeightRatio(-1, 3, 2, 1, 91, 3);
        meter->setWidthRatio(0, 25, 16, 50);
    }
    ui->compressMeter->setTextVisible(false);
}

void CompressorS1M1::setUpDials()
{
    // Static, so the lists are computed on first use and shared by later dialogs. Attack runs from
    // 1 to 500 ms with 100 in the middle, release from 1 to 2000 ms with 400.
    static const QList<float> attack = buildTaperList(1, 500, 100, 100);
    static const QList<float> release = buildTaperList(1, 2000, 400, 100);
    static const QList<float> ratio = buildRatioList();
    const QList<DialSetup> setups {
        { kThreshold, 0, -36, 0, -30, "dB", 0, true, false },
        { kAttack, 2, 0, 0, 5, "ms", 0, false, false },
        { kRelease, 2, 0, 0, 200, "ms", 0, false, false },
        { kRatio, 1, 0, 0, 4, ":1", 1, false, true },
        { kGain, 0, 0, 36, 0, "dB", 0, false, false },
        { kMix, 0, 0, 100, 100, "", 0, false, false },
    };
    for (const DialSetup& setup : setups) {
        // Found by object name, so each key in the table needs a dial of that name in mDials.
        DialS1M5* knob = dial(setup.key);
        knob->setValueMode(setup.mode);
        if (setup.key == kAttack)
            knob->setValueList(attack);
        else if (setup.key == kRelease)
            knob->setValueList(release);
        else if (setup.key == kRatio)
            knob->setValueList(ratio);
        else
            knob->setRange(setup.minimum, setup.maximum);
        knob->setDefault(setup.defaultValue);
        knob->setValue(setup.defaultValue);
        knob->setSuffix(QString::fromLatin1(setup.suffix));
        knob->setDecimals(setup.decimals);
        knob->setShowSign(setup.sign);
        knob->setShowPlusInfinity(setup.plusInfinity);
        knob->setEditable(true);
        knob->setEditPrecision(setup.decimals);
        knob->setEditFontScale(0.8);
        knob->setSizeText(QStringLiteral("+00000"));
    }
}

void CompressorS1M1::connectControls()
{
    connect(ui->buttonClose, &QPushButton::clicked, this, &QWidget::close);
    // setChecked does not emit clicked, so the setters can change the two check states without
    // running these slots.
    connect(ui->buttonSwitch, &QPushButton::clicked, this, &CompressorS1M1::onSwitchClicked);
    connect(ui->buttonAuto, &QPushButton::clicked, this, &CompressorS1M1::onAutoClicked);
    for (DialS1M5* knob : std::as_const(mDials))
        connect(knob, &DialS1M5::valueChanged, this, [this, knob](float value) { onDialValueChanged(knob, value); });
}

// Compares object names exactly and returns null for a key that belongs to no dial, such as Switch
// or GainAuto.
DialS1M5* CompressorS1M1::dial(const QString& key) const
{
    for (DialS1M5* knob : mDials) {
        if (knob->objectName() == key)
            return knob;
    }
    return nullptr;
}

// ---- Builder setters --------------------------------------------------------

void CompressorS1M1::setName(const QString& name)
{
    // The object name is also the first argument of attributeChanged and the marker key in
    // loadFromWorkspace, so a new name changes both.
    setObjectName(name);
    setObserverName(name);
    setGroupName(name);
}

void CompressorS1M1::setFont(const QFont& font)
{
    mFont = font;
}

void CompressorS1M1::setScaleFactor(double factor)
{
    // Static, so the base size is fixed at the first call, with the shadow width of that moment.
    // With 5 pixels on each side it is 532 by 346, and a factor of 1.5 makes 798 by 519; fractions
    // are cut off.
    static const QSize base(kBaseWidth + 2 * shadowWidth(), kBaseHeight + 2 * shadowWidth());
    setFixedSize(int(base.width() * factor), int(base.height() * factor));
    if (isHidden())
        mLayoutPending = true;
    else
        updateLayout();
}

void CompressorS1M1::layOutNow()
{
    // The exchange clears the mark while testing it, so one scale change leads to at most one
    // hidden layout. A visible window is left alone, as showEvent has already laid it out.
    if (!std::exchange(mLayoutPending, false) || !isHidden())
        return;
    layOutWhileHidden(this);
}

// The first show after a scale change lays out while hidden first, as the
// change itself once did: the children stand at their places when the
// window appears, not one event-loop turn later.
void CompressorS1M1::setVisible(bool visible)
{
    // Has to come before the base call, since layOutNow does its work only while the window is
    // still hidden.
    if (visible)
        layOutNow();
    FramelessWindow::setVisible(visible);
}

// ---- Storing and reporting --------------------------------------------------

void CompressorS1M1::setPageCurrent(bool current)
{
    mPageCurrent = current;
}

// Only the write depends on mPageCurrent; the saveValue overloads emit attributeChanged on other
// pages too.
void CompressorS1M1::store(const QString& key, const QVariant& value)
{
    if (mPageCurrent)
        WorkspaceObserver::saveValue(key, value);
}

// Both number overloads report six significant digits: 0.1f widened to double still reads 0.1, and
// the infinite ratio 1000000 reads 1e+06.
void CompressorS1M1::saveValue(const QString& key, float value, bool emitSignal)
{
    store(key, value);
    if (emitSignal)
        emit attributeChanged(objectName(), key, QString::number(double(value), 'g', 6));
}

void CompressorS1M1::saveValue(const QString& key, double value, bool emitSignal)
{
    store(key, value);
    if (emitSignal)
        emit attributeChanged(objectName(), key, QString::number(value, 'g', 6));
}

// A flag is stored as a bool but reported as 1 or 0.
void CompressorS1M1::saveValue(const QString& key, bool value, bool emitSignal)
{
    store(key, value);
    if (emitSignal)
        emit attributeChanged(objectName(), key, QString::number(value ? 1 : 0, 10));
}

// ---- User input -------------------------------------------------------------

void CompressorS1M1::onSwitchClicked(bool on)
{
    // mTool is not told about the switch, so the curve needs no redraw.
    saveValue(kSwitch, on, true);
}

void CompressorS1M1::onAutoClicked(bool on)
{
    ui->dialGain->setNeutral(on);
    // Comes before followToolGain, which asks the tool for its gain. That gain is reported ahead
    // of GainAuto. Turning Auto off leaves the dial's value as it is.
    mTool->setGainAuto(on);
    if (on)
        followToolGain(true);
    saveValue(kGainAuto, on, true);
    refreshChart();
}

void CompressorS1M1::onDialValueChanged(DialS1M5* knob, double value)
{
    if (knob == ui->dialGain) {
        // Moving the Gain dial by hand ends Auto, and GainAuto is reported as 0 before the new
        // gain goes out.
        if (ui->buttonAuto->isChecked()) {
            ui->buttonAuto->setChecked(false);
            mTool->setGainAuto(false);
            saveValue(kGainAuto, false, true);
        }
        mTool->setGain(value);
    } else if (knob == ui->dialThreshold) {
        mTool->setThreshold(value);
    } else if (knob == ui->dialRatio) {
        // value itself is replaced, so at the dial's maximum the tool, the storage and the report
        // all get 1000000, while a dial value of 4 stays 4.
        value = ratioForTool(value);
        mTool->setRatio({ value, 1 });
    } else if (knob == ui->dialAttack) {
        mTool->setAttack(value);
    } else if (knob == ui->dialRelease) {
        mTool->setRelease(value);
    } else {
        mTool->setMix(value);
    }
    // The make-up gain depends on threshold and ratio, so under Auto it follows them here, once
    // mTool has the new value. It is reported before the value that caused it.
    if ((knob == ui->dialThreshold || knob == ui->dialRatio) && ui->buttonAuto->isChecked())
        followToolGain(true);
    saveValue(knob->objectName(), value, true);
    refreshChart();
}

void CompressorS1M1::leaveAutoGain()
{
    // setGain calls this after saving the gain, so listeners hear of the gain first and then of
    // GainAuto as 0.
    ui->dialGain->setNeutral(false);
    mTool->setGainAuto(false);
    ui->buttonAuto->setChecked(false);
    saveValue(kGainAuto, false, true);
}

void CompressorS1M1::followToolGain(bool emitSignal)
{
    // The value to store is read back from the dial, so it is the one the dial took and not the
    // tool's raw gain.
    ui->dialGain->setValue(float(mTool->getGain(true)));
    saveValue(kGain, ui->dialGain->value(), emitSignal);
}

double CompressorS1M1::ratioForTool(double dialValue) const
{
    // Both sides are floats of the dial widened to double, so the comparison needs no tolerance.
    return dialValue == double(ui->dialRatio->maximum()) ? kInfiniteRatio : dialValue;
}

double CompressorS1M1::ratioForDial(double ratio) const
{
    // The reverse of ratioForTool. setRatio applies it before the range check, so an infinite
    // ratio arrives there as the dial's maximum and not as a value far outside.
    return ratio == kInfiniteRatio ? double(ui->dialRatio->maximum()) : ratio;
}

// ---- Setters for device reports and panel requests ---------------------------

void CompressorS1M1::setSwitch(bool on, bool emitSignal)
{
    ui->buttonSwitch->setChecked(on);
    saveValue(kSwitch, on, emitSignal);
}

double CompressorS1M1::inRangeOf(const DialS1M5* knob, double value, const char* where)
{
    // The bounds are read from the dial at each call, so setUpDials stays the one place that sets
    // them.
    return ReportRange::clamp(value, double(knob->minimum()), double(knob->maximum()), where);
}

void CompressorS1M1::setThreshold(double db, bool emitSignal)
{
    // Dial, tool and storage all get the value in range: a threshold of -40 becomes -36.
    db = inRangeOf(ui->dialThreshold, db, "CompressorS1M1::setThreshold");
    ui->dialThreshold->setValue(float(db));
    mTool->setThreshold(db);
    saveValue(kThreshold, db, emitSignal);
    // Under Auto the gain is reported even when emitSignal is false, although the threshold itself
    // is then only stored.
    if (emitSignal || ui->buttonAuto->isChecked())
        followToolGain(true);
    refreshChart();
}

// Under automatic gain the Gain dial follows the make-up gain the new ratio
// gives the curve, and a changed gain is sent as after a threshold.
void CompressorS1M1::setRatio(double ratio, bool emitSignal)
{
    ratio = inRangeOf(ui->dialRatio, ratioForDial(ratio), "CompressorS1M1::setRatio");
    ui->dialRatio->setValue(float(ratio));
    mTool->setRatio({ ratio, 1 });
    saveValue(kRatio, ratio, emitSignal);
    // Unlike after a threshold, a gain equal to the dial's is not sent again. emitSignal plays no
    // part: a changed gain is reported even if the ratio is not.
    if (ui->buttonAuto->isChecked() && !(float(mTool->getGain(true)) == ui->dialGain->value()))
        followToolGain(true);
    refreshChart();
}

void CompressorS1M1::setAttack(double ms, bool emitSignal)
{
    ms = inRangeOf(ui->dialAttack, ms, "CompressorS1M1::setAttack");
    ui->dialAttack->setValue(float(ms));
    mTool->setAttack(ms);
    saveValue(kAttack, ms, emitSignal);
    refreshChart();
}

void CompressorS1M1::setRelease(double ms, bool emitSignal)
{
    ms = inRangeOf(ui->dialRelease, ms, "CompressorS1M1::setRelease");
    ui->dialRelease->setValue(float(ms));
    mTool->setRelease(ms);
    saveValue(kRelease, ms, emitSignal);
    refreshChart();
}

void CompressorS1M1::setGain(double db, bool emitSignal)
{
    db = inRangeOf(ui->dialGain, db, "CompressorS1M1::setGain");
    ui->dialGain->setValue(float(db));
    mTool->setGain(db);
    saveValue(kGain, db, emitSignal);
    // A reporting gain takes over from Auto as a move by hand does. With emitSignal false Auto
    // stays on and the dial just shows the given gain.
    if (emitSignal && ui->buttonAuto->isChecked())
        leaveAutoGain();
    refreshChart();
}

// GainAuto itself is neither stored nor reported here; a caller that wants this does it
// separately, as loadFromWorkspace does. emitSignal covers only the gain that follows.
void CompressorS1M1::setGainAuto(bool on, bool emitSignal)
{
    ui->buttonAuto->setChecked(on);
    ui->dialGain->setNeutral(on);
    mTool->setGainAuto(on);
    if (on)
        followToolGain(emitSignal);
    refreshChart();
}

void CompressorS1M1::setMix(double percent, bool emitSignal)
{
    percent = inRangeOf(ui->dialMix, percent, "CompressorS1M1::setMix");
    ui->dialMix->setValue(float(percent));
    mTool->setMix(percent);
    saveValue(kMix, percent, emitSignal);
    refreshChart();
}

void CompressorS1M1::setVolumeLeft(int level)
{
    level = ReportRange::level(level, "CompressorS1M1::setVolumeLeft");
    ui->volumeLeft->setVolume(level);
    // The tool needs the level too: volumeRight has no setter for its main level, and refreshChart
    // fills it from the tool's outputLevel().
    mTool->setInputLevel(level);
    refreshChart();
}

void CompressorS1M1::setCompressMeter(int level)
{
    // The form gives the bar a range of 0 to 360, so 120 stands for 12 dB and 400 is taken as 360.
    level = ReportRange::clamp(level, ui->compressMeter->minimum(), ui->compressMeter->maximum(),
                               "CompressorS1M1::setCompressMeter");
    ui->compressMeter->setValue(level);
    mTool->setGainReduction(level);
    refreshChart();
}

void CompressorS1M1::setVolumeLeftSecond(int level)
{
    // Only the meter gets the second level; the tool does not use it, so nothing is redrawn.
    ui->volumeLeft->setVolumeBack(level);
}

void CompressorS1M1::setVolumeRightSecond(int level)
{
    ui->volumeRight->setVolumeBack(level);
}

// ---- Chart --------------------------------------------------------------------

void CompressorS1M1::refreshChart()
{
    // One handle shows at a time: kHandle while the red curve has no points, kTopHandle once it
    // has some.
    QString visible = CompressorCurveChart::kHandle;
    QString hidden = CompressorCurveChart::kTopHandle;
    if (!mTool->redPoints().isEmpty())
        std::swap(visible, hidden);
    // updateChart passes these members by reference, so a directly connected receiver works on the
    // same lists the chart was just given.
    mGreen = mTool->greenPoints();
    mRed = mTool->redPoints();
    mGray = mTool->grayPoints();
    mHandle = mTool->handlePoint();
    CompressorCurveChart::show(ui->compressorChart, mGreen, mRed, mGray, mHandle, visible, hidden);
    // The conversion cuts the fraction off towards zero: -12.7 becomes -12.
    ui->volumeRight->setVolume(int(mTool->outputLevel()));
    emit updateChart(mGreen, mRed, mGray, mHandle, visible, hidden);
}

// ---- Workspace ------------------------------------------------------------------

// The dial's stored value within its range (the ratio's also the infinite
// ratio the dial's end stands for), else its default.
double CompressorS1M1::storedDialValue(const DialS1M5* knob, double highest)
{
    // With 1000000 as highest, a stored infinite ratio counts as valid instead of falling back to
    // the default 4. For the other dials highest is 0, which does not exceed their own maximum.
    const double top = std::max(double(knob->maximum()), highest);
    return WorkspaceNumber::read(*this, knob->objectName(), double(knob->minimum()), top,
                                 double(knob->getDefault()));
}

void CompressorS1M1::loadFromWorkspace()
{
    // A value under the object name marks a workspace that was set up before. Without it the
    // defaults are stored, unreported, provided the page is current.
    if (!loadValue(objectName()).isValid()) {
        saveValue(objectName(), true, false);
        saveValue(kSwitch, false, false);
        saveValue(kGainAuto, false, false);
        for (DialS1M5* knob : std::as_const(mDials))
            saveValue(knob->objectName(), knob->getDefault(), false);
    }
    // Both flags are read before any setter runs: if Auto is still on, setGain calls
    // leaveAutoGain, which stores GainAuto as false and would replace the value to be loaded.
    const bool gainAuto = loadValue(kGainAuto).toBool();
    const bool on = loadValue(kSwitch).toBool();
    // Each setter with reporting on is one step of the load: the gain first
    // (which also takes back an Auto left on), then the switch, Auto, and
    // the dials; the threshold also sends the gain that follows from it.
    setGain(storedDialValue(ui->dialGain), true);
    setSwitch(on, true);
    setGainAuto(gainAuto, true);
    // setGainAuto does not store the flag, so a true that was overwritten during setGain is put
    // back here.
    saveValue(kGainAuto, gainAuto, true);
    setThreshold(storedDialValue(ui->dialThreshold), true);
    setAttack(storedDialValue(ui->dialAttack), true);
    setRatio(storedDialValue(ui->dialRatio, kInfiniteRatio), true);
    setRelease(storedDialValue(ui->dialRelease), true);
    setMix(storedDialValue(ui->dialMix), true);
    refreshChart();
}

// ---- Language, size, layout, painting -------------------------------------------

void CompressorS1M1::settingsChanged(QString, QString attribute, QString value)
{
    if (attribute != QStringLiteral("Language"))
        return;
    for (auto it = mTexts.cbegin(); it != mTexts.cend(); ++it) {
        // A language without an entry gives an empty text.
        const QString text = it.value().value(value);
        if (auto* label = qobject_cast<QLabel*>(it.key()))
            label->setText(text);
        else if (auto* button = qobject_cast<QPushButton*>(it.key()))
            button->setText(text);
    }
}

void CompressorS1M1::showEvent(QShowEvent* event)
{
    FramelessWindow::showEvent(event);
    // Repeated at each show, so a font or size set while the window was hidden is taken up here.
    updateLayout();
}

void CompressorS1M1::updateLayout()
{
    const int w = mWidget->width();
    const int h = mWidget->height();
    GlobalFont& fonts = GlobalFont::instance();

    // Heights and sides are fractions of the content widget, so they grow with the window. At a
    // height of 336 the title bar gets 40 pixels, the switch 18, and the close button and title 20
    // each.
    const double a = h * 0.1197;
    ui->widgetTop->setFixedHeight(int(a));
    const int switchSide = int(a * 0.45);
    const int closeSide = int(a * 0.5);
    ui->buttonSwitch->setFixedSize(switchSide, switchSide);
    ui->buttonClose->setFixedSize(closeSide, closeSide);
    ui->widgetTop->layout()->setContentsMargins(int(w * 0.017), int(w * 0.013), int(w * 0.017), 0);
    const int titleHeight = int(a * 0.5);
    ui->labelTitle->setFixedHeight(titleHeight);
    QFont title(mFont);
    title.setPointSize(fonts.getSuitablePointSize(mFont, int(titleHeight * 0.95)));
    ui->labelTitle->setFont(title);

    QFont captions(mFont);
    captions.setPointSize(fonts.getSuitablePointSize(mFont, int(h * 0.046)));
    for (QLabel* label : { ui->labelThreshold, ui->labelAttack, ui->labelRelease, ui->labelRatio, ui->labelGain,
                           ui->labelMix })
        label->setFont(captions);
    QFont autoFont(captions);
    // Set as a floating-point size, since a whole number would lose the half point: 9 becomes 8.5.
    autoFont.setPointSizeF(captions.pointSizeF() - 0.5);
    ui->buttonAuto->setFont(autoFont);

    QFont small(mFont);
    small.setPointSize(fonts.getSuitablePointSize(mFont, int(h * 0.035)));
    ui->compressorChart->setFont(small);
    ui->volumeLeft->setFont(small);
    ui->volumeRight->setFont(small);
    ui->compressorChart->setChartMargins(0, 6, 0, 8);

    StyleSheet::set(ui->widget_2, QStringLiteral("background:rgba(22, 22, 22, 1);border-radius:%1px").arg(h * 0.035));
    // The first arg fills the top margin, the second the bottom one. At a height of 336 they are
    // 15.12 and 109.2 pixels, so the bar ends well above the bottom of its cell.
    StyleSheet::set(ui->compressMeter, QStringLiteral("QProgressBar {\n"
                                                      "    margin:%1px 0px %2px 0px;\n"
                                                      "}\n"
                                                      "QProgressBar::chunk {\n"
                                                      "    background-color: rgba(213, 83, 83, 0.94);\n"
                                                      "}")
                                           .arg(h * 0.045)
                                           .arg(h * 0.325));
}

void CompressorS1M1::paintEvent(QPaintEvent*)
{
    paintBackground(QStringLiteral(":/Icon/CompressorBackground.svg"));
}
