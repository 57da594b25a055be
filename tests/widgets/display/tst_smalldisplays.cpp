/*
 * Drives a turning picture, a step ring and a battery gauge through their states and checks
 * counters, label pictures and pixels of an offscreen render. Animations are mostly stepped by
 * calling the timer slots by hand, so that results do not hang on real time. Tests that expect an
 * exact number of paints show the widget and paint everything pending before they attach the
 * recorder. Expected colours are compared with a tolerance, since edges and scaling may blend them
 * a little.
 */
#include "app/ApplicationFonts.h"
#include "app/GlobalFont.h"
#include "support/PaintRecorder.h"
#include "support/Screenshot.h"
#include "widgets/display/BatteryS1M1.h"
#include "widgets/display/CircleS1M1.h"
#include "widgets/display/ContinuousDrawStrategy.h"
#include "widgets/display/GIFViewer.h"
#include "widgets/display/SegmentedBlinkStrategy.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// Works on widgets that were never shown. DrawChildren alone leaves out the window background, so
// a pixel the widget does not paint stays transparent; the step ring's corner check needs that.
// The fill comes first because a new QImage holds undefined pixels.
QImage render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Each channel may differ by the tolerance itself: with 8, a red of 50 still matches 42 and 51
// does not. Alpha is not compared, so a transparent pixel passes for black; check alpha apart
// where that matters.
bool near(const QColor& a, const QColor& b, int tolerance = 8)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

// Waits for the window to be exposed, because a widget gets no paints from the window system
// before that, then delivers what the show left in the queue.
void showExposed(QWidget& widget)
{
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QCoreApplication::processEvents();
}

// Paints now whatever the show left to paint: a paint recorded from here on
// comes from what the case does next.
void paintEverythingPending(QWidget& widget)
{
    QCoreApplication::sendPostedEvents();
    // repaint() paints at once rather than posting a request, but only for a visible widget, so
    // the widget has to be shown before.
    widget.repaint();
}

} // namespace

