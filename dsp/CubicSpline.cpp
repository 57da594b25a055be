/*
 * Fits a piecewise polynomial to sample points and evaluates it at a position. A fit first empties
 * the object, checks the input, stores the points and computes one set of polynomial coefficients
 * per point, either from a band matrix system for the curvatures or from local slopes. Evaluation
 * then finds the segment to the left of the position and sums its polynomial. The end conditions
 * are part of this state and are read during the fit, so they have to be set before the points.
 */
#include "dsp/CubicSpline.h"

#include "dsp/BandMatrix.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace {

constexpr double kOneThird = 0.3333333333333333;
constexpr double kTwoThirds = 0.6666666666666666;

bool allFinite(const std::vector<double>& values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Looks for a neighbouring pair where the left value is greater or equal, so a duplicate x fails
// as well; the fits divide by these differences.
bool strictlyIncreasing(const std::vector<double>& values)
{
    return std::adjacent_find(values.begin(), values.end(), std::greater_equal<double>()) == values.end();
}

} // namespace

// Stores the end conditions without refitting: coefficients already computed stay as they are
// until the next setPoints.
void CubicSpline::setBoundary(Boundary left, double leftValue, Boundary right, double rightValue)
{
    mLeft = left;
    mLeftValue = leftValue;
    mRight = right;
    mRightValue = rightValue;
}

int CubicSpline::minimumPoints(Type type, Boundary left, Boundary right)
{
    if (type == Linear)
        return 2;
    // With three points both not-a-knot rows of fitCubic would be the same equation, and
    // fitHermite would read an end slope it has not computed yet, hence four.
    return (left == NotAKnot || right == NotAKnot) ? 4 : 3;
}

const char* CubicSpline::refusalReason(const std::vector<double>& x, const std::vector<double>& y, Type type) const
{
    if (type != Linear && type != Cubic && type != CubicHermite)
        return "unknown spline type";
    if (x.size() != y.size())
        return "x and y differ in length";
    if (x.size() < std::size_t(minimumPoints(type, mLeft, mRight)))
        return "too few points";
    // Has to come before the order check, because comparisons with NaN are false and
    // strictlyIncreasing would let it pass.
    if (!allFinite(x) || !allFinite(y) || !std::isfinite(mLeftValue) || !std::isfinite(mRightValue))
        return "a value is not finite";
    if (!strictlyIncreasing(x))
        return "x is not strictly increasing";
    return nullptr;
}

bool CubicSpline::setPoints(std::vector<double> x, std::vector<double> y, Type type)
{
    // Clearing first means a refused call also drops the previous spline instead of leaving it in
    // use.
    clear();
    if (const char* reason = refusalReason(x, y, type)) {
        qWarning().nospace() << "CubicSpline::setPoints //" << reason;
        return false;
    }
    mType = type;
    mX = std::move(x);
    mY = std::move(y);

    bool solved = true;
    switch (type) {
    case Linear:
        fitLinear();
        break;
    case Cubic:
        solved = fitCubic();
        break;
    case CubicHermite:
        fitHermite();
        break;
    }
    // Finite points can still overflow in the differences and quotients, for example y values near
    // the limits of a double, so the result is checked too.
    if (!solved || !coefficientsAreFinite()) {
        clear();
        qWarning() << "CubicSpline::setPoints //the points give no finite spline";
        return false;
    }
    return true;
}

void CubicSpline::clear()
{
    mX.clear();
    mY.clear();
    mB.clear();
    mC.clear();
    mD.clear();
    mLeftQuadratic = 0.0;
}

bool CubicSpline::coefficientsAreFinite() const
{
    return allFinite(mB) && allFinite(mC) && allFinite(mD) && std::isfinite(mLeftQuadratic);
}

// Sets the quadratic term used left of the first point. A given first derivative extends as a
// straight line; otherwise the curvature of the first segment goes on. It reads mC[0], so it runs
// after mC is filled.
void CubicSpline::setLeftQuadratic()
{
    mLeftQuadratic = (mLeft == FirstDerivative || mC.empty()) ? 0.0 : mC[0];
}

void CubicSpline::fitLinear()
{
    const std::size_t n = mX.size();
    mB.assign(n, 0.0);
    mC.assign(n, 0.0);
    mD.assign(n, 0.0);
    for (std::size_t i = 0; i + 1 < n; ++i)
        mB[i] = (mY[i + 1] - mY[i]) / (mX[i + 1] - mX[i]);
    // The last point has no segment of its own; taking the previous slope continues the line to
    // the right.
    mB[n - 1] = mB[n - 2];
    setLeftQuadratic();
}

