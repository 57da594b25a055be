/*
 * Translates attribute changes into device frames, mostly by table. A public function picks a
 * table, lookUp finds the first row that fits the object name and attribute, and convert reads the
 * value text in the way that row's Kind asks for. Mixer crosspoints and equaliser bands have too
 * many combinations for rows, so their identifiers are put together from bit fields instead. The
 * tables are function-local statics, built on first use and constant afterwards. Names and codes
 * are tied together by list position in the lookup functions at the end, so the order of those
 * lists is part of the protocol.
 */
#include "device/DeviceR74ParameterMap.h"

#include "device/FrameValue.h"
#include "device/R74Words.h"
#include "device/ValueConversion.h"

#include <QDebug>
#include <QStringList>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <optional>

namespace {

using Frames = DeviceR74ParameterMap::Frames;
using WordList = R74Words::List;

// How a row reads its value text.
enum class Kind {
    Integer, // base 10, 0 when the text is not an integer
    FixedOne, // the text is ignored
    CurveA, // decibels to a curve A step
    CurveB, // decibels to a curve B step
    Linear, // decibels to the 2^25 linear gain, floor -90 dB
    Source, // an audio source name to its code
    Word, // looked up in the row's word list
    InvertedSwitch, // 1 when the text reads as 0, otherwise 0
    Tenths, // x10, double precision
    TenthsSingle, // x10, single precision
    Hundredths, // x100, double precision
};

// One frame to send: the parameter identifier and how its value is read. Integer is the default
// kind, so a target written as { 0x5104 } sends a plain integer.
struct Target {
    // 0 marks an unused target, which appendFrame skips; that is how a row with a single frame
    // leaves its second target empty.
    int id = 0;
    Kind kind = Kind::Integer;
};

// One table row: an object name (empty: any), an attribute and one or two
// frames, sent in order.
struct Row {
    QString objectName;
    QString attribute;
    Target first;
    Target second;
    // Not owned. The tables live until the program ends, so the list has to live as long, and a
    // row of Kind::Word must set it because convert dereferences it unchecked.
    const WordList* words = nullptr;
};

using Table = QList<Row>;

Row row(const QString& objectName, const QString& attribute, int id, Kind kind, const WordList* words = nullptr)
{
    return { objectName, attribute, { id, kind }, {}, words };
}

// Both targets are converted from the same value text but may use different kinds. No word list is
// stored, so Kind::Word can't be used in such a row.
Row twoFrames(const QString& objectName, const QString& attribute, Target first, Target second)
{
    return { objectName, attribute, first, second, nullptr };
}

bool isSaveAttribute(const QString& attribute)
{
    // The underscore matters: "Save preset1" in the others table is a real command and must not be
    // caught by this prefix.
    return attribute.startsWith(QLatin1String("Save_"));
}

// An unknown word yields no value rather than a default, so a misspelt setting leaves the device
// as it is and only logs a warning.
std::optional<int> wordValue(const WordList& words, const QString& attribute, const QString& value)
{
    if (const std::optional<int> code = R74Words::codeOf(words, value))
        return code;
    qWarning().noquote() << QString("DeviceR74ParameterMap::wordValue //\"%1\" is not a value of \"%2\", nothing sent")
                                .arg(value, attribute);
    return std::nullopt;
}

qint32 integerValue(const QString& value)
{
    // toInt gives 0 for text it can't read as a whole integer, so "abc", "2.5" and "0x10" all
    // become 0. Rows whose text may hold decimals need another kind.
    return value.toInt(nullptr, 10);
}

// Turns the value text into the number the frame carries. Only a word missing from its list gives
// no result; unreadable numeric text counts as 0 and is still converted and sent.
std::optional<qint32> convert(Kind kind, const QString& value, const Row& row)
{
    switch (kind) {
    case Kind::Integer:
        return integerValue(value);
    case Kind::FixedOne:
        return 1;
    case Kind::CurveA:
        return ValueConversion::gainToStepA(value.toFloat());
    case Kind::CurveB:
        return ValueConversion::gainToStepB(value.toFloat());
    case Kind::Linear:
        // The gain is computed as a wide number and then limited to what the frame's 32-bit value
        // can hold, instead of wrapping round.
        return FrameValue::saturated(ValueConversion::dbToLinear(value.toDouble(), ValueConversion::FloorDb));
    case Kind::Source:
        return DeviceR74ParameterMap::audioSourceCode(value);
    case Kind::Word:
        return wordValue(*row.words, row.attribute, value);
    case Kind::InvertedSwitch:
        // The device's sense is the reverse of the page's: "0" sends 1, and "1" or another nonzero
        // integer sends 0.
        return integerValue(value) == 0 ? 1 : 0;
    case Kind::Tenths:
        return FrameValue::rounded(value.toDouble() * 10.0);
    case Kind::TenthsSingle:
        // The product is formed in single precision and widened only for the rounding, so the
        // result is that of float arithmetic: "4.5" gives 45.
        return FrameValue::rounded(double(value.toFloat() * 10.0f));
    case Kind::Hundredths:
        // Keeps two decimals of the text in an integer: "0.75" gives 75.
        return FrameValue::rounded(value.toDouble() * 100.0);
    }
    return std::nullopt;
}

void appendFrame(Frames& frames, const Target& target, const QString& value, const Row& row)
{
    if (target.id == 0)
        return;
    // A value that couldn't be converted drops this frame only; the row's other target is still
    // tried.
    if (const std::optional<qint32> converted = convert(target.kind, value, row))
        frames << DeviceType1::makeFrame(target.id, *converted);
}

Frames lookUp(const Table& table, const QString& objectName, const QString& attribute, const QString& value)
{
    // A linear search in which the first fitting row wins, so a second row with the same name and
    // attribute would never be reached. Two frames for one attribute therefore belong in one
    // twoFrames row.
    for (const Row& entry : table) {
        // The attribute must match exactly, while a row without an object name accepts whatever
        // name comes in.
        if (entry.attribute != attribute || (!entry.objectName.isEmpty() && entry.objectName != objectName))
            continue;
        Frames frames;
        appendFrame(frames, entry.first, value, entry);
        appendFrame(frames, entry.second, value, entry);
        return frames;
    }
    return {};
}

// ---- System, header, inputs and the rest ---------------------------------

const Table& systemTable()
{
    static const Table table {
        row("MainWindow", "Auth", 0x1101, Kind::Integer),
        row("MainWindow", "HeartBeat", 0x1124, Kind::Integer),
        row("MainWindow", "NeedSync", 0x1126, Kind::Integer),
    };
    return table;
}

const Table& headTable()
{
    static const Table table { row("WorkspaceDownload", "Clicked", 0x1105, Kind::Integer) };
    return table;
}

const Table& inputTable()
{
    // The high byte of an identifier picks the input and the low byte the setting: 0x04 is the
    // gain, so IN1 has 0x2104 and AUX 0x2304. IN1 and IN2 take their gain as a plain integer,
    // while the other inputs go through a step curve.
    static const Table table {
        row("Input_IN1", "MIC", 0x2102, Kind::Word, &R74Words::microphones()),
        row("Input_IN1", "48V", 0x2103, Kind::Integer),
        row("Input_IN1", "GAIN", 0x2104, Kind::Integer),
        row("Input_IN1", "MUTE", 0x2105, Kind::Integer),
        row("Input_IN1", "ANTI", 0x210A, Kind::Integer),
        row("Input_IN2", "48V", 0x2203, Kind::Integer),
        row("Input_IN2", "GAIN", 0x2204, Kind::Integer),
        row("Input_IN2", "MUTE", 0x2205, Kind::Integer),
        row("Input_IN2", "ANTI", 0x220A, Kind::Integer),
        row("Input_AUX", "GAIN", 0x2304, Kind::CurveA),
        row("Input_AUX", "MUTE", 0x2305, Kind::Integer),
        row("Input_AUX", "ANTI", 0x230A, Kind::Integer),
        row("Input_BT", "GAIN", 0x2504, Kind::CurveB),
        row("Input_BT", "MUTE", 0x2505, Kind::Integer),
        row("Input_BT", "ANTI", 0x250A, Kind::Integer),
        row("Input_OTGIN", "GAIN", 0x2704, Kind::CurveB),
        row("Input_OTGIN", "MUTE", 0x2705, Kind::Integer),
        row("Input_OTGIN", "ANTI", 0x270A, Kind::Integer),
    };
    return table;
}

// Built in code rather than as a literal because several menus share the same rows, which the
// loops add once for each menu name.
Table buildOthersTable()
{
    Table table;
    for (const char* menu : { "ConfigMenuMble", "ConfigMenuLive" }) {
        // These are commands rather than settings: FixedOne sends 1 whatever value text the page
        // supplies.
        table << row(menu, "Chat", 0x4501, Kind::FixedOne) << row(menu, "Vocal", 0x4502, Kind::FixedOne);
    }
    // The same identifier as the "Ducking" object's own DuckingSwitch row below, so both pages
    // drive one device parameter; change the two rows together.
    table << row("ConfigMenuTyro", "DuckingSwitch", 0x4307, Kind::Integer);
    for (const char* menu : { "ConfigMenuMble", "ConfigMenuLive", "ConfigMenuTyro", "ConfigMenuProf" }) {
        // The preset identifiers follow no even step (0x110E and 0x1112 to load, 0x1108 and 0x110B
        // to save), so they are written out rather than computed from the preset number.
        table << row(menu, "Load preset1", 0x110E, Kind::FixedOne) << row(menu, "Load preset2", 0x1112, Kind::FixedOne)
              << row(menu, "Save preset1", 0x1108, Kind::FixedOne) << row(menu, "Save preset2", 0x110B, Kind::FixedOne);
    }
    table << row("Ducking", "Threshold", 0x4301, Kind::Integer) << row("Ducking", "Attack", 0x4302, Kind::Integer)
          << row("Ducking", "Reduction", 0x4303, Kind::Integer) << row("Ducking", "Release", 0x4304, Kind::Integer)
          << row("Ducking", "MapIN1", 0x4305, Kind::Integer) << row("Ducking", "MapIN2", 0x4306, Kind::Integer)
          << row("Ducking", "DuckingSwitch", 0x4307, Kind::Integer)
          << row("SettingsDevice", "Bluetooth", 0x111A, Kind::Integer)
          << row("SettingsDevice", "Brightness", 0x1104, Kind::Word, &R74Words::brightness())
          << row("SettingsDevice", "OtgDirection", 0x111B, Kind::Integer)
          << row("SettingsDevice", "UsbCCharging", 0x111C, Kind::Word, &R74Words::usbCCharging())
          << row("SettingsDevice", "FirmwareSelected", 0x111D, Kind::Word, &R74Words::firmwareModes())
          << row("SettingsDevice", "AutoPoweroff", 0x111E, Kind::Integer)
          << row("SettingsDevice", "RestoreDefault", 0x1121, Kind::Integer)
          << row("SettingsDevice", "MainButtonSingle", 0x1122, Kind::Integer)
          << row("SettingsDevice", "MainButtonDouble", 0x1123, Kind::Integer)
          << row("SettingsAbout", "UpdateFirmware", 0x111F, Kind::Integer)
          << row("Workspace", "LoadSettings", 0x1120, Kind::Integer);
    return table;
}

const Table& othersTable()
{
    static const Table table = buildOthersTable();
    return table;
}

// ---- Mixer, loopback and outputs ------------------------------------------

struct MixBus {
    const char* name;
    int leftOutput;
    int rightOutput;
};

// Mix E sits at 0x3B and 0x3C, not at 0x39 and 0x3A.
constexpr std::array<MixBus, 5> kMixBuses { {
    { "MixA", 0x31, 0x32 },
    { "MixB", 0x33, 0x34 },
    { "MixC", 0x35, 0x36 },
    { "MixD", 0x37, 0x38 },
    { "MixE", 0x3B, 0x3C },
} };

// The letters at index 5 and at the end carry meaning for mixerFrames, so a new name has to keep
// this shape. No name contains another, so the search order has no effect.
constexpr std::array<const char*, 4> kCrosspoints { "GainMLCL", "GainMLCR", "GainMRCL", "GainMRCR" };

const Table& loopbackTable()
{
    // A pair uses two groups, the left side's and the right side's: LB12 has 0x51 and 0x52. The
    // source is set once for the pair, through the left group. Loopback_A and Loopback_B address
    // the same gain parameters as LB12 and LB34 and differ in how the value is read.
    static const Table table {
        row("Loopback_LB12", "AudioSource", 0x5102, Kind::Source),
        row("Loopback_LB12", "GAINLeft", 0x5103, Kind::Linear),
        row("Loopback_LB12", "GAINRight", 0x5203, Kind::Linear),
        row("Loopback_LB34", "AudioSource", 0x5302, Kind::Source),
        row("Loopback_LB34", "GAINLeft", 0x5303, Kind::Linear),
        row("Loopback_LB34", "GAINRight", 0x5403, Kind::Linear),
        row("Loopback_LB56", "AudioSource", 0x5502, Kind::Source),
        row("Loopback_LB56", "GAINLeft", 0x5503, Kind::Linear),
        row("Loopback_LB56", "GAINRight", 0x5603, Kind::Linear),
        row("Loopback_LB78", "AudioSource", 0x5702, Kind::Source),
        row("Loopback_LB78", "GAINLeft", 0x5703, Kind::Linear),
        row("Loopback_LB78", "GAINRight", 0x5803, Kind::Linear),
        // The compact pages' strips send their gains as plain integers.
        row("Loopback_A", "GAINLeft", 0x5103, Kind::Integer),
        row("Loopback_A", "GAINRight", 0x5203, Kind::Integer),
        twoFrames("Loopback_A", "MUTE", { 0x5104 }, { 0x5204 }),
        row("Loopback_B", "GAINLeft", 0x5303, Kind::Integer),
        row("Loopback_B", "GAINRight", 0x5403, Kind::Integer),
        twoFrames("Loopback_B", "MUTE", { 0x5304 }, { 0x5404 }),
    };
    return table;
}

const Table& outputTable()
{
    // Here the source of a pair is set through the right side's group (0x6402, 0x6202), unlike the
    // loopbacks, which use the left. "MUTE" sets both sides in one change, left first, while
    // "MUTELeft" and "MUTERight" set one side each.
    static const Table table {
        row("Output_HP", "AudioSource", 0x6402, Kind::Source),
        row("Output_HP", "GAINLeft", 0x6303, Kind::CurveA),
        row("Output_HP", "GAINRight", 0x6403, Kind::CurveA),
        twoFrames("Output_HP", "MUTE", { 0x6304 }, { 0x6404 }),
        row("Output_HP", "MUTELeft", 0x6304, Kind::Integer),
        row("Output_HP", "MUTERight", 0x6404, Kind::Integer),
        row("Output_OTGOUT", "AudioSource", 0x6202, Kind::Source),
        row("Output_OTGOUT", "GAINLeft", 0x6103, Kind::CurveB),
        row("Output_OTGOUT", "GAINRight", 0x6203, Kind::CurveB),
        twoFrames("Output_OTGOUT", "MUTE", { 0x6104 }, { 0x6204 }),
        row("Output_OTGOUT", "MUTELeft", 0x6104, Kind::Integer),
        row("Output_OTGOUT", "MUTERight", 0x6204, Kind::Integer),
    };
    return table;
}

// ---- Effects, equalisers and the compressor -------------------------------

Table buildEffectTable()
{
    // Templates without an object name: the loop below copies them and fills the name in, so the
    // integrated panel and the separate modules can't drift apart in identifier or kind.
    const Table rows {
        row("", "Input1Level", 0x4401, Kind::Integer),
        row("", "Input2Level", 0x4402, Kind::Integer),
        row("", "AuxLevel", 0x4403, Kind::Integer),
        row("", "BluetoothLevel", 0x4404, Kind::Integer),
        row("", "OtgLevel", 0x4405, Kind::Integer),
        row("", "NoiseReduction", 0x4406, Kind::Integer),
        row("", "NoiseReductionType", 0x4407, Kind::Word, &R74Words::noiseReductionTypes()),
        row("", "DryWet", 0x4408, Kind::Integer),
        row("", "Room", 0x4409, Kind::Integer),
        row("", "Decay", 0x440A, Kind::Integer),
        row("", "ReverbType", 0x440B, Kind::Word, &R74Words::reverbTypes()),
        row("", "MuteFX", 0x440C, Kind::Integer),
        row("", "Width", 0x440F, Kind::Hundredths),
    };
    // The full panel takes every row; the separate modules only their own.
    const QList<QPair<QString, QStringList>> modules {
        { "Effect_Integration", {} },
        { "Effect_NC", { "NoiseReduction", "NoiseReductionType" } },
        { "Effect_Reverb", { "DryWet", "Room", "Decay", "ReverbType", "Width" } },
    };
    Table table;
    for (const auto& [module, attributes] : modules) {
        // Taken by value because the copy gets its own object name while the template stays
        // unchanged for the next module.
        for (Row entry : rows) {
            // An empty attribute list means no filter, not no rows. Effect_Integration thus gets
            // all 13 rows, Effect_NC 2 and Effect_Reverb 5, 20 in total.
            if (!attributes.isEmpty() && !attributes.contains(entry.attribute))
                continue;
            entry.objectName = module;
            table << entry;
        }
    }
    return table;
}

const Table& effectTable()
{
    static const Table table = buildEffectTable();
    return table;
}

const Table& wholeEqualizerTable()
{
    // Settings of an equaliser as a whole, kept clear of the band identifiers: the ten headphone
    // bands fill 0xA1 to 0xAA in the high byte and these start at 0xAB. The input gain rows send
    // the same text twice, first as a linear gain and then as the plain integer.
    static const Table table {
        row("EQ_HP", "Switch", 0xAB0F, Kind::Integer),
        row("EQ_HP", "GainInputLeft", 0xAB14, Kind::Integer),
        // The headphone output gains of both sides.
        twoFrames("EQ_HP", "GainOutputLeft", { 0x6303, Kind::CurveA }, { 0x6403, Kind::CurveA }),
        row("EQ_IN1", "Switch", 0x9B0F, Kind::Integer),
        twoFrames("EQ_IN1", "Gain", { 0x9B0D, Kind::Linear }, { 0x9B12, Kind::Integer }),
        row("EQ_IN2", "Switch", 0x9B10, Kind::Integer),
        twoFrames("EQ_IN2", "Gain", { 0x9B0E, Kind::Linear }, { 0x9B13, Kind::Integer }),
    };
    return table;
}

// Scales a band's value by field, as the frame carries integers only: Gain "-3.5" becomes -35 and
// Q "0.707" becomes 7070. Fields not named here, such as Switch, go as plain integers.
qint32 bandValue(const QString& attribute, const QString& value)
{
    // The device counts types from 1, the page from 0. The addition is done in 64 bits and then
    // limited, so the largest 32-bit integer can't overflow.
    if (attribute == QLatin1String("Type"))
        return FrameValue::saturated(qint64(integerValue(value)) + 1);
    if (attribute == QLatin1String("Gain"))
        return FrameValue::rounded(value.toDouble() * 10.0);
    // Frequencies lose their fraction instead of being rounded: "1000.7" gives 1000.
    if (attribute == QLatin1String("Freq"))
        return FrameValue::truncated(value.toDouble());
    if (attribute == QLatin1String("Q"))
        return FrameValue::rounded(value.toDouble() * 10000.0);
    return integerValue(value);
}

// A workspace load sends every band's items: the field's name is put
// together where no text has to be allocated for it.
int sideFieldIndex(char side, QStringView attribute)
{
    // Sixteen characters fit inside the object itself; the longest known name, "LSwitch", needs
    // seven. Longer text still works but moves to the heap.
    QVarLengthArray<QChar, 16> field;
    field.append(QLatin1Char(side));
    field.append(attribute.data(), attribute.size());
    return DeviceR74ParameterMap::eqFieldIndex(QStringView(field.data(), field.size()));
}

// One band of one equaliser ("EQ_HP@3"): the headphone equaliser moves both
// sides together; the input equalisers share group 0x9, input 1 owning the
// left items and input 2 the right ones.
Frames bandFrames(QStringView equalizer, QStringView band, const QString& attribute, const QString& value)
{
    // The band number is already shifted to bits 8 to 11 and the field index fills the low byte,
    // so the parts can be ORed without overlapping.
    const int bandBits = DeviceR74ParameterMap::bandIndex(band);
    const int left = sideFieldIndex('L', attribute);
    const int right = sideFieldIndex('R', attribute);
    const qint32 converted = bandValue(attribute, value);
    if (equalizer == QLatin1String("EQ_HP")) {
        // Example: "EQ_HP@3" with Gain "-3.5" has band bits 0x300, LGain 3 and RGain 8, so 0xA303
        // and then 0xA308 are sent, both with -35.
        return { DeviceType1::makeFrame(0xA000 | bandBits | left, converted),
            DeviceType1::makeFrame(0xA000 | bandBits | right, converted) };
    }
    if (equalizer == QLatin1String("EQ_IN1"))
        return { DeviceType1::makeFrame(0x9000 | bandBits | left, converted) };
    // Input 2 uses the right-hand field numbers: Freq of "EQ_IN2@3" is RFreq, 9, which gives
    // 0x9309.
    if (equalizer == QLatin1String("EQ_IN2"))
        return { DeviceType1::makeFrame(0x9000 | bandBits | right, converted) };
    return {};
}

const Table& compressorTable()
{
    // The rows have no object name because compressorFrames doesn't pass one on; the attribute
    // alone decides.
    static const Table table {
        row("", "Switch", 0x4601, Kind::InvertedSwitch),
        row("", "Threshold", 0x4602, Kind::Integer),
        row("", "Ratio", 0x4603, Kind::TenthsSingle),
        row("", "Attack", 0x4604, Kind::Integer),
        row("", "Release", 0x4605, Kind::Integer),
        row("", "Gain", 0x4606, Kind::Integer),
        row("", "GainAuto", 0x4607, Kind::Integer),
        row("", "Mix", 0x4608, Kind::Integer),
    };
    return table;
}

// Turns a list position into a code counted from 1, so 0 stays free to mean "not found" where the
// caller wants that. The comparison is exact, including case and spaces.
int indexIn(const QStringList& names, QStringView name, int notFound)
{
    const qsizetype index = names.indexOf(name);
    return index < 0 ? notFound : int(index) + 1;
}

} // namespace

