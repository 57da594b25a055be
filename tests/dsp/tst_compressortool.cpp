/*
 * Pins down the transfer curve of a compressor: its corner points, the handle at the current input
 * level, and the green, gray and red pieces drawn around that handle. The setters do the work,
 * each test calling a few of them and then reading the resulting points and levels. Levels passed
 * to the tool or read from it are in tenths of a dB, while points, threshold and make-up gain are
 * in whole dB units. Further tests cover the automatic gain rule, rounding, the dry/wet mix and
 * the refusal of unusable values.
 */
#include "dsp/CompressorTool.h"

#include <QTest>

#include <cmath>

using Points = QList<QPointF>;

namespace {

// The tool as the compressor dialog builds it.
struct DialogTool
{
    // The curve runs from input -48 to input 0 and is capped at output 0, which the expected
    // corner points below rely on.
    CompressorTool tool { -48, 0, -48, 0 };
};

} // namespace

class TestCompressorTool : public QObject
{
    Q_OBJECT

private slots:
    // The point lists stay empty until a setter computes the curve, so a fresh tool has defaults
    // for its values but nothing to draw.
    void constructionComputesNothing()
    {
        const CompressorTool tool(-48, 0, -48, 0);
        QVERIFY(tool.cornerPoints().isEmpty());
        QVERIFY(tool.greenPoints().isEmpty());
        QVERIFY(tool.grayPoints().isEmpty());
        QVERIFY(tool.redPoints().isEmpty());
        QCOMPARE(tool.handlePoint(), QPointF(0, 0));
        QCOMPARE(tool.outputLevel(), -90.0);
        QCOMPARE(tool.threshold(), -36.0);
        QCOMPARE(tool.getGain(false), 0.0);
        QVERIFY(!tool.isRed());
    }

    void belowTheThresholdAndAbove()
    {
        DialogTool d;
        d.tool.setThreshold(-30);
        d.tool.setRatio({ 4, 1 });
        d.tool.setGain(0);
        // Below the threshold output equals input. Above it, 4 dB of input give 1 dB of output, so
        // the right end lies at -30 + 30 / 4 = -22.5.
        QCOMPARE(d.tool.cornerPoints(), Points({ { -48, -48 }, { -30, -30 }, { 0, -22.5 } }));
        d.tool.setInputLevel(-400);
        QCOMPARE(d.tool.handlePoint(), QPointF(-40, -40));
        // Green leads from the left end to the handle and gray from the handle to the right end;
        // both contain the handle, so the pieces join. A corner goes to the piece on its side of
        // the handle.
        QCOMPARE(d.tool.greenPoints(), Points({ { -48, -48 }, { -40, -40 } }));
        QCOMPARE(d.tool.grayPoints(), Points({ { -40, -40 }, { -30, -30 }, { 0, -22.5 } }));
        QVERIFY(d.tool.redPoints().isEmpty());
        QVERIFY(!d.tool.isRed());

        d.tool.setInputLevel(-100); // above the knee: 4 dB in, 1 dB out
        QCOMPARE(d.tool.handlePoint(), QPointF(-10, -25));
        QCOMPARE(d.tool.greenPoints(), Points({ { -48, -48 }, { -30, -30 }, { -10, -25 } }));
        QCOMPARE(d.tool.grayPoints(), Points({ { -10, -25 }, { 0, -22.5 } }));
    }

    // An input outside the drawn range continues the nearest slope instead of being clamped. On
    // the left, -90 stays at -90; on the right, input 6 gives -30 + 36 / 4 = -21, and nothing is
    // left for the gray piece.
    void handleBeyondTheEndsExtrapolates()
    {
        DialogTool d;
        d.tool.setThreshold(-30);
        d.tool.setRatio({ 4, 1 });
        d.tool.setInputLevel(-900);
        QCOMPARE(d.tool.handlePoint(), QPointF(-90, -90));
        QCOMPARE(d.tool.greenPoints(), Points({ { -90, -90 } }));
        QCOMPARE(d.tool.grayPoints(), Points({ { -90, -90 }, { -48, -48 }, { -30, -30 }, { 0, -22.5 } }));
        d.tool.setInputLevel(60);
        QCOMPARE(d.tool.handlePoint(), QPointF(6, -21));
        QCOMPARE(d.tool.grayPoints(), Points());
    }

