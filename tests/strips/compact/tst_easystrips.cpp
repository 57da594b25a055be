/*
 * Checks how the Easy page's channel strips turn clicks, fader moves, device reports and workspace
 * loads into attribute triples, stored values and meter bars. A test builds a strip, lets the
 * recorder listen to it and then opens the workspace, in that order, because the load itself
 * already sends triples. After that it acts either as the user, through buttons and faders, or as
 * the device, through the strip's setters. The result is compared in up to three places: the
 * recorded triples, the device frames TripleFrames derives from them, and the value the workspace
 * stored. User actions are expected to send, device reports only to be shown and stored.
 */
#include "device/ValueConversion.h"
#include "support/Screenshot.h"
#include "support/StoredWordLog.h"
#include "support/TripleFrames.h"
#include "support/TripleRecorder.h"
#include "support/WorkspaceFixture.h"
#include "EasyStrips.h"
#include "widgets/controls/VSliderS1M1.h"
#include "widgets/display/LevelMeter.h"
#include "widgets/display/VolumeMeterS1M1.h"

#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace EasyStrips;

namespace {

using Triples = QList<AttributeTriple>;
using Frames = QList<TripleFrames::Frame>;

// The order LL, LR, RL, RR is part of the expectation, since comparing two lists compares them
// element by element.
Triples crosspoints(const QString& strip, const QString& ll, const QString& lr, const QString& rl,
                    const QString& rr)
{
    return { { strip, "GainMLCL", ll }, { strip, "GainMLCR", lr }, { strip, "GainMRCL", rl },
             { strip, "GainMRCR", rr } };
}

// Builds one stereo strip of the Easy page by its object name.
std::unique_ptr<EasyStereoStrip> stereoStrip(const QString& name)
{
    // The prefix or name picks the strip type, and anything unmatched falls through to playback(),
    // which is how the "Mixer_" names get there. "Input_IN1" would match the "Input_" branch and
    // give a stereo strip, so the microphone tests call input1() and input2() instead.
    if (name.startsWith("Output_"))
        return stereo<OriginS1M6>(name);
    if (name.startsWith("Input_"))
        return stereo<OriginS1M9>(name);
    if (name == "Loopback_LB12")
        return loopback();
    return playback(name);
}

// The same level report for both sides, through the strip's own setters.
void showLevels(EasyStereoStrip& strip, int level)
{
    // The setters are called on the concrete type, so the strip is cast down first. The last
    // branch takes whatever is none of the three types above for an OriginS1M9; a new strip type
    // needs its own branch before it.
    if (auto* output = qobject_cast<OriginS1M6*>(&strip))
        output->setLevelLeft(level).setLevelRight(level);
    else if (auto* loop = qobject_cast<OriginS1M7*>(&strip))
        loop->setLevelLeft(level).setLevelRight(level);
    else if (auto* play = qobject_cast<OriginS1M8*>(&strip))
        play->setLevelLeft(level).setLevelRight(level);
    else
        qobject_cast<OriginS1M9*>(&strip)->setLevelLeft(level).setLevelRight(level);
}

// Stands for the user pressing a button of the cluster. The tests read the recorder straight
// afterwards without waiting, so they rely on the strip reacting within the call.
void click(QWidget* cluster, const QString& token)
{
    clusterButton(cluster, token)->click();
}

} // namespace

// The strips are locals of the test functions while the workspace is a member released in
// cleanup(), so a strip is always destroyed before the workspace it was opened in.
class TestEasyStrips : public QObject
{
    Q_OBJECT

    std::unique_ptr<WorkspaceFixture> mWorkspace;
    // triples() and valuesOf() leave the record in place, while take() returns it and empties it.
    // A test that checks both triples and frames therefore uses triples() first and take() second;
    // the other way round the frames would be built from an empty list.
    TripleRecorder mRecorder;

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // values stored by the one before it. If the check on the fixture fails, the test function
    // itself is not run.
    void init()
    {
        mWorkspace = std::make_unique<WorkspaceFixture>();
        QVERIFY(mWorkspace->isValid());
        // The recorder lives as long as the test object, so triples left over from an earlier row
        // would otherwise count towards this one.
        mRecorder.clear();
    }

    // Runs after a failed test as well. A failing QVERIFY or QCOMPARE returns from the test
    // function at once, so a release at the end of that function could be missed.
    void cleanup() { mWorkspace.reset(); }

    // IN 1 and IN 2 -------------------------------------------------------

