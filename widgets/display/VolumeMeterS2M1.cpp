/*
 * Draws a level as a horizontal bar that grows to the right, with the clip lamp beyond its end and
 * the scale below. setVolume passes a level to the bar and lamp and, when takeLevel returns true,
 * to the peak readout. fillWidth turns a level into pixels for both paintMeter and changedArea, so
 * the area reported as changed matches the fill that is drawn. The scale labels use the same
 * linear mapping.
 */
#include "widgets/display/VolumeMeterS2M1.h"

#include "app/GlobalFont.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Heights, top to bottom: space, bar, space, scale, space; widths: bar x,
// lamp width, lamp offset step, bar width.
constexpr int kSpaceA = 10;
constexpr int kBarHeight = 34;
constexpr int kSpaceB = 10;
constexpr int kScaleHeight = 20;
constexpr int kSpaceC = 10;
constexpr int kBarX = 2;
constexpr int kLampWidth = 2;
constexpr int kLampStep = 1;
constexpr int kBarWidth = 90;

int rounded(double value)
{
    return int(std::lround(value));
}

} // namespace

VolumeMeterS2M1::VolumeMeterS2M1(QWidget* parent)
    : LevelMeter(parent)
{
    addBar(mLevel);
    addLamp(mLamp);
    addReadout(mPeak);
    connect(&mPeak.holdTimer(), &QTimer::timeout, this, &VolumeMeterS2M1::in_timerText_timeout, Qt::UniqueConnection);
    connect(&mLamp.holdTimer(), &QTimer::timeout, this, &VolumeMeterS2M1::in_timerClip_timeout, Qt::UniqueConnection);
}

void VolumeMeterS2M1::setVolume(int level)
{
    if (takeLevel(mLevel, mLamp, level))
        followPeak(mPeak, mLevel.displayed());
}

void VolumeMeterS2M1::in_timerText_timeout()
{
    endPeakHold(mPeak, mLevel.displayed());
}

void VolumeMeterS2M1::in_timerClip_timeout()
{
    endClipHold(mLamp);
}

void VolumeMeterS2M1::layoutMeter(const QSize& size)
{
    const int width = size.width();
    const int height = size.height();
    const int spaceA = share(height, kSpaceA);
    const int barHeight = share(height, kBarHeight);
    const int scaleHeight = share(height, kScaleHeight);
    const int spaceC = share(height, kSpaceC);
    const int slack = height - spaceA - barHeight - share(height, kSpaceB) - scaleHeight - spaceC;
    // Counted up from the bottom edge. If the shares equal the constants in a height of 100, slack
    // is 16 and barY is 100 - 8 - 10 - 34 - 10 = 38, so the bar covers 38 to 71 and the scale 80
    // to 99.
    const int barY = height - slack / 2 - spaceC - barHeight - spaceA;
    const int barX = share(width, kBarX);
    const int barWidth = share(width, kBarWidth);
    mLevel.setBarRect(QRect(barX, barY, barWidth, barHeight));
    // In a width of 100 with shares equal to the constants, the bar ends before 92 and the lamp
    // starts at 90 + 3 = 93.
    mLamp.setRect(QRect(barWidth + 3 * share(width, kLampStep), barY, share(width, kLampWidth), barHeight));
    setScaleRect(QRect(barX, height - scaleHeight, width, scaleHeight));
}

int VolumeMeterS2M1::fittedPointSize() const
{
    // Fitting the widest label makes one size do for all. QFont needs a point size above 0, hence
    // the lower limit of 1.
    return std::max(1, GlobalFont::instance().getSuitablePointSizeInRect(meterFont(), scale().widestLabel(), scaleRect()));
}

