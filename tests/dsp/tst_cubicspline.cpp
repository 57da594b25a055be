/*
 * Checks a band matrix solver and a spline class against independent references. A dense
 * elimination serves as the yardstick for the band solver, and also solves the equations of a
 * second spline implementation that the cubic type is compared with. Other tests use facts that
 * need no reference: polynomials that must come back exactly, straight continuation beyond the
 * ends, equal slopes at the knots, and hand-computed values. Refused input must leave the spline
 * empty and evaluating to NaN. The numeric comparisons mostly go through one helper whose
 * tolerance grows with the expected value.
 */
#include "dsp/BandMatrix.h"
#include "dsp/CubicSpline.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <functional>

using Matrix = std::vector<std::vector<double>>;
using Vector = std::vector<double>;

// QFETCH and addColumn carry these types through the meta-type system, which needs the
// declarations at global scope and ahead of their first use.
Q_DECLARE_METATYPE(CubicSpline::Type)
Q_DECLARE_METATYPE(CubicSpline::Boundary)
Q_DECLARE_METATYPE(Vector)

namespace {

// Gaussian elimination with partial pivoting on a full matrix: the reference
// the band solver and the spline's own solve are checked against.
Vector denseSolve(Matrix a, Vector b)
{
    // Both arguments are copies, so the elimination may overwrite them while the caller keeps its
    // matrix for another solve. The matrix must not be singular, because each pivot is divided by.
    const std::size_t n = b.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Picks the largest remaining entry of the column. The not-a-knot rows below are not
        // diagonally dominant, so the diagonal entry alone would be a poor choice of divisor.
        std::size_t pivot = k;
        for (std::size_t i = k + 1; i < n; ++i)
            if (std::abs(a[i][k]) > std::abs(a[pivot][k]))
                pivot = i;
        std::swap(a[k], a[pivot]);
        std::swap(b[k], b[pivot]);
        for (std::size_t i = k + 1; i < n; ++i) {
            const double f = a[i][k] / a[k][k];
            for (std::size_t j = k; j < n; ++j)
                a[i][j] -= f * a[k][j];
            b[i] -= f * b[k];
        }
    }
    Vector x(n);
    // Back substitution from the last unknown up. The index is unsigned, so it is tested before
    // the decrement: for n = 3 the body sees 2, 1, 0 and the loop ends without using a wrapped
    // value.
    for (std::size_t i = n; i-- > 0;) {
        double sum = b[i];
        for (std::size_t j = i + 1; j < n; ++j)
            sum -= a[i][j] * x[j];
        x[i] = sum / a[i][i];
    }
    return x;
}

// The classical cubic spline in its second-derivative form (unknowns M(i) =
// S''(x(i))), with the end conditions written from their definitions.
struct ReferenceSpline
{
    Vector x, y, m;

    ReferenceSpline(const Vector& xs, const Vector& ys, CubicSpline::Boundary left, double leftValue,
        CubicSpline::Boundary right, double rightValue)
        : x(xs)
        , y(ys)
    {
        // Needs at least three points, and four when both ends are not-a-knot: with three points
        // both end rows would be h(1), -(h(0) + h(1)), h(0), which makes the system singular.
        const std::size_t n = x.size();
        auto h = [&](std::size_t i) { return x[i + 1] - x[i]; };
        auto slope = [&](std::size_t i) { return (y[i + 1] - y[i]) / h(i); };
        Matrix a(n, Vector(n, 0.0));
        Vector r(n, 0.0);
        // Each inner row demands that the first derivative agree on both sides of a knot. For kX
        // and kY, row 1 has the widths 2 and 1.5 and the slopes -1.5 and 0.8333, giving 2, 7, 1.5
        // on the left and 14 on the right.
        for (std::size_t i = 1; i + 1 < n; ++i) {
            a[i][i - 1] = h(i - 1);
            a[i][i] = 2 * (h(i - 1) + h(i));
            a[i][i + 1] = h(i);
            r[i] = 6 * (slope(i) - slope(i - 1));
        }
        const std::size_t last = n - 1;
        if (left == CubicSpline::SecondDerivative) {
            a[0][0] = 1;
            r[0] = leftValue;
        } else if (left == CubicSpline::FirstDerivative) {
            // Sets the slope formula of slopeAtStart() equal to the prescribed value. With width
            // 2, slope -1.5 and value -0.75 the row reads 4, 2 with -4.5 on the right.
            a[0][0] = 2 * h(0);
            a[0][1] = h(0);
            r[0] = 6 * (slope(0) - leftValue);
        } else { // the third derivative is the same on the first two pieces
            // Comes from (M1 - M0) / h(0) = (M2 - M1) / h(1) multiplied out. The right-hand side
            // stays 0 and the passed end value is not used.
            a[0][0] = h(1);
            a[0][1] = -(h(0) + h(1));
            a[0][2] = h(0);
        }
        if (right == CubicSpline::SecondDerivative) {
            a[last][last] = 1;
            r[last] = rightValue;
        } else if (right == CubicSpline::FirstDerivative) {
            // Mirror image of the left end: here the prescribed slope minus the last chord slope
            // is taken, so the sign of the right-hand side turns round.
            a[last][last - 1] = h(last - 1);
            a[last][last] = 2 * h(last - 1);
            r[last] = 6 * (rightValue - slope(last - 1));
        } else {
            a[last][last - 2] = h(last - 1);
            a[last][last - 1] = -(h(last - 2) + h(last - 1));
            a[last][last] = h(last - 2);
        }
        m = denseSolve(a, r);
    }