Frames DeviceR74ParameterMap::systemFrames(const QString& objectName, const QString& attribute, const QString& value)
{
    return lookUp(systemTable(), objectName, attribute, value);
}

Frames DeviceR74ParameterMap::headFrames(const QString& objectName, const QString& attribute, const QString& value)
{
    if (isSaveAttribute(attribute))
        return {};
    return lookUp(headTable(), objectName, attribute, value);
}

Frames DeviceR74ParameterMap::inputFrames(const QString& objectName, const QString& attribute, const QString& value)
{
    if (isSaveAttribute(attribute))
        return {};
    return lookUp(inputTable(), objectName, attribute, value);
}

// The attribute names a bus ("MixA" to "MixE") and a crosspoint
// ("GainMLCL" ...): the letter after "GainM" picks the bus's left or right
// output, the last letter the source channel.
Frames DeviceR74ParameterMap::mixerFrames(const QString& objectName, const QString& attribute, const QString& value)
{
    // Needed here more than in the table lookups: the names below are searched for inside the
    // attribute, so a "Save_" attribute holding a bus and a crosspoint would otherwise be sent as
    // a gain.
    if (isSaveAttribute(attribute))
        return {};
    const auto bus = std::find_if(kMixBuses.begin(), kMixBuses.end(),
        [&](const MixBus& candidate) { return attribute.contains(QLatin1String(candidate.name)); });
    const auto crosspoint = std::find_if(kCrosspoints.begin(), kCrosspoints.end(),
        [&](const char* candidate) { return attribute.contains(QLatin1String(candidate)); });
    // Both parts are required; an attribute that names only a bus or only a crosspoint produces no
    // frame.
    if (bus == kMixBuses.end() || crosspoint == kCrosspoints.end())
        return {};
    const QLatin1String name(*crosspoint);
    const int output = name.at(5) == QLatin1Char('L') ? bus->leftOutput : bus->rightOutput;
    // The page's object name lacks the channel letter, so the crosspoint's last letter completes
    // it: "Mixer_AUX" with "GainMRCL" looks up "Mixer_AUXL", which is 11.
    const int source = DeviceR74ParameterMap::mixerSourceIndex(objectName + name.back());
    // The output goes into the high byte and the source into the low byte. For MixB, "GainMRCL"
    // and "Mixer_AUX" that is 0x34 and 0x0B, so the identifier is 0x340B.
    return { DeviceType1::makeFrame((output << 8) | source, integerValue(value)) };
}

