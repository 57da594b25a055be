/*
 * Checks the tool's curves against levels worked out separately: closed formulas for the analog
 * filters, the complex response of the designed coefficients, and the sums that tie one curve to
 * another. Each test builds its own tool, and with it a frequency grid, hands bands over with
 * setBandData(), sets a preamp where one matters and reads the curves back by name. Expected
 * warnings are announced before the call that prints them, since ignoreMessage() works only on
 * later output and fails the test if the message never comes. Grid index 300, which is 983 Hz for
 * the usual 600 points, serves as centre or corner wherever an exact level is known there.
 */
#include "dsp/EqualizerTool.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <complex>
#include <functional>

using Band = EqualizerTool::FilterParameter;

namespace {

constexpr double kPi = 3.14159265358979323846;

// |H(j 2 pi f)| in dB of the analog prototypes, written as real and imaginary
// parts of numerator and denominator at s = j w.
double analogDb(int type, double fc, double gain, double q, double f)
{
    // Only types 0 to 4 have a formula. With another type all four parts stay 0 and the result is
    // 0 / 0, a NaN that no tolerance check accepts.
    const double w0 = 2 * kPi * fc;
    const double w = 2 * kPi * f;
    // The divisor is 40 because a enters twice, once in the numerator and once inverted in the
    // denominator. At f = fc a peaking band is left with a * a, and 20 * log10(a * a) is the gain
    // again: 9 dB gives a = 1.679 and a * a = 2.818, which is 9 dB.
    const double a = std::pow(10.0, gain / 40.0);
    const double r = std::sqrt(a);
    double nRe = 0, nIm = 0, dRe = 0, dIm = 0;
    switch (type) {
    // With gain 0, a is 1 and numerator and denominator are equal, so the band is flat whatever fc
    // and q are.
    case 0: nRe = w0 * w0 - w * w; nIm = a * w0 * w / q; dRe = nRe; dIm = w0 * w / (a * q); break;
    // At w = w0 the real part of the denominator vanishes and the ratio is q, so the level at the
    // corner is 20 * log10(q). The high-pass below gives the same there. Neither uses the gain.
    case 1: nRe = w0 * w0; dRe = w0 * w0 - w * w; dIm = w0 * w / q; break;
    case 2: nRe = -w * w; dRe = w0 * w0 - w * w; dIm = w0 * w / q; break;
    // Far below fc the ratio tends to a * a, the full gain, and far above it to 1. At fc it is
    // exactly a for every q, so the shelf stands at half its gain in dB. The high shelf below
    // mirrors this.
    case 3: nRe = a * w0 * w0 - w * w; nIm = r * w0 * w / q; dRe = w0 * w0 / a - w * w; dIm = w0 * w / (r * q); break;
    case 4: nRe = w0 * w0 - a * w * w; nIm = r * w0 * w / q; dRe = w0 * w0 - w * w / a; dIm = w0 * w / (r * q); break;
    }
    // The factor is 10, not 20, because the ratio is one of squared magnitudes. This saves the
    // square root.
    return 10 * std::log10((nRe * nRe + nIm * nIm) / (dRe * dRe + dIm * dIm));
}

// The curves as the tool first computed them: each band's complex response on
// the grid from its designed coefficients, their product, and its level plus
// the preamp. Faster ways of computing must stay within 1e-9 dB of it.
struct DirectCurves
{
    // One list of levels per band, in the order the bands were given and without the preamp.
    // Disabled bands have a list too, so the index matches that of the input.
    QList<QList<double>> bands;
    QList<double> combined;
};

// Needs a grid with at least one frequency once a band is disabled, since the first one stands in
// for that band's fc.
DirectCurves directCurves(const QList<int>& grid, const QList<Band>& bands, double preamp)
{
    DirectCurves curves;
    // Starts at 1, which is 0 dB, so that without bands the combined curve is the preamp alone.
    QList<std::complex<double>> product(grid.size(), 1.0);
    for (const Band& band : bands) {
        // A disabled band is designed as a peaking band of 0 dB, whose numerator equals its
        // denominator. Its own fc and q are left out because they may be 0, which would make the
        // division below fail.
        const EqualizerTool::BandCoefficients c = EqualizerTool::designBand(band.enabled ? band.type : 0,
            band.enabled ? band.fc : grid.first(), band.enabled ? band.gain : 0.0, band.enabled ? band.q : 0.707);
        QList<double> levels;
        for (int i = 0; i < grid.size(); ++i) {
            const std::complex<double> s(0.0, 2 * kPi * grid.at(i));
            // Coefficients are ordered from the highest power down: index 0 belongs to s * s,
            // index 2 is the constant.
            const std::complex<double> h = (c.numerator.at(0) * (s * s) + c.numerator.at(1) * s + c.numerator.at(2))
                / (c.denominator.at(0) * (s * s) + c.denominator.at(1) * s + c.denominator.at(2));
            product[i] *= h;
            levels.append(20.0 * std::log10(std::abs(h)));
        }
        curves.bands.append(levels);
    }
    for (const std::complex<double>& h : std::as_const(product))
        curves.combined.append(20.0 * std::log10(std::abs(h)) + preamp);
    return curves;
}

// A failed check returns from this helper only: the test is marked as failed, but the caller goes
// on to its next curve.
void verifyLevels(const EqualizerTool::Curve& curve, const QList<double>& expected, const QList<int>& grid, const QString& name)
{
    QCOMPARE(curve.size(), expected.size());
    // The sizes are compared first, so the index is valid in both lists. The level check is
    // written as not below the limit, rather than as above it, so that a NaN fails as well.
    for (int i = 0; i < curve.size(); ++i) {
        QCOMPARE(curve.at(i).x(), double(grid.at(i)));
        // The message only for a failure: made for every point, it was most of the program's time.
        if (!(std::abs(curve.at(i).y() - expected.at(i)) < 1e-9))
            QFAIL(qPrintable(QString("%1 at %2 Hz: %3, expected %4").arg(name).arg(grid.at(i)).arg(curve.at(i).y(), 0, 'g', 17).arg(expected.at(i), 0, 'g', 17)));
    }
}

void verifyAllFinite(const EqualizerTool& tool, const QStringList& names)
{
    for (const QString& name : names) {
        // A missing curve is reported by its name here, before the pointer is used.
        const EqualizerTool::Curve* curve = tool.getCurve(name);
        QVERIFY2(curve, qPrintable(name));
        for (const QPointF& p : *curve)
            QVERIFY2(std::isfinite(p.x()) && std::isfinite(p.y()), qPrintable(name));
    }
}

// The order matters: stateAfterConstruction() takes the first six names as the curves that lie on
// the grid from the start. A new name has to go on the right side of "Combined".
const QStringList kCurveNames = { "Target", "TargetRaw", "TargetCompensated", "Source", "SourceRaw",
    "SourceCompensated", "Combined", "FilteredRaw", "FilteredRawAlignment", "FilteredCompensated",
    "FilteredCompensatedAlignment" };

// The state that the handover tests start from. The rows change the last band, a peaking one at
// 4000 Hz.
QList<Band> firstBands()
{
    return { Band { "0", true, 0, 100, 3, 1 }, Band { "1", true, 3, 1000, -3, 0.7 }, Band { "2", true, 0, 4000, 2, 1.5 } };
}

QList<double> yOf(const EqualizerTool::Curve& curve)
{
    QList<double> levels;
    for (const QPointF& point : curve)
        levels.append(point.y());
    return levels;
}

} // namespace

