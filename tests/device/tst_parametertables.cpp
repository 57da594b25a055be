/*
 * Checks, without hardware, which HID parameter frames DeviceR74ParameterMap builds from an object
 * name, an attribute and a text value. Most test slots are a pair: the "_data" slot fills a table
 * of inputs and expected frames, and its partner hands one map function to checkRow, which
 * compares the frames as text. An empty expected text means nothing is sent. Three further tests
 * check the name lookups of DeviceR74, the bytes and order that its slots really write through a
 * fake transport, and that those slots can be found by signature.
 */
#include "device/DeviceR74.h"
#include "device/DeviceR74ParameterMap.h"
#include "device/HidLink.h"
#include "support/FakeHidTransport.h"

#include <QRegularExpression>
#include <QTest>

#include <limits>

namespace {

using Map = DeviceR74ParameterMap;
using MapFunction = Map::Frames (*)(const QString&, const QString&, const QString&);

// Frames as "0x6304=1 0x6404=1", in the order they are sent.
QString describe(const Map::Frames& frames)
{
    QStringList parts;
    for (const DeviceType1::FrameInfo& frame : frames) {
        // The id is padded to four hex digits and the value stays signed decimal, so -3 reads as
        // "-3" and not as FFFFFFFD. toUpper also turns the prefix into "0X", which the replace
        // puts back, so the text matches the "0x210A" style of the tables.
        parts << QString("0x%1=%2").arg(frame.id, 4, 16, QLatin1Char('0')).arg(frame.value).toUpper().replace("0X", "0x");
        // The header is the same for all frames, so it only shows up when it is wrong: the extra
        // words then make the comparison in checkRow fail without the tables having to spell the
        // header out.
        if (frame.head0 != 0x20 || frame.head1 != 1 || frame.head2 != 1)
            parts << "bad header";
    }
    return parts.join(' ');
}

// Must format ids exactly as describe does, since rows that compute their address build the
// expected text with it: hex(0x31 << 8 | 1) gives "0x3101".
QString hex(int id)
{
    return QString("0x%1").arg(id, 4, 16, QLatin1Char('0')).toUpper().replace("0X", "0x");
}

// A row that the slot turns into one frame.
void addRow(const QString& objectName, const QString& attribute, const QString& value, const QString& frames)
{
    // The object, attribute and value form the row name, so a failure names its input. The
    // streamed values must follow the column order set in addColumns; the last one, an empty
    // warning, tells checkRow to expect no message.
    QTest::addRow("%s %s %s", qPrintable(objectName), qPrintable(attribute), qPrintable(value))
        << objectName << attribute << value << frames << QString();
}

// A row whose value is refused with a warning.
void addRefused(const QString& objectName, const QString& attribute, const QString& value)
{
    QTest::addRow("%s %s %s (refused)", qPrintable(objectName), qPrintable(attribute), qPrintable(value))
        << objectName << attribute << value << QString()
        << QString("DeviceR74ParameterMap::wordValue //\"%1\" is not a value of \"%2\", nothing sent").arg(value, attribute);
}

// Has to run first in each "_data" slot, before a row is added. The names and types here are what
// QFETCH looks up in checkRow, so a renamed column must change in both places.
void addColumns()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("frames");
    QTest::addColumn<QString>("warning");
}

// Runs once per table row, for the row that QTest has made current, which is why QFETCH works in
// this helper. The mapping is called directly, so no device or link is needed.
void checkRow(MapFunction map)
{
    QFETCH(QString, objectName);
    QFETCH(QString, attribute);
    QFETCH(QString, value);
    QFETCH(QString, frames);
    QFETCH(QString, warning);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QCOMPARE(describe(map(objectName, attribute, value)), frames);
}

// 2147483647, the largest value a frame can carry as a signed 32-bit number; used where a
// conversion has to stop at the limit.
const QString kMax = QString::number(std::numeric_limits<qint32>::max());

} // namespace

// QTest runs the private slots as tests and pairs them by name: system_data feeds system. Renaming
// one without the other leaves the test without its rows, and QFETCH then has nothing to read.
class TestParameterTables : public QObject
{
    Q_OBJECT

private slots:
    void system_data()
    {
        addColumns();
        addRow("MainWindow", "Auth", "1", "0x1101=1");
        addRow("MainWindow", "HeartBeat", "7", "0x1124=7");
        addRow("MainWindow", "NeedSync", "1", "0x1126=1");
        // Text that is not a number still produces a frame, with value 0. Only an unknown object
        // or attribute suppresses the frame, and the match is case-sensitive, as the "auth" row
        // shows.
        addRow("MainWindow", "Auth", "yes", "0x1101=0");
        addRow("MainWindow", "Save_Auth", "1", ""); // no such row: the slot has no "Save_" test
        addRow("MainWindow", "auth", "1", "");
        addRow("Workspace", "Auth", "1", "");
    }
    void system() { checkRow(&Map::systemFrames); }

