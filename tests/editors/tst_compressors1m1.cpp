/*
 * Drives a CompressorS1M1 dialog through loads from a workspace, user input and setter calls, and
 * checks the triples it sends against what the dials show, what is stored and what the curve tool
 * holds. Each test gets a fresh workspace and a hidden dialog from init; it usually opens the
 * workspace, which applies the stored group, and clears the recorder so that only its own steps
 * count. Many cases are data rows whose steps are short strings that perform turns into clicks,
 * wheel turns, drags or setter calls. Later tests wire the dialog to the EffectS1M5 module and to
 * a device fixture, where the order of the triples matters as much as their values.
 */
#include "editors/CompressorS1M1.h"

#include "app/WorkspaceSubject.h"
#include "device/DeviceR74.h"
#include "dsp/CompressorTool.h"
#include "effects/EffectS1M5.h"
#include "support/DeviceFixture.h"
#include "support/DialInput.h"
#include "support/LayoutSteps.h"
#include "support/Screenshot.h"
#include "support/TripleFrames.h"
#include "support/TripleRecorder.h"
#include "support/WindowPointer.h"
#include "support/WorkspaceFixture.h"
#include "widgets/controls/DialS1M1.h"
#include "widgets/controls/DialS1M5.h"
#include "widgets/display/Chart.h"

#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QTest>

#include <memory>

namespace {

using Triples = QList<AttributeTriple>;

// Fills in the name the dialog is given in build, so that expected lists need to state just
// attribute and value. Values are compared as text: "4.4" and "1e+06" must match the form in which
// the dialog writes the number.
AttributeTriple comp(const QString& attribute, const QString& value)
{
    return { "Compressor", attribute, value };
}

// Names of the two chart handles. The tests expect one of them at a time: the first while the
// operating point lies on the unclipped curve, the second once it lies on the clipped top.
const QString kHandle = "CompressorS1M1Default";
const QString kTopHandle = "CompressorS1M1Default1";

// The nine triples of a load with default values, in sending order. Gain occurs twice: once for
// the stored gain, and once more straight after Threshold, because a reporting threshold change
// sends the gain along with it.
const Triples kFirstLoad { comp("Gain", "0"),       comp("Switch", "0"), comp("GainAuto", "0"),
                           comp("Threshold", "-30"), comp("Gain", "0"),   comp("Attack", "5"),
                           comp("Ratio", "4"),       comp("Release", "200"), comp("Mix", "100") };

// Turns a space-separated list into floats, the type in which the dials keep their value lists.
// SkipEmptyParts lets adjacent string literals meet with extra spaces without adding a stray 0 to
// the list.
QList<float> numbers(const char* text)
{
    QList<float> list;
    for (const QString& word : QString::fromLatin1(text).split(' ', Qt::SkipEmptyParts))
        list << word.toFloat();
    return list;
}

// What one updateChart carried.
struct Redraw
{
    // The three point lists are compared with the chart series called Green, Red and Gray. Red is
    // expected to be empty as long as the operating point is not on the clipped top.
    QList<QPointF> green;
    QList<QPointF> red;
    QList<QPointF> gray;
    QPointF point;
    // Handle names, not flags: the handle to show and the one to hide in the same redraw.
    QString visible;
    QString hidden;
};

// Records the dialog's redraws on the emitting call (the signal passes
// references, which a signal spy cannot keep).
struct RedrawRecorder
{
    explicit RedrawRecorder(CompressorS1M1* dialog)
    {
        // The connection is bound to the member object context, so it ends together with the
        // recorder. The lambda holds this, and the dialog outlives a recorder made inside a test.
        QObject::connect(dialog, &CompressorS1M1::updateChart, &context,
                         [this](QList<QPointF>& green, QList<QPointF>& red, QList<QPointF>& gray, QPointF& point,
                                const QString& visible, const QString& hidden) {
                             // Copies the lists and the point while the signal is being emitted;
                             // the references need not stay valid afterwards.
                             redraws.append({ green, red, gray, point, visible, hidden });
                         });
    }
    QObject context;
    QList<Redraw> redraws;
};

// A stored number, or a stored flag as 1 or 0.
double storedNumber(const QVariant& value)
{
    if (value.toString() == "true" || value.toString() == "false" || value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1 : 0;
    return value.toDouble();
}

} // namespace

// Qt Test runs the private slots as tests and takes the rows for a test from the slot of the same
// name ending in _data. The private functions above the slots are helpers and are not run by
// themselves.
class TestCompressorS1M1 : public QObject
{
    Q_OBJECT

    std::unique_ptr<WorkspaceFixture> mWorkspace;
    // Declared after the workspace and before the recorder, so that even without cleanup the
    // recorder would go first, then the dialog it listens to, then the workspace.
    std::unique_ptr<CompressorS1M1> mDialog;
    std::unique_ptr<TripleRecorder> mRecorder;

    // Dials are found by object name, which is the same as the attribute key ("Threshold",
    // "Ratio"). findChild gives null for an unknown name and the callers use the result directly,
    // so a key in a data row has to match a dial.
    DialS1M5* dial(const QString& key) const { return mDialog->findChild<DialS1M5*>(key); }
    QPushButton* button(const QString& name) const { return mDialog->findChild<QPushButton*>(name); }
    Chart* chart() const { return mDialog->findChild<Chart*>("compressorChart"); }
    QVariant stored(const QString& key) const { return mWorkspace->stored("Compressor", key); }
    // A handle's position is the first point of its marker series.
    QPointF handlePosition(const QString& name) const { return chart()->handle(name)->marker->at(0); }
    bool handleVisible(const QString& name) const { return chart()->handle(name)->marker->isVisible(); }
    // Lists the visible handles in a fixed order, so that a single comparison shows both that the
    // expected handle is visible and that the other one is not.
    QStringList visibleHandles() const
    {
        QStringList names;
        for (const QString& name : { kHandle, kTopHandle }) {
            if (handleVisible(name))
                names << name;
        }
        return names;
    }

