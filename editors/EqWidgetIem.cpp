/*
 * Builds the controls of one band and keeps them in step with a single record, mData. User edits
 * travel from the control's signal through applyChange to the handler stored for that field's
 * change bit; the handler updates the record and its mask, and applyChange then sends out the
 * record. Values from the program take the other way, through setAttribute or setData, which write
 * both control and record. Geometry and font sizes are worked out in updateLayout from the
 * column's current size, so the owner sets the size first and calls setScaleFactor after it.
 */
#include "editors/EqWidgetIem.h"

#include "app/GlobalFont.h"
#include "widgets/controls/ComboBoxS1M3.h"
#include "widgets/controls/DialS1M5.h"
#include "widgets/display/StyleSheet.h"

#include <QCheckBox>
#include <QLabel>

#include <algorithm>

namespace {

const QColor kInactiveColor(81, 81, 81);
const QString kKnobSizeText = QStringLiteral("00.000");

// Lowpass and highpass have no gain.
bool isTypeWithoutGain(int position)
{
    // Positions follow the order of typeTexts: 0 peaking, 1 lowpass, 2 highpass, 3 lowshelf, 4
    // highshelf. Reordering that list means changing this test and the texts compared in
    // changeType.
    return position == 1 || position == 2;
}

// Sets up a knob that picks from a table of uneven values instead of running through a range. The
// starting value is also the default, and both callers pass an entry of their table: 632 for
// frequency, 0.707 for Q.
void configureListKnob(DialS1M5& knob, const QList<float>& values, float first, int decimals)
{
    knob.setValueMode(1).setValueList(values).setDefault(first).setValue(first);
    knob.setDragStep(1).setWheelStep(1).setKeyStep(1).setDecimals(decimals);
    knob.setSizeText(kKnobSizeText).setEditable(true).setEditPrecision(decimals).setInactiveColor(kInactiveColor);
}

} // namespace

const QList<float>& EqWidgetIem::frequencyTable()
{
    // Rising whole numbers from 20 to 22000, which is why the frequency knob is configured with no
    // decimals. The list is built on the first call and shared by the columns, so callers get a
    // reference and no copy.
    static const QList<float> table { 20, 21, 23, 25, 26, 28, 30, 32, 35, 37, 40, 43, 46, 49, 53, 56, 60, 65, 69,
        74, 80, 85, 91, 98, 105, 112, 121, 129, 138, 148, 159, 170, 182, 195, 209, 224, 240, 258, 276, 296, 317,
        340, 364, 390, 418, 448, 480, 514, 551, 590, 632, 678, 726, 778, 834, 893, 957, 1026, 1099, 1178, 1262,
        1352, 1449, 1552, 1664, 1783, 1910, 2047, 2193, 2350, 2518, 2698, 2891, 3098, 3319, 3557, 3811, 4083,
        4376, 4688, 5024, 5383, 5768, 6181, 6623, 7096, 7604, 8148, 8730, 9355, 10024, 10741, 11509, 12332,
        13214, 14159, 15172, 16257, 17419, 18665, 20000, 22000 };
    return table;
}

const QList<float>& EqWidgetIem::qTable()
{
    static const QList<float> table { 0.1f, 0.104f, 0.112f, 0.119f, 0.125f, 0.135f, 0.1405f, 0.1563f, 0.1953f,
        0.2f, 0.2168f, 0.2293f, 0.2441f, 0.2679f, 0.3052f, 0.3433f, 0.3815f, 0.4239f, 0.4421f, 0.4768f, 0.5395f,
        0.596f, 0.68f, 0.707f, 0.903f, 1.1642f, 1.3206f, 1.4552f, 1.819f, 2.0213f, 2.2737f, 2.412f, 2.5623f,
        2.8422f, 3.1452f, 3.5527f, 3.8477f, 4.4409f, 4.9865f, 5.5511f, 6.0724f, 6.9389f, 7.7348f, 8.6736f,
        10.842f, 13.5525f, 15.0f };
    return table;
}

const QHash<QString, QStringList>& EqWidgetIem::typeTexts()
{
    // The position in these lists is what the record stores as its type, so each language must
    // name the filters in the same order.
    static const QHash<QString, QStringList> texts {
        { "English", { "peaking", "lowpass", "highpass", "lowshelf", "highshelf" } },
        { "Chinese", { "峰值", "低通", "高通", "低架", "高架" } },
    };
    return texts;
}

