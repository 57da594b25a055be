/*
 * Checks how MUTE follows SOLO across strips that share one counter of active solos. A SoloStrip
 * keeps its states in arrays, passes a press to the handlers of the Solo base and stores the value
 * when the handler returns true. SoloBand listens to soloStateChanged, moves the counter and has
 * its strips derive their MUTE again when the counter leaves or reaches zero. The strips read the
 * counter through a pointer, so tests with a band declare it before the strips and call take
 * before the first press.
 */
#include "strips/Solo.h"

#include <QHash>
#include <QList>
#include <QTest>

#include <memory>

// A strip as the real ones use Solo: its SOLO handler runs soloChanged and
// stores SOLO; its MUTE handler runs muteChanged, stores MUTE only when
// allowed and always applies (here: records the MUTE sent).
class SoloStrip : public Solo
{
    Q_OBJECT

public:
    // The values double as indexes 0 to 2 into mSolo and mMute, so the order here and the array
    // size of three belong together.
    enum Side { Main, Left, Right };

    SoloStrip(const QString& name, bool stereo = false)
        : mStereo(stereo)
    {
        setObjectName(name);
    }

    // The show overrides only write the state. No handler runs and nothing is stored or sent, so
    // the base can correct what a strip shows without starting another round.
    void showSolo(bool state) override { mSolo[Main] = state; }
    void showSoloLeft(bool state) override { showSide(mSolo, Left, state); }
    void showSoloRight(bool state) override { showSide(mSolo, Right, state); }
    void showMute(bool state) override { mMute[Main] = state; }
    void showMuteLeft(bool state) override { showSide(mMute, Left, state); }
    void showMuteRight(bool state) override { showSide(mMute, Right, state); }
    void pressSolo(bool state) override { pressSoloOn(Main, state); }
    void pressSoloLeft(bool state) override { pressSoloOn(Left, state); }
    void pressSoloRight(bool state) override { pressSoloOn(Right, state); }
    void pressMute(bool state) override { pressMuteOn(Main, state); }
    void pressMuteLeft(bool state) override { pressMuteOn(Left, state); }
    void pressMuteRight(bool state) override { pressMuteOn(Right, state); }
    bool isSolo() const override { return mSolo[Main]; }
    bool isSoloLeft() const override { return mSolo[Left]; }
    bool isSoloRight() const override { return mSolo[Right]; }
    bool isMute() const override { return mMute[Main]; }
    bool isMuteLeft() const override { return mMute[Left]; }
    bool isMuteRight() const override { return mMute[Right]; }

    // The workspace of the strip and the MUTEs it sent.
    QHash<QString, bool> stored;
    // Holds the main MUTE only, in the order sent; side presses add nothing.
    QList<bool> sentMutes;

private:
    // On a mono strip the side states are never written and keep reading false.
    void showSide(bool* states, Side side, bool state)
    {
        if (mStereo)
            states[side] = state;
    }
    void pressSoloOn(Side side, bool state)
    {
        // Leaves before the handler runs, so a side press on a mono strip neither reaches the
        // counter nor stores anything.
        if (side != Main && !mStereo)
            return;
        // The state must be set first: the handlers take no argument and can only read the new
        // value through the isSolo getters.
        mSolo[side] = state;
        const bool store = side == Main ? soloChanged() : side == Left ? soloLeftChanged() : soloRightChanged();
        if (store)
            stored[key("SOLO", side)] = state;
    }
    void pressMuteOn(Side side, bool state)
    {
        if (side != Main && !mStereo)
            return;
        mMute[side] = state;
        const bool store = side == Main ? muteChanged() : side == Left ? muteLeftChanged() : muteRightChanged();
        // Reads the state again instead of using the argument, because the handler may have
        // changed it through a show or press override.
        if (store)
            stored[key("MUTE", side)] = mMute[side];
        // Sent whether or not it was stored. This is how a MUTE imposed by solo mode becomes
        // visible to a test: an entry here with no "MUTE" in stored.
        if (side == Main)
            sentMutes.append(mMute[Main]);
    }
    // For example "SOLO" with Left gives "SOLO_L", and "MUTE" with Main stays "MUTE".
    static QString key(const char* name, Side side)
    {
        return QString::fromLatin1(name) + (side == Left ? "_L" : side == Right ? "_R" : "");
    }

    bool mStereo;
    bool mSolo[3] = {};
    bool mMute[3] = {};
};