class TestSmallDisplays : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // When this check fails Qt Test runs none of the test functions, so no case is judged with
        // other fonts.
        QVERIFY(GlobalFont::instance().load(applicationFontPaths()));
    }

    // ---- busy spinner ----

    void spinnerTurnsTenDegreesATick()
    {
        // The angle is not wrapped at a full turn: one tick gives 10, 35 more give 360 and the
        // next gives 370. No event loop runs after start(), so the spinner's own timer cannot slip
        // in extra ticks.
        GIFViewer spinner(nullptr, 0, { ":/Icon/Loading.png" });
        spinner.resize(80, 80);
        showExposed(spinner);
        spinner.start();
        QVERIFY(spinner.isRunning());
        spinner.in_mTimer_timeout();
        QCOMPARE(spinner.angle(), 10u);
        // The label is found by its object name; under another name findChild() gives null and the
        // next line would dereference it.
        const QLabel* label = spinner.findChild<QLabel*>("labelMovie");
        QVERIFY(!label->pixmap().isNull());
        for (int i = 1; i < 36; ++i)
            spinner.in_mTimer_timeout();
        QCOMPARE(spinner.angle(), 360u);
        spinner.in_mTimer_timeout();
        QCOMPARE(spinner.angle(), 370u);
    }

    void spinnerTicksOnItsOwnTimer()
    {
        GIFViewer spinner(nullptr, 0, { ":/Icon/Loading.png" });
        showExposed(spinner);
        spinner.start();
        // Three ticks of the real timer are awaited. The check is "at least", since more ticks may
        // pass before the condition is looked at again, and the angle must still be a multiple of
        // 10.
        QTRY_VERIFY_WITH_TIMEOUT(spinner.angle() >= 30, 10000);
        QCOMPARE(spinner.angle() % 10, 0u);
    }

    void spinnerTimerRunsOnlyWhileShown()
    {
        QWidget window;
        auto* spinner = new GIFViewer(&window, 0, { ":/Icon/Loading.png" });
        // start() on a hidden spinner only asks for turning: the timer waits for the window to be
        // shown, stops when it is hidden, and goes on at the next show without another start().
        spinner->start();
        QVERIFY(!spinner->isRunning());
        showExposed(window);
        QVERIFY(spinner->isRunning());
        window.hide();
        QVERIFY(!spinner->isRunning());
        window.show();
        QVERIFY(spinner->isRunning());
    }

    // The picture is kept at the label's size only; after a resize, with the
    // whole file let go, it is made again as a spinner of that size makes it.
    void spinnerPictureComesBackTheSameAfterAResize()
    {
        GIFViewer spinner(nullptr, 0, { ":/Icon/Loading.png" });
        spinner.resize(80, 80);
        showExposed(spinner);
        const QLabel* label = spinner.findChild<QLabel*>("labelMovie");
        spinner.in_mTimer_timeout();
        const QImage smaller = label->pixmap().toImage();
        QCoreApplication::processEvents();
        spinner.resize(100, 100);
        QCOMPARE(label->size(), QSize(100, 100));
        // The pictures can only be compared at the same angle. The fresh spinner below is ticked
        // once and stands at 10 degrees, so this one is turned until it is 10 degrees past a full
        // turn again, for instance at 370.
        do
            spinner.in_mTimer_timeout();
        while (spinner.angle() % 360 != 10);
        const QImage resized = label->pixmap().toImage();
        QVERIFY(resized.size() != smaller.size());
        QCoreApplication::processEvents();
        GIFViewer fresh(nullptr, 0, { ":/Icon/Loading.png" });
        fresh.resize(100, 100);
        showExposed(fresh);
        fresh.in_mTimer_timeout();
        QCOMPARE(fresh.findChild<QLabel*>("labelMovie")->pixmap().toImage(), resized);
    }

    void spinnerWithoutPicturesShowsNothing()
    {
        // With no pictures given a tick still counts its 10 degrees; only the label stays empty.
        GIFViewer spinner;
        showExposed(spinner);
        spinner.start();
        spinner.in_mTimer_timeout();
        QCOMPARE(spinner.angle(), 10u);
        QVERIFY(spinner.findChild<QLabel*>("labelMovie")->pixmap().isNull());
    }

    // A picture that cannot be read is looked for once for each size of the
    // spinner, not decoded again at every tick: one that turns up later is
    // shown from the next new size on.
    void spinnerLooksForAnUnreadablePictureOncePerSize()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("spinner.png");
        GIFViewer spinner(nullptr, 0, { path });
        spinner.resize(80, 80);
        showExposed(spinner);
        const QLabel* label = spinner.findChild<QLabel*>("labelMovie");
        spinner.in_mTimer_timeout();
        QVERIFY(label->pixmap().isNull());

        QImage picture(40, 40, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(path));
        // The file is readable by now, but the size is still 80 x 80, so this tick must not look
        // for it again. The resize below is what allows the next look.
        spinner.in_mTimer_timeout();
        QVERIFY(label->pixmap().isNull());
        spinner.resize(100, 100);
        spinner.in_mTimer_timeout();
        QVERIFY(!label->pixmap().isNull());
    }

    void countingModeOnlyCounts()
    {
        // With 1 as the second argument a tick adds 1 instead of 10, no picture is made, and
        // start() leaves the timer off even though the widget is shown. Two calls therefore give
        // 2.
        GIFViewer counter(nullptr, 1, { ":/Icon/Loading.png" });
        showExposed(counter);
        counter.start();
        QVERIFY(!counter.isRunning());
        counter.in_mTimer_timeout();
        counter.in_mTimer_timeout();
        QCOMPARE(counter.angle(), 2u);
        QVERIFY(counter.findChild<QLabel*>("labelMovie")->pixmap().isNull());
    }

    void spinnerPictureFollowsTheSize()
    {
        GIFViewer spinner(nullptr, 0, { ":/Icon/Loading.png" });
        spinner.resize(60, 40);
        showExposed(spinner);
        const QLabel* label = spinner.findChild<QLabel*>("labelMovie");
        QCOMPARE(label->size(), QSize(60, 40));
        spinner.resize(100, 100);
        QCOMPARE(label->size(), QSize(100, 100));
        // A square of 100 pixels turned by 10 degrees needs 100 x (cos 10 + sin 10), about 116
        // pixels, which is why a width of up to 120 is accepted below.
        spinner.in_mTimer_timeout();
        // Turned by 10 degrees, the 100 x 100 square grows a little.
        QVERIFY(label->pixmap().width() > 100 && label->pixmap().width() <= 120);
    }

    // ---- step indicator ----

    void stepIndicatorStates_data()
    {
        // State 1 is left out here because its ring depends on the value as well; runningArc()
        // covers it.
        QTest::addColumn<int>("state");
        QTest::addColumn<QColor>("outer");
        QTest::addColumn<QColor>("inner");
        QTest::newRow("idle") << 0 << QColor(42, 42, 42) << QColor(31, 31, 31);
        QTest::newRow("done") << 2 << QColor(67, 207, 124) << QColor("#24362b");
        QTest::newRow("error") << 3 << QColor(255, 87, 51) << QColor("#3c2622");
    }
    void stepIndicatorStates()
    {
        QFETCH(int, state);
        QFETCH(QColor, outer);
        QFETCH(QColor, inner);
        CircleS1M1 circle;
        circle.resize(120, 120);
        circle.setState(state);
        const QImage image = render(circle);
        // In a 120 x 120 circle, two pixels from the top lies in the outer ring and ten pixels
        // from the top in the inner disc. The corner at 1,1 is outside the circle and must be left
        // unpainted.
        QVERIFY(near(image.pixelColor(60, 2), outer));
        QVERIFY(near(image.pixelColor(60, 10), inner));
        QCOMPARE(image.pixelColor(1, 1).alpha(), 0);
    }

    void runningArc()
    {
        CircleS1M1 circle;
        circle.resize(120, 120);
        // The green part grows as the value falls: at 15 none of the ring is green, at 0 all of it
        // is.
        circle.setState(1).setValue(15);
        const QColor green(60, 220, 130);
        // The ring sits in the outer band; t = 108 x 0.05 = 5.4 pixels.
        const QList<QPoint> ring { { 60, 3 }, { 117, 60 }, { 60, 117 }, { 3, 60 } };
        QImage image = render(circle);
        for (const QPoint& p : ring)
            QVERIFY(!near(image.pixelColor(p), green, 30));
        circle.setValue(0);
        image = render(circle);
        for (const QPoint& p : ring)
            QVERIFY2(near(image.pixelColor(p), green, 30), qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
        // Half way: the arc runs clockwise from twelve to six o'clock.
        circle.setValue(7.5);
        // At 7.5 of 15 the arc covers 180 degrees, so three o'clock is green and nine o'clock is
        // not. Twelve and six o'clock are where the arc begins and ends, so they are not checked.
        image = render(circle);
        QVERIFY(near(image.pixelColor(117, 60), green, 30));
        QVERIFY(!near(image.pixelColor(3, 60), green, 30));
    }

    void stepIndicatorRepaintsOnlyOnChange()
    {
        CircleS1M1 circle;
        circle.resize(60, 60);
        showExposed(circle);
        paintEverythingPending(circle);
        PaintRecorder paints(&circle);
        // These are the values the circle already has, and setting them again must not ask for a
        // paint.
        circle.setState(0).setValue(0);
        // Only the posted events run: the update request a repaint would post.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(paints.paints, 0);
        circle.setState(1);
        QTRY_COMPARE(paints.paints, 1);
        // NaN is unequal to itself, so a second NaN counts as a change too and the paints go from
        // 2 to 3. A setter that compared in another way would break this count.
        circle.setValue(std::nanf(""));
        QTRY_COMPARE(paints.paints, 2);
        circle.setValue(std::nanf(""));
        QTRY_COMPARE(paints.paints, 3);
    }

    // ---- battery gauge ----

    void batteryLevelsAreClamped()
    {
        BatteryS1M1 battery;
        QCOMPARE(battery.size(), QSize(90, 50));
        QCOMPARE(battery.level(), 100);
        // The level is held within 0 to 100: 150 is stored as 100 and -3 as 0, and level() gives
        // the stored value, not the one asked for.
        battery.setLevel(150);
        QCOMPARE(battery.level(), 100);
        battery.setLevel(-3);
        QCOMPARE(battery.level(), 0);
    }

    void batteryRepaintsOnlyOnChange()
    {
        BatteryS1M1 battery;
        showExposed(battery);
        paintEverythingPending(battery);
        PaintRecorder paints(&battery);
        // A new battery is at level 100 and not charging, so both calls change nothing and no
        // paint may follow.
        battery.setLevel(100).setCharging(false);
        // Only the posted events run: the update request a repaint would post.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(paints.paints, 0);
        battery.setLevel(50);
        QTRY_COMPARE(paints.paints, 1);
    }

    void batteryOutline_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("charging");
        QTest::addColumn<QColor>("outline");
        // Both limits are held from either side: 11 is still the normal grey and 10 is yellow, 6
        // is yellow and 5 is red. Charging brings back the normal outline even at 5.
        QTest::newRow("full") << 100 << false << QColor(229, 229, 229);
        QTest::newRow("11") << 11 << false << QColor(229, 229, 229);
        QTest::newRow("10") << 10 << false << QColor(Qt::yellow);
        QTest::newRow("6") << 6 << false << QColor(Qt::yellow);
        QTest::newRow("5") << 5 << false << QColor(Qt::red);
        QTest::newRow("5 charging") << 5 << true << QColor(229, 229, 229);
    }
    void batteryOutline()
    {
        QFETCH(int, level);
        QFETCH(bool, charging);
        QFETCH(QColor, outline);
        BatteryS1M1 battery;
        battery.setLevel(level).setCharging(charging);
        QCOMPARE(battery.outlineColor(), outline);
        const QImage image = render(battery);
        // The ring's left side and the nub on the right.
        QVERIFY(near(image.pixelColor(3, 25), outline));
        QVERIFY(near(image.pixelColor(80, 25), outline));
        // Near the upper right corner, outside the outline, the dark background shows in every
        // case.
        QVERIFY(near(image.pixelColor(88, 5), QColor(31, 31, 31)));
    }

    void segmentsShown_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("lit");
        // Up to 5 nothing is lit. Above that the count is level / 20 + 1 in whole numbers, at most
        // 5: 19 gives 1, 20 gives 2, 79 gives 4, and 100 would give 6 and is cut to 5.
        QTest::newRow("4") << 4 << 0;
        QTest::newRow("5") << 5 << 0;
        QTest::newRow("6") << 6 << 1;
        QTest::newRow("19") << 19 << 1;
        QTest::newRow("20") << 20 << 2;
        QTest::newRow("79") << 79 << 4;
        QTest::newRow("80") << 80 << 5;
        QTest::newRow("100") << 100 << 5;
    }
    void segmentsShown()
    {
        QFETCH(int, level);
        QFETCH(int, lit);
        BatteryS1M1 battery;
        auto strategy = std::make_unique<SegmentedBlinkStrategy>(nullptr, 5, 0.08, 500);
        // The battery takes ownership of the strategy, so the plain pointer is fetched before the
        // move. It is good only while the battery keeps this strategy.
        SegmentedBlinkStrategy* segments = strategy.get();
        battery.setDrawStrategy(std::move(strategy)).setLevel(level);
        const QImage image = render(battery);
        int count = 0;
        for (int i = 0; i < 5; ++i) {
            // The place to look at comes from the strategy's own geometry within the battery's
            // fill area, so the test holds when the sizes change.
            const QPoint centre = segments->segmentRect(battery.fillArea(), i).center().toPoint();
            const bool on = near(image.pixelColor(centre), QColor(229, 229, 229));
            // Lit segments start at index 0 and leave no gap: with 2 lit, 0 and 1 are on and 2 to
            // 4 are off.
            QCOMPARE(on, i < lit);
            count += on;
        }
        QCOMPARE(count, lit);
    }

    void segmentInProgressWhileCharging_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("charging");
        QTest::addColumn<int>("segment");
        // The result can lie outside the indices 0 to 4 of five segments: -1 for a level below
        // zero, and 5 at 100 while charging. A caller has to expect both.
        QTest::newRow("below zero") << -1 << false << -1;
        QTest::newRow("above full") << 101 << false << 4;
        QTest::newRow("5, charging") << 5 << true << 0;
        QTest::newRow("6, charging") << 6 << true << 1;
        QTest::newRow("20, charging") << 20 << true << 1;
        QTest::newRow("100, charging") << 100 << true << 5;
    }
    void segmentInProgressWhileCharging()
    {
        QFETCH(int, level);
        QFETCH(bool, charging);
        QFETCH(int, segment);
        // The strategy is asked directly, because a battery clamps its level and would never pass
        // on -1 or 101.
        SegmentedBlinkStrategy strategy(nullptr, 5, 0.08, 500);
        QCOMPARE(strategy.segmentInProgress(level, 5, charging), segment);
    }

    void segmentInProgressBlinks()
    {
        BatteryS1M1 battery;
        auto strategy = std::make_unique<SegmentedBlinkStrategy>(nullptr, 5, 0.08, 500);
        SegmentedBlinkStrategy* segments = strategy.get();
        // At level 30 segment 0 stays lit and segment 1 blinks. It starts lit, and each tick turns
        // it over, so it is dark after one tick and lit after two.
        battery.setDrawStrategy(std::move(strategy)).setLevel(30).setCharging(true);
        QVERIFY(segments->isAnimating());
        const QColor green(0, 255, 0);
        // Renders anew at each call, so it shows the state after the latest tick. Segments are
        // green while charging, not the light grey that segmentsShown() looks for.
        auto segmentLit = [&](int i) {
            const QImage image = render(battery);
            return near(image.pixelColor(segments->segmentRect(battery.fillArea(), i).center().toPoint()), green);
        };
        QVERIFY(segmentLit(0));
        QVERIFY(segmentLit(1));
        segments->in_mTimer_timeout();
        QVERIFY(segmentLit(0));
        QVERIFY(!segmentLit(1));
        segments->in_mTimer_timeout();
        QVERIFY(segmentLit(1));
        battery.setCharging(false);
        QVERIFY(!segments->isAnimating());
    }

    void continuousChargingSweeps()
    {
        BatteryS1M1 battery;
        battery.setLevel(60);
        render(battery); // the strategy learns the level it draws
        auto* sweep = battery.drawStrategy();
        battery.setCharging(true);
        QVERIFY(sweep->isAnimating());
        // The sweep starts from the level last drawn, here 60; that is why the render has to come
        // before setCharging().
        QCOMPARE(sweep->animationState(), 60);
        battery.setCharging(true); // starts nothing again
        sweep->in_mTimer_timeout();
        QCOMPARE(sweep->animationState(), 61);
        // From 61, 39 more ticks reach 100, and the tick after that starts over at 0 rather than
        // at the battery's level.
        for (int i = 0; i < 39; ++i)
            sweep->in_mTimer_timeout();
        QCOMPARE(sweep->animationState(), 100);
        sweep->in_mTimer_timeout();
        QCOMPARE(sweep->animationState(), 0);

        const QRectF area = battery.fillArea();
        // Turns a percentage into a column across the fill area, at half its height. The
        // percentages asked for lie 5 to either side of the expected edge, clear of any blended
        // pixel there.
        auto filledAt = [&](double percent) {
            const QImage image = render(battery);
            const QPoint p(int(area.x() + area.width() * percent / 100), int(area.center().y()));
            return image.pixelColor(p);
        };
        // From 0, 50 ticks bring the sweep to 50, so 45 percent is green and 55 is empty, although
        // the level is still 60. Once charging ends the level is drawn again: 55 is filled and 65
        // is empty.
        for (int i = 0; i < 50; ++i)
            sweep->in_mTimer_timeout();
        QVERIFY(near(filledAt(45), QColor(0, 255, 0)));
        QVERIFY(near(filledAt(55), QColor(31, 31, 31)));
        battery.setCharging(false);
        QVERIFY(!sweep->isAnimating());
        QVERIFY(near(filledAt(55), QColor(229, 229, 229)));
        QVERIFY(near(filledAt(65), QColor(31, 31, 31)));
    }

    void chargingTicksRepaint()
    {
        BatteryS1M1 battery;
        showExposed(battery);
        battery.setCharging(true);
        QCoreApplication::processEvents();
        PaintRecorder paints(&battery);
        battery.drawStrategy()->in_mTimer_timeout();
        // At least one paint rather than exactly one, since the animation may tick by itself while
        // the event loop runs.
        QTRY_VERIFY(paints.paints >= 1);
    }

    void replacingTheStrategyWhileCharging()
    {
        BatteryS1M1 battery;
        battery.setCharging(true);
        QPointer<BatteryDrawStrategy> old = battery.drawStrategy();
        QVERIFY(old->isAnimating());
        battery.setDrawStrategy(std::make_unique<SegmentedBlinkStrategy>(nullptr, 5, 0.08, 500));
        // The QPointer turns null when its object is destroyed, so this shows that the battery
        // deletes the old strategy as it takes the new one. The new one must animate without
        // another setCharging(), since the battery is still charging.
        QVERIFY(old.isNull());
        QVERIFY(battery.drawStrategy()->isAnimating());
        // Passing null does not leave the battery without a strategy: drawStrategy() still gives a
        // segmented one.
        battery.setDrawStrategy(nullptr);
        QVERIFY(qobject_cast<SegmentedBlinkStrategy*>(battery.drawStrategy()));
    }

    void screenshots()
    {
        // Compares nothing, it only saves pictures to look at, so an ordinary run without the
        // variable skips it.
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("screenshots only on request");
        GIFViewer spinner(nullptr, 0, { ":/Icon/Loading.png" });
        spinner.resize(80, 80);
        // This spinner is never shown, so one tick by hand makes the picture its label shows.
        spinner.in_mTimer_timeout();
        CircleS1M1 idle, running, done, failed;
        // At 10 a third of the ring is green, (15 - 10) / 15, which shows both the arc and the
        // bare ring.
        running.setState(1).setValue(10);
        done.setState(2);
        failed.setState(3);
        idle.setValue(15);
        for (CircleS1M1* circle : { &idle, &running, &done, &failed })
            circle->resize(120, 120);
        BatteryS1M1 full, low, segmented;
        full.setLevel(100);
        low.setLevel(5);
        segmented.setDrawStrategy(std::make_unique<SegmentedBlinkStrategy>(nullptr, 5, 0.08, 500)).setLevel(45);
        saveContactSheet({ { "spinner", &spinner }, { "idle", &idle }, { "running", &running }, { "done", &done },
                             { "error", &failed }, { "full", &full }, { "low", &low }, { "segments 45", &segmented } },
            "SmallDisplays", 4);
    }
};

QTEST_MAIN(TestSmallDisplays)
#include "tst_smalldisplays.moc"
