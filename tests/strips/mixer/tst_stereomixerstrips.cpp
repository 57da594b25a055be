/*
 * Checks what two stereo mixer strip widgets compute, store, send and show. Tests of the static
 * functions feed plain channel values and compare numbers. The widget tests build a strip against
 * a workspace and a MixModel, seed keys, then load, switch mix or work the controls, and read back
 * the recorded triples, the stored keys and the controls. Order matters throughout: link defaults
 * are set before the load that writes them, seeds before the reopen or selectMix that reads them,
 * and a recorder starts after the traffic it should miss.
 */
#include "MixerStrips.h"

#include "strips/StripLoad.h"
#include "strips/mixer/MixerS1M1.h"
#include "strips/mixer/MixerS1M4.h"
#include "support/DialInput.h"
#include "support/PlacementFaults.h"
#include "support/Screenshot.h"
#include "support/TripleRecorder.h"
#include "support/WorkspaceFixture.h"
#include "widgets/controls/DialBase.h"
#include "widgets/controls/PushButtonS1M2.h"
#include "widgets/controls/PushButtonS1M6.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

using namespace MixerStrips;

namespace {

// 2^25, the crosspoint value of a channel at 0 dB that goes wholly to one side. kHalf, 2^24, is
// what each side gets from the same channel at pan 50.
constexpr int kUnity = 33554432;
constexpr int kHalf = 16777216;
const QStringList kProMixes { "MixA", "MixB", "MixC" };

using Channel = StereoMixerStrip::Channel;
using Crosspoints = MixerBase::Crosspoints;

// The seventeen per-mix keys of the Pro strip in writing order.
const QStringList kProSuffixes { "_Link",     "_BalanceLinkedLeft", "_BalanceLinkedRight", "_BalanceUnlinkLeft",
                                 "_BalanceUnlinkRight", "_ANTI", "_ANTILeft", "_ANTIRight", "_GAIN", "_GAINLeft",
                                 "_GAINRight", "_SOLO",      "_SOLOLeft", "_SOLORight", "_MUTE", "_MUTELeft",
                                 "_MUTERight" };

// Gives the keys expected of the stereo strip, which writes none for ANTI. The prefix test drops
// _ANTI, _ANTILeft and _ANTIRight, so 14 of the 17 suffixes stay, in their order.
QStringList withoutAnti(const QStringList& suffixes)
{
    QStringList kept;
    for (const QString& suffix : suffixes) {
        if (!suffix.startsWith("_ANTI"))
            kept << suffix;
    }
    return kept;
}

// Counts the strip's solos into the current mix as the band does, and
// re-derives every MUTE when the count enters or leaves 0.
void countSolosAsTheBand(StereoMixerStrip& strip, MixModel& model)
{
    // The strip is also the context object, so the connection ends with it. The model is captured
    // by reference and has to outlive the strip's last signal.
    QObject::connect(&strip, &MixerBase::attributeChanged, &strip,
                     [&strip, &model](const QString&, const QString& attribute, const QString& value) {
                         if (attribute != "Solo")
                             return;
                         const bool wasSoloMode = model.soloCount != 0;
                         // Any value but "1" counts down. The sum holds only while the strip
                         // reports changes, each solo once when it goes on and once when it goes
                         // off; a repeated "0" would take the count below zero.
                         model.soloCount += value == "1" ? 1 : -1;
                         // Only the steps 0 to 1 and 1 to 0 switch solo mode. A step from 1 to 2
                         // leaves the mode as it was, so no refresh is asked for.
                         if (wasSoloMode != (model.soloCount != 0))
                             strip.refreshMute();
                     });
}

DialBase* dial(QWidget* strip, const char* name)
{
    return strip->findChild<DialBase*>(name);
}

// The user turns a pan dial to value with the wheel, one unit a notch.
void turnDial(QWidget* strip, const char* name, int value)
{
    // Works from the dial's present value, so value is a target and not a step. Qt counts 120 for
    // one wheel notch: from 0 to 30 this sends 3600, and a target below the present value gives a
    // negative turn.
    DialBase* knob = dial(strip, name);
    DialInput::wheel(knob, 120 * (value - int(knob->value())));
}

void clickLink(QWidget* strip)
{
    strip->findChild<QPushButton*>("pushButtonLink")->click();
}

// Finds a Pro group by its number: 1 belongs to the linked state, 2 to the left channel and 3 to
// the right channel of the unlinked state. The result is null where there is no such child, and
// pressPro uses it unchecked.
PushButtonGroupToggleBase* proGroup(QWidget* strip, int number)
{
    return strip->findChild<PushButtonGroupToggleBase*>(QString("widgetPushButtonGroup%1").arg(number));
}

// A click on a button of a Pro group that leaves it in that state.
void pressPro(QWidget* strip, int groupNumber, const QString& button, bool on)
{
    proGroup(strip, groupNumber)->setState(button, on ? "1" : "0", true);
}

// Moves the inner QSlider, as a drag would, so the strip hears of it through the slider's own
// signals. QSlider emits valueChanged only for a new value, so a move to the present position
// triggers nothing.
void moveFaderNamed(QWidget* strip, const char* name, int value)
{
    strip->findChild<VSliderS1M1*>(name)->findChild<QSlider*>("mSlider")->setValue(value);
}

const char* const kLinkedSet[] { "widgetLinkedVSlider", "widgetLinkedMeterLeft", "widgetLinkedMeterRight",
                                 "widgetPushButtonGroup1" };
// The unlinked button groups are missing here because their number differs between the strips;
// shownSet adds them itself.
const char* const kUnlinkSet[] { "widgetUnlinkVSliderLeft", "widgetUnlinkVSliderRight", "widgetUnlinkMeter" };

// "linked", "unlinked", or what is wrong: every control of the shown state
// visible, every control of the other hidden.
QString shownSet(QWidget* strip)
{
    // isHidden() is used rather than isVisible() because most tests never show the strip: a child
    // of an unshown window is not visible, yet it counts as hidden only if it was hidden itself. A
    // missing control fails both questions, so it ends as "mixed".
    auto allShown = [strip](const QStringList& names, bool shown) {
        for (const QString& name : names) {
            auto* widget = strip->findChild<QWidget*>(name);
            if (!widget || widget->isHidden() == shown)
                return false;
        }
        return true;
    };
    QStringList linked;
    for (const char* name : kLinkedSet)
        linked << name;
    QStringList unlinked;
    for (const char* name : kUnlinkSet)
        unlinked << name;
    unlinked << "widgetPushButtonGroup2";
    // Only the Pro strip has a third group, for its right channel. The stereo strip keeps the
    // buttons of both channels in group 2, so group 3 is asked for only where it exists.
    if (strip->findChild<QWidget*>("widgetPushButtonGroup3"))
        unlinked << "widgetPushButtonGroup3";
    if (allShown(linked, true) && allShown(unlinked, false))
        return "linked";
    // Both sets hidden is the state of a strip that has been built but not loaded yet.
    if (allShown(linked, false) && allShown(unlinked, false))
        return "none";
    if (allShown(linked, false) && allShown(unlinked, true))
        return "unlinked";
    return "mixed";
}

// Tells sent gains from echoed saves by letter case: MixA_GainMLCL matches, while a stored key
// such as MixA_GAINLeft does not, because contains() is case-sensitive by default.
QList<AttributeTriple> crosspointsOnly(const QList<AttributeTriple>& triples)
{
    QList<AttributeTriple> kept;
    for (const AttributeTriple& triple : triples) {
        if (triple.attribute.contains("_Gain"))
            kept << triple;
    }
    return kept;
}

// The grid's many values outside their ranges are taken at the ends with a
// log line each; only other messages go on.
QtMessageHandler gOtherMessages = nullptr;

// qInstallMessageHandler takes a plain function that cannot capture anything, which is why the
// previous handler is kept in a global. The prefix covers the lines of both storedPan and
// storedGain.
void quietAboutStoredValues(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith("StereoMixerStrip::stored") && gOtherMessages)
        gOtherMessages(type, context, message);
}

} // namespace

