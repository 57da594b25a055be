/*
 * Pins down two conversion curves between a gain in dB and a whole step, in both directions, with
 * literal values placed around the points where the slope changes. The curves are static functions
 * of ValueConversion, and DeviceR74 is checked to give the same answers. Converting a gain loses
 * detail, since several gains can share a step, so the round trip starts from the step.
 */
#include "device/DeviceR74.h"
#include "device/ValueConversion.h"

#include <QTest>

#include <limits>

class TestGainCurves : public QObject
{
    Q_OBJECT

private slots:
    void tellingPoints_data()
    {
        QTest::addColumn<float>("db");
        QTest::addColumn<int>("stepA");
        QTest::addColumn<int>("stepB");
        // Near the top a step is worth half a dB: on curve A, 10 dB gives 101 and 9 dB gives 99.
        // The result is not capped at 99.
        QTest::newRow("+10") << 10.0f << 101 << 119;
        QTest::newRow("+9") << 9.0f << 99 << 117;
        QTest::newRow("+1") << 1.0f << 83 << 101;
        QTest::newRow("0") << 0.0f << 81 << 99;
        QTest::newRow("-0.5") << -0.5f << 80 << 98;
        QTest::newRow("-9.5") << -9.5f << 62 << 80;
        // A gain between two steps goes to the lower one: -9.5 is step 62 and -10 is step 61, so
        // -9.7 gives 61.
        QTest::newRow("-9.7") << -9.7f << 61 << 79;
        QTest::newRow("-10") << -10.0f << 61 << 79;
        QTest::newRow("-10.5") << -10.5f << 60 << 78;
        QTest::newRow("-51") << -51.0f << 20 << 38;
        QTest::newRow("-52") << -52.0f << 19 << 37;
        // From -52 down, curve A takes 2 dB a step, so -53 and -54 share step 18, while curve B
        // still moves by one for each dB.
        QTest::newRow("-53") << -53.0f << 18 << 36;
        QTest::newRow("-54") << -54.0f << 18 << 35;
        QTest::newRow("-88") << -88.0f << 1 << 1;
        QTest::newRow("-88.5") << -88.5f << 0 << 0;
        QTest::newRow("-120") << -120.0f << 0 << 0;
    }
    void tellingPoints()
    {
        QFETCH(float, db);
        QFETCH(int, stepA);
        QFETCH(int, stepB);
        QCOMPARE(ValueConversion::gainToStepA(db), stepA);
        QCOMPARE(ValueConversion::gainToStepB(db), stepB);
    }

    void stepsReadBack_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<float>("dbA");
        QTest::addColumn<float>("dbB");
        QTest::newRow("99") << 99 << 9.0f << 0.0f;
        QTest::newRow("80") << 80 << -0.5f << -9.5f;
        QTest::newRow("79") << 79 << -1.0f << -10.0f;
        QTest::newRow("62") << 62 << -9.5f << -27.0f;
        QTest::newRow("61") << 61 << -10.0f << -28.0f;
        QTest::newRow("20") << 20 << -51.0f << -69.0f;
        QTest::newRow("19") << 19 << -52.0f << -70.0f;
        QTest::newRow("1") << 1 << -88.0f << -88.0f;
        // Step 0 and the negative step read back as a fixed floor, which differs between the
        // curves.
        QTest::newRow("0: the floors") << 0 << -90.0f << -89.0f;
        QTest::newRow("-5: the floors") << -5 << -90.0f << -89.0f;
    }
    void stepsReadBack()
    {
        QFETCH(int, step);
        QFETCH(float, dbA);
        QFETCH(float, dbB);
        QCOMPARE(ValueConversion::stepToGainA(step), dbA);
        QCOMPARE(ValueConversion::stepToGainB(step), dbB);
    }

    void everyStepRoundTrips()
    {
        for (int step = 0; step <= 99; ++step) {
            QCOMPARE(ValueConversion::gainToStepA(ValueConversion::stepToGainA(step)), step);
            QCOMPARE(ValueConversion::gainToStepB(ValueConversion::stepToGainB(step)), step);
        }
    }

    void deviceStaticsForward()
    {
        // The ends of the range and the neighbours on both sides of each change of slope.
        for (int step : { 0, 1, 19, 20, 61, 62, 79, 80, 99 }) {
            QCOMPARE(DeviceR74::stepToGainA(step), ValueConversion::stepToGainA(step));
            QCOMPARE(DeviceR74::stepToGainB(step), ValueConversion::stepToGainB(step));
            QCOMPARE(DeviceR74::gainToStepA(ValueConversion::stepToGainA(step)), step);
            QCOMPARE(DeviceR74::gainToStepB(ValueConversion::stepToGainB(step)), step);
        }
    }

    void unreasonableGainsStayInRange()
    {
        const float inf = std::numeric_limits<float>::infinity();
        // Converting such a float straight to int is undefined in C++, so the limits are checked:
        // too large gives the largest int, while minus infinity and not-a-number give 0.
        QCOMPARE(ValueConversion::gainToStepA(inf), std::numeric_limits<int>::max());
        QCOMPARE(ValueConversion::gainToStepB(1e30f), std::numeric_limits<int>::max());
        QCOMPARE(ValueConversion::gainToStepA(-inf), 0);
        QCOMPARE(ValueConversion::gainToStepA(std::numeric_limits<float>::quiet_NaN()), 0);
        QCOMPARE(ValueConversion::gainToStepB(std::numeric_limits<float>::quiet_NaN()), 0);
    }
};

QTEST_GUILESS_MAIN(TestGainCurves)
#include "tst_gaincurves.moc"