    // A dialog built as the main window builds it, taken through steps
    // (LayoutSteps) and shown. With layOutAtOnce every scale change lays the
    // dialog out on the spot.
    QStringList shownAfter(const QStringList& steps, bool layOutAtOnce)
    {
        // A separate dialog, apart from mDialog, so that the two runs that are compared both start
        // from a newly built one.
        CompressorS1M1 dialog;
        dialog.hide();
        dialog.setName("Compressor");
        dialog.setFont(QFont());
        dialog.move(100, 100);
        // The entries are filled in by position: the scale step, the language step, then the load
        // step.
        const LayoutSteps does {
            [&](double factor) {
                dialog.setScaleFactor(factor);
                if (layOutAtOnce)
                    dialog.layOutNow();
            },
            [&](const QString& language) { dialog.settingsChanged("", "Language", language); },
            [&] { mWorkspace->open({ &dialog }); },
        };
        // The leading :: is needed: inside the class the member function of the same name hides
        // the free helper, and the call would not compile with these arguments.
        const QStringList shown = ::shownAfter(&dialog, steps, does);
        // Has to come before the return, while the local dialog that was opened on the workspace
        // still exists.
        WorkspaceSubject::instance().clearObservers();
        return shown;
    }

    // The dialog as the main window leaves it: built without a name, then
    // named, given the font, hidden.
    void build()
    {
        mDialog = std::make_unique<CompressorS1M1>(QString(), nullptr);
        mDialog->hide();
        mDialog->setName("Compressor");
        mDialog->setFont(QFont());
        mDialog->setScaleFactor(1.0);
        // Made last, so that nothing sent while the dialog is being set up gets recorded. It
        // listens to this one dialog, so a rebuilt dialog needs a new recorder.
        mRecorder = std::make_unique<TripleRecorder>(mDialog.get());
    }

    // Loads the default group into the dialog, then drops the nine triples of that load. Tests
    // that check the load itself call mWorkspace->open directly and keep them.
    void openWorkspace()
    {
        mWorkspace->open({ mDialog.get() });
        mRecorder->clear();
    }

    // A dial as the user finds it: on the open dialog, where it has its size.
    DialS1M5* shownDial(const QString& key) const
    {
        // A hidden dialog puts off its layout until the first show, so the dial would not yet have
        // its place and size for mouse or wheel input. Showing it again does no harm.
        mDialog->show();
        return dial(key);
    }

    // One step of a case: a click ("click Auto", "click Switch"), a dial
    // moved by a wheel notch ("wheel Threshold 1") or dragged by entries
    // ("drag Ratio 40"), a double-click ("double Gain"), a dial shown at a
    // value without signal ("show Attack 6"), or a setter
    // ("set Threshold -40 quiet", "set Gain 5.4 emit").
    void perform(const QString& step)
    {
        // The words are read by position, so a step needs exactly one space between them. Wheel,
        // drag and show need a third word, and a setter needs a fourth.
        const QStringList words = step.split(' ');
        const QString what = words.at(1);
        if (words.first() == "click") {
            // The button carries the key GainAuto as its name, while the steps call it Auto;
            // Switch is used as it stands.
            button(what == "Auto" ? "GainAuto" : what)->click();
        } else if (words.first() == "wheel") {
            // 120 is the wheel delta Qt reports for one notch. "wheel Gain 3" is a single event of
            // 360, which is why its row expects one Gain triple of 3 and not three triples.
            QVERIFY(DialInput::wheel(shownDial(what), 120 * words.at(2).toInt()));
        } else if (words.first() == "drag") {
            // A distance of 5 moves a dial by one list entry: "drag Attack 1" passes 5 and goes
            // from 5 to 6, and "drag Ratio 40" passes 200.
            DialInput::drag(shownDial(what), 5 * words.at(2).toInt());
        } else if (words.first() == "double") {
            DialInput::doubleClick(shownDial(what));
        } else if (words.first() == "show") {
            // Uses dial and not shownDial, since setting a value needs no size. The value on the
            // dial changes, while the stored value stays as it was.
            dial(what)->setValue(words.at(2).toFloat());
        } else {
            // Any first word not handled above ends up here, so a setter step is recognised by
            // what it names. For Switch and GainAuto a value other than 0 means on.
            const double value = words.at(2).toDouble();
            // Any fourth word other than "emit" gives a call without reporting, which stands for a
            // value coming from the device. Under Auto such a call can still send the gain.
            const bool emitSignal = words.at(3) == "emit";
            if (what == "Switch")
                mDialog->setSwitch(value != 0, emitSignal);
            else if (what == "Threshold")
                mDialog->setThreshold(value, emitSignal);
            else if (what == "Ratio")
                mDialog->setRatio(value, emitSignal);
            else if (what == "Attack")
                mDialog->setAttack(value, emitSignal);
            else if (what == "Release")
                mDialog->setRelease(value, emitSignal);
            else if (what == "Gain")
                mDialog->setGain(value, emitSignal);
            else if (what == "GainAuto")
                mDialog->setGainAuto(value != 0, emitSignal);
            else if (what == "Mix")
                mDialog->setMix(value, emitSignal);
            else
                QFAIL(qPrintable("unknown step " + step));
        }
    }

private slots:
    // Runs before each test and before each data row, so stored values and dial positions do not
    // carry over from one row to the next.
    void init()
    {
        mWorkspace = std::make_unique<WorkspaceFixture>();
        QVERIFY(mWorkspace->isValid());
        build();
    }

    // Releases in reverse order of creation: the recorder listens to the dialog, and the dialog
    // may still be attached to the workspace.
    void cleanup()
    {
        mRecorder.reset();
        mDialog.reset();
        mWorkspace.reset();
    }