    void head_data()
    {
        addColumns();
        addRow("WorkspaceDownload", "Clicked", "1", "0x1105=1");
        addRow("WorkspaceDownload", "Save_Clicked", "1", "");
        addRow("WorkspaceDownload", "Pressed", "1", "");
        addRow("Workspace", "Clicked", "1", "");
    }
    void head() { checkRow(&Map::headFrames); }

    void input_data()
    {
        addColumns();
        // Word values go through a fixed list, here 1 to 3. A word outside the list is refused
        // with a warning, unlike bad number text, which goes out as 0.
        addRow("Input_IN1", "MIC", "Mic1", "0x2102=1");
        addRow("Input_IN1", "MIC", "Mic35", "0x2102=2");
        addRow("Input_IN1", "MIC", "MicHP", "0x2102=3");
        addRefused("Input_IN1", "MIC", "Mic2");
        addRow("Input_IN1", "48V", "1", "0x2103=1");
        addRow("Input_IN1", "GAIN", "35", "0x2104=35");
        // This gain is read as a whole number, so "35.5" does not become 35 or 36 but fails to
        // parse and goes out as 0.
        addRow("Input_IN1", "GAIN", "35.5", "0x2104=0");
        addRow("Input_IN1", "MUTE", "1", "0x2105=1");
        addRow("Input_IN1", "ANTI", "1", "0x210A=1");
        addRow("Input_IN2", "MIC", "Mic1", "");
        addRow("Input_IN2", "48V", "0", "0x2203=0");
        addRow("Input_IN2", "GAIN", "-3", "0x2204=-3");
        addRow("Input_IN2", "MUTE", "1", "0x2205=1");
        addRow("Input_IN2", "ANTI", "1", "0x220A=1");
        // AUX gain goes out as 81 + 2 * gain: -10 gives 61 and 9 gives 99. BT and OTGIN use 99 + 2
        // * gain, so -10 gives 79 and 0 gives 99. IN1 and IN2 send the number unchanged.
        addRow("Input_AUX", "GAIN", "-10", "0x2304=61");
        addRow("Input_AUX", "GAIN", "9", "0x2304=99");
        addRow("Input_AUX", "MUTE", "1", "0x2305=1");
        addRow("Input_AUX", "ANTI", "1", "0x230A=1");
        addRow("Input_BT", "GAIN", "-10", "0x2504=79");
        addRow("Input_BT", "MUTE", "1", "0x2505=1");
        addRow("Input_BT", "ANTI", "1", "0x250A=1");
        addRow("Input_OTGIN", "GAIN", "0", "0x2704=99");
        // By the formula this would be 99 - 177 = -78, yet the expected frame carries 0, so the
        // result does not go negative here.
        addRow("Input_OTGIN", "GAIN", "-88.5", "0x2704=0");
        addRow("Input_OTGIN", "MUTE", "1", "0x2705=1");
        addRow("Input_OTGIN", "ANTI", "1", "0x270A=1");
        // From here on nothing may be sent: "Save_" attributes have no row in the map, and an
        // attribute that exists for one input, such as 48V on IN1, is not accepted for another,
        // such as AUX.
        addRow("Input_IN1", "Save_GAIN", "35", "");
        addRow("Input_All", "Save_SoloState", "2", "");
        addRow("Input_IN1", "Solo", "1", "");
        addRow("Input_AUX", "48V", "1", "");
        addRow("Input_IN3", "GAIN", "1", "");
    }
    void input() { checkRow(&Map::inputFrames); }

