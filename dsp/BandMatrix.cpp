/*
 * Solves banded linear systems: decompose scales each row and factors the matrix in place,
 * solveLower runs forward through the lower factor, and solveUpper runs backward through the upper
 * one. For rows (4, 2) and (2, 3) with b = (8, 8), the scales are 1/4 and 1/3, the forward pass
 * gives (2, 4/3) and the backward pass (1, 2).
 */
#include "dsp/BandMatrix.h"

#include <algorithm>
#include <cstddef>

BandMatrix::BandMatrix(int dim, int nu, int nl)
{
    resize(dim, nu, nl);
}

// The extra vector on each side holds the diagonal and the row scales. Old contents are lost.
void BandMatrix::resize(int dim, int nu, int nl)
{
    const auto size = std::size_t(std::max(dim, 0));
    mUpper.assign(std::size_t(std::max(nu, 0) + 1), std::vector<double>(size, 0.0));
    mLower.assign(std::size_t(std::max(nl, 0) + 1), std::vector<double>(size, 0.0));
}

int BandMatrix::dim() const
{
    return mUpper.empty() ? 0 : int(mUpper.front().size());
}

int BandMatrix::numUpper() const
{
    return int(mUpper.size()) - 1;
}

int BandMatrix::numLower() const
{
    return int(mLower.size()) - 1;
}

// The element must lie inside the band, as nothing is checked: (2, 4) is mUpper[2][2] and needs at
// least two upper diagonals.
double& BandMatrix::operator()(int i, int j)
{
    return j >= i ? mUpper[std::size_t(j - i)][std::size_t(i)] : mLower[std::size_t(i - j)][std::size_t(i)];
}

double BandMatrix::operator()(int i, int j) const
{
    return j >= i ? mUpper[std::size_t(j - i)][std::size_t(i)] : mLower[std::size_t(i - j)][std::size_t(i)];
}

double& BandMatrix::scale(int i)
{
    return mLower[0][std::size_t(i)];
}

double BandMatrix::scale(int i) const
{
    return mLower[0][std::size_t(i)];
}

// Overwrites the matrix with its factors, so run it once per filling. Diagonal elements must not
// be 0, neither at the start nor as pivots during elimination.
void BandMatrix::decompose()
{
    const int n = dim();
    const int nu = numUpper();
    const int nl = numLower();
    BandMatrix& a = *this;

    for (int i = 0; i < n; ++i) {
        scale(i) = 1.0 / a(i, i);
        const int last = std::min(n - 1, i + nu);
        for (int j = std::max(0, i - nl); j <= last; ++j)
            a(i, j) *= scale(i);
        a(i, i) = 1.0;
    }

    for (int k = 0; k < n; ++k) {
        const int lastRow = std::min(n - 1, k + nl);
        const int lastColumn = std::min(n - 1, k + nu);
        for (int i = k + 1; i <= lastRow; ++i) {
            const double f = -a(i, k) / a(k, k);
            // The multiplier takes the place of the element it eliminates. The lower factor's
            // diagonal of ones is implied, not stored.
            a(i, k) = -f;
            for (int j = k + 1; j <= lastColumn; ++j)
                a(i, j) += f * a(k, j);
        }
    }
}

std::vector<double> BandMatrix::solveLower(const std::vector<double>& b) const
{
    const int n = dim();
    if (int(b.size()) != n)
        return {};
    const BandMatrix& a = *this;
    std::vector<double> y(std::size_t(n), 0.0);
    for (int i = 0; i < n; ++i) {
        double sum = 0.0;
        for (int j = std::max(0, i - numLower()); j < i; ++j)
            sum += a(i, j) * y[std::size_t(j)];
        // The right side gets the same scaling that decompose gave the row.
        y[std::size_t(i)] = b[std::size_t(i)] * scale(i) - sum;
    }
    return y;
}

std::vector<double> BandMatrix::solveUpper(const std::vector<double>& y) const
{
    const int n = dim();
    if (int(y.size()) != n)
        return {};
    const BandMatrix& a = *this;
    std::vector<double> x(std::size_t(n), 0.0);
    for (int i = n - 1; i >= 0; --i) {
        double sum = 0.0;
        const int last = std::min(n - 1, i + numUpper());
        for (int j = i + 1; j <= last; ++j)
            sum += a(i, j) * x[std::size_t(j)];
        x[std::size_t(i)] = (y[std::size_t(i)] - sum) / a(i, i);
    }
    return x;
}

// Pass true for further right sides of the same matrix; otherwise the stored factors would be
// decomposed again.
std::vector<double> BandMatrix::solve(const std::vector<double>& b, bool alreadyDecomposed)
{
    if (int(b.size()) != dim())
        return {};
    if (!alreadyDecomposed)
        decompose();
    return solveUpper(solveLower(b));
}
