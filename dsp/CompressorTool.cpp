/*
 * Computes a compressor's transfer curve for drawing, along with the output level. Setters that
 * affect the result store their value and call updateCurve, which builds the corner points, puts
 * the handle on the line at the input level and splits the line there into green, red and gray
 * pieces. The constructor only stores the bounds, so the curve is first built by such a setter.
 */
#include "dsp/CompressorTool.h"

#include "dsp/CubicSpline.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <vector>

CompressorTool::CompressorTool(double xStart, double xEnd, double yStart, double yEnd)
    : mXStart(xStart)
    , mXEnd(xEnd)
    , mYStart(yStart)
    , mYEnd(yEnd)
{
}

// Keeps NaN and infinities out of the curve, where a NaN would make every ordering comparison
// false and spread through the points.
bool CompressorTool::acceptable(double value, const char* setter)
{
    if (std::isfinite(value))
        return true;
    qWarning().nospace() << "CompressorTool::" << setter << " //refused a value that is not finite";
    return false;
}

void CompressorTool::setInputLevel(int tenthsDb)
{
    // Comes in tenths of a dB: -125 becomes -12.5.
    mInputLevel = tenthsDb / 10.0;
    updateCurve();
}

void CompressorTool::setGainReduction(int tenthsDb)
{
    mGainReduction = tenthsDb / 10.0;
    updateCurve();
}

void CompressorTool::setThreshold(double db)
{
    if (!acceptable(db, "setThreshold"))
        return;
    mThreshold = db;
    applyAutomaticGain();
    updateCurve();
}

void CompressorTool::setRatio(const QPair<double, double>& ratio)
{
    if (!acceptable(ratio.first, "setRatio") || !acceptable(ratio.second, "setRatio"))
        return;
    // Both parts serve as divisors later, directly or through the slope. They are checked before
    // either is stored, so a refused pair changes nothing.
    if (ratio.first <= 0.0 || ratio.second <= 0.0) {
        qWarning() << "CompressorTool::setRatio //refused a ratio that is not positive";
        return;
    }
    mRatioA = ratio.first;
    mRatioB = ratio.second;
    applyAutomaticGain();
    updateCurve();
}

void CompressorTool::setGain(double db)
{
    if (!acceptable(db, "setGain"))
        return;
    mGain = db;
    updateCurve();
}

void CompressorTool::setGainAuto(bool on)
{
    mGainAuto = on;
    applyAutomaticGain();
    updateCurve();
}

void CompressorTool::setMix(double percent)
{
    if (!acceptable(percent, "setMix"))
        return;
    mMix = percent;
    updateCurve();
}

// Only stored, like the release: neither enters the curve.
void CompressorTool::setAttack(double value)
{
    mAttack = value;
}

void CompressorTool::setRelease(double value)
{
    mRelease = value;
}

// Brings a 0 dB input back to 0 dB output, less 9 dB.
double CompressorTool::automaticGain() const
{
    // A threshold of -40 with the ratio 4 to 1 gives -10 + 40 - 9 = 21.
    return mThreshold / mRatioB / mRatioA - mThreshold - 9.0;
}

void CompressorTool::applyAutomaticGain()
{
    if (mGainAuto)
        mGain = automaticGain();
    mGain = std::max(0.0, mGain);
}

double CompressorTool::getGain(bool toWholeDb) const
{
    if (!toWholeDb)
        return mGain;
    // Integer arithmetic on the tenths, done in doubles so that no gain can
    // overflow an int.
    const double tenths = std::trunc(mGain * 10.0);
    const double whole = std::trunc(tenths / 10.0);
    // Rounds up from a tenths digit of 5: 3.5 gives 4, but 3.47 is cut to 34 tenths first and
    // gives 3.
    return whole + (tenths - whole * 10.0 > 4.0 ? 1.0 : 0.0);
}

void CompressorTool::updateCurve()
{
    // The order matters: the handle is placed on the corners, and the pieces need both.
    buildCorners();
    placeHandle();
    splitPieces();
    mRed = !mRedPoints.isEmpty();
    // Blends processed and dry level by percent; dividing by 10 and not 100 leaves tenths of a dB.
    // Input -20, reduction 6, gain 3 and mix 50 give (-1150 - 1000) / 10 = -215, which is -21.5
    // dB.
    mOutputLevel = ((mInputLevel - mGainReduction + mGain) * mMix + (100.0 - mMix) * mInputLevel) / 10.0;
}

void CompressorTool::buildCorners()
{
    const double slope = mRatioB / mRatioA;
    QList<QPointF> corners = { QPointF(mXStart, mYStart + mGain) };
    // The gain lifts the line to the top before the threshold is reached, so there is no knee:
    // with the top at 0 and a gain of 15 it clips at -15.
    if (mThreshold + mGain >= mYEnd) {
        corners << QPointF(mYEnd - mGain, mYEnd) << QPointF(mXEnd, mYEnd);
    } else {
        corners << QPointF(mThreshold, mThreshold + mGain);
        const double top = (mXEnd - mThreshold) * slope + mThreshold + mGain;
        // The part above the knee would leave the top, so it is cut where it meets it: with top
        // and right end at 0, threshold -20, gain 12 and slope 0.5, at 8 / 0.5 - 20 = -4.
        if (top > mYEnd)
            corners << QPointF((mYEnd - mThreshold - mGain) / slope + mThreshold, mYEnd) << QPointF(mXEnd, mYEnd);
        else
            corners << QPointF(mXEnd, top);
    }

    // A knee that falls on (or behind) the corner before it adds nothing to the
    // polyline but would give the handle's line a zero-width segment: with the
    // threshold at the top and no make-up gain the knee is the right end.
    mCorners.clear();
    for (const QPointF& corner : std::as_const(corners)) {
        if (mCorners.isEmpty() || corner.x() > mCorners.last().x())
            mCorners.append(corner);
    }
}

void CompressorTool::placeHandle()
{
    std::vector<double> x, y;
    for (const QPointF& corner : std::as_const(mCorners)) {
        x.push_back(corner.x());
        y.push_back(corner.y());
    }
    // Read before the vectors are moved away; it remains the level when there is a single corner
    // or the spline refuses the points.
    double level = y.back();
    if (x.size() >= 2) {
        CubicSpline line;
        if (line.setPoints(std::move(x), std::move(y), CubicSpline::Linear))
            level = line(mInputLevel);
    }
    mHandle = QPointF(mInputLevel, level);
}

void CompressorTool::splitPieces()
{
    mGreen.clear();
    mRedPoints.clear();
    mGray.clear();
    for (const QPointF& corner : std::as_const(mCorners)) {
        if (corner.x() < mHandle.x()) {
            mGreen.append(corner);
            continue;
        }
        // The handle on the clipped top: the flat stretch up to it is red.
        if (!mGreen.isEmpty() && mGreen.last().y() == mYEnd && mHandle.y() == mYEnd) {
            // Red runs from the clipping corner to the handle, and gray goes straight on to the
            // right end, so the remaining corners are not needed.
            mRedPoints = { mGreen.last(), mHandle };
            mGray = { mHandle, QPointF(mXEnd, mYEnd) };
            break;
        }
        if (mGray.isEmpty())
            mGray.append(mHandle);
        mGray.append(corner);
    }
    // Added after the loop so that green ends at the handle, where gray begins.
    mGreen.append(mHandle);
}