// QTest carries table columns by meta type, so both types are declared for addColumn and QFETCH.
// The macro specialises a Qt template and has to stand outside every namespace.
Q_DECLARE_METATYPE(StereoMixerStrip::Channel)
Q_DECLARE_METATYPE(MixerBase::Crosspoints)

// The stereo mixer strips (the Pro page's MixerS1M4 and MixerS1M1) on their
// one core: the law, the link states, solo carry-over, loads, meters and the
// look.
class TestStereoMixerStrips : public QObject
{
    Q_OBJECT

private slots:
    void theLaw_data()
    {
        QTest::addColumn<Channel>("left");
        QTest::addColumn<Channel>("right");
        QTest::addColumn<Crosspoints>("expected");
        // A Channel is gain in dB, pan 0 to 100, MUTE, ANTI. A muted channel adds nothing, so a
        // row that uses this one shows the other channel's two crosspoints alone.
        const Channel muted { 0, 50, true, false };
        // The four values run MLCL, MLCR, MRCL, MRCR, the mix side first and the channel second.
        // The left channel therefore owns the first and third value, the right channel the second
        // and fourth.
        QTest::newRow("linked at unity, pans at the sides")
            << Channel { 0, 0, false, false } << Channel { 0, 100, false, false } << Crosspoints { kUnity, 0, 0, kUnity };
        QTest::newRow("unlinked at unity, pans centred")
            << Channel { 0, 50, false, false } << Channel { 0, 50, false, false }
            << Crosspoints { kHalf, kHalf, kHalf, kHalf };
        QTest::newRow("linked ANTI") << Channel { 0, 0, false, true } << Channel { 0, 100, false, true }
                                     << Crosspoints { -kUnity, 0, 0, -kUnity };
        // ANTI turns the sign of its own channel's two values and leaves the other channel alone,
        // so the minus signs stand at the first and third place.
        QTest::newRow("ANTI of the left channel only")
            << Channel { 0, 50, false, true } << Channel { 0, 50, false, false }
            << Crosspoints { -kHalf, kHalf, -kHalf, kHalf };
        // Pan is the share in percent that goes to the right side. At 25 the left side keeps 75
        // percent, 33554432 x 0.75 = 25165824, and the right side gets 8388608.
        QTest::newRow("a quarter to the right") << Channel { 0, 25, false, false } << muted
                                                << Crosspoints { 25165824, 0, 8388608, 0 };
        // 133582599 exactly; single precision keeps multiples of 8 there.
        QTest::newRow("+12 dB at pan 0") << Channel { 12, 0, false, false } << muted
                                         << Crosspoints { 133582600, 0, 0, 0 };
        // The bottom of the fader is fully off, not merely very quiet: the plain formula would
        // still give about 1061 for -90 dB. The ANTI in the second channel must not turn that 0
        // into anything else.
        QTest::newRow("-90 dB whatever the pan") << Channel { -90, 37.5f, false, false }
                                                 << Channel { -90, 100, false, true } << Crosspoints { 0, 0, 0, 0 };
        QTest::newRow("MUTE of the left channel")
            << Channel { 0, 50, true, false } << Channel { 0, 50, false, false } << Crosspoints { 0, kHalf, 0, kHalf };
        // -6 dB is a factor of about 0.5012, so the full value is about 16817051. The left channel
        // splits it 70 to 30 and the right one 10 to 90, which gives the four different numbers.
        QTest::newRow("-6 dB shared unevenly") << Channel { -6, 30, false, false } << Channel { -6, 90, false, false }
                                               << Crosspoints { 11771936, 1681705, 5045115, 15135347 };
        // U x 30 / 100 is 10066329.6, which single precision holds as 10066330.
        QTest::newRow("a share rounded up") << Channel { 0, 30, false, false } << muted
                                            << Crosspoints { 23488102, 0, 10066330, 0 };
    }
    void theLaw()
    {
        QFETCH(Channel, left);
        QFETCH(Channel, right);
        QFETCH(Crosspoints, expected);
        QCOMPARE(StereoMixerStrip::crosspoints(left, right), expected);
    }

    // Values from an edited or foreign file are taken at the nearer end of
    // their range: never an inverted or oversized gain, never an overflow.
    void theLawTakesValuesOutsideTheirRangesAtTheEnds_data()
    {
        QTest::addColumn<Channel>("given");
        QTest::addColumn<Channel>("takenAs");
        // Far beyond the int range, so the law has to limit the pan before any conversion to a
        // whole number; afterwards the result would be undefined.
        const float huge = 1e30f;
        QTest::newRow("pan 150") << Channel { 0, 150, false, false } << Channel { 0, 100, false, false };
        QTest::newRow("pan -1e30") << Channel { 0, -huge, false, false } << Channel { 0, 0, false, false };
        QTest::newRow("pan 1e30 with ANTI") << Channel { 0, huge, false, true } << Channel { 0, 100, false, true };
        // NaN is neither below 0 nor above 100, so two plain range comparisons would let it
        // through. It is expected to act as pan 0.
        QTest::newRow("pan NaN") << Channel { 0, std::nanf(""), false, false } << Channel { 0, 0, false, false };
        QTest::newRow("gain +40 dB") << Channel { 40, 50, false, false } << Channel { 12, 50, false, false };
        QTest::newRow("gain of the largest int")
            << Channel { std::numeric_limits<int>::max(), 0, false, false } << Channel { 12, 0, false, false };
        QTest::newRow("gain -1000 dB") << Channel { -1000, 50, false, false } << Channel { -90, 50, false, false };
    }
    void theLawTakesValuesOutsideTheirRangesAtTheEnds()
    {
        QFETCH(Channel, given);
        QFETCH(Channel, takenAs);
        const Channel other { 0, 50, false, false };
        // The given channel is tried on both sides, because each side has its own two crosspoints
        // to compute. The other channel stays audible, so a bad value that spilled over into its
        // pair would show as well.
        QCOMPARE(StereoMixerStrip::crosspoints(given, other), StereoMixerStrip::crosspoints(takenAs, other));
        QCOMPARE(StereoMixerStrip::crosspoints(other, given), StereoMixerStrip::crosspoints(other, takenAs));
    }

