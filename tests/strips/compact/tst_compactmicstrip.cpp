/*
 * Builds the IN 1 and IN 2 input strips, drives them with clicks, hand-emitted signals, level
 * readings, device-side setters and workspace loads, then compares what they send, show and store.
 * Most tests have the recorder listen before the workspace is opened, so that the triples sent by
 * the load are caught too. The strip and workspace are held in members that are renewed around
 * every data row, while one recorder serves all rows and is emptied in between. Tests that open
 * the auto gain dialog queue their answers first, because the click on AUTO returns only when the
 * dialog has closed.
 */
#include "editors/AutoGainS1M1.h"
#include "editors/AutoGainS1M1_WidgetBase.h"
#include "strips/compact/OriginS1M10.h"
#include "strips/compact/OriginS1M11.h"
#include "support/ModalAnswers.h"
#include "support/Screenshot.h"
#include "support/StoredWordLog.h"
#include "support/TripleFrames.h"
#include "support/TripleRecorder.h"
#include "support/WorkspaceFixture.h"
#include "widgets/controls/DialS1M5.h"
#include "widgets/controls/PushButtonGroupS1M11.h"
#include "widgets/controls/PushButtonGroupS1M4.h"
#include "widgets/controls/PushButtonGroupS1M9.h"
#include "widgets/display/VolumeMeterS1M1.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using Triples = QList<AttributeTriple>;

// The Mobile input band's set-up of IN 1 or IN 2.
std::unique_ptr<CompactMicStrip> mobileMicStrip(int input)
{
    // The two strips are set up through pointers to their own classes and then handed to this base
    // pointer, through which the shared settings below are made. The range 0 to 88 and the default
    // 26 are relied on by later tests: a new group sends "26", and a reported 95 is shown as 88.
    std::unique_ptr<CompactMicStrip> strip;
    if (input == 1) {
        auto* in1 = new OriginS1M10(nullptr, "Input_IN1");
        in1->setName("Input_IN1");
        in1->setFont(QFont()).setGainRange(0, 88).setGainDefault(26).setGainUnmutes(true).setOverlayVisible(true);
        in1->setAutoGainChannelNames({ { "Chinese", "输入1" }, { "English", "IN1" } });
        strip.reset(in1);
    } else {
        auto* in2 = new OriginS1M11(nullptr, "Input_IN2");
        in2->setName("Input_IN2");
        in2->setFont(QFont()).setGainRange(0, 88).setGainDefault(26).setGainUnmutes(true).setOverlayVisible(true);
        in2->setAutoGainChannelNames({ { "Chinese", "输入2" }, { "English", "IN2" } });
        strip.reset(in2);
    }
    // Save notification is off, so the expected lists in this class hold no "Save_" triples.
    strip->setChannelNameDefault(input == 1 ? "IN 1" : "IN 2").setSaveNotify(false).setChannelNameEditable(false);
    strip->setEnableState(true);
    return strip;
}

// The cast is unchecked: use this only in answers to a modal that is the auto gain dialog.
AutoGainS1M1* dialogOf(QWidget* modal)
{
    return static_cast<AutoGainS1M1*>(modal);
}

// Start, ten readings at the level, the whole countdown.
ModalAnswers::Answer measureAt(float level)
{
    // The level is captured by value because the answer runs later, inside the dialog's event
    // loop, when this function has long returned.
    return [level](QWidget* modal) {
        AutoGainS1M1* dialog = dialogOf(modal);
        // Start comes first, since a level given to the dialog before it is not counted as a
        // reading.
        ModalAnswers::clickButton(dialog->findChild<QPushButton*>("pushButtonStart"));
        for (int i = 0; i < AutoGainS1M1::kRequiredReadings; ++i)
            dialog->appendLevel(level);
        // The timer's slot is called directly, once for each second of the countdown, so the test
        // does not wait in real time.
        for (int second = 0; second < AutoGainS1M1::kCountdownSeconds; ++second)
            dialog->in_mTimer_timeout();
    };
}

ModalAnswers::Condition onCompletedPage()
{
    // Given along with the click on Apply, so that this answer is tied to the page shown after the
    // countdown rather than to the page on which Start was pressed.
    return [](QWidget* modal) { return dialogOf(modal)->currentPage() == AutoGainS1M1::CompletedPage; };
}

