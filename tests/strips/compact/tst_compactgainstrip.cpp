/*
 * Tests the Mobile strips for stereo sources and outputs: what they send on load and on user
 * moves, what they store, and what they show. The builder functions set up a strip as its band
 * does, the recorder listens to it, and opening the workspace loads it and triggers the first
 * sends. Tests that care about a later action clear the recorder after opening, so the load does
 * not mix with it. Some also turn the recorded triples into device frames, and the last one draws
 * a contact sheet.
 */
#include "device/ValueConversion.h"
#include "strips/compact/OriginS1M10.h"
#include "strips/compact/OriginS1M11.h"
#include "strips/compact/OriginS1M12.h"
#include "strips/compact/OriginS1M13.h"
#include "support/Screenshot.h"
#include "support/TripleFrames.h"
#include "support/TripleRecorder.h"
#include "support/WorkspaceFixture.h"
#include "widgets/controls/DialS1M6.h"
#include "widgets/controls/PushButtonGroupS1M4.h"
#include "widgets/controls/VSliderS1M2.h"
#include "widgets/display/VolumeMeterS1M2.h"
#include "widgets/display/VolumeMeterS1M4.h"
#include "widgets/display/VolumeMeterS1M5.h"

#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

using Triples = QList<AttributeTriple>;

// In the order setGainRange() takes them, from high to low, and filled by position below.
struct Range {
    int maximum, threshold1, threshold2, minimum;
};

// The Mobile input band's set-up of one stereo source.
std::unique_ptr<OriginS1M12> mobileSource(const QString& name, const QString& shown, Range range, float gain)
{
    auto strip = std::make_unique<OriginS1M12>(nullptr, name);
    strip->setName(name).setChannelNameDefault(shown).setSaveNotify(false);
    // The overlay is on for the sources except "Input_PB12"; the contact sheet sets it again
    // afterwards.
    strip->setFont(QFont())
        .setGainRange(range.maximum, range.threshold1, range.threshold2, range.minimum)
        .setGainDefault(gain)
        .setGainUnmutes(true)
        .setOverlayVisible(name != "Input_PB12");
    strip->setChannelNameEditable(false).setEnableState(true);
    return strip;
}

std::unique_ptr<OriginS1M12> mobileSource(const QString& name)
{
    if (name == "Input_AUX")
        return mobileSource(name, "AUX", { 9, -10, -52, -90 }, 0);
    if (name == "Input_BT")
        return mobileSource(name, "BT", { 0, -10, -89, -89 }, -6);
    if (name == "Input_OTGIN")
        return mobileSource(name, "OTG IN", { 0, -10, -89, -89 }, 0);
    // Also the fallback for any unmatched name. Both thresholds sit on the ends of the range, 12
    // and -90, so they divide it nowhere in between.
    return mobileSource(name, "Playback 1/2", { 12, 12, -90, -90 }, 0);
}

// The Mobile output band's set-up of one output.
std::unique_ptr<OriginS1M13> mobileOutput(const QString& name)
{
    struct Setup {
        QString shown;
        Range range;
        float gain;
    };
    // A name that is neither of the two listed gets the recording set-up, whose thresholds again
    // coincide with the ends, here 0 and -90.
    const Setup setup = name == "Output_HP"       ? Setup { "HP OUT", { 9, -10, -52, -90 }, -50 }
                        : name == "Output_OTGOUT" ? Setup { "OTG OUT", { 0, -10, -89, -89 }, 0 }
                                                  : Setup { "Recording", { 0, 0, -90, -90 }, 0 };
    auto strip = std::make_unique<OriginS1M13>(nullptr, name);
    strip->setName(name).setChannelNameDefault(setup.shown).setSaveNotify(false);
    strip->setFont(QFont())
        .setGainRange(setup.range.maximum, setup.range.threshold1, setup.range.threshold2, setup.range.minimum)
        .setGainDefault(setup.gain)
        .setGainUnmutes(true)
        .setOverlayVisible(name != "Output_LB12");
    strip->setChannelNameEditable(false).setEnableState(true);
    return strip;
}

void turnKnob(OriginS1M12& strip, float gain)
{
    // Acts as the user's turn. The signal carries the value read back from the dial, so the strip
    // hears what the dial made of the number, not the number passed in.
    strip.dial()->setValue(gain);
    emit strip.dial()->valueChanged(strip.dial()->value());
}

void moveFader(OriginS1M13& strip, float gain)
{
    strip.fader()->setValue(gain);
    emit strip.fader()->valueChanged(strip.fader()->value());
}

} // namespace

// Strips are locals of the test functions, so they are destroyed before cleanup() drops the
// workspace they were opened in.
class TestCompactGainStrip : public QObject
{
    Q_OBJECT