    void others_data()
    {
        addColumns();
        for (const char* menu : { "ConfigMenuMble", "ConfigMenuLive" }) {
            // The menu entries act as triggers: the frame carries 1 whatever the value is, so "0"
            // and "7" both give 1. The preset entries below behave the same way, whereas
            // DuckingSwitch passes its value on.
            addRow(menu, "Chat", "0", "0x4501=1");
            addRow(menu, "Vocal", "7", "0x4502=1");
            addRow(menu, "DuckingSwitch", "1", "");
        }
        for (const char* menu : { "ConfigMenuTyro", "ConfigMenuProf" }) {
            addRow(menu, "Chat", "1", "");
            addRow(menu, "Vocal", "1", "");
        }
        // Of the four menus only ConfigMenuTyro maps DuckingSwitch, and it reaches the same
        // address, 0x4307, as the switch of the Ducking object further down.
        addRow("ConfigMenuTyro", "DuckingSwitch", "1", "0x4307=1");
        addRow("ConfigMenuProf", "DuckingSwitch", "1", "");
        for (const char* menu : { "ConfigMenuMble", "ConfigMenuLive", "ConfigMenuTyro", "ConfigMenuProf" }) {
            addRow(menu, "Load preset1", "0", "0x110E=1");
            addRow(menu, "Load preset2", "0", "0x1112=1");
            addRow(menu, "Save preset1", "0", "0x1108=1");
            addRow(menu, "Save preset2", "0", "0x110B=1");
        }
        addRow("Ducking", "Threshold", "-30", "0x4301=-30");
        addRow("Ducking", "Attack", "10", "0x4302=10");
        addRow("Ducking", "Reduction", "12", "0x4303=12");
        addRow("Ducking", "Release", "200", "0x4304=200");
        addRow("Ducking", "MapIN1", "3", "0x4305=3");
        addRow("Ducking", "MapIN2", "5", "0x4306=5");
        addRow("Ducking", "DuckingSwitch", "0", "0x4307=0");
        addRow("Ducking", "WorkState", "1", "");
        addRow("SettingsDevice", "Bluetooth", "1", "0x111A=1");
        // The numbering of word values differs per attribute: Brightness starts at 0, while
        // UsbCCharging and FirmwareSelected start at 1. The words must match in case too, so
        // "bright" is refused.
        addRow("SettingsDevice", "Brightness", "Dim", "0x1104=0");
        addRow("SettingsDevice", "Brightness", "Normal", "0x1104=1");
        addRow("SettingsDevice", "Brightness", "Bright", "0x1104=2");
        addRefused("SettingsDevice", "Brightness", "bright");
        addRow("SettingsDevice", "OtgDirection", "1", "0x111B=1");
        addRow("SettingsDevice", "UsbCCharging", "Charge", "0x111C=1");
        addRow("SettingsDevice", "UsbCCharging", "Discharge", "0x111C=2");
        addRow("SettingsDevice", "UsbCCharging", "Disabled", "0x111C=3");
        addRefused("SettingsDevice", "UsbCCharging", "Off");
        addRow("SettingsDevice", "FirmwareSelected", "Mobile mode", "0x111D=1");
        addRow("SettingsDevice", "FirmwareSelected", "Live streaming mode", "0x111D=2");
        addRow("SettingsDevice", "FirmwareSelected", "Pro audio mode", "0x111D=3");
        addRefused("SettingsDevice", "FirmwareSelected", "Easy mode");
        addRow("SettingsDevice", "AutoPoweroff", "30", "0x111E=30");
        addRow("SettingsDevice", "RestoreDefault", "1", "0x1121=1");
        addRow("SettingsDevice", "MainButtonSingle", "2", "0x1122=2");
        addRow("SettingsDevice", "MainButtonDouble", "3", "0x1123=3");
        addRow("SettingsDevice", "DisplayMode", "1", "");
        addRow("SettingsAbout", "UpdateFirmware", "1", "0x111F=1");
        addRow("Workspace", "LoadSettings", "1", "0x1120=1");
        addRow("Workspace", "LoadSettings", "0", "0x1120=0");
        addRow("ConfigMenuLive", "Save_Chat", "1", "");
        addRow("Ducking", "Save_Threshold", "1", "");
        addRow("MainWindow", "Save_Auth", "1", "");
    }
    void others() { checkRow(&Map::othersFrames); }

