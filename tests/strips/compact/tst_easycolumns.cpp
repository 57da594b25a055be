/*
 * Tests the effect column and the configuration column by loading them from a workspace, clicking
 * their buttons and comparing the triples they send with the entries they store. The effect column
 * sends a dry/wet value and two type words, and rewrites eighteen mixer crosspoints whenever a
 * type changes; the configuration column sends the ducking switch and passes its other choices on
 * unstored. The helpers at the top build the expected lists in sending order, because the
 * comparisons are order-sensitive. TripleFrames then shows which of the triples have a frame for
 * the device.
 */
#include "support/ModalAnswers.h"
#include "support/StoredWordLog.h"
#include "support/TripleFrames.h"
#include "support/TripleRecorder.h"
#include "support/WorkspaceFixture.h"
#include "EasyStrips.h"
#include "widgets/controls/DialS1M1.h"
#include "widgets/controls/MenuS1M1.h"

#include <QFrame>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace EasyStrips;

namespace {

using Triples = QList<AttributeTriple>;
using Frames = QList<TripleFrames::Frame>;

// The eighteen crosspoints of the effect column: the microphone pair's
// twelve, then the effect return's direct six.
Triples crosspoints(bool bypass)
{
    // The count is 3 mixes with 4 points each, then 3 mixes with 2 points each: 12 + 6 = 18. The
    // two groups work against each other: in bypass the microphone pair has its value and the
    // effect return is 0, otherwise the reverse.
    Triples triples;
    for (const QString mix : { "MixA", "MixB", "MixC" }) {
        for (const QString point : { "GainMLCL", "GainMLCR", "GainMRCL", "GainMRCR" })
            triples.append({ "Mixer_IN12", mix + "_" + point, bypass ? "16777216" : "0" });
    }
    for (const QString mix : { "MixA", "MixB", "MixC" }) {
        for (const QString point : { "GainMLCL", "GainMRCR" })
            triples.append({ "Mixer_FX", mix + "_" + point, bypass ? "0" : "33554432" });
    }
    return triples;
}

// Braced lists cannot stand on either side of a plus, but they can be passed as arguments. Going
// through this function lets the tests write the first triples in braces.
Triples concat(Triples first, const Triples& second)
{
    return first + second;
}

// This is the form in which the switch is sent, "1" or "0". After a click the workspace holds
// "true" or "false" instead, so the two must not be compared with each other.
AttributeTriple duck(const QString& value)
{
    return { "ConfigMenuTyro", "DuckingSwitch", value };
}

void chooseFromPopup(MenuS1M1* menu, const QString& button, const QString& entry)
{
    // The entry to pick is queued before the click, because the popup runs its own event loop and
    // the click does not return until the menu has closed.
    ModalAnswers answers;
    answers.thenMenuEntry(entry);
    QTest::mouseClick(menu->button(button), Qt::LeftButton);
    QVERIFY(answers.allGiven());
}

} // namespace

// The columns are locals of the tests, unlike the workspace and the recorder, so each column is
// already destroyed when cleanup() drops the workspace that loaded it.
class TestEasyColumns : public QObject
{
    Q_OBJECT

    std::unique_ptr<WorkspaceFixture> mWorkspace;
    TripleRecorder mRecorder;

private slots:
    void init()
    {
        mWorkspace = std::make_unique<WorkspaceFixture>();
        QVERIFY(mWorkspace->isValid());
        mRecorder.clear();
    }

    void cleanup() { mWorkspace.reset(); }

    // The effect column ---------------------------------------------------

    void newEffectGroupSendsItsDefaultsAndTheBypass()
    {
        auto column = effect();
        mRecorder.listen(column.get());
        mWorkspace->open({ column.get() });
        // The crosspoints come once, after both types are known, and not once for each type. The
        // triples carry the names "Effect_Reverb" and "Effect_NC", while everything is stored in
        // the single group "Effect".
        QCOMPARE(mRecorder.triples(), concat({ { "Effect_Reverb", "DryWet", "0" },
                                               { "Effect_NC", "NCType", "OFF" },
                                               { "Effect_Reverb", "ReverbType", "OFF" } },
                                             crosspoints(true)));
        QCOMPARE(mWorkspace->stored("Effect", "NCType").toString(), QString("OFF"));
        QCOMPARE(mWorkspace->stored("Effect", "ReverbType").toString(), QString("OFF"));
        QCOMPARE(mWorkspace->stored("Effect", "DryWet").toInt(), 0);
        QCOMPARE(mWorkspace->stored("Effect", "ChannelName").toString(), QString("Effect"));
        QVERIFY(column->button("buttonNCOFF")->isChecked());
        QVERIFY(column->button("buttonReverbOFF")->isChecked());
        // The button exists but is hidden, so that a stored "NC3" still has a button to check.
        QVERIFY(column->button("buttonNC3")->isHidden());
        QCOMPARE(column->dial()->value(), 0.0f);
    }

