/*
 * Paints a round indicator whose face depends on a state number and, in states 0 and 1, on a
 * seconds value. The setters store a changed value, schedule a repaint and return the widget, so
 * calls can be chained. Each paint derives its sizes afresh from the widget's width and height, so
 * a resize needs no extra step.
 */
#include "widgets/display/CircleS1M1.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

CircleS1M1::CircleS1M1(QWidget* parent)
    : QWidget(parent)
{
}

CircleS1M1& CircleS1M1::setState(int state)
{
    if (state != mState) {
        mState = state;
        update();
    }
    return *this;
}

CircleS1M1& CircleS1M1::setValue(float value)
{
    // A NaN is unequal even to itself, so setting one repaints every time.
    if (!(value == mValue)) {
        mValue = value;
        update();
    }
    return *this;
}

void CircleS1M1::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double w = width();
    const double h = height();
    const double m = std::min(w, h);
    const QRectF outer((w - m) * 0.5, (h - m) * 0.5, m, m);
    const double d = m * 0.9;
    const QRectF inner(outer.x() + m * 0.05, outer.y() + m * 0.05, d, d);
    const double unit = h / 60.0;

    const QColor outerColours[] { mOuterIdle, mOuterIdle, mOuterDone, mOuterError };
    const QColor innerColours[] { mInnerIdle, mInnerRunning, mInnerDone, mInnerError };
    // Only the colours use the clamped state: a state of 7 gets the error colours but no text,
    // because the branches below test mState itself.
    const int index = std::clamp(mState, 0, 3);
    painter.setBrush(outerColours[index]);
    painter.drawEllipse(outer);
    painter.setBrush(innerColours[index]);
    painter.drawEllipse(inner);

    if (mState == 1) {
        const double t = d * 0.05;
        painter.setPen(QPen(QColor(60, 220, 130), t, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        painter.setBrush(Qt::NoBrush);
        // The arc shows the part still to go; an unusable total or value draws none.
        const double remaining = (mTotal - mValue) / mTotal;
        // Angles are in sixteenths of a degree and negative spans run clockwise. With a total of
        // 15 and a value of 7.5, half remains and the span is -2880, a half turn from the top.
        const int span = std::isfinite(remaining) ? int(-std::clamp(remaining, 0.0, 1.0) * 360 * 16) : 0;
        // Insetting by half the pen width keeps the stroke inside the outer circle.
        painter.drawArc(outer.adjusted(t / 2, t / 2, -t / 2, -t / 2), 90 * 16, span);
    }
    painter.setPen(mText);
    mFont.setPixelSize(std::max(1, int(unit * 17)));
    painter.setFont(mFont);
    if (mState == 0 || mState == 1) {
        drawSeconds(painter, inner, unit);
    } else if (mState == 2) {
        const QPixmap tick = QPixmap(":/Icon/tick.png")
                                 .scaled(int(d * 0.6), int(d * 0.4), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawPixmap(int(inner.x() + (d - tick.width()) * 0.5), int(inner.y() + (d - tick.height()) * 0.5), tick);
    } else if (mState == 3) {
        mFont.setPixelSize(std::max(1, int(unit * 10)));
        painter.setFont(mFont);
        painter.setPen(QColor(255, 87, 51));
        painter.drawText(QRect(int(inner.x() + d / 5), int(inner.y() + d / 5), int(d * 0.6), int(d * 0.6)),
            Qt::AlignCenter, "Error");
    }
}

// Expects the number's font to be set on the painter already. It leaves mFont at the smaller
// caption size, which the next paint resets.
void CircleS1M1::drawSeconds(QPainter& painter, const QRectF& inner, double unit)
{
    const double d = inner.width();
    painter.drawText(QRect(int(inner.x()), int(inner.y() + d / 7), int(d), int(d / 3)), Qt::AlignCenter,
        QString::number(mValue, 'g', 6));
    mFont.setPixelSize(std::max(1, int(unit * 9)));
    painter.setFont(mFont);
    painter.drawText(QRect(int(inner.x()), int(inner.y() + d / 3), int(d), int(2 * d / 3)), Qt::AlignCenter, "Second");
}
