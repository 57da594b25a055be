/*
 * Drives a reverb strip through loads, clicks, dial turns and folds, and compares the attribute
 * triples it sends, the values left in the store and the geometry it takes. A test builds a strip,
 * mostly opens it in the workspace that init made anew, and reads a TripleRecorder. Where the
 * recorder is attached decides what it sees: before open it also catches what the load sends,
 * after open just the later changes. Strips are local to the test functions, so they are gone
 * before cleanup drops the workspace. The last test draws pictures for looking at.
 */
#include "EffectStripInput.h"
#include "app/GlobalFont.h"
#include "effects/EffectS1M1.h"
#include "effects/EffectS1M2.h"
#include "support/DialInput.h"
#include "support/Screenshot.h"
#include "support/StoredWordLog.h"
#include "support/TripleRecorder.h"
#include "support/WorkspaceFixture.h"
#include "widgets/controls/DialS1M3.h"
#include "widgets/controls/PushButtonS1M7.h"
#include "widgets/display/VolumeMeterS1M1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>

#include <memory>

namespace {

using Triples = QList<AttributeTriple>;

// Serves as the strip's object name, as the first part of the triples it sends and as the group
// its values are stored under, so the three have to be the same text.
const QString kName = QStringLiteral("Effect_ReverbStrip");

AttributeTriple sent(const QString& attribute, const QString& value)
{
    return { kName, attribute, value };
}

// The layout request starts with the same text as the channel name set in makeStrip, not with
// kName, and has an empty value, so sent() cannot build it.
const AttributeTriple kResize { "Reverb", "Resize", "" };

// The strip has no parent, so the returned pointer is its sole owner. It starts enabled because a
// disabled strip holds its changes back, and with save notification off unless asked for, so that
// most expected lists need no Save_ triples.
std::unique_ptr<EffectS1M2> makeStrip(bool saveNotify = false)
{
    auto strip = std::make_unique<EffectS1M2>(nullptr, kName);
    strip->setChannelNameDefault("Reverb");
    strip->setSaveNotify(saveNotify);
    strip->setEnableState(true);
    return strip;
}

using EffectStripInput::clusterButton;
using EffectStripInput::dial;
using EffectStripInput::turn;

// Looks the button up by its object name, which therefore has to stay the same in the strip; the
// callers use the result unchecked.
QPushButton* navigation(QWidget* strip)
{
    return strip->findChild<QPushButton*>("pushButtonNavigation");
}

// True when all ten widgets of the right part exist and none is hidden; one missing or hidden
// widget is enough for false. isHidden is asked instead of isVisible because the strips are not
// shown on screen, and a child of an unshown window is not visible even when nothing has hidden
// it.
bool rightPartShown(QWidget* strip)
{
    for (const char* name : { "widgetDialRoom", "widgetDialDecay", "labelMin", "labelMax", "labelRate", "labelDecay",
                              "labelSize", "labelRoom", "labelSmall", "labelLarge" }) {
        QWidget* widget = strip->findChild<QWidget*>(name);
        if (!widget || widget->isHidden())
            return false;
    }
    return true;
}

} // namespace

class TestEffectS1M2 : public QObject
{
    Q_OBJECT

    std::unique_ptr<WorkspaceFixture> mWorkspace;

private slots:
    // Qt Test calls this before each test function and again for each row of a table, so no row
    // sees values stored by an earlier one. A failed check here keeps the test function from
    // running.
    void init()
    {
        mWorkspace = std::make_unique<WorkspaceFixture>();
        QVERIFY(mWorkspace->isValid());
    }

    // Runs after the test function has returned, when its local strips and recorders are already
    // destroyed, so the workspace outlives the strips opened in it.
    void cleanup() { mWorkspace.reset(); }