    void mixer_data()
    {
        addColumns();
        addRow("Mixer_PB34", "MixC_GainMRCR", "33554432", "0x3604=33554432");
        addRow("Mixer_FX", "MixE_GainMLCL", "1", "0x3B13=1");
        // Every bus with both outputs and both source channels.
        const QList<QPair<QString, int>> buses { { "MixA", 0x31 }, { "MixB", 0x33 }, { "MixC", 0x35 }, { "MixD", 0x37 },
            { "MixE", 0x3B } };
        // The high byte is the bus: "ML" uses the listed number and "MR" the next one. The low
        // byte is the source channel, "CL" before "CR". For MixA, MRCR on PB12 is (0x31 + 1) << 8
        // | 2 = 0x3202.
        for (const auto& [bus, left] : buses) {
            addRow("Mixer_PB12", bus + "_GainMLCL", "11", hex(left << 8 | 1) + "=11");
            addRow("Mixer_PB12", bus + "_GainMLCR", "12", hex(left << 8 | 2) + "=12");
            addRow("Mixer_PB12", bus + "_GainMRCL", "13", hex((left + 1) << 8 | 1) + "=13");
            addRow("Mixer_PB12", bus + "_GainMRCR", "14", hex((left + 1) << 8 | 2) + "=14");
        }
        // Every source channel.
        const QStringList sources { "Mixer_PB12", "Mixer_PB34", "Mixer_PB56", "Mixer_PB78", "Mixer_IN12", "Mixer_AUX",
            "Mixer_OTGIN", "Mixer_BT", "Mixer_PB910", "Mixer_FX" };
        for (int i = 0; i < sources.size(); ++i) {
            // Each source takes two consecutive numbers starting at 1, so its place in the list
            // matters. Mixer_FX is at index 9 and gets 19 and 20, hence 0x3113 and 0x3114.
            addRow(sources[i], "MixA_GainMLCL", "-1", hex(0x3100 | (2 * i + 1)) + "=-1");
            addRow(sources[i], "MixA_GainMLCR", "-1", hex(0x3100 | (2 * i + 2)) + "=-1");
        }
        // Bus and gain names are searched for inside the attribute, so when several occur the
        // order of the search decides, not the order in the text: MixA wins over MixB, and
        // GainMLCL over GainMRCR.
        addRow("Mixer_PB12", "MixB_MixA_GainMRCL", "5", "0x3201=5");
        addRow("Mixer_PB12", "MixA_GainMRCR_GainMLCL", "5", "0x3101=5");
        // An unknown source still sends a frame, with channel number 0, whereas an attribute
        // lacking a known bus or a full gain name sends nothing.
        addRow("Mixer_Unknown", "MixA_GainMLCL", "5", "0x3100=5");
        addRow("Mixer_PB12", "MixA_GainMLCL", "", "0x3101=0");
        addRow("Mixer_PB12", "MixA_GainMLCL", "16777216.5", "0x3101=0");
        addRow("Mixer_PB12", "GainMLCL", "5", "");
        addRow("Mixer_PB12", "MixA_Gain", "5", "");
        addRow("Mixer_PB12", "mixA_GainMLCL", "5", "");
        addRow("Mixer_PB12", "Save_MixA_GainMLCL", "5", "");
    }
    void mixer() { checkRow(&Map::mixerFrames); }

    void loopback_data()
    {
        addColumns();
        const QList<QPair<QString, int>> pairs { { "Loopback_LB12", 0x51 }, { "Loopback_LB34", 0x53 },
            { "Loopback_LB56", 0x55 }, { "Loopback_LB78", 0x57 } };
        for (const auto& [name, channel] : pairs) {
            addRow(name, "AudioSource", "Mix B", hex(channel << 8 | 0x02) + "=2");
            // Gains of the "LB" pairs are converted from decibels to a linear factor, with
            // 33554432 (2 to the 25th) for 0 dB. At -6 dB the factor is about 0.50119, giving
            // 16817052.95, and the fraction is cut off. The right side uses the next channel
            // number; the source is sent for the left one only.
            addRow(name, "GAINLeft", "0", hex(channel << 8 | 0x03) + "=33554432");
            addRow(name, "GAINRight", "-6", hex((channel + 1) << 8 | 0x03) + "=16817052");
            addRow(name, "MUTE", "1", "");
        }
        // The plain formula would still give about 1061 at -90 dB and 33 at -120 dB, so the zeros
        // show a lower cut-off. At the other end 40 dB means a factor of 100, or 3355443200, which
        // does not fit a signed 32-bit value.
        addRow("Loopback_LB56", "GAINLeft", "-90", "0x5503=0");
        addRow("Loopback_LB56", "GAINLeft", "-120", "0x5503=0");
        addRow("Loopback_LB56", "GAINLeft", "40", "0x5503=" + kMax); // saturates instead of wrapping
        addRow("Loopback_LB12", "AudioSource", "Playback 9/10", "0x5102=16");
        addRow("Loopback_LB12", "AudioSource", "Playback 11/12", "0x5102=-1");
        // Loopback_A and Loopback_B differ from the "LB" pairs: the gain is sent as the plain
        // number without conversion, and MUTE is accepted and written to both channels, left
        // first.
        addRow("Loopback_A", "GAINLeft", "12345", "0x5103=12345");
        addRow("Loopback_A", "GAINRight", "-6", "0x5203=-6");
        addRow("Loopback_A", "MUTE", "1", "0x5104=1 0x5204=1");
        addRow("Loopback_A", "AudioSource", "Mix A", "");
        addRow("Loopback_B", "GAINLeft", "7", "0x5303=7");
        addRow("Loopback_B", "GAINRight", "8", "0x5403=8");
        addRow("Loopback_B", "MUTE", "0", "0x5304=0 0x5404=0");
        addRow("Loopback_LB12", "GAIN", "0", "");
        addRow("Loopback_LB12", "Save_GAINLeft", "0", "");
    }
    void loopback() { checkRow(&Map::loopbackFrames); }