    // Pins the lists entry by entry, because wheel and drag move by entries. A changed entry would
    // also shift the values that the step rows expect.
    void valueListsAreBuiltAsTheDialsShowThem()
    {
        // 6 stands in the list twice, at indexes 5 and 6. This is intended here, and one of the
        // rows below drags across the pair.
        const QList<float> attack = numbers(
            "1 2 3 4 5 6 6 7 8 9 10 11 12 13 14 16 17 18 20 21 22 24 26 27 29 31 33 35 37 39 41 43 45 48 50 53 55 58 "
            "61 64 67 70 73 76 80 83 87 90 94 98 100 106 110 115 119 124 129 134 139 144 149 155 160 166 172 178 "
            "184 190 197 204 211 218 225 232 240 248 256 264 272 281 289 298 307 317 326 336 346 357 367 378 389 "
            "400 412 424 436 448 461 473 487 500");
        const QList<float> release = numbers(
            "1 5 7 10 13 15 18 21 25 28 32 36 40 44 49 53 58 64 69 75 81 87 93 100 107 114 122 130 138 146 155 164 "
            "174 184 194 204 215 226 238 250 262 275 288 302 315 330 345 360 376 392 400 425 443 461 480 499 518 "
            "538 559 580 602 624 647 671 695 720 745 771 797 825 853 881 910 940 971 1002 1034 1067 1101 1135 1170 "
            "1206 1243 1280 1318 1357 1397 1438 1480 1522 1566 1610 1656 1702 1749 1797 1846 1897 1948 2000");
        // The ratio list has two parts: 1.0 to 4.0 in steps of 0.1 gives 31 entries, and the 30
        // coarser ones up to 51 bring it to 61. The default of 4.0 is therefore at index 30, with
        // 30 entries above it.
        QList<float> ratio;
        // Counts in whole tenths and divides at the end, so that rounding errors do not add up as
        // they would when adding 0.1 repeatedly.
        for (int tenths = 10; tenths <= 40; ++tenths)
            ratio << float(tenths / 10.0);
        ratio << numbers("4.4 4.7 5.2 5.6 6.1 6.7 7.2 7.9 8.6 9.3 10.2 11.1 12.1 13.1 14.3 15.5 16.9 18.4 20.1 "
                         "21.8 23.8 25.9 28.2 30.7 33.4 36.3 39.5 43.0 46.9 51.0");
        QCOMPARE(attack.size(), 100);
        QCOMPARE(release.size(), 100);
        QCOMPARE(ratio.size(), 61);
        // The first two arguments are the ends of the list, and the third stands at index 50 of
        // the 100 entries: 100 for the attack, 400 for the release. That explains the uneven step
        // from 98 to 100 and on to 106.
        QCOMPARE(CompressorS1M1::buildTaperList(1, 500, 100, 100), attack);
        QCOMPARE(CompressorS1M1::buildTaperList(1, 2000, 400, 100), release);
        QCOMPARE(CompressorS1M1::buildRatioList(), ratio);
        QCOMPARE(dial("Attack")->valueList(), attack);
        QCOMPARE(dial("Release")->valueList(), release);
        QCOMPARE(dial("Ratio")->valueList(), ratio);
        QCOMPARE(dial("Ratio")->valueText(), QString("4.0:1"));
    }

    // Opens the workspace directly, since openWorkspace would clear the triples that are checked
    // here.
    void firstLoadWritesTheDefaultsAndSendsTheWholeState()
    {
        mWorkspace->open({ mDialog.get() });
        QCOMPARE(mRecorder->triples(), kFirstLoad);
        const QList<QPair<QString, QVariant>> defaults { { "Compressor", true }, { "Switch", false },
                                                         { "GainAuto", false }, { "Threshold", -30 },
                                                         { "Attack", 5 },       { "Gain", 0 },
                                                         { "Ratio", 4 },        { "Release", 200 },
                                                         { "Mix", 100 } };
        // Compared as text, so that it does not matter whether a value comes back in its own type
        // or as a string.
        for (const auto& [key, value] : defaults)
            QCOMPARE(stored(key).toString(), value.toString());
        // A second load of the now initialised group sends the same.
        mRecorder->clear();
        mWorkspace->reopen();
        QCOMPARE(mRecorder->triples(), kFirstLoad);
    }

    void loadAppliesTheStoredGroup_data()
    {
        // Steps taken on the loaded dialog before the group is changed. They set the state that
        // the next load finds in the dialog.
        QTest::addColumn<QStringList>("before");
        // Holds just the values that differ from the default group; the other keys keep what the
        // first load stored.
        QTest::addColumn<QVariantMap>("group");
        QTest::addColumn<Triples>("expected");
        QTest::addColumn<QVariantMap>("storedAfter");
        // The stored 1000000 shows as the last dial entry, 51. The load then sends 51 and writes
        // it back, unlike a drag to the same entry, which sends and stores 1000000.
        QTest::newRow("infinite ratio loads as the maximum")
            << QStringList {} << QVariantMap { { "Ratio", 1000000 } }
            << Triples { comp("Gain", "0"),    comp("Switch", "0"),  comp("GainAuto", "0"), comp("Threshold", "-30"),
                         comp("Gain", "0"),    comp("Attack", "5"),  comp("Ratio", "51"),   comp("Release", "200"),
                         comp("Mix", "100") }
            << QVariantMap { { "Ratio", 51 } };
        QTest::newRow("auto on follows the threshold")
            << QStringList {} << QVariantMap { { "GainAuto", true }, { "Switch", true }, { "Threshold", -36 } }
            // Auto turned on at -30 gives 14, the threshold of -36 then 18.
            << Triples { comp("Gain", "0"),  comp("Switch", "1"),  comp("Gain", "14"),      comp("GainAuto", "1"),
                         comp("Threshold", "-36"), comp("Gain", "18"), comp("Attack", "5"), comp("Ratio", "4"),
                         comp("Release", "200"),   comp("Mix", "100") }
            << QVariantMap { { "Gain", 18 } };
        // The dialog still has Auto on when the stored gain of 3 arrives. A reporting gain change
        // switches Auto off, hence the extra GainAuto 0 right after the first Gain, ahead of the
        // one that the load itself sends.
        QTest::newRow("auto left on before the load is turned off first")
            << QStringList { "click Auto" } << QVariantMap { { "Gain", 3 }, { "GainAuto", false } }
            << Triples { comp("Gain", "3"),        comp("GainAuto", "0"), comp("Switch", "0"),
                         comp("GainAuto", "0"),    comp("Threshold", "-30"), comp("Gain", "3"),
                         comp("Attack", "5"),      comp("Ratio", "4"),    comp("Release", "200"),
                         comp("Mix", "100") }
            << QVariantMap { { "GainAuto", false } };
        // The first Gain triple carries 5.5 as stored. The one that follows Threshold carries the
        // dial's whole number, 6, and that is also what remains stored.
        QTest::newRow("a stored gain is shown rounded after the threshold")
            << QStringList {} << QVariantMap { { "Gain", 5.5 } }
            << Triples { comp("Gain", "5.5"),      comp("Switch", "0"), comp("GainAuto", "0"),
                         comp("Threshold", "-30"), comp("Gain", "6"),   comp("Attack", "5"),
                         comp("Ratio", "4"),       comp("Release", "200"), comp("Mix", "100") }
            << QVariantMap { { "Gain", 6 } };
    }

