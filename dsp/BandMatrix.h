#pragma once

#include <vector>

// A square band matrix with its in-place LR decomposition (no pivoting) and
// the two triangular solves. Only the elements inside the band are stored:
// upper vector k holds element (i, i+k) at index i (vector 0 is the diagonal),
// lower vector k holds element (i, i-k) at index i for k >= 1; lower vector 0
// keeps each row's scale factor, the reciprocal of its diagonal element before
// the decomposition.
class BandMatrix
{
public:
    BandMatrix() = default;
    BandMatrix(int dim, int nu, int nl);

    void resize(int dim, int nu, int nl);
    int dim() const;
    int numUpper() const;
    int numLower() const;

    double& operator()(int i, int j);
    double operator()(int i, int j) const;

    void decompose();
    // Both solves return an empty vector when b's length differs from dim.
    std::vector<double> solveLower(const std::vector<double>& b) const;
    std::vector<double> solveUpper(const std::vector<double>& y) const;
    std::vector<double> solve(const std::vector<double>& b, bool alreadyDecomposed = false);

private:
    double& scale(int i);
    double scale(int i) const;

    std::vector<std::vector<double>> mUpper;
    std::vector<std::vector<double>> mLower;
};
