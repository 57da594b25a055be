/*
 * Drives a whole strip against a temporary workspace: tests click buttons, turn the dial, edit the
 * name or write stored values, then compare the triples sent and the values kept. Opening the
 * workspace loads the strip, which fills a new group with defaults and sends them; reopening loads
 * again from what was stored. The strip sends nothing before its first load, so most tests open
 * first and attach the recorder afterwards. After loading, user changes go to the store and, where
 * the enabled state allows it, out as triples. The expected lists also fix the order of sending.
 */
#include "EffectStripInput.h"
#include "effects/EffectS1M1.h"
#include "strips/StripCloseButton.h"
#include "support/DialInput.h"
#include "support/Screenshot.h"
#include "support/StoredWordLog.h"
#include "support/TripleRecorder.h"
#include "support/WorkspaceFixture.h"
#include "widgets/controls/DialS1M3.h"
#include "widgets/controls/PushButtonS1M4.h"
#include "widgets/controls/PushButtonS1M7.h"
#include "widgets/display/VolumeMeterS1M1.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

using Triples = QList<AttributeTriple>;

// Serves both as the strip's object name and as the name of its group in the workspace, so sent
// triples and stored values are looked up under the same word.
const QString kName = QStringLiteral("Effect_NCStrip");

AttributeTriple sent(const QString& attribute, const QString& value)
{
    return { kName, attribute, value };
}

// The strip comes back enabled but not yet loaded. setEnableState is used because it only sets the
// flag; the default name and the flags are in place before the first open, which writes them out
// as defaults.
std::unique_ptr<EffectS1M1> makeStrip(bool saveNotify = false)
{
    auto strip = std::make_unique<EffectS1M1>(nullptr, kName);
    strip->setChannelNameDefault("NC");
    strip->setSaveNotify(saveNotify);
    strip->setEnableState(true);
    return strip;
}

using EffectStripInput::clusterButton;

DialS1M3* gainDial(QWidget* strip)
{
    return EffectStripInput::dial(strip, "widgetDial");
}

} // namespace

class TestEffectS1M1 : public QObject
{
    Q_OBJECT

    std::unique_ptr<WorkspaceFixture> mWorkspace;

    // The strip on a group that already holds these values.
    std::unique_ptr<EffectS1M1> openWithStored(const QList<QPair<QString, QVariant>>& values)
    {
        // The order matters: the first open gives the strip its group with defaults, saveValue
        // overwrites some of them, and reopen makes the strip load the result. A recorder attached
        // to the returned strip therefore misses both loads.
        auto strip = makeStrip();
        mWorkspace->open({ strip.get() });
        for (const auto& [key, value] : values)
            strip->saveValue(key, value);
        mWorkspace->reopen();
        return strip;
    }

private slots:
    // Runs before each test function and each data row, so no stored value carries over to the
    // next. If the check fails, Qt Test does not run that test.
    void init()
    {
        mWorkspace = std::make_unique<WorkspaceFixture>();
        QVERIFY(mWorkspace->isValid());
    }

    // The strips are locals of the test functions, so they are destroyed before this runs and the
    // workspace outlives them.
    void cleanup() { mWorkspace.reset(); }

