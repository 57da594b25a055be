#pragma once

#include <QLinearGradient>
#include <QRect>
#include <QString>
#include <QVector>

// The decibel scale of the vertical meters: its floor, its labelled marks and
// the red-amber-green gradient that puts amber at -6 dB and green from -12 dB down.
class MeterScale
{
public:
    struct Mark
    {
        int decibels;
        QString label;
    };

    // 0, -6, -12, -24, -36 and the floor -60.
    static const MeterScale& sixty();
    // 0, -6, -12, -24, -36, -48, -60 and the floor -90 labelled "-∞".
    static const MeterScale& ninety();

    int floor() const { return mFloor; }
    // The text the scale font is fitted to ("-60" or "-90").
    QString widestLabel() const { return QString::number(mFloor); }
    const QVector<Mark>& marks() const { return mMarks; }

    // Height of a mark beside bar; the floor lies on the bar's bottom edge.
    qreal markY(const QRect& bar, int decibels) const;
    // The part of bar a level fills: its top moved down by the level's share of
    // the height, ending one row above the bar's last row.
    QRect fillRect(const QRect& bar, int level) const;
    // From the bar's top to its bottom; translucent for a meter's second bar.
    QLinearGradient gradient(const QRect& bar, bool translucent = false) const;

private:
    MeterScale(int floor, QVector<Mark> marks, qreal amberStop, qreal greenStop);

    int mFloor;
    QVector<Mark> mMarks;
    qreal mAmberStop;
    qreal mGreenStop;
};