EqWidgetIem::EqWidgetIem(int bandNumber, QWidget* parent)
    : QFrame(parent)
    , mBandNumber(bandNumber)
{
    EqWidgetItemData::registerMetaType();
    mData.index = bandNumber;
    // Before the children exist: they take it as they are made instead of
    // being resolved a second time.
    setStyleSheet("EqWidgetIem {    background-color: rgb(22,22,22);}QLabel {    color: #A1A1A1;}");
    // The controls get their starting values here, before setupConnections, so filling them in
    // runs no handler. The language table is keyed by the type box and can only be filled once
    // that box exists.
    setupUi();
    setupConnections();
    mLanguageTexts.insert(mType, typeTexts());
}

void EqWidgetIem::setupUi()
{
    mNumber = new QLabel(QString::number(mBandNumber), this);
    mNumber->setObjectName("labelNumber");
    mNumber->setAlignment(Qt::AlignCenter);

    mType = new ComboBoxS1M3(this, Qt::AlignCenter);
    mType->setObjectName("comboBoxType");
    mType->setColor(QColor(161, 161, 161)).setArrowRatio(0.5);
    mType->addItems(typeTexts().value("English"));
    mType->setCurrentIndex(0);

    mGain = new DialS1M5(this);
    mGain->setObjectName("dialGain");
    mGain->setRange(kGainLowest, kGainHighest).setDefault(0).setValue(0);
    mGain->setDragStep(0.1f).setWheelStep(0.5f).setKeyStep(1).setDecimals(1).setShowSign(true);
    mGain->setSizeText(kKnobSizeText).setEditable(true).setEditPrecision(1).setInactiveColor(kInactiveColor);

    mFreq = new DialS1M5(this);
    mFreq->setObjectName("dialFreq");
    configureListKnob(*mFreq, frequencyTable(), 632.0f, 0);

    mQ = new DialS1M5(this);
    mQ->setObjectName("dialQ");
    configureListKnob(*mQ, qTable(), 0.707f, 3);

    mSwitch = new QCheckBox(this);
    mSwitch->setObjectName("checkBoxSwitch");
    // Matches the record, whose enabled field starts as true.
    mSwitch->setChecked(true);
}

void EqWidgetIem::setupConnections()
{
    // The change bit serves twice: as the key that finds the handler and as the flag the handler
    // sets in the mask. A bit given to applyChange without an entry here would yield an empty
    // std::function, and calling that throws.
    mHandlers.insert(EqWidgetItemData::TypeChanged, [this](const QVariant& value) { changeType(value); });
    mHandlers.insert(EqWidgetItemData::GainChanged,
                     [this](const QVariant& value) { changeFloat(mData.gain, EqWidgetItemData::GainChanged, value); });
    mHandlers.insert(EqWidgetItemData::FreqChanged,
                     [this](const QVariant& value) { changeFloat(mData.freq, EqWidgetItemData::FreqChanged, value); });
    mHandlers.insert(EqWidgetItemData::QChanged,
                     [this](const QVariant& value) { changeFloat(mData.q, EqWidgetItemData::QChanged, value); });
    mHandlers.insert(EqWidgetItemData::SwitchChanged, [this](const QVariant& value) { changeEnabled(value); });

    // QComboBox::activated, like QCheckBox::clicked below, fires for user actions but not for
    // setCurrentIndex or setChecked, so values shown by the setters do not come back as edits.
    connect(mType, &QComboBox::activated, this,
            [this](int position) { applyChange(EqWidgetItemData::TypeChanged, position); });
    connect(mGain, &DialS1M5::valueChanged, this,
            [this](float value) { applyChange(EqWidgetItemData::GainChanged, value); });
    connect(mFreq, &DialS1M5::valueChanged, this,
            [this](float value) { applyChange(EqWidgetItemData::FreqChanged, value); });
    connect(mQ, &DialS1M5::valueChanged, this,
            [this](float value) { applyChange(EqWidgetItemData::QChanged, value); });
    connect(mSwitch, &QCheckBox::clicked, this,
            [this](bool checked) { applyChange(EqWidgetItemData::SwitchChanged, checked); });
}