    void gainReachesTheTopBeforeTheKnee()
    {
        DialogTool d;
        d.tool.setThreshold(-10);
        d.tool.setGain(12);
        // With 12 dB of gain the output reaches 0 at input -12, before the threshold at -10. The
        // curve is flat from there on, so the knee gets no corner of its own.
        QCOMPARE(d.tool.cornerPoints(), Points({ { -48, -36 }, { -12, 0 }, { 0, 0 } }));
        d.tool.setInputLevel(-60);
        QCOMPARE(d.tool.handlePoint(), QPointF(-6, 0));
        // Red covers the clipped stretch from the point where the top is reached to the handle.
        // Green still runs the whole way to the handle and overlaps it.
        QCOMPARE(d.tool.redPoints(), Points({ { -12, 0 }, { -6, 0 } }));
        QCOMPARE(d.tool.grayPoints(), Points({ { -6, 0 }, { 0, 0 } }));
        QCOMPARE(d.tool.greenPoints(), Points({ { -48, -36 }, { -12, 0 }, { -6, 0 } }));
        QVERIFY(d.tool.isRed());

        // Input -20 gives -20 + 12 = -8, below the top, so the red piece of the previous level has
        // to be cleared.
        d.tool.setInputLevel(-200); // back on the slope: no red
        QVERIFY(!d.tool.isRed());
        QVERIFY(d.tool.redPoints().isEmpty());
    }

    void compressedSlopeClippedAtTheTop()
    {
        DialogTool d;
        d.tool.setThreshold(-30);
        d.tool.setRatio({ 2, 1 });
        d.tool.setGain(20);
        // The knee sits at -30 + 20 = -10. At 2:1 the remaining 10 dB of output need 20 dB of
        // input, so the top is reached at input -10 and a fourth corner appears.
        QCOMPARE(d.tool.cornerPoints(), Points({ { -48, -28 }, { -30, -10 }, { -10, 0 }, { 0, 0 } }));
        d.tool.setInputLevel(-50);
        QCOMPARE(d.tool.handlePoint(), QPointF(-5, 0));
        QCOMPARE(d.tool.redPoints(), Points({ { -10, 0 }, { -5, 0 } }));
        QVERIFY(d.tool.isRed());
    }