    // The table pins the order as well as the values. Without notification a new group sends
    // kResize and six values, MUTE ahead of Room and Decay. With it, nine Save_ triples come in
    // between, and there MUTE stands after Decay, so one order cannot be derived from the other.
    // DryWet starts at 0 even though the dial's own default is 25.
    void newGroupFoldsInAndSendsItsDefaultsInOrder_data()
    {
        QTest::addColumn<bool>("saveNotify");
        QTest::addColumn<Triples>("expected");
        const Triples values { sent("ReverbChannel", "NC"), sent("ReverbType", "OFF"), sent("DryWet", "0"),
                               sent("MUTE", "0"),           sent("Room", "0"),         sent("Decay", "0") };
        QTest::newRow("notify off") << false << (Triples { kResize } + values);
        QTest::newRow("notify on")
            << true
            << (Triples { kResize,
                          sent("Save_ChannelName", "Reverb"),
                          sent("Save_Enable", "1"),
                          sent("Save_ReverbChannel", "NC"),
                          sent("Save_ReverbType", "OFF"),
                          sent("Save_DryWet", "0"),
                          sent("Save_Room", "0"),
                          sent("Save_Decay", "0"),
                          sent("Save_MUTE", "0"),
                          sent("Save_NavigationDisplayMode", "0") }
                + values);
    }
    void newGroupFoldsInAndSendsItsDefaultsInOrder()
    {
        QFETCH(bool, saveNotify);
        QFETCH(Triples, expected);
        auto strip = makeStrip(saveNotify);
        // The mode is -1, which is neither fold, until a load chooses one.
        QCOMPARE(strip->navigationDisplayMode(), -1);
        // Attached before open, or the triples of the load would be missed.
        TripleRecorder rec(strip.get());
        mWorkspace->open({ strip.get() });
        QCOMPARE(rec.triples(), expected);
        QCOMPARE(strip->navigationDisplayMode(), 0);
        // Folded in, the strip is as wide as its left part plus the tab: 80 + 8 = 88.
        QCOMPARE(strip->minimumWidth(), 88);
        QVERIFY(!rightPartShown(strip.get()));
        QCOMPARE(mWorkspace->stored(kName, "NavigationDisplayMode").toInt(), 0);
        QCOMPARE(mWorkspace->stored(kName, "ReverbChannel").toString(), QString("NC"));
        QCOMPARE(strip->nameField()->text(), QString("Reverb"));
    }