// Solves for c, half the second derivative at each point, then derives b and d from it. With
// (0,0), (1,1), (2,0) and default ends, c is 0 at both ends and 4/3 * c1 = -2 gives c1 = -1.5; the
// first segment gets b = 1.5 and d = -0.5, which reaches 1 at x = 1.
bool CubicSpline::fitCubic()
{
    const int n = int(mX.size());
    const std::vector<double>& x = mX;
    const std::vector<double>& y = mY;
    auto at = [](int i) { return std::size_t(i); };

    // A not-a-knot row reaches two columns from the diagonal, a(0, 2) or a(m, m - 2), so that side
    // of the band must be one wider.
    BandMatrix a(n, mLeft == NotAKnot ? 2 : 1, mRight == NotAKnot ? 2 : 1);
    std::vector<double> r(at(n), 0.0);
    for (int i = 1; i < n - 1; ++i) {
        a(i, i - 1) = kOneThird * (x[at(i)] - x[at(i - 1)]);
        a(i, i) = kTwoThirds * (x[at(i + 1)] - x[at(i - 1)]);
        a(i, i + 1) = kOneThird * (x[at(i + 1)] - x[at(i)]);
        r[at(i)] = (y[at(i + 1)] - y[at(i)]) / (x[at(i + 1)] - x[at(i)])
            - (y[at(i)] - y[at(i - 1)]) / (x[at(i)] - x[at(i - 1)]);
    }

    switch (mLeft) {
    case SecondDerivative:
        a(0, 0) = 2.0;
        a(0, 1) = 0.0;
        r[0] = mLeftValue;
        break;
    case FirstDerivative:
        a(0, 0) = 2.0 * (x[1] - x[0]);
        a(0, 1) = x[1] - x[0];
        r[0] = 3.0 * ((y[1] - y[0]) / (x[1] - x[0]) - mLeftValue);
        break;
    // Equal cubic coefficients in the first two segments, (c1 - c0) / h0 = (c2 - c1) / h1,
    // multiplied out.
    case NotAKnot:
        a(0, 0) = -(x[2] - x[1]);
        a(0, 1) = x[2] - x[0];
        a(0, 2) = -(x[1] - x[0]);
        r[0] = 0.0;
        break;
    }

    const int m = n - 1;
    switch (mRight) {
    case SecondDerivative:
        a(m, m) = 2.0;
        a(m, m - 1) = 0.0;
        r[at(m)] = mRightValue;
        break;
    case FirstDerivative:
        a(m, m) = 2.0 * (x[at(m)] - x[at(m - 1)]);
        a(m, m - 1) = x[at(m)] - x[at(m - 1)];
        r[at(m)] = 3.0 * (mRightValue - (y[at(m)] - y[at(m - 1)]) / (x[at(m)] - x[at(m - 1)]));
        break;
    case NotAKnot:
        a(m, m - 2) = -(x[at(m)] - x[at(m - 1)]);
        a(m, m - 1) = x[at(m)] - x[at(m - 2)];
        a(m, m) = -(x[at(m - 1)] - x[at(m - 2)]);
        r[at(m)] = 0.0;
        break;
    }

    mC = a.solve(r);
    // The loops below index mC up to m, so a solution of another length counts as a failed fit.
    if (mC.size() != mX.size())
        return false;

    mB.assign(at(n), 0.0);
    mD.assign(at(n), 0.0);
    for (int i = 0; i < m; ++i) {
        const double h = x[at(i + 1)] - x[at(i)];
        mD[at(i)] = kOneThird * (mC[at(i + 1)] - mC[at(i)]) / h;
        mB[at(i)] = (y[at(i + 1)] - y[at(i)]) / h - kOneThird * (2.0 * mC[at(i)] + mC[at(i + 1)]) * h;
    }
    const double h = x[at(m)] - x[at(m - 1)];
    mD[at(m)] = 0.0;
    // The slope at the end of the last segment, carried on by evaluate to the right of the points.
    mB[at(m)] = 3.0 * mD[at(m - 1)] * h * h + 2.0 * mC[at(m - 1)] * h + mB[at(m - 1)];
    // With a given end slope the extrapolation is a straight line. This must follow the loop,
    // which needs the solved value for the last segment.
    if (mRight == FirstDerivative)
        mC[at(m)] = 0.0;
    setLeftQuadratic();
    return true;
}