    void loadAppliesTheStoredGroup()
    {
        QFETCH(QStringList, before);
        QFETCH(QVariantMap, group);
        QFETCH(Triples, expected);
        QFETCH(QVariantMap, storedAfter);
        openWorkspace();
        for (const QString& step : before)
            perform(step);
        WorkspaceObserver& observer = *mDialog;
        // Writes to storage without going through the setters, so the dials and the Auto state
        // stay as the earlier steps left them until the group is loaded again.
        for (auto it = group.cbegin(); it != group.cend(); ++it)
            observer.saveValue(it.key(), it.value());
        // Drops what the preparing steps sent; the expected list begins with the reload.
        mRecorder->clear();
        mWorkspace->reopen();
        QCOMPARE(mRecorder->triples(), expected);
        for (auto it = storedAfter.cbegin(); it != storedAfter.cend(); ++it)
            QCOMPARE(storedNumber(stored(it.key())), it.value().toDouble());
    }

    // Each case starts from a loaded default group (threshold -30, ratio 4,
    // gain 0, Auto off).
    void userAndSetterChanges_data()
    {
        // The expected triples cover all steps of a row, so a row that begins with "click Auto"
        // also lists the Gain 14 and GainAuto 1 of that click.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<Triples>("expected");
        // Values by dial name. Switch and GainAuto are buttons without a dial, so they can be
        // checked only through storedAfter.
        QTest::addColumn<QVariantMap>("shown");
        QTest::addColumn<QVariantMap>("storedAfter");

        // At threshold -30 and ratio 4 the curve gives a gain of 14. It is sent before the
        // GainAuto flag.
        QTest::newRow("auto on") << QStringList { "click Auto" }
                                 << Triples { comp("Gain", "14"), comp("GainAuto", "1") }
                                 << QVariantMap { { "Gain", 14 } } << QVariantMap { { "Gain", 14 }, { "GainAuto", 1 } };
        // One notch takes the threshold from -30 to -29 and the automatic gain from 14 to 13. With
        // the dial the gain goes first; with a reporting setThreshold the threshold goes first.
        QTest::newRow("threshold with auto on sends the gain first")
            << QStringList { "click Auto", "wheel Threshold 1" }
            << Triples { comp("Gain", "14"), comp("GainAuto", "1"), comp("Gain", "13"), comp("Threshold", "-29") }
            << QVariantMap { { "Gain", 13 }, { "Threshold", -29 } } << QVariantMap { { "Threshold", -29 } };
        // One notch leads from 4.0 to the next entry, 4.4. The gain stays at 14 after rounding but
        // is sent again all the same. The 4.4f is needed because the value is stored from a float,
        // which differs from the double 4.4 once widened.
        QTest::newRow("ratio with auto on sends the gain first")
            << QStringList { "click Auto", "wheel Ratio 1" }
            << Triples { comp("Gain", "14"), comp("GainAuto", "1"), comp("Gain", "14"), comp("Ratio", "4.4") }
            << QVariantMap { { "Ratio", 4.4f } } << QVariantMap { { "Ratio", 4.4f } };
        // Turning the dial moves on from the automatic 14 to 15. Auto is reported off before the
        // new gain; setGain reports the two the other way round.
        QTest::newRow("gain dial turns auto off first")
            << QStringList { "click Auto", "wheel Gain 1" }
            << Triples { comp("Gain", "14"), comp("GainAuto", "1"), comp("GainAuto", "0"), comp("Gain", "15") }
            << QVariantMap { { "Gain", 15 } } << QVariantMap { { "GainAuto", 0 }, { "Gain", 15 } };
        // Under Auto the double-click changes nothing: the gain stays at 14 and no further triple
        // is sent.
        QTest::newRow("double-click on gain while auto is on")
            << QStringList { "click Auto", "double Gain" } << Triples { comp("Gain", "14"), comp("GainAuto", "1") }
            << QVariantMap { { "Gain", 14 } } << QVariantMap { { "Gain", 14 } };
        QTest::newRow("double-click on gain restores the default")
            << QStringList { "wheel Gain 3", "double Gain" }
            << Triples { comp("Gain", "3"), comp("Gain", "0") }
            << QVariantMap { { "Gain", 0 } } << QVariantMap { { "Gain", 0 } };
        // From 4.0 there are 30 entries to the end, so a drag of 40 stops at 51. The dial shows
        // 51, while 1000000 is sent and stored; "1e+06" is that number written with six
        // significant digits.
        QTest::newRow("ratio at the maximum stands for infinity")
            << QStringList { "drag Ratio 40" } << Triples { comp("Ratio", "1e+06") } << QVariantMap { { "Ratio", 51 } }
            << QVariantMap { { "Ratio", 1000000 } };
        // The drag goes from the first 6 to the second, so the value does not change and nothing
        // is sent. Storage keeps the 5 of the default load, because "show" did not write the 6.
        QTest::newRow("attack across the two entries of 6")
            << QStringList { "show Attack 6", "drag Attack 1" } << Triples {} << QVariantMap { { "Attack", 6 } }
            << QVariantMap { { "Attack", 5 } };
        // The default of 5 is at index 4, so one entry further is the first 6. Here the value does
        // change, and it is both sent and stored.
        QTest::newRow("attack onto the first 6") << QStringList { "drag Attack 1" } << Triples { comp("Attack", "6") }
                                                 << QVariantMap { { "Attack", 6 } } << QVariantMap { { "Attack", 6 } };
        QTest::newRow("switch click") << QStringList { "click Switch" } << Triples { comp("Switch", "1") }
                                      << QVariantMap {} << QVariantMap { { "Switch", 1 } };
        // The dial ends at -36, so -40 is held there. Without reporting nothing is sent, but the
        // limited value is still stored.
        QTest::newRow("device threshold below the dial")
            << QStringList { "set Threshold -40 quiet" } << Triples {} << QVariantMap { { "Threshold", -36 } }
            << QVariantMap { { "Threshold", -36 } };
        // A gain of 5.4 is shown as 5. The threshold call then sends its own value first and the
        // gain of 5 after it, although Auto is off.
        QTest::newRow("panel threshold with auto off still sends the gain")
            << QStringList { "set Gain 5.4 quiet", "set Threshold -20 emit" }
            << Triples { comp("Threshold", "-20"), comp("Gain", "5") } << QVariantMap { { "Gain", 5 } }
            << QVariantMap { { "Threshold", -20 }, { "Gain", 5 } };
        // The dial shows 51 as it does after a drag to the end, but here 51 is what gets stored,
        // not 1000000.
        QTest::newRow("device ratio of infinity")
            << QStringList { "set Ratio 1000000 quiet" } << Triples {} << QVariantMap { { "Ratio", 51 } }
            << QVariantMap { { "Ratio", 51 } };
        // A reporting setGain sends the gain of 7 first and then switches Auto off, and the flag
        // is stored as off.
        QTest::newRow("panel gain turns auto off after the gain")
            << QStringList { "click Auto", "set Gain 7 emit" }
            << Triples { comp("Gain", "14"), comp("GainAuto", "1"), comp("Gain", "7"), comp("GainAuto", "0") }
            << QVariantMap { { "Gain", 7 } } << QVariantMap { { "GainAuto", 0 }, { "Gain", 7 } };
        // Without reporting, Auto stays on although the gain no longer matches the 14 that the
        // curve gives.
        QTest::newRow("device gain leaves auto on")
            << QStringList { "click Auto", "set Gain 7 quiet" } << Triples { comp("Gain", "14"), comp("GainAuto", "1") }
            << QVariantMap { { "Gain", 7 } } << QVariantMap { { "GainAuto", 1 }, { "Gain", 7 } };
        // The setter works out the gain of 14 and stores it, but leaves the stored GainAuto at 0.
        // In these rows the flag becomes 1 in storage only through a click on the button.
        QTest::newRow("device auto on sets the gain without the key")
            << QStringList { "set GainAuto 1 quiet" } << Triples {} << QVariantMap { { "Gain", 14 } }
            << QVariantMap { { "GainAuto", 0 }, { "Gain", 14 } };
        // Even when reporting, the setter sends just the gain, with no GainAuto triple, and the
        // stored flag stays 0.
        QTest::newRow("auto on by a reporting setter")
            << QStringList { "set GainAuto 1 emit" } << Triples { comp("Gain", "14") } << QVariantMap { { "Gain", 14 } }
            << QVariantMap { { "GainAuto", 0 } };
        // Each value passes the upper end of its dial and is held there: 120 becomes 100, 900
        // becomes 500 and 40 becomes 36.
        QTest::newRow("device values outside the dials")
            << QStringList { "set Mix 120 quiet", "set Attack 900 quiet", "set Gain 40 quiet" } << Triples {}
            << QVariantMap { { "Mix", 100 }, { "Attack", 500 }, { "Gain", 36 } }
            << QVariantMap { { "Mix", 100 }, { "Attack", 500 }, { "Gain", 36 } };
        // The largest and smallest 32-bit integers. The device holds the ratio in tenths (4 as
        // 40), so the largest ratio it can report is 2147483647 / 10 = 214748364.7. All three have
        // to end on a dial limit without overflowing.
        QTest::newRow("device values at the ends of a report")
            << QStringList { "set Gain 2147483647 quiet", "set Release -2147483648 quiet",
                   "set Ratio 214748364.7 quiet" }
            << Triples {} << QVariantMap { { "Gain", 36 }, { "Release", 1 }, { "Ratio", 51 } }
            << QVariantMap { { "Gain", 36 }, { "Release", 1 }, { "Ratio", 51 } };
        // Under Auto the gain follows a device ratio as it follows a
        // threshold: the dial shows the curve's gain, which is sent.
        QTest::newRow("device ratio with auto on")
            << QStringList { "click Auto", "set Ratio 2.5 quiet" }
            << Triples { comp("Gain", "14"), comp("GainAuto", "1"), comp("Gain", "9") }
            << QVariantMap { { "Gain", 9 }, { "Ratio", 2.5 } } << QVariantMap { { "Gain", 9 }, { "Ratio", 2.5 } };
        // Switching Auto on without reporting sends nothing. The ratio that follows moves the gain
        // from 14 to 20, and that gain is sent although the ratio call does not report.
        QTest::newRow("device ratio of infinity with auto on")
            << QStringList { "set GainAuto 1 quiet", "set Ratio 1000000 quiet" } << Triples { comp("Gain", "20") }
            << QVariantMap { { "Gain", 20 }, { "Ratio", 51 } } << QVariantMap { { "Gain", 20 } };
        QTest::newRow("reporting setters") << QStringList { "set Release 400 emit", "set Switch 1 emit" }
                                           << Triples { comp("Release", "400"), comp("Switch", "1") }
                                           << QVariantMap { { "Release", 400 } }
                                           << QVariantMap { { "Release", 400 }, { "Switch", 1 } };
    }

