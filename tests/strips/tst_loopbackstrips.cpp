/*
 * Drives loopback strips through their own widgets and checks three results: the attribute triples
 * they send, the values they store and the bars their meters show. A test builds a strip,
 * configures it and opens it in the workspace, which loads the stored values and sends the first
 * apply. Where the recorder is attached matters: before the open it catches that first apply,
 * after it just what the test's own gestures cause. Expected lists are compared whole, so an extra
 * triple or another order fails as well.
 */
#include "SourceStrips.h"

#include "app/ReadableFontSize.h"
#include "strips/StripCloseButton.h"
#include "support/TripleRecorder.h"
#include "support/WorkspaceFixture.h"

#include <QPushButton>
#include <QTest>

#include <memory>

using namespace SourceStrips;

namespace {

using Triples = QList<AttributeTriple>;

// The object name is fixed, so this fits just strips built as "Loopback_LB56"; a triple sent under
// another name has to be spelled out.
AttributeTriple lb(const QString& attribute, const QString& value)
{
    return { "Loopback_LB56", attribute, value };
}

} // namespace

// Qt Test runs the private slots as tests, with init and cleanup around each one and around each
// row of a data-driven test. A slot ending in _data supplies the rows for the slot of the same
// name.
class TestLoopbackStrips : public QObject
{
    Q_OBJECT

    std::unique_ptr<WorkspaceFixture> mWorkspace;

private slots:
    void init()
    {
        // The tests expect the defaults of a new group, so no test may inherit values stored by an
        // earlier one.
        mWorkspace = std::make_unique<WorkspaceFixture>();
        QVERIFY(mWorkspace->isValid());
    }
    // The strips are locals of the tests and are gone by now, so the workspace outlives them.
    void cleanup() { mWorkspace.reset(); }

    void theFirstApplyOfALiveLoopback()
    {
        LoopbackS1M1 strip(nullptr, "Loopback_LB56");
        configureLoopback(strip, "LB 5/6");
        // Attached before the open, since the first apply goes out during it.
        TripleRecorder recorder(&strip);
        mWorkspace->open({ &strip });
        QCOMPARE(recorder.triples(),
                 Triples({ lb("AudioSource", "Mix A"), lb("GAINLeft", "0"), lb("GAINRight", "0"), lb("MUTE", "0") }));
        QCOMPARE(mWorkspace->stored("Loopback_LB56", "GAIN").toInt(), 0);
        QCOMPARE(mWorkspace->stored("Loopback_LB56", "MUTE").toBool(), false);
        QCOMPARE(mWorkspace->stored("Loopback_LB56", "AudioSource").toString(), QString("Mix A"));
        QCOMPARE(strip.getAudioSource(), QString("Mix A"));
    }

    void muteGoesOutAsTheFloorAndAFaderMoveNeverReleasesIt()
    {
        LoopbackS1M1 strip(nullptr, "Loopback_LB56");
        configureLoopback(strip, "LB 5/6");
        mWorkspace->open({ &strip });
        TripleRecorder recorder(&strip);
        moveFader(&strip, "widgetLinkedVSlider", "-12");
        QCOMPARE(recorder.take(), Triples({ lb("GAINLeft", "-12"), lb("GAINRight", "-12") }));
        QCOMPARE(mWorkspace->stored("Loopback_LB56", "GAIN").toString(), QString("-12"));
        press(&strip, "widgetPushButtonGroup1", "MUTE", true);
        // Mute lowers both sides to -90 on the wire, while the fader's own value is kept for the
        // release.
        QCOMPARE(recorder.take(), Triples({ lb("GAINLeft", "-90"), lb("GAINRight", "-90"), lb("MUTE", "1") }));
        // Moved while muted, the fader is stored but not sent. The release below then sends the
        // new -20, not the -12 from before the mute.
        moveFader(&strip, "widgetLinkedVSlider", "-20");
        QVERIFY(recorder.take().isEmpty());
        QVERIFY(isPressed(&strip, "widgetPushButtonGroup1", "MUTE"));
        QCOMPARE(mWorkspace->stored("Loopback_LB56", "GAIN").toInt(), -20);
        press(&strip, "widgetPushButtonGroup1", "MUTE", false);
        QCOMPARE(recorder.take(), Triples({ lb("GAINLeft", "-20"), lb("GAINRight", "-20"), lb("MUTE", "0") }));
    }