    double inside(double t) const
    {
        // The search stops at the last piece, so an index past the end cannot occur. A t exactly
        // on a knot is served by the piece to its left, which gives the same value as the one to
        // its right.
        std::size_t i = 0;
        while (i + 2 < x.size() && t > x[i + 1])
            ++i;
        const double h = x[i + 1] - x[i];
        const double u = x[i + 1] - t;
        const double v = t - x[i];
        // At t = x[i], v is 0 and u equals h, so the terms with m[i] cancel and y[i] remains; the
        // other end works the same way.
        return m[i] * u * u * u / (6 * h) + m[i + 1] * v * v * v / (6 * h) + (y[i] / h - m[i] * h / 6) * u
            + (y[i + 1] / h - m[i + 1] * h / 6) * v;
    }

    // The derivative of inside() at the first point: the chord slope corrected by the second
    // derivatives at both ends of the piece.
    double slopeAtStart() const
    {
        const double h = x[1] - x[0];
        return (y[1] - y[0]) / h - h * (2 * m[0] + m[1]) / 6;
    }

    double slopeAtEnd() const
    {
        const std::size_t n = x.size();
        const double h = x[n - 1] - x[n - 2];
        return (y[n - 1] - y[n - 2]) / h + h * (m[n - 2] + 2 * m[n - 1]) / 6;
    }
};

// The spacing varies from 0.5 to 3 and the values go up and down, so a mix-up of neighbouring
// widths or of the two ends would show in the results.
const Vector kX = { -3.0, -1.0, 0.5, 1.0, 2.5, 4.0, 7.0 };
const Vector kY = { 2.0, -1.0, 0.25, 3.0, 1.5, -2.0, 0.5 };

// The ends are set before setPoints(), which makes the fit. Its return value is dropped; callers
// look at isEmpty() instead.
CubicSpline fitted(const Vector& x, const Vector& y, CubicSpline::Type type, CubicSpline::Boundary left,
    double leftValue, CubicSpline::Boundary right, double rightValue)
{
    CubicSpline spline;
    spline.setBoundary(left, leftValue, right, rightValue);
    spline.setPoints(x, y, type);
    return spline;
}

Vector sampled(const Vector& x, const std::function<double(double)>& f)
{
    Vector y;
    for (double v : x)
        y.push_back(f(v));
    return y;
}

// The tolerance is absolute near 0 and relative for large values: an expected 1000 allows 1001
// times the tolerance. A NaN fails, since comparing it yields false. The last argument appears
// just in the message, to show where in a loop the mismatch lies.
void compareNear(double actual, double expected, double tolerance, double at)
{
    QVERIFY2(std::abs(actual - expected) <= tolerance * (1 + std::abs(expected)),
        qPrintable(QString("at %1: %2, expected %3").arg(at).arg(actual, 0, 'g', 17).arg(expected, 0, 'g', 17)));
}

} // namespace