// The band's part: counts every solo report and re-derives every strip when
// solo mode begins or ends.
class SoloBand
{
public:
    // Hands out the address of count and keeps the strip's bare pointer without owning it, so the
    // band must stay in place and the strips must exist whenever a report arrives.
    void take(SoloStrip* strip)
    {
        strip->setSoloCount(&count);
        mStrips.append(strip);
        // The connection is direct, so the counter has moved and the strips are refreshed before
        // the reporting strip's handler continues.
        QObject::connect(strip, &Solo::soloStateChanged, strip, [this](const QString&, bool state) {
            const int before = count;
            count += state ? 1 : -1;
            // Only the steps 0 to 1 and 1 to 0 begin or end solo mode. A step from 1 to 2 changes
            // nothing for the other strips, and the reporting strip settles its own MUTE.
            if ((before == 0) != (count == 0))
                for (SoloStrip* each : std::as_const(mStrips))
                    each->refreshMute();
        });
    }

    int count = 0;

private:
    QList<SoloStrip*> mStrips;
};

class TestSolo : public QObject
{
    Q_OBJECT

private slots:
    void workedSequenceOfThreeStrips()
    {
        SoloBand band;
        SoloStrip x("X"), y("Y"), z("Z");
        for (SoloStrip* strip : { &x, &y, &z })
            band.take(strip);
        // Y carries the user's own MUTE into solo mode.
        y.pressMute(true);
        QCOMPARE(y.stored.value("MUTE"), true);
        // Y is already muted when solo mode begins, so step 1 sends nothing for it, and step 2 can
        // expect exactly one entry, false.
        y.sentMutes.clear();

        // 1. SOLO on X: solo mode begins, Y and Z are silenced; the MUTE
        // imposed on Z is sent but never stored.
        x.pressSolo(true);
        QCOMPARE(band.count, 1);
        QVERIFY(!x.isMute());
        QVERIFY(y.isMute());
        QVERIFY(z.isMute());
        QCOMPARE(z.sentMutes, QList<bool> { true });
        QVERIFY(!z.stored.contains("MUTE"));
        QCOMPARE(x.stored.value("SOLO"), true);

        // 2. SOLO on Y: Y is heard again, its stored MUTE untouched.
        y.pressSolo(true);
        QCOMPARE(band.count, 2);
        QVERIFY(!y.isMute());
        QCOMPARE(y.sentMutes, QList<bool> { false });
        QCOMPARE(y.stored.value("MUTE"), true);

        // 3. The user un-mutes Z: un-muting a silenced strip solos it.
        z.pressMute(false);
        QCOMPARE(band.count, 3);
        QVERIFY(z.isSolo());
        QCOMPARE(z.stored.value("MUTE"), false);
        QCOMPARE(z.stored.value("SOLO"), true);

        // 4. All solos off: solo mode ends and every saved MUTE comes back.
        x.pressSolo(false);
        QCOMPARE(band.count, 2);
        y.pressSolo(false);
        QCOMPARE(band.count, 1);
        // The counter goes from 1 to 0 here, which refreshes all three strips: Y falls back to its
        // own MUTE, X and Z to none.
        z.pressSolo(false);
        QCOMPARE(band.count, 0);
        QVERIFY(!x.isMute());
        QVERIFY(y.isMute());
        QVERIFY(!z.isMute());
        QCOMPARE(y.stored.value("MUTE"), true);
        QCOMPARE(x.sentMutes.last(), false);
        QCOMPARE(y.sentMutes.last(), true);
    }

    void mutingTheLastSoloedStripEndsSoloMode()
    {
        SoloBand band;
        SoloStrip x("X"), y("Y");
        band.take(&x);
        band.take(&y);
        x.pressSolo(true);
        QVERIFY(y.isMute());
        // The press takes back X's solo, so the counter reaches zero and the refresh runs inside
        // this call. X's new MUTE has to survive that refresh.
        x.pressMute(true);
        QCOMPARE(band.count, 0);
        QVERIFY(!x.isSolo());
        QVERIFY(x.isMute());
        QCOMPARE(x.stored.value("MUTE"), true);
        QVERIFY(!y.isMute());
    }

    void deviceMuteAgreeingWithSoloModeStoresNothing()
    {
        SoloBand band;
        SoloStrip x("X"), y("Y");
        band.take(&x);
        band.take(&y);
        x.pressSolo(true);
        // Emptied so that the checks below see only what the device reports would store.
        x.stored.clear();
        y.stored.clear();
        // The device reports what solo mode shows: MUTE = not SOLO.
        y.showMute(true);
        // The handler is called directly, as after a device report. False means there is nothing
        // to store: Y is unsoloed and muted, X soloed and open, just as solo mode has them.
        QVERIFY(!y.muteChanged());
        x.showMute(false);
        QVERIFY(!x.muteChanged());
        QVERIFY(x.stored.isEmpty());
        QVERIFY(y.stored.isEmpty());
        QCOMPARE(band.count, 1);
    }