    void hidingSendsTheFloorAndMuteButNotTheSource()
    {
        LoopbackS1M1 strip(nullptr, "Loopback_LB56");
        configureLoopback(strip, "LB 5/6");
        mWorkspace->open({ &strip });
        TripleRecorder recorder(&strip);
        // Hiding acts like a mute on the wire, although the MUTE button was never pressed.
        strip.setEnable(false);
        QCOMPARE(recorder.take(), Triples({ lb("GAINLeft", "-90"), lb("GAINRight", "-90"), lb("MUTE", "1") }));
        // A source chosen while hidden is held back and goes out first when the strip is shown
        // again.
        chooseSource(&strip, "AUX");
        QVERIFY(recorder.take().isEmpty());
        strip.setEnable(true);
        QCOMPARE(recorder.take(),
                 Triples({ lb("AudioSource", "AUX"), lb("GAINLeft", "0"), lb("GAINRight", "0"), lb("MUTE", "0") }));
        // The close button reports under the name given to configureLoopback, not under the object
        // name, so lb() can't be used here.
        strip.closeButton()->button()->click();
        QCOMPARE(recorder.take(), Triples({ { "LB 5/6", "Hide", "1" } }));
    }

    void aProLoopbackUnlinkedSendsEachSide()
    {
        LoopbackS1M2 strip(nullptr, "Loopback_LB56");
        configureLoopback(strip, "LB 5/6");
        TripleRecorder recorder(&strip);
        mWorkspace->open({ &strip });
        QCOMPARE(recorder.take(),
                 Triples({ lb("AudioSource", "Mix A"), lb("GAINLeft", "0"), lb("GAINRight", "0"), lb("MUTE", "0"),
                           lb("MUTELeft", "0"), lb("MUTERight", "0") }));
        // The click itself must send nothing: a triple from it would turn up in the next take,
        // which expects just the right gain.
        static_cast<QPushButton*>(child(&strip, "pushButtonLink"))->click();
        QCOMPARE(mWorkspace->stored("Loopback_LB56", "Link").toBool(), false);
        moveFader(&strip, "widgetUnlinkVSliderRight", "-6");
        QCOMPARE(recorder.take(), Triples({ lb("GAINRight", "-6") }));
        // Group 2 is the left side's. Its mute sends the floor for the left gain alone and leaves
        // the right at -6.
        press(&strip, "widgetPushButtonGroup2", "MUTE", true);
        QCOMPARE(recorder.take(), Triples({ lb("GAINLeft", "-90"), lb("MUTELeft", "1") }));
        QCOMPARE(mWorkspace->stored("Loopback_LB56", "MUTELeft").toBool(), true);

        // A second load sends source, gains and MUTE again, the side mutes not.
        mWorkspace->reopen();
        QVERIFY(!strip.isLinked());
        // The left gain is -90 because its stored mute still holds after the load; the right comes
        // back as the stored -6.
        QCOMPARE(recorder.take(), Triples({ lb("AudioSource", "Mix A"), lb("GAINLeft", "-90"), lb("GAINRight", "-6"),
                                            lb("MUTE", "0") }));
    }

    // The Link text follows the button's height, but is never set under a
    // readable size on the smallest strips.
    void theLinkTextStaysReadableOnSmallStrips_data()
    {
        QTest::addColumn<int>("height");
        // True where the text is held at the smallest readable size, false where the height leaves
        // room for more.
        QTest::addColumn<bool>("held");
        QTest::addRow("smallest") << 150 << true;
        QTest::addRow("small") << 220 << true;
        QTest::addRow("large") << 620 << false;
    }
    void theLinkTextStaysReadableOnSmallStrips()
    {
        QFETCH(int, height);
        QFETCH(bool, held);
        LoopbackS1M2 strip(nullptr, "Loopback_LB56");
        configureLoopback(strip, "LB 5/6");
        strip.resize(height / 3, height);
        // Qt delivers the resize event of a hidden widget when it is shown, so the font is read
        // after this.
        strip.show();
        const int pointSize = static_cast<QPushButton*>(child(&strip, "pushButtonLink"))->font().pointSize();
        if (held)
            QCOMPARE(pointSize, ReadableFontSize::kSmallest);
        else
            QVERIFY(pointSize > ReadableFontSize::kSmallest);
    }