class TestCubicSpline : public QObject
{
    Q_OBJECT

private slots:
    void bandSolverMatchesDenseSolve_data()
    {
        QTest::addColumn<int>("dim");
        QTest::addColumn<int>("nu");
        QTest::addColumn<int>("nl");
        QTest::newRow("1x1") << 1 << 0 << 0;
        // The columns are dimension, upper bands and lower bands. The unequal and one-sided rows
        // catch a swap of the two band counts, which symmetric shapes would hide.
        QTest::newRow("tridiagonal") << 9 << 1 << 1;
        QTest::newRow("wider upper") << 10 << 2 << 1;
        QTest::newRow("wider lower") << 10 << 1 << 2;
        QTest::newRow("pentadiagonal") << 12 << 2 << 2;
        QTest::newRow("upper triangular") << 7 << 3 << 0;
        QTest::newRow("lower triangular") << 7 << 0 << 3;
    }
    void bandSolverMatchesDenseSolve()
    {
        QFETCH(int, dim);
        QFETCH(int, nu);
        QFETCH(int, nl);
        // Seeding from the shape gives each row its own numbers, and the same ones on each run, so
        // a failure can be repeated.
        QRandomGenerator random(dim * 100 + nu * 10 + nl);
        BandMatrix band(dim, nu, nl);
        Matrix dense(dim, Vector(dim, 0.0));
        Vector b;
        for (int i = 0; i < dim; ++i) {
            // Visits just the entries inside the band, cut off at the matrix edge: with two upper
            // bands and one lower, row 0 covers columns 0 to 2. At most four neighbours of size up
            // to 1 face a diagonal of at least 8.
            for (int j = std::max(0, i - nl); j <= std::min(dim - 1, i + nu); ++j) {
                // Diagonally dominant, so that elimination without pivoting is sound.
                const double value = i == j ? 8.0 + random.bounded(4.0) : random.bounded(2.0) - 1.0;
                band(i, j) = dense[i][j] = value;
            }
            b.push_back(random.bounded(20.0) - 10.0);
        }
        QCOMPARE(band.dim(), dim);
        QCOMPARE(band.numUpper(), nu);
        QCOMPARE(band.numLower(), nl);

        const Vector expected = denseSolve(dense, b);
        const Vector actual = band.solve(b);
        QCOMPARE(actual.size(), expected.size());
        for (int i = 0; i < dim; ++i)
            compareNear(actual[i], expected[i], 1e-12, i);

        // A decomposed matrix solves further right-hand sides without a second decomposition.
        Vector other(b.rbegin(), b.rend());
        // The flag says that the first solve() has already decomposed the matrix. The right-hand
        // side is the first one reversed, so a stored earlier result could not pass for the new
        // one.
        const Vector again = band.solve(other, true);
        const Vector expectedAgain = denseSolve(dense, other);
        for (int i = 0; i < dim; ++i)
            compareNear(again[i], expectedAgain[i], 1e-12, i);
    }

    void bandSolverRefusesWrongLength()
    {
        BandMatrix band(3, 1, 1);
        for (int i = 0; i < 3; ++i)
            band(i, i) = 2.0;
        // Two values for three rows: the answer is an empty vector, not a partial solution.
        QVERIFY(band.solve({ 1.0, 2.0 }).empty());
        QVERIFY(BandMatrix().solve({}).empty());
    }