    void aNewGroupGetsItsKeysForEveryMix_data()
    {
        QTest::addColumn<QString>("strip");
        QTest::addColumn<bool>("linkDefault");
        QTest::newRow("Pro input pair, unlinked") << "Mixer_IN12" << false;
        QTest::newRow("Pro AUX, linked") << "Mixer_AUX" << true;
        QTest::newRow("stereo strip, always linked") << "" << true;
    }
    void aNewGroupGetsItsKeysForEveryMix()
    {
        QFETCH(QString, strip);
        QFETCH(bool, linkDefault);
        WorkspaceFixture workspace;
        MixModel model;
        fillModel(model, "MixB", kProMixes);
        std::unique_ptr<StereoMixerStrip> made;
        QStringList suffixes = kProSuffixes;
        // The empty name stands for the stereo strip, which is built without arguments here. It
        // gets its group name from configure() below, and the local copy of the column is filled
        // in for the later lookups.
        if (strip.isEmpty()) {
            strip = "Mixer_Stereo";
            made.reset(new MixerS1M1);
            suffixes = withoutAnti(kProSuffixes);
        } else {
            // The link default has to be set before the workspace opens, because the load of a new
            // group writes it as the _Link of every mix. The raw pointer is handed to the owner
            // right after.
            auto* pro = new MixerS1M4(nullptr, strip);
            // As the Pro page builder does for the input pair only.
            if (strip == "Mixer_IN12")
                pro->setLinkDefault(false);
            made.reset(pro);
        }
        configure(*made, strip, "AUX", model);
        // Needed for the Save_ triples compared further down, so it is set before the load that
        // writes the defaults.
        made->setSaveNotify(true);
        TripleRecorder recorder(made.get());
        workspace.open({ made.get() });

        // The marker of a group is a key with the group's own name. With it in place a later load
        // takes the group as existing and reads its values instead of writing defaults.
        QCOMPARE(workspace.stored(strip, strip).toBool(), true);
        for (const QString& mix : kProMixes) {
            QCOMPARE(workspace.stored(strip, mix + "_Link").toBool(), linkDefault);
            QCOMPARE(workspace.stored(strip, mix + "_BalanceLinkedLeft").toInt(), 0);
            QCOMPARE(workspace.stored(strip, mix + "_BalanceLinkedRight").toInt(), 100);
            QCOMPARE(workspace.stored(strip, mix + "_BalanceUnlinkLeft").toInt(), 50);
            QCOMPARE(workspace.stored(strip, mix + "_GAINRight").toInt(), 0);
            QCOMPARE(workspace.stored(strip, mix + "_MUTERight").isValid(), true);
            // The key is expected exactly where the suffix list still has the ANTI entries, so the
            // stereo strip must not even store a false for it.
            QCOMPARE(workspace.stored(strip, mix + "_ANTIRight").isValid(), suffixes == kProSuffixes);
        }

        // The echoes of a load: each mix's keys in writing order, the current
        // mix last.
        QStringList echoed;
        for (const AttributeTriple& triple : recorder.saves())
            echoed << triple.attribute;
        QStringList expected;
        // The channel name is saved after the mixes that are not current and before the current
        // one. With Enable and 17 keys for each mix the Pro strip echoes 3 x 18 + 1 = 55 saves,
        // the stereo strip 3 x 15 + 1 = 46.
        for (const QString mix : { "MixA", "MixC", "ChannelName", "MixB" }) {
            if (mix == "ChannelName") {
                expected << "Save_ChannelName";
                continue;
            }
            expected << QString("Save_%1_Enable").arg(mix);
            for (const QString& suffix : suffixes)
                expected << "Save_" + mix + suffix;
        }
        QCOMPARE(echoed, expected);
        QCOMPARE(recorder.valuesOf("Save_MixA_Link"), QStringList { linkDefault ? "1" : "0" });
        QCOMPARE(recorder.valuesOf("Save_MixA_BalanceLinkedRight"), QStringList { "100" });
    }

