/*
 * Checks how a banded scale steps, rounds and limits a level: half steps above the first
 * threshold, whole steps between the two thresholds and steps of two below the second. Apart from
 * two plain tests, each is a pair: a _data function fills a table, and the function of the same
 * name runs once per row. Each run builds its own BandedSteps, so no row depends on an earlier
 * one. The expected values also fix which band applies on a threshold itself.
 */
#include "widgets/controls/BandedSteps.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

// The bands the line-input strips give their gain knob.
BandedSteps lineInputBands()
{
    // From top to bottom: maximum 9, first threshold -10, second threshold -52, minimum -90. The
    // "line input" row below shows that setBands accepts this order.
    BandedSteps bands;
    bands.setBands(9, -10, -52, -90);
    return bands;
}

// Turns the text in a table row into bands, so a row need only carry a name. Only "line" is
// recognised; every other name gives the default bands.
BandedSteps bandsNamed(const QByteArray& name)
{
    return name == "line" ? lineInputBands() : BandedSteps();
}

} // namespace

class TestBandedSteps : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAreTheFaderAndDialDefaults()
    {
        const BandedSteps bands;
        QCOMPARE(bands.maximum(), 0);
        QCOMPARE(bands.threshold1(), -10);
        QCOMPARE(bands.threshold2(), -20);
        QCOMPARE(bands.minimum(), -30);
        // Positions count in half units, so the lowest is twice the minimum: -30 * 2 = -60.
        QCOMPARE(bands.lowestPosition(), -60);
    }

    void setBandsRefusesAnyOrderButDescending_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("threshold1");
        QTest::addColumn<int>("threshold2");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("line input") << 9 << -10 << -52 << -90 << true;
        QTest::newRow("all equal") << -5 << -5 << -5 << -5 << true;
        QTest::newRow("minimum above maximum") << -30 << -20 << -10 << 0 << false;
        QTest::newRow("threshold1 above maximum") << 0 << 3 << -20 << -30 << false;
        QTest::newRow("thresholds swapped") << 0 << -20 << -10 << -30 << false;
        QTest::newRow("threshold2 below minimum") << 0 << -10 << -40 << -30 << false;
    }

    void setBandsRefusesAnyOrderButDescending()
    {
        QFETCH(int, maximum);
        QFETCH(int, threshold1);
        QFETCH(int, threshold2);
        QFETCH(int, minimum);
        QFETCH(bool, accepted);
        BandedSteps bands;
        QCOMPARE(bands.setBands(maximum, threshold1, threshold2, minimum), accepted);
        // A refused call must leave all four values as they were, not just the offending one, so a
        // new object still shows its defaults.
        QCOMPARE(bands.maximum(), accepted ? maximum : 0);
        QCOMPARE(bands.threshold1(), accepted ? threshold1 : -10);
        QCOMPARE(bands.threshold2(), accepted ? threshold2 : -20);
        QCOMPARE(bands.minimum(), accepted ? minimum : -30);
    }

    // One step after another, each sized by the band reached (the dials).
    void stepEachCrossesEveryThreshold_data()
    {
        QTest::addColumn<QByteArray>("bands");
        QTest::addColumn<float>("from");
        QTest::addColumn<int>("count");
        QTest::addColumn<float>("expected");
        // The f suffixes matter: Qt Test checks at run time that a value has exactly its column's
        // type, and a double isn't accepted for a float.
        QTest::newRow("up in the half band") << QByteArray() << -3.0f << 1 << -2.5f;
        // On a threshold the step size comes from the band being entered: going up from -10 adds
        // 0.5, going down takes off 1.
        QTest::newRow("up from threshold1") << QByteArray() << -10.0f << 1 << -9.5f;
        QTest::newRow("down from threshold1") << QByteArray() << -10.0f << -1 << -11.0f;
        QTest::newRow("down just above threshold1") << QByteArray() << -9.5f << -1 << -10.0f;
        QTest::newRow("up from threshold2") << QByteArray() << -20.0f << 1 << -19.0f;
        QTest::newRow("down from threshold2") << QByteArray() << -20.0f << -1 << -22.0f;
        QTest::newRow("up in the lowest band") << QByteArray() << -22.0f << 1 << -20.0f;
        QTest::newRow("down at the minimum") << QByteArray() << -30.0f << -1 << -30.0f;
        QTest::newRow("up at the maximum") << QByteArray() << 0.0f << 1 << 0.0f;
        // The size is chosen anew after each step: -9, -9.5, -10, then a whole step to -11.
        QTest::newRow("three down across threshold1") << QByteArray() << -9.0f << -3 << -11.0f;
        QTest::newRow("three up across threshold2") << QByteArray() << -24.0f << 3 << -19.0f;
        QTest::newRow("all the way down") << QByteArray() << 0.0f << -100 << -30.0f;
        QTest::newRow("zero count") << QByteArray() << -12.0f << 0 << -12.0f;
        QTest::newRow("line: down from -10") << QByteArray("line") << -10.0f << -1 << -11.0f;
        QTest::newRow("line: up from -10") << QByteArray("line") << -10.0f << 1 << -9.5f;
        QTest::newRow("line: down from -52") << QByteArray("line") << -52.0f << -1 << -54.0f;
        QTest::newRow("line: up from -52") << QByteArray("line") << -52.0f << 1 << -51.0f;
        QTest::newRow("line: below the minimum is clamped") << QByteArray("line") << -89.0f << -1 << -90.0f;
        QTest::newRow("line: above the maximum is clamped") << QByteArray("line") << 8.5f << 5 << 9.0f;
        // A value left above a lowered maximum steps from where it is, then the range holds.
        QTest::newRow("from above the range") << QByteArray() << 5.0f << -3 << 0.0f;
        // The extreme counts must still end at a limit. The smallest int has no positive
        // counterpart in int, and carrying out every step would mean over two billion turns.
        QTest::newRow("huge count up") << QByteArray() << -30.0f << std::numeric_limits<int>::max() << 0.0f;
        QTest::newRow("huge count down") << QByteArray() << 0.0f << std::numeric_limits<int>::min() << -30.0f;
    }

    void stepEachCrossesEveryThreshold()
    {
        QFETCH(QByteArray, bands);
        QFETCH(float, from);
        QFETCH(int, count);
        QFETCH(float, expected);
        QCOMPARE(bandsNamed(bands).stepEach(from, count), expected);
    }

    // Every step sized by the band the value starts in (the fader).
    void stepFromStartBand_data()
    {
        QTest::addColumn<float>("from");
        QTest::addColumn<int>("count");
        QTest::addColumn<float>("expected");
        QTest::newRow("down from -10") << -10.0f << -1 << -11.0f;
        QTest::newRow("down from -20") << -20.0f << -1 << -22.0f;
        QTest::newRow("down at -30") << -30.0f << -1 << -30.0f;
        QTest::newRow("up from -22") << -22.0f << 1 << -20.0f;
        QTest::newRow("up from -20") << -20.0f << 1 << -19.0f;
        QTest::newRow("up from -10") << -10.0f << 1 << -9.5f;
        QTest::newRow("up at 0") << 0.0f << 1 << 0.0f;
        // The step size is fixed at the start here: three whole steps reach -9, whereas choosing
        // it anew each time would give -11, -10, -9.5.
        QTest::newRow("three up from -12 stay whole") << -12.0f << 3 << -9.0f;
        QTest::newRow("three down from -19 stay whole") << -19.0f << -3 << -22.0f;
        QTest::newRow("two down from -9 stay halves") << -9.0f << -2 << -10.0f;
        // Four steps of two would reach -34, so the minimum has to cut the result.
        QTest::newRow("limited to the minimum") << -26.0f << -4 << -30.0f;
        QTest::newRow("limited to the maximum") << -1.0f << 4 << 0.0f;
        QTest::newRow("zero count") << -12.0f << 0 << -12.0f;
    }

    void stepFromStartBand()
    {
        QFETCH(float, from);
        QFETCH(int, count);
        QFETCH(float, expected);
        QCOMPARE(BandedSteps().stepFromStartBand(from, count), expected);
    }

    void stopsOfEveryBand_data()
    {
        QTest::addColumn<QByteArray>("bands");
        QTest::addColumn<float>("value");
        QTest::addColumn<bool>("stop");
        // A stop is a value that the steps of its band can land on: multiples of 0.5 above the
        // first threshold, whole numbers down to the second, even numbers below that.
        QTest::newRow("half above threshold1") << QByteArray() << -9.5f << true;
        QTest::newRow("threshold1") << QByteArray() << -10.0f << true;
        QTest::newRow("half below threshold1") << QByteArray() << -10.5f << false;
        QTest::newRow("whole below threshold1") << QByteArray() << -11.0f << true;
        QTest::newRow("half above threshold2") << QByteArray() << -19.5f << false;
        QTest::newRow("threshold2") << QByteArray() << -20.0f << true;
        QTest::newRow("half below threshold2") << QByteArray() << -20.5f << false;
        QTest::newRow("odd below threshold2") << QByteArray() << -21.0f << false;
        QTest::newRow("even below threshold2") << QByteArray() << -22.0f << true;
        QTest::newRow("minimum") << QByteArray() << -30.0f << true;
        // Below the range the answer is true, although -31 is odd and the lowest band has only
        // even stops above its minimum.
        QTest::newRow("below the minimum") << QByteArray() << -31.0f << true;
        QTest::newRow("line: odd in the lowest band") << QByteArray("line") << -53.0f << false;
        QTest::newRow("line: even in the lowest band") << QByteArray("line") << -54.0f << true;
        QTest::newRow("line: odd whole in the middle band") << QByteArray("line") << -51.0f << true;
        QTest::newRow("line: minimum") << QByteArray("line") << -90.0f << true;
    }

    void stopsOfEveryBand()
    {
        QFETCH(QByteArray, bands);
        QFETCH(float, value);
        QFETCH(bool, stop);
        QCOMPARE(bandsNamed(bands).isStop(value), stop);
    }

    void decimalsAboveThreshold1Only()
    {
        const BandedSteps bands;
        QVERIFY(bands.showsDecimal(-9.5f));
        // The band alone decides: a whole number still shows its decimal, even above the maximum
        // of 0.
        QVERIFY(bands.showsDecimal(3.0f));
        QVERIFY(!bands.showsDecimal(-10.0f));
        QVERIFY(!bands.showsDecimal(-12.0f));
    }

    void positions_data()
    {
        QTest::addColumn<float>("typed");
        QTest::addColumn<int>("position");
        QTest::addColumn<float>("value");
        QTest::newRow("maximum") << 0.0f << 0 << 0.0f;
        QTest::newRow("half step") << -9.5f << -19 << -9.5f;
        // -9.3 * 2 = -18.6, cut to -18, which reads back as -9.
        QTest::newRow("fraction truncated toward the maximum") << -9.3f << -18 << -9.0f;
        QTest::newRow("whole in the middle band") << -12.0f << -24 << -12.0f;
        // -21 is no stop in the band of twos, so it moves down to -22, position -44.
        QTest::newRow("odd in the lowest band goes down") << -21.0f << -44 << -22.0f;
        QTest::newRow("even in the lowest band") << -24.0f << -48 << -24.0f;
        QTest::newRow("minimum") << -30.0f << -60 << -30.0f;
        // Ordered comparisons with NaN are all false, so range limits alone may not catch it;
        // position 0 is expected.
        QTest::newRow("not a number") << std::nanf("") << 0 << 0.0f;
    }

    void positions()
    {
        QFETCH(float, typed);
        QFETCH(int, position);
        QFETCH(float, value);
        const BandedSteps bands;
        // The calls form a circle: typed number to position, position to value, value back to
        // position. Only the first may round; the other two must undo each other.
        QCOMPARE(bands.typedPosition(typed), position);
        QCOMPARE(bands.valueAt(position), value);
        QCOMPARE(bands.positionOf(value), position);
    }
};

QTEST_APPLESS_MAIN(TestBandedSteps)
#include "tst_bandedsteps.moc"
