/*
 * Tests the output strips in their live, pro and linkable forms: what they send, what they store,
 * what their meters show and how their parts are placed. Most tests share one headphone strip and
 * a recorder that listens from before the first load; the others build the form they need under
 * their own names. A strip is configured first and then opened, and the open sends the first
 * apply, so tests of later gestures clear the recorder after it. A reopen loads the stored values
 * again, which is how the tests check what survives. The last test makes pictures instead of
 * comparing values.
 */
#include "SourceStrips.h"

#include "strips/StripCloseButton.h"
#include "support/PlacementFaults.h"
#include "support/Screenshot.h"
#include "support/StoredWordLog.h"
#include "support/TripleRecorder.h"
#include "support/WorkspaceFixture.h"

#include <QTest>

#include <memory>

using namespace SourceStrips;

namespace {

using Triples = QList<AttributeTriple>;

// Fits any strip built with the object name "Output_HP", so the tests of the other strip types can
// use it too.
AttributeTriple hp(const QString& attribute, const QString& value)
{
    return { "Output_HP", attribute, value };
}

} // namespace

class TestOutputStrips : public QObject
{
    Q_OBJECT

    std::unique_ptr<WorkspaceFixture> mWorkspace;
    // Built by init but neither configured nor opened there, so that a test can still set options
    // or check the time before the first load.
    std::unique_ptr<OutputS1M1> mStrip;
    // Refers to the strip it was made with, so it has to go before the strip does.
    std::unique_ptr<TripleRecorder> mRecorder;

    // For tests that start from a loaded strip: the triples of the first apply are dropped, and
    // whatever the recorder then holds comes from the test itself. A test that needs setSaveNotify
    // for the load has to do these steps on its own, with the option set before the open.
    void openHeadphones()
    {
        configureHeadphones(*mStrip);
        mWorkspace->open({ mStrip.get() });
        mRecorder->clear();
    }

private slots:
    void init()
    {
        mWorkspace = std::make_unique<WorkspaceFixture>();
        QVERIFY(mWorkspace->isValid());
        mStrip = std::make_unique<OutputS1M1>(nullptr, "Output_HP");
        // Attached at once, so that even a triple sent before the first load would be seen.
        mRecorder = std::make_unique<TripleRecorder>(mStrip.get());
    }

    void cleanup()
    {
        // Taken down in the reverse order of init, so that nothing outlives what it was built on.
        mRecorder.reset();
        mStrip.reset();
        mWorkspace.reset();
    }

    void aNewGroupGetsItsDefaultsAndTheFirstApplySendsThemOnce()
    {
        configureHeadphones(*mStrip);
        mWorkspace->open({ mStrip.get() });
        // The whole list is compared, so a default sent twice would fail here. The new group
        // starts at -50 on both sides, where a loopback strip starts at 0.
        QCOMPARE(mRecorder->triples(),
                 Triples({ hp("AudioSource", "Mix A"), hp("GAINLeft", "-50"), hp("GAINRight", "-50"), hp("MUTE", "0") }));
        // Besides the named values, the group holds a flag under the strip's own object name, and
        // it starts as true.
        QCOMPARE(mWorkspace->stored("Output_HP", "Output_HP").toBool(), true);
        QCOMPARE(mWorkspace->stored("Output_HP", "ChannelName").toString(), QString("HP"));
        QCOMPARE(mWorkspace->stored("Output_HP", "AudioSource").toString(), QString("Mix A"));
        // Read as a float because these strips keep half decibels, unlike the whole numbers of a
        // loopback strip.
        QCOMPARE(mWorkspace->stored("Output_HP", "GAIN").toFloat(), -50.0f);
        QCOMPARE(mWorkspace->stored("Output_HP", "MUTE").toBool(), false);
        QCOMPARE(caption(mStrip.get()), QString("Mix A"));
        QCOMPARE(mStrip->getAudioSource(), QString("Mix A"));
    }

    void nothingIsSentBeforeTheFirstLoad()
    {
        configureHeadphones(*mStrip);
        // Both calls would send something on a loaded strip. Before the load they must stay
        // silent, as no stored values have been applied yet.
        mStrip->setEnable(true);
        chooseSource(mStrip.get(), "IN 1");
        QVERIFY(mRecorder->triples().isEmpty());
    }