    void output_data()
    {
        addColumns();
        // The source is written to the right channel's address alone, 0x6402 here and 0x6202 for
        // OTGOUT. An unknown source name is not dropped but goes out as -1, the lookup's answer
        // for no match.
        addRow("Output_HP", "AudioSource", "FX", "0x6402=17");
        // The offsets match the inputs' formulas: HP sends 81 + 2 * gain, so -10 gives 61, and
        // OTGOUT sends 99 + 2 * gain, so -10 gives 79.
        addRow("Output_HP", "GAINLeft", "0", "0x6303=81");
        addRow("Output_HP", "GAINRight", "-10", "0x6403=61");
        addRow("Output_HP", "MUTE", "1", "0x6304=1 0x6404=1");
        addRow("Output_HP", "MUTELeft", "1", "0x6304=1");
        addRow("Output_HP", "MUTERight", "0", "0x6404=0");
        addRow("Output_OTGOUT", "AudioSource", "OTG IN", "0x6202=11");
        addRow("Output_OTGOUT", "AudioSource", "Nowhere", "0x6202=-1");
        addRow("Output_OTGOUT", "GAINLeft", "0", "0x6103=99");
        addRow("Output_OTGOUT", "GAINRight", "-10", "0x6203=79");
        addRow("Output_OTGOUT", "MUTE", "1", "0x6104=1 0x6204=1");
        addRow("Output_OTGOUT", "MUTELeft", "1", "0x6104=1");
        addRow("Output_OTGOUT", "MUTERight", "1", "0x6204=1");
        addRow("Output_HP", "GAIN", "0", "");
        addRow("Output_LB12", "MUTE", "1", "");
        addRow("Output_HP", "Save_MUTE", "1", "");
    }
    void output() { checkRow(&Map::outputFrames); }

    void effect_data()
    {
        addColumns();
        const QString all = "Effect_Integration";
        addRow(all, "Input1Level", "-6", "0x4401=-6");
        addRow(all, "Input2Level", "3", "0x4402=3");
        addRow(all, "AuxLevel", "1", "0x4403=1");
        addRow(all, "BluetoothLevel", "2", "0x4404=2");
        addRow(all, "OtgLevel", "4", "0x4405=4");
        addRow(all, "NoiseReduction", "1", "0x4406=1");
        addRow(all, "NoiseReductionType", "Bypass", "0x4407=0");
        addRow(all, "NoiseReductionType", "NC1", "0x4407=15");
        addRow(all, "NoiseReductionType", "NC2", "0x4407=30");
        addRow(all, "NoiseReductionType", "NC3", "0x4407=45");
        addRefused(all, "NoiseReductionType", "NC4");
        addRow(all, "DryWet", "50", "0x4408=50");
        addRow(all, "Room", "60", "0x4409=60");
        addRow(all, "Decay", "70", "0x440A=70");
        addRow(all, "ReverbType", "Bypass", "0x440B=1");
        addRow(all, "ReverbType", "STUDIO", "0x440B=2");
        addRow(all, "ReverbType", "LIVE", "0x440B=3");
        addRow(all, "ReverbType", "HALL", "0x440B=4");
        addRefused(all, "ReverbType", "Hall");
        addRow(all, "MuteFX", "1", "0x440C=1");
        // Width is multiplied by 100 and must be rounded. In double arithmetic 0.29 * 100 is
        // slightly below 29, so cutting off the fraction would send 28; 0.57 and 0.58 have the
        // same problem.
        addRow(all, "Width", "0.5", "0x440F=50");
        addRow(all, "Width", "0.29", "0x440F=29");
        addRow(all, "Width", "0.57", "0x440F=57");
        addRow(all, "Width", "0.58", "0x440F=58");
        addRow(all, "Threshold", "1", "");
        addRow(all, "Save_DryWet", "1", "");
        // Effect_NC and Effect_Reverb reach the same addresses as Effect_Integration but accept
        // only their own share of the attributes, so DryWet on Effect_NC gives nothing.
        addRow("Effect_NC", "NoiseReduction", "1", "0x4406=1");
        addRow("Effect_NC", "NoiseReductionType", "NC2", "0x4407=30");
        addRow("Effect_NC", "DryWet", "1", "");
        addRow("Effect_NC", "Input1Level", "1", "");
        addRow("Effect_Reverb", "DryWet", "1", "0x4408=1");
        addRow("Effect_Reverb", "Room", "2", "0x4409=2");
        addRow("Effect_Reverb", "Decay", "3", "0x440A=3");
        addRow("Effect_Reverb", "ReverbType", "LIVE", "0x440B=3");
        addRow("Effect_Reverb", "Width", "0.5", "0x440F=50");
        addRow("Effect_Reverb", "NoiseReduction", "1", "");
        addRow("Effect_Reverb", "MuteFX", "1", "");
        addRow("Effect_Compressor", "Threshold", "1", "");
        addRow("Effect", "DryWet", "1", "");
    }
    void effect() { checkRow(&Map::effectFrames); }