QPushButton* buttonOf(QWidget* cluster, const QString& name)
{
    // The child's object name is the attribute with a prefix, so "48V" finds "PushButton48V". An
    // unknown name gives null, and the callers use the result without a check.
    return cluster->findChild<QPushButton*>("PushButton" + name);
}

} // namespace

// Qt Test runs all rows on one object of this class, so whatever a row leaves in the members would
// be seen by the next one unless init() and cleanup() reset it.
class TestCompactMicStrip : public QObject
{
    Q_OBJECT

    std::unique_ptr<WorkspaceFixture> mWorkspace;
    // The workspace is lent a raw pointer to this strip and loads it again on reopen(), so the
    // strip must stay alive for as long as a test reopens.
    std::unique_ptr<CompactMicStrip> mStrip;
    TripleRecorder mRecorder;

    // IN 1 loaded in a new workspace, the user's gain at 30; the recorder
    // starts empty.
    CompactMicStrip& loadedIn1()
    {
        // Listening starts before the load, and the clear at the end drops the triples of both the
        // load and the gain change. A test that starts here therefore compares just what it causes
        // itself.
        mStrip = mobileMicStrip(1);
        mRecorder.listen(mStrip.get());
        mWorkspace->open({ mStrip.get() });
        mStrip->dial()->setValue(30);
        // The signal is emitted by hand to stand for the user's turn of the dial. This is how 30
        // becomes the gain that a cancelled auto run has to give back.
        emit mStrip->dial()->valueChanged(30);
        mRecorder.clear();
        return *mStrip;
    }

    // A missing or non-numeric entry reads as 0, which is why the tests compare this with gains
    // other than 0.
    float storedGain() const { return mWorkspace->stored("Input_IN1", "GAIN").toFloat(); }

private slots:
    // Runs before every data row, so each row starts from a workspace of its own. If the check
    // fails, Qt Test skips the row.
    void init()
    {
        mWorkspace = std::make_unique<WorkspaceFixture>();
        QVERIFY(mWorkspace->isValid());
    }

    // Runs after failed rows as well. The strip goes before the workspace that loaded it, the same
    // order in which the members would be destroyed.
    void cleanup()
    {
        mRecorder.clear();
        mStrip.reset();
        mWorkspace.reset();
    }