    void theStoredSourceChosenAgainSendsNothing()
    {
        openHeadphones();
        // The choice succeeds, but the source is the stored one already, so there is no change to
        // send. The choice of IN 2 after it shows that a real change does go out.
        QVERIFY(chooseSource(mStrip.get(), "Mix A"));
        QVERIFY(mRecorder->triples().isEmpty());
        QVERIFY(chooseSource(mStrip.get(), "IN 2"));
        QCOMPARE(mRecorder->triples(), Triples({ hp("AudioSource", "IN 2") }));
        QCOMPARE(mWorkspace->stored("Output_HP", "AudioSource").toString(), QString("IN 2"));
    }

    void everyFaderMoveSendsTheSameValueLeftThenRight_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("whole") << "-20" << "-20";
        // The value travels as text: a half keeps its one decimal, while whole values go out
        // without a decimal point.
        QTest::newRow("half") << "-2.5" << "-2.5";
        QTest::newRow("top") << "9" << "9";
    }
    void everyFaderMoveSendsTheSameValueLeftThenRight()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        openHeadphones();
        moveFader(mStrip.get(), "widgetLinkedVSlider", typed);
        QCOMPARE(mRecorder->triples(), Triples({ hp("GAINLeft", sent), hp("GAINRight", sent) }));
        // The pair on the wire comes from one stored GAIN, which has to hold the same text as was
        // sent.
        QCOMPARE(mWorkspace->stored("Output_HP", "GAIN").toString(), sent);
    }

    void aFaderMoveReleasesMute()
    {
        openHeadphones();
        // Unlike on a loopback strip, the mute goes out as MUTE alone, and the gains are not
        // lowered to a floor.
        press(mStrip.get(), "widgetPushButtonGroup1", "MUTE", true);
        QCOMPARE(mRecorder->take(), Triples({ hp("MUTE", "1") }));
        moveFader(mStrip.get(), "widgetLinkedVSlider", "-30");
        // The gains go first and the release of MUTE last. The button and the stored value have to
        // follow as well, or the next load would mute the strip again.
        QCOMPARE(mRecorder->triples(), Triples({ hp("GAINLeft", "-30"), hp("GAINRight", "-30"), hp("MUTE", "0") }));
        QVERIFY(!isPressed(mStrip.get(), "widgetPushButtonGroup1", "MUTE"));
        QCOMPARE(mWorkspace->stored("Output_HP", "MUTE").toBool(), false);
    }

    void hidingSendsMuteWithoutTheSourceAndShowingSendsItBack()
    {
        openHeadphones();
        mStrip->setEnable(false);
        // The source and the gains are left out; the MUTE triple alone silences a hidden strip.
        QCOMPARE(mRecorder->take(), Triples({ hp("MUTE", "1") }));
        // Moved while hidden: the gain pair still goes out, MUTE stays on.
        moveFader(mStrip.get(), "widgetLinkedVSlider", "-40");
        QCOMPARE(mRecorder->take(), Triples({ hp("GAINLeft", "-40"), hp("GAINRight", "-40") }));
        // Held back until the strip is shown, unlike the fader move above, which is sent at once.
        chooseSource(mStrip.get(), "BT");
        QVERIFY(mRecorder->take().isEmpty());
        mStrip->setEnable(true);
        // The gains are missing from this list because the -40 went out while the strip was
        // hidden. The source was not sent then, so it has to come now, before MUTE is released.
        QCOMPARE(mRecorder->triples(), Triples({ hp("AudioSource", "BT"), hp("MUTE", "0") }));
    }

    void setEnableEchoesAndAppliesWhateverTheFlagWas()
    {
        configureHeadphones(*mStrip);
        // Set before the open, since the load itself already sends echoes.
        mStrip->setSaveNotify(true);
        mWorkspace->open({ mStrip.get() });
        mRecorder->clear();
        // The strip is enabled already, so no device attribute changes, yet the echo still goes
        // out.
        mStrip->setEnable(true);
        QCOMPARE(mRecorder->triples(), Triples({ hp("Save_Enable", "1") }));
        mRecorder->clear();
        // Sets the state quietly: no echo and no mute, where setEnable(false) would send both.
        mStrip->setEnableState(false);
        QVERIFY(mRecorder->triples().isEmpty());
    }

    void aLoadWithSaveNotifyEchoesEveryKey()
    {
        configureHeadphones(*mStrip);
        mStrip->setSaveNotify(true);
        mWorkspace->open({ mStrip.get() });
        // The same load also sends the device attributes; saves() leaves these out, so the list
        // holds just the echoes, in their order.
        QCOMPARE(mRecorder->saves(),
                 Triples({ hp("Save_ChannelName", "HP"), hp("Save_Enable", "1"), hp("Save_AudioSource", "Mix A"),
                           hp("Save_GAIN", "-50"), hp("Save_MUTE", "0") }));
    }

    void aDeviceGainReportIsShownAndStoredButNotSentBack()
    {
        openHeadphones();
        // This stands for a value reported by the device. Sending it back would answer the device
        // with its own report.
        mStrip->setGain(-20);
        QVERIFY(mRecorder->triples().isEmpty());
        QCOMPARE(mWorkspace->stored("Output_HP", "GAIN").toFloat(), -20.0f);
        QCOMPARE(static_cast<VSliderS1M2*>(child(mStrip.get(), "widgetLinkedVSlider"))->value(), -20.0f);
        // The fader stands at -20 already, so the move changes nothing and must stay silent. It
        // would send a pair if the report had not reached the fader.
        moveFader(mStrip.get(), "widgetLinkedVSlider", "-20");
        QVERIFY(mRecorder->triples().isEmpty());
        // The same rule for a reported mute: the button and the stored value follow, and nothing
        // is sent.
        mStrip->setMute(true);
        QVERIFY(mRecorder->triples().isEmpty());
        QVERIFY(isPressed(mStrip.get(), "widgetPushButtonGroup1", "MUTE"));
        QCOMPARE(mWorkspace->stored("Output_HP", "MUTE").toInt(), 1);
    }

    void whileMutedTheGainedBarsSitAtTheFloor_data()
    {
        QTest::addColumn<bool>("pro");
        QTest::newRow("Live OTG") << false;
        QTest::newRow("Pro OTG") << true;
    }
    void whileMutedTheGainedBarsSitAtTheFloor()
    {
        QFETCH(bool, pro);
        // Held by the common base so that one body can test both strip types. The level setters
        // are called on the concrete types, which is why the lambda below casts by the same flag.
        std::unique_ptr<OutputBase> strip;
        if (pro)
            strip = std::make_unique<OutputS1M3>(nullptr, "Output_OTGOUT");
        else
            strip = std::make_unique<OutputS1M1>(nullptr, "Output_OTGOUT");
        configureOtg(*strip);
        // Goes from one base of the strip to another, which needs a cast checked at run time.
        mWorkspace->open({ dynamic_cast<WorkspaceObserver*>(strip.get()) });
        const auto level = [&](int tenths) {
            if (pro)
                static_cast<OutputS1M3*>(strip.get())->setLevelLeft(tenths);
            else
                static_cast<OutputS1M1*>(strip.get())->setLevelLeft(tenths);
        };
        // Given in tenths of a decibel, so -200 shows as -20. Unmuted, both bars stand at the same
        // height.
        level(-200);
        QCOMPARE(bar(strip.get(), "widgetLinkedMeterLeft", 0), -20);
        QCOMPARE(bar(strip.get(), "widgetLinkedMeterLeft", 1), -20);
        press(strip.get(), "widgetPushButtonGroup1", "MUTE", true);
        level(-100);
        // Bar 0 shows the incoming level and still follows it to -10, while bar 1 shows what
        // leaves the strip and falls to -90.
        QCOMPARE(bar(strip.get(), "widgetLinkedMeterLeft", 0), -10);
        QCOMPARE(bar(strip.get(), "widgetLinkedMeterLeft", 1), -90);
    }

    void theCloseButtonReportsTheDefaultName()
    {
        openHeadphones();
        // The typed name must not reach the report, which still says "HP".
        mStrip->findChild<QLineEdit*>("lineEdit")->setText("Phones");
        mStrip->closeButton()->button()->click();
        QCOMPARE(mRecorder->triples(), Triples({ { "HP", "Hide", "1" } }));
    }

    // A source that no submenu holds loads as the strip's default source (a
    // source in another case as the submenu's): shown, sent and stored
    // back, with one log line; a known source loads as it is, without one.
    // The strip showed another source before the load.
    void aStoredSourceIsShownSentAndKeptAsOneOfTheSubmenus_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // Whether the load is expected to write a log line, which is the case in the rows where
        // the stored word has to be replaced.
        QTest::addColumn<bool>("logged");
        QTest::newRow("a mix") << "Mix C" << "Mix C" << false;
        QTest::newRow("an input") << "IN 1+2" << "IN 1+2" << false;
        QTest::newRow("unknown") << "Nowhere" << "Mix A" << true;
        QTest::newRow("empty") << "" << "Mix A" << true;
        // Matched without regard to case, but shown and stored in the submenu's spelling.
        QTest::newRow("another case") << "otg in" << "OTG IN" << true;
    }
    void aStoredSourceIsShownSentAndKeptAsOneOfTheSubmenus()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(bool, logged);
        configureHeadphones(*mStrip);
        mWorkspace->open({ mStrip.get() });
        // Puts a third source on the strip first. Without it, a "Mix A" expected after the load
        // could simply be the default left over from the open.
        mStrip->saveValue("AudioSource", "Playback 3/4");
        mWorkspace->reopen();
        // Written straight to the store, behind the strip's selector; the strip takes it up at the
        // reopen below.
        mStrip->saveValue("AudioSource", stored);
        mRecorder->clear();
        // Has to be set up before the reopen, since the load is what writes the line.
        StoredWordLog::expect("Output_HP", "AudioSource", stored, logged);
        mWorkspace->reopen();
        QCOMPARE(caption(mStrip.get()), shown);
        // A list of one: the replacement is sent once, and the unknown word not at all.
        QCOMPARE(mRecorder->valuesOf("AudioSource"), QStringList({ shown }));
        QCOMPARE(mStrip->getAudioSource(), shown);
        // The corrected word is written back, so the bad one is gone from the store.
        QCOMPARE(mWorkspace->stored("Output_HP", "AudioSource").toString(), shown);
    }

    void theEqButtonReportsGesturesAndStoresNothing_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sent");
        QTest::newRow("on") << "1" << "On";
        QTest::newRow("off") << "0" << "Off";
        QTest::newRow("right click") << "RightButtonSingle" << "Show";
        QTest::newRow("double click") << "LeftButtonDouble" << "Show";
        // An empty word in the second column means that nothing may be sent.
        QTest::newRow("other") << "MiddleButtonSingle" << "";
    }
    void theEqButtonReportsGesturesAndStoresNothing()
    {
        QFETCH(QString, word);
        QFETCH(QString, sent);
        OutputS1M4 strip(nullptr, "Output_HP");
        configureHeadphones(strip);
        mWorkspace->open({ &strip });
        TripleRecorder recorder(&strip);
        auto* eq = strip.findChild<PushButtonGroupS1M10*>("widgetPushButtonGroup2");
        // Emits the button group's signal directly, which puts the exact gesture word through the
        // strip without imitating a mouse.
        emit eq->mouseClickEvent("EQ", word);
        QCOMPARE(recorder.triples(), sent.isEmpty() ? Triples() : Triples({ hp("EQ", sent) }));
        // An invalid value means that the key was never written, not that it holds false.
        QVERIFY(!mWorkspace->stored("Output_HP", "EQ").isValid());
        // Sets the button from outside. It has to show the state without a triple of its own, so
        // the count stays at what the gesture left.
        strip.setEQ(true);
        QCOMPARE(eq->getState("EQ"), QString("1"));
        QCOMPARE(recorder.triples().size(), sent.isEmpty() ? 0 : 1);
    }

    // The Pro page's two narrow strips, side by side in their band, at the
    // heights it gives them: the headphone strip's EQ button lies below its
    // selector, nothing reaches into anything, and both strips' meters and
    // faders stand level.
    void theNarrowStripsMeetNowhereAndStandLevel_data()
    {
        QTest::addColumn<int>("height");
        for (const int height : { 220, 275, 344, 413, 481, 548, 617 })
            QTest::addRow("%d", height) << height;
    }
    void theNarrowStripsMeetNowhereAndStandLevel()
    {
        QFETCH(int, height);
        OutputS1M4 headphones(nullptr, "Output_HP");
        OutputS1M3 otg(nullptr, "Output_OTGOUT");
        configureHeadphones(headphones);
        configureOtg(otg);
        mWorkspace->open({ &headphones, &otg });
        // The element type is spelled out because the two strips have different types, and a bare
        // braced list of their addresses would not compile.
        for (QWidget* strip : std::initializer_list<QWidget*> { &headphones, &otg }) {
            const QSize minimum = strip->minimumSize();
            // Keeps the proportions of the strip's minimum size, multiplying before the integer
            // division so that the ratio is not cut down to a whole number.
            strip->resize(height * minimum.width() / minimum.height(), height);
            strip->show();
            const QStringList faults = placementFaults(strip);
            // All faults go into one message, so a failing height shows every one it has and not
            // just the first.
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        }
        // Geometry is relative to the parent strip, so equal rectangles mean that the columns line
        // up when the strips stand side by side at the same top.
        for (const char* column : { "widgetLinkedMeterLeft", "widgetLinkedVSlider", "widgetLinkedMeterRight" })
            QCOMPARE(child(&headphones, column)->geometry(), child(&otg, column)->geometry());
    }

    void theProHeadphoneMetersTakeOriginAndGainedApart()
    {
        OutputS1M4 strip(nullptr, "Output_HP");
        configureHeadphones(strip);
        strip.setMeterOriginLeft(-300);
        // The gained level is given separately and not worked out from the fader: -450 shows as
        // -45 in bar 1, next to an origin of -30 in bar 0.
        strip.setMeterGainedLeft(-450);
        strip.setMeterOriginRight(-100);
        strip.setMeterGainedRight(-120);
        QCOMPARE(bar(&strip, "widgetLinkedMeterLeft", 0), -30);
        QCOMPARE(bar(&strip, "widgetLinkedMeterLeft", 1), -45);
        QCOMPARE(bar(&strip, "widgetLinkedMeterRight", 0), -10);
        QCOMPARE(bar(&strip, "widgetLinkedMeterRight", 1), -12);
    }

    void theLinkButtonSwitchesTheSetsStoresAndSends()
    {
        OutputS1M2 strip(nullptr, "Output_HP");
        configureHeadphones(strip);
        mWorkspace->open({ &strip });
        QVERIFY(strip.isLinked());
        // Asked relative to the strip because the strip itself is never shown here; isVisible()
        // would be false for every child.
        QVERIFY(child(&strip, "widgetLinkedVSlider")->isVisibleTo(&strip));
        QVERIFY(!child(&strip, "widgetUnlinkVSliderLeft")->isVisibleTo(&strip));
        TripleRecorder recorder(&strip);
        moveFader(&strip, "widgetLinkedVSlider", "-10");
        QCOMPARE(recorder.take(), Triples({ hp("GAINLeft", "-10"), hp("GAINRight", "-10") }));
        static_cast<QPushButton*>(child(&strip, "pushButtonLink"))->click();
        QVERIFY(!strip.isLinked());
        QCOMPARE(mWorkspace->stored("Output_HP", "Link").toBool(), false);
        // Both sets are checked, so a widget of the linked set left behind fails just like one
        // missing from the side set. The name is the failure message.
        for (const char* name : { "widgetLinkedVSlider", "widgetLinkedMeterLeft", "widgetLinkedMeterRight", "widgetPushButtonGroup1" })
            QVERIFY2(!child(&strip, name)->isVisibleTo(&strip), name);
        for (const char* name : { "widgetUnlinkVSliderLeft", "widgetUnlinkVSliderRight", "widgetUnlinkMeter",
                                  "widgetPushButtonGroup2", "widgetPushButtonGroup3" })
            QVERIFY2(child(&strip, name)->isVisibleTo(&strip), name);
        // The side faders hold the new group's -50 within their range of 0 to -30.
        QCOMPARE(recorder.take(), Triples({ hp("GAINLeft", "-30"), hp("GAINRight", "-30") }));
        // The left mute goes out alone, without the -90 that a pro loopback strip sends along with
        // it.
        press(&strip, "widgetPushButtonGroup2", "MUTE", true);
        QCOMPARE(recorder.take(), Triples({ hp("MUTELeft", "1") }));
        static_cast<QPushButton*>(child(&strip, "pushButtonLink"))->click();
        // The linked fader kept its -10 while the sides were in use, so linking again brings both
        // gains back from -30.
        QCOMPARE(recorder.take(), Triples({ hp("GAINLeft", "-10"), hp("GAINRight", "-10") }));
    }

    void aStoredHalfDecibelComesBackAsItWas()
    {
        OutputS1M2 strip(nullptr, "Output_HP");
        configureHeadphones(strip);
        mWorkspace->open({ &strip });
        moveFader(&strip, "widgetLinkedVSlider", "-2.5");
        QCOMPARE(mWorkspace->stored("Output_HP", "GAIN").toFloat(), -2.5f);
        // Attached after the move, so the value found below can come only from the reload.
        TripleRecorder recorder(&strip);
        mWorkspace->reopen();
        // A half decibel is exact in binary, so -2.5 passes through the store and back to text
        // without rounding.
        QCOMPARE(recorder.valuesOf("GAINLeft"), QStringList({ "-2.5" }));
        QCOMPARE(static_cast<VSliderS1M2*>(child(&strip, "widgetLinkedVSlider"))->value(), -2.5f);
    }

    void theLinkStripCanBeMadeByItsMetaType()
    {
        // This works only with a constructor that is invokable and needs no arguments; otherwise
        // the result is null and the check below fails. The object has no parent, so the pointer
        // owns it.
        std::unique_ptr<QObject> made(OutputS1M2::staticMetaObject.newInstance());
        QVERIFY(qobject_cast<OutputS1M2*>(made.get()));
        QVERIFY(made->objectName().isEmpty());
        QVERIFY(QMetaType::fromType<OutputS1M2*>().isValid());
    }

    void settingsChangesAreIgnored()
    {
        openHeadphones();
        // Sent to a loaded strip, since one that was not loaded would be silent in any case.
        mStrip->settingsChanged("", "Language", "Chinese");
        QVERIFY(mRecorder->triples().isEmpty());
    }

    void contactSheet()
    {
        // Making pictures is opt-in: with the variable unset or empty, the test is skipped, not
        // failed.
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("QUORVIX_SCREENSHOT_DIR is not set");
        for (const char* language : { "English", "Chinese" }) {
            // A workspace of its own for each round, so the second language starts from new
            // groups. Declared before the strips, it is destroyed after them.
            WorkspaceFixture workspace;
            OutputS1M1 live(nullptr, "Output_HP");
            OutputS1M3 otg(nullptr, "Output_OTGOUT");
            // Each of the eight strips needs its own object name, as they share one workspace and
            // would otherwise share stored values.
            OutputS1M4 pro(nullptr, "Output_ProHP");
            OutputS1M2 linked(nullptr, "Output_Linked");
            OutputS1M2 unlinked(nullptr, "Output_Unlinked");
            LoopbackS1M1 loop(nullptr, "Loopback_LB12");
            LoopbackS1M2 proLoop(nullptr, "Loopback_LB34");
            LoopbackS1M2 proUnlinked(nullptr, "Loopback_LB56");
            configureHeadphones(live);
            configureOtg(otg);
            configureHeadphones(pro);
            configureHeadphones(linked);
            configureHeadphones(unlinked);
            configureLoopback(loop, "LB 1/2");
            configureLoopback(proLoop, "LB 3/4");
            configureLoopback(proUnlinked, "LB 5/6");
            QList<QWidget*> all { &live, &otg, &pro, &linked, &unlinked, &loop, &proLoop, &proUnlinked };
            for (QWidget* strip : all) {
                strip->setFont(QApplication::font());
                // Three tenths wider than the minimum, in whole numbers: a minimum of 100 gives
                // 130.
                strip->resize(strip->minimumWidth() * 13 / 10, 300);
            }
            workspace.open({ &live, &otg, &pro, &linked, &unlinked, &loop, &proLoop, &proUnlinked });
            // The groups are new, so both strips load as linked; the clicks after the open take
            // them apart for the picture.
            static_cast<QPushButton*>(child(&unlinked, "pushButtonLink"))->click();
            static_cast<QPushButton*>(child(&proUnlinked, "pushButtonLink"))->click();
            press(&otg, "widgetPushButtonGroup1", "MUTE", true);
            live.setLevelLeft(-120);
            live.setLevelRight(-200);
            proLoop.setMeterLevelLeft(-150);
            proUnlinked.setMeterLevelLeft(-150);
            proUnlinked.setMeterLevelRight(-300);
            if (QString(language) == "Chinese")
                live.findChild<QLineEdit*>("lineEdit")->setText("耳机");
            // Lets the event loop handle what is pending, so that the pictures show the finished
            // state.
            QTest::qWait(0);
            saveContactSheet({ { "OutputS1M1", &live }, { "OutputS1M3 muted", &otg }, { "OutputS1M4", &pro },
                               { "OutputS1M2 linked", &linked }, { "OutputS1M2 unlinked", &unlinked },
                               { "LoopbackS1M1", &loop }, { "LoopbackS1M2 linked", &proLoop },
                               { "LoopbackS1M2 unlinked", &proUnlinked } },
                             QString("sourcestrips_%1").arg(language), 4);
        }
    }
};

// Gives this test class a main function of its own, so it is built as a separate program from the
// loopback tests.
QTEST_MAIN(TestOutputStrips)
#include "tst_outputstrips.moc"