    void mutePressedOutsideSoloModeIsStoredAndRemembered()
    {
        SoloBand band;
        SoloStrip x("X"), y("Y");
        band.take(&x);
        band.take(&y);
        x.pressMute(true);
        QCOMPARE(x.stored.value("MUTE"), true);
        // Takes the counter from 0 to 1 and back, so X is refreshed twice and must end with the
        // MUTE pressed before.
        y.pressSolo(true);
        y.pressSolo(false);
        QVERIFY(x.isMute());
    }

    void counterNeverSetReadsAsZero()
    {
        SoloStrip strip("X");
        QVERIFY(!strip.isSoloMode());
        strip.pressMute(true);
        QCOMPARE(strip.stored.value("MUTE"), true);
        // Without a counter solo mode never begins, so this solo is stored but does not lift the
        // MUTE.
        strip.pressSolo(true);
        QVERIFY(strip.isMute());
        QCOMPARE(strip.stored.value("SOLO"), true);
    }

    // The rows follow one rule: with the counter at 0 the stored MUTE is shown, otherwise the
    // opposite of SOLO.
    void loadSoloStateShowsWithoutSignals_data()
    {
        QTest::addColumn<int>("counter");
        QTest::addColumn<bool>("solo");
        QTest::addColumn<bool>("mute");
        QTest::addColumn<bool>("shownMute");
        QTest::newRow("counter 0 shows the stored MUTE") << 0 << false << true << true;
        QTest::newRow("counter 0, soloed and unmuted") << 0 << true << false << false;
        QTest::newRow("solo mode silences an unsoloed strip") << 2 << false << false << true;
        QTest::newRow("solo mode opens a soloed, muted strip") << 1 << true << true << false;
    }
    void loadSoloStateShowsWithoutSignals()
    {
        QFETCH(int, counter);
        QFETCH(bool, solo);
        QFETCH(bool, mute);
        SoloStrip strip("X", true);
        strip.setSoloCount(&counter);
        int reports = 0;
        connect(&strip, &Solo::soloStateChanged, this, [&] { ++reports; });
        strip.loadSoloState(true, solo, solo, false, mute, mute, false);
        QCOMPARE(strip.isSolo(), solo);
        QCOMPARE(strip.isSoloLeft(), solo);
        QFETCH(bool, shownMute);
        QCOMPARE(strip.isMute(), shownMute);
        QCOMPARE(strip.isMuteLeft(), shownMute);
        // The right side is loaded unsoloed and unmuted, so it shows MUTE exactly when the counter
        // is not zero.
        QCOMPARE(strip.isMuteRight(), counter != 0);
        QCOMPARE(reports, 0);
        QVERIFY(strip.stored.isEmpty());
        QVERIFY(strip.sentMutes.isEmpty());
        // The saved MUTE is the stored one: it comes back when solo mode ends.
        counter = 0;
        // No band listens here, so the refresh is called by hand after the counter changes.
        strip.refreshMute();
        QCOMPARE(strip.isMute(), mute);
    }

    void linkingWithBothSideSolosOnLowersTheCountByTwo()
    {
        SoloBand band;
        SoloStrip other("T");
        SoloStrip strip("S", true);
        band.take(&other);
        band.take(&strip);
        // Another solo keeps the band in solo mode throughout.
        other.pressSolo(true);
        strip.setLinked(false);
        strip.pressSoloLeft(true);
        strip.pressSoloRight(true);
        QCOMPARE(band.count, 3);
        // If the counter reached zero while linking, the refresh would change the MUTEs and this
        // comparison would fail for another reason.
        const QList<bool> before { strip.isSolo(), strip.isSoloLeft(), strip.isSoloRight(),
                                   strip.isMute(), strip.isMuteLeft(), strip.isMuteRight() };
        strip.setLinked(true);
        // Of the three solos, linking takes out the two sides, 3 - 2 = 1, which leaves the other
        // strip's.
        QCOMPARE(band.count, 1);
        QVERIFY(strip.isLinked());
        const QList<bool> after { strip.isSolo(), strip.isSoloLeft(), strip.isSoloRight(),
                                  strip.isMute(), strip.isMuteLeft(), strip.isMuteRight() };
        QCOMPARE(after, before);
    }

    void unlinkingCountsTheSideSolosInsteadOfTheMainOne()
    {
        SoloBand band;
        SoloStrip strip("S", true);
        band.take(&strip);
        strip.setLinked(true);
        strip.pressSolo(true);
        // Sets the left SOLO without a report, so the count of 1 is still the main solo's alone.
        strip.showSoloLeft(true);
        QCOMPARE(band.count, 1);
        strip.setLinked(false);
        // The left SOLO is counted by its press, the main one taken out.
        QCOMPARE(band.count, 1);
        QVERIFY(strip.isSolo());
        QVERIFY(strip.isSoloLeft());
    }
};

QTEST_MAIN(TestSolo)
#include "tst_solo.moc"
