/*
 * Turns mouse, wheel and key events into whole steps and paints the knob from its current state.
 * Each input handler passes its steps to a hook of the derived class, which works out a candidate
 * and gives it to changeValue, the place where valueChanged is emitted; the assign methods write
 * the fields directly and stay silent. resizeEvent sets mKnobRect, on which both hit testing and
 * painting rely.
 */
#include "widgets/controls/DialBase.h"

#include "widgets/controls/DialPainter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kScaleSpan = 270.0f;
constexpr int kWheelNotch = 120;

int keyDirection(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Right:
        return 1;
    case Qt::Key_Down:
    case Qt::Key_Left:
        return -1;
    default:
        return 0;
    }
}

} // namespace

DialBase::DialBase(Look look, QWidget* parent)
    : QWidget(parent)
    , mLook(look)
{
    // A plain QWidget takes no keyboard focus by default, and without focus the arrow keys would
    // not arrive.
    setFocusPolicy(Qt::StrongFocus);
}

float DialBase::scaleAngle() const
{
    const float span = mMaximum - mMinimum;
    if (!(span > 0.0f))
        return 0.0f;
    // In a range of 0 to 50 the value 25 gives 135 degrees, straight up. The clamp holds the
    // pointer on the scale when assignRange has left the value outside the new bounds.
    return std::clamp(kScaleSpan * (mValue - mMinimum) / span, 0.0f, kScaleSpan);
}

void DialBase::restoreDefault()
{
    if (changeValue(mDefault))
        update();
}

// Neither clamps nor repaints; both are left to the caller. An equal candidate returns early, so
// pushing on against a limit does not emit again.
bool DialBase::changeValue(float candidate)
{
    if (candidate == mValue)
        return false;
    mValue = candidate;
    emit valueChanged(mValue);
    return true;
}

float DialBase::clampToRange(float value) const
{
    return std::clamp(value, mMinimum, mMaximum);
}

bool DialBase::isInRange(float value) const
{
    return value >= mMinimum && value <= mMaximum;
}

bool DialBase::isValidStep(float step) const
{
    return step > 0.0f && step <= mMaximum - mMinimum;
}

void DialBase::assignValue(float value)
{
    if (!isInRange(value))
        return;
    mValue = value;
    update();
}

void DialBase::assignDefault(float value)
{
    if (isInRange(value))
        mDefault = value;
}

void DialBase::assignRange(float minimum, float maximum)
{
    // Written as a negation so that a NaN bound is refused too.
    if (!(minimum <= maximum))
        return;
    mMinimum = minimum;
    mMaximum = maximum;
    if (!isInRange(mDefault))
        mDefault = mMinimum;
    update();
}

void DialBase::assignFont(const QFont& font)
{
    mFont = font;
    update();
}

float DialBase::arcStart() const
{
    // Qt counts angles counterclockwise from three o'clock, so 225 is the lower left. The plain
    // arc starts at the pointer and runs back to there: a scale angle of 90 gives a start of 135
    // and a span of 90.
    return mArcFromCenter ? 90.0f : 225.0f - scaleAngle();
}

float DialBase::arcSpan() const
{
    // From the centre, a scale angle of 200 gives a span of -65, clockwise from the top to the
    // pointer at 25; an angle of 90 gives 45, to the left.
    return mArcFromCenter ? 135.0f - scaleAngle() : scaleAngle();
}

QString DialBase::withMinusInfinity(const QString& text) const
{
    // The printed number is compared, not mValue: with a minimum of -90, a value of -89.7 shown
    // without decimals reads -90 and becomes the infinity sign as well.
    if (mShowMinusInfinity && text.toFloat() == mMinimum)
        return QStringLiteral("-∞");
    return text;
}

void DialBase::mousePressEvent(QMouseEvent* event)
{
    if (!mKnobRect.contains(event->position().toPoint()))
        return;
    mDragging = true;
    mDragStartValue = mValue;
    mPressPosition = event->position();
}