// Each private slot is a test of its own. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class TestEqualizerTool : public QObject
{
    Q_OBJECT

private slots:
    void panelGrid()
    {
        // Of the 676 steps asked for, 600 remain. Neighbouring steps are about 1 % apart, which
        // near 20 Hz is only 0.2 Hz, so several of them fall on the same whole number and are kept
        // once.
        QTest::ignoreMessage(QtWarningMsg, "EqualizerTool::EqualizerTool //SampleCount Request[ 676 ] Actual[ 600 ]");
        const EqualizerTool tool(20, 22000, 676, true);
        const QList<int>& grid = tool.grid();
        QCOMPARE(grid.size(), 600);
        QCOMPARE(grid.first(), 20);
        QCOMPARE(grid.at(1), 21);
        QCOMPARE(grid.at(2), 22);
        QCOMPARE(grid.at(300), 983);
        // The grid stops short of the upper limit: the last step is 675 of 676, and 20 *
        // 1100^(675/676) is about 21773.3, cut to 21773.
        QCOMPARE(grid.last(), 21773);
        // Looks for a neighbour that is equal or smaller. Finding none proves the grid strictly
        // ascending, without duplicates.
        QVERIFY(std::adjacent_find(grid.begin(), grid.end(), std::greater_equal<int>()) == grid.end());
    }

    void gridRatioIsAnIntegerDivision()
    {
        // 100 / 30 is 3 before the logarithm: the last of 10 steps is 30 * 3^0.9.
        const EqualizerTool tool(30, 100, 10, false);
        // 3^0.9 is about 2.688, times 30 is 80.6, cut to 80. With the true ratio of 3.333 the last
        // step would be 88, so the two ways can't be confused.
        QCOMPARE(tool.grid().last(), int(std::exp(std::log(3.0) * 0.9) * 30));
        QCOMPARE(tool.grid().last(), 80);
    }

    void unusableGridIsEmpty_data()
    {
        QTest::addColumn<unsigned>("fmin");
        QTest::addColumn<unsigned>("fmax");
        QTest::addColumn<unsigned>("count");
        // These limits break the grid's own arithmetic: a zero fmin would be a divisor, 20 / 100
        // is 0 in integers and has no finite logarithm, and 4000000000 fits an unsigned but not
        // the int the grid is stored in.
        QTest::newRow("fmin 0") << 0u << 22000u << 676u;
        QTest::newRow("count 0") << 20u << 22000u << 0u;
        QTest::newRow("fmax below fmin") << 100u << 20u << 10u;
        QTest::newRow("fmax beyond int") << 20u << 4000000000u << 10u;
    }
    void unusableGridIsEmpty()
    {
        QFETCH(unsigned, fmin);
        QFETCH(unsigned, fmax);
        QFETCH(unsigned, count);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^EqualizerTool::EqualizerTool //no frequency grid"));
        EqualizerTool tool(fmin, fmax, count, false);
        QVERIFY(tool.grid().isEmpty());
        // Bands and preamp are still accepted without a grid. The curves have to exist and be
        // empty, not missing, as the pointers are used unchecked below.
        tool.setBandData({ Band { "0", true, 0, 1000, 6, 1 }, Band { "1", true, 1, 500, 0, 0.7 } }, 48000);
        tool.setPreamp(-3);
        for (const QString& name : kCurveNames)
            QVERIFY(tool.getCurve(name)->isEmpty());
        QVERIFY(tool.getCurve("0")->isEmpty());
    }

    void stateAfterConstruction()
    {
        const EqualizerTool tool(20, 22000, 676, false);
        for (const QString& name : kCurveNames) {
            const EqualizerTool::Curve& curve = *tool.getCurve(name);
            QCOMPARE(curve.size(), 600);
            // The five curves from "Combined" on also have 600 points from the start, but all of
            // them at x = 20 and y = 0 until a band or preamp is set.
            const bool onGrid = kCurveNames.indexOf(name) < 6;
            for (int i = 0; i < curve.size(); ++i) {
                QCOMPARE(curve.at(i).x(), onGrid ? double(tool.grid().at(i)) : 20.0);
                QCOMPARE(curve.at(i).y(), 0.0);
            }
        }
        QCOMPARE(tool.preamp(), 0.0);
        QVERIFY(tool.bandNames().isEmpty());
    }

    void bandResponsesFollowTheAnalogFormulas_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("q");
        QTest::addColumn<double>("atCentre");
        // atCentre follows from the formulas at f = fc: the full gain for a peaking band, 20 *
        // log10(q) for the passes and half the gain for the shelves. The passes get a gain of 5 or
        // -5 to show that it has no effect: with q = 4 both stand at 12.04 dB.
        for (double q : { 0.3, 0.7071, 4.0, 15.0 }) {
            QTest::addRow("PK +9 q %g", q) << 0 << 9.0 << q << 9.0;
            QTest::addRow("PK -12.5 q %g", q) << 0 << -12.5 << q << -12.5;
            QTest::addRow("LP q %g", q) << 1 << 5.0 << q << 20 * std::log10(q);
            QTest::addRow("HP q %g", q) << 2 << -5.0 << q << 20 * std::log10(q);
            QTest::addRow("LSC +8 q %g", q) << 3 << 8.0 << q << 4.0;
            QTest::addRow("HSC -6 q %g", q) << 4 << -6.0 << q << -3.0;
        }
    }
    void bandResponsesFollowTheAnalogFormulas()
    {
        QFETCH(int, type);
        QFETCH(double, gain);
        QFETCH(double, q);
        QFETCH(double, atCentre);
        EqualizerTool tool(20, 22000, 676, false);
        const double fc = tool.grid().at(300); // 983 Hz, a grid frequency
        tool.setBandData({ Band { "7", true, type, fc, gain, q } }, 48000);
        const EqualizerTool::Curve& curve = *tool.getCurve("7");
        QCOMPARE(curve.size(), 600);
        // Tests the level against a constant that doesn't come from analogDb(), so a mistake
        // shared by the tool and that formula would still show.
        QVERIFY(std::abs(curve.at(300).y() - atCentre) < 1e-9);
        for (int i = 0; i < curve.size(); ++i) {
            QCOMPARE(curve.at(i).x(), double(tool.grid().at(i)));
            const double expected = analogDb(type, fc, gain, q, tool.grid().at(i));
            QVERIFY2(std::abs(curve.at(i).y() - expected) < 1e-7,
                qPrintable(QString("at %1 Hz: %2, expected %3").arg(curve.at(i).x()).arg(curve.at(i).y()).arg(expected)));
        }
    }

    void passBandsAreAbout3dbDownAtTheCorner()
    {
        EqualizerTool tool(20, 22000, 676, false);
        // At the corner both are at 20 * log10(0.7071), about -3.0104 dB, which lies within the
        // 0.001 dB allowed around the constant below.
        tool.setBandData({ Band { "lp", true, 1, 983, 0, 0.7071 }, Band { "hp", true, 2, 983, 0, 0.7071 } }, 48000);
        for (const char* name : { "lp", "hp" })
            QVERIFY(std::abs(tool.getCurve(name)->at(300).y() - -3.0106) < 1e-3);
    }

    void disabledBandIsFlat_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("fc");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("q");
        QTest::newRow("peaking") << 0 << 1000.0 << 12.0 << 2.0;
        QTest::newRow("low-pass") << 1 << 100.0 << 0.0 << 0.5;
        QTest::newRow("high shelf") << 4 << 8000.0 << -9.0 << 0.7;
        // None of these values could be designed. A band that is off must not need them.
        QTest::newRow("unknown type, zero fc and q") << 9 << 0.0 << 3.0 << 0.0;
    }
    void disabledBandIsFlat()
    {
        QFETCH(int, type);
        QFETCH(double, fc);
        QFETCH(double, gain);
        QFETCH(double, q);
        EqualizerTool tool(20, 22000, 676, false);
        tool.setBandData({ Band { "3", false, type, fc, gain, q } }, 48000);
        // QCOMPARE is relative for doubles, so against 0.0 it passes only for an exact zero. The
        // flat curve must be free of rounding residue.
        for (const QPointF& p : *tool.getCurve("3"))
            QCOMPARE(p.y(), 0.0);
        QCOMPARE(tool.band("3").type, type); // the parameters are kept as given
        QCOMPARE(tool.band("3").fc, fc);
    }

    void unusableEnabledBandStaysFlat_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("fc");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("q");
        // NaN fails every comparison, so a range check has to be written in a way that refuses it.
        const double nan = std::nan("");
        QTest::newRow("unknown type") << 9 << 1000.0 << 3.0 << 1.0;
        QTest::newRow("fc 0") << 0 << 0.0 << 3.0 << 1.0;
        QTest::newRow("q 0") << 0 << 1000.0 << 3.0 << 0.0;
        QTest::newRow("negative q") << 1 << 1000.0 << 0.0 << -0.7;
        QTest::newRow("nan gain") << 3 << 1000.0 << nan << 1.0;
        QTest::newRow("infinite fc") << 2 << std::numeric_limits<double>::infinity() << 0.0 << 1.0;
        // 10^(40000/40) is 10^1000, beyond the largest double of about 1.8e308, so a finite gain
        // leads to infinite coefficients.
        QTest::newRow("gain beyond any double") << 0 << 1000.0 << 40000.0 << 1.0;
        // The square of 2 pi * 1e-300 is far below the smallest double and becomes 0. The low-pass
        // numerator would then be 0 and its level minus infinity.
        QTest::newRow("corner that underflows") << 1 << 1e-300 << 0.0 << 1.0;
    }
    void unusableEnabledBandStaysFlat()
    {
        QFETCH(int, type);
        QFETCH(double, fc);
        QFETCH(double, gain);
        QFETCH(double, q);
        EqualizerTool tool(20, 22000, 676, false);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^EqualizerTool::setBandData //band \"2\""));
        tool.setBandData({ Band { "1", true, 0, 1000, 6, 1 }, Band { "2", true, type, fc, gain, q } }, 48000);
        for (const QPointF& p : *tool.getCurve("2"))
            QCOMPARE(p.y(), 0.0);
        verifyAllFinite(tool, kCurveNames + QStringList { "1", "2" });
        // The refused band adds nothing: with no preamp, "Combined" is the usable band alone.
        for (int i = 0; i < 600; ++i)
            QCOMPARE(tool.getCurve("Combined")->at(i).y(), tool.getCurve("1")->at(i).y());
    }

    void oneBandReplacesOnlyItselfAListReplacesAll()
    {
        EqualizerTool tool(20, 22000, 676, false);
        tool.setBandData({ Band { "0", true, 0, 100, 3, 1 }, Band { "1", true, 0, 1000, -3, 1 }, Band { "2", true, 3, 200, 6, 0.7 } }, 48000);
        QCOMPARE(tool.bandNames(), QStringList({ "0", "1", "2" }));

        // A list with a single band is an update: it replaces the band of that name in its place
        // and leaves the others alone.
        tool.setBandData({ Band { "1", true, 4, 5000, 4, 0.7 } }, 48000);
        QCOMPARE(tool.bandNames(), QStringList({ "0", "1", "2" }));
        QCOMPARE(tool.band("1").type, 4);
        QCOMPARE(tool.band("0").gain, 3.0);
        QVERIFY(tool.getCurve("0") && tool.getCurve("2"));

        tool.setBandData({ Band { "9", true, 0, 300, 2, 1 } }, 48000); // a new name is appended
        QCOMPARE(tool.bandNames(), QStringList({ "0", "1", "2", "9" }));

        // Two or more bands are the whole new set. Names that are not in it disappear, and
        // getCurve() returns null for them.
        tool.setBandData({ Band { "2", true, 0, 100, 1, 1 }, Band { "5", true, 0, 100, 1, 1 } }, 48000);
        QCOMPARE(tool.bandNames(), QStringList({ "2", "5" }));
        QVERIFY(!tool.getCurve("0"));
        QVERIFY(!tool.getCurve("1"));
        QVERIFY(!tool.getCurve("9"));
        // Combined follows the bands that remain.
        for (int i = 0; i < 600; ++i)
            QVERIFY(std::abs(tool.getCurve("Combined")->at(i).y()
                        - (tool.getCurve("2")->at(i).y() + tool.getCurve("5")->at(i).y())) < 1e-9);
    }

    // Bands handed over after others show what a tool given the result at
    // once shows (one band alone replaces only itself).
    void bandsHandedOverAgainAreShownAsHanded_data()
    {
        // What is handed over second, and the full set that must be visible afterwards. They
        // differ only when a single band is handed over.
        QTest::addColumn<QList<Band>>("second");
        QTest::addColumn<QList<Band>>("shown");
        const QList<Band> first = firstBands();
        // Works on a copy of the starting set, so each row differs from it in one point only.
        auto changedLast = [&first](const std::function<void(Band&)>& change) {
            QList<Band> bands = first;
            change(bands.last());
            return bands;
        };
        auto row = [](const char* name, const QList<Band>& bands) { QTest::newRow(name) << bands << bands; };
        row("the same", first);
        row("another gain", changedLast([](Band& band) { band.gain = -2; }));
        row("another frequency", changedLast([](Band& band) { band.fc = 1200; }));
        row("another q", changedLast([](Band& band) { band.q = 2; }));
        row("another type", changedLast([](Band& band) { band.type = 4; }));
        row("switched off", changedLast([](Band& band) { band.enabled = false; }));
        row("another name", changedLast([](Band& band) { band.name = "7"; }));
        row("in another order", { first.at(2), first.at(0), first.at(1) });
        // Two bands are left, so this still counts as a whole set and drops the third.
        row("one band fewer", first.mid(0, 2));
        row("one band more", first + QList<Band> { Band { "3", true, 4, 8000, 5, 0.9 } });
        const QList<Band> oneChanged = changedLast([](Band& band) { band.gain = 9; });
        // mid(2) is the last band alone. The two that aren't handed over must survive with their
        // curves.
        QTest::newRow("one band alone, changed") << oneChanged.mid(2) << oneChanged;
        QTest::newRow("one band alone, the same") << first.mid(1, 1) << first;
    }
    void bandsHandedOverAgainAreShownAsHanded()
    {
        QFETCH(QList<Band>, second);
        QFETCH(QList<Band>, shown);
        EqualizerTool tool(20, 22000, 676, false);
        tool.setPreamp(-1);
        tool.setBandData(firstBands(), 48000);
        tool.setBandData(second, 48000);
        // Never sees the first set, so anything the other tool kept from it shows up as a
        // difference.
        EqualizerTool direct(20, 22000, 676, false);
        direct.setPreamp(-1);
        direct.setBandData(shown, 48000);
        QCOMPARE(tool.bandNames(), direct.bandNames());
        for (const QString& name : kCurveNames + direct.bandNames())
            verifyLevels(*tool.getCurve(name), yOf(*direct.getCurve(name)), tool.grid(), name);
    }

    void combinedIsTheProductOfTheBandsPlusPreamp()
    {
        EqualizerTool tool(20, 22000, 676, false);
        tool.setBandData({ Band { "0", true, 0, 100, 6, 2 }, Band { "1", true, 1, 8000, 0, 0.7 }, Band { "2", true, 3, 150, -4, 0.5 },
                             Band { "3", false, 4, 6000, 5, 0.9 } },
            48000);
        // Set after the bands, so "Combined" has to follow a preamp that changes on its own.
        tool.setPreamp(-2.5);
        const EqualizerTool::Curve& combined = *tool.getCurve("Combined");
        for (int i = 0; i < 600; ++i) {
            // Multiplying responses adds their levels in dB, so the sum starts with the preamp and
            // takes in each band. Band "3" is disabled and adds 0.
            double sum = -2.5;
            for (const char* name : { "0", "1", "2", "3" })
                sum += tool.getCurve(name)->at(i).y();
            QCOMPARE(combined.at(i).x(), double(tool.grid().at(i)));
            QVERIFY(std::abs(combined.at(i).y() - sum) < 1e-9);
        }
    }

    void preampWithoutBands()
    {
        EqualizerTool tool(20, 22000, 676, false);
        tool.setPreamp(-4);
        const EqualizerTool::Curve& combined = *tool.getCurve("Combined");
        for (int i = 0; i < combined.size(); ++i) {
            QCOMPARE(combined.at(i), QPointF(tool.grid().at(i), -4.0));
            QCOMPARE(tool.getCurve("FilteredRaw")->at(i), QPointF(tool.grid().at(i), -4.0));
            // The aligned curve is shifted by its own middle level: -4 - (-4) is 0 at every point.
            QCOMPARE(tool.getCurve("FilteredRawAlignment")->at(i).y(), 0.0);
        }
        QTest::ignoreMessage(QtWarningMsg, "EqualizerTool::setPreamp //refused a preamp that is not finite");
        tool.setPreamp(std::nan(""));
        // The refused value leaves the last good preamp in place.
        QCOMPARE(tool.preamp(), -4.0);
    }

    void filteredAlignmentIsZeroAtTheMiddle()
    {
        EqualizerTool tool(20, 22000, 676, false);
        tool.setBandData({ Band { "0", true, 0, 983, 7, 1.5 }, Band { "1", true, 2, 100, 0, 0.7 } }, 48000);
        // The curve is shifted so that index 600 / 2 = 300 is at zero, although the peaking band
        // lifts exactly that point by 7 dB.
        QCOMPARE(tool.getCurve("FilteredRawAlignment")->at(300).y(), 0.0);
        // The high-pass is at about -28 dB at 20 Hz, and the shift takes off another 7, so the
        // level is near -35.
        QVERIFY(tool.getCurve("FilteredRawAlignment")->at(0).y() < -10); // the high-pass side
    }

    void curveNamesAreCaseSensitive()
    {
        EqualizerTool tool(20, 22000, 676, false);
        QVERIFY(!tool.getCurve("combined"));
        QVERIFY(!tool.getCurve("Unknown"));
        // A band may bear the name of a fixed curve in other letters. Both have to be found, each
        // under its own spelling.
        tool.setBandData({ Band { "combined", true, 0, 983, 3, 1 } }, 48000);
        QVERIFY(tool.getCurve("combined") != tool.getCurve("Combined"));
        QVERIFY(std::abs(tool.getCurve("combined")->at(300).y() - 3.0) < 1e-9);
    }

    void curvesMatchTheDirectComputation_data()
    {
        QTest::addColumn<QList<Band>>("bands");
        QTest::addColumn<double>("preamp");
        const double fcs[] = { 31, 63, 125, 250, 500, 1000, 2000, 4000, 8000, 16000 };
        QList<Band> panel;
        // A low shelf first, a high shelf last and peaks between them, with gains from -5 to 4 dB
        // and q from 0.707 to 1.607.
        for (int i = 0; i < 10; ++i)
            panel.append(Band { QString::number(i), true, i == 0 ? 3 : (i == 9 ? 4 : 0), fcs[i], i - 5.0, 0.707 + i * 0.1 });
        QTest::newRow("ten bands of a panel") << panel << -3.0;
        QList<Band> kinds;
        // Types 0 to 4 at 150, 600, 1350, 2400 and 3750 Hz, with gains falling from 12 to -12 dB.
        for (int type = 0; type < 5; ++type)
            kinds.append(Band { QString("t%1").arg(type), true, type, 150.0 * (type + 1) * (type + 1), 12.0 - 6 * type, 0.3 + type });
        QTest::newRow("one band of each kind") << kinds << 0.0;
        // Extreme q values at the ends of the grid: 20 and 21773 Hz are its first and last points,
        // and 22000 lies just above it.
        QTest::newRow("steep and narrow") << QList<Band> { Band { "a", true, 0, 20, 24, 40 }, Band { "b", true, 1, 21773, 0, 30 },
            Band { "c", true, 2, 20, 0, 0.1 }, Band { "d", true, 4, 22000, -24, 0.05 } } << 6.5;
        QTest::newRow("disabled and corners off the grid") << QList<Band> { Band { "a", false, 0, 1000, 12, 2 },
            Band { "b", true, 3, 17.3, 9.5, 0.71 }, Band { "c", true, 0, 30000, -15, 1.3 } } << -0.25;
        QTest::newRow("one band") << QList<Band> { Band { "only", true, 0, 983, 3, 1 } } << 0.0;
    }
    void curvesMatchTheDirectComputation()
    {
        QFETCH(QList<Band>, bands);
        QFETCH(double, preamp);
        EqualizerTool tool(20, 22000, 676, false);
        tool.setPreamp(preamp);
        for (const Band& band : bands) // one at a time, as a dial does it
            tool.setBandData({ band }, 48000);
        const QList<int>& grid = tool.grid();
        const DirectCurves expected = directCurves(grid, bands, preamp);
        for (int b = 0; b < bands.size(); ++b)
            verifyLevels(*tool.getCurve(bands.at(b).name), expected.bands.at(b), grid, bands.at(b).name);
        verifyLevels(*tool.getCurve("Combined"), expected.combined, grid, "Combined");
        verifyLevels(*tool.getCurve("FilteredRaw"), expected.combined, grid, "FilteredRaw");

        // The whole list at once gives the same, and so does a band changed back.
        EqualizerTool all(20, 22000, 676, false);
        all.setPreamp(preamp);
        all.setBandData(bands, 48000);
        // Changing a band and changing it back must leave no trace. If the product were updated in
        // steps instead of rebuilt, the rounding errors of both changes would show here.
        Band changed = bands.first();
        changed.gain += 5;
        all.setBandData({ changed }, 48000);
        all.setBandData({ bands.first() }, 48000);
        verifyLevels(*all.getCurve("Combined"), expected.combined, grid, "Combined of the list");
        // Source and target are untouched and still at 0, so the filtered curve is the combined
        // one, and aligning it takes off its level at index 300.
        const double middle = expected.combined.at(grid.size() / 2);
        QList<double> aligned;
        for (double level : expected.combined)
            aligned.append(level - middle);
        verifyLevels(*all.getCurve("FilteredCompensatedAlignment"), aligned, grid, "FilteredCompensatedAlignment");
    }

    void designOfAnUnknownTypeIsZero()
    {
        const EqualizerTool::BandCoefficients c = EqualizerTool::designBand(5, 1000, 3, 1);
        // A zero numerator over a non-zero denominator: callers get three coefficients each, never
        // an empty list.
        QCOMPARE(c.numerator, QList<double>({ 0, 0, 0 }));
        QCOMPARE(c.denominator, QList<double>({ 1, 1, 1 }));
        const EqualizerTool::BandCoefficients hp = EqualizerTool::designBand(2, 1000, 3, 2);
        const double w = 6.283185307179586 * 1000;
        QCOMPARE(hp.numerator, QList<double>({ 1, 0, 0 }));
        // s * s / (s * s + (w / q) * s + w * w) with q = 2. The gain of 3 appears nowhere.
        QCOMPARE(hp.denominator, QList<double>({ 1, w / 2, std::pow(w, 2) }));
    }
};

// No application object is created, as nothing here needs an event loop or a screen.
QTEST_APPLESS_MAIN(TestEqualizerTool)
#include "tst_equalizertool.moc"