    void equalizer_data()
    {
        addColumns();
        addRow("EQ_HP", "Switch", "1", "0xAB0F=1");
        addRow("EQ_HP", "GainInputLeft", "-3", "0xAB14=-3");
        // Output gain from the equalizer lands on the addresses of Output_HP, both sides at once,
        // with the same formula: 81 + 2 * 9 = 99.
        addRow("EQ_HP", "GainOutputLeft", "9", "0x6303=99 0x6403=99");
        addRow("EQ_IN1", "Switch", "1", "0x9B0F=1");
        addRow("EQ_IN1", "Gain", "0", "0x9B0D=33554432 0x9B12=0");
        // Without a band, Gain sends two frames: first the linear factor, scaled as for the
        // loopback pairs, then the decibel number itself. The second is read as a whole number, so
        // "-3.5" gives 0 there.
        addRow("EQ_IN1", "Gain", "-3.5", "0x9B0D=22425900 0x9B12=0");
        addRow("EQ_IN1", "Gain", "6", "0x9B0D=66949893 0x9B12=6");
        addRow("EQ_IN2", "Switch", "0", "0x9B10=0");
        addRow("EQ_IN2", "Gain", "-6", "0x9B0E=16817052 0x9B13=-6");
        addRow("EQ_IN1", "Type", "1", "");
        // The number after "@" is the band and goes into the high byte; the low byte is the field,
        // 1 to 5 for the left side and 6 to 10 for the right. HP writes both sides, IN1 only the
        // left and IN2 only the right. Band gain is sent in tenths, so -4.5 becomes -45.
        addRow("EQ_HP@3", "Gain", "-4.5", "0xA303=-45 0xA308=-45");
        addRow("EQ_HP@1", "Switch", "1", "0xA101=1 0xA106=1");
        addRow("EQ_HP@1", "Freq", "20", "0xA104=20 0xA109=20");
        // Q is sent times 10000: 0.707 becomes 7070. Band 10 adds 0x0A00, and Q on the right side
        // is field 10, which makes 0x9A0A.
        addRow("EQ_IN2@10", "Q", "0.707", "0x9A0A=7070");
        addRow("EQ_IN1@10", "Q", "0.707", "0x9A05=7070");
        addRow("EQ_IN1@2", "Q", "0.57", "0x9205=5700");
        addRow("EQ_IN1@2", "Q", "1.13", "0x9205=11300");
        // Type is sent one higher than given, 0 as 1. At the largest 32-bit number adding one
        // would overflow, so that value stays as it is.
        addRow("EQ_IN1@1", "Type", "0", "0x9102=1");
        addRow("EQ_IN2@1", "Type", "4", "0x9107=5");
        addRow("EQ_IN1@1", "Type", kMax, "0x9102=" + kMax);
        // 0.29 in tenths is 2.9 and is rounded to 3, while frequencies are cut: 1000.9 becomes
        // 1000 and 19999.99 becomes 19999.
        addRow("EQ_IN1@1", "Gain", "0.29", "0x9103=3");
        addRow("EQ_IN2@5", "Gain", "12", "0x9508=120");
        addRow("EQ_IN1@4", "Freq", "1000.9", "0x9404=1000");
        addRow("EQ_IN2@4", "Freq", "19999.99", "0x9409=19999");
        addRow("EQ_IN1@2", "Switch", "1", "0x9201=1");
        addRow("EQ_IN2@2", "Switch", "1", "0x9206=1");
        // A band that is not written exactly "1" to "10" counts as index 0, so "11", "01" and an
        // empty band all end up at 0x9004. With two "@" signs the text after the first one is the
        // band.
        addRow("EQ_IN1@11", "Freq", "100", "0x9004=100");
        addRow("EQ_IN1@01", "Freq", "100", "0x9004=100");
        addRow("EQ_IN1@", "Freq", "100", "0x9004=100");
        addRow("EQ_HP@3@4", "Gain", "1", "0xA303=10 0xA308=10");
        // No "Save_" test: an unknown attribute of a band goes out as item 0.
        addRow("EQ_IN1@1", "Save_Gain", "-3", "0x9100=-3");
        addRow("EQ_XX@1", "Gain", "1", "");
        addRow("@1", "Gain", "1", "");
    }
    void equalizer() { checkRow(&Map::equalizerFrames); }