void VolumeMeterS2M1::paintMeter(QPainter& painter)
{
    const QRect bar = mLevel.barRect();
    paintLamp(painter, mLamp, mLamp.rect().height() / 3.0);
    paintBarBackground(painter, bar, 0.25 * bar.height());
    if (mLevel.displayed() != mLevel.floor() && needsPaint(bar)) {
        // The gradient spans the whole bar, not the fill, so a colour keeps its place whatever the
        // level is. The stop at 0.7 lies at -18 dB and the one at 0.85 at -9 dB.
        QLinearGradient gradient(bar.topLeft(), bar.topRight());
        gradient.setColorAt(0, QColor(0x00, 0x96, 0x41));
        gradient.setColorAt(0.7, QColor(0x0f, 0x96, 0x40));
        gradient.setColorAt(0.85, QColor(0xa7, 0x7d, 0x43));
        gradient.setColorAt(1, QColor(0xf6, 0x48, 0x47));
        const QRect fill(bar.x(), bar.y(), fillWidth(mLevel.displayed()), bar.height());
        painter.setBrush(gradient);
        setAntialiased(painter, true);
        painter.drawRoundedRect(fill, fill.height() / 4, fill.height() / 4);
    }
    paintHorizontalScale(painter);
}

int VolumeMeterS2M1::fillWidth(int level) const
{
    // Linear from -60 at width 0 to 0 at the full width: in a bar 90 wide, -30 gives 45 and -18
    // gives 63.
    return int(std::lround(float(level + 60) * float(mLevel.barRect().width()) / 60.0f));
}

QRect VolumeMeterS2M1::changedArea(const MeterChannel& bar, int before) const
{
    const QRect rect = bar.barRect();
    // The rounded end reaches back a quarter of the height, and 2 more pixels cover rounding and
    // smoothed edges. A larger corner radius in paintMeter needs a larger margin here.
    const int margin = rect.height() / 4 + 2;
    const int oldRight = rect.x() + fillWidth(before);
    const int newRight = rect.x() + fillWidth(bar.displayed());
    // A fill shorter than its corners gets smaller corners all round.
    if (std::min(oldRight, newRight) - rect.left() < 2 * margin)
        return rect;
    // Covers the strip between the old and new end, whichever way the level moved. With a bar at
    // 2, 90 wide and 34 high, going from -30 to -20 moves the end from 47 to 62; the margin of 10
    // makes the strip 37 to 72. QRect::right() is inclusive, hence the + 1 in the width.
    const int left = std::max(rect.left(), std::min(oldRight, newRight) - margin);
    const int right = std::min(rect.right(), std::max(oldRight, newRight) + margin);
    return QRect(left, rect.top(), right - left + 1, rect.height());
}

void VolumeMeterS2M1::paintHorizontalScale(QPainter& painter)
{
    const QRect bar = mLevel.barRect();
    const int tickLength = rounded(0.25 * bar.height());
    // One pixel more on each side, for the smoothed lines at the two ends of the bar.
    const bool ticks = needsPaint(QRect(bar.x() - 1, bar.bottom(), bar.width() + 2, tickLength + 2));
    const bool labels = needsPaint(scaleRect());
    if (!ticks && !labels)
        return;
    // The font has to be set before the baseline is worked out, because that uses the painter's
    // font metrics.
    useFittedFont(painter);
    const int baseline = rounded(scaleRect().top() + (scaleRect().height() + painter.fontMetrics().height()) / 2.0);
    painter.setPen(QColor(161, 161, 161));
    painter.setBrush(Qt::NoBrush);
    for (const char* text : { "-60", "-36", "-24", "-12", "-6", "0" }) {
        // Each text is both label and level, so it has to be a whole number from -60 to 0. In a
        // bar at 2 and 90 wide, "-36" lands at 2 + 24 * 90 / 60 = 38.
        const int x = rounded(bar.x() + (QString(text).toInt() + 60) * bar.width() / 60.0);
        if (ticks) {
            setAntialiased(painter, true);
            painter.drawLine(x, bar.bottom(), x, bar.bottom() + tickLength);
        }
        if (labels) {
            const Label& label = labelOf(text);
            drawLabel(painter, label, QPointF(rounded(x - label.advance / 2.0), baseline));
        }
    }
}