    void userAndSetterChanges()
    {
        QFETCH(QStringList, steps);
        QFETCH(Triples, expected);
        QFETCH(QVariantMap, shown);
        QFETCH(QVariantMap, storedAfter);
        openWorkspace();
        for (const QString& step : steps)
            perform(step);
        QCOMPARE(mRecorder->triples(), expected);
        // Dial values are floats, so the expected value is narrowed to float as well; stored
        // values are compared as doubles below.
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
            QCOMPARE(dial(it.key())->value(), it.value().toFloat());
        for (auto it = storedAfter.cbegin(); it != storedAfter.cend(); ++it)
            QCOMPARE(storedNumber(stored(it.key())), it.value().toDouble());
        // One gain, shown the same by the dial and the curve.
        QCOMPARE(double(dial("Gain")->value()), mDialog->tool().getGain(true));
    }

    // A device value outside a dial reaches the tool as the dial shows it;
    // the dial's end of the ratio stands for an infinite ratio.
    void theToolTakesWhatTheDialShows()
    {
        openWorkspace();
        mDialog->setThreshold(-40, false);
        QCOMPARE(mDialog->tool().threshold(), -36.0);
        mDialog->setGain(2147483647.0, false);
        QCOMPARE(mDialog->tool().getGain(false), 36.0);
        // Runs past the 30 entries above 4.0 and stops at the last one, where the tool gets
        // 1000000 to 1 and the text shows the infinity sign (U+221E).
        DialInput::drag(shownDial("Ratio"), 5 * 40);
        QCOMPARE(mDialog->tool().ratio(), (QPair<double, double>(1000000, 1)));
        QVERIFY(dial("Ratio")->valueText().contains(QChar(0x221E)));
        // The same number given to the setter ends on the same entry, but the tool then holds 51
        // to 1, as the dial shows it.
        mDialog->setRatio(1000000, false);
        QCOMPARE(mDialog->tool().ratio(), (QPair<double, double>(51, 1)));
    }