    void newMicGroupsSendEverythingOnce()
    {
        auto in1 = input1();
        auto in2 = input2();
        mRecorder.listen(in1.get());
        mRecorder.listen(in2.get());
        mWorkspace->open({ in1.get(), in2.get() });
        // Both strips send 48V, GAIN and MUTE, but only IN1 has a MIC. The triples arrive strip by
        // strip, in the order the strips were passed to open().
        QCOMPARE(mRecorder.triples(), (Triples { { "Input_IN1", "MIC", "Mic1" },
                                                 { "Input_IN1", "48V", "0" },
                                                 { "Input_IN1", "GAIN", "26" },
                                                 { "Input_IN1", "MUTE", "0" },
                                                 { "Input_IN2", "48V", "0" },
                                                 { "Input_IN2", "GAIN", "26" },
                                                 { "Input_IN2", "MUTE", "0" } }));
        // Triples and frames match one to one here: "MIC" with "Mic1" becomes { 0x2102, 1 } and
        // "GAIN" with "26" becomes { 0x2104, 26 }. The same attributes of IN2 use 0x22 where IN1
        // uses 0x21.
        QCOMPARE(TripleFrames::frames(TripleFrames::Slot::Input, mRecorder.take()),
                 (Frames { { 0x2102, 1 }, { 0x2103, 0 }, { 0x2104, 26 }, { 0x2105, 0 }, { 0x2203, 0 }, { 0x2204, 26 },
                           { 0x2205, 0 } }));
        const auto stored = mWorkspace->readBack();
        stored->beginGroup("Input_IN1");
        // The group holds more than what was sent: the channel name and a key with the strip's own
        // name are stored without a triple.
        QCOMPARE(stored->childKeys(), (QStringList { "48V", "ChannelName", "GAIN", "Input_IN1", "MIC", "MUTE" }));
        QCOMPARE(stored->value("ChannelName").toString(), QString("IN1"));
        QCOMPARE(in1->fader()->value(), 26);
        QCOMPARE(in1->lineEdit()->text(), QString("IN1"));
        QVERIFY(!in1->lineEdit()->isEnabled());
    }