    // The defaults NC and OFF have no row because a new group already holds them, and clicking the
    // current word sends nothing. Channel and type buttons sit in the same widget, so the row
    // names the key each one belongs to.
    void eachButtonStoresItsWordAndSendsIt_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("word");
        QTest::newRow("IN 1") << "IN1" << "ReverbChannel" << "IN1";
        QTest::newRow("IN 2") << "IN2" << "ReverbChannel" << "IN2";
        QTest::newRow("IN 1+2") << "IN12" << "ReverbChannel" << "IN12";
        QTest::newRow("STU") << "STU" << "ReverbType" << "STU";
        QTest::newRow("LIVE") << "LIVE" << "ReverbType" << "LIVE";
        QTest::newRow("HALL") << "HALL" << "ReverbType" << "HALL";
    }
    void eachButtonStoresItsWordAndSendsIt()
    {
        QFETCH(QString, button);
        QFETCH(QString, key);
        QFETCH(QString, word);
        auto strip = makeStrip();
        mWorkspace->open({ strip.get() });
        // Attached after open, so the one triple expected below comes from the click.
        TripleRecorder rec(strip.get());
        clusterButton(strip.get(), "widgetPushButtonGroup1", button)->click();
        QCOMPARE(rec.triples(), Triples { sent(key, word) });
        QCOMPARE(mWorkspace->stored(kName, key).toString(), word);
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
        QTest::newRow("channel IN 2") << "ReverbChannel" << "IN2" << "IN2" << false;
        QTest::newRow("type HALL") << "ReverbType" << "HALL" << "HALL" << false;
        QTest::newRow("unknown channel") << "ReverbChannel" << "AUX" << "NC" << true;
        QTest::newRow("the device's word for STU") << "ReverbType" << "STUDIO" << "OFF" << true;
        QTest::newRow("empty channel") << "ReverbChannel" << "" << "NC" << true;
        QTest::newRow("type in another case") << "ReverbType" << "live" << "LIVE" << true;
    }
    void aStoredWordIsShownSentAndKeptAsOneOfTheStripsWords()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(bool, logged);
        auto strip = makeStrip();
        mWorkspace->open({ strip.get() });
        // Writes the raw word directly, since the buttons can store just the strip's own words;
        // reopen then loads it.
        strip->saveValue(key, stored);
        TripleRecorder rec(strip.get());
        // Has to be set up before reopen, because the load is what writes the log line.
        StoredWordLog::expect(kName, key, stored, logged);
        mWorkspace->reopen();
        // The list has a single entry, so the load may send the word once and no more.
        QCOMPARE(rec.valuesOf(key), QStringList { shown });
        QCOMPARE(mWorkspace->stored(kName, key).toString(), shown);
        rec.clear();
        // Clicking the word that is already current sends nothing, so silence here shows that the
        // strip took the word over as its state and did not just send it.
        clusterButton(strip.get(), "widgetPushButtonGroup1", shown)->click();
        QCOMPARE(rec.triples(), Triples {});
    }

    // Both turns stay within the same whole number. Dry/wet sends 12.4 and 12.9 as they are. Room
    // and decay cut the fraction off: 12.4 is sent as 12, and 12.9 becomes 12 again, not 13, so it
    // is not sent a second time.
    void dialsStoreWhatTheyShowAndSendRoomAndDecayAsWholeNumbers_data()
    {
        QTest::addColumn<QString>("dialName");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("sentValues");
        QTest::newRow("dry/wet") << "widgetDial" << "DryWet" << QStringList { "12.4", "12.9" };
        QTest::newRow("room") << "widgetDialRoom" << "Room" << QStringList { "12" };
        QTest::newRow("decay") << "widgetDialDecay" << "Decay" << QStringList { "12" };
    }
    void dialsStoreWhatTheyShowAndSendRoomAndDecayAsWholeNumbers()
    {
        QFETCH(QString, dialName);
        QFETCH(QString, key);
        QFETCH(QStringList, sentValues);
        auto strip = makeStrip();
        mWorkspace->open({ strip.get() });
        TripleRecorder rec(strip.get());
        DialS1M3* knob = dial(strip.get(), qPrintable(dialName));
        turn(knob, 12.4f);
        // The store keeps the fraction for all three dials, also where the sent value has lost it.
        QCOMPARE(mWorkspace->stored(kName, key).toFloat(), 12.4f);
        turn(knob, 12.9f);
        QCOMPARE(mWorkspace->stored(kName, key).toFloat(), 12.9f);
        QCOMPARE(rec.valuesOf(key), sentValues);
        // There are as many attributes as expected values and all of them are this key, so turning
        // one dial sends nothing for the others.
        QCOMPARE(rec.attributes(), QStringList(sentValues.size(), key));
    }

    void dialRanges()
    {
        auto strip = makeStrip();
        DialS1M3* dryWet = dial(strip.get(), "widgetDial");
        QCOMPARE(dryWet->minimum(), 0.0f);
        QCOMPARE(dryWet->maximum(), 99.0f);
        // 25 belongs to the dial itself; a new group holds 0 for DryWet.
        QCOMPARE(dryWet->defaultValue(), 25.0f);
        for (const char* name : { "widgetDialRoom", "widgetDialDecay" }) {
            QCOMPARE(dial(strip.get(), name)->minimum(), 0.0f);
            QCOMPARE(dial(strip.get(), name)->maximum(), 50.0f);
        }
        // A stored value beyond the dial is refused with a log line: the dial
        // shows and the device gets what a new group holds, not the dial's 25.
        mWorkspace->open({ strip.get() });
        // Past the dial's limit of 50, so the reload has to refuse it.
        strip->saveValue("Room", 70.6);
        TripleRecorder rec(strip.get());
        const QRegularExpression refused(QStringLiteral("Room \"70.6\" is not a number in 0..50, its default 0 taken"));
        // ignoreMessage covers one message per call and fails the test if that message does not
        // come, so the two calls expect two refusals from the one reload.
        QTest::ignoreMessage(QtWarningMsg, refused);
        QTest::ignoreMessage(QtWarningMsg, refused);
        mWorkspace->reopen();
        QCOMPARE(dial(strip.get(), "widgetDialRoom")->value(), 0.0f);
        // The refusal is logged twice, but the default goes out once.
        QCOMPARE(rec.valuesOf("Room"), QStringList { "0" });
    }

    // A disabled strip is silenced through MUTE while its other values are left alone. In the
    // first row enabling takes that back with MUTE 0, placed between ReverbType and Decay as in a
    // load.
    void disablingSendsOnlyMute_data()
    {
        QTest::addColumn<bool>("muted");
        QTest::addColumn<Triples>("onDisable");
        QTest::addColumn<Triples>("onEnable");
        // Changes made while disabled go out on enabling, in the usual order.
        QTest::newRow("MUTE off") << false << Triples { sent("MUTE", "1") }
                                  << Triples { sent("ReverbType", "HALL"), sent("MUTE", "0"), sent("Decay", "30") };
        // With MUTE already on, disabling has nothing to send, and enabling leaves MUTE out
        // because it stays on.
        QTest::newRow("MUTE on") << true << Triples {}
                                 << Triples { sent("ReverbType", "HALL"), sent("Decay", "30") };
    }
    void disablingSendsOnlyMute()
    {
        QFETCH(bool, muted);
        QFETCH(Triples, onDisable);
        QFETCH(Triples, onEnable);
        auto strip = makeStrip();
        mWorkspace->open({ strip.get() });
        if (muted)
            clusterButton(strip.get(), "widgetPushButtonGroup2", "MUTE")->click();
        TripleRecorder rec(strip.get());
        strip->setEnable(false);
        // The repeated call must add nothing to the triples of the first.
        strip->setEnable(false);
        // take returns the triples and empties the recorder, so each later comparison starts from
        // nothing.
        QCOMPARE(rec.take(), onDisable);
        // Decay is turned before HALL is clicked, yet onEnable has ReverbType first: the held
        // changes go out in the order of a load, not in the order they were made.
        turn(dial(strip.get(), "widgetDialDecay"), 30);
        clusterButton(strip.get(), "widgetPushButtonGroup1", "HALL")->click();
        QCOMPARE(rec.take(), Triples {});
        // Held back from the device, but stored at once.
        QCOMPARE(mWorkspace->stored(kName, "ReverbType").toString(), QString("HALL"));
        strip->setEnable(true);
        QCOMPARE(rec.take(), onEnable);
    }

    // Two clicks go to the other fold and back, from 88 wide to 160 and to 88 again. Each click
    // sends kResize but not the mode, and stores the new mode at once, so that a later load can
    // open the same fold.
    void navigationButtonFoldsStoresAndAsksForALayout()
    {
        auto strip = makeStrip();
        mWorkspace->open({ strip.get() });
        TripleRecorder rec(strip.get());
        navigation(strip.get())->click();
        QCOMPARE(rec.take(), Triples { kResize });
        QCOMPARE(strip->navigationDisplayMode(), 1);
        QCOMPARE(strip->minimumWidth(), 160);
        QVERIFY(rightPartShown(strip.get()));
        QCOMPARE(mWorkspace->stored(kName, "NavigationDisplayMode").toInt(), 1);
        navigation(strip.get())->click();
        QCOMPARE(rec.take(), Triples { kResize });
        QCOMPARE(strip->navigationDisplayMode(), 0);
        QCOMPARE(strip->minimumWidth(), 88);
        QVERIFY(!rightPartShown(strip.get()));
        QCOMPARE(mWorkspace->stored(kName, "NavigationDisplayMode").toInt(), 0);
        QCOMPARE(navigation(strip.get())->styleSheet(),
                 QString("QPushButton {border-image: url(:/Icon/NavigationButton.png);}"));
        // Comparing the style sheet checks the text of the path alone, so the picture is also
        // loaded from the resources.
        QVERIFY(!QImage(":/Icon/NavigationButton.png").isNull());
    }

    void aStoredFoldedOutGroupOpensFoldedOutWithoutSendingTheMode()
    {
        {
            // The first strip lives in a block of its own: it stores the fold through its button
            // and is destroyed before a second strip of the same name opens the group.
            auto writer = makeStrip();
            mWorkspace->open({ writer.get() });
            navigation(writer.get())->click();
        }
        auto strip = makeStrip();
        TripleRecorder rec(strip.get());
        mWorkspace->open({ strip.get() });
        QCOMPARE(strip->navigationDisplayMode(), 1);
        QCOMPARE(strip->minimumWidth(), 160);
        QVERIFY(rightPartShown(strip.get()));
        // The mode itself is absent from the list; all that is sent about the fold is the Resize
        // request at the front.
        QCOMPARE(rec.attributes(),
                 (QStringList { "Resize", "ReverbChannel", "ReverbType", "DryWet", "MUTE", "Room", "Decay" }));
    }

    // Only a stored fold is shown; a toggle or another number opens folded in.
    void storedModesOpenAsAFold_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("width");
        QTest::newRow("folded out") << "1" << 1 << 160;
        QTest::newRow("folded in") << "0" << 0 << 88;
        // setNavigationDisplayMode takes -1 as a request to toggle, so as a stored value it names
        // no fold.
        QTest::newRow("toggle") << "-1" << 0 << 88;
        QTest::newRow("beyond the folds") << "2" << 0 << 88;
        QTest::newRow("not a number") << "wide" << 0 << 88;
    }
    void storedModesOpenAsAFold()
    {
        QFETCH(QString, stored);
        QFETCH(int, mode);
        QFETCH(int, width);
        {
            auto writer = makeStrip();
            mWorkspace->open({ writer.get() });
            // The button stores 0 or 1, so the other numbers and the word have to be written
            // directly.
            writer->saveValue("NavigationDisplayMode", stored);
        }
        auto strip = makeStrip();
        mWorkspace->open({ strip.get() });
        QCOMPARE(strip->navigationDisplayMode(), mode);
        QCOMPARE(strip->minimumWidth(), width);
        QCOMPARE(rightPartShown(strip.get()), mode == 1);
    }

    void theCurrentModeAgainDoesNothing()
    {
        auto strip = makeStrip();
        mWorkspace->open({ strip.get() });
        TripleRecorder rec(strip.get());
        // Opening a new group has already set 0, so this is no change and asks for no layout.
        strip->setNavigationDisplayMode(0);
        QCOMPARE(rec.triples(), Triples {});
        strip->setNavigationDisplayMode(1);
        // The second call must not double the one kResize expected below.
        strip->setNavigationDisplayMode(1);
        QCOMPARE(rec.take(), Triples { kResize });
        // -1 switches to the other fold, here from 1 to 0.
        strip->setNavigationDisplayMode(-1);
        QCOMPARE(strip->navigationDisplayMode(), 0);
        // Setting the mode stores nothing: only the button does.
        QCOMPARE(mWorkspace->stored(kName, "NavigationDisplayMode").toInt(), 0);
    }

    // Folded out, the right part starts at 69 and ends at 160 while the left part ends at 80, so
    // the two overlap by 11 pixels. Folded in, they meet at 80 and the right part is just as wide
    // as the tab.
    void bothFoldsLayTheTwoPartsOut_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("left");
        QTest::addColumn<QRect>("right");
        QTest::addColumn<QRect>("tab");
        // Below the name row (8 % of the height) at the strip's right edge, the
        // tab is 15 % of the height high but never less than its 35 pixels.
        QTest::newRow("folded out") << 1 << QSize(160, 220) << QRect(0, 0, 80, 220) << QRect(69, 0, 91, 220)
                                    << QRect(152, 17, 8, 35);
        // At height 220 the tab starts at 17, cut down from 17.6, and 15 % would be 33, so the
        // minimum of 35 counts.
        QTest::newRow("folded in") << 0 << QSize(88, 220) << QRect(0, 0, 80, 220) << QRect(80, 0, 8, 220)
                                   << QRect(80, 17, 8, 35);
        // At height 440 the tab starts at 35, cut down from 35.2, and 15 % gives 66, which is now
        // above the minimum. The widths double with the strip.
        QTest::newRow("folded in, twice the size") << 0 << QSize(176, 440) << QRect(0, 0, 160, 440)
                                                   << QRect(160, 0, 16, 440) << QRect(160, 35, 16, 66);
    }
    void bothFoldsLayTheTwoPartsOut()
    {
        QFETCH(int, mode);
        QFETCH(QSize, size);
        QFETCH(QRect, left);
        QFETCH(QRect, right);
        QFETCH(QRect, tab);
        auto strip = makeStrip();
        // Comes before resize because a strip starts with a minimum width of 160 and resize does
        // not go below the minimum; folding in first lowers it to 88.
        strip->setNavigationDisplayMode(mode);
        strip->resize(size);
        // The strip is not shown, so rendering it once makes Qt carry out the pending resize and
        // layout before the geometries are read. The picture itself is dropped.
        strip->grab();
        QCOMPARE(strip->findChild<QWidget*>("frameLeft")->geometry(), left);
        QCOMPARE(strip->findChild<QWidget*>("frameRight")->geometry(), right);
        QPushButton* button = navigation(strip.get());
        // Mapped to the strip because a widget's own geometry is relative to its direct parent,
        // which need not be the strip.
        QCOMPARE(QRect(button->mapTo(strip.get(), QPoint(0, 0)), button->size()), tab);
        // The name field is as wide as the left part alone, also when the strip is folded out.
        QCOMPARE(strip->nameField()->width(), left.width());
    }

    // newInstance without arguments needs an invokable constructor that can be called with none
    // and returns null otherwise, which the check on the cast result catches. The caller owns the
    // new object. Nothing is loaded and no mode is set, so the minimum size is that of the
    // folded-out strip.
    void canBeMadeByItsMetaType()
    {
        std::unique_ptr<QObject> made(EffectS1M2::staticMetaObject.newInstance());
        auto* strip = qobject_cast<EffectS1M2*>(made.get());
        QVERIFY(strip);
        QVERIFY(strip->objectName().isEmpty());
        QVERIFY(!strip->parent());
        QCOMPARE(strip->minimumSize(), QSize(160, 220));
        QVERIFY(QMetaType::fromType<EffectS1M2*>().isValid());
    }

    void labelsAreTheSameInBothLanguages()
    {
        auto strip = makeStrip();
        // The language change is handed over directly, since this test opens no workspace. The
        // labels have to keep their English words afterwards.
        strip->settingsChanged(kName, "Language", "Chinese");
        const QList<QPair<const char*, const char*>> labels {
            { "labelWet", "Wet" },   { "labelDry", "Dry" },   { "labelMin", "Min" },     { "labelMax", "Max" },
            { "labelRate", "Rate" }, { "labelDecay", "Decay" }, { "labelSize", "Size" }, { "labelRoom", "Room" },
            { "labelSmall", "Small" }, { "labelLarge", "Large" }
        };
        for (const auto& [name, text] : labels)
            QCOMPARE(strip->findChild<QLabel*>(name)->text(), QString(text));
    }

    // The noise-cancel strip beside the reverb strip folded in and out, at
    // the design height and taller, with names in the language of the sheet.
    void contactSheet()
    {
        // The pictures are for looking at, so a run without a directory for them skips this test.
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("QUORVIX_SCREENSHOT_DIR is not set");
        for (const QString language : { "English", "Chinese" }) {
            const bool chinese = language == "Chinese";
            // Owns the strips through their common base. items and observers hold plain pointers
            // to them, so the strips must live until the sheet is saved; moving a unique_ptr into
            // the vector leaves those pointers valid.
            std::vector<std::unique_ptr<EffectStrip>> strips;
            QList<ScreenshotItem> items;
            QList<WorkspaceObserver*> observers;
            for (const int height : { 220, 330 }) {
                // Widths grow with the height: at 330 the scale is 1.5, which turns the widths
                // 100, 88 and 160 into 150, 132 and 240.
                const float scale = height / 220.0f;
                // Height and language are part of the name, as in Effect_NC330Chinese, so each
                // strip has a group of its own in the one workspace that both sheets share.
                auto nc = std::make_unique<EffectS1M1>(nullptr, QString("Effect_NC%1%2").arg(height).arg(language));
                nc->setChannelNameDefault(chinese ? "降噪" : "NC");
                nc->resize(int(100 * scale), height);
                auto folded = std::make_unique<EffectS1M2>(nullptr, QString("Effect_RevIn%1%2").arg(height).arg(language));
                auto open = std::make_unique<EffectS1M2>(nullptr, QString("Effect_RevOut%1%2").arg(height).arg(language));
                for (EffectS1M2* reverb : { folded.get(), open.get() })
                    reverb->setChannelNameDefault(chinese ? "混响" : "Reverb");
                // Still held at the starting minimum width of 160, which is why the width is set
                // again after open.
                folded->resize(int(88 * scale), height);
                open->resize(int(160 * scale), height);
                items << ScreenshotItem { QString("EffectS1M1 %1").arg(height), nc.get() }
                      << ScreenshotItem { QString("EffectS1M2 in %1").arg(height), folded.get() }
                      << ScreenshotItem { QString("EffectS1M2 out %1").arg(height), open.get() };
                strips.push_back(std::move(nc));
                strips.push_back(std::move(folded));
                strips.push_back(std::move(open));
            }
            for (auto& strip : strips) {
                strip->setEnableState(true);
                strip->setFont(GlobalFont::instance().getFont());
                strip->settingsChanged(strip->objectName(), "Language", language);
                observers << strip.get();
            }
            // The new groups load folded in, which lowers the minimum width of the reverb strips
            // to 88. The narrow ones are then sized in proportion, 88 * 330 / 220 = 132 for the
            // taller one, and the others keep their width.
            mWorkspace->open(observers);
            // Loaded folded in, a strip may be as narrow as its folded width.
            for (auto& strip : strips)
                strip->resize(strip->objectName().startsWith("Effect_RevIn") ? strip->minimumWidth() * strip->height() / 220
                                                                             : strip->width(),
                              strip->height());
            for (auto& strip : strips) {
                strip->findChild<VolumeMeterS1M1*>("widgetVolumeMeter")->setVolume(-180);
                // The cast tells a reverb strip from a noise-cancel strip, as their buttons and
                // dials differ.
                if (auto* reverb = qobject_cast<EffectS1M2*>(strip.get())) {
                    // Channel and type are separate choices in one widget, so each needs its own
                    // click.
                    clusterButton(reverb, "widgetPushButtonGroup1", "IN1")->click();
                    clusterButton(reverb, "widgetPushButtonGroup1", "STU")->click();
                    turn(dial(reverb, "widgetDial"), 40);
                    turn(dial(reverb, "widgetDialRoom"), 20);
                    turn(dial(reverb, "widgetDialDecay"), 35);
                    // New groups open folded in, so the strip to be drawn folded out is switched
                    // here by its button.
                    if (reverb->objectName().startsWith("Effect_RevOut"))
                        navigation(reverb)->click();
                } else {
                    clusterButton(strip.get(), "widgetPushButtonGroup1", "IN12")->click();
                    clusterButton(strip.get(), "widgetPushButtonGroup1", "NC2")->click();
                    clusterButton(strip.get(), "widgetPushButtonGroup2", "MUTE")->click();
                    turn(dial(strip.get(), "widgetDial"), -12);
                }
            }
            // Saved inside the loop, while the strips of this language still exist; an empty
            // result counts as a failure.
            QVERIFY(!saveContactSheet(items, "effect-strips-" + language.toLower(), 3).isEmpty());
        }
    }
};

// Makes the main function with the application object that widgets need. The moc output is
// included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TestEffectS1M2)
#include "tst_effects1m2.moc"
