/*
 * Checks the conversion between decibels and a linear gain in which 2^25 (33554432) is unity.
 * Data-driven tests cover both directions, and a round trip feeds the result of one into the
 * other. dbToLinear() takes its floor from the caller, while linearToDb() answers -90 dB for zero
 * and below.
 */
#include "device/ValueConversion.h"

#include <QTest>

#include <limits>

class TestValueConversion : public QObject
{
    Q_OBJECT

private slots:
    void decibelsToLinear_data()
    {
        QTest::addColumn<double>("db");
        QTest::addColumn<qint64>("linear");
        QTest::newRow("0 dB is unity") << 0.0 << qint64(33554432);
        // Results are cut, not rounded: 33554432 * 10^(-6/20) is about 16817052.95 and gives
        // 16817052.
        QTest::newRow("-6 dB") << -6.0 << qint64(16817052);
        QTest::newRow("+6 dB") << 6.0 << qint64(66949893);
        QTest::newRow("-89.9 dB") << -89.9 << qint64(1073);
        QTest::newRow("-90 dB is silence") << -90.0 << qint64(0);
        QTest::newRow("below the floor") << -150.0 << qint64(0);
        // The two rows straddle 2147483647: the 64-bit result is not clamped to 32 bits.
        QTest::newRow("+36.12 dB still fits 32 bits") << 36.12 << qint64(2146593903);
        QTest::newRow("+36.13 dB does not") << 36.13 << qint64(2149066684);
        QTest::newRow("+400 dB saturates") << 400.0 << std::numeric_limits<qint64>::max();
        QTest::newRow("infinity saturates") << std::numeric_limits<double>::infinity() << std::numeric_limits<qint64>::max();
        QTest::newRow("not a number is silence") << std::numeric_limits<double>::quiet_NaN() << qint64(0);
    }
    void decibelsToLinear()
    {
        QFETCH(double, db);
        QFETCH(qint64, linear);
        QCOMPARE(ValueConversion::dbToLinear(db, -90.0), linear);
    }

    void theFloorIsTheCallers()
    {
        // The floor itself is silence, although -60 dB would otherwise give 33554.
        QCOMPARE(ValueConversion::dbToLinear(-60.0, -60.0), qint64(0));
        QCOMPARE(ValueConversion::dbToLinear(-100.0, -120.0), qint64(335));
    }

    void linearToDecibels_data()
    {
        QTest::addColumn<qint64>("linear");
        QTest::addColumn<double>("db");
        QTest::newRow("unity") << qint64(33554432) << 0.0;
        QTest::newRow("half amplitude") << qint64(16777216) << -6.020599913279624;
        // 20 * log10(1 / 2^25) is about -150.5, so small positive inputs can lie below the -90 dB
        // given for 0.
        QTest::newRow("1 has no lower clamp") << qint64(1) << -150.51499783199058;
        QTest::newRow("0 is the floor") << qint64(0) << -90.0;
        QTest::newRow("negative is the floor") << qint64(-33554432) << -90.0;
    }
    void linearToDecibels()
    {
        QFETCH(qint64, linear);
        QFETCH(double, db);
        // An absolute tolerance also works for the expected 0.0, where a relative one would demand
        // equality.
        QVERIFY2(qAbs(ValueConversion::linearToDb(linear) - db) < 1e-9, qPrintable(QString::number(ValueConversion::linearToDb(linear), 'g', 17)));
    }

    void conversionsComeBack_data()
    {
        QTest::addColumn<double>("db");
        QTest::newRow("0") << 0.0;
        QTest::newRow("-6") << -6.0;
        QTest::newRow("-89.9") << -89.9;
        QTest::newRow("+12") << 12.0;
    }
    void conversionsComeBack()
    {
        QFETCH(double, db);
        // Truncation loses less than one unit of 2^-25; near the floor one
        // unit is worth about 0.01 dB.
        QVERIFY(qAbs(ValueConversion::linearToDb(ValueConversion::dbToLinear(db, -90.0)) - db) < 0.01);
        // The floor passes through 0 and comes back as -90 because both floors agree here.
        QCOMPARE(ValueConversion::linearToDb(ValueConversion::dbToLinear(-90.0, -90.0)), -90.0);
    }
};

QTEST_GUILESS_MAIN(TestValueConversion)
#include "tst_valueconversion.moc"