    std::unique_ptr<WorkspaceFixture> mWorkspace;
    TripleRecorder mRecorder;

private slots:
    void init()
    {
        // A new workspace per test keeps stored values from leaking into the next one. The
        // recorder is one member shared by all tests, so it has to be emptied here too.
        mWorkspace = std::make_unique<WorkspaceFixture>();
        QVERIFY(mWorkspace->isValid());
        mRecorder.clear();
    }

    void cleanup() { mWorkspace.reset(); }

    void newSourceGroupsSendTheirDefaults_data()
    {
        QTest::addColumn<QString>("name");
        // A string, because triples carry their values as text.
        QTest::addColumn<QString>("gain");
        QTest::newRow("AUX") << "Input_AUX" << "0";
        QTest::newRow("BT") << "Input_BT" << "-6";
        QTest::newRow("OTG IN") << "Input_OTGIN" << "0";
        QTest::newRow("Playback 1/2") << "Input_PB12" << "0";
    }
    void newSourceGroupsSendTheirDefaults()
    {
        QFETCH(QString, name);
        QFETCH(QString, gain);
        auto strip = mobileSource(name);
        // Listening has to start before open(), since the load itself sends the defaults.
        mRecorder.listen(strip.get());
        mWorkspace->open({ strip.get() });
        // The gain goes out ahead of the mute, and the comparison fails if that order changes.
        QCOMPARE(mRecorder.take(), (Triples { { name, "GAIN", gain }, { name, "MUTE", "0" } }));
        QCOMPARE(strip->lineEdit()->text(), strip->channelNameDefault());
        // Playback 1/2 reaches the device only through the main window's relay.
        const auto frames = TripleFrames::frames(TripleFrames::Slot::Input, mRecorder.triples());
        QCOMPARE(frames.isEmpty(), true);
    }

    void knobOnAMutedSourceSendsTheGainThenUnmutes()
    {
        auto strip = mobileSource("Input_PB12");
        mRecorder.listen(strip.get());
        mWorkspace->open({ strip.get() });
        strip->setMute(true);
        // Drops the triples of the load and of the mute, leaving just what the knob causes.
        mRecorder.clear();
        turnKnob(*strip, -12);
        // The order matters to the check: the gain of -12 is sent while the source is still muted,
        // and the unmute follows it.
        QCOMPARE(mRecorder.take(), (Triples { { "Input_PB12", "GAIN", "-12" }, { "Input_PB12", "MUTE", "0" } }));
        QCOMPARE(mWorkspace->stored("Input_PB12", "MUTE").toBool(), false);
        QCOMPARE(mWorkspace->stored("Input_PB12", "GAIN").toFloat(), -12.0f);
    }

    void knobReadsMinusInfinityAtItsBottom_data()
    {
        QTest::addColumn<QString>("name");
        // The minimum from mobileSource(), so a changed range there needs a changed row here.
        QTest::addColumn<float>("bottom");
        QTest::newRow("AUX") << "Input_AUX" << -90.0f;
        QTest::newRow("BT") << "Input_BT" << -89.0f;
        QTest::newRow("OTG IN") << "Input_OTGIN" << -89.0f;
    }
    void knobReadsMinusInfinityAtItsBottom()
    {
        QFETCH(QString, name);
        QFETCH(float, bottom);
        auto strip = mobileSource(name);
        // No workspace is needed, because the range from the set-up is enough for the dial's text.
        strip->dial()->setValue(bottom);
        QCOMPARE(strip->dial()->valueText(), QString("-∞"));
        // One step up, for example -88 for "BT", must read as something else, which shows that the
        // sign belongs to the very end.
        strip->dial()->setValue(bottom + 1);
        QVERIFY(strip->dial()->valueText() != QString("-∞"));
    }

    // Shown and stored at the knob's end; the device keeps its own value, so
    // nothing goes back.
    void outOfRangeDeviceGainShowsAtTheKnobsEnd()
    {
        auto strip = mobileSource("Input_BT");
        mRecorder.listen(strip.get());
        mWorkspace->open({ strip.get() });
        mRecorder.clear();
        // The range of "BT" ends at 0, so a report of 5 is held at 0. The gain was -6 after the
        // load, so the shown and stored values really move.
        strip->setGain(5);
        QCOMPARE(strip->dial()->value(), 0.0f);
        QCOMPARE(mWorkspace->stored("Input_BT", "GAIN").toFloat(), 0.0f);
        // apply() would send any gain it took for new; the empty list shows that the report left
        // nothing pending.
        strip->apply();
        QCOMPARE(mRecorder.take(), Triples {});
    }