void DialBase::mouseMoveEvent(QMouseEvent* event)
{
    if (!mDragging)
        return;
    // Widget y grows downwards, so moving up is positive. Truncation leaves a dead zone around the
    // press: at 5 pixels a step, 4 pixels either way give 0 and 12 give 2.
    const double travel = mPressPosition.y() - event->position().y();
    const double steps = std::trunc(travel / mPixelsPerStep);
    // The steps are the total since the press, which is why the hooks start from mDragStartValue.
    // Clamping comes first because converting a double beyond the range of int is undefined.
    dragBy(int(std::clamp(steps, -1e6, 1e6)));
}

void DialBase::mouseReleaseEvent(QMouseEvent*)
{
    mDragging = false;
}

void DialBase::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (mKnobRect.contains(event->position().toPoint()))
        restoreDefault();
}

void DialBase::wheelEvent(QWheelEvent* event)
{
    // A delta of 240 gives 2 notches, -120 gives -1. The repaint below lets turnBy leave it out,
    // whereas dragBy has to ask for its own.
    turnBy(event->angleDelta().y() / kWheelNotch);
    update();
    event->accept();
}

void DialBase::keyPressEvent(QKeyEvent* event)
{
    if (const int direction = keyDirection(event->key()))
        stepBy(direction);
    update();
    event->accept();
}

void DialBase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintKnob(painter);
}

void DialBase::paintKnob(QPainter& painter)
{
    const float angle = scaleAngle();
    // Later calls paint over earlier ones, so the background goes first and the text last.
    // mShowArc counts for Disc alone, and RingImages draws its text whatever mShowText says.
    switch (mLook) {
    case Look::Disc:
        DialPainter::paintDisc(painter, rect(), mKnobRect, mPenWidth, mBackgroundColor, mBorderColor);
        DialPainter::paintDiscPointer(painter, mKnobRect, angle, mPointerColor);
        if (mShowArc)
            DialPainter::paintArc(painter, mKnobRect, mPenWidth, mArcColor, arcStart(), arcSpan());
        if (mShowText)
            DialPainter::paintDiscText(painter, mKnobRect, mFont, mTextColor, valueText());
        break;
    case Look::Ring:
        DialPainter::paintTrackAndFace(painter, mKnobRect, mPenWidth, mBorderColor, mBackgroundColor);
        DialPainter::paintArc(painter, mKnobRect, int(0.9 * mPenWidth), mArcColor, arcStart(), arcSpan());
        DialPainter::paintRingPointer(painter, mKnobRect, mPenWidth, angle, mPointerColor);
        if (mShowText)
            DialPainter::paintRingText(painter, mKnobRect, mFont, mTextColor, valueText());
        break;
    case Look::RingImages:
        DialPainter::paintImage(painter, mKnobRect, DialPainter::kBackgroundRing);
        DialPainter::paintImageWedge(painter, mKnobRect, DialPainter::kValueRing, arcStart(), arcSpan());
        DialPainter::paintImagePointer(painter, mKnobRect, angle, mPointerColor);
        DialPainter::paintFittedText(painter, DialPainter::imageTextRect(mKnobRect, 0.5), mFont, "+88",
                                     mTextColor, valueText());
        break;
    }
}

void DialBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int side = std::min(width(), height());
    const int left = (width() - side) / 2;
    const int top = (height() - side) / 2;
    if (mLook == Look::RingImages) {
        mKnobRect = QRect(left, top, side, side);
        return;
    }
    // A side of 100 gives a pen of 6 and a knob of 88. The inset keeps the stroke, half of which
    // lies outside the rectangle, within the widget; the images above need none.
    mPenWidth = side / 20 + 1;
    mKnobRect = QRect(left + mPenWidth, top + mPenWidth, side - 2 * mPenWidth, side - 2 * mPenWidth);
}
