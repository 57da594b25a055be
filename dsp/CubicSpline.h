#pragma once

#include <vector>

// Interpolates y(x) through sample points, piecewise linear, as a classical C2
// cubic spline or as a local C1 cubic Hermite spline, and extrapolates it
// outside the sampled range (quadratically at most; linearly with the default
// ends). On [x(i), x(i+1)] the value is y(i) + b(i)h + c(i)h^2 + d(i)h^3 with
// h = t - x(i).
//
// Input that cannot be fitted (unequal lengths, too few points for the type and
// ends, x not strictly increasing, values that are not finite) is refused: the
// spline is left empty, setPoints returns false and says why in the log, and
// evaluating an empty spline gives NaN.
class CubicSpline
{
public:
    enum Type : int { Linear = 10, Cubic = 30, CubicHermite = 31 };
    enum Boundary : int { FirstDerivative = 1, SecondDerivative = 2, NotAKnot = 3 };

    void setBoundary(Boundary left, double leftValue, Boundary right, double rightValue);
    bool setPoints(std::vector<double> x, std::vector<double> y, Type type = Cubic);
    void coefficientsFromSlopes();

    bool isEmpty() const { return mX.empty(); }
    // The fewest points a fit of this type with these ends needs.
    static int minimumPoints(Type type, Boundary left, Boundary right);

    double evaluate(double t) const;
    double operator()(double t) const { return evaluate(t); }

private:
    const char* refusalReason(const std::vector<double>& x, const std::vector<double>& y, Type type) const;
    void clear();
    void fitLinear();
    bool fitCubic();
    void fitHermite();
    void setLeftQuadratic();
    bool coefficientsAreFinite() const;

    std::vector<double> mX, mY;
    std::vector<double> mB, mC, mD;
    double mLeftQuadratic = 0.0;
    Type mType = Cubic;
    Boundary mLeft = SecondDerivative;
    Boundary mRight = SecondDerivative;
    double mLeftValue = 0.0;
    double mRightValue = 0.0;
};