    void crosspointsReachTheMixerSlot()
    {
        auto column = effect();
        mRecorder.listen(column.get());
        mWorkspace->open({ column.get() });
        // triples() leaves the recorder filled, so the same load can be checked against the effect
        // slot further down, where take() empties it.
        const Frames frames = TripleFrames::frames(TripleFrames::Slot::Mixer, mRecorder.triples());
        QCOMPARE(frames.size(), 18);
        // The first frame belongs to the first crosspoint triple, MixA_GainMLCL of the microphone
        // pair, with its bypass value. The zero looked for next must come from the effect return,
        // whose six points are the ones at 0 in bypass.
        QCOMPARE(frames.first(), (TripleFrames::Frame { 0x3109, 16777216 }));
        QVERIFY(frames.contains(TripleFrames::Frame { 0x3214, 0 }));
        // "NCType" and the word "OFF" have no parameter: only "DryWet" reaches the device.
        QCOMPARE(TripleFrames::frames(TripleFrames::Slot::Effect, mRecorder.take()), (Frames { { 0x4408, 0 } }));
        column->button("buttonSTU")->click();
        column->button("buttonNC1")->click();
        QCOMPARE(mRecorder.valuesOf("ReverbType"), QStringList { "STU" });
        QCOMPARE(mRecorder.valuesOf("NCType"), QStringList { "NC1" });
        // The clicks did send their type words and the crosspoints, but none of these has a frame
        // on the effect slot.
        QCOMPARE(TripleFrames::frames(TripleFrames::Slot::Effect, mRecorder.triples()), Frames {});
    }