    // The threshold at the top with no make-up gain puts the knee on the right
    // end; the curve keeps one point there and the handle stays on it.
    void thresholdAtTheTopWithoutGain_data()
    {
        QTest::addColumn<int>("input");
        // Tenths of a dB: from far left of the range, through the knee at exactly 0, to 10 dB
        // beyond the right end.
        for (int input : { -900, -480, -60, -1, 0, 5, 100 })
            QTest::addRow("%d", input) << input;
    }
    void thresholdAtTheTopWithoutGain()
    {
        QFETCH(int, input);
        DialogTool d;
        d.tool.setThreshold(0);
        d.tool.setGain(0);
        d.tool.setMix(100);
        d.tool.setInputLevel(input);
        QCOMPARE(d.tool.cornerPoints(), Points({ { -48, -48 }, { 0, 0 } }));
        const QPointF handle = d.tool.handlePoint();
        QVERIFY(std::isfinite(handle.y()));
        // Past the right end the slope of 1 continues, so input 100 puts the handle at (10, 10)
        // without counting as clipped.
        QCOMPARE(handle, QPointF(input / 10.0, input / 10.0));
        QVERIFY(std::isfinite(d.tool.outputLevel()));
        // Without gain or gain reduction a full mix returns the input unchanged, for example -480
        // / 10 * 100 / 10 = -480.
        QCOMPARE(d.tool.outputLevel(), double(input) / 10.0 * 100 / 10);
        QVERIFY(!d.tool.isRed()); // the top is reached only at the right end
        for (const Points& piece : { d.tool.greenPoints(), d.tool.grayPoints(), d.tool.redPoints() })
            for (const QPointF& p : piece)
                QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()));
    }

    void automaticMakeUpGain_data()
    {
        QTest::addColumn<double>("threshold");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("wholeDb");
        // The expected gain is threshold / ratio - threshold - 9, but at least 0. For 4:1 at -30
        // that is -7.5 + 30 - 9 = 13.5; for 1:1 at -6 it is -9, hence 0.
        QTest::newRow("limiter") << -30.0 << 1000000.0 << 20.99997 << 21.0;
        QTest::newRow("4:1") << -30.0 << 4.0 << 13.5 << 14.0;
        QTest::newRow("clamped to 0") << -6.0 << 1.0 << 0.0 << 0.0;
    }
    void automaticMakeUpGain()
    {
        QFETCH(double, threshold);
        QFETCH(double, ratio);
        QFETCH(double, gain);
        QFETCH(double, wholeDb);
        DialogTool d;
        d.tool.setThreshold(threshold);
        d.tool.setRatio({ ratio, 1 });
        QCOMPARE(d.tool.getGain(false), 0.0);
        d.tool.setGainAuto(true);
        QVERIFY(std::abs(d.tool.getGain(false) - gain) < 1e-9);
        QCOMPARE(d.tool.getGain(true), wholeDb);
        // The rule follows the threshold and the ratio while it is on.
        d.tool.setThreshold(threshold - 6);
        QVERIFY(std::abs(d.tool.getGain(false) - std::max(0.0, (threshold - 6) / ratio - (threshold - 6) - 9)) < 1e-9);
        // Switching the rule off keeps the last computed gain. The threshold then returns to its
        // first value, yet the gain stays at that of the lowered one, 18 dB for the 4:1 row.
        d.tool.setGainAuto(false);
        d.tool.setThreshold(threshold);
        QVERIFY(std::abs(d.tool.getGain(false) - std::max(0.0, (threshold - 6) / ratio - (threshold - 6) - 9)) < 1e-9);
    }

    void wholeDbRounding_data()
    {
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("expected");
        // The rows fit adding 0.5 and cutting toward zero: 13.45 becomes 13.95 and then 13, while
        // -13.6 becomes -13.1 and then -13. Rounding to one decimal first would turn 13.45 into
        // 14. The huge row would not survive a detour through an integer type.
        QTest::newRow("13.5") << 13.5 << 14.0;
        QTest::newRow("13.45") << 13.45 << 13.0;
        QTest::newRow("13.44") << 13.44 << 13.0;
        QTest::newRow("13.6") << 13.6 << 14.0;
        QTest::newRow("0") << 0.0 << 0.0;
        QTest::newRow("-13.5") << -13.5 << -13.0;
        QTest::newRow("-13.6") << -13.6 << -13.0;
        QTest::newRow("huge") << 1e300 << 1e300;
    }
    void wholeDbRounding()
    {
        QFETCH(double, gain);
        QFETCH(double, expected);
        DialogTool d;
        d.tool.setGain(gain);
        QCOMPARE(d.tool.getGain(true), expected);
        QCOMPARE(d.tool.getGain(false), gain);
    }

    void outputLevelMixesCompressedAndDry()
    {
        DialogTool d;
        d.tool.setInputLevel(-200);
        d.tool.setGainReduction(50);
        d.tool.setGain(3);
        d.tool.setMix(100);
        // Reduction is in tenths of a dB but gain in dB, so the compressed level is -200 - 50 + 30
        // = -220. A mix of 0 gives the dry -200, and 50 the value halfway between.
        QCOMPARE(d.tool.outputLevel(), -220.0);
        d.tool.setMix(0);
        QCOMPARE(d.tool.outputLevel(), -200.0);
        d.tool.setMix(50);
        QCOMPARE(d.tool.outputLevel(), -210.0);
    }

    // setGain() stores a negative value as it is, and mix and input level leave it alone. Setting
    // the threshold, the ratio or the automatic mode raises it to 0, the last even when switching
    // off a mode this test did not turn on.
    void negativeGainHoldsUntilAClampingSetter()
    {
        DialogTool d;
        d.tool.setGain(-5);
        QCOMPARE(d.tool.getGain(false), -5.0);
        d.tool.setMix(20);
        d.tool.setInputLevel(-100);
        QCOMPARE(d.tool.getGain(false), -5.0);
        d.tool.setThreshold(-20);
        QCOMPARE(d.tool.getGain(false), 0.0);
        d.tool.setGain(-5);
        d.tool.setRatio({ 2, 1 });
        QCOMPARE(d.tool.getGain(false), 0.0);
        d.tool.setGain(-5);
        d.tool.setGainAuto(false);
        QCOMPARE(d.tool.getGain(false), 0.0);
    }

    // These two setters leave the curve uncomputed, unlike the setters that shape it.
    void attackAndReleaseAreOnlyStored()
    {
        DialogTool d;
        d.tool.setAttack(25);
        d.tool.setRelease(300);
        QCOMPARE(d.tool.attack(), 25.0);
        QCOMPARE(d.tool.release(), 300.0);
        QVERIFY(d.tool.cornerPoints().isEmpty());
    }

    void valuesThatCannotBeUsedAreRefused()
    {
        DialogTool d;
        d.tool.setThreshold(-30);
        d.tool.setRatio({ 4, 1 });
        // A copy taken before the bad calls; a gain of infinity that got through would move these
        // points as well.
        const Points corners = d.tool.cornerPoints();
        const double nan = std::nan("");
        QTest::ignoreMessage(QtWarningMsg, "CompressorTool::setThreshold //refused a value that is not finite");
        d.tool.setThreshold(nan);
        QTest::ignoreMessage(QtWarningMsg, "CompressorTool::setGain //refused a value that is not finite");
        d.tool.setGain(std::numeric_limits<double>::infinity());
        QTest::ignoreMessage(QtWarningMsg, "CompressorTool::setMix //refused a value that is not finite");
        d.tool.setMix(nan);
        QTest::ignoreMessage(QtWarningMsg, "CompressorTool::setRatio //refused a value that is not finite");
        d.tool.setRatio({ nan, 1 });
        QTest::ignoreMessage(QtWarningMsg, "CompressorTool::setRatio //refused a ratio that is not positive");
        // Zero is finite, so it passes the first check and is refused by the separate one for
        // positive ratios.
        d.tool.setRatio({ 0, 1 });
        QCOMPARE(d.tool.cornerPoints(), corners);
        QCOMPARE(d.tool.ratio(), qMakePair(4.0, 1.0));
        QCOMPARE(d.tool.threshold(), -30.0);
    }
};

// Runs without an application object, since no test here needs an event loop.
QTEST_APPLESS_MAIN(TestCompressorTool)
#include "tst_compressortool.moc"