    // The column "first" is what a load of a new group sends and "again" what a second load of the
    // same group sends. They differ by the leading EQ "Off", which is asked for once.
    void newGroupAsksForEqOffThenSendsEverything_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<Triples>("first");
        QTest::addColumn<Triples>("again");
        const Triples in1 { { "Input_IN1", "MIC", "Mic1" },
                            { "Input_IN1", "48V", "0" },
                            { "Input_IN1", "GAIN", "26" },
                            { "Input_IN1", "MUTE", "0" } };
        const Triples in2 { { "Input_IN2", "48V", "0" }, { "Input_IN2", "GAIN", "26" }, { "Input_IN2", "MUTE", "0" } };
        // The plus binds tighter than the stream operator, so the two lists are joined before the
        // row receives them.
        QTest::newRow("IN 1") << 1 << Triples { { "Input_IN1", "EQ", "Off" } } + in1 << in1;
        QTest::newRow("IN 2") << 2 << Triples { { "Input_IN2", "EQ", "Off" } } + in2 << in2;
    }
    void newGroupAsksForEqOffThenSendsEverything()
    {
        QFETCH(int, input);
        QFETCH(Triples, first);
        QFETCH(Triples, again);
        mStrip = mobileMicStrip(input);
        mRecorder.listen(mStrip.get());
        mWorkspace->open({ mStrip.get() });
        // take() also empties the recorder, so the comparison after reopen() sees the second load
        // alone.
        QCOMPARE(mRecorder.take(), first);
        QCOMPARE(mStrip->lineEdit()->text(), input == 1 ? QString("IN 1") : QString("IN 2"));
        mWorkspace->reopen();
        QCOMPARE(mRecorder.take(), again);
        // IN 2 has no microphone choice, so its group must not gain a "MIC" entry from the two
        // loads.
        QCOMPARE(mWorkspace->stored(mStrip->objectName(), "MIC").isValid(), input == 1);
    }

    void firstLoadOfIn1GivesItsFourFrames()
    {
        mStrip = mobileMicStrip(1);
        mRecorder.listen(mStrip.get());
        mWorkspace->open({ mStrip.get() });
        // The first load sends five triples (EQ, MIC, 48V, GAIN and MUTE), but they become four
        // frames on the input slot. The order of the identifiers is compared too.
        QList<int> identifiers;
        for (const auto& frame : TripleFrames::frames(TripleFrames::Slot::Input, mRecorder.triples()))
            identifiers.append(frame.id);
        QCOMPARE(identifiers, (QList<int> { 0x2102, 0x2103, 0x2104, 0x2105 }));
    }

    // An empty "sent" list means that the gesture must be ignored. Both buttons answer to a right
    // single click and a left double click, and the other rows guard against opening on similar
    // gestures.
    void eqAndDuckingGestures_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("EQ right click") << "EQ" << "RightButtonSingle" << QStringList { "Show" };
        QTest::newRow("EQ left double click") << "EQ" << "LeftButtonDouble" << QStringList { "Show" };
        QTest::newRow("EQ left click alone") << "EQ" << "LeftButtonSingle" << QStringList {};
        QTest::newRow("EQ right double click") << "EQ" << "RightButtonDouble" << QStringList {};
        QTest::newRow("EQ middle click") << "EQ" << "MiddleButtonSingle" << QStringList {};
        QTest::newRow("DUCKING right click") << "DUCKING" << "RightButtonSingle" << QStringList { "Show" };
        QTest::newRow("DUCKING left double click") << "DUCKING" << "LeftButtonDouble" << QStringList { "Show" };
        QTest::newRow("DUCKING left click alone") << "DUCKING" << "LeftButtonSingle" << QStringList {};
    }
    void eqAndDuckingGestures()
    {
        QFETCH(QString, button);
        QFETCH(QString, word);
        QFETCH(QStringList, sent);
        CompactMicStrip& strip = loadedIn1();
        // The signal is emitted with the gesture's word directly, so the strip's reaction is
        // tested apart from how real mouse events are turned into words.
        emit strip.buttons()->mouseClickEvent(button, word);
        QCOMPARE(mRecorder.valuesOf(button), sent);
        // Asking for the page must not switch the button: its state is still "0" after "Show" has
        // been sent.
        QCOMPARE(strip.buttons()->getState(button), QString("0"));
        // A click switches, every time, stored nowhere.
        mRecorder.clear();
        // Two clicks show both directions and leave the button as it was: the first sends "On",
        // the second "Off".
        buttonOf(strip.buttons(), button)->click();
        buttonOf(strip.buttons(), button)->click();
        QCOMPARE(mRecorder.take(), (Triples { { "Input_IN1", button, "On" }, { "Input_IN1", button, "Off" } }));
        QVERIFY(!mWorkspace->stored("Input_IN1", button).isValid());
    }

    void requestsAreSentBeforeTheFirstLoad()
    {
        mStrip = mobileMicStrip(2);
        mRecorder.listen(mStrip.get());
        emit mStrip->buttons()->mouseClickEvent("EQ", "RightButtonSingle");
        // With no workspace opened yet, this change of state leaves no triple, whereas the request
        // before it goes out. The comparison below would show a second entry if the switch were
        // sent as well.
        mStrip->buttons()->setState("48V", "1", true);
        QCOMPARE(mRecorder.take(), (Triples { { "Input_IN2", "EQ", "Show" } }));
    }

    void autoRun_data()
    {
        QTest::addColumn<bool>("muted");
        QTest::addColumn<QList<ModalAnswers::Answer>>("answers");
        QTest::addColumn<Triples>("sent");
        QTest::addColumn<float>("gain");
        const ModalAnswers::Answer cancel = ModalAnswers::click("pushButtonCancel");
        // Start sets the gain to 0 before measuring, so every row's list begins with this triple,
        // even where the run is cancelled afterwards.
        const AttributeTriple atZero { "Input_IN1", "GAIN", "0" };
        const AttributeTriple unmuted { "Input_IN1", "MUTE", "0" };
        QTest::newRow("measured -23.5 dB") << false << QList<ModalAnswers::Answer> { measureAt(-23.5f) } << Triples {
            atZero, { "Input_IN1", "GAIN", "18" }
        } << 18.0f;
        // The 30 is the user's gain from loadedIn1(), not the default 26: a cancelled run returns
        // to what was set before Start.
        QTest::newRow("cancelled after Start")
            << false << QList<ModalAnswers::Answer> { ModalAnswers::click("pushButtonStart"), cancel }
            << Triples { atZero, { "Input_IN1", "GAIN", "30" } } << 30.0f;
        QTest::newRow("Escape after Start")
            << false << QList<ModalAnswers::Answer> { ModalAnswers::click("pushButtonStart"), ModalAnswers::key(Qt::Key_Escape) }
            << Triples { atZero, { "Input_IN1", "GAIN", "30" } } << 30.0f;
        // Start on a muted channel unmutes it; the cancel gives the gain back, not the mute.
        QTest::newRow("muted, cancelled after Start")
            << true << QList<ModalAnswers::Answer> { ModalAnswers::click("pushButtonStart"), cancel }
            << Triples { atZero, unmuted, { "Input_IN1", "GAIN", "30" } } << 30.0f;
    }
    void autoRun()
    {
        QFETCH(bool, muted);
        QFETCH(QList<ModalAnswers::Answer>, answers);
        QFETCH(Triples, sent);
        QFETCH(float, gain);
        CompactMicStrip& strip = loadedIn1();
        // Muting this way sends nothing, so the recorder is still empty when the run begins and
        // needs no second clear.
        if (muted)
            strip.setMute(true);
        ModalAnswers modal;
        for (const ModalAnswers::Answer& answer : answers)
            modal.then(answer);
        // Apply is wanted in the measured row alone, and it has to wait for the completed page.
        // The tag is a plain C string, and comparing it with a QString compares the text rather
        // than the pointers.
        if (QTest::currentDataTag() == QString("measured -23.5 dB"))
            modal.then(ModalAnswers::click("pushButtonApply"), onCompletedPage());
        // All answers must be queued by now: the click opens the dialog and blocks until it is
        // closed. A queue that is not used up afterwards means the dialog ended early or did not
        // appear.
        buttonOf(strip.buttons(), "AUTO")->click();
        QVERIFY(modal.allGiven());
        QCOMPARE(mRecorder.take(), sent);
        QCOMPARE(strip.dial()->value(), gain);
        QCOMPARE(storedGain(), gain);
        QCOMPARE(strip.buttons()->getState("AUTO"), QString("0"));
        QVERIFY(!strip.isMuteOn());
    }

    // Cancelled before Start, the dialog gives back the gain the load showed,
    // not a stored text the load refused.
    void autoRunCancelledAtOnceKeepsTheLoadedGain_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<float>("shown");
        // A stored text outside 0 to 88 falls back to the default and is not clamped: "99" gives
        // 26, not 88, and "-5" gives 26, not 0. A gain reported by the device is clamped instead.
        QTest::newRow("in range") << "40" << 40.0f;
        QTest::newRow("above the range") << "99" << 26.0f;
        QTest::newRow("below the range") << "-5" << 26.0f;
        QTest::newRow("not a number") << "loud" << 26.0f;
    }
    void autoRunCancelledAtOnceKeepsTheLoadedGain()
    {
        QFETCH(QString, stored);
        QFETCH(float, shown);
        mStrip = mobileMicStrip(1);
        mRecorder.listen(mStrip.get());
        mWorkspace->open({ mStrip.get() });
        // The qualified call writes the raw text into the workspace without going through the
        // dial, and the strip meets it at the next load.
        mStrip->WorkspaceObserver::saveValue("GAIN", stored);
        mWorkspace->reopen();
        QCOMPARE(mStrip->dial()->value(), shown);
        mRecorder.clear();
        ModalAnswers modal;
        modal.then(ModalAnswers::click("pushButtonCancel"));
        buttonOf(mStrip->buttons(), "AUTO")->click();
        QVERIFY(modal.allGiven());
        // Start was not pressed, so not even the gain of 0 that opens a measurement may have been
        // sent.
        QCOMPARE(mRecorder.take(), Triples {});
        QCOMPARE(mStrip->dial()->value(), shown);
    }

    void levelsFeedTheMeterAndOnlyTheOwnDialog()
    {
        // Two strips side by side, without a workspace, show that a level stays with the strip it
        // was given to.
        auto in1 = mobileMicStrip(1);
        auto in2 = mobileMicStrip(2);
        in1->setLevel(1);
        QVERIFY(in1->meter()->lamp(0).isLit());
        QVERIFY(!in2->meter()->lamp(0).isLit());

        AutoGainS1M1* dialog = &in1->autoGainDialog();
        // Starts at -1 so that an answer that did not run can be told from a dialog that counted
        // no readings.
        int readings = -1;
        ModalAnswers modal;
        // Capturing by reference is sound because the answer runs inside the click on AUTO below,
        // while these locals are still alive.
        modal.then([&](QWidget* modalWidget) {
            ModalAnswers::clickButton(dialogOf(modalWidget)->findChild<QPushButton*>("pushButtonStart"));
            in1->setLevel(1);
            // The other strip's level arrives while this dialog is measuring. If it leaked in, the
            // count would be 2 instead of 1.
            in2->setLevel(-200);
            readings = dialog->readingCount();
            QCOMPARE(in2->autoGainDialog().readingCount(), 0);
            dialog->reject();
        });
        buttonOf(in1->buttons(), "AUTO")->click();
        QVERIFY(modal.allGiven());
        QCOMPARE(readings, 1);
    }

    void deviceReportsAreShownStoredAndNotSentBack()
    {
        CompactMicStrip& strip = loadedIn1();
        // The microphone setter is called through the strip's own class, and the cast holds
        // because loadedIn1() builds exactly that class.
        auto& in1 = static_cast<OriginS1M10&>(strip);
        in1.setMic("MicHP");
        in1.set48V(true);
        in1.setMute(true);
        in1.setEq(true);
        in1.setDucking(true);
        in1.apply();
        // Neither the setters nor apply() may send, or the device would be answered with its own
        // report.
        QCOMPARE(mRecorder.take(), Triples {});
        QCOMPARE(mWorkspace->stored("Input_IN1", "MIC").toString(), QString("MicHP"));
        QCOMPARE(mWorkspace->stored("Input_IN1", "48V").toInt(), 1);
        QCOMPARE(mWorkspace->stored("Input_IN1", "MUTE").toInt(), 1);
        QVERIFY(!mWorkspace->stored("Input_IN1", "EQ").isValid());
        QCOMPARE(strip.buttons()->getState("EQ"), QString("1"));
        QCOMPARE(strip.buttons()->getState("DUCKING"), QString("1"));
        // A report stored as an int and a click stored as text read back alike.
        mWorkspace->reopen();
        QCOMPARE(strip.buttons()->getState("48V"), QString("1"));
        // The pair of clicks goes from "1" to "0" and back, so the value is the same as before but
        // was last written by a click instead of a report.
        buttonOf(strip.buttons(), "48V")->click();
        buttonOf(strip.buttons(), "48V")->click();
        QCOMPARE(mWorkspace->stored("Input_IN1", "48V").toString(), QString("1"));
        mRecorder.clear();
        mWorkspace->reopen();
        QCOMPARE(strip.buttons()->getState("48V"), QString("1"));
        QCOMPARE(mRecorder.valuesOf("48V"), QStringList { "1" });
    }

    // The device keeps its own value: the shown end is not sent back.
    void gainOutsideTheDialIsShownAndStoredClampedNotSentBack()
    {
        CompactMicStrip& strip = loadedIn1();
        // The report of 95 lies above the dial's end of 88, so 88 is both shown and stored. The
        // later apply() must not send the difference either.
        strip.setGain(95);
        QCOMPARE(strip.dial()->value(), 88.0f);
        QCOMPARE(storedGain(), 88.0f);
        QCOMPARE(mRecorder.take(), Triples {});
        strip.apply();
        QCOMPARE(mRecorder.take(), Triples {});
    }

    // A microphone the selector does not know loads as "Mic1" (another case
    // as its own word): shown, sent and stored back, with one log line; a
    // known one loads as it is. Mic 3.5 was chosen before.
    void aStoredMicIsShownSentAndKeptAsOneOfTheSelectors_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("logged");
        QTest::newRow("Mic HP") << "MicHP" << "MicHP" << false;
        QTest::newRow("unknown") << "Mic9" << "Mic1" << true;
        QTest::newRow("empty") << "" << "Mic1" << true;
        QTest::newRow("another case") << "mic35" << "Mic35" << true;
    }
    void aStoredMicIsShownSentAndKeptAsOneOfTheSelectors()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(bool, logged);
        CompactMicStrip& strip = loadedIn1();
        // With another microphone chosen first, a fallback to "Mic1" can be told from a strip that
        // merely kept its last choice.
        static_cast<OriginS1M10&>(strip).setMic("Mic35");
        strip.WorkspaceObserver::saveValue("MIC", stored);
        mRecorder.clear();
        // The expected log line has to be announced before the reopen, since the load is what
        // writes it.
        StoredWordLog::expect("Input_IN1", "MIC", stored, logged);
        mWorkspace->reopen();
        QCOMPARE(mRecorder.valuesOf("MIC"), QStringList { shown });
        QCOMPARE(mWorkspace->stored("Input_IN1", "MIC").toString(), shown);
        QCOMPARE(strip.findChild<PushButtonGroupS1M9*>()->getState(QString()), shown);
    }

    void disabledSendsGainAndMuteOnly()
    {
        CompactMicStrip& strip = loadedIn1();
        strip.setStripEnabled(false);
        QCOMPARE(mRecorder.take(), (Triples { { "Input_IN1", "MUTE", "1" } }));
        // While the strip is disabled this click is not sent, but it is not lost either: enabling
        // the strip sends 48V as "1", followed by the unmute.
        buttonOf(strip.buttons(), "48V")->click();
        strip.dial()->setValue(40);
        emit strip.dial()->valueChanged(40);
        QCOMPARE(mRecorder.take(), (Triples { { "Input_IN1", "GAIN", "40" } }));
        strip.setStripEnabled(true);
        QCOMPARE(mRecorder.take(), (Triples { { "Input_IN1", "48V", "1" }, { "Input_IN1", "MUTE", "0" } }));
    }

    // A strip makes its dialog when it is first asked for, and the dialog
    // shows then what the strip was given before: its font, channel names
    // and language. Levels before then feed only the meter.
    void theDialogIsMadeWhenFirstNeededWithWhatTheStripWasGiven()
    {
        // Counts over the whole application, parentless and hidden widgets included, so the zero
        // below also requires that no dialog of an earlier test is still alive. The cast gives
        // null for other widgets, which counts as false.
        const auto dialogs = [] {
            const QWidgetList widgets = QApplication::allWidgets();
            return std::count_if(widgets.begin(), widgets.end(),
                [](const QWidget* widget) { return qobject_cast<const AutoGainS1M1*>(widget); });
        };
        auto in1 = mobileMicStrip(1);
        QFont font;
        font.setPointSize(17);
        static_cast<OriginS1M10&>(*in1).setFont(font);
        // Language, font and level all arrive while there is no dialog. The first two must be
        // remembered for it, and the level must not show up in its reading count.
        in1->settingsChanged("Input_IN1", "Language", "Chinese");
        in1->setLevel(-100);
        QCOMPARE(dialogs(), 0);

        AutoGainS1M1& dialog = in1->autoGainDialog();
        QCOMPARE(dialogs(), 1);
        QCOMPARE(&in1->autoGainDialog(), &dialog);
        // The text contains the Chinese channel name given in mobileMicStrip(), so this one
        // comparison covers the name and the language together.
        QCOMPARE(dialog.getPage(AutoGainS1M1::DetectingPage)->texts(),
            (QStringList { "检测输入1电平中......\n请对麦克风演奏", "取消" }));
        QCOMPARE(dialog.findChild<QPushButton*>("pushButtonStart")->font().pointSize(), 17);
        QCOMPARE(dialog.readingCount(), 0);
        saveScreenshot(&dialog, "autogain_made_on_demand_Chinese");

        // Once the dialog exists, a change of language must reach it directly, without making a
        // new one.
        in1->settingsChanged("Input_IN1", "Language", "English");
        QCOMPARE(dialog.getPage(AutoGainS1M1::StartPage)->texts().first(), QString("Start"));
        saveScreenshot(&dialog, "autogain_made_on_demand_English");
    }

    void languageReachesOnlyTheDialog()
    {
        CompactMicStrip& strip = loadedIn1();
        // The strip's own name stays "IN 1", and a change of language is not something the device
        // is told.
        strip.settingsChanged("Input_IN1", "Language", "Chinese");
        QCOMPARE(strip.lineEdit()->text(), QString("IN 1"));
        QCOMPARE(mRecorder.take(), Triples {});
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included after it for the
// slots to be found and linked.
QTEST_MAIN(TestCompactMicStrip)
#include "tst_compactmicstrip.moc"