    void newGroupStoresAndSendsItsDefaults_data()
    {
        QTest::addColumn<bool>("saveNotify");
        QTest::addColumn<Triples>("expected");
        // Four values are sent in this fixed order. With notification on, six echoes come before
        // them, making ten triples: the name and the enabled state are echoed but have no plain
        // triple of their own.
        const Triples values { sent("NCChannel", "IN1"), sent("NCType", "OFF"), sent("GAIN", "0"),
                               sent("MUTE", "0") };
        QTest::newRow("notify off") << false << values;
        QTest::newRow("notify on, echoes first")
            << true
            << (Triples { sent("Save_ChannelName", "NC"), sent("Save_Enable", "1"), sent("Save_NCChannel", "IN1"),
                          sent("Save_NCType", "OFF"), sent("Save_GAIN", "0"), sent("Save_MUTE", "0") }
                + values);
    }
    void newGroupStoresAndSendsItsDefaults()
    {
        QFETCH(bool, saveNotify);
        QFETCH(Triples, expected);
        auto strip = makeStrip(saveNotify);
        TripleRecorder rec(strip.get());
        mWorkspace->open({ strip.get() });
        QCOMPARE(rec.triples(), expected);
        QCOMPARE(strip->nameField()->text(), QString("NC"));
        // The enabled state is stored under the strip's own name as the key, next to the named
        // values.
        QCOMPARE(mWorkspace->stored(kName, kName).toBool(), true);
        QCOMPARE(mWorkspace->stored(kName, "ChannelName").toString(), QString("NC"));
        QCOMPARE(mWorkspace->stored(kName, "NCChannel").toString(), QString("IN1"));
        QCOMPARE(mWorkspace->stored(kName, "NCType").toString(), QString("OFF"));
        QCOMPARE(mWorkspace->stored(kName, "GAIN").toFloat(), 0.0f);
        QCOMPARE(mWorkspace->stored(kName, "MUTE").toBool(), false);
        QCOMPARE(gainDial(strip.get())->value(), 0.0f);
    }

    void nothingIsSentBeforeTheFirstLoad()
    {
        auto strip = makeStrip();
        TripleRecorder rec(strip.get());
        // Both calls really change the state, since the strip starts enabled, so the silence comes
        // from the missing load and not from an unchanged value.
        strip->setEnable(false);
        strip->setEnable(true);
        QCOMPARE(rec.triples(), Triples {});
    }