    void theLoadSendsEachMixByItsOwnState_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QVariantMap>("soloCounts");
        QTest::addColumn<Crosspoints>("mixA");
        QTest::addColumn<Crosspoints>("mixC");
        QTest::addColumn<QStringList>("warnings");
        const Crosspoints straight { kUnity, 0, 0, kUnity };
        QTest::newRow("new group") << QVariantMap() << QVariantMap() << straight << straight << QStringList();
        // Only the left channel of MixA is turned down to -90, so its two values are 0 while the
        // right channel at its default pan 50 still gives a half to each side. MixC has no seeds
        // and keeps the linked defaults.
        QTest::newRow("unlinked mix")
            << QVariantMap { { "MixA_Link", false }, { "MixA_GAINLeft", -90 } } << QVariantMap()
            << Crosspoints { 0, kHalf, 0, kHalf } << straight << QStringList();
        // MixC also holds the linked ANTI, which must not count while its Link is off: only the
        // right channel's two values are negative. In MixA the linked ANTI turns both channels.
        QTest::newRow("linked ANTI, unlinked ANTI of the right channel")
            << QVariantMap { { "MixA_ANTI", true }, { "MixC_Link", false }, { "MixC_ANTIRight", true },
                             { "MixC_ANTI", true } }
            << QVariantMap() << Crosspoints { -kUnity, 0, 0, -kUnity } << Crosspoints { kHalf, -kHalf, kHalf, -kHalf }
            << QStringList();
        // MixA counts one solo, so its stored MUTEs give way to "not SOLO": the left channel is
        // silent and the soloed right one is heard. MixC has no solo count, and there the stored
        // MUTE silences all four.
        QTest::newRow("solo mode in a mix that is not current")
            << QVariantMap { { "MixA_Link", false }, { "MixA_SOLORight", true }, { "MixC_MUTE", true } }
            << QVariantMap { { "MixA", 1 } } << Crosspoints { 0, kHalf, 0, kHalf } << Crosspoints { 0, 0, 0, 0 }
            << QStringList();
        // The pans of MixA end up swapped, left at 100 and right at 0, so each channel lands
        // wholly on the opposite side. The linked MixC_GAIN serves both channels, which is why its
        // warning is expected twice.
        QTest::newRow("pans and gains outside their ranges")
            << QVariantMap { { "MixA_BalanceLinkedLeft", 150.0f }, { "MixA_BalanceLinkedRight", -1e30f },
                             { "MixC_GAIN", 400 } }
            << QVariantMap() << Crosspoints { 0, kUnity, kUnity, 0 } << Crosspoints { 133582600, 0, 0, 133582600 }
            << QStringList {
                   "StereoMixerStrip::storedPan //Mixer_BT MixA_BalanceLinkedLeft of 150 outside 0..100, taken as 100",
                   "StereoMixerStrip::storedPan //Mixer_BT MixA_BalanceLinkedRight of -1e+30 outside 0..100, taken as 0",
                   "StereoMixerStrip::storedGain //Mixer_BT MixC_GAIN of 400 outside -90..12, taken as 12",
                   "StereoMixerStrip::storedGain //Mixer_BT MixC_GAIN of 400 outside -90..12, taken as 12"
               };
        // A text that is no number gives the key's default; a gain between
        // whole decibels is taken towards 0 (12.9 as 12).
        QTest::newRow("pan no number, gain between steps")
            << QVariantMap { { "MixA_BalanceLinkedRight", "wide" }, { "MixC_GAIN", "12.9" } } << QVariantMap()
            << straight << Crosspoints { 133582600, 0, 0, 133582600 }
            << QStringList { "WorkspaceNumber::read //Mixer_BT/MixA_BalanceLinkedRight \"wide\" is not a number in "
                             "-3.40282e+38..3.40282e+38, its default 100 taken" };
    }
    void theLoadSendsEachMixByItsOwnState()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QVariantMap, soloCounts);
        QFETCH(Crosspoints, mixA);
        QFETCH(Crosspoints, mixC);
        QFETCH(QStringList, warnings);
        LoadedStrip<MixerS1M4> loaded("Mixer_BT", "BT", "MixB", kProMixes);
        // The names are bound by reference to the members of loaded, so the changes below reach
        // the very model and workspace the strip works with.
        auto& [workspace, model, strip] = loaded;
        // Seeds are written through the WorkspaceObserver function by its full name, whatever a
        // strip class declares under the same name. The strip takes them up at the reopen below.
        for (auto entry = stored.cbegin(); entry != stored.cend(); ++entry)
            strip.WorkspaceObserver::saveValue(entry.key(), entry.value());
        // The per-mix counts serve the mixes that are not current; the current mix has its own
        // soloCount in the model.
        for (auto entry = soloCounts.cbegin(); entry != soloCounts.cend(); ++entry)
            model.soloCounts[entry.key()] = entry.value().toInt();
        // Has to come before the reopen that logs the lines. Each call covers one message, and
        // QTest fails the test if an announced message does not arrive, so a repeated warning must
        // be listed as often as it appears.
        for (const QString& warning : warnings)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));

        // Created after the first load, so only the triples of the reopen are compared. The
        // current MixB has no seeds in any row and comes last with its linked defaults.
        TripleRecorder recorder(&strip);
        workspace.reopen();
        QCOMPARE(recorder.triples(), crosspointTriples("Mixer_BT", "MixA", mixA) +
                                         crosspointTriples("Mixer_BT", "MixC", mixC) +
                                         crosspointTriples("Mixer_BT", "MixB", { kUnity, 0, 0, kUnity }));
    }

    // What the band counts for the strip in a mix before the strip loads: the
    // stored SOLOs of the set the mix's stored Link makes active.
    void theStoredSolosOfAMixFollowItsLink_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<int>("solos");
        QTest::newRow("linked, none") << QVariantMap { { "MixA_Link", true } } << 0;
        // The left channel's SOLO is set as well but belongs to the hidden unlinked set, so the
        // count is 1 and not 2.
        QTest::newRow("linked, main")
            << QVariantMap { { "MixA_Link", true }, { "MixA_SOLO", true }, { "MixA_SOLOLeft", true } } << 1;
        // A true, a "true" and a 1 all have to read as on, since stored values may come back in
        // different types. The linked SOLO is left out here, which makes 2 instead of 3.
        QTest::newRow("unlinked, both channels")
            << QVariantMap { { "MixA_Link", false }, { "MixA_SOLO", true }, { "MixA_SOLOLeft", "true" },
                             { "MixA_SOLORight", 1 } }
            << 2;
        QTest::newRow("unlinked, right") << QVariantMap { { "MixA_Link", "false" }, { "MixA_SOLORight", "1" } } << 1;
        QTest::newRow("another mix's solos") << QVariantMap { { "MixA_Link", true }, { "MixC_SOLO", true } } << 0;
    }
    void theStoredSolosOfAMixFollowItsLink()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(int, solos);
        LoadedStrip<MixerS1M4> loaded("Mixer_BT", "BT", "MixB", kProMixes);
        auto& [workspace, model, strip] = loaded;
        for (auto entry = stored.cbegin(); entry != stored.cend(); ++entry)
            strip.WorkspaceObserver::saveValue(entry.key(), entry.value());
        QCOMPARE(strip.storedSolosOfMix("MixA"), solos);
        // What the strip then shows in that mix.
        strip.selectMix("MixA");
        // Counts the same way from the strip's own state: one flag when linked, the sum of two
        // when unlinked. The two results have to agree, or the count made before the load would
        // differ from what the strip shows after it.
        const int shown = strip.isLinked() ? int(strip.isSolo()) : int(strip.isSoloLeft()) + int(strip.isSoloRight());
        QCOMPARE(shown, solos);
    }

    // A group without its marker gets the defaults over any SOLO it holds.
    void aGroupWithoutItsMarkerHasNoStoredSolos()
    {
        LoadedStrip<MixerS1M4> loaded("Mixer_BT", "BT", "MixB", kProMixes);
        auto& [workspace, model, strip] = loaded;
        strip.WorkspaceObserver::saveValue("MixA_SOLO", true);
        QCOMPARE(strip.storedSolosOfMix("MixA"), 1);
        // Clears the marker with an invalid value and leaves MixA_SOLO in place. The first check
        // above proves that the key alone counts 1, so the 0 below can come only from the missing
        // marker.
        strip.WorkspaceObserver::saveValue(strip.groupName(), QVariant());
        QVERIFY(StripLoad::isNewGroup(strip));
        QCOMPARE(strip.storedSolosOfMix("MixA"), 0);
    }

    // A stored pan outside 0..100 in the current mix shows at the dial's end
    // and sends what that end sends.
    void theCurrentMixTakesStoredValuesAtTheEndsToo()
    {
        LoadedStrip<MixerS1M1> loaded("Mixer_Stereo", "AUX", "MixB", kProMixes);
        auto& [workspace, model, strip] = loaded;
        strip.WorkspaceObserver::saveValue("MixB_BalanceLinkedLeft", 150.0f);
        strip.WorkspaceObserver::saveValue("MixB_GAIN", -500);
        // Both warnings are announced before selectMix, which is the call that reads the two
        // stored values. The patterns may match anywhere in the message.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("storedPan //Mixer_Stereo MixB_BalanceLinkedLeft"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("storedGain //Mixer_Stereo MixB_GAIN"));
        TripleRecorder recorder(&strip);
        strip.selectMix("MixB");
        QCOMPARE(dial(&strip, "widgetDialLeft")->value(), 100.0f);
        QCOMPARE(fader(&strip)->value(), -90);
        // Selecting a mix only displays its values; nothing is sent for it, even though two of
        // them were limited.
        QCOMPARE(recorder.triples(), QList<AttributeTriple>());
    }

    void linkInOneMixChangesOnlyThatMix()
    {
        LoadedStrip<MixerS1M4> loaded("Mixer_PB12", "Playback 1/2", "MixB", kProMixes);
        auto& [workspace, model, strip] = loaded;
        strip.WorkspaceObserver::saveValue("MixB_BalanceUnlinkLeft", 20.0f);
        strip.WorkspaceObserver::saveValue("MixB_BalanceUnlinkRight", 70.0f);
        strip.WorkspaceObserver::saveValue("MixB_GAINLeft", -6);
        // The seeds were written past the controls, so the mix is selected again to make the strip
        // read them. It is still linked, hence the dials at 0 and 100 and not at 20 and 70.
        strip.selectMix("MixB");
        QCOMPARE(shownSet(&strip), QString("linked"));
        QCOMPARE(dial(&strip, "widgetDialLeft")->value(), 0.0f);
        QCOMPARE(dial(&strip, "widgetDialRight")->value(), 100.0f);

        TripleRecorder recorder(&strip);
        clickLink(&strip);
        QCOMPARE(shownSet(&strip), QString("unlinked"));
        QCOMPARE(strip.isLinked(), false);
        QCOMPARE(dial(&strip, "widgetDialLeft")->value(), 20.0f);
        QCOMPARE(dial(&strip, "widgetDialRight")->value(), 70.0f);
        // The default belongs to the link state, like the value: 50 for an unlinked pan, against 0
        // on the left and 100 on the right when linked.
        QCOMPARE(dial(&strip, "widgetDialLeft")->defaultValue(), 50.0f);
        for (const QString& mix : kProMixes)
            QCOMPARE(workspace.stored("Mixer_PB12", mix + "_Link").toBool(), mix != "MixB");
        // The left fader comes from the seed and the right one from its default of 0 dB. All four
        // crosspoints differ from the linked ones, so all four are sent.
        const Crosspoints unlinked = StereoMixerStrip::crosspoints({ -6, 20, false, false }, { 0, 70, false, false });
        QCOMPARE(recorder.take(), crosspointTriples("Mixer_PB12", "MixB", unlinked));

        // Back to the linked state: its dial positions, defaults and style.
        clickLink(&strip);
        QCOMPARE(shownSet(&strip), QString("linked"));
        QCOMPARE(dial(&strip, "widgetDialRight")->value(), 100.0f);
        QCOMPARE(dial(&strip, "widgetDialRight")->defaultValue(), 100.0f);
        QVERIFY(strip.findChild<QPushButton*>("pushButtonLink")->styleSheet().contains("rgb(161, 161, 161)"));
        QCOMPARE(workspace.stored("Mixer_PB12", "MixB_Link").toBool(), true);
        QCOMPARE(workspace.stored("Mixer_PB12", "MixB_GAINLeft").toInt(), -6);
        QCOMPARE(recorder.take(), crosspointTriples("Mixer_PB12", "MixB", { kUnity, 0, 0, kUnity }));
    }

    // Each state keeps its own pans, faders, mutes and ANTI; a dial move
    // sends only its own channel's two crosspoints.
    void theStatesKeepTheirOwnValues()
    {
        LoadedStrip<MixerS1M4> loaded("Mixer_AUX", "AUX", "MixA", kProMixes);
        auto& [workspace, model, strip] = loaded;
        TripleRecorder recorder(&strip);
        turnDial(&strip, "widgetDialLeft", 30);
        // Only the left channel's pair moves, since the right dial was not touched. 70 percent of
        // 33554432 is 23488102.4, held in single precision as 23488102.
        QCOMPARE(recorder.take(), (QList<AttributeTriple> { { "Mixer_AUX", "MixA_GainMLCL", "23488102" },
                                                             { "Mixer_AUX", "MixA_GainMRCL", "10066330" } }));
        QCOMPARE(workspace.stored("Mixer_AUX", "MixA_BalanceLinkedLeft").toFloat(), 30.0f);
        pressPro(&strip, 1, "ANTI", true);
        // MLCL, MRCL and MRCR change sign. MLCR is 0 because the right channel stands at pan 100,
        // and a 0 stays the same value when inverted, so it is not sent again.
        QCOMPARE(recorder.take().size(), 3);

        clickLink(&strip);
        turnDial(&strip, "widgetDialRight", 60);
        moveFaderNamed(&strip, "widgetUnlinkVSliderRight", -90);
        pressPro(&strip, 2, "MUTE", true);
        QCOMPARE(workspace.stored("Mixer_AUX", "MixA_BalanceUnlinkRight").toFloat(), 60.0f);
        // The linked pan and the linked ANTI must still be stored as they were, although the
        // unlinked controls have been moved since.
        QCOMPARE(workspace.stored("Mixer_AUX", "MixA_BalanceLinkedLeft").toFloat(), 30.0f);
        QCOMPARE(workspace.stored("Mixer_AUX", "MixA_GAINRight").toInt(), -90);
        QCOMPARE(workspace.stored("Mixer_AUX", "MixA_MUTELeft").toBool(), true);
        QCOMPARE(workspace.stored("Mixer_AUX", "MixA_ANTI").toBool(), true);
        // MUTE in group 2 silences the left channel, whose pair ends with MRCL. Saves may stand
        // among the recorded triples, so they are filtered out before the last one is read.
        QCOMPARE(crosspointsOnly(recorder.take()).last(), (AttributeTriple { "Mixer_AUX", "MixA_GainMRCL", "0" }));

        // Linked again: its pans, fader and ANTI; MLCL was 0 and stays so.
        clickLink(&strip);
        QCOMPARE(dial(&strip, "widgetDialLeft")->value(), 30.0f);
        // Before the click all four values were 0, the left channel muted and the right one at
        // -90. MLCR is the one not sent: the right channel at pan 100 gives the left side 0 again.
        QCOMPARE(recorder.take(), (QList<AttributeTriple> { { "Mixer_AUX", "MixA_GainMLCL", "-23488102" },
                                                             { "Mixer_AUX", "MixA_GainMRCL", "-10066330" },
                                                             { "Mixer_AUX", "MixA_GainMRCR", QString::number(-kUnity) } }));
    }

    void theButtonGroupsStoreAndApplyAsTheirKind()
    {
        // The setup function runs before the load, so the new group is written with Link off and
        // the strip starts with its unlinked set.
        LoadedStrip<MixerS1M4> loaded("Mixer_IN12", "IN", "MixA", kProMixes,
                                      [](MixerS1M4& strip, MixModel&) { strip.setLinkDefault(false); });
        auto& [workspace, model, strip] = loaded;
        QCOMPARE(shownSet(&strip), QString("unlinked"));
        TripleRecorder recorder(&strip);

        pressPro(&strip, 2, "ANTI", true);
        QCOMPARE(recorder.take(), (QList<AttributeTriple> { { "Mixer_IN12", "MixA_GainMLCL", QString::number(-kHalf) },
                                                             { "Mixer_IN12", "MixA_GainMRCL", QString::number(-kHalf) } }));
        QCOMPARE(workspace.stored("Mixer_IN12", "MixA_ANTILeft").toBool(), true);

        pressPro(&strip, 3, "MUTE", true);
        QCOMPARE(recorder.take(), (QList<AttributeTriple> { { "Mixer_IN12", "MixA_GainMLCR", "0" },
                                                             { "Mixer_IN12", "MixA_GainMRCR", "0" } }));
        QCOMPARE(workspace.stored("Mixer_IN12", "MixA_MUTERight").toBool(), true);

        pressPro(&strip, 3, "SOLO", true);
        // SOLO itself only reports the change. No crosspoint follows, because nothing here raises
        // the model's solo count; in use the counting side does that and then calls refreshMute().
        QCOMPARE(recorder.take(), (QList<AttributeTriple> { { "Mixer_IN12", "Solo", "1" } }));
        QCOMPARE(workspace.stored("Mixer_IN12", "MixA_SOLORight").toBool(), true);

        // A button name the strip does not know must neither send nor store anything that gets
        // reported.
        strip.in_widgetPushButtonGroup2_stateChanged("PHASE", "1");
        QCOMPARE(recorder.triples(), QList<AttributeTriple>());
    }

    // The band counts the solos of the shown set only: Link reports the old
    // set's solos off and presses the new set's again.
    void theSolosFollowTheShownSetOnLink()
    {
        LoadedStrip<MixerS1M4> loaded("Mixer_OTGIN", "OTG IN", "MixA", kProMixes);
        auto& [workspace, model, strip] = loaded;
        countSolosAsTheBand(strip, model);

        pressPro(&strip, 1, "SOLO", true);
        QCOMPARE(model.soloCount, 1);
        clickLink(&strip);
        // The linked solo is reported off and the unlinked set holds none, so the count falls to
        // 0. Solo mode ends with it, and the left channel must not be left muted as "not SOLO".
        QCOMPARE(model.soloCount, 0);
        QVERIFY(!strip.isMuteLeft());
        pressPro(&strip, 2, "SOLO", true);
        pressPro(&strip, 3, "SOLO", true);
        QCOMPARE(model.soloCount, 2);
        // Reporting the solo off was for the count only. The stored linked SOLO stays on and is
        // what comes back at the next click.
        QCOMPARE(workspace.stored("Mixer_OTGIN", "MixA_SOLO").toBool(), true);

        TripleRecorder recorder(&strip);
        clickLink(&strip);
        // The new set's solo is reported before the two old ones go off, so the count runs 2, 3,
        // 2, 1. The other order would run 2, 1, 0, 1, leaving solo mode and entering it again,
        // with all MUTEs derived anew each time.
        QCOMPARE(recorder.valuesOf("Solo"), (QStringList { "1", "0", "0" }));
        QCOMPARE(model.soloCount, 1);
        QVERIFY(strip.isSolo());
        QVERIFY(!strip.isMute());

        // Hiding the strip takes out the one solo of the shown set.
        recorder.clear();
        strip.setStripEnabled(false);
        QCOMPARE(recorder.valuesOf("Solo"), QStringList { "0" });
        QCOMPARE(model.soloCount, 0);
    }

    void exactlyOneSetIsVisibleAfterALoadAndASwitch_data()
    {
        QTest::addColumn<bool>("pro");
        QTest::newRow("MixerS1M4") << true;
        QTest::newRow("MixerS1M1") << false;
    }
    void exactlyOneSetIsVisibleAfterALoadAndASwitch()
    {
        QFETCH(bool, pro);
        std::unique_ptr<StereoMixerStrip> made;
        if (pro)
            made.reset(new MixerS1M4(nullptr, "Mixer_PB34"));
        else
            made.reset(new MixerS1M1(nullptr, "Mixer_PB34"));
        StereoMixerStrip& strip = *made;
        // Neither set may show before the load, since the stored Link of the current mix is not
        // known yet.
        QCOMPARE(shownSet(&strip), QString("none"));
        WorkspaceFixture workspace;
        MixModel model;
        fillModel(model, "MixA", kProMixes);
        configure(strip, "Mixer_PB34", "Playback 3/4", model);
        workspace.open({ &strip });
        QCOMPARE(shownSet(&strip), QString("linked"));

        strip.WorkspaceObserver::saveValue("MixC_Link", false);
        TripleRecorder recorder(&strip);
        // The model changes first, so the strip finds the new mix as the current one when
        // selectMix runs, and the reopen further down loads into MixC as well.
        model.currentMix = "MixC";
        strip.selectMix("MixC");
        QCOMPARE(shownSet(&strip), QString("unlinked"));
        // Laying out the controls again must not bring back the hidden set.
        strip.resize(120, 500);
        QCOMPARE(shownSet(&strip), QString("unlinked"));
        QCOMPARE(recorder.triples(), QList<AttributeTriple>());

        workspace.reopen();
        QCOMPARE(shownSet(&strip), QString("unlinked"));
    }

    void aMixSwitchShowsTheMixsStoredValues()
    {
        LoadedStrip<MixerS1M4> loaded("Mixer_BT", "BT", "MixA", kProMixes);
        auto& [workspace, model, strip] = loaded;
        for (const auto& [key, value] : QList<QPair<QString, QVariant>> {
                 { "MixC_Link", false }, { "MixC_ANTIRight", true }, { "MixC_GAIN", -20 }, { "MixC_GAINLeft", -3 },
                 { "MixC_GAINRight", 6 }, { "MixC_SOLOLeft", true }, { "MixC_MUTERight", true } })
            strip.WorkspaceObserver::saveValue(key, value);
        model.currentMix = "MixC";
        // Set before the switch, because the MUTEs shown for MixC depend on whether that mix is in
        // solo mode.
        model.soloCount = 1;
        TripleRecorder recorder(&strip);
        strip.selectMix("MixC");
        QCOMPARE(recorder.triples(), QList<AttributeTriple>());
        QCOMPARE(strip.isLinked(), false);
        QCOMPARE(proGroup(&strip, 3)->getState("ANTI"), QString("1"));
        QCOMPARE(proGroup(&strip, 2)->getState("ANTI"), QString("0"));
        // The hidden linked fader is filled too, so a later click on Link finds the right value
        // already in place.
        QCOMPARE(fader(&strip)->value(), -20);
        QCOMPARE(strip.findChild<VSliderS1M1*>("widgetUnlinkVSliderLeft")->value(), -3);
        QCOMPARE(strip.findChild<VSliderS1M1*>("widgetUnlinkVSliderRight")->value(), 6);
        // In solo mode MUTE shows as not SOLO.
        QVERIFY(strip.isSoloLeft());
        QVERIFY(!strip.isMuteLeft());
        QVERIFY(strip.isMuteRight());

        // The first change after the switch sends all four of the new mix.
        moveFaderNamed(&strip, "widgetUnlinkVSliderLeft", -2);
        // The right channel is muted, so its two values are 0, and still they are sent: a switch
        // forgets what was last sent, while within one mix an unchanged value is left out.
        const Crosspoints expected = StereoMixerStrip::crosspoints({ -2, 50, false, false }, { 6, 50, true, true });
        QCOMPARE(recorder.triples(), crosspointTriples("Mixer_BT", "MixC", expected));
    }

    void theLevelsFeedTheShownMeters()
    {
        LoadedStrip<MixerS1M4> loaded("Mixer_IN12", "IN", "MixA", kProMixes,
                                      [](MixerS1M4& strip, MixModel&) { strip.setLinkDefault(false); });
        auto& strip = loaded.strip;
        // Levels are given in tenths of a decibel and limited below at -900, the -90 dB floor of
        // the meters. -899 is just inside and passes unchanged.
        strip.setLevelRight(-1200);
        QCOMPARE(strip.levelRight(), -900);
        strip.setLevelLeft(-899);
        QCOMPARE(strip.levelLeft(), -899);

        // Unlinked, pans centred: the right channel muted adds nothing.
        pressPro(&strip, 3, "MUTE", true);
        strip.setLevelLeft(-900);
        strip.setLevelRight(-100);
        // Bars 2 and 3 belong to the right side: the incoming level, then what reaches the mix.
        // Bars 0 and 1 are the same pair for the left. MUTE acts on the second of each pair only.
        QCOMPARE(bar(&strip, "widgetUnlinkMeter", 2), -10);
        QCOMPARE(bar(&strip, "widgetUnlinkMeter", 3), -90);
        QCOMPARE(bar(&strip, "widgetUnlinkMeter", 1), -90);

        // Unmuted, half of it reaches each side; ANTI does not enter.
        pressPro(&strip, 3, "MUTE", false);
        pressPro(&strip, 3, "ANTI", true);
        strip.setLevelRight(-100);
        // Half of the signal is 6.02 dB less. The offset is cut to whole decibels, -6 on the right
        // channel's own -10, which gives -16.
        QCOMPARE(bar(&strip, "widgetUnlinkMeter", 3), -16);
        // The left meter: no left input, but the right channel's half on the
        // mix's left side (-16.02 dB, offset 73 from the -90 floor).
        QCOMPARE(bar(&strip, "widgetUnlinkMeter", 0), -90);
        // The same signal shows as -17 here, because the offset counts from the left channel's own
        // level: -90 to -16.02 is 73.98, cut to 73, and -90 + 73 = -17.
        QCOMPARE(bar(&strip, "widgetUnlinkMeter", 1), -17);

        // Linked, the linked meters take the reports and the unlinked keeps
        // what it showed.
        clickLink(&strip);
        strip.setLevelLeft(-60);
        QCOMPARE(bar(&strip, "widgetLinkedMeterLeft", 0), -6);
        QCOMPARE(bar(&strip, "widgetLinkedMeterLeft", 1), -6);
        // The right level of -100 was reported while unlinked. It is kept and shows here as soon
        // as the linked meters draw, although only the left level has been reported since.
        QCOMPARE(bar(&strip, "widgetLinkedMeterRight", 1), -10);
        QCOMPARE(bar(&strip, "widgetUnlinkMeter", 3), -16);
    }

    void meterGains_data()
    {
        QTest::addColumn<int>("levelLeft");
        QTest::addColumn<int>("levelRight");
        QTest::addColumn<Channel>("left");
        QTest::addColumn<Channel>("right");
        QTest::addColumn<int>("gainLeft");
        QTest::addColumn<int>("gainRight");
        QTest::newRow("linked at unity, pans at the sides")
            << -100 << -200 << Channel { 0, 0, false, false } << Channel { 0, 100, false, false } << 0 << 0;
        // The results are offsets in whole decibels from each channel's own level. The left
        // channel's half would lie below the floor, so the right side stands at -90; seen from the
        // right level of -10 that is -80.
        QTest::newRow("right muted, nothing else") << -900 << -100 << Channel { 0, 50, false, false }
                                                   << Channel { 0, 50, true, false } << 0 << -80;
        QTest::newRow("fader -12") << -100 << -100 << Channel { -12, 0, false, false }
                                   << Channel { -12, 100, false, false } << -12 << -12;
        // Each side gets half of both channels, and two equal halves add up to the full level
        // again, hence 0 and not -6.
        QTest::newRow("both centred, equal levels") << -100 << -100 << Channel { 0, 50, false, false }
                                                    << Channel { 0, 50, false, false } << 0 << 0;
        QTest::newRow("ANTI changes nothing") << -100 << -100 << Channel { 0, 50, false, true }
                                              << Channel { 0, 50, false, true } << 0 << 0;
    }
    void meterGains()
    {
        QFETCH(int, levelLeft);
        QFETCH(int, levelRight);
        QFETCH(Channel, left);
        QFETCH(Channel, right);
        QFETCH(int, gainLeft);
        QFETCH(int, gainRight);
        const StereoMixerStrip::MeterGains gains = StereoMixerStrip::meterGains(levelLeft, levelRight, left, right);
        QCOMPARE(gains.left, gainLeft);
        QCOMPARE(gains.right, gainRight);
    }

    // No pan, fader, link state, MUTE or stored ANTI key makes the stereo
    // strip send an inverted gain, in the mixes sent at a load or in the
    // current one.
    void theStereoStripNeverSendsANegativeCrosspoint()
    {
        // Two pans lie outside 0 to 100 on purpose: without limits, 150 would give the left side a
        // share of -50 percent and so a negative gain.
        const QList<float> pans { -20, 0, 37.5f, 100, 150 };
        const QList<int> gains { -90, -6, 0, 12 };
        QStringList mixes { "MixA" };
        QVariantMap stored;
        int index = 0;
        for (bool linked : { true, false }) {
            for (int gain : gains) {
                for (float panLeft : pans) {
                    for (float panRight : pans) {
                        for (bool mute : { false, true }) {
                            // One mix for each combination, 2 x 4 x 5 x 5 x 2 = 400, named Mix0 to
                            // Mix399. Together with MixA that makes 401, and the numbered names
                            // cannot collide with it.
                            const QString mix = QString("Mix%1").arg(index++);
                            mixes << mix;
                            stored.insert(mix + "_Link", linked);
                            for (const char* group : { "", "Left", "Right" }) {
                                stored.insert(mix + "_GAIN" + group, gain);
                                // The stereo strip writes no ANTI keys itself, but a file may hold
                                // them. They are set in every mix to show that they do not reach
                                // the sent gains.
                                stored.insert(mix + "_ANTI" + group, true);
                            }
                            stored.insert(mix + (linked ? "_BalanceLinkedLeft" : "_BalanceUnlinkLeft"), panLeft);
                            stored.insert(mix + (linked ? "_BalanceLinkedRight" : "_BalanceUnlinkRight"), panRight);
                            // Linked mixes get the common MUTE, unlinked ones that of the right
                            // channel, so in the unlinked case the left channel stays audible
                            // beside a muted one.
                            stored.insert(mix + (linked ? "_MUTE" : "_MUTERight"), mute);
                        }
                    }
                }
            }
        }
        LoadedStrip<MixerS1M1> loaded("Mixer_Stereo", "AUX", "MixA", mixes);
        auto& [workspace, model, strip] = loaded;
        for (auto entry = stored.cbegin(); entry != stored.cend(); ++entry)
            strip.WorkspaceObserver::saveValue(entry.key(), entry.value());
        strip.WorkspaceObserver::saveValue("MixA_ANTI", true);
        strip.WorkspaceObserver::saveValue("MixA_ANTILeft", true);

        TripleRecorder recorder(&strip);
        // Installed only around the reopen, so messages from the rest of the test take their usual
        // way. The returned handler is kept both for passing on other messages and for putting it
        // back.
        gOtherMessages = qInstallMessageHandler(quietAboutStoredValues);
        workspace.reopen();
        qInstallMessageHandler(gOtherMessages);
        // Every mix sends its four crosspoints at the load, the silent ones included: 4 x 401 =
        // 1604.
        QCOMPARE(recorder.triples().size(), 4 * mixes.size());

        // The current mix through its controls, linked and unlinked.
        for (int link = 0; link < 2; ++link) {
            // The first pass runs linked and the second unlinked, and the click at its end brings
            // the strip back to where it began. Both kinds of fader move in each pass, so the
            // hidden one is tried as well.
            for (int gain : gains) {
                moveFader(&strip, gain);
                moveFaderNamed(&strip, "widgetUnlinkVSliderLeft", gain);
                for (int pan : { 0, 40, 100 }) {
                    turnDial(&strip, "widgetDialLeft", pan);
                    turnDial(&strip, "widgetDialRight", 100 - pan);
                    auto* clusters = strip.findChild<PushButtonS1M6*>("widgetPushButtonGroup2");
                    // Each round turns both MUTEs over, so they alternate between on and off along
                    // the pans. With 4 x 3 = 12 rounds in a pass they end as they started.
                    clusters->changeStateMUTERight(!clusters->getStateMUTERight());
                    auto* pair = strip.findChild<PushButtonS1M2*>("widgetPushButtonGroup1");
                    pair->changeStateMUTE(!pair->getStateMUTE());
                }
            }
            clickLink(&strip);
        }
        int sent = 0;
        for (const AttributeTriple& triple : crosspointsOnly(recorder.triples())) {
            QVERIFY2(triple.value.toInt() >= 0, qPrintable(triple.attribute + " " + triple.value));
            ++sent;
        }
        // More than the 1604 of the load must have been checked; otherwise the controls sent
        // nothing and the second half of the test would prove nothing.
        QVERIFY(sent > 4 * mixes.size());
    }

    void theStereoStripsMuteLeftSilencesOnlyTheLeftChannel()
    {
        LoadedStrip<MixerS1M1> loaded("Mixer_Stereo", "AUX", "MixA", kProMixes);
        auto& [workspace, model, strip] = loaded;
        clickLink(&strip);
        TripleRecorder recorder(&strip);
        auto* clusters = strip.findChild<PushButtonS1M6*>("widgetPushButtonGroup2");
        // One PushButtonS1M6 holds the buttons of both channels here, so left and right are told
        // apart by the function called and not by the group number.
        clusters->changeStateMUTELeft(true);
        QCOMPARE(recorder.take(), (QList<AttributeTriple> { { "Mixer_Stereo", "MixA_GainMLCL", "0" },
                                                             { "Mixer_Stereo", "MixA_GainMRCL", "0" } }));
        QCOMPARE(workspace.stored("Mixer_Stereo", "MixA_MUTELeft").toBool(), true);
        clusters->changeStateSOLORight(true);
        QCOMPARE(recorder.take(), (QList<AttributeTriple> { { "Mixer_Stereo", "Solo", "1" } }));
        QCOMPARE(workspace.stored("Mixer_Stereo", "MixA_SOLORight").toBool(), true);
    }

    void theStereoStripIsMadeByItsMetaType()
    {
        QVERIFY(QMetaType::fromType<MixerS1M1*>().isValid());
        // newInstance() without arguments works only if the class has an invokable constructor
        // that can be called that way, and returns null otherwise. The new object has no parent,
        // so the smart pointer owns it.
        std::unique_ptr<QObject> made(MixerS1M1::staticMetaObject.newInstance());
        auto* strip = qobject_cast<MixerS1M1*>(made.get());
        QVERIFY(strip);
        QCOMPARE(strip->parent(), nullptr);
        QCOMPARE(strip->objectName(), QString("MixerS1M1"));
        QCOMPARE(strip->WorkspaceObserver::groupName(), QString());
        QCOMPARE(strip->minimumSize(), QSize(80, 220));
    }

    // The Pro strip at the heights its band gives it, from its minimum to the
    // largest scale, linked and unlinked: no control reaches into another
    // (the link button into the pan dials, the faders' value boxes into
    // them), but for the two round pan dials' boxes, which stand into each
    // other by design.
    void theProControlsMeetOnlyAtThePanDials_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<int>("height");
        for (const bool linked : { true, false }) {
            for (const int height : { 220, 277, 346, 415, 480, 550, 620 })
                QTest::addRow("%s %d", linked ? "linked" : "unlinked", height) << linked << height;
        }
    }
    void theProControlsMeetOnlyAtThePanDials()
    {
        QFETCH(bool, linked);
        QFETCH(int, height);
        WorkspaceFixture workspace;
        MixModel model;
        fillModel(model, "MixA", kProMixes);
        MixerS1M4 strip(nullptr, "Mixer_AUX");
        // The group is new, so its default decides the state the load shows; no click on Link is
        // needed.
        strip.setLinkDefault(linked);
        configure(strip, "Mixer_AUX", "AUX", model);
        workspace.open({ &strip });
        const QSize minimum = strip.minimumSize();
        // Keeps the proportions of the minimum size at every height. The multiplication comes
        // first because integer division before it would throw most of the ratio away.
        strip.resize(height * minimum.width() / minimum.height(), height);
        strip.show();
        QCOMPARE(shownSet(&strip), QString(linked ? "linked" : "unlinked"));
        // Exempts one pair only, the left dial reaching into the right one. An overlap of either
        // dial with any other control is still listed.
        const QStringList faults = placementFaults(&strip, [](const LayoutFault& fault) {
            return fault.path.endsWith("/widgetDialLeft") && fault.detail.contains("widgetDialRight");
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The close button's x is W - 1.3 u truncated as a whole (u the button's
    // side): one pixel further left than W less the truncated 1.3 u whenever
    // 1.3 u is not whole.
    void theCloseButtonSitsAtTheTruncatedDistance_data()
    {
        QTest::addColumn<bool>("pro");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("closeButton");
        // 480 high: name field 38, u 19, 1.3 u = 24.7.
        QTest::newRow("Pro, 1.3 u not whole") << true << QSize(120, 480) << QRect(95, 9, 19, 19);
        QTest::newRow("stereo, 1.3 u not whole") << false << QSize(120, 480) << QRect(95, 9, 19, 19);
        // 250 high: name field 20, u 10, 1.3 u = 13.
        QTest::newRow("Pro, 1.3 u whole") << true << QSize(100, 250) << QRect(87, 5, 10, 10);
        QTest::newRow("stereo, 1.3 u whole") << false << QSize(100, 250) << QRect(87, 5, 10, 10);
    }
    void theCloseButtonSitsAtTheTruncatedDistance()
    {
        QFETCH(bool, pro);
        QFETCH(QSize, size);
        WorkspaceFixture workspace;
        MixModel model;
        fillModel(model, "MixA", kProMixes);
        std::unique_ptr<StereoMixerStrip> strip;
        if (pro) {
            auto made = std::make_unique<MixerS1M4>(nullptr, "Mixer_AUX");
            configure(*made, "Mixer_AUX", "AUX", model);
            strip = std::move(made);
        } else {
            auto made = std::make_unique<MixerS1M1>(nullptr, "Mixer_BT");
            configure(*made, "Mixer_BT", "BT", model);
            strip = std::move(made);
        }
        workspace.open({ strip.get() });
        strip->resize(size);
        // The strip is shown after the resize, so the geometry read below is the one laid out for
        // the size under test.
        strip->show();
        auto* close = strip->findChild<QPushButton*>("pushButtonClose");
        QVERIFY(close);
        QTEST(close->geometry(), "closeButton");
    }

    void theStripsLookRight_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("Chinese") << "zh";
    }
    void theStripsLookRight()
    {
        // The pictures are for the eye and need a place to go, so a normal run skips both
        // languages.
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("pictures only when QUORVIX_SCREENSHOT_DIR is set");
        QFETCH(QString, language);
        const bool chinese = language == "zh";
        WorkspaceFixture workspace;
        MixModel model;
        fillModel(model, "MixA", kProMixes);
        MixerS1M4 in(nullptr, "Mixer_IN12");
        MixerS1M4 aux(nullptr, "Mixer_AUX");
        MixerS1M4 narrow(nullptr, "Mixer_PB12");
        MixerS1M1 stereoLinked(nullptr, "Mixer_S1");
        MixerS1M1 stereoUnlinked(nullptr, "Mixer_S2");
        in.setLinkDefault(false);
        configure(in, "Mixer_IN12", "IN", model);
        configure(aux, "Mixer_AUX", "AUX", model);
        configure(narrow, "Mixer_PB12", "Playback 1/2", model);
        configure(stereoLinked, "Mixer_S1", "BT", model);
        configure(stereoUnlinked, "Mixer_S2", "OTG IN", model);
        workspace.open({ &in, &aux, &narrow, &stereoLinked, &stereoUnlinked });
        // The stereo strip starts linked, so its unlinked picture needs a click, and that only
        // after the load has set the first state.
        clickLink(&stereoUnlinked);
        if (chinese) {
            in.nameField()->setText(QString::fromUtf8("麦克风"));
            aux.nameField()->setText(QString::fromUtf8("辅助输入"));
            narrow.nameField()->setText(QString::fromUtf8("回放"));
            stereoLinked.nameField()->setText(QString::fromUtf8("蓝牙"));
            stereoUnlinked.nameField()->setText(QString::fromUtf8("立体声"));
        }
        pressPro(&in, 2, "ANTI", true);
        pressPro(&in, 3, "SOLO", true);
        turnDial(&in, "widgetDialLeft", 20);
        moveFaderNamed(&in, "widgetUnlinkVSliderRight", -12);
        in.setLevelLeft(-60);
        in.setLevelRight(-240);
        turnDial(&aux, "widgetDialLeft", 30);
        moveFader(&aux, 6);
        pressPro(&aux, 1, "MUTE", true);
        aux.setLevelLeft(-120);
        aux.setLevelRight(-180);
        narrow.setLevelLeft(-300);
        narrow.setLevelRight(-100);
        auto* clusters = stereoUnlinked.findChild<PushButtonS1M6*>("widgetPushButtonGroup2");
        clusters->changeStateMUTELeft(true);
        for (QWidget* strip : std::initializer_list<QWidget*> { &in, &aux, &stereoLinked, &stereoUnlinked })
            strip->resize(120, 480);
        // Left at its minimum size to show the tightest layout beside the four at 120 x 480.
        narrow.resize(narrow.minimumSize());
        // Checks only that a sheet was written, by the result not being empty. Whether the strips
        // look right is for whoever opens the picture.
        QVERIFY(!saveContactSheet({ { "Pro IN, unlinked", &in },
                                    { "Pro AUX, linked", &aux },
                                    { "Pro, minimum size", &narrow },
                                    { "Stereo, linked", &stereoLinked },
                                    { "Stereo, unlinked", &stereoUnlinked } },
                                  "mixer_strips_stereo_" + language, 4)
                     .isEmpty());
    }
};

// Supplies main() with the application object that widgets need. The include after it brings in
// the meta-object code of the test class, which moc has to generate from this source because the
// class is declared here and not in a header.
QTEST_MAIN(TestStereoMixerStrips)
#include "tst_stereomixerstrips.moc"