    void compressor_data()
    {
        // The compressor's switch is inverted: "1" sends 0 and "0" sends 1. Text that is not a
        // number reads as 0 and therefore sends 1.
        addColumns();
        addRow("Compressor", "Switch", "1", "0x4601=0");
        addRow("Compressor", "Switch", "0", "0x4601=1");
        addRow("Compressor", "Switch", "on", "0x4601=1");
        addRow("Compressor", "Threshold", "-20", "0x4602=-20");
        addRow("Compressor", "Ratio", "2.5", "0x4603=25");
        // Ratio goes out in tenths, 14.9 as 149. The expectation uses qRound, so a product that
        // falls just below a whole number must not lose one step.
        for (const char* ratio : { "1.1", "1.3", "2.3", "2.9", "4.6", "8.2", "9.7", "14.9", "20.1" })
            addRow("Compressor", "Ratio", ratio, "0x4603=" + QString::number(qRound(QString(ratio).toDouble() * 10)));
        addRow("Compressor", "Attack", "5", "0x4604=5");
        addRow("Compressor", "Release", "50", "0x4605=50");
        addRow("Compressor", "Gain", "3", "0x4606=3");
        addRow("Compressor", "GainAuto", "1", "0x4607=1");
        addRow("Compressor", "Mix", "100", "0x4608=100");
        // The compressor map ignores the object name, even an empty one; only the attribute
        // selects the frame.
        addRow("AnyObject", "Threshold", "-10", "0x4602=-10");
        addRow("", "Mix", "1", "0x4608=1");
        addRow("Compressor", "Save_Threshold", "1", "");
        addRow("Compressor", "Knee", "1", "");
    }
    void compressor() { checkRow(&Map::compressorFrames); }

    // These lookups supply the numbers the frame tables rely on, so moving an entry in a list
    // changes what is sent. They count from 1, and the answer for an unknown name differs: -1 for
    // audio sources, 0 for the others.
    void nameTables()
    {
        const QStringList sources { "Mix A", "Mix B", "Mix C", "Mix D", "Mix E", "IN 1", "IN 2", "IN 1+2", "AUX", "BT",
            "OTG IN", "Playback 1/2", "Playback 3/4", "Playback 5/6", "Playback 7/8", "Playback 9/10", "FX" };
        for (int i = 0; i < sources.size(); ++i)
            QCOMPARE(DeviceR74::audioSourceToCode(sources[i]), i + 1);
        for (const char* other : { "", "mix a", "Mix F", "IN 1 " })
            QCOMPARE(DeviceR74::audioSourceToCode(other), -1);

        const QStringList channels { "PB12", "PB34", "PB56", "PB78", "IN12", "AUX", "OTGIN", "BT", "PB910", "FX" };
        for (int i = 0; i < channels.size(); ++i) {
            QCOMPARE(DeviceR74::mixerSourceToIndex("Mixer_" + channels[i] + "L"), 2 * i + 1);
            QCOMPARE(DeviceR74::mixerSourceToIndex("Mixer_" + channels[i] + "R"), 2 * i + 2);
        }
        for (const char* other : { "", "Mixer_PB12", "mixer_PB12L", "Mixer_PB1112L" })
            QCOMPARE(DeviceR74::mixerSourceToIndex(other), 0);

        for (int band = 1; band <= 10; ++band)
            QCOMPARE(DeviceR74::bandToIndex(QString::number(band)), band << 8);
        // Bands are compared as text, not parsed as numbers, so "01" and " 1" do not count as band
        // 1. A known band comes back already shifted into the high byte: 10 gives 0x0A00.
        for (const char* other : { "", "0", "11", "01", " 1", "1.0" })
            QCOMPARE(DeviceR74::bandToIndex(other), 0);

        const QStringList fields { "Switch", "Type", "Gain", "Freq", "Q" };
        for (int i = 0; i < fields.size(); ++i) {
            QCOMPARE(DeviceR74::eqFieldToIndex("L" + fields[i]), i + 1);
            QCOMPARE(DeviceR74::eqFieldToIndex("R" + fields[i]), i + 6);
        }
        for (const char* other : { "", "Switch", "lSwitch", "LSwitch " })
            QCOMPARE(DeviceR74::eqFieldToIndex(other), 0);
    }

