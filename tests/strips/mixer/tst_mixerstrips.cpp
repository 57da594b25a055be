/*
 * Checks the mixer strips by loading them from a workspace, acting on their controls and comparing
 * the triples they send, the keys they store and the levels their meters show. Most tests build a
 * LoadedStrip, whose first load writes the default keys, then change stored values or the model
 * and attach a recorder before the step under test. The strip reads the same model object the test
 * edits, so a test plays the band's part by updating currentMix and the solo counts itself.
 * Crosspoints run in the order MLCL, MLCR, MRCL, MRCR, and the current mix sends changed ones
 * alone after its load.
 */
#include "MixerStrips.h"

#include "strips/StripCloseButton.h"
#include "strips/mixer/MixerS1M2.h"
#include "strips/mixer/MixerS1M3.h"
#include "support/Screenshot.h"
#include "support/TripleRecorder.h"
#include "support/WorkspaceFixture.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace MixerStrips;

namespace {

// This is 2^25, the crosspoint value at 0 dB. Other gains are 10^(dB/20) times it with the
// fraction dropped: -6 dB gives 0.501187 * 33554432 = 16817052.9, expected as 16817052.
constexpr int kUnity = 33554432;

// Recorded crosspoints as one line per mix: "MixB 16817052 0 0 16817052".
// Four triples that are not one mix's four attributes in order give a line
// that says so.
QStringList mixLines(const QList<AttributeTriple>& triples)
{
    QStringList lines;
    // Takes whole groups of four. With six triples the loop runs once, for 0 to 3, and the
    // remaining two are reported below.
    for (int first = 0; first + 3 < triples.size(); first += 4) {
        // The mix is the text before the first underscore, "MixA" from "MixA_GainMLCL". It is
        // taken from the first triple of the group, so a later triple that belongs to another mix
        // fails the comparison below.
        const QString mix = triples.at(first).attribute.section('_', 0, 0);
        QString line = mix;
        for (int index = 0; index < 4; ++index) {
            const AttributeTriple& triple = triples.at(first + index);
            if (triple.attribute != MixerBase::crosspointAttributes(mix).at(index))
                return lines << "out of order: " + triple.attribute;
            line += ' ' + triple.value;
        }
        lines << line;
    }
    // Without this line a partial group at the end would vanish and a test could pass on
    // incomplete output.
    if (triples.size() % 4 != 0)
        lines << QString("%1 triples left over").arg(triples.size() % 4);
    return lines;
}

QString line(const QString& mix, qint64 gain)
{
    // The expected line of a strip whose left source feeds the left bus and right source the right
    // bus, so the two cross terms are 0. One arg() call fills both %2 places.
    return QString("%1 %2 0 0 %2").arg(mix).arg(gain);
}

} // namespace

// Lets addColumn and QFETCH carry crosspoints in theBalanceLaw. The macro has to stand at global
// scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(MixerBase::Crosspoints)