    void autoMakesTheGainNeutral()
    {
        openWorkspace();
        // Auto has to show in three places at once: in the look of the gain dial, on the button
        // and in the tool.
        button("GainAuto")->click();
        QVERIFY(dial("Gain")->isNeutral());
        QVERIFY(mDialog->tool().isGainAuto());
        // A panel gain takes Auto back, the neutral look with it.
        mDialog->setGain(3, true);
        QVERIFY(!dial("Gain")->isNeutral());
        QVERIFY(!button("GainAuto")->isChecked());
        QVERIFY(!mDialog->tool().isGainAuto());
    }

    void switchClickLeavesTheChart()
    {
        openWorkspace();
        // Done before the recorder exists, because a new level redraws the chart and would
        // otherwise be counted.
        mDialog->setVolumeLeft(-150);
        RedrawRecorder recorder(mDialog.get());
        const QList<QPointF> green = chart()->lineSeries("Green")->points();
        button("Switch")->click();
        QCOMPARE(recorder.redraws.size(), 0);
        QCOMPARE(chart()->lineSeries("Green")->points(), green);
    }

    // Works on the dialog as init leaves it, with no workspace opened. Both handles are at the
    // same point and the green line has no points yet.
    void handlesStandInTheMiddleUntilTheFirstRefresh()
    {
        for (const QString& name : { kHandle, kTopHandle }) {
            QVERIFY2(chart()->handle(name), qPrintable(name));
            QCOMPARE(handlePosition(name), QPointF(-24, -24));
        }
        QVERIFY(chart()->lineSeries("Green")->points().isEmpty());
    }

    void oneHandleShowsTheOperatingPoint_data()
    {
        QTest::addColumn<double>("threshold");
        QTest::addColumn<double>("gain");
        // The level in tenths, so -400 stands for -40.0.
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("visible");
        // The level of -40.0 is 10 below the threshold of -30; in the next row -10.0 is 20 above
        // it. Both are drawn with the normal handle.
        QTest::newRow("under the knee") << -30.0 << 0.0 << -400 << kHandle;
        QTest::newRow("above the knee") << -30.0 << 0.0 << -100 << kHandle;
        // Threshold -10 with a level of -5.0 and a gain of 20 puts the point on the clipped top,
        // so the other handle takes over. The last row does the same with the gain at its maximum
        // of 36.
        QTest::newRow("on the clipped top") << -10.0 << 20.0 << -50 << kTopHandle;
        QTest::newRow("clipped beyond the knee") << -30.0 << 36.0 << -20 << kTopHandle;
    }

    void oneHandleShowsTheOperatingPoint()
    {
        QFETCH(double, threshold);
        QFETCH(double, gain);
        QFETCH(int, input);
        QFETCH(QString, visible);
        openWorkspace();
        // Created after the load, so that only the redraws of the three calls below are counted.
        RedrawRecorder recorder(mDialog.get());
        mDialog->setThreshold(threshold, false);
        mDialog->setGain(gain, false);
        mDialog->setVolumeLeft(input);
        QCOMPARE(visibleHandles(), QStringList { visible });
        QCOMPARE(handlePosition(visible), mDialog->tool().handlePoint());
        // The handle's x is the level in full units: an input of -400 gives -40.0.
        QCOMPARE(mDialog->tool().handlePoint().x(), input / 10.0);
        // The red part and the top handle go together: red has points exactly when the top handle
        // is the visible one.
        QCOMPARE(chart()->lineSeries("Red")->points().isEmpty(), visible == kHandle);
        // Every redraw is broadcast with the same pieces and names.
        QCOMPARE(recorder.redraws.size(), 3);
        const Redraw& last = recorder.redraws.last();
        QCOMPARE(last.green, chart()->lineSeries("Green")->points());
        QCOMPARE(last.red, chart()->lineSeries("Red")->points());
        QCOMPARE(last.gray, chart()->lineSeries("Gray")->points());
        QCOMPARE(last.point, mDialog->tool().handlePoint());
        QCOMPARE(last.visible, visible);
        QCOMPARE(last.hidden, visible == kHandle ? kTopHandle : kHandle);
    }

    void scaleFactorFixesTheSize_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QSize>("size");
        // The size at factor 1; other factors multiply it and cut off the fraction. For 1.25 the
        // height is 346 * 1.25 = 432.5, giving 432, and for 0.8 the width is 425.6, giving 425.
        QTest::newRow("1") << 1.0 << QSize(532, 346);
        QTest::newRow("1.25") << 1.25 << QSize(665, 432);
        QTest::newRow("0.8") << 0.8 << QSize(425, 276);
    }

    void scaleFactorFixesTheSize()
    {
        QFETCH(double, factor);
        QFETCH(QSize, size);
        mDialog->setScaleFactor(factor);
        QCOMPARE(mDialog->size(), size);
        // Minimum and maximum equal to the size keep the window from being resized by the user.
        QCOMPARE(mDialog->minimumSize(), size);
        QCOMPARE(mDialog->maximumSize(), size);
        QVERIFY(mDialog->isHidden());
        // The layout waits for the first show, and runs before the dialog appears.
        QVERIFY(mDialog->isLayoutPending());
        mDialog->show();
        QVERIFY(!mDialog->isLayoutPending());
        // The top bar takes 0.1197 of the content height, cut to a whole number of pixels in the
        // same way as in the dialog.
        QCOMPARE(mDialog->findChild<QWidget*>("widgetTop")->height(), int(mDialog->contentWidget()->height() * 0.1197));
    }

    void aHiddenDialogLaysOutOnlyWhenShown()
    {
        auto* top = mDialog->findChild<QWidget*>("widgetTop");
        // No native window exists yet, so scaling and naming the dialog have not created one
        // early.
        QVERIFY(!mDialog->testAttribute(Qt::WA_WState_Created));
        // QWIDGETSIZE_MAX is the default of a widget without a height limit, which shows that the
        // top bar has not been laid out so far.
        QCOMPARE(top->maximumHeight(), QWIDGETSIZE_MAX);
        QVERIFY(mDialog->isLayoutPending());
        // Forces the waiting layout without showing the dialog; the top bar gets its height while
        // the dialog stays hidden.
        mDialog->layOutNow();
        QVERIFY(!mDialog->isLayoutPending());
        QVERIFY(mDialog->isHidden());
        QCOMPARE(top->height(), int(mDialog->contentWidget()->height() * 0.1197));
    }