    // The slots queue what their tables give, in order, also back to back.
    void slotsQueueTheirFramesInOrder()
    {
        // The fake has to be in place before the link is opened, and the link opened before the
        // device starts its threads, so that the frames end up in the fake's list of writes.
        FakeHidTransport* fake = FakeHidTransport::install();
        QVERIFY(HidLink::instance().open(DeviceR74::VendorId, DeviceR74::ProductId));
        {
            DeviceR74 device;
            device.startThreads();
            device.in_fieldSystem_attributeChanged("MainWindow", "Auth", "1");
            device.in_fieldHead_attributeChanged("WorkspaceDownload", "Clicked", "1");
            device.in_fieldOutput_attributeChanged("Output_HP", "MUTE", "1");
            // This call must add nothing. The eleven calls therefore give 13 writes, since the
            // output mute, the loopback mute and the HP band gain each produce two.
            device.in_fieldInput_attributeChanged("Input_IN1", "Save_GAIN", "35");
            device.in_fieldInput_attributeChanged("Input_IN1", "GAIN", "35");
            device.in_fieldMixer_attributeChanged("Mixer_PB34", "MixC_GainMRCR", "33554432");
            device.in_fieldEffect_attributeChanged("Effect_Reverb", "Width", "0.29");
            device.in_fieldLoopback_attributeChanged("Loopback_A", "MUTE", "0");
            device.in_Others_attributeChanged("SettingsDevice", "Brightness", "Bright");
            device.in_Equalizer_attributeChanged("EQ_HP@3", "Gain", "-4.5");
            device.in_Compressor_attributeChanged("Compressor", "Ratio", "2.5");
            // Writing happens apart from these calls, so the test waits until the frames have
            // arrived. The device is destroyed at the end of this block, before the writes are
            // read and the transport is removed.
            QVERIFY(fake->waitForWrites(13, 20000));
        }
        QStringList written;
        for (const QByteArray& report : fake->writes())
            written << report.mid(6, 6).toHex().toUpper();
        QCOMPARE(written, QStringList({ "110100000001", "110500000001", "630400000001", "640400000001", "210400000023",
                              "360402000000", "440F0000001D", "510400000000", "520400000000", "110400000002",
                              "A303FFFFFFD3", "A308FFFFFFD3", "460300000019" }));
        HidLink::instance().setTransport(nullptr);
    }

    // The page builders connect by the string form of SIGNAL and SLOT.
    void slotsAreFoundByTheirSignature()
    {
        for (const char* slot : { "in_fieldSystem_attributeChanged", "in_fieldHead_attributeChanged",
                 "in_fieldInput_attributeChanged", "in_fieldMixer_attributeChanged", "in_fieldEffect_attributeChanged",
                 "in_fieldLoopback_attributeChanged", "in_fieldOutput_attributeChanged", "in_Others_attributeChanged",
                 "in_Equalizer_attributeChanged", "in_Compressor_attributeChanged" }) {
            // String-based connections are resolved at run time, so a renamed slot or changed
            // parameter would still compile and just fail to connect. The lookup uses Qt's
            // normalized form, in which a const QString& parameter is written QString.
            const QByteArray signature = QByteArray(slot) + "(QString,QString,QString)";
            QVERIFY2(DeviceR74::staticMetaObject.indexOfSlot(signature) >= 0, slot);
        }
    }
};

// No GUI application is created, so the tests run without a display. The moc file is included
// below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestParameterTables)
#include "tst_parametertables.moc"