    void clipLightsOneSideOnly()
    {
        auto strip = mobileSource("Input_AUX");
        // A level above 0 lights the clip lamp. Just the right side is set, so the lamp at index 1
        // lights and the left one at index 0 stays dark.
        strip->setLevelRight(1);
        // Checked first, because the next lines index both lamps.
        QCOMPARE(strip->meter()->lampCount(), 2);
        QVERIFY(!strip->meter()->lamp(0).isLit());
        QVERIFY(strip->meter()->lamp(1).isLit());
    }

    void sourceIgnoresLanguage()
    {
        auto strip = mobileSource("Input_OTGIN");
        mWorkspace->open({ strip.get() });
        // The outputs translate some of their names on this same call, while a source keeps its
        // own.
        strip->settingsChanged("Input_OTGIN", "Language", "Chinese");
        QCOMPARE(strip->lineEdit()->text(), QString("OTG IN"));
    }

    void faderSendsOnePairFromOneCache()
    {
        auto strip = mobileOutput("Output_HP");
        mRecorder.listen(strip.get());
        mWorkspace->open({ strip.get() });
        // One fader gives two gain triples with the same value, one per side, but a single mute.
        QCOMPARE(mRecorder.take(), (Triples { { "Output_HP", "GAINLeft", "-50" },
                                              { "Output_HP", "GAINRight", "-50" },
                                              { "Output_HP", "MUTE", "0" } }));
        moveFader(*strip, -20);
        const Triples pair { { "Output_HP", "GAINLeft", "-20" }, { "Output_HP", "GAINRight", "-20" } };
        // triples() leaves the recording in place for the frame check below, where take() then
        // empties it.
        QCOMPARE(mRecorder.triples(), pair);
        // Computed by the conversion itself, so the test fixes which frames are sent and that both
        // carry the same step, without fixing the step's number.
        const int step = ValueConversion::gainToStepA(-20);
        QCOMPARE(TripleFrames::frames(TripleFrames::Slot::Output, mRecorder.take()),
                 (QList<TripleFrames::Frame> { { 0x6303, step }, { 0x6403, step } }));
        // Nothing changed since the move, so a second apply() must stay quiet for both sides.
        strip->apply();
        QCOMPARE(mRecorder.take(), Triples {});
        // Stored under one key, although it is sent as a left and a right gain.
        QCOMPARE(mWorkspace->stored("Output_HP", "GAIN").toFloat(), -20.0f);
    }

    void recordingTriplesGiveNoFrameByThemselves()
    {
        auto strip = mobileOutput("Output_LB12");
        mRecorder.listen(strip.get());
        mWorkspace->open({ strip.get() });
        // Shows first that a gain triple was sent, so the empty frame list below is not empty for
        // lack of input.
        QCOMPARE(mRecorder.valuesOf("GAINLeft"), QStringList { "0" });
        QVERIFY(TripleFrames::frames(TripleFrames::Slot::Output, mRecorder.triples()).isEmpty());
    }

    void faderOnAMutedOutputUnmutes()
    {
        auto strip = mobileOutput("Output_OTGOUT");
        mRecorder.listen(strip.get());
        mWorkspace->open({ strip.get() });
        // Mutes through the button group; the triples this causes are cleared on the next line.
        strip->muteButtons()->setState("MUTE", "1", true);
        mRecorder.clear();
        moveFader(*strip, -20);
        QCOMPARE(mRecorder.valuesOf("MUTE"), QStringList { "0" });
        // Both gains come before the unmute, as with the knob of a source.
        QCOMPARE(mRecorder.attributes(), (QStringList { "GAINLeft", "GAINRight", "MUTE" }));
    }