// The mask is cleared only after the signal, since receivers read it to learn which fields
// changed; left set, it would make the next edit report this one's fields again. Turning the gain
// from 0 to 1.5 sends mask 0x02, and the mask is 0 afterwards.
void EqWidgetIem::applyChange(quint8 bit, const QVariant& value)
{
    mHandlers.value(bit)(value);
    emit dataChanged(mBandNumber, mData);
    mData.changeMask = 0;
}

void EqWidgetIem::changeType(const QVariant& value)
{
    const QString text = value.toString();
    if (text != mData.type) {
        mData.type = text;
        mData.changeMask |= EqWidgetItemData::TypeChanged;
    }
    // A filter without gain falls back to the gain knob's default of 0, and that counts as part of
    // the same edit. Choosing lowpass on a peaking band with gain 3 sends mask 0x03, type and gain
    // together; with gain already 0 it sends 0x01.
    if (text == "1" || text == "2") {
        mGain->setValue(mGain->defaultValue());
        if (mGain->value() != mData.gain) {
            mData.gain = mGain->value();
            mData.changeMask |= EqWidgetItemData::GainChanged;
        }
    }
    enableGainForType();
}

// The field is a reference into mData, so the assignment updates the record itself. The comparison
// is exact: a signal that repeats the stored number leaves the mask alone.
void EqWidgetIem::changeFloat(float& field, quint8 bit, const QVariant& value)
{
    const float number = value.toFloat();
    if (number != field) {
        field = number;
        mData.changeMask |= bit;
    }
}

void EqWidgetIem::changeEnabled(const QVariant& value)
{
    const bool enabled = value.toBool();
    if (enabled != mData.enabled) {
        mData.enabled = enabled;
        mData.changeMask |= EqWidgetItemData::SwitchChanged;
    }
}

// A workspace load hands every band its type again; setting a box to the entry
// it shows still lays out its field anew.
void EqWidgetIem::showType(int position)
{
    if (mType->currentIndex() != position)
        mType->setCurrentIndex(position);
}

// Reads the position from the box and not from the record, so callers must have the box showing
// the new type before they call this.
void EqWidgetIem::enableGainForType()
{
    mGain->setEnabled(!isTypeWithoutGain(mType->currentIndex()));
}

// Takes the attribute words that EqWidgetItemData::attributes produces; an unknown word changes
// nothing. Number text that cannot be parsed counts as 0, and for the switch a nonzero whole
// number means on. The change mask is left as it is.
void EqWidgetIem::setAttribute(const QString& attribute, const QString& value)
{
    if (attribute == "Type") {
        showType(value.toInt());
        enableGainForType();
        mData.type = value;
    } else if (attribute == "Gain") {
        mGain->setValue(value.toFloat());
        // The record keeps the number that was handed in, not one read back from the knob.
        mData.gain = value.toFloat();
    } else if (attribute == "Freq") {
        mFreq->setValue(value.toFloat());
        mData.freq = value.toFloat();
    } else if (attribute == "Q") {
        mQ->setValue(value.toFloat());
        mData.q = value.toFloat();
    } else if (attribute == "Switch") {
        mSwitch->setChecked(value.toInt() != 0);
        mData.enabled = value.toInt() != 0;
    }
}

void EqWidgetIem::setData(const EqWidgetItemData& data)
{
    mData = data;
    // An empty type converts to 0, so the box shows the first entry while the record keeps the
    // empty text. A user who then picks that same entry still causes a type change, because "0"
    // differs from "".
    showType(data.type.toInt());
    enableGainForType();
    mGain->setValue(data.gain);
    mFreq->setValue(data.freq);
    mQ->setValue(data.q);
    mSwitch->setChecked(data.enabled);
}

void EqWidgetIem::setBandNumber(int number)
{
    mBandNumber = number;
    mNumber->setText(QString::number(number));
}

// The sizes are fitted later in updateLayout, which is also where the number label first gets this
// font.
EqWidgetIem& EqWidgetIem::setFont(const QFont& font)
{
    mFont = font;
    mType->setFont(font);
    mGain->setFont(font);
    mFreq->setFont(font);
    mQ->setFont(font);
    return *this;
}

