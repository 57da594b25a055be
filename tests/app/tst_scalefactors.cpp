// Which stored values count as the user's factor, and which factor a window
// is shown at on a screen of a given size.

#include "app/ShownScaleFactor.h"
#include "app/StoredScaleFactor.h"

#include <QTest>
#include <QVariant>

// Both tests are tables of plain values passed to static functions, so no window is opened and no
// screen is asked for its size.
class TestScaleFactors : public QObject
{
    Q_OBJECT

private slots:
    void onlyAnOfferedFactorCounts_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<double>("factor");
        // Not a factor that could be offered, so getting it back shows the stored value was
        // refused. It must equal the -1.0 passed in the test below.
        const double fallback = -1.0;
        QTest::newRow("1") << QVariant("1") << 1.0;
        QTest::newRow("1.25 as a number") << QVariant(1.25) << 1.25;
        QTest::newRow("2.25") << QVariant("2.25") << 2.25;
        QTest::newRow("nothing") << QVariant() << fallback;
        QTest::newRow("empty") << QVariant("") << fallback;
        QTest::newRow("0") << QVariant("0") << fallback;
        QTest::newRow("abc") << QVariant("abc") << fallback;
        QTest::newRow("-2") << QVariant("-2") << fallback;
        QTest::newRow("below the smallest") << QVariant("0.75") << fallback;
        // Lying between the smallest and the largest factor is not enough; the value has to be one
        // of the steps.
        QTest::newRow("between two steps") << QVariant("1.37") << fallback;
        QTest::newRow("above the largest") << QVariant("2.5") << fallback;
        QTest::newRow("20") << QVariant("20") << fallback;
        QTest::newRow("1e12") << QVariant("1e12") << fallback;
        // Qt converts "nan" and "inf" to doubles without an error, so a successful conversion
        // proves nothing. NaN also compares false with every bound.
        QTest::newRow("nan") << QVariant("nan") << fallback;
        QTest::newRow("inf") << QVariant("inf") << fallback;
    }
    void onlyAnOfferedFactorCounts()
    {
        QFETCH(QVariant, stored);
        QFETCH(double, factor);
        QCOMPARE(StoredScaleFactor::fromValue(stored, -1.0), factor);
    }

    void theLargestFactorThatFitsIsShown_data()
    {
        QTest::addColumn<double>("preferred");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<double>("shown");
        QTest::newRow("default on 1280x800") << 1.5 << QSize(1280, 800) << 1.0;
        // High enough for 1.5, which needs 967 rows, so it is the width that forces the step down.
        QTest::newRow("default on 1600x1000") << 1.5 << QSize(1600, 1000) << 1.25;
        QTest::newRow("default on exactly its size") << 1.5 << QSize(1650, 967) << 1.5;
        QTest::newRow("default one pixel short") << 1.5 << QSize(1650, 966) << 1.25;
        QTest::newRow("default on 1920x1200") << 1.5 << QSize(1920, 1200) << 1.5;
        QTest::newRow("larger chosen on 1920x1200") << 2.25 << QSize(1920, 1200) << 1.5;
        QTest::newRow("largest on 2560x1600") << 2.25 << QSize(2560, 1600) << 2.25;
        QTest::newRow("smaller chosen on a large screen") << 1.0 << QSize(2560, 1600) << 1.0;
        // The smallest factor is the answer even where it does not fit.
        QTest::newRow("nothing fits") << 1.5 << QSize(800, 600) << 1.0;
        // A default QSize is invalid, with -1 for both sides. It must leave the preferred factor
        // alone, not count as an area too small for anything.
        QTest::newRow("no screen") << 1.75 << QSize() << 1.75;
    }
    void theLargestFactorThatFitsIsShown()
    {
        QFETCH(double, preferred);
        QFETCH(QSize, area);
        QFETCH(double, shown);
        // The sizes in the table depend on kLargestWindow: changing that constant moves limits
        // such as 1650x967.
        QCOMPARE(ShownScaleFactor::largestFitting(preferred, ShownScaleFactor::kLargestWindow, area), shown);
    }
};

QTEST_MAIN(TestScaleFactors)
#include "tst_scalefactors.moc"