    void cubicMatchesReference_data()
    {
        QTest::addColumn<CubicSpline::Boundary>("left");
        QTest::addColumn<double>("leftValue");
        QTest::addColumn<CubicSpline::Boundary>("right");
        QTest::addColumn<double>("rightValue");
        const auto first = CubicSpline::FirstDerivative;
        const auto second = CubicSpline::SecondDerivative;
        const auto knot = CubicSpline::NotAKnot;
        // The value beside a not-a-knot end is a filler that the reference ignores. The mixed rows
        // make sure that each end follows its own condition.
        QTest::newRow("natural") << second << 0.0 << second << 0.0;
        QTest::newRow("second derivatives") << second << 1.5 << second << -2.0;
        QTest::newRow("first derivatives") << first << -0.75 << first << 2.0;
        QTest::newRow("not-a-knot") << knot << 0.0 << knot << 0.0;
        QTest::newRow("not-a-knot, first") << knot << 0.0 << first << 1.0;
        QTest::newRow("first, not-a-knot") << first << 3.0 << knot << 0.0;
        QTest::newRow("second, not-a-knot") << second << -1.0 << knot << 0.0;
    }
    void cubicMatchesReference()
    {
        QFETCH(CubicSpline::Boundary, left);
        QFETCH(double, leftValue);
        QFETCH(CubicSpline::Boundary, right);
        QFETCH(double, rightValue);
        const CubicSpline spline = fitted(kX, kY, CubicSpline::Cubic, left, leftValue, right, rightValue);
        QVERIFY(!spline.isEmpty());
        const ReferenceSpline reference(kX, kY, left, leftValue, right, rightValue);

        // A step of 1/16 is exact in binary, so t lands on the knots and on the last point without
        // drift.
        for (double t = kX.front(); t <= kX.back(); t += 0.0625)
            compareNear(spline(t), reference.inside(t), 1e-10, t);

        // Outside: the end slope with the end's second derivative, or a straight
        // line where a first derivative was prescribed.
        const double leftCurve = left == CubicSpline::FirstDerivative ? 0.0 : reference.m.front() / 2;
        const double rightCurve = right == CubicSpline::FirstDerivative ? 0.0 : reference.m.back() / 2;
        for (double h : { 0.5, 2.0, 10.0 }) {
            // The value at distance h is the end value, plus or minus slope times h, plus half the
            // second derivative times h squared. The squared term keeps its sign on both sides.
            // For a second derivative of 1.5 and h = 2 it adds 0.75 * 4 = 3.
            compareNear(spline(kX.front() - h), kY.front() - reference.slopeAtStart() * h + leftCurve * h * h, 1e-10, -h);
            compareNear(spline(kX.back() + h), kY.back() + reference.slopeAtEnd() * h + rightCurve * h * h, 1e-10, h);
        }
    }

    // Polynomials a spline of the kind must reproduce exactly.
    void reproducesPolynomials_data()
    {
        QTest::addColumn<CubicSpline::Type>("type");
        QTest::addColumn<CubicSpline::Boundary>("left");
        QTest::addColumn<double>("leftValue");
        QTest::addColumn<CubicSpline::Boundary>("right");
        QTest::addColumn<double>("rightValue");
        QTest::addColumn<int>("degree");
        QTest::addColumn<double>("outside"); // how far beyond the ends the match holds
        const auto first = CubicSpline::FirstDerivative;
        const auto second = CubicSpline::SecondDerivative;
        const auto knot = CubicSpline::NotAKnot;
        // p(t) = 1 - 2t (degree 1), t^2 - t (degree 2), 0.5t^3 - t^2 + 2 (degree 3)
        QTest::newRow("natural cubic, line") << CubicSpline::Cubic << second << 0.0 << second << 0.0 << 1 << 20.0;
        QTest::newRow("linear, line") << CubicSpline::Linear << second << 0.0 << second << 0.0 << 1 << 20.0;
        QTest::newRow("hermite, line") << CubicSpline::CubicHermite << second << 0.0 << second << 0.0 << 1 << 20.0;
        // The end slopes are those of the cubic, 1.5t^2 - 2t: 13.5 + 6 = 19.5 at -3 and 54 - 12 =
        // 42 at 6. The match ends at the last point, since the continuation is straight there.
        QTest::newRow("clamped cubic, cubic") << CubicSpline::Cubic << first << 19.5 << first << 42.0 << 3 << 0.0;
        // The continuation has no cubic term, so a cubic is matched just between the end points.
        QTest::newRow("not-a-knot cubic, cubic") << CubicSpline::Cubic << knot << 0.0 << knot << 0.0 << 3 << 0.0;
        // The quadratic has slope 2t - 1, which is -7 at -3 and 11 at 6. Prescribed slopes again
        // continue as straight lines, so nothing is compared outside.
        QTest::newRow("hermite first ends, quadratic") << CubicSpline::CubicHermite << first << -7.0 << first << 11.0 << 2 << 0.0;
        // Here the second derivative of 2 is carried on beyond the ends, so the quadratic still
        // fits 5 units outside.
        QTest::newRow("hermite second ends, quadratic") << CubicSpline::CubicHermite << second << 2.0 << second << 2.0 << 2 << 5.0;
        QTest::newRow("hermite not-a-knot, quadratic") << CubicSpline::CubicHermite << knot << 0.0 << knot << 0.0 << 2 << 5.0;
    }
    void reproducesPolynomials()
    {
        QFETCH(CubicSpline::Type, type);
        QFETCH(CubicSpline::Boundary, left);
        QFETCH(double, leftValue);
        QFETCH(CubicSpline::Boundary, right);
        QFETCH(double, rightValue);
        QFETCH(int, degree);
        QFETCH(double, outside);
        // The null entry fills index 0, so that the degree can be used as the index directly; no
        // row asks for degree 0.
        const std::function<double(double)> polynomials[] = {
            nullptr,
            [](double t) { return 1 - 2 * t; },
            [](double t) { return t * t - t; },
            [](double t) { return 0.5 * t * t * t - t * t + 2; },
        };
        const auto& p = polynomials[degree];
        // The first and last positions, -3 and 6, fix the end values in the data rows; changing
        // them means recomputing those.
        const Vector x = { -3.0, -1.5, 0.0, 0.5, 2.0, 3.0, 6.0 };
        const CubicSpline spline = fitted(x, sampled(x, p), type, left, leftValue, right, rightValue);
        QVERIFY(!spline.isEmpty());
        for (double t = x.front() - outside; t <= x.back() + outside; t += 0.125)
            compareNear(spline(t), p(t), 1e-10, t);
    }