Frames DeviceR74ParameterMap::effectFrames(const QString& objectName, const QString& attribute, const QString& value)
{
    if (isSaveAttribute(attribute))
        return {};
    return lookUp(effectTable(), objectName, attribute, value);
}

Frames DeviceR74ParameterMap::loopbackFrames(const QString& objectName, const QString& attribute, const QString& value)
{
    if (isSaveAttribute(attribute))
        return {};
    return lookUp(loopbackTable(), objectName, attribute, value);
}

Frames DeviceR74ParameterMap::outputFrames(const QString& objectName, const QString& attribute, const QString& value)
{
    if (isSaveAttribute(attribute))
        return {};
    return lookUp(outputTable(), objectName, attribute, value);
}

Frames DeviceR74ParameterMap::othersFrames(const QString& objectName, const QString& attribute, const QString& value)
{
    if (isSaveAttribute(attribute))
        return {};
    return lookUp(othersTable(), objectName, attribute, value);
}

// Splits the object name at the first '@': the part before it names the equaliser, the part after
// it the band. Without an '@' the change concerns the whole equaliser and goes through its table.
Frames DeviceR74ParameterMap::equalizerFrames(const QString& objectName, const QString& attribute, const QString& value)
{
    const qsizetype at = objectName.indexOf(QLatin1Char('@'));
    if (at < 0)
        return lookUp(wholeEqualizerTable(), objectName, attribute, value);
    const QStringView afterAt = QStringView(objectName).mid(at + 1);
    const qsizetype nextAt = afterAt.indexOf(QLatin1Char('@'));
    // Text from a second '@' onwards is ignored, so "EQ_HP@3@x" still means band 3. The views
    // point into objectName, which outlives the call.
    return bandFrames(QStringView(objectName).left(at), nextAt < 0 ? afterAt : afterAt.left(nextAt), attribute, value);
}

