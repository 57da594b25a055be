#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointF>

// What the compressor dialog draws: the static transfer curve (output over
// input level, clipped at the top of the chart), the point on it for the
// current input level, the curve split into green, red and gray pieces around
// that point, the automatic make-up gain and the mixed output level for the
// output meter. GUI thread only; the dialog reads it after each setter.
class CompressorTool : public QObject
{
    Q_OBJECT

public:
    CompressorTool(double xStart, double xEnd, double yStart, double yEnd);

    void setInputLevel(int tenthsDb);
    void setGainReduction(int tenthsDb);
    void setThreshold(double db);
    void setRatio(const QPair<double, double>& ratio);
    void setGain(double db);
    void setGainAuto(bool on);
    void setMix(double percent);
    void setAttack(double value);
    void setRelease(double value);

    // The make-up gain; with toWholeDb rounded to whole decibels from its
    // tenths (13.5 gives 14, 13.45 gives 13).
    double getGain(bool toWholeDb) const;
    void updateCurve();

    const QPointF& handlePoint() const { return mHandle; }
    bool isRed() const { return mRed; }
    double outputLevel() const { return mOutputLevel; }
    const QList<QPointF>& cornerPoints() const { return mCorners; }
    const QList<QPointF>& greenPoints() const { return mGreen; }
    const QList<QPointF>& redPoints() const { return mRedPoints; }
    const QList<QPointF>& grayPoints() const { return mGray; }

    double threshold() const { return mThreshold; }
    QPair<double, double> ratio() const { return { mRatioA, mRatioB }; }
    double attack() const { return mAttack; }
    double release() const { return mRelease; }
    double mix() const { return mMix; }
    bool isGainAuto() const { return mGainAuto; }

private:
    static bool acceptable(double value, const char* setter);
    double automaticGain() const;
    void applyAutomaticGain();
    void buildCorners();
    void placeHandle();
    void splitPieces();

    double mXStart;
    double mXEnd;
    double mYStart;
    double mYEnd;
    double mInputLevel = -90.0;
    double mGainReduction = 0.0;
    bool mRed = false;
    double mOutputLevel = -90.0;
    double mThreshold = -36.0;
    double mRatioA = 1.0;
    double mRatioB = 1.0;
    double mAttack = 1.0;
    double mRelease = 1.0;
    double mGain = 0.0;
    bool mGainAuto = false;
    double mMix = 0.0;
    QPointF mHandle;
    QList<QPointF> mCorners;
    QList<QPointF> mGreen;
    QList<QPointF> mRedPoints;
    QList<QPointF> mGray;
};