void CubicSpline::fitHermite()
{
    const std::size_t n = mX.size();
    const std::vector<double>& x = mX;
    const std::vector<double>& y = mY;
    mB.assign(n, 0.0);
    mC.assign(n, 0.0);
    mD.assign(n, 0.0);

    // The slope of the parabola through a point and its two neighbours. For y = x^2 at 0, 1 and 3,
    // g is 1 and h is 2, and the result at 1 is 0.5 - 0 + 1.5 = 2. The end slopes below build on
    // these, so this loop runs first.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double h = x[i + 1] - x[i];
        const double g = x[i] - x[i - 1];
        mB[i] = (h - g) / (g * h) * y[i] - h / ((g + h) * g) * y[i - 1] + g / ((g + h) * h) * y[i + 1];
    }

    switch (mLeft) {
    case FirstDerivative:
        mB[0] = mLeftValue;
        break;
    case SecondDerivative: {
        const double h = x[1] - x[0];
        mB[0] = 0.5 * (-mB[1] - 0.5 * mLeftValue * h + 3.0 * (y[1] - y[0]) / h);
        break;
    }
    case NotAKnot: {
        const double h0 = x[1] - x[0];
        const double h1 = x[2] - x[1];
        mB[0] = -mB[1] + 2.0 * (y[1] - y[0]) / h0
            + h0 * h0 / (h1 * h1) * (mB[1] + mB[2] - 2.0 * (y[2] - y[1]) / h1);
        break;
    }
    }

    const std::size_t m = n - 1;
    switch (mRight) {
    case FirstDerivative:
        mB[m] = mRightValue;
        mC[m] = 0.0;
        break;
    case SecondDerivative: {
        const double h = x[m] - x[m - 1];
        mB[m] = 0.5 * (-mB[m - 1] + 0.5 * mRightValue * h + 3.0 * (y[m] - y[m - 1]) / h);
        mC[m] = 0.5 * mRightValue;
        break;
    }
    case NotAKnot: {
        const double h0 = x[m - 1] - x[m - 2];
        const double h1 = x[m] - x[m - 1];
        mB[m] = -mB[m - 1] + 2.0 * (y[m] - y[m - 1]) / h1
            + h1 * h1 / (h0 * h0) * (mB[m - 2] + mB[m - 1] - 2.0 * (y[m - 1] - y[m - 2]) / h0);
        mC[m] = (mB[m - 1] + 2.0 * mB[m]) / h1 - 3.0 * (y[m] - y[m - 1]) / (h1 * h1);
        break;
    }
    }
    mD[m] = 0.0;
    coefficientsFromSlopes();
}

// Chooses c and d so that each segment meets the next point with that point's slope. The last
// entries of mC and mD are not written, so fitHermite can set them beforehand.
void CubicSpline::coefficientsFromSlopes()
{
    const std::size_t n = mB.size();
    if (mC.size() != n)
        mC.resize(n);
    if (mD.size() != n)
        mD.resize(n);
    for (std::size_t i = 0; i + 1 < n && i + 1 < mX.size(); ++i) {
        const double h = mX[i + 1] - mX[i];
        mC[i] = (3.0 * (mY[i + 1] - mY[i]) / h - (2.0 * mB[i] + mB[i + 1])) / h;
        mD[i] = ((mB[i + 1] - mB[i]) / (3.0 * h) - kTwoThirds * mC[i]) / h;
    }
    setLeftQuadratic();
}

double CubicSpline::evaluate(double t) const
{
    if (mX.empty())
        return std::numeric_limits<double>::quiet_NaN();
    const std::size_t n = mX.size();
    // The last point not above t starts the segment: for x of 0, 1, 3 and t = 2 that is index 1
    // with h = 1. Left of the first point index 0 is used and h is negative.
    const auto above = std::upper_bound(mX.begin(), mX.end(), t);
    const std::size_t i = above == mX.begin() ? 0 : std::size_t(above - mX.begin()) - 1;
    const double h = t - mX[i];
    if (t < mX[0])
        return (mLeftQuadratic * h + mB[0]) * h + mY[0];
    if (t > mX[n - 1])
        return (mC[n - 1] * h + mB[n - 1]) * h + mY[n - 1];
    return ((mD[i] * h + mC[i]) * h + mB[i]) * h + mY[i];
}