    // A word the strip does not know loads as its key's default (another
    // case as the strip's own word): shown, sent and stored back, with one
    // log line; a known word loads as it is, without one.
    void aStoredWordIsShownSentAndKeptAsOneOfTheStripsWords_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("logged");
        QTest::newRow("channel IN 1+2") << "NCChannel" << "IN12" << "IN12" << false;
        QTest::newRow("type NC2") << "NCType" << "NC2" << "NC2" << false;
        QTest::newRow("unknown channel") << "NCChannel" << "IN3" << "IN1" << true;
        QTest::newRow("unknown type") << "NCType" << "NC9" << "OFF" << true;
        QTest::newRow("empty type") << "NCType" << "" << "OFF" << true;
        QTest::newRow("channel in another case") << "NCChannel" << "in2" << "IN2" << true;
        QTest::newRow("type in another case") << "NCType" << "Nc1" << "NC1" << true;
    }
    void aStoredWordIsShownSentAndKeptAsOneOfTheStripsWords()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(bool, logged);
        auto strip = makeStrip();
        TripleRecorder rec(strip.get());
        mWorkspace->open({ strip.get() });
        // Writes the raw word straight to the store, past the buttons, which is how a word the
        // strip does not know can get there. Clearing the recorder then drops the defaults sent by
        // the first open.
        strip->saveValue(key, stored);
        rec.clear();
        // Must come before the reopen, because the word is checked, and the log line written,
        // during the load.
        StoredWordLog::expect(kName, key, stored, logged);
        mWorkspace->reopen();
        QCOMPARE(rec.valuesOf(key), QStringList { shown });
        QCOMPARE(mWorkspace->stored(kName, key).toString(), shown);
        // The shown button is the selected one: choosing it again does nothing.
        rec.clear();
        clusterButton(strip.get(), "widgetPushButtonGroup1", shown)->click();
        QCOMPARE(rec.triples(), Triples {});
    }

    void eachButtonStoresItsWordAndSendsIt_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("word");
        QTest::newRow("IN 2") << "IN2" << "NCChannel" << "IN2";
        QTest::newRow("IN 1+2") << "IN12" << "NCChannel" << "IN12";
        QTest::newRow("NC1") << "NC1" << "NCType" << "NC1";
        QTest::newRow("NC2") << "NC2" << "NCType" << "NC2";
        QTest::newRow("NC3") << "NC3" << "NCType" << "NC3";
    }
    void eachButtonStoresItsWordAndSendsIt()
    {
        QFETCH(QString, button);
        QFETCH(QString, key);
        QFETCH(QString, word);
        // Notification is on, so one click must give two triples, the echo and then the value. For
        // NC2 these are Save_NCType and NCType, both with the word NC2.
        auto strip = makeStrip(true);
        mWorkspace->open({ strip.get() });
        TripleRecorder rec(strip.get());
        clusterButton(strip.get(), "widgetPushButtonGroup1", button)->click();
        QCOMPARE(rec.triples(), (Triples { sent("Save_" + key, word), sent(key, word) }));
        QCOMPARE(mWorkspace->stored(kName, key).toString(), word);
    }

    void theSelectedButtonChosenAgainSendsNothing()
    {
        auto strip = makeStrip(true);
        mWorkspace->open({ strip.get() });
        TripleRecorder rec(strip.get());
        // These two are the defaults that the first open selected. Even the echo is withheld when
        // the choice does not change.
        for (const char* button : { "IN1", "OFF" })
            clusterButton(strip.get(), "widgetPushButtonGroup1", button)->click();
        QCOMPARE(rec.triples(), Triples {});
    }

    void gainDialStoresAndSendsChangesOnly()
    {
        auto strip = makeStrip();
        mWorkspace->open({ strip.get() });
        TripleRecorder rec(strip.get());
        // A wheel delta of 120 is one notch, and one notch moves the gain by 1, so two notches
        // down go from 0 to -1 and then to -2.
        DialInput::wheel(gainDial(strip.get()), -120);
        DialInput::wheel(gainDial(strip.get()), -120);
        QCOMPARE(rec.take(), (Triples { sent("GAIN", "-1"), sent("GAIN", "-2") }));
        QCOMPARE(mWorkspace->stored(kName, "GAIN").toFloat(), -2.0f);
        // At the top already: no change, nothing sent.
        DialInput::wheel(gainDial(strip.get()), 120);
        // Three notches up from -2 give -1, then 0, and the third finds the dial at its maximum.
        DialInput::wheel(gainDial(strip.get()), 120);
        DialInput::wheel(gainDial(strip.get()), 120);
        QCOMPARE(rec.take(), (Triples { sent("GAIN", "-1"), sent("GAIN", "0") }));
        // Applying again with unchanged values sends nothing, whereas a reload sends the values
        // anew even if they are the same.
        strip->apply();
        QCOMPARE(rec.triples(), Triples {});
    }

    void gainDialRunsFromMinusInfinityToZero()
    {
        auto strip = makeStrip();
        DialS1M3* dial = gainDial(strip.get());
        QCOMPARE(dial->minimum(), -90.0f);
        QCOMPARE(dial->maximum(), 0.0f);
        QCOMPARE(dial->defaultValue(), 0.0f);
        // The lowest position reads as minus infinity, although the value itself stays -90. The
        // first open below then brings the dial back to the default of 0.
        dial->setValue(-90);
        QCOMPARE(dial->valueText(), QString("-∞"));
        // A stored gain outside the range leaves the dial where it was.
        mWorkspace->open({ strip.get() });
        // 6 lies above the maximum of 0. After the reload the strip sends the dial's value, 0, and
        // not the stored 6.
        strip->saveValue("GAIN", 6.0f);
        TripleRecorder rec(strip.get());
        mWorkspace->reopen();
        QCOMPARE(dial->value(), 0.0f);
        QCOMPARE(rec.valuesOf("GAIN"), QStringList { "0" });
    }

    void muteButtonStoresAndSends()
    {
        auto strip = makeStrip();
        mWorkspace->open({ strip.get() });
        TripleRecorder rec(strip.get());
        clusterButton(strip.get(), "widgetPushButtonGroup2", "MUTE")->click();
        QCOMPARE(rec.take(), Triples { sent("MUTE", "1") });
        QCOMPARE(mWorkspace->stored(kName, "MUTE").toBool(), true);
        mWorkspace->reopen();
        QVERIFY(strip->findChild<PushButtonS1M7*>("widgetPushButtonGroup2")->getStateMUTE());
        // The recorder was emptied by take after the click, so this single 1 comes from the
        // reload.
        QCOMPARE(rec.valuesOf("MUTE"), QStringList { "1" });
    }

    void disablingMutesOnceAndEnablingUnmutes_data()
    {
        QTest::addColumn<bool>("muted");
        QTest::addColumn<Triples>("onDisable");
        QTest::addColumn<Triples>("onEnable");
        // Disabling silences the strip by sending MUTE 1, and enabling sends the button's own
        // state again. With MUTE already on, both steps would repeat the 1 that was last sent, so
        // nothing goes out.
        QTest::newRow("MUTE off") << false << Triples { sent("MUTE", "1") } << Triples { sent("MUTE", "0") };
        QTest::newRow("MUTE on") << true << Triples {} << Triples {};
    }
    void disablingMutesOnceAndEnablingUnmutes()
    {
        QFETCH(bool, muted);
        QFETCH(Triples, onDisable);
        QFETCH(Triples, onEnable);
        // A type other than the default is stored to show that switching the strip off and on does
        // not send its word again.
        auto strip = openWithStored({ { "MUTE", muted }, { "NCType", "NC2" } });
        TripleRecorder rec(strip.get());
        strip->setEnable(false);
        strip->setEnable(false);
        QCOMPARE(rec.take(), onDisable);
        strip->setEnable(true);
        QCOMPARE(rec.take(), onEnable);
    }

    void aDisabledStripSendsItsGainButNotItsWords()
    {
        auto strip = makeStrip();
        mWorkspace->open({ strip.get() });
        // Done before the recorder is attached, so the MUTE 1 that disabling sends is not in the
        // first list below.
        strip->setEnable(false);
        TripleRecorder rec(strip.get());
        DialInput::wheel(gainDial(strip.get()), -120);
        clusterButton(strip.get(), "widgetPushButtonGroup1", "NC3")->click();
        QCOMPARE(rec.take(), Triples { sent("GAIN", "-1") });
        // The click is not lost while the strip is disabled: its word is stored, though not sent.
        QCOMPARE(mWorkspace->stored(kName, "NCType").toString(), QString("NC3"));
        mWorkspace->reopen();
        // A reload in the disabled state sends the gain and a forced MUTE 1, but holds back the
        // channel and the type.
        QCOMPARE(rec.take(), (Triples { sent("GAIN", "-1"), sent("MUTE", "1") }));
    }

    void editingTheNameSendsNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("a name") << "Voice" << "Voice";
        QTest::newRow("emptied") << "" << "NC";
    }
    void editingTheNameSendsNothing()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        auto strip = makeStrip();
        mWorkspace->open({ strip.get() });
        TripleRecorder rec(strip.get());
        strip->nameField()->setText(typed);
        // Setting the text in code does not emit this signal, so it is emitted by hand. It is the
        // point at which an emptied name turns back into the default NC, which is then also what
        // gets stored.
        emit strip->nameField()->editingFinished();
        QCOMPARE(strip->nameField()->text(), kept);
        QCOMPARE(mWorkspace->stored(kName, "ChannelName").toString(), kept);
        QCOMPARE(rec.triples(), Triples {});
        mWorkspace->reopen();
        QCOMPARE(strip->nameField()->text(), kept);
    }

    void aLongNameIsCutToTheMinimumWidth()
    {
        auto strip = makeStrip();
        mWorkspace->open({ strip.get() });
        strip->nameField()->setText(QString(200, 'W'));
        const QString kept = strip->nameField()->text();
        QVERIFY(!kept.isEmpty());
        QVERIFY(kept.size() < 200);
        QFont font = strip->nameField()->font();
        // The fit is measured in a 5 point font against the minimum width less 6 pixels, so 74
        // pixels for a minimum of 80. The two checks together demand the longest text that fits:
        // one more W must be too wide.
        font.setPointSize(5);
        const QFontMetrics metrics(font);
        QVERIFY(metrics.horizontalAdvance(kept) <= strip->minimumWidth() - 6);
        QVERIFY(metrics.horizontalAdvance(kept + "W") > strip->minimumWidth() - 6);
    }

    // Hovering starts the timer only when the strip is both enabled and hideable; the other rows
    // each clear one of the two flags.
    void closeButtonAsksToHideUnderTheDefaultName_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("hideable");
        QTest::addColumn<bool>("offered");
        QTest::newRow("enabled and hideable") << true << true << true;
        QTest::newRow("not hideable") << true << false << false;
        QTest::newRow("disabled") << false << true << false;
    }
    void closeButtonAsksToHideUnderTheDefaultName()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, hideable);
        QFETCH(bool, offered);
        auto strip = makeStrip();
        mWorkspace->open({ strip.get() });
        strip->setEnableState(enabled);
        strip->setHideable(hideable);
        TripleRecorder rec(strip.get());
        QEvent enter(QEvent::HoverEnter);
        // Sent straight to the field, so the test needs neither a shown window nor a real pointer.
        QCoreApplication::sendEvent(strip->nameField(), &enter);
        QCOMPARE(strip->closeButton()->timer().isActive(), offered);
        if (!offered)
            return;
        QPushButton* close = strip->findChild<QPushButton*>("pushButtonClose");
        QCOMPARE(close, strip->closeButton()->button());
        // The button appears when the timer fires, so this waits with the event loop running, for
        // at most 5 seconds. isHidden is used because isVisible would stay false for a child of a
        // strip that is never shown.
        QTRY_VERIFY_WITH_TIMEOUT(!close->isHidden(), 5000);
        close->click();
        // The request goes out under the default name NC and not under the object name that the
        // value triples use.
        QCOMPARE(rec.triples(), (Triples { { "NC", "Hide", "1" } }));
        QVERIFY(close->isHidden());
    }

    void partsFollowTheStripSize()
    {
        auto strip = makeStrip();
        strip->resize(100, 300);
        // A widget that has not been shown gets its resize event late; grabbing it forces the
        // pending resize and layout, so the geometries below are up to date.
        strip->grab();
        // Rows of 8, 58, 1, 18, 4 and 6 hundredths of the height.
        QCOMPARE(strip->nameField()->geometry(), QRect(0, 0, 100, 24));
        // Half the height of the name row, centred in it: (24 - 12) / 2 = 6 from the top, with 3
        // pixels left free at the right edge.
        QCOMPARE(strip->findChild<QPushButton*>("pushButtonClose")->geometry(), QRect(85, 6, 12, 12));
        QCOMPARE(strip->findChild<QWidget*>("widgetVolumeMeter")->geometry(), QRect(13, 24, 32, 174));
        QCOMPARE(strip->findChild<QWidget*>("widgetPushButtonGroup1")->geometry(), QRect(51, 24, 42, 174));
        QCOMPARE(gainDial(strip.get())->geometry(), QRect(0, 201, 100, 54));
        QCOMPARE(strip->findChild<QWidget*>("widgetPushButtonGroup2")->geometry(), QRect(0, 267, 100, 18));
        QVERIFY(strip->nameField()->styleSheet().contains("border-top-left-radius: 4px"));
    }

    void canBeMadeByItsMetaType()
    {
        // newInstance works only with a constructor marked invokable and returns null otherwise.
        // The object made has no parent, so the unique_ptr owns it.
        std::unique_ptr<QObject> made(EffectS1M1::staticMetaObject.newInstance());
        auto* strip = qobject_cast<EffectS1M1*>(made.get());
        QVERIFY(strip);
        QVERIFY(strip->objectName().isEmpty());
        QVERIFY(!strip->parent());
        QCOMPARE(strip->minimumSize(), QSize(80, 220));
        QVERIFY(QMetaType::fromType<EffectS1M1*>().isValid());
    }
};

// The macro creates the application object before any test runs, which the widgets built here
// need.
QTEST_MAIN(TestEffectS1M1)
#include "tst_effects1m1.moc"
