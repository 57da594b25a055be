/*
 * Drives the volume meter widgets through their level setters and checks the state of bars, clip
 * lamps and peak numbers afterwards. A rise shows inside the setter call, while a fall only moves
 * the bar's target and needs ticks to become visible. Time is mostly replaced by two helpers:
 * tick() steps the fall by hand and expire() ends a hold, so such tests need no event loop. Tests
 * that wait run the real timers or need an exposed window for mouse input. Falling meters register
 * with one process-wide clock, so its state carries over from one test to the next.
 */
#include "widgets/display/MeterClock.h"
#include "widgets/display/VolumeMeterS1M1.h"
#include "widgets/display/VolumeMeterS1M2.h"
#include "widgets/display/VolumeMeterS1M3.h"
#include "widgets/display/VolumeMeterS1M4.h"
#include "widgets/display/VolumeMeterS1M5.h"
#include "widgets/display/VolumeMeterS1M6.h"
#include "widgets/display/VolumeMeterS1M7.h"
#include "widgets/display/VolumeMeterS1M8.h"
#include "widgets/display/VolumeMeterS2M1.h"

#include <QApplication>
#include <QTest>

#include <climits>

// The level rules every meter shares: input in tenths of a dB, the clip code,
// the fall one dB per tick, the peak number's hold and the clip lamp.
class TestLevelMeters : public QObject
{
    Q_OBJECT

private:
    static bool falling(const LevelMeter& meter)
    {
        return meter.isAnimating();
    }

    // What a single-shot hold timer does when it fires: it stops, then its slot runs.
    template <class Meter, class Owner>
    static void expire(Meter& meter, const QTimer& timer, void (Owner::*slot)())
    {
        // holdTimer() gives read-only access, hence the cast. Stopping comes first so that the
        // slot finds the timer inactive, as it would after a real timeout. Owner is a separate
        // template parameter because the slot may belong to a base class of the meter, as when a
        // VolumeMeterS1M6 is passed a VolumeMeterS1M1 slot.
        const_cast<QTimer&>(timer).stop();
        (meter.*slot)();
    }

    // Calls the tick slot directly. The event loop does not run in between, so the real clock
    // cannot add steps and the count is exact: 29 calls take a bar from -30 to -59.
    static void tick(LevelMeter& meter, int times)
    {
        for (int i = 0; i < times; ++i)
            meter.in_mTimerMeter_timeout();
    }

private slots:
    void inputRule_data()
    {
        // level is the raw setter input, shown the target in whole dB after rounding down and
        // clamping, lit the clip lamp. For example -125 is -12.5 dB and becomes -13, while INT_MIN
        // must end at the floor of -60. Rows above 1 expect the earlier -30 to stay.
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("lit");
        QTest::newRow("-0.1 dB") << -1 << -1 << false;
        QTest::newRow("-0.5 dB rounds down") << -5 << -1 << false;
        QTest::newRow("-12.5 dB") << -125 << -13 << false;
        QTest::newRow("0 dB") << 0 << 0 << false;
        QTest::newRow("-59.9 dB") << -599 << -60 << false;
        QTest::newRow("-60 dB") << -600 << -60 << false;
        QTest::newRow("-500 dB") << -5000 << -60 << false;
        QTest::newRow("lowest int") << INT_MIN << -60 << false;
        QTest::newRow("clip code") << 1 << 0 << true;
        QTest::newRow("2 ignored") << 2 << -30 << false;
        QTest::newRow("highest int ignored") << INT_MAX << -30 << false;
    }
    void inputRule()
    {
        QFETCH(int, level);
        QFETCH(int, shown);
        QFETCH(bool, lit);
        // Every member takes a level through the same rule: try one of each kind.
        VolumeMeterS1M1 mono;
        VolumeMeterS2M1 horizontal;
        VolumeMeterS1M2 stereo;
        VolumeMeterS1M8 stereoSixty;
        // Start from -30 rather than from the floor, so that an ignored level can be told apart
        // from one that was clamped to -60.
        mono.setVolume(-300);
        horizontal.setVolume(-300);
        stereo.setVolumeRight(-300);
        stereoSixty.setVolumeLeft(-300);
        mono.setVolume(level);
        horizontal.setVolume(level);
        stereo.setVolumeRight(level);
        stereoSixty.setVolumeLeft(level);
        const bool ignored = level > 1;
        for (auto [meter, channel] : { std::pair<LevelMeter*, int> { &mono, 0 }, { &horizontal, 0 },
                                       { &stereo, 1 }, { &stereoSixty, 0 } }) {
            const char* name = meter->metaObject()->className();
            // target() moves at once in both directions, but displayed() has had no tick yet. A
            // row such as -600 therefore has target -60 and still displays -30, which is why the
            // next check takes the higher of shown and -30.
            QVERIFY2(meter->bar(channel).target() == (ignored ? -30 : shown), name);
            QVERIFY2(meter->bar(channel).displayed() == std::max(shown, -30), name);
            QVERIFY2(meter->lamp(channel).isLit() == lit, name);
        }
        // The channels not addressed must still be at the floor; a setter writing to the wrong
        // side would show here.
        QCOMPARE(stereo.bar(0).displayed(), -60);
        QCOMPARE(stereoSixty.bar(1).displayed(), -60);
    }