// The mixer strip base through the Live strips: the load frame, the mix
// switch, enabling, solo and mute, the name field's close button, the laws
// and the meters.
class TestMixerStrips : public QObject
{
    Q_OBJECT

private slots:
    void aNameIsShownOnlyAsAWholeName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shown");
        QTest::newRow("listed") << "|IN|AUX|" << "IN" << true;
        // "|OTG IN|" contains "IN|" but not "|IN|"; the bars on both sides of a name are what keep
        // a name from matching the tail of another.
        QTest::newRow("part of another name") << "|OTG IN|" << "IN" << false;
        QTest::newRow("name with a space") << "|OTG IN|" << "OTG IN" << true;
        QTest::newRow("empty list") << "|" << "IN" << false;
        QTest::newRow("no list") << "" << "IN" << false;
    }
    void aNameIsShownOnlyAsAWholeName()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(bool, shown);
        QCOMPARE(MixModel::shows(text, name), shown);
        QCOMPARE(MixModel::shownText({ "IN", "AUX" }), QString("|IN|AUX|"));
        QCOMPARE(MixModel::shownText({}), QString("|"));
    }

    void theLoadSendsEveryMixOnceTheCurrentLast_data()
    {
        QTest::addColumn<QStringList>("mixes");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("hiddenIn");
        QTest::addColumn<QVariantMap>("soloCounts");
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("new workspace") << kLiveMixes << "MixC" << QStringList() << QVariantMap() << QVariantMap()
                                       << QStringList { line("MixA", kUnity), line("MixB", kUnity),
                                                        line("MixD", kUnity), line("MixE", kUnity),
                                                        line("MixC", kUnity) };
        // A stored -90 becomes 0, and MixC has no stored change, so its default of 0 dB gives
        // unity. MixA comes last because it is current, although it is first in the list.
        QTest::newRow("gains of each mix")
            << kLiveMixes << "MixA" << QStringList() << QVariantMap()
            << QVariantMap { { "MixA_GAIN", -90 }, { "MixB_GAIN", -6 }, { "MixD_GAIN", 12 } }
            << QStringList { line("MixB", 16817052), line("MixC", kUnity), line("MixD", 133582599),
                             line("MixE", kUnity), line("MixA", 0) };
        // MixB has a stored gain of 6 dB, yet its line is zero: a mix that does not show the strip
        // gets silence whatever its gain. It is still sent, so the device does not keep an older
        // value.
        QTest::newRow("absent from a mix") << kLiveMixes << "MixA" << QStringList { "MixB", "MixE" } << QVariantMap()
                                           << QVariantMap { { "MixB_GAIN", 6 } }
                                           << QStringList { line("MixB", 0), line("MixC", kUnity),
                                                            line("MixD", kUnity), line("MixE", 0),
                                                            line("MixA", kUnity) };
        // MixB has a solo that is not this strip's, so the strip is silent there. In MixD the
        // strip is soloed and muted at once and still sends unity: while a mix has solos, the solo
        // decides and the mute is passed over.
        QTest::newRow("solos in other mixes")
            << kLiveMixes << "MixA" << QStringList() << QVariantMap { { "MixB", 1 }, { "MixD", 2 } }
            << QVariantMap { { "MixD_SOLO", true }, { "MixD_MUTE", true } }
            << QStringList { line("MixB", 0), line("MixC", kUnity), line("MixD", kUnity), line("MixE", kUnity),
                             line("MixA", kUnity) };
        QTest::newRow("mutes without solos") << kLiveMixes << "MixA" << QStringList() << QVariantMap()
                                             << QVariantMap { { "MixC_MUTE", true }, { "MixA_MUTE", true } }
                                             << QStringList { line("MixB", kUnity), line("MixC", 0),
                                                              line("MixD", kUnity), line("MixE", kUnity),
                                                              line("MixA", 0) };
        QTest::newRow("one mix") << QStringList { "MixA" } << "MixA" << QStringList() << QVariantMap()
                                 << QVariantMap { { "MixA_GAIN", -6 } } << QStringList { line("MixA", 16817052) };
    }
    void theLoadSendsEveryMixOnceTheCurrentLast()
    {
        QFETCH(QStringList, mixes);
        QFETCH(QString, current);
        QFETCH(QStringList, hiddenIn);
        QFETCH(QVariantMap, soloCounts);
        QFETCH(QVariantMap, stored);
        QFETCH(QStringList, expected);

        // The first load happens here and creates the group. The stored values and model entries
        // below are set afterwards, and reopen() runs the load that is measured.
        LoadedStrip<MixerS1M2> loaded("Mixer_AUX", "AUX", current, mixes);
        // The names bind by reference in the order LoadedStrip declares its members, so changes to
        // model reach the strip.
        auto& [workspace, model, strip] = loaded;
        // The qualified name picks the WorkspaceObserver version of saveValue and passes over any
        // override in the strip, so the test prepares stored data without acting as the user.
        for (auto entry = stored.cbegin(); entry != stored.cend(); ++entry)
            strip.WorkspaceObserver::saveValue(entry.key(), entry.value());
        // The list leaves out AUX, the strip's display name. Visibility goes by that name and not
        // by the object name "Mixer_AUX".
        for (const QString& mix : hiddenIn)
            model.shownStrips[mix] = "|IN|BT|";
        for (auto entry = soloCounts.cbegin(); entry != soloCounts.cend(); ++entry)
            model.soloCounts[entry.key()] = entry.value().toInt();
        // soloCount describes the current mix and soloCounts the single mixes. Nothing in the
        // model ties them together, so the test copies the value across; a mix without an entry
        // gives 0.
        model.soloCount = model.soloCounts.value(current);

        TripleRecorder recorder(&strip);
        workspace.reopen();
        QCOMPARE(mixLines(recorder.triples()), expected);
    }

    void aNewGroupGetsItsKeysForEveryMix()
    {
        LoadedStrip<MixerS1M2> loaded("Mixer_BT", "BT", "MixA", { "MixA", "MixB" });
        auto& [workspace, model, strip] = loaded;
        // Besides its data, a new group holds a key with the group's own name set to true.
        QCOMPARE(workspace.stored("Mixer_BT", "Mixer_BT").toBool(), true);
        QCOMPARE(workspace.stored("Mixer_BT", "ChannelName").toString(), QString("BT"));
        QCOMPARE(strip.nameField()->text(), QString("BT"));
        for (const QString mix : { "MixA", "MixB" }) {
            QCOMPARE(workspace.stored("Mixer_BT", mix + QString("_GAIN")).toInt(), 0);
            QCOMPARE(workspace.stored("Mixer_BT", mix + QString("_SOLO")).toBool(), false);
            QCOMPARE(workspace.stored("Mixer_BT", mix + QString("_MUTE")).toBool(), false);
        }
        // The keys follow the model's list of mixes, so a mix that is not in it gets none.
        QVERIFY(!workspace.stored("Mixer_BT", "MixC_GAIN").isValid());
    }

    void theEchoesOfALoadWithSaveNotifyOn()
    {
        // The preparation runs before the first load, so that load already sees FX missing from
        // MixA and the notify switch on.
        LoadedStrip<MixerS1M2> loaded("Mixer_FX", "FX", "MixB", { "MixA", "MixB" }, [](MixerS1M2& strip, MixModel& model) {
            model.shownStrips["MixA"] = "|BT|";
            strip.setSaveNotify(true);
        });
        auto& [workspace, model, strip] = loaded;
        strip.WorkspaceObserver::saveValue("MixB_SOLO", true);

        TripleRecorder recorder(&strip);
        workspace.reopen();
        auto t = [](const char* attribute, const char* value) { return AttributeTriple { "Mixer_FX", attribute, value }; };
        // Each mix echoes its stored values before its crosspoints, and the other mix is finished
        // before the current one begins. The channel name is echoed once, with the current mix.
        // MixA reports Enable "0" and four zeros because FX is not shown there. The stored solo of
        // MixB is echoed as a save, but the load sends no "Solo" triple.
        const QList<AttributeTriple> expected {
            t("Save_MixA_Enable", "0"), t("Save_MixA_GAIN", "0"), t("Save_MixA_SOLO", "0"), t("Save_MixA_MUTE", "0"),
            t("MixA_GainMLCL", "0"), t("MixA_GainMLCR", "0"), t("MixA_GainMRCL", "0"), t("MixA_GainMRCR", "0"),
            t("Save_ChannelName", "FX"), t("Save_MixB_Enable", "1"), t("Save_MixB_GAIN", "0"), t("Save_MixB_SOLO", "1"),
            t("Save_MixB_MUTE", "0"), t("MixB_GainMLCL", "33554432"), t("MixB_GainMLCR", "0"),
            t("MixB_GainMRCL", "0"), t("MixB_GainMRCR", "33554432"),
        };
        QCOMPARE(recorder.triples(), expected);
    }

    void withSaveNotifyOffNothingIsEchoed()
    {
        LoadedStrip<MixerS1M2> loaded("Mixer_PB12", "Playback 1/2");
        auto& [workspace, model, strip] = loaded;
        TripleRecorder recorder(&strip);
        workspace.reopen();
        moveFader(&strip, -20);
        press(&strip, "SOLO", true);
        press(&strip, "MUTE", true);
        strip.setStripEnabled(false);
        strip.setStripEnabled(true);
        // The model is changed before selectMix(), as in the other mix switch test, so that strip
        // and model agree on the current mix.
        model.currentMix = "MixD";
        strip.selectMix("MixD");
        moveFader(&strip, 3);
        // Guards against an empty pass: if the recorder had caught nothing at all, the check for
        // no saves would prove nothing.
        QVERIFY(!recorder.triples().isEmpty());
        QCOMPARE(recorder.saves(), QList<AttributeTriple>());
    }

    void aMixSwitchSendsNothingAndTheFirstMoveSendsAllFour()
    {
        LoadedStrip<MixerS1M2> loaded("Mixer_AUX", "AUX");
        auto& [workspace, model, strip] = loaded;
        // These values go to the store after the load, so the controls can show them later only if
        // selectMix() reads the workspace.
        strip.WorkspaceObserver::saveValue("MixB_GAIN", -6);
        strip.WorkspaceObserver::saveValue("MixB_SOLO", true);
        strip.WorkspaceObserver::saveValue("MixC_MUTE", true);

        TripleRecorder recorder(&strip);
        model.currentMix = "MixB";
        model.soloCount = 1;
        strip.selectMix("MixB");
        // A switch moves the fader and the buttons to the new mix's values, which must not count
        // as user actions, or each switch would send and store again.
        QCOMPARE(recorder.triples(), QList<AttributeTriple>());
        QCOMPARE(fader(&strip)->value(), -6);
        QVERIFY(isPressed(&strip, "SOLO"));
        QVERIFY(!isPressed(&strip, "MUTE"));

        moveFader(&strip, -5);
        // The values last sent belong to MixA and say nothing about MixB, so the first move sends
        // the two zero cross terms as well. Later moves send changes alone.
        QCOMPARE(recorder.take(), crosspointTriples("Mixer_AUX", "MixB", MixerS1M2::crosspoints(MixerBase::linearGain(-5))));
        QCOMPARE(workspace.stored("Mixer_AUX", "MixB_GAIN").toInt(), -5);
        // The move is stored under the current mix's key and leaves the gain of the mix that was
        // left untouched.
        QCOMPARE(workspace.stored("Mixer_AUX", "MixA_GAIN").toInt(), 0);

        model.currentMix = "MixC";
        model.soloCount = 0;
        strip.selectMix("MixC");
        QVERIFY(!isPressed(&strip, "SOLO"));
        QVERIFY(isPressed(&strip, "MUTE"));
        QCOMPARE(fader(&strip)->value(), 0);
        QCOMPARE(recorder.triples(), QList<AttributeTriple>());
    }

    void hidingASoloedStripTakesItsSoloOutFirst()
    {
        LoadedStrip<MixerS1M2> loaded("Mixer_OTGIN", "OTG IN");
        auto& [workspace, model, strip] = loaded;
        TripleRecorder recorder(&strip);
        press(&strip, "SOLO", true);
        // With the fader at 0 dB the strip was already at unity, so soloing it changes no
        // crosspoint and the Solo triple stands alone.
        QCOMPARE(recorder.take(), (QList<AttributeTriple> { { "Mixer_OTGIN", "Solo", "1" } }));
        QCOMPARE(workspace.stored("Mixer_OTGIN", "MixA_SOLO").toBool(), true);

        strip.setStripEnabled(false);
        // The solo is withdrawn before the two gains fall to 0. The cross terms were 0 already and
        // are not sent again.
        QCOMPARE(recorder.take(), (QList<AttributeTriple> { { "Mixer_OTGIN", "Solo", "0" },
                                                             { "Mixer_OTGIN", "MixA_GainMLCL", "0" },
                                                             { "Mixer_OTGIN", "MixA_GainMRCR", "0" } }));
        // A repeated call must stay silent: a second Solo "0" would take one strip's solo out of a
        // count twice.
        strip.setStripEnabled(false);
        QCOMPARE(recorder.take(), QList<AttributeTriple>());

        strip.setStripEnabled(true);
        // The solo survived the hiding, so showing the strip reports it again, once, followed by
        // the gains it had before.
        QCOMPARE(recorder.take(), (QList<AttributeTriple> { { "Mixer_OTGIN", "Solo", "1" },
                                                             { "Mixer_OTGIN", "MixA_GainMLCL", "33554432" },
                                                             { "Mixer_OTGIN", "MixA_GainMRCR", "33554432" } }));
        strip.setStripEnabled(true);
        QCOMPARE(recorder.take(), QList<AttributeTriple>());
    }

    void muteSilencesTheTwoSidesThatCarryTheSource()
    {
        LoadedStrip<MixerS1M2> loaded("Mixer_AUX", "AUX");
        auto& [workspace, model, strip] = loaded;
        TripleRecorder recorder(&strip);
        press(&strip, "MUTE", true);
        QCOMPARE(recorder.take(), (QList<AttributeTriple> { { "Mixer_AUX", "MixA_GainMLCL", "0" },
                                                             { "Mixer_AUX", "MixA_GainMRCR", "0" } }));
        QCOMPARE(workspace.stored("Mixer_AUX", "MixA_MUTE").toBool(), true);
        // The fader still works under a mute: the new gain is stored, but the crosspoints remain
        // 0, so there is no change to send.
        moveFader(&strip, 6);
        QCOMPARE(recorder.take(), QList<AttributeTriple>());
        QCOMPARE(workspace.stored("Mixer_AUX", "MixA_GAIN").toInt(), 6);
    }

    void aButtonOtherThanSoloOrMuteDoesNothing()
    {
        LoadedStrip<MixerS1M2> loaded("Mixer_AUX", "AUX");
        auto& [workspace, model, strip] = loaded;
        const QStringList keysBefore = workspace.readBack()->allKeys();
        TripleRecorder recorder(&strip);
        strip.in_widgetPushButtonGroup1_stateChanged("ANTI", "1");
        // The button names match by exact case, so "Solo" is not "SOLO". Comparing the key lists
        // shows that no key was made from an unknown name either.
        strip.in_widgetPushButtonGroup1_stateChanged("Solo", "1");
        QCOMPARE(recorder.triples(), QList<AttributeTriple>());
        QCOMPARE(workspace.readBack()->allKeys(), keysBefore);
        QCOMPARE(workspace.stored("Mixer_AUX", "MixA_SOLO").toBool(), false);
    }

    void theCloseButtonHidesUnderTheDisplayName()
    {
        LoadedStrip<MixerS1M2> loaded("Mixer_PB34", "Playback 3/4");
        auto& [workspace, model, strip] = loaded;
        TripleRecorder recorder(&strip);

        QEvent enter(QEvent::HoverEnter);
        // The two refused cases come first. Once a hover has started the timer it could still be
        // running, and a later check for an idle timer would then fail for the wrong reason.
        strip.setCloseAllowed(false);
        QCoreApplication::sendEvent(strip.nameField(), &enter);
        QVERIFY(!strip.closeButton()->timer().isActive());
        strip.setCloseAllowed(true);
        strip.setEnableState(false);
        QCoreApplication::sendEvent(strip.nameField(), &enter);
        QVERIFY(!strip.closeButton()->timer().isActive());
        strip.setEnableState(true);
        QCoreApplication::sendEvent(strip.nameField(), &enter);
        QVERIFY(strip.closeButton()->timer().isActive());

        strip.closeButton()->button()->click();
        // The object of the triple is the display name, not "Mixer_PB34". Both differ here, so the
        // test can tell them apart.
        QCOMPARE(recorder.triples(), (QList<AttributeTriple> { { "Playback 3/4", "Hide", "1" } }));
    }

    void theLiveLaw_data()
    {
        QTest::addColumn<int>("fader");
        QTest::addColumn<int>("expected");
        // The bottom of the fader means silence. The formula alone would give about 1061 for -90
        // dB, so this value has to be treated apart.
        QTest::newRow("minimum") << -90 << 0;
        QTest::newRow("-6 dB") << -6 << 16817052;
        QTest::newRow("unity") << 0 << kUnity;
        QTest::newRow("+12 dB") << 12 << 133582599;
    }
    void theLiveLaw()
    {
        QFETCH(int, fader);
        QFETCH(int, expected);
        QCOMPARE(MixerS1M2::crosspoints(MixerBase::linearGain(fader)), (MixerBase::Crosspoints { expected, 0, 0, expected }));

        LoadedStrip<MixerS1M2> loaded("Mixer_AUX", "AUX");
        auto& [workspace, model, strip] = loaded;
        // Starts the fader at 1 dB, a value no row uses. From the default 0 the unity row would
        // set the slider to the value it already has, and no change would be signalled or sent.
        strip.WorkspaceObserver::saveValue("MixA_GAIN", 1);
        workspace.reopen();
        TripleRecorder recorder(&strip);
        moveFader(&strip, fader);
        // Comparing the whole list also proves that the move sent the attribute exactly once.
        QCOMPARE(recorder.valuesOf("MixA_GainMLCL"), QStringList { QString::number(expected) });
        QCOMPARE(recorder.valuesOf("MixA_GainMRCR"), QStringList { QString::number(expected) });
    }

    void theMetersShowTheSourceAfterTheFader()
    {
        LoadedStrip<MixerS1M2> loaded("Mixer_BT", "BT");
        auto& strip = loaded.strip;
        moveFader(&strip, 6);
        // Levels come in tenths of a decibel and the bars show whole ones: -100 is -10 dB, and
        // with the fader at 6 the second bar stands at -4. On the right -30.5 shows as -31 and
        // -24.5 as -25.
        strip.setLevelLeft(-100);
        strip.setLevelRight(-305);
        QCOMPARE(bar(&strip, "widgetLinkedMeterLeft", 0), -10);
        QCOMPARE(bar(&strip, "widgetLinkedMeterLeft", 1), -4);
        QCOMPARE(bar(&strip, "widgetLinkedMeterRight", 0), -31);
        QCOMPARE(bar(&strip, "widgetLinkedMeterRight", 1), -25);
        press(&strip, "MUTE", true);
        // Pressing MUTE does not redraw the meter. The second bar keeps -4 until the next level
        // arrives, then falls to -90, while the first bar goes on showing the source.
        QCOMPARE(bar(&strip, "widgetLinkedMeterLeft", 1), -4);
        strip.setLevelLeft(-100);
        QCOMPARE(bar(&strip, "widgetLinkedMeterLeft", 0), -10);
        QCOMPARE(bar(&strip, "widgetLinkedMeterLeft", 1), -90);
    }

    void theBalanceLaw_data()
    {
        QTest::addColumn<int>("fader");
        QTest::addColumn<int>("balanceLeft");
        QTest::addColumn<int>("balanceRight");
        QTest::addColumn<MixerBase::Crosspoints>("expected");
        // A balance runs from 0, left, to 200, right. An input gives (200 - balance) / 200 of its
        // gain to the left bus and balance / 200 to the right one. The first and third values
        // belong to the left input, the second and fourth to the right input.
        QTest::newRow("both left") << 0 << 0 << 0 << MixerBase::Crosspoints { kUnity, kUnity, 0, 0 };
        QTest::newRow("apart") << 0 << 0 << 200 << MixerBase::Crosspoints { kUnity, 0, 0, kUnity };
        QTest::newRow("both right") << 0 << 200 << 200 << MixerBase::Crosspoints { 0, 0, kUnity, kUnity };
        QTest::newRow("centred") << 0 << 100 << 100
                                 << MixerBase::Crosspoints { 16777216, 16777216, 16777216, 16777216 };
        // 199/200 of unity is 33386659.84 and 1/200 is 167772.16; both lose their fraction.
        QTest::newRow("shares truncated") << 0 << 1 << 199
                                          << MixerBase::Crosspoints { 33386659, 167772, 167772, 33386659 };
        QTest::newRow("-6 dB centred") << -6 << 100 << 100
                                       << MixerBase::Crosspoints { 8408526, 8408526, 8408526, 8408526 };
        QTest::newRow("silent") << -90 << 100 << 50 << MixerBase::Crosspoints { 0, 0, 0, 0 };
    }
    void theBalanceLaw()
    {
        QFETCH(int, fader);
        QFETCH(int, balanceLeft);
        QFETCH(int, balanceRight);
        QFETCH(MixerBase::Crosspoints, expected);
        QCOMPARE(MixerS1M3::crosspoints(MixerBase::linearGain(fader), balanceLeft, balanceRight), expected);
    }

    void theInputPairStartsWithBothInputsOnTheLeft()
    {
        // MixB's list has "OTG IN" but not "IN", so the strip counts as absent there and its four
        // values are 0. In MixA both balances are at their starting value 0, so both inputs go to
        // the left bus at unity.
        LoadedStrip<MixerS1M3> loaded("Mixer_IN12", "IN", "MixA", { "MixA", "MixB" },
                                      [](MixerS1M3&, MixModel& model) { model.shownStrips["MixB"] = "|OTG IN|AUX|"; });
        auto& [workspace, model, strip] = loaded;
        TripleRecorder recorder(&strip);
        workspace.reopen();
        QCOMPARE(mixLines(recorder.triples()),
                 (QStringList { "MixB 0 0 0 0", QString("MixA %1 %1 0 0").arg(kUnity) }));
    }

    void aBalanceMoveSendsEveryOtherMixThenWhatChanged()
    {
        LoadedStrip<MixerS1M3> loaded("Mixer_IN12", "IN", "MixB", { "MixA", "MixB", "MixC" },
                                      [](MixerS1M3& strip, MixModel& model) {
                                          model.shownStrips["MixC"] = "|AUX|";
                                          // Sets the right input fully right before the first load
                                          // without sending, so the load itself starts from the
                                          // inputs apart.
                                          strip.setBalanceRight(200, false);
                                      });
        auto& [workspace, model, strip] = loaded;
        strip.WorkspaceObserver::saveValue("MixA_GAIN", -6);

        TripleRecorder recorder(&strip);
        // With false as second argument the balance is taken over but not sent; the next call
        // sends although the value is the same.
        strip.setBalanceLeft(100, false);
        QCOMPARE(recorder.triples(), QList<AttributeTriple>());
        QCOMPARE(strip.balanceLeft(), 100);

        strip.setBalanceLeft(100, true);
        // MixA uses its stored -6 dB: the left input is halved to 8408526 on both buses and the
        // right input stays whole on the right. MixC does not show the strip and gets zeros. These
        // two mixes fill the first eight triples.
        QCOMPARE(mixLines(recorder.triples().mid(0, 8)),
                 (QStringList { "MixA 8408526 0 8408526 16817052", "MixC 0 0 0 0" }));
        // The current mix follows with its changes alone. The left input went from unity and 0 to
        // half on each side, while the right input's two values stayed as they were.
        QCOMPARE(recorder.triples().mid(8), (QList<AttributeTriple> { { "Mixer_IN12", "MixB_GainMLCL", "16777216" },
                                                                     { "Mixer_IN12", "MixB_GainMRCL", "16777216" } }));
        recorder.clear();

        strip.setBalanceLeft(100, true);
        // Repeating the balance sends the other mixes in full again, since they are not compared
        // with earlier values. The current mix has no change and adds nothing.
        QCOMPARE(mixLines(recorder.triples()), (QStringList { "MixA 8408526 0 8408526 16817052", "MixC 0 0 0 0" }));
    }

    void aBalanceOutsideItsRangeIsClamped_data()
    {
        QTest::addColumn<int>("balance");
        QTest::addColumn<int>("taken");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("300") << 300 << 200 << QStringList { QString("MixA 0 0 %1 %1").arg(kUnity) };
        // Clamping to 0 gives the balance the strip already has, so the load's crosspoints still
        // hold and nothing is sent.
        QTest::newRow("-50") << -50 << 0 << QStringList();
        QTest::newRow("200") << 200 << 200 << QStringList { QString("MixA 0 0 %1 %1").arg(kUnity) };
    }
    void aBalanceOutsideItsRangeIsClamped()
    {
        QFETCH(int, balance);
        QFETCH(int, taken);
        QFETCH(QStringList, sent);
        LoadedStrip<MixerS1M3> loaded("Mixer_IN12", "IN", "MixA", { "MixA" });
        auto& strip = loaded.strip;
        // QTest fails a test whose expected message does not arrive, so the warnings are announced
        // for clamped values alone. The text is matched exactly, and one is due from each setter.
        if (balance != taken) {
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QString("MixerS1M3::setBalanceLeft //balance %1 outside "
                                                                  "0..200, taken as %2")
                                                              .arg(balance)
                                                              .arg(taken)));
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QString("MixerS1M3::setBalanceRight //balance %1 outside "
                                                                  "0..200, taken as %2")
                                                              .arg(balance)
                                                              .arg(taken)));
        }
        TripleRecorder recorder(&strip);
        // The left balance is set silently and the right one sends, so both changes go out as a
        // single group. With one mix in the model there are no other mixes in front of it.
        strip.setBalanceLeft(balance, false);
        strip.setBalanceRight(balance, true);
        QCOMPARE(strip.balanceLeft(), taken);
        QCOMPARE(strip.balanceRight(), taken);
        QCOMPARE(mixLines(recorder.triples()), sent);
    }

    void theInputLevelsFeedBothMeters()
    {
        LoadedStrip<MixerS1M3> loaded("Mixer_IN12", "IN", "MixA", { "MixA" });
        auto& strip = loaded.strip;
        strip.setLevelRight(-1200);
        // Levels below -900, that is -90 dB, are raised to that floor.
        QCOMPARE(strip.levelRight(), -900);

        strip.setBalanceLeft(100, true);
        strip.setBalanceRight(100, true);
        strip.setLevelLeft(-100);
        // Half the amplitude of IN 1 on each side: about -16 dB.
        QCOMPARE(bar(&strip, "widgetLinkedMeterLeft", 0), -10);
        QCOMPARE(bar(&strip, "widgetLinkedMeterLeft", 1), -16);
        QCOMPARE(bar(&strip, "widgetLinkedMeterRight", 0), -90);
        // The right meter starts from IN 2 at -90 but also gets half of IN 1, about -16 dB. For
        // these levels meterGains gives a whole gain of 73, and -90 + 73 is -17, hence the
        // tolerance of 1 dB.
        QVERIFY(qAbs(bar(&strip, "widgetLinkedMeterRight", 1) + 16) <= 1);

        press(&strip, "MUTE", true);
        // A new left level alone brings both meters up to date, because each bus can carry either
        // input.
        strip.setLevelLeft(-100);
        QCOMPARE(bar(&strip, "widgetLinkedMeterLeft", 1), -90);
        QCOMPARE(bar(&strip, "widgetLinkedMeterRight", 1), -90);
    }

    void meterGainsOfTheInputPair_data()
    {
        QTest::addColumn<int>("levelLeft");
        QTest::addColumn<int>("levelRight");
        QTest::addColumn<int>("balanceLeft");
        QTest::addColumn<int>("balanceRight");
        QTest::addColumn<int>("gain");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        // The left bus carries half of IN 1, 6 dB under its own level. The right bus holds about
        // -16 dB against IN 2's -90, a difference of 73.98 that is cut to 73. A gain is therefore
        // the distance from an input's own level to its bus, and can be large and positive.
        QTest::newRow("IN 1 centred") << -100 << -900 << 100 << 100 << 0 << -6 << 73;
        QTest::newRow("apart at unity") << -200 << -300 << 0 << 200 << 0 << 0 << 0;
        QTest::newRow("apart with the fader") << -200 << -300 << 0 << 200 << -12 << -12 << -12;
        // At the silent gain of -90 each result leads down to the floor: -10 - 80 and -5 - 85 are
        // both -90.
        QTest::newRow("muted") << -100 << -50 << 100 << 100 << -90 << -80 << -85;
    }
    void meterGainsOfTheInputPair()
    {
        QFETCH(int, levelLeft);
        QFETCH(int, levelRight);
        QFETCH(int, balanceLeft);
        QFETCH(int, balanceRight);
        QFETCH(int, gain);
        QFETCH(int, left);
        QFETCH(int, right);
        const MixerS1M3::MeterGains gains = MixerS1M3::meterGains(levelLeft, levelRight, balanceLeft, balanceRight, gain);
        QCOMPARE(gains.left, left);
        QCOMPARE(gains.right, right);
    }

    void theStripsLookRight()
    {
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("pictures only when QUORVIX_SCREENSHOT_DIR is set");
        // One model serves four strips here, so LoadedStrip, which owns a model for a single
        // strip, does not fit. Workspace and model are declared before the strips and so outlive
        // them.
        WorkspaceFixture workspace;
        MixModel model;
        fillModel(model);
        // Matches the solo pressed on the IN strip below, since the test has to keep the count
        // itself.
        model.soloCount = 1;
        MixerS1M3 in(nullptr, "Mixer_IN12");
        MixerS1M2 aux(nullptr, "Mixer_AUX");
        MixerS1M2 playback(nullptr, "Mixer_PB910");
        MixerS1M2 narrow(nullptr, "Mixer_FX");
        configure(in, "Mixer_IN12", "IN", model);
        configure(aux, "Mixer_AUX", "AUX", model);
        configure(playback, "Mixer_PB910", "Playback 9/10", model);
        configure(narrow, "Mixer_FX", "FX", model);
        workspace.open({ &in, &aux, &playback, &narrow });
        aux.nameField()->setText(QString::fromUtf8("人声麦克风"));
        in.setBalanceLeft(100, true);
        in.setBalanceRight(100, true);
        press(&in, "SOLO", true);
        moveFader(&aux, -12);
        moveFader(&playback, 12);
        for (MixerS1M2* strip : { &aux, &playback, &narrow }) {
            strip->setLevelLeft(-120);
            strip->setLevelRight(-240);
        }
        in.setLevelLeft(-60);
        in.setLevelRight(-300);
        for (QWidget* strip : { static_cast<QWidget*>(&in), static_cast<QWidget*>(&aux),
                                static_cast<QWidget*>(&playback) })
            strip->resize(110, 440);
        // Shows whether the layout still holds at the smallest size the strip allows, next to
        // three at a common size.
        narrow.resize(narrow.minimumSize());
        // An empty result counts as a failure to save the sheet.
        QVERIFY(!saveContactSheet({ { "IN, soloed", &in }, { "AUX, Chinese name", &aux },
                                    { "Playback 9/10, +12", &playback }, { "FX, minimum size", &narrow } },
                                  "mixer_strips_live", 4)
                     .isEmpty());
    }
};

// The strips are widgets and need a running application object, which this macro creates before it
// runs the tests.
QTEST_MAIN(TestMixerStrips)
#include "tst_mixerstrips.moc"