    // Putting the layout off must not change the result. The rows cover orders in which a layout
    // left over from an earlier factor, language or showing could make a difference.
    void firstShowLooksAsWhenLaidOutAtOnce_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("one factor") << QStringList { "scale 1.25" };
        QTest::newRow("as at authentication") << QStringList { "language English", "scale 1.5", "load" };
        // Only the last factor may count: with the late layout the dialog is never laid out at
        // 0.8.
        QTest::newRow("two factors while hidden") << QStringList { "scale 0.8", "scale 2.0" };
        QTest::newRow("language after the factor") << QStringList { "scale 1.5", "language Chinese" };
        QTest::newRow("shown, closed, rescaled") << QStringList { "show", "hide", "scale 1.5", "load" };
    }

    void firstShowLooksAsWhenLaidOutAtOnce()
    {
        QFETCH(QStringList, steps);
        // Runs the same steps twice, first with the layout left to the first show, then with a
        // layout after each scale change, and expects the same list from both.
        QCOMPARE(shownAfter(steps, false), shownAfter(steps, true));
    }

    void languages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("English") << "English"
                                 << QStringList { "COMP", "Threshold", "Attack", "Gain", "Ratio", "Release", "Mix", "Auto" };
        QTest::newRow("Chinese") << "Chinese"
                                 << QStringList { "压缩器", "阈值", "启动时间", "增益", "压缩比", "释放时间", "干湿比", "自动" };
        // A language without texts of its own empties the labels; it does not fall back to
        // English.
        QTest::newRow("other") << "French" << QStringList { "", "", "", "", "", "", "", "" };
    }

    void languages()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        // Starts from Chinese texts, so that the empty strings of the "other" row show that the
        // labels were cleared and not merely never filled.
        mDialog->settingsChanged("", "Language", "Chinese");
        mDialog->settingsChanged("", "ScaleFactor", "English");
        mDialog->settingsChanged("", "Language", language);
        QStringList shown;
        for (const char* name :
             { "labelTitle", "labelThreshold", "labelAttack", "labelGain", "labelRatio", "labelRelease", "labelMix" })
            shown << mDialog->findChild<QLabel*>(name)->text();
        shown << button("GainAuto")->text();
        QCOMPARE(shown, texts);
    }

    // A drag in small steps, as the window system reports one: the window
    // follows, so the pointer stays over the spot it pressed.
    static void dragInSteps(QWidget* window, QPointF from, int steps)
    {
        // Built on the window and not on a child, so the positions passed in have to be in window
        // coordinates.
        WindowPointer pointer(window);
        pointer.hover(from);
        pointer.press();
        for (int i = 0; i < steps; ++i)
            pointer.moveBy({ 4, 3 });
        pointer.release();
    }

    void dragsOnlyByTheTopBar()
    {
        mDialog->move(100, 100);
        mDialog->show();
        // Lets pending events run, so that the window is in place before its position is read as
        // the reference.
        QTest::qWait(0);
        const QPoint start = mDialog->pos();
        auto* title = mDialog->findChild<QWidget*>("labelTitle");
        // The title is a child, so its centre is mapped into the dialog's coordinates, which
        // dragInSteps expects.
        const QPointF onTitle = title->mapTo(mDialog.get(), QPointF(title->width() / 2.0, title->height() / 2.0));
        // Below the dials and the chart: room that takes no press itself.
        const QPointF below(onTitle.x(), mDialog->height() - 12);
        // The same drag below the controls has to leave the window where it is. It comes first, so
        // that start still holds for the second drag.
        dragInSteps(mDialog.get(), below, 10);
        QCOMPARE(mDialog->pos(), start);
        dragInSteps(mDialog.get(), onTitle, 10);
        // Ten steps of (4, 3) add up to (40, 30).
        QCOMPARE(mDialog->pos(), start + QPoint(40, 30));
    }

    // The main window's relay and mirror between the Mobile compressor
    // module and the dialog, wired here by hand.
    void theModuleAndTheDialogFollowEachOther()
    {
        EffectS1M5 module(nullptr, "Effect_Compressor");
        module.resize(311, 644);
        // Context for both connections, declared after the module and so destroyed before it. This
        // ends the connection whose lambda refers to the local module, while the dialog lives on
        // until cleanup.
        QObject relay;
        connect(&module, &EffectS1M5::attributeChanged, &relay,
                [this](const QString&, const QString& attribute, const QString& value) {
                    // "Show" is a request to toggle, not a state: the module sends "1" each time,
                    // and the relay reverses the current visibility.
                    if (attribute == "Show")
                        mDialog->setVisible(!mDialog->isVisible());
                    else if (attribute == "Bypass")
                        mDialog->setSwitch(value.toInt() == 0, true);
                    else if (attribute == "Threshold")
                        mDialog->setThreshold(value.toFloat(), true);
                    else if (attribute == "Gain")
                        mDialog->setGain(value.toFloat(), true);
                });
        // The way back calls the module's setters without reporting. If they reported, a change
        // would travel round between the two; the relay above does let the dialog report, because
        // its triples have to go out.
        connect(mDialog.get(), &CompressorS1M1::attributeChanged, &relay,
                [&module](const QString&, const QString& attribute, const QString& value) {
                    // Bypass is the inverse of Switch, so the value is turned round in both
                    // directions.
                    if (attribute == "Switch")
                        module.setBypass(value.toInt() == 0, false);
                    else if (attribute == "Threshold")
                        module.setThreshold(value.toFloat(), false);
                    else if (attribute == "Gain")
                        module.setGain(value.toFloat(), false);
                });
        // A string-based connection is matched only at run time and fails on a wrong signature, so
        // its result is checked. Plain QString fits the const QString& of the signal, because Qt
        // normalises the two to the same form.
        QVERIFY(connect(mDialog.get(),
                        SIGNAL(updateChart(QList<QPointF>&, QList<QPointF>&, QList<QPointF>&, QPointF&, QString, QString)),
                        &module,
                        SLOT(setCompressCurve(QList<QPointF>&, QList<QPointF>&, QList<QPointF>&, QPointF&, QString, QString)),
                        Qt::UniqueConnection));
        TripleRecorder fromModule(&module);
        openWorkspace();
        button("Switch")->click();
        QVERIFY(module.findChild<QPushButton*>("compressBypass")->isChecked() == false);
        mRecorder->clear();

        // One click makes a full round: the module sends Bypass 1, the dialog turns its switch off
        // and sends Switch 0, and the module takes that over silently. Each side therefore records
        // one triple.
        module.findChild<QPushButton*>("compressBypass")->click();
        QCOMPARE(fromModule.take(), (Triples { { "Effect_Compressor", "Bypass", "1" } }));
        QCOMPARE(mRecorder->take(), Triples { comp("Switch", "0") });
        QVERIFY(!button("Switch")->isChecked());
        QVERIFY(module.findChild<QPushButton*>("compressBypass")->isChecked());

        QVERIFY(DialInput::wheel(module.findChild<DialS1M1*>("dialThreshold"), 120));
        // A panel threshold also sends the gain (here unchanged, Auto is off).
        QCOMPARE(mRecorder->take(), (Triples { comp("Threshold", "-29"), comp("Gain", "0") }));
        QCOMPARE(dial("Threshold")->value(), -29.0f);

        // At the threshold of -29 the automatic gain is 13. The module's dial follows without
        // sending a triple of its own.
        button("GainAuto")->click();
        QCOMPARE(mRecorder->take(), (Triples { comp("Gain", "13"), comp("GainAuto", "1") }));
        QCOMPARE(module.findChild<DialS1M1*>("dialGain")->value(), 13.0f);
        // The module's dial goes from 13 to 14 and reaches the dialog through a reporting setGain,
        // so Gain is sent before GainAuto 0.
        QVERIFY(DialInput::wheel(module.findChild<DialS1M1*>("dialGain"), 120));
        QCOMPARE(mRecorder->take(), (Triples { comp("Gain", "14"), comp("GainAuto", "0") }));
        QVERIFY(!button("GainAuto")->isChecked());
        QCOMPARE(dial("Gain")->value(), 14.0f);
        // Covers both wheel turns on the module. The mirrored gain of 13 is missing, as it should
        // be, because it was set without reporting.
        QCOMPARE(fromModule.take(), (Triples { { "Effect_Compressor", "Threshold", "-29" },
                                               { "Effect_Compressor", "Gain", "14" } }));

        // The curve follows the dialog's redraws.
        mDialog->setVolumeLeft(-100);
        const Chart* moduleChart = module.findChild<Chart*>("widgetCompress");
        QCOMPARE(moduleChart->lineSeries("Gray")->points(), chart()->lineSeries("Gray")->points());
        QCOMPARE(moduleChart->handle(kHandle)->marker->at(0), mDialog->tool().handlePoint());

        module.findChild<QPushButton*>("buttonMore")->click();
        QVERIFY(mDialog->isVisible());
        module.findChild<QPushButton*>("buttonMore")->click();
        QVERIFY(!mDialog->isVisible());
        // Two requests with the same value open and then close the dialog; the dialog itself sends
        // nothing for them.
        QCOMPARE(fromModule.take(), (Triples { { "Effect_Compressor", "Show", "1" }, { "Effect_Compressor", "Show", "1" } }));
        QCOMPARE(mRecorder->take(), Triples {});
    }

    void reportsReachTheDevice()
    {
        DeviceFixture device;
        QVERIFY(device.isReady());
        // Connected before the workspace is opened, so that the triples of the first load reach
        // the device too.
        QVERIFY(device.connectTo(mDialog.get(), SLOT(in_Compressor_attributeChanged(QString, QString, QString))));
        mWorkspace->open({ mDialog.get() });
        QCOMPARE(mRecorder->triples(), kFirstLoad);
        // Nine is the number of triples in kFirstLoad; a change to the list needs a change here.
        QVERIFY(device.waitForReports(9));
        QCOMPARE(device.reports(), TripleFrames::frames(TripleFrames::Slot::Compressor, kFirstLoad));
        QCOMPARE(device.parameter(0x4602), std::optional<int>(-30));
        // The device holds the ratio in tenths, so the default of 4 reads as 40 and the 2.5 set
        // below as 25.
        QCOMPARE(device.parameter(0x4603), std::optional<int>(40));

        // Forgets the reports of the load, so that the comparison at the end sees just the two
        // changes that follow.
        device.clearReports();
        button("Switch")->click();
        mDialog->setRatio(2.5, true);
        QVERIFY(device.waitForReports(2));
        // The device takes the report over in its own time, so the value is polled for up to ten
        // seconds. The ratio was sent after the switch, so the switch is read only once the ratio
        // has arrived.
        QTRY_COMPARE_WITH_TIMEOUT(device.parameter(0x4603), std::optional<int>(25), 10000);
        QCOMPARE(device.parameter(0x4601), std::optional<int>(0));
        QCOMPARE(device.reports(),
                 TripleFrames::frames(TripleFrames::Slot::Compressor, { comp("Switch", "1"), comp("Ratio", "2.5") }));
    }

    void contactSheet()
    {
        // Makes pictures to look at and checks nothing, so it is skipped unless a target directory
        // is set in the environment.
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("only when looking at pictures");
        // Keeps the dialogs alive until the sheet is saved, since the items get plain pointers to
        // them.
        QList<std::shared_ptr<CompressorS1M1>> dialogs;
        QList<ScreenshotItem> items;
        for (const QString& language : { QString("English"), QString("Chinese") }) {
            for (int look = 0; look < 3; ++look) {
                auto dialog = std::make_shared<CompressorS1M1>("Compressor", nullptr);
                dialog->setFont(QFont());
                dialog->settingsChanged("", "Language", language);
                dialog->setScaleFactor(1.0);
                // Look 0 stays as built. Look 1 switches Auto on first and then sets the ratio, so
                // the gain follows the ratio to its automatic value.
                if (look == 1) {
                    dialog->setSwitch(true, false);
                    dialog->setGainAuto(true, false);
                    dialog->setRatio(1000000, false);
                    dialog->setVolumeLeft(-200);
                    dialog->setCompressMeter(60);
                    dialog->setVolumeLeftSecond(-150);
                } else if (look == 2) {
                    dialog->setSwitch(true, false);
                    dialog->setThreshold(-10, false);
                    dialog->setGain(20, false);
                    // Threshold -10, gain 20 and level -50 repeat the clipped-top case of
                    // oneHandleShowsTheOperatingPoint.
                    dialog->setVolumeLeft(-50);
                    dialog->setCompressMeter(120);
                }
                dialogs << dialog;
                // Indexed by look, so the order has to follow the branches above.
                const char* captions[] = { " default", " Auto on, ratio infinite", " on the clipped top" };
                items << ScreenshotItem(language + captions[look], dialog.get());
            }
        }
        saveContactSheet(items, "compressor_dialog", 3);
    }
};

// Supplies main with an application object that widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestCompressorS1M1)
#include "tst_compressors1m1.moc"