    void lowLevelsAreRaisedOnTheProStripOnly()
    {
        LoopbackS1M2 pro(nullptr, "Loopback_LB56");
        configureLoopback(pro, "LB 5/6");
        mWorkspace->open({ &pro });
        moveFader(&pro, "widgetLinkedVSlider", "12");
        // Levels come in tenths of a decibel, so this is -95 dB. Without the raise to -90 first,
        // the gained bar would stand at -83 instead of -78.
        pro.setMeterLevelLeft(-950);
        // -90 dB raised, plus the fader's 12 dB.
        QCOMPARE(bar(&pro, "widgetLinkedMeterLeft", 0), -90);
        QCOMPARE(bar(&pro, "widgetLinkedMeterLeft", 1), -78);
        QCOMPARE(bar(&pro, "widgetUnlinkMeter", 1), -78);

        LoopbackS1M1 live(nullptr, "Loopback_LB12");
        configureLoopback(live, "LB 1/2");
        mWorkspace->open({ &live });
        live.setMeterLevelLeft(-950);
        live.setMeterLevelRight(-120);
        QCOMPARE(bar(&live, "widgetLinkedMeterLeft", 0), -90);
        QCOMPARE(bar(&live, "widgetLinkedMeterRight", 1), -12);
        press(&live, "widgetPushButtonGroup1", "MUTE", true);
        // The level is given again after the press, so that the gained bar is checked for a level
        // arriving while muted.
        live.setMeterLevelRight(-120);
        QCOMPARE(bar(&live, "widgetLinkedMeterRight", 1), -90);
    }

    void aSourceChangeDropsEveryMeter()
    {
        LoopbackS1M2 strip(nullptr, "Loopback_LB56");
        configureLoopback(strip, "LB 5/6");
        mWorkspace->open({ &strip });
        strip.setMeterLevelLeft(-100);
        strip.setMeterLevelRight(-100);
        // Shows that the meters have left the floor; otherwise the checks after the source change
        // could pass without any drop.
        QCOMPARE(bar(&strip, "widgetLinkedMeterRight", 0), -10);
        QVERIFY(chooseSource(&strip, "IN 1"));
        for (const char* meter : { "widgetLinkedMeterLeft", "widgetLinkedMeterRight" }) {
            QCOMPARE(bar(&strip, meter, 0), -90);
            QCOMPARE(bar(&strip, meter, 1), -90);
        }
        // The unlinked meter holds four bars in one widget, and they must drop too, although the
        // strip is still linked.
        for (int index = 0; index < 4; ++index)
            QCOMPARE(bar(&strip, "widgetUnlinkMeter", index), -90);
        QCOMPARE(strip.getAudioSource(), QString("IN 1"));
    }

    void aLoopbackFaderHoldsWholeDecibels()
    {
        LoopbackS1M2 strip(nullptr, "Loopback_LB56");
        configureLoopback(strip, "LB 5/6");
        mWorkspace->open({ &strip });
        moveFader(&strip, "widgetLinkedVSlider", "12");
        // Compared as text, so that a stored "12.0" would fail.
        QCOMPARE(mWorkspace->stored("Loopback_LB56", "GAIN").toString(), QString("12"));
        QCOMPARE(static_cast<VSliderS1M1*>(child(&strip, "widgetLinkedVSlider"))->value(), 12);
    }
};

// Supplies the program's main function. The moc include has to follow because the Q_OBJECT class
// is defined in this source file.
QTEST_MAIN(TestLoopbackStrips)
#include "tst_loopbackstrips.moc"