    void typeChoicesRewriteTheCrosspoints_data()
    {
        // The rows follow one rule: the crosspoints are in bypass while both types are off, and
        // one active type is enough for the effect values. NC1 alone or STU alone therefore gives
        // crosspoints(false), and going back to NC off with the reverb off gives
        // crosspoints(true).
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<Triples>("sent");
        QTest::newRow("NC1, reverb off: effect") << QStringList {} << "buttonNC1"
                                                 << concat({ { "Effect_NC", "NCType", "NC1" } }, crosspoints(false));
        QTest::newRow("back to off: bypass") << QStringList { "buttonNC1" } << "buttonNCOFF"
                                             << concat({ { "Effect_NC", "NCType", "OFF" } }, crosspoints(true));
        // Both types were active before and still are, so no crosspoint value changes, yet all
        // eighteen are sent again after the new type.
        QTest::newRow("LIVE to HALL with NC2: all again")
            << QStringList { "buttonNC2", "buttonLive" } << "buttonHALL"
            << concat({ { "Effect_Reverb", "ReverbType", "HALL" } }, crosspoints(false));
        QTest::newRow("STU alone: effect") << QStringList {} << "buttonSTU"
                                           << concat({ { "Effect_Reverb", "ReverbType", "STU" } }, crosspoints(false));
        QTest::newRow("the checked one again: nothing") << QStringList { "buttonNC2" } << "buttonNC2" << Triples {};
    }
    void typeChoicesRewriteTheCrosspoints()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, choice);
        QFETCH(Triples, sent);
        auto column = effect();
        mRecorder.listen(column.get());
        mWorkspace->open({ column.get() });
        for (const QString& button : before)
            column->button(button)->click();
        // Drops the load and the preparing clicks, so that the list compared below comes from the
        // one choice under test.
        mRecorder.clear();
        column->button(choice)->click();
        QCOMPARE(mRecorder.take(), sent);
        // Holds for the repeated click too: a second click on the checked button must not uncheck
        // it.
        QVERIFY(column->button(choice)->isChecked());
    }

    // A type the column does not know loads as "OFF" (another case as the
    // column's own word): its button checked, sent and stored back, with one
    // log line; a known type loads as it is, without one ("NC3" on its hidden
    // button). NC2 and LIVE were chosen before.
    void aStoredTypeIsShownSentAndKeptAsOneOfTheButtons_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("logged");
        QTest::newRow("NC3") << "NCType" << "NC3" << "NC3" << "buttonNC3" << false;
        QTest::newRow("HALL") << "ReverbType" << "HALL" << "HALL" << "buttonHALL" << false;
        QTest::newRow("unknown reverb") << "ReverbType" << "Cathedral" << "OFF" << "buttonReverbOFF" << true;
        // A word can be right for the device and still be unknown to the column. It is treated
        // like any other unknown text, falls back to "OFF" and is logged.
        QTest::newRow("the device's word for NC OFF") << "NCType" << "Bypass" << "OFF" << "buttonNCOFF" << true;
        QTest::newRow("empty") << "NCType" << "" << "OFF" << "buttonNCOFF" << true;
        QTest::newRow("another case") << "ReverbType" << "Stu" << "STU" << "buttonSTU" << true;
    }
    void aStoredTypeIsShownSentAndKeptAsOneOfTheButtons()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, button);
        QFETCH(bool, logged);
        auto column = effect();
        mRecorder.listen(column.get());
        mWorkspace->open({ column.get() });
        // Both types are moved away from "OFF" first, so a fallback to "OFF" cannot be mistaken
        // for a column that kept its last choice.
        column->button("buttonNC2")->click();
        column->button("buttonLive")->click();
        // Writes the text past the buttons, which could not produce an unknown word.
        column->WorkspaceObserver::saveValue(key, stored);
        mRecorder.clear();
        // Has to stand before the reopen, because the line is logged during the load.
        StoredWordLog::expect("Effect", key, stored, logged);
        mWorkspace->reopen();
        QVERIFY(column->button(button)->isChecked());
        QVERIFY(column->button("buttonNC3")->isHidden());
        QCOMPARE(mRecorder.valuesOf(key), QStringList { shown });
        QCOMPARE(mWorkspace->stored("Effect", key).toString(), shown);
    }

    void dialSendsOnlyDryWet()
    {
        auto column = effect();
        mRecorder.listen(column.get());
        mWorkspace->open({ column.get() });
        mRecorder.clear();
        // The key is sent as a user would press it, so the dial is given the focus first. One step
        // up from the default 0 gives "1".
        column->dial()->setFocus();
        QTest::keyClick(column->dial(), Qt::Key_Up);
        // The whole list is compared, which proves that turning the dial does not rewrite the
        // crosspoints as a type choice does.
        QCOMPARE(mRecorder.take(), (Triples { { "Effect_Reverb", "DryWet", "1" } }));
        QCOMPARE(mWorkspace->stored("Effect", "DryWet").toString(), QString("1"));
    }

    void storedDryWetIsSentAsStored_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<float>("dial");
        QTest::newRow("12.5") << "12.5" << 12.5f;
        QTest::newRow("30") << "30" << 30.0f;
        // What is sent and what is shown may part here: "70" goes out as it was stored, while the
        // dial refuses it and stays at 20.
        QTest::newRow("70, beyond the dial") << "70" << 20.0f;
    }
    void storedDryWetIsSentAsStored()
    {
        QFETCH(QString, stored);
        QFETCH(float, dial);
        auto column = effect();
        mRecorder.listen(column.get());
        mWorkspace->open({ column.get() });
        // Puts the dial on a known value that differs from every stored text in the rows, so a
        // refused value can be seen by the dial standing still.
        column->dial()->setValue(20);
        column->WorkspaceObserver::saveValue("DryWet", stored);
        mRecorder.clear();
        mWorkspace->reopen();
        // DryWet is the first triple of a load, so checking the first entry is enough and the
        // types and crosspoints can be left out.
        QCOMPARE(mRecorder.triples().first(), (AttributeTriple { "Effect_Reverb", "DryWet", stored }));
        QCOMPARE(column->dial()->value(), dial);
    }

    void saveNotifyEchoesUnderTheSendingName()
    {
        auto column = effect();
        // Has to be set before the workspace is opened, or the load would pass without its echoes.
        column->setSaveNotify(true);
        mRecorder.listen(column.get());
        mWorkspace->open({ column.get() });
        // Name and enable state are echoed under the column's own name "Effect", whereas the three
        // values use the name under which they are sent. The crosspoints have no echo.
        QCOMPARE(mRecorder.saves(), (Triples { { "Effect", "Save_ChannelName", "Effect" },
                                               { "Effect", "Save_Enable", "1" },
                                               { "Effect_Reverb", "Save_DryWet", "0" },
                                               { "Effect_NC", "Save_NCType", "OFF" },
                                               { "Effect_Reverb", "Save_ReverbType", "OFF" } }));
        mRecorder.clear();
        column->button("buttonSTU")->click();
        // After a click the echo comes last, behind the type and all eighteen crosspoints.
        QCOMPARE(mRecorder.take(), concat(concat({ { "Effect_Reverb", "ReverbType", "STU" } }, crosspoints(false)),
                                          { { "Effect_Reverb", "Save_ReverbType", "STU" } }));
    }

    void withoutAWorkspaceTheEffectColumnSendsZeros()
    {
        auto column = effect();
        mRecorder.listen(column.get());
        // Called directly, with no workspace opened. All three values go out as "0", the types
        // included, and the crosspoints take their effect values, not the bypass that a new group
        // gets.
        column->loadFromWorkspace();
        QCOMPARE(mRecorder.take(), concat({ { "Effect_Reverb", "DryWet", "0" },
                                            { "Effect_NC", "NCType", "0" },
                                            { "Effect_Reverb", "ReverbType", "0" } },
                                          crosspoints(false)));
    }

    void disabledEffectColumnStillSends()
    {
        auto column = effect();
        column->setEnableState(false);
        mRecorder.listen(column.get());
        mWorkspace->open({ column.get() });
        // The 21 are the three values and the eighteen crosspoints. The click below gives 19, one
        // type and again the eighteen, so disabling the column holds nothing back.
        QCOMPARE(mRecorder.triples().size(), 21);
        mRecorder.clear();
        column->button("buttonNC1")->click();
        QCOMPARE(mRecorder.triples().size(), 19);
    }

    // The configuration column ---------------------------------------------

    void newConfigGroupSwitchesDuckingOn()
    {
        auto column = config();
        mRecorder.listen(column.get());
        mWorkspace->open({ column.get() });
        // Ducking is on by default in a new group, and the load sends it without any click.
        QCOMPARE(mRecorder.triples(), Triples { duck("1") });
        QCOMPARE(TripleFrames::frames(TripleFrames::Slot::Others, mRecorder.take()), (Frames { { 0x4307, 1 } }));
        QToolButton* button = column->duckMenu()->button("DuckingSwitch");
        QVERIFY(button->isChecked());
        QCOMPARE(button->text(), QString("ON"));
        QCOMPARE(mWorkspace->stored("ConfigMenuTyro", "DuckingSwitch").toBool(), true);
        // The stored channel name differs from the group it is stored in: "ConfigMenu" inside
        // "ConfigMenuTyro".
        QCOMPARE(mWorkspace->stored("ConfigMenuTyro", "ChannelName").toString(), QString("ConfigMenu"));
    }

    void duckClicksToggleStoredTextAndSwitch()
    {
        auto column = config();
        mRecorder.listen(column.get());
        mWorkspace->open({ column.get() });
        mRecorder.clear();
        QToolButton* button = column->duckMenu()->button("DuckingSwitch");
        // A new group starts with the switch on, so the first click turns it off and the second
        // turns it on again. Each click is checked in three places: the button's text, the stored
        // text and the triple sent.
        button->click();
        QCOMPARE(button->text(), QString("OFF"));
        QCOMPARE(mWorkspace->stored("ConfigMenuTyro", "DuckingSwitch").toString(), QString("false"));
        QCOMPARE(mRecorder.take(), Triples { duck("0") });
        button->click();
        QCOMPARE(button->text(), QString("ON"));
        QCOMPARE(mWorkspace->stored("ConfigMenuTyro", "DuckingSwitch").toString(), QString("true"));
        QCOMPARE(mRecorder.take(), Triples { duck("1") });
    }

    void everyLoadSendsDuckingAgain()
    {
        auto column = config();
        column->setSaveNotify(true);
        mRecorder.listen(column.get());
        mWorkspace->open({ column.get() });
        mRecorder.clear();
        column->duckMenu()->button("DuckingSwitch")->click();
        QCOMPARE(mRecorder.take(), (Triples { duck("0"), { "ConfigMenuTyro", "Save_DuckingSwitch", "0" } }));
        mWorkspace->reopen();
        mWorkspace->reopen();
        // The order differs from that of a click: a load gives all its echoes first and then sends
        // the switch, while a click sends first and echoes afterwards.
        const Triples load { { "ConfigMenuTyro", "Save_ChannelName", "ConfigMenu" },
                             { "ConfigMenuTyro", "Save_Enable", "1" },
                             { "ConfigMenuTyro", "Save_DuckingSwitch", "0" },
                             duck("0") };
        // The two reopens must give the same list twice: an unchanged value is sent again at each
        // load instead of being skipped.
        QCOMPARE(mRecorder.take(), load + load);
        QCOMPARE(column->duckMenu()->button("DuckingSwitch")->text(), QString("OFF"));
    }

    void configChoicesArePassedOnAndNotStored()
    {
        auto column = config();
        mRecorder.listen(column.get());
        mWorkspace->open({ column.get() });
        mRecorder.clear();
        chooseFromPopup(column->configMenu(), "Load", "User2");
        chooseFromPopup(column->configMenu(), "Save", "User1");
        QToolButton* professional = column->configMenu()->button("Professional");
        // The button toggles, so the two clicks send "true" and then "false", as words and not as
        // the "1" and "0" used for ducking.
        professional->click();
        professional->click();
        QCOMPARE(mRecorder.triples(), (Triples { { "ConfigMenuTyro", "Load", "User2" },
                                                 { "ConfigMenuTyro", "Save", "User1" },
                                                 { "ConfigMenuTyro", "Professional", "true" },
                                                 { "ConfigMenuTyro", "Professional", "false" } }));
        // The device object's table has no entry for them.
        QVERIFY(TripleFrames::frames(TripleFrames::Slot::Others, mRecorder.take()).isEmpty());
        // The entries are read back after the choices were made. The expected keys contain none of
        // "Load", "Save" and "Professional", so a choice that began to be stored would show up
        // here.
        const auto stored = mWorkspace->readBack();
        stored->beginGroup("ConfigMenuTyro");
        QCOMPARE(stored->childKeys(), (QStringList { "ChannelName", "ConfigMenuTyro", "DuckingSwitch" }));
    }

    void routerManualsReportsItsState()
    {
        auto column = config();
        mRecorder.listen(column.get());
        mWorkspace->open({ column.get() });
        mRecorder.clear();
        column->routerManualsButton()->click();
        column->routerManualsButton()->click();
        // An odd number of clicks leaves the button checked, so the reopen has a state it could
        // lose. The load must leave it as it is.
        column->routerManualsButton()->click();
        QCOMPARE(mRecorder.valuesOf("RouterManuals"), (QStringList { "ON", "OFF", "ON" }));
        mWorkspace->reopen();
        QVERIFY(column->routerManualsButton()->isChecked());
    }

    void withoutAWorkspaceDuckingIsOff()
    {
        auto column = config();
        mRecorder.listen(column.get());
        column->loadFromWorkspace();
        // Without a workspace the switch is sent as "0", the opposite of the "1" that a new group
        // in an open workspace gets.
        QCOMPARE(mRecorder.take(), Triples { duck("0") });
        QCOMPARE(column->duckMenu()->button("DuckingSwitch")->text(), QString("OFF"));
    }

    // Both columns --------------------------------------------------------

    void panelKeepsItsProportionCentred_data()
    {
        QTest::addColumn<QSize>("column");
        QTest::addColumn<QRect>("panel");
        // The panel keeps 80 to 220 and grows until one side of the column is filled, then is
        // centred along the other. At 168 by 220 the height is full, leaving (168 - 80) / 2 = 44
        // on the left; at 80 by 300 the width is full, leaving 40 above. At 300 by 440 the height
        // allows a factor of 2, so the width is 160 and the left edge (300 - 160) / 2 = 70.
        QTest::newRow("its minimum") << QSize(80, 220) << QRect(0, 0, 80, 220);
        QTest::newRow("wider") << QSize(168, 220) << QRect(44, 0, 80, 220);
        QTest::newRow("taller") << QSize(80, 300) << QRect(0, 40, 80, 220);
        QTest::newRow("both, height decides") << QSize(300, 440) << QRect(70, 0, 160, 440);
    }
    void panelKeepsItsProportionCentred()
    {
        QFETCH(QSize, column);
        QFETCH(QRect, panel);
        // The calculation is checked by itself first, so a failure further down points to a column
        // that does not apply it rather than to the arithmetic.
        QCOMPARE(CompactColumn::panelRect(column, CompactColumn::PanelMinimum), panel);
        auto effectColumn = effect();
        effectColumn->resize(column);
        // A hidden widget receives its resize event only when it is shown, so the geometry can be
        // read after this and not straight after resize().
        effectColumn->show();
        QCOMPARE(effectColumn->frame()->geometry(), panel);
        auto configColumn = config();
        configColumn->resize(column);
        configColumn->show();
        QCOMPARE(configColumn->panel()->geometry(), panel);
    }
};

// The macro defines main(), so this test has to be built as an executable of its own, apart from
// other tests that do the same.
QTEST_MAIN(TestEasyColumns)
#include "tst_easycolumns.moc"