    void micTypeReportIsShownStoredAndNotSentBack_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("shown");
        // The main window maps the report's 1, 0 and 7 (anything but 2 and 3) to "Mic1".
        QTest::newRow("Mic1") << "Mic1" << "Mic1";
        QTest::newRow("Mic35") << "Mic35" << "Mic35";
        QTest::newRow("MicHP") << "MicHP" << "MicHP";
    }
    void micTypeReportIsShownStoredAndNotSentBack()
    {
        QFETCH(QString, type);
        QFETCH(QString, shown);
        auto in1 = input1();
        mRecorder.listen(in1.get());
        mWorkspace->open({ in1.get() });
        // Moves the selection away from the type about to be reported, so that setMic() has
        // something to change. Without it the "Mic1" row would start on Mic1, the choice of a new
        // group, and would pass even if the report were ignored.
        click(in1->buttons(), type == "Mic35" ? "MicHP" : "Mic35");
        mRecorder.clear();
        in1->setMic(type);
        QCOMPARE(mWorkspace->stored("Input_IN1", "MIC").toString(), type);
        // apply() gets the chance to send what differs from the device. The empty record after it
        // shows that a reported value counts as known to the device already.
        in1->apply();
        QCOMPARE(mRecorder.take(), Triples {});
        // Choosing the shown type again is a click on the selected entry: nothing happens.
        click(in1->buttons(), shown);
        QCOMPARE(mRecorder.take(), Triples {});
    }

    void micChoiceIsStoredAndSent()
    {
        auto in1 = input1();
        mRecorder.listen(in1.get());
        mWorkspace->open({ in1.get() });
        mRecorder.clear();
        click(in1->buttons(), "MicHP");
        click(in1->buttons(), "48V");
        QCOMPARE(mRecorder.triples(), (Triples { { "Input_IN1", "MIC", "MicHP" }, { "Input_IN1", "48V", "1" } }));
        // The chosen type reaches the device as a number: "MicHP" is 3 here, where "Mic1" gave 1
        // for a new group.
        QCOMPARE(TripleFrames::frames(TripleFrames::Slot::Input, mRecorder.take()),
                 (Frames { { 0x2102, 3 }, { 0x2103, 1 } }));
        QCOMPARE(mWorkspace->stored("Input_IN1", "MIC").toString(), QString("MicHP"));
        QCOMPARE(mWorkspace->stored("Input_IN1", "48V").toBool(), true);
    }

    // A microphone the strip does not know loads as "Mic1" (another case as
    // the strip's own word): shown, sent and stored back, with one log line;
    // a known one loads as it is, without one. Mic 3.5 was chosen before.
    void aStoredMicIsShownSentAndKeptAsOneOfTheButtons_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("logged");
        QTest::newRow("Mic HP") << "MicHP" << "MicHP" << false;
        QTest::newRow("Mic 1") << "Mic1" << "Mic1" << false;
        QTest::newRow("unknown") << "Line" << "Mic1" << true;
        QTest::newRow("empty") << "" << "Mic1" << true;
        QTest::newRow("another case") << "michp" << "MicHP" << true;
    }
    void aStoredMicIsShownSentAndKeptAsOneOfTheButtons()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(bool, logged);
        auto in1 = input1();
        mRecorder.listen(in1.get());
        mWorkspace->open({ in1.get() });
        // No row expects Mic35 as its result, so a load that failed to move the selection would
        // show up as Mic35 instead of passing by chance.
        click(in1->buttons(), "Mic35");
        // Changes the stored word behind the strip's back: the buttons still show Mic35 when
        // reopen() loads the group. The recorder is cleared afterwards, so only what the load
        // sends is counted.
        in1->WorkspaceObserver::saveValue("MIC", stored);
        mRecorder.clear();
        // Has to be set up before reopen(), because the load is what writes the log line.
        StoredWordLog::expect("Input_IN1", "MIC", stored, logged);
        mWorkspace->reopen();
        QCOMPARE(mRecorder.valuesOf("MIC"), QStringList { shown });
        QCOMPARE(mWorkspace->stored("Input_IN1", "MIC").toString(), shown);
        // The shown microphone is selected: a click on it changes nothing.
        click(in1->buttons(), shown);
        // The record was not emptied since the check above, so the same single entry means that
        // the click added nothing.
        QCOMPARE(mRecorder.valuesOf("MIC"), QStringList { shown });
    }

    // The column holds the state of the button; the store is given the opposite. The load is
    // expected to follow the button, unlike the microphone, where the stored word wins.
    void muteButtonKeepsItsStateAcrossLoads_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("on, stored off") << true;
        QTest::newRow("off, stored on") << false;
    }
    void muteButtonKeepsItsStateAcrossLoads()
    {
        QFETCH(bool, shown);
        auto in2 = input2();
        mRecorder.listen(in2.get());
        mWorkspace->open({ in2.get() });
        // A new group starts unmuted, so one click is needed for the "on" row and none for the
        // "off" row.
        if (shown)
            click(in2->buttons(), "MUTE");
        in2->WorkspaceObserver::saveValue("MUTE", !shown);
        mRecorder.clear();
        mWorkspace->reopen();
        QCOMPARE(in2->buttons()->getStateMUTE(), shown);
        QCOMPARE(mRecorder.valuesOf("MUTE"), QStringList { shown ? "1" : "0" });
    }

    void micFaderWhileMutedSendsGainThenUnmutes()
    {
        auto in1 = input1();
        mRecorder.listen(in1.get());
        mWorkspace->open({ in1.get() });
        click(in1->buttons(), "MUTE");
        // The "0" comes from loading the new group, the "1" from the click.
        QCOMPARE(mRecorder.valuesOf("MUTE"), (QStringList { "0", "1" }));
        mRecorder.clear();
        moveFader(in1->fader(), 40);
        // The new gain goes out before the mute is lifted, so the device is never unmuted at the
        // old gain of 26.
        QCOMPARE(mRecorder.take(), (Triples { { "Input_IN1", "GAIN", "40" }, { "Input_IN1", "MUTE", "0" } }));
        QVERIFY(!in1->buttons()->getStateMUTE());
        QCOMPARE(mWorkspace->stored("Input_IN1", "MUTE").toBool(), false);
        QCOMPARE(mWorkspace->stored("Input_IN1", "GAIN").toInt(), 40);
    }

    void micMuteSendsOnlyMute()
    {
        auto in2 = input2();
        mRecorder.listen(in2.get());
        mWorkspace->open({ in2.get() });
        mRecorder.clear();
        click(in2->buttons(), "MUTE");
        click(in2->buttons(), "MUTE");
        // GAIN stays out of it: muting a microphone strip leaves the gain sent earlier in force,
        // unlike the loopback, which also sends its floor.
        QCOMPARE(mRecorder.take(), (Triples { { "Input_IN2", "MUTE", "1" }, { "Input_IN2", "MUTE", "0" } }));
    }

    void micDeviceSettersAreNotSentBack()
    {
        auto in1 = input1();
        mRecorder.listen(in1.get());
        mWorkspace->open({ in1.get() });
        mRecorder.clear();
        in1->set48V(true);
        // A fraction on purpose: the fader holds whole numbers and cuts 55.7 down to 55 instead of
        // rounding it to 56, while the workspace keeps 55.7.
        in1->setGain(55.7f);
        in1->setMute(true);
        QVERIFY(in1->buttons()->getState48V());
        QVERIFY(in1->buttons()->getStateMUTE());
        QCOMPARE(in1->fader()->value(), 55);
        QCOMPARE(mWorkspace->stored("Input_IN1", "48V").toInt(), 1);
        QCOMPARE(mWorkspace->stored("Input_IN1", "MUTE").toInt(), 1);
        QCOMPARE(mWorkspace->stored("Input_IN1", "GAIN").toFloat(), 55.7f);
        // Levels are reported in tenths and shown in whole units, so -120 gives a bar at -12.
        in1->setLevel(-120);
        QCOMPARE(in1->meter()->bar(0).target(), -12);
        // The fader's whole 55 stands for the 55.7 the device holds: not sent back.
        in1->apply();
        QCOMPARE(mRecorder.take(), Triples {});
    }

    void disabledMicStripSendsItsMutedPair()
    {
        auto in1 = input1();
        // Comes before listen() and open(), so the very first load already finds the strip
        // disabled.
        in1->setEnableState(false);
        mRecorder.listen(in1.get());
        mWorkspace->open({ in1.get() });
        // While disabled, the strip sends its real gain with MUTE forced to "1" and holds back MIC
        // and 48V.
        QCOMPARE(mRecorder.take(), (Triples { { "Input_IN1", "GAIN", "26" }, { "Input_IN1", "MUTE", "1" } }));
        in1->setStripEnabled(true);
        // Enabling sends what was held back and the real MUTE. GAIN is missing because 26 went out
        // with the muted pair and has not changed since.
        QCOMPARE(mRecorder.take(), (Triples { { "Input_IN1", "MIC", "Mic1" },
                                              { "Input_IN1", "48V", "0" },
                                              { "Input_IN1", "MUTE", "0" } }));
    }

    void micLoadEchoesInKeyOrder()
    {
        auto in1 = input1();
        // Has to be on before open(), since the echoes are produced during the load. They are
        // recorded apart from the sent triples, carry the prefix "Save_" and come in another
        // order: MUTE before GAIN, while the send order is GAIN before MUTE.
        in1->setSaveNotify(true);
        mRecorder.listen(in1.get());
        mWorkspace->open({ in1.get() });
        QCOMPARE(mRecorder.saves(), (Triples { { "Input_IN1", "Save_ChannelName", "IN1" },
                                               { "Input_IN1", "Save_Enable", "1" },
                                               { "Input_IN1", "Save_MIC", "Mic1" },
                                               { "Input_IN1", "Save_48V", "0" },
                                               { "Input_IN1", "Save_MUTE", "0" },
                                               { "Input_IN1", "Save_GAIN", "26" } }));
    }

    // Outputs, stereo inputs and the loopback ------------------------------

    void newStereoGroupsSendGainThenMute_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("gain");
        QTest::addColumn<int>("slot");
        QTest::addColumn<Frames>("frames");
        // The slot passes through the data table as an int and is turned back into a
        // TripleFrames::Slot in the test body.
        const auto input = int(TripleFrames::Slot::Input);
        const auto output = int(TripleFrames::Slot::Output);
        // The outputs' "GAIN" reaches no device parameter by itself; their "MUTE" does.
        QTest::newRow("HP") << "Output_HP" << "-50" << output << Frames { { 0x6304, 0 }, { 0x6404, 0 } };
        // One "MUTE" triple of an output becomes two frames, here 0x6104 and 0x6204, so the frame
        // list is not a one-to-one image of the triples as it is for the inputs.
        QTest::newRow("OTG OUT") << "Output_OTGOUT" << "0" << output << Frames { { 0x6104, 0 }, { 0x6204, 0 } };
        // AUX converts its gain with gainToStepA, BT and OTG IN with gainToStepB. The expected
        // step comes from the same conversion functions, so these rows check which conversion and
        // parameter are used, not the step values themselves.
        QTest::newRow("AUX") << "Input_AUX" << "0" << input
                             << Frames { { 0x2304, ValueConversion::gainToStepA(0) }, { 0x2305, 0 } };
        QTest::newRow("BT") << "Input_BT" << "-6" << input
                            << Frames { { 0x2504, ValueConversion::gainToStepB(-6) }, { 0x2505, 0 } };
        QTest::newRow("OTG IN") << "Input_OTGIN" << "0" << input
                                << Frames { { 0x2704, ValueConversion::gainToStepB(0) }, { 0x2705, 0 } };
        // The loopback sends the same two triples as the others, but they give no frames in its
        // slot.
        QTest::newRow("Loopback 1/2") << "Loopback_LB12" << "0" << int(TripleFrames::Slot::Loopback) << Frames {};
    }
    void newStereoGroupsSendGainThenMute()
    {
        QFETCH(QString, name);
        QFETCH(QString, gain);
        QFETCH(int, slot);
        QFETCH(Frames, frames);
        auto strip = stereoStrip(name);
        mRecorder.listen(strip.get());
        mWorkspace->open({ strip.get() });
        // Playback is absent from the table because it sends crosspoints in place of GAIN and
        // MUTE.
        QCOMPARE(mRecorder.triples(), (Triples { { name, "GAIN", gain }, { name, "MUTE", "0" } }));
        QCOMPARE(TripleFrames::frames(TripleFrames::Slot(slot), mRecorder.take()), frames);
        QCOMPARE(mWorkspace->stored(name, "GAIN").toString(), gain);
        QCOMPARE(mWorkspace->stored(name, "MUTE").toBool(), false);
        QCOMPARE(strip->fader().value(), gain.toFloat());
    }

    void deviceGainIsShownStoredAndNotSentBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("HP") << "Output_HP";
        QTest::newRow("BT") << "Input_BT";
    }
    void deviceGainIsShownStoredAndNotSentBack()
    {
        QFETCH(QString, name);
        auto strip = stereoStrip(name);
        mRecorder.listen(strip.get());
        mWorkspace->open({ strip.get() });
        mRecorder.clear();
        strip->setGain(-20);
        strip->setMute(true);
        QCOMPARE(strip->fader().value(), -20.0f);
        QVERIFY(strip->muteCluster()->getStateMUTE());
        strip->apply();
        QCOMPARE(mRecorder.take(), Triples {});
        QCOMPARE(mWorkspace->stored(name, "GAIN").toFloat(), -20.0f);
        QCOMPARE(mWorkspace->stored(name, "MUTE").toInt(), 1);
    }

    // Only outputs and stereo inputs lift the mute when the fader moves. Loopback and playback
    // stay muted and have tests of their own below.
    void stereoFaderWhileMutedSendsGainThenUnmutes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("HP") << "Output_HP";
        QTest::newRow("AUX") << "Input_AUX";
    }
    void stereoFaderWhileMutedSendsGainThenUnmutes()
    {
        QFETCH(QString, name);
        auto strip = stereoStrip(name);
        mRecorder.listen(strip.get());
        mWorkspace->open({ strip.get() });
        click(strip->muteCluster(), "MUTE");
        mRecorder.clear();
        // Half a decibel is kept by these strips, both in the triple and in the store; the
        // loopback stores whole decibels.
        moveFader(*strip, -7.5);
        QCOMPARE(mRecorder.take(), (Triples { { name, "GAIN", "-7.5" }, { name, "MUTE", "0" } }));
        QCOMPARE(mWorkspace->stored(name, "GAIN").toFloat(), -7.5f);
        QCOMPARE(mWorkspace->stored(name, "MUTE").toBool(), false);
    }

    void hidingReportsMutedAndShowingTheRealState_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Triples>("hidden");
        QTest::addColumn<Triples>("shown");
        // Hiding an output or an input sends MUTE alone, since GAIN keeps the value already sent.
        QTest::newRow("HP") << "Output_HP" << Triples { { "Output_HP", "MUTE", "1" } }
                            << Triples { { "Output_HP", "MUTE", "0" } };
        QTest::newRow("OTG IN") << "Input_OTGIN" << Triples { { "Input_OTGIN", "MUTE", "1" } }
                                << Triples { { "Input_OTGIN", "MUTE", "0" } };
        // The loopback goes silent through its gain as well, so hiding sends the floor of -90 and
        // showing has to send the real gain again.
        QTest::newRow("Loopback 1/2") << "Loopback_LB12"
                                      << Triples { { "Loopback_LB12", "GAIN", "-90" },
                                                   { "Loopback_LB12", "MUTE", "1" } }
                                      << Triples { { "Loopback_LB12", "GAIN", "-12" },
                                                   { "Loopback_LB12", "MUTE", "0" } };
        // The cross terms are 0 already and not sent again.
        QTest::newRow("Playback 1/2") << "Mixer_PB12"
                                      << Triples { { "Mixer_PB12", "GainMLCL", "0" },
                                                   { "Mixer_PB12", "GainMRCR", "0" } }
                                      << Triples { { "Mixer_PB12", "GainMLCL", "8428492" },
                                                   { "Mixer_PB12", "GainMRCR", "8428492" } };
    }
    void hidingReportsMutedAndShowingTheRealState()
    {
        QFETCH(QString, name);
        QFETCH(Triples, hidden);
        QFETCH(Triples, shown);
        auto strip = stereoStrip(name);
        mRecorder.listen(strip.get());
        mWorkspace->open({ strip.get() });
        // Moves the fader off its starting value, so the values sent on showing prove that the
        // current state comes back and not a default. For playback, -12 dB gives 33554432 *
        // 10^(-12/20), cut to 8428492.
        moveFader(*strip, -12);
        mRecorder.clear();
        strip->setStripEnabled(false);
        QCOMPARE(mRecorder.take(), hidden);
        strip->setStripEnabled(true);
        QCOMPARE(mRecorder.take(), shown);
    }

    // The level is in tenths, the bars are in whole decibels. "HP at -6" reports -200, so the
    // first bar goes to -20 and the second to -20 - 6 = -26; "playback at +6" gives -20 + 6 = -14.
    // Muted, the second bar drops to -90 whatever the fader says, and the first does not move.
    void meterGainFollowsFaderAndMute_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<float>("fader");
        QTest::addColumn<bool>("muted");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("origin");
        QTest::addColumn<int>("gained");
        QTest::newRow("HP at -6") << "Output_HP" << -6.0f << false << -200 << -20 << -26;
        QTest::newRow("HP muted") << "Output_HP" << -6.0f << true << -200 << -20 << -90;
        QTest::newRow("loopback muted") << "Loopback_LB12" << 0.0f << true << -150 << -15 << -90;
        QTest::newRow("playback at +6") << "Mixer_PB12" << 6.0f << false << -200 << -20 << -14;
        QTest::newRow("playback muted") << "Mixer_PB34" << 6.0f << true << -150 << -15 << -90;
    }
    void meterGainFollowsFaderAndMute()
    {
        QFETCH(QString, name);
        QFETCH(float, fader);
        QFETCH(bool, muted);
        QFETCH(int, level);
        QFETCH(int, origin);
        QFETCH(int, gained);
        auto strip = stereoStrip(name);
        mWorkspace->open({ strip.get() });
        moveFader(*strip, fader);
        if (muted)
            click(strip->muteCluster(), "MUTE");
        // Comes after the fader and the mute, so the second bar is worked out from their final
        // state.
        showLevels(*strip, level);
        for (LevelMeter* meter : { strip->meterLeft(), strip->meterRight() }) {
            QCOMPARE(meter->bar(0).target(), origin);
            QCOMPARE(meter->bar(1).target(), gained);
        }
    }

    void plainMetersShowTheLevelWhateverFaderAndMute()
    {
        auto strip = stereo<OriginS1M9>("Input_AUX");
        mWorkspace->open({ strip.get() });
        moveFader(*strip, -30);
        click(strip->muteCluster(), "MUTE");
        // The two sides get different levels, so swapped meters would be noticed. If the fader at
        // -30 counted, the left bar would stand at -50 instead of -20.
        strip->setLevelLeft(-200).setLevelRight(-150);
        QCOMPARE(strip->meterLeft()->bar(0).target(), -20);
        QCOMPARE(strip->meterRight()->bar(0).target(), -15);
    }

    void loopbackMutesByItsFloor()
    {
        auto strip = loopback();
        mRecorder.listen(strip.get());
        mWorkspace->open({ strip.get() });
        moveFader(*strip, -12);
        mRecorder.clear();
        // Muting sends the floor as GAIN along with MUTE; the fader itself stays at -12.
        click(strip->muteCluster(), "MUTE");
        QCOMPARE(mRecorder.take(), (Triples { { "Loopback_LB12", "GAIN", "-90" }, { "Loopback_LB12", "MUTE", "1" } }));
        // The fader is stored as whole decibels; the floor stays what is sent and MUTE stays on.
        moveFader(*strip, -20);
        QCOMPARE(mRecorder.take(), Triples {});
        QVERIFY(strip->muteCluster()->getStateMUTE());
        QCOMPARE(mWorkspace->stored("Loopback_LB12", "GAIN").toString(), QString("-20"));
        // Unmuting sends the position the fader was given while muted, -20, and not the -12 from
        // before the mute.
        click(strip->muteCluster(), "MUTE");
        QCOMPARE(mRecorder.take(), (Triples { { "Loopback_LB12", "GAIN", "-20" }, { "Loopback_LB12", "MUTE", "0" } }));
        QVERIFY(TripleFrames::frames(TripleFrames::Slot::Loopback, mRecorder.triples()).isEmpty());
    }

    void loopbackFaderReadsMinusInfinityAtItsBottom()
    {
        auto strip = loopback();
        mRecorder.listen(strip.get());
        mWorkspace->open({ strip.get() });
        mRecorder.clear();
        // The bottom of the fader is the same -90 that a mute sends, but no MUTE triple goes with
        // it: the strip is silent without being muted.
        moveFader(*strip, -90);
        QCOMPARE(mRecorder.take(), (Triples { { "Loopback_LB12", "GAIN", "-90" } }));
        QCOMPARE(FaderInput::box(strip->fader().widget())->text(), QString("-∞"));
    }

    // Playback ------------------------------------------------------------

    void newPlaybackGroupSendsUnityCrosspoints()
    {
        auto strip = playback();
        mRecorder.listen(strip.get());
        mWorkspace->open({ strip.get() });
        // 33554432 is the linear gain for 0 dB. The direct terms LL and RR get it and the cross
        // terms LR and RL get 0, so left and right stay apart.
        QCOMPARE(mRecorder.triples(), crosspoints("Mixer_PB12", "33554432", "0", "0", "33554432"));
        // Without a mix named, the mixer slot has nothing to send.
        QVERIFY(TripleFrames::frames(TripleFrames::Slot::Mixer, mRecorder.take()).isEmpty());
        // GAIN and MUTE are stored in decibels and as a flag although neither is sent: what goes
        // out is the linear gain worked out from them.
        QCOMPARE(mWorkspace->stored("Mixer_PB12", "GAIN").toString(), QString("0"));
        QCOMPARE(mWorkspace->stored("Mixer_PB12", "MUTE").toBool(), false);
    }

    void playbackFaderGivesTheLinearGain_data()
    {
        QTest::addColumn<int>("decibels");
        QTest::addColumn<QString>("linear");
        // The linear gain is 33554432 * 10^(dB/20) with the fraction cut off: -6 dB gives
        // 16817052.95, sent as 16817052, and -89 dB gives 1190.56, sent as 1190. Rounding instead
        // would break these rows.
        QTest::newRow("-6") << -6 << "16817052";
        QTest::newRow("-89") << -89 << "1190";
        // The minimum is an exception to the formula, which would still give 1061 at -90 dB. The
        // bottom of the fader means full silence, so 0 is sent.
        QTest::newRow("-90, the minimum") << -90 << "0";
        QTest::newRow("+6") << 6 << "66949893";
        QTest::newRow("+12, the maximum") << 12 << "133582599";
    }
    void playbackFaderGivesTheLinearGain()
    {
        QFETCH(int, decibels);
        QFETCH(QString, linear);
        auto strip = playback();
        mRecorder.listen(strip.get());
        mWorkspace->open({ strip.get() });
        mRecorder.clear();
        moveFader(*strip, decibels);
        // The cross terms are missing because they are still 0 from the load, and a fader move
        // sends only what changed.
        QCOMPARE(mRecorder.take(),
                 (Triples { { "Mixer_PB12", "GainMLCL", linear }, { "Mixer_PB12", "GainMRCR", linear } }));
        QCOMPARE(mWorkspace->stored("Mixer_PB12", "GAIN").toInt(), decibels);
    }

    void playbackMuteSilencesOnlyTheDirectTerms()
    {
        auto strip = playback("Mixer_PB34");
        mRecorder.listen(strip.get());
        mWorkspace->open({ strip.get() });
        mRecorder.clear();
        click(strip->muteCluster(), "MUTE");
        const Triples silent { { "Mixer_PB34", "GainMLCL", "0" }, { "Mixer_PB34", "GainMRCR", "0" } };
        QCOMPARE(mRecorder.take(), silent);
        // Muted, the fader is stored but nothing is sent, and MUTE stays on.
        moveFader(*strip, -6);
        QCOMPARE(mRecorder.take(), Triples {});
        QVERIFY(strip->muteCluster()->getStateMUTE());
        QCOMPARE(mWorkspace->stored("Mixer_PB34", "GAIN").toInt(), -6);
        click(strip->muteCluster(), "MUTE");
        // Both terms jump from 0 to the gain of -6 dB, the position set while muted, and not back
        // to the unity gain from before.
        QCOMPARE(mRecorder.take(),
                 (Triples { { "Mixer_PB34", "GainMLCL", "16817052" }, { "Mixer_PB34", "GainMRCR", "16817052" } }));
    }

    void playbackLoadSendsEveryCrosspointAgain()
    {
        auto strip = playback();
        mRecorder.listen(strip.get());
        mWorkspace->open({ strip.get() });
        click(strip->muteCluster(), "MUTE");
        mRecorder.clear();
        mWorkspace->reopen();
        // A load sends all four terms even though the device has had these zeros already, whereas
        // a click or a fader move leaves out unchanged terms. The strip comes back muted, so the
        // direct terms are 0 as well.
        QCOMPARE(mRecorder.take(), crosspoints("Mixer_PB12", "0", "0", "0", "0"));
        QVERIFY(strip->muteCluster()->getStateMUTE());
    }

    // Both languages (the strips have no texts of their own), as the page
    // shows them and at their smallest.
    void contactSheet_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::newRow("English") << "English" << QSize(120, 300);
        QTest::newRow("Chinese") << "Chinese" << QSize(120, 300);
        // The default QSize is invalid, which the test body reads as a request for the strip's own
        // minimum size.
        QTest::newRow("English, smallest") << "English" << QSize();
    }
    void contactSheet()
    {
        // Writes pictures for a person to look at, so a normal run skips it unless the variable
        // names a directory.
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("screenshots only");
        QFETCH(QString, language);
        QFETCH(QSize, size);
        {
            auto in1 = input1();
            auto in2 = input2();
            auto aux = stereo<OriginS1M9>("Input_AUX");
            auto bt = stereo<OriginS1M9>("Input_BT");
            auto pb = playback();
            auto lb = loopback();
            auto hp = stereo<OriginS1M6>("Output_HP");
            auto config = EasyStrips::config();
            auto effect = EasyStrips::effect();
            // The list only borrows the pointers; the locals above own the strips and keep them
            // alive until the end of the block, after the sheet has been saved.
            QList<OriginBase*> strips { in1.get(), in2.get(), aux.get(), bt.get(), pb.get(),
                                        lb.get(), hp.get(), config.get(), effect.get() };
            QList<WorkspaceObserver*> observers;
            for (OriginBase* strip : strips) {
                strip->resize(size.isValid() ? size : strip->minimumSize());
                // Two further interfaces are needed from each strip, and an OriginBase pointer
                // alone does not give access to them, hence the casts at run time. The language is
                // set before open(), so the strips already have it when they load.
                observers << dynamic_cast<WorkspaceObserver*>(strip);
                dynamic_cast<AppSettingsObserver*>(strip)->settingsChanged("", "Language", language);
            }
            mWorkspace->open(observers);
            // The clicks and levels below come after open(), so that loading does not overwrite
            // the states meant for the picture.
            click(in1->buttons(), "48V");
            click(hp->muteCluster(), "MUTE");
            in1->setLevel(-120);
            in2->setLevel(1);
            aux->setLevelLeft(-180).setLevelRight(-60);
            bt->setLevelLeft(-300).setLevelRight(-240);
            pb->setLevelLeft(-100).setLevelRight(-200);
            lb->setLevelLeft(-90).setLevelRight(-150);
            hp->setLevelLeft(-200).setLevelRight(-90);
            effect->button("buttonNC1")->click();
            effect->button("buttonLive")->click();
            QList<ScreenshotItem> items;
            for (OriginBase* strip : strips)
                items << ScreenshotItem { QString(strip->metaObject()->className()) + " " + strip->objectName(),
                                          strip };
            // The suffix keeps the two English rows apart: "easy-strips-english" and
            // "easy-strips-english-smallest". Without it the second would reuse the name of the
            // first.
            const QString name = "easy-strips-" + language.toLower() + (size.isValid() ? "" : "-smallest");
            QVERIFY(!saveContactSheet(items, name, 5, 2.0).isEmpty());
        }
    }
};

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestEasyStrips)
#include "tst_easystrips.moc"