    void linearExample()
    {
        CubicSpline spline;
        QVERIFY(spline.setPoints({ 0, 1, 3 }, { 0, 2, 2 }, CubicSpline::Linear));
        QCOMPARE(spline(0.5), 1.0);
        QCOMPARE(spline(2.0), 2.0);
        // The first piece has slope 2 and runs on to the left, giving -2 at -1. The last piece is
        // flat, so the value stays 2 on the right.
        QCOMPARE(spline(-1.0), -2.0);
        QCOMPARE(spline(5.0), 2.0);
    }

    void defaultEndsExtrapolateLinearly_data()
    {
        QTest::addColumn<CubicSpline::Type>("type");
        QTest::newRow("linear") << CubicSpline::Linear;
        QTest::newRow("cubic") << CubicSpline::Cubic;
        QTest::newRow("hermite") << CubicSpline::CubicHermite;
    }
    void defaultEndsExtrapolateLinearly()
    {
        QFETCH(CubicSpline::Type, type);
        CubicSpline spline;
        // No boundary is set here, so the result shows what the default ends do.
        QVERIFY(spline.setPoints(kX, kY, type));
        for (double start : { kX.front() - 1.0, kX.back() + 1.0 }) {
            const double step = start < kX.front() ? -1.0 : 1.0;
            // Three equally spaced values outside the range, moving away from it. They lie on a
            // straight line exactly when both steps between them are equal.
            const double a = spline(start), b = spline(start + step), c = spline(start + 2 * step);
            compareNear(c - b, b - a, 1e-12, start);
        }
        // The straight continuation starts at the end point with the end slope.
        const double slopeAtEnd = (spline(kX.back()) - spline(kX.back() - 1e-6)) / 1e-6;
        compareNear(spline(kX.back() + 1.0) - kY.back(), slopeAtEnd, 1e-5, kX.back());
    }

    void interpolatesEverySamplePoint_data() { defaultEndsExtrapolateLinearly_data(); }
    void interpolatesEverySamplePoint()
    {
        QFETCH(CubicSpline::Type, type);
        CubicSpline spline;
        // Two different, non-default ends: whatever the conditions do to the shape, the curve must
        // still pass through the points.
        spline.setBoundary(CubicSpline::NotAKnot, 0, CubicSpline::FirstDerivative, 1.0);
        QVERIFY(spline.setPoints(kX, kY, type));
        for (std::size_t i = 0; i < kX.size(); ++i)
            compareNear(spline(kX[i]), kY[i], 1e-12, kX[i]);
    }

    void hermiteIsOnceContinuouslyDifferentiable()
    {
        CubicSpline spline;
        QVERIFY(spline.setPoints(kX, kY, CubicSpline::CubicHermite));
        const double e = 1e-7;
        // Visits the inner knots, the ones with a piece on both sides. The slopes are difference
        // quotients over 1e-7, so the tolerance is far wider than in the exact checks.
        for (std::size_t i = 1; i + 1 < kX.size(); ++i) {
            const double leftSlope = (spline(kX[i]) - spline(kX[i] - e)) / e;
            const double rightSlope = (spline(kX[i] + e) - spline(kX[i])) / e;
            compareNear(leftSlope, rightSlope, 1e-4, kX[i]);
        }
    }