    void ninetyScaleFloor_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("shown");
        QTest::newRow("-30 dB") << -300 << -30;
        QTest::newRow("-89.9 dB") << -899 << -90;
        QTest::newRow("-95 dB") << -950 << -90;
        QTest::newRow("-0.5 dB") << -5 << -1;
        QTest::newRow("clip code") << 1 << 0;
    }
    void ninetyScaleFloor()
    {
        QFETCH(int, level);
        QFETCH(int, shown);
        // New meters on this scale start at -90, so a higher level is a rise and displays without
        // ticks. Both -899 and -950 end at -90, the first by rounding down and the second by
        // clamping.
        VolumeMeterS1M7 stereo;
        stereo.setVolumeLeft(level);
        QCOMPARE(stereo.bar(0).displayed(), shown);
        QCOMPARE(stereo.bar(1).displayed(), -90);
        VolumeMeterS1M4 single;
        // Setting the gained level alone reaches bar 1 and lamp 1 and must leave bar 0 at the
        // floor.
        single.setVolumeGained(level);
        QCOMPARE(single.bar(1).displayed(), shown);
        QCOMPARE(single.lamp(1).isLit(), level == 1);
        QCOMPARE(single.bar(0).displayed(), -90);
    }

    void fallTakesOneTickPerDecibel()
    {
        VolumeMeterS1M1 meter;
        QVERIFY(!falling(meter));
        meter.setVolume(-300);
        QCOMPARE(meter.bar(0).displayed(), -30);
        // A rise from -60 to -30 is shown immediately, so there is nothing to animate.
        QVERIFY(!falling(meter));
        meter.setVolume(-600);
        QCOMPARE(meter.bar(0).displayed(), -30);
        QVERIFY(falling(meter));
        tick(meter, 29);
        QCOMPARE(meter.bar(0).displayed(), -59);
        QVERIFY(falling(meter));
        tick(meter, 1);
        QCOMPARE(meter.bar(0).displayed(), -60);
        QVERIFY2(!falling(meter), "a meter at rest stops its fall timer");
        // Surplus ticks must not push a resting bar below its target.
        tick(meter, 5);
        QCOMPARE(meter.bar(0).displayed(), -60);
    }

    void fallStopsAtTheTarget()
    {
        VolumeMeterS1M1 meter;
        meter.setVolume(0);
        meter.setVolumeBack(-100);
        meter.setVolume(-50);
        meter.setVolumeBack(-130);
        // Both bars fall under the same tick: bar 0 goes from 0 to -3, and bar 1 from -10 to its
        // target of -13. Two more ticks bring bar 0 to -5 while bar 1 stays put, and the animation
        // ends when the last bar arrives.
        tick(meter, 3);
        QCOMPARE(meter.bar(0).displayed(), -3);
        QCOMPARE(meter.bar(1).displayed(), -13);
        tick(meter, 2);
        QCOMPARE(meter.bar(0).displayed(), -5);
        QCOMPARE(meter.bar(1).displayed(), -13);
        QVERIFY(!falling(meter));
        // A rise during the fall shows at once.
        meter.setVolume(-600);
        // Ten ticks take the bar from -5 to -15, so the following -10 is a rise even though it
        // lies below the earlier level.
        tick(meter, 10);
        meter.setVolume(-100);
        QCOMPARE(meter.bar(0).displayed(), -10);
    }

    void realTimerFallsAndStops()
    {
        VolumeMeterS1M8 meter;
        // Raise first, then lower: setting the floor on a new meter would cause no fall. The ten
        // steps from -50 to -60 are then made by the real clock while QTRY_COMPARE runs the event
        // loop.
        meter.setVolumeLeft(-500);
        meter.setVolumeLeft(-600);
        QVERIFY(falling(meter));
        QTRY_COMPARE(meter.bar(0).displayed(), -60);
        QTRY_VERIFY(!falling(meter));
    }

    void metersShareOneClockThatStopsAtRest()
    {
        MeterClock& clock = MeterClock::instance();
        // The clock outlives the individual tests, so wait until it is at rest before counting
        // meters.
        QTRY_VERIFY(!clock.isRunning());
        VolumeMeterS1M8 stereo;
        VolumeMeterS1M1 mono;
        stereo.setVolumeLeft(-500);
        stereo.setVolumeLeft(-600);
        mono.setVolume(-100);
        mono.setVolume(-600);
        QCOMPARE(clock.meterCount(), 2);
        QVERIFY(clock.isRunning());
        {
            // A meter destroyed in mid-fall has to leave the clock, otherwise the clock would go
            // on ticking a dead object. The inner scope ends its life while the other two are
            // still falling.
            VolumeMeterS1M1 gone;
            gone.setVolume(-100);
            gone.setVolume(-600);
            QCOMPARE(clock.meterCount(), 3);
        }
        QCOMPARE(clock.meterCount(), 2);
        // The stereo meter has 10 dB to fall and the mono meter 50, so the clock must keep running
        // for the second after the first has finished.
        QTRY_VERIFY(!clock.isRunning());
        QCOMPARE(stereo.bar(0).displayed(), -60);
        QCOMPARE(mono.bar(0).displayed(), -60);
        QCOMPARE(clock.meterCount(), 0);
    }

    void peakNumberHoldsTheHighest()
    {
        VolumeMeterS1M1 meter;
        QCOMPARE(meter.readout(0).number(), -60);
        meter.setVolume(-30);
        QCOMPARE(meter.readout(0).number(), -3);
        QVERIFY(meter.readout(0).holdTimer().isActive());
        // After five ticks the bar has gone from -3 to -8. Repeating the level offers that lower
        // value to the peak number, which must keep -3 because the hold is still running.
        meter.setVolume(-400);
        tick(meter, 5);
        meter.setVolume(-400);
        QCOMPARE(meter.readout(0).number(), -3);
        // The hold ends: the number shows the level displayed at that moment...
        expire(meter, meter.readout(0).holdTimer(), &VolumeMeterS1M1::in_timerText_timeout);
        QCOMPARE(meter.readout(0).number(), -8);
        // A tick moves the bar to -10 but does not touch the number; that is updated by a setter
        // call or by the end of the hold.
        tick(meter, 2);
        QCOMPARE(meter.readout(0).number(), -8);
        // ...and follows each new value while no hold runs.
        meter.setVolume(-400);
        QCOMPARE(meter.readout(0).number(), -10);
        QVERIFY(!meter.readout(0).holdTimer().isActive());
        // Rising from -10 to -8 is a new peak, so it starts a hold, unlike the lower value just
        // before it.
        meter.setVolume(-80);
        QCOMPARE(meter.readout(0).number(), -8);
        QVERIFY(meter.readout(0).holdTimer().isActive());
    }

    void peakHoldsForTwoSeconds()
    {
        VolumeMeterS1M2 meter;
        meter.setVolumeLeft(-30);
        meter.setVolumeLeft(-400);
        QCOMPARE(meter.readout(0).number(), -3);
        QCOMPARE(meter.readout(0).holdTimer().interval(), 2000);
        // The real hold timer ends the hold: the number then shows where the
        // falling bar had got to.
        QTRY_VERIFY_WITH_TIMEOUT(!meter.readout(0).holdTimer().isActive(), 10000);
        // The exact number depends on timing, so only its limits are checked: the bar has left -3
        // and cannot pass its target of -40.
        QVERIFY(meter.readout(0).number() < -3);
        QVERIFY(meter.readout(0).number() >= -40);
        QCOMPARE(meter.readout(1).number(), -60);
    }

    void peakFollowsTheHigherBar()
    {
        VolumeMeterS1M6 meter;
        meter.setVolume(-100);
        // End the hold first; otherwise -10 would stay because it is held, and the test would not
        // show that the number follows the higher of the two bars.
        expire(meter, meter.readout(0).holdTimer(), &VolumeMeterS1M1::in_timerText_timeout);
        meter.setVolumeBack(-400);
        QCOMPARE(meter.readout(0).number(), -10);
        meter.setVolumeBack(-50);
        QCOMPARE(meter.readout(0).number(), -5);
        QCOMPARE(meter.bar(1).displayed(), -5);
    }

    void peakColours_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QColor>("colour");
        // The rows sit on both sides of each colour change: 0 against -1, and -8 against -9. The
        // clip code counts as 0 dB.
        QTest::newRow("clip") << 1 << QColor(246, 72, 71);
        QTest::newRow("0 dB") << 0 << QColor(246, 72, 71);
        QTest::newRow("-1 dB") << -10 << QColor(186, 113, 68);
        QTest::newRow("-8 dB") << -80 << QColor(186, 113, 68);
        QTest::newRow("-9 dB") << -90 << QColor(161, 161, 161);
        QTest::newRow("floor") << -600 << QColor(161, 161, 161);
    }
    void peakColours()
    {
        QFETCH(int, level);
        QFETCH(QColor, colour);
        VolumeMeterS1M1 meter;
        meter.setVolume(level);
        QCOMPARE(meter.readout(0).colour(), colour);
    }

    void clipLampHoldsFiveSeconds()
    {
        VolumeMeterS1M1 meter;
        meter.setVolume(1);
        QVERIFY(meter.lamp(0).isLit());
        QCOMPARE(meter.bar(0).displayed(), 0);
        QCOMPARE(meter.readout(0).number(), 0);
        QCOMPARE(meter.lamp(0).holdTimer().interval(), 5000);
        QVERIFY(meter.lamp(0).holdTimer().isActive());
        // The bar stays full until a lower value arrives.
        tick(meter, 10);
        // The clip code also sets the target to 0, so ticks have nothing to lower.
        QCOMPARE(meter.bar(0).displayed(), 0);
        expire(meter, meter.lamp(0).holdTimer(), &VolumeMeterS1M1::in_timerClip_timeout);
        QVERIFY(!meter.lamp(0).isLit());
        // The second level shares the lamp.
        meter.setVolumeBack(1);
        QVERIFY(meter.lamp(0).isLit());
    }

    void doubleClickClearsTheLamp_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("onLamp");
        QTest::addColumn<bool>("litAfter");
        // The button travels as an int and is cast back to Qt::MouseButton when the click is sent.
        QTest::newRow("left on the lamp") << int(Qt::LeftButton) << true << false;
        QTest::newRow("right on the lamp") << int(Qt::RightButton) << true << true;
        QTest::newRow("left elsewhere") << int(Qt::LeftButton) << false << true;
    }
    void doubleClickClearsTheLamp()
    {
        QFETCH(int, button);
        QFETCH(bool, onLamp);
        QFETCH(bool, litAfter);
        VolumeMeterS1M1 column;
        VolumeMeterS1M6 mirrored;
        VolumeMeterS2M1 horizontal;
        // The lamps are lit before the windows are shown, so their five-second holds are already
        // running. The loop must finish within that time, or a lamp goes dark without a click.
        column.setVolume(1);
        mirrored.setVolume(1);
        horizontal.setVolume(1);
        horizontal.resize(300, 40);
        for (LevelMeter* meter : std::initializer_list<LevelMeter*> { &column, &mirrored, &horizontal }) {
            if (meter != &horizontal)
                meter->resize(60, 300);
            meter->show();
            // The lamp and bar rectangles are read after the resize and exposure, so the click
            // lands where the meter has actually laid them out.
            QVERIFY(QTest::qWaitForWindowExposed(meter));
            const QRect lamp = meter->lamp(0).rect();
            QVERIFY(!lamp.isEmpty());
            const QPoint at = onLamp ? lamp.center() : meter->bar(0).barRect().center();
            QTest::mouseDClick(meter, Qt::MouseButton(button), {}, at);
            QVERIFY2(meter->lamp(0).isLit() == litAfter, meter->metaObject()->className());
            // The hold keeps running; its end finds the lamp already dark.
            QVERIFY(meter->lamp(0).holdTimer().isActive());
        }
    }

    void stereoLampsAreSeparate()
    {
        VolumeMeterS1M7 meter;
        meter.resize(80, 300);
        meter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&meter));
        meter.setVolumeLeft(1);
        meter.setVolumeRight(1);
        QTest::mouseDClick(&meter, Qt::LeftButton, {}, meter.lamp(1).rect().center());
        QVERIFY(meter.lamp(0).isLit());
        QVERIFY(!meter.lamp(1).isLit());
        // Lamp 1 was cleared by the click and lamp 0 by its own timer slot, so neither way of
        // clearing affects the other side.
        expire(meter, meter.lamp(0).holdTimer(), &VolumeMeterS1M7::in_timerClipLeft_timeout);
        QVERIFY(!meter.lamp(0).isLit());
    }

    void originAndGained_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("gain");
        QTest::addColumn<int>("origin");
        QTest::addColumn<int>("gained");
        QTest::addColumn<bool>("originLit");
        QTest::addColumn<bool>("gainedLit");
        // origin is the level itself and gained is the level plus the gain in whole dB, both
        // clamped to -90..0. So -20 with +6 gives -14, and -20 with -90 gives -110, shown as -90.
        // A sum above 0 lights the gained lamp.
        QTest::newRow("-20 dB, unity") << -200 << 0 << -20 << -20 << false << false;
        QTest::newRow("-20 dB, +6") << -200 << 6 << -20 << -14 << false << false;
        QTest::newRow("-20 dB, muted") << -200 << -90 << -20 << -90 << false << false;
        QTest::newRow("0 dB, +1 clips the gained bar") << 0 << 1 << 0 << 0 << false << true;
        QTest::newRow("0 dB, unity") << 0 << 0 << 0 << 0 << false << false;
        // The clip code enters the sum as 1, so a gain of -6 gives -5 and the gained lamp stays
        // dark while the origin lamp lights.
        QTest::newRow("clip code, -6") << 1 << -6 << 0 << -5 << true << false;
        QTest::newRow("clip code, unity") << 1 << 0 << 0 << 0 << true << true;
        QTest::newRow("-95 dB below the floor") << -950 << 0 << -90 << -90 << false << false;
        QTest::newRow("-0.5 dB rounds down") << -5 << 0 << -1 << -1 << false << false;
        QTest::newRow("huge gain") << -300 << INT_MAX << -30 << 0 << false << true;
        // -30 plus INT_MIN does not fit in an int, so this row requires the sum to be limited or
        // widened before it is clamped to the floor.
        QTest::newRow("huge cut") << -300 << INT_MIN << -30 << -90 << false << false;
        QTest::newRow("ignored") << 2 << 0 << -90 << -90 << false << false;
    }
    void originAndGained()
    {
        QFETCH(int, level);
        QFETCH(int, gain);
        QFETCH(int, origin);
        QFETCH(int, gained);
        QFETCH(bool, originLit);
        QFETCH(bool, gainedLit);
        VolumeMeterS1M4 left;
        VolumeMeterS1M5 right;
        VolumeMeterS1M3 stereo;
        left.setVolume(level, gain);
        right.setVolume(level, gain);
        stereo.setVolumeRight(level, gain);
        // Bars and lamps come in pairs, origin then gained. The stereo meter keeps its left pair
        // at 0 and 1 and its right pair at 2 and 3, hence the first index of 2.
        for (auto [meter, first] : { std::pair<LevelMeter*, int> { &left, 0 }, { &right, 0 }, { &stereo, 2 } }) {
            const char* name = meter->metaObject()->className();
            QVERIFY2(meter->bar(first).displayed() == origin, name);
            QVERIFY2(meter->bar(first + 1).displayed() == gained, name);
            QVERIFY2(meter->lamp(first).isLit() == originLit, name);
            QVERIFY2(meter->lamp(first + 1).isLit() == gainedLit, name);
        }
        // The right pair leaves the left bars alone.
        QCOMPARE(stereo.bar(0).displayed(), -90);
        QCOMPARE(stereo.bar(1).displayed(), -90);
        QVERIFY(!stereo.lamp(0).isLit() && !stereo.lamp(1).isLit());
    }

    void resetLetsBothBarsFall()
    {
        VolumeMeterS1M4 meter;
        meter.setVolume(-100, 0);
        meter.resetVolume();
        QVERIFY(falling(meter));
        // With unity gain both bars start at -10 and need 80 ticks to reach -90; one tick short
        // they must read -89.
        tick(meter, 79);
        QCOMPARE(meter.bar(0).displayed(), -89);
        QCOMPARE(meter.bar(1).displayed(), -89);
        tick(meter, 1);
        QCOMPARE(meter.bar(0).displayed(), -90);
        QCOMPARE(meter.bar(1).displayed(), -90);
        QVERIFY(!falling(meter));

        VolumeMeterS1M3 stereo;
        stereo.setVolumeLeft(-100, 0);
        stereo.setVolumeRight(-100, 0);
        // Resetting the right side must not lower the left pair, which stays at -10 through the
        // same 80 ticks.
        stereo.resetVolumeRight();
        tick(stereo, 80);
        QCOMPARE(stereo.bar(0).displayed(), -10);
        QCOMPARE(stereo.bar(1).displayed(), -10);
        QCOMPARE(stereo.bar(2).displayed(), -90);
        QCOMPARE(stereo.bar(3).displayed(), -90);
    }

    void hiddenGainedLampStillClears()
    {
        VolumeMeterS1M5 meter;
        meter.resize(60, 300);
        meter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&meter));
        meter.setGainedHidden(true);
        // 0 dB with +3 gain exceeds full scale, so the gained lamp lights although that bar is
        // hidden. Its rectangle must still accept the double click.
        meter.setVolume(0, 3);
        QVERIFY(meter.lamp(1).isLit());
        QTest::mouseDClick(&meter, Qt::LeftButton, {}, meter.lamp(1).rect().center());
        QVERIFY(!meter.lamp(1).isLit());
    }

    void lampTimersEndTheirOwnLamps()
    {
        VolumeMeterS1M3 meter;
        // The second pass sends the clip code while the lamps are lit and their holds are running,
        // so the repeat must not mix up which timer belongs to which lamp.
        for (int i = 0; i < 2; ++i) {
            meter.setVolumeLeft(1, 0);
            meter.setVolumeRight(1, 0);
        }
        // Ending the holds of lamps 3 and 0 and leaving 1 and 2 lit exposes a slot tied to the
        // wrong channel or the wrong half of a pair.
        expire(meter, meter.lamp(3).holdTimer(), &VolumeMeterS1M3::in_timerClipRightGained_timeout);
        expire(meter, meter.lamp(0).holdTimer(), &VolumeMeterS1M3::in_timerClipLeftOrigin_timeout);
        QCOMPARE(meter.lamp(0).isLit(), false);
        QCOMPARE(meter.lamp(1).isLit(), true);
        QCOMPARE(meter.lamp(2).isLit(), true);
        QCOMPARE(meter.lamp(3).isLit(), false);
    }
};

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file, and its private slots are found through
// that output.
QTEST_MAIN(TestLevelMeters)
#include "tst_levelmeters.moc"