Frames DeviceR74ParameterMap::compressorFrames(const QString&, const QString& attribute, const QString& value)
{
    return lookUp(compressorTable(), QString(), attribute, value);
}

int DeviceR74ParameterMap::audioSourceCode(const QString& source)
{
    // The position is the code sent to the device: "Mix A" is 1, "IN 1+2" is 8 and "FX" is 17.
    // Inserting a name anywhere but at the end renumbers those after it.
    static const QStringList sources { "Mix A", "Mix B", "Mix C", "Mix D", "Mix E", "IN 1", "IN 2", "IN 1+2", "AUX",
        "BT", "OTG IN", "Playback 1/2", "Playback 3/4", "Playback 5/6", "Playback 7/8", "Playback 9/10", "FX" };
    return indexIn(sources, source, -1);
}

int DeviceR74ParameterMap::mixerSourceIndex(const QString& channel)
{
    // Left and right alternate and each has its own number, from 1 for "Mixer_PB12L" to 20 for
    // "Mixer_FXR". The order is the device's, so PB910 follows BT rather than PB78.
    static const QStringList channels { "Mixer_PB12L", "Mixer_PB12R", "Mixer_PB34L", "Mixer_PB34R", "Mixer_PB56L",
        "Mixer_PB56R", "Mixer_PB78L", "Mixer_PB78R", "Mixer_IN12L", "Mixer_IN12R", "Mixer_AUXL", "Mixer_AUXR",
        "Mixer_OTGINL", "Mixer_OTGINR", "Mixer_BTL", "Mixer_BTR", "Mixer_PB910L", "Mixer_PB910R", "Mixer_FXL",
        "Mixer_FXR" };
    return indexIn(channels, channel, 0);
}

int DeviceR74ParameterMap::bandIndex(QStringView band)
{
    static const QStringList bands { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10" };
    // Shifted here so that callers can OR the result straight into an identifier: "10" gives
    // 0xA00. An unknown band gives 0.
    return indexIn(bands, band, 0) << 8;
}

int DeviceR74ParameterMap::eqFieldIndex(QStringView field)
{
    // The five left fields are 1 to 5 and the right ones 6 to 10 in the same order, so a right
    // field is its left counterpart plus 5.
    static const QStringList fields { "LSwitch", "LType", "LGain", "LFreq", "LQ", "RSwitch", "RType", "RGain", "RFreq",
        "RQ" };
    return indexIn(fields, field, 0);
}