    void refusesInputItCannotFit_data()
    {
        QTest::addColumn<Vector>("x");
        QTest::addColumn<Vector>("y");
        QTest::addColumn<CubicSpline::Type>("type");
        QTest::addColumn<CubicSpline::Boundary>("ends");
        QTest::addColumn<QString>("reason");
        const double nan = std::nan("");
        const double inf = std::numeric_limits<double>::infinity();
        const auto natural = CubicSpline::SecondDerivative;
        QTest::newRow("no points") << Vector {} << Vector {} << CubicSpline::Linear << natural << "too few points";
        QTest::newRow("one point, linear") << Vector { 1 } << Vector { 1 } << CubicSpline::Linear << natural << "too few points";
        QTest::newRow("two points, cubic") << Vector { 1, 2 } << Vector { 1, 2 } << CubicSpline::Cubic << natural << "too few points";
        QTest::newRow("two points, hermite") << Vector { 1, 2 } << Vector { 1, 2 } << CubicSpline::CubicHermite << natural << "too few points";
        // The same three points would be enough for other ends; the not-a-knot condition raises
        // the minimum to four.
        QTest::newRow("three points, not-a-knot") << Vector { 1, 2, 3 } << Vector { 1, 2, 1 } << CubicSpline::Cubic << CubicSpline::NotAKnot << "too few points";
        QTest::newRow("unequal lengths") << Vector { 1, 2, 3 } << Vector { 1, 2 } << CubicSpline::Cubic << natural << "x and y differ in length";
        QTest::newRow("repeated x") << Vector { 1, 2, 2, 3 } << Vector { 1, 2, 3, 4 } << CubicSpline::Cubic << natural << "x is not strictly increasing";
        QTest::newRow("decreasing x") << Vector { 3, 2, 1 } << Vector { 1, 2, 3 } << CubicSpline::Linear << natural << "x is not strictly increasing";
        QTest::newRow("nan y") << Vector { 1, 2, 3 } << Vector { 1, nan, 3 } << CubicSpline::Cubic << natural << "a value is not finite";
        // Infinity keeps x strictly increasing, so the order check alone would let this row pass.
        QTest::newRow("infinite x") << Vector { 1, 2, inf } << Vector { 1, 2, 3 } << CubicSpline::CubicHermite << natural << "a value is not finite";
        QTest::newRow("unknown type") << Vector { 1, 2, 3 } << Vector { 1, 2, 3 } << CubicSpline::Type(11) << natural << "unknown spline type";
    }
    void refusesInputItCannotFit()
    {
        QFETCH(Vector, x);
        QFETCH(Vector, y);
        QFETCH(CubicSpline::Type, type);
        QFETCH(CubicSpline::Boundary, ends);
        QFETCH(QString, reason);
        CubicSpline spline;
        spline.setBoundary(ends, 0, ends, 0);
        // A valid fit comes first, with four points so that it is accepted for either kind of end.
        // Otherwise an empty spline after the refusal would prove nothing.
        QVERIFY(spline.setPoints({ 0, 1, 2, 3 }, { 0, 1, 0, 1 }, CubicSpline::Linear));
        // The full text is expected, so a row refused for a different reason than its own fails.
        QTest::ignoreMessage(QtWarningMsg, qPrintable("CubicSpline::setPoints //" + reason));
        QVERIFY(!spline.setPoints(x, y, type));
        QVERIFY(spline.isEmpty()); // the earlier fit is gone too
        // Evaluation gives NaN both within the range of the earlier fit and far outside it.
        QVERIFY(std::isnan(spline(0.5)));
        QVERIFY(std::isnan(spline(-100.0)));
    }

    void emptySplineEvaluatesToNan()
    {
        const CubicSpline spline;
        QVERIFY(spline.isEmpty());
        QVERIFY(std::isnan(spline.evaluate(0.0)));
    }

    void minimumPoints()
    {
        // A linear fit needs two points whatever the ends; the other types need three, or four as
        // soon as one end is not-a-knot.
        QCOMPARE(CubicSpline::minimumPoints(CubicSpline::Linear, CubicSpline::NotAKnot, CubicSpline::NotAKnot), 2);
        QCOMPARE(CubicSpline::minimumPoints(CubicSpline::Cubic, CubicSpline::SecondDerivative, CubicSpline::FirstDerivative), 3);
        QCOMPARE(CubicSpline::minimumPoints(CubicSpline::CubicHermite, CubicSpline::SecondDerivative, CubicSpline::NotAKnot), 4);
    }
};

QTEST_APPLESS_MAIN(TestCubicSpline)
#include "tst_cubicspline.moc"