    void chineseNamesAreShownNotStored_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("chinese");
        QTest::newRow("HP OUT") << "Output_HP" << "耳机输出";
        QTest::newRow("Recording") << "Output_LB12" << "录制";
        // This name stays the same in Chinese, so the row checks that an output without a
        // translation keeps its text.
        QTest::newRow("OTG OUT") << "Output_OTGOUT" << "OTG OUT";
    }
    void chineseNamesAreShownNotStored()
    {
        QFETCH(QString, name);
        QFETCH(QString, chinese);
        auto strip = mobileOutput(name);
        mRecorder.listen(strip.get());
        mWorkspace->open({ strip.get() });
        // Clears the load's triples, so that the language change alone has to account for anything
        // recorded.
        mRecorder.clear();
        strip->settingsChanged(name, "Language", "Chinese");
        QCOMPARE(strip->lineEdit()->text(), chinese);
        QCOMPARE(mRecorder.take(), Triples {});
        // The translation touches the field alone; the workspace still holds the default name.
        QCOMPARE(mWorkspace->stored(name, "ChannelName").toString(), strip->channelNameDefault());
        // A reload shows the stored name again, so the Chinese text is gone until the language is
        // set once more.
        mWorkspace->reopen();
        QCOMPARE(strip->lineEdit()->text(), strip->channelNameDefault());
        strip->settingsChanged(name, "Language", "Chinese");
        // Going back to English has to restore the default name, not leave the Chinese one
        // standing.
        strip->settingsChanged(name, "Language", "English");
        QCOMPARE(strip->lineEdit()->text(), strip->channelNameDefault());
    }

    void levelsStillMoveWhileMuted()
    {
        auto strip = mobileOutput("Output_HP");
        mWorkspace->open({ strip.get() });
        strip->setMute(true);
        // Levels come in tenths of the bar's unit: -100 gives a target of -10 on the left bar,
        // although the output is muted.
        strip->setLevelLeft(-100);
        strip->setLevelRight(1);
        QCOMPARE(strip->meterLeft()->bar(0).target(), -10);
        // An output has a separate meter per side, so the right clip lamp is index 0 of its own
        // meter, not index 1 of a shared one.
        QVERIFY(strip->meterRight()->lamp(0).isLit());
    }

    // IN 1, IN 2, a source and an output, the overlay off and on, in both
    // languages, with some levels shown.
    void contactSheet()
    {
        for (const QString language : { "English", "Chinese" }) {
            // Owns the widgets, while the screenshot items and the observers hold raw pointers, so
            // it has to outlive the call that saves the sheet.
            std::vector<std::unique_ptr<CompactGainStrip>> strips;
            QList<ScreenshotItem> items;
            for (const bool overlay : { false, true }) {
                auto in1 = std::make_unique<OriginS1M10>(nullptr, "Input_IN1");
                in1->setName("Input_IN1").setChannelNameDefault("IN 1");
                in1->setFont(QFont()).setGainRange(0, 88).setGainDefault(26).setOverlayVisible(overlay);
                auto in2 = std::make_unique<OriginS1M11>(nullptr, "Input_IN2");
                in2->setName("Input_IN2").setChannelNameDefault("IN 2");
                in2->setFont(QFont()).setGainRange(0, 88).setGainDefault(26).setOverlayVisible(overlay);
                auto source = mobileSource("Input_AUX");
                source->setOverlayVisible(overlay);
                auto output = mobileOutput("Output_HP");
                output->setOverlayVisible(overlay);
                const QString suffix = overlay ? " overlay" : "";
                // The pointers are taken before the moves below, which would leave in1 and the
                // others null. Moving a unique_ptr does not move the widget, so they stay valid.
                items << ScreenshotItem { "OriginS1M10" + suffix, in1.get() }
                      << ScreenshotItem { "OriginS1M11" + suffix, in2.get() }
                      << ScreenshotItem { "OriginS1M12" + suffix, source.get() }
                      << ScreenshotItem { "OriginS1M13" + suffix, output.get() };
                strips.push_back(std::move(in1));
                strips.push_back(std::move(in2));
                strips.push_back(std::move(source));
                strips.push_back(std::move(output));
            }
            QList<WorkspaceObserver*> observers;
            for (auto& strip : strips) {
                // The IN 1 and IN 2 strips were not enabled when they were built, unlike the two
                // from the helper functions.
                strip->setEnableState(true);
                strip->resize(100, 280);
                observers << strip.get();
            }
            mWorkspace->open(observers);
            // The language comes after open(), because a load shows the stored names and would
            // overwrite the translated ones.
            for (auto& strip : strips)
                strip->settingsChanged(strip->objectName(), "Language", language);
            // Indexes 0 to 3 are the strips built first, with the overlay off; the four with the
            // overlay on get no levels. The casts rely on the order in which the strips were
            // pushed.
            static_cast<CompactMicStrip*>(strips[0].get())->setLevel(-120);
            // A level above 0, chosen so that the sheet also shows a clipping strip.
            static_cast<CompactMicStrip*>(strips[1].get())->setLevel(1);
            static_cast<OriginS1M12*>(strips[2].get())->setLevelLeft(-180);
            static_cast<OriginS1M12*>(strips[2].get())->setLevelRight(-60);
            static_cast<OriginS1M13*>(strips[3].get())->setLevelLeft(-200);
            static_cast<OriginS1M13*>(strips[3].get())->setLevelRight(-90);
            // Four is the number of strips per overlay setting. The name ends in the language, as
            // in "compact-strips-english".
            saveContactSheet(items, "compact-strips-" + language.toLower(), 4);
        }
    }
};

QTEST_MAIN(TestCompactGainStrip)
#include "tst_compactgainstrip.moc"