void EqWidgetIem::setScaleFactor(double factor)
{
    mScaleFactor = factor;
    updateLayout();
}

void EqWidgetIem::setLanguage(const QString& language)
{
    for (auto widget = mLanguageTexts.cbegin(); widget != mLanguageTexts.cend(); ++widget) {
        auto* box = qobject_cast<QComboBox*>(widget.key());
        const auto texts = widget.value().constFind(language);
        // A language without texts leaves the box as it is. Otherwise entries are renamed in
        // place, which keeps the current selection.
        if (!box || texts == widget.value().cend())
            continue;
        for (int k = 0; k < box->count() && k < texts->size(); ++k)
            box->setItemText(k, texts->at(k));
    }
    // The new names have other widths, so the font has to be fitted again.
    fitTypeFont();
}

void EqWidgetIem::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
}

// Stacks number, type box, three knobs and switch by fractions of the height. For a column of 54
// by 400: number 28 high, type box at 36 and 24 high, knobs 93 high at 74, 174 and 274, switch at
// 367 and 28 high, ending at 395. Each position is cut to whole pixels, but the step between knobs
// keeps its fraction.
void EqWidgetIem::updateLayout()
{
    const int w = width();
    const int h = height();
    const int a = int(h * 0.07);
    mNumber->setGeometry(0, 0, w, a);

    const int b = int(w * 0.9);
    const int d = int(h * 0.06);
    const int c = int(h * 0.02 + a);
    mType->setGeometry((w - b) / 2, c, b, d);

    const int f = int(h * 0.2341);
    const int y1 = int(h * 0.035 + d + c);
    const double step = h * 0.019 + f;
    const int y2 = int(y1 + step);
    const int y3 = int(y2 + step);
    mGain->setGeometry(0, y1, w, f);
    mFreq->setGeometry(0, y2, w, f);
    mQ->setGeometry(0, y3, w, f);

    mSwitch->setGeometry((w - a) / 2, y3 + f, a, a);
    // A switch 28 high gets a 25 pixel indicator with a corner radius of 2.5; the first argument
    // fills both width and height.
    const int indicator = int(mSwitch->height() * 0.9);
    StyleSheet::set(mSwitch, QString("QCheckBox::indicator {width: %1px;height: %1px;border-radius: %2px;}"
                                   "QCheckBox::indicator:checked {    image:url(:/Icon/CheckBox_Checked.png);}"
                                   "QCheckBox::indicator:unchecked {    image:url(:/Icon/CheckBox_Uncheck.png);}")
                               .arg(indicator)
                               .arg(QString::number(indicator * 0.1)));

    QFont numberFont = mFont;
    numberFont.setPointSize(GlobalFont::instance().getSuitablePointSize(mFont, a));
    mNumber->setFont(numberFont);
    QFont controlFont = mFont;
    controlFont.setPointSize(GlobalFont::instance().getSuitablePointSize(mFont, int(d * 0.95)));
    mGain->setFont(controlFont);
    mFreq->setFont(controlFont);
    mQ->setFont(controlFont);
    mControlFont = controlFont;
    // The box width less half its height is left for the name: 48 wide and 24 high leaves 36.
    mTypeTextWidth = b - d / 2;
    fitTypeFont();
}

// The font fitted to the box height, made smaller when a type name would not
// fit beside the arrow: a cut name ("king" of "peaking") is unreadable.
void EqWidgetIem::fitTypeFont()
{
    // Before the first layout there is no width to fit to; updateLayout calls again once there is.
    if (mTypeTextWidth <= 0)
        return;
    QFont font = mControlFont;
    int size = font.pointSize();
    // Takes the smallest size that any entry needs, so the text does not change size with the
    // selection. It starts from mControlFont, which stays untouched, so a switch to shorter names
    // can enlarge the text again.
    for (int k = 0; k < mType->count(); ++k)
        size = std::min(size, GlobalFont::instance().getSuitablePointSizeByWidth(font, mType->itemText(k), mTypeTextWidth));
    font.setPointSize(std::max(size, GlobalFont::kMinimumSize));
    mType->setFont(font);
}
