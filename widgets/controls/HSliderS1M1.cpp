/*
 * Keeps one value between two bounds and shows it as a handle on a groove and as editable text
 * giving the distance left or right of the centre. Mouse, wheel and keys go through setValue(),
 * which clamps, repaints, signals and rewrites the text; typed text is parsed and applied in its
 * own slot. Drag positions are held in pixels times mDragDivisor, so a drag moves the value more
 * finely than the pointer moves.
 */
#include "widgets/controls/HSliderS1M1.h"

#include "app/GlobalFont.h"
#include "widgets/display/StyleNumber.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

HSliderS1M1::HSliderS1M1(QWidget* parent)
    : QWidget(parent)
    , mLineEdit(new QLineEdit(this))
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    resize(38, 19);
    // Assigned directly, so no signal is sent, and before textOf() reads it for the first text.
    mValue = centre();
    mDefault = centre();
    mLineEdit->setObjectName("mLineEdit");
    mLineEdit->setText(textOf(mValue));
    mLineEdit->setAlignment(Qt::AlignCenter);
    mLineEdit->setStyleSheet("background:transparent;border:none;color:rgb(67, 207, 124);"
                             "selection-color: rgb(0, 121, 107);selection-background-color: rgb(224, 247, 250);");
    // Accepts C, or L or R alone or followed by 1 to 99 without a leading zero.
    mLineEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression("^(C|[LR]([1-9][0-9]?)?)$"), mLineEdit));
    mLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    mLineEdit->installEventFilter(this);
    connect(mLineEdit, &QLineEdit::editingFinished, this, &HSliderS1M1::in_mLineEdit_editingFinished);
}

HSliderS1M1::~HSliderS1M1()
{
    // Closing the window while the text box has the focus ends its edit; by
    // then this object is no longer a slider.
    mLineEdit->disconnect(this);
    mLineEdit->removeEventFilter(this);
}

HSliderS1M1& HSliderS1M1::setValue(float value, bool emitSignal)
{
    const float next = clamped(value);
    if (next == mValue)
        return *this;
    mValue = next;
    update();
    if (emitSignal)
        emit valueChanged(mValue);
    // Written after the signal and from mValue, so the text is right even if a slot has set
    // another value meanwhile.
    rewriteText();
    return *this;
}

HSliderS1M1& HSliderS1M1::setFont(const QFont& font)
{
    mFont = font;
    update();
    return *this;
}

// With the centre at 50, the value 30 reads "L20"; the two ends read plain "L" and "R".
QString HSliderS1M1::textOf(float value) const
{
    const float c = centre();
    if (value == c)
        return "C";
    if (value < c)
        return value == mMinimum ? "L" : "L" + StyleNumber::shortest(c - value);
    return value == mMaximum ? "R" : "R" + StyleNumber::shortest(value - c);
}

float HSliderS1M1::clamped(float value) const
{
    // Returning the current value makes a NaN look like no change to the callers.
    if (std::isnan(value))
        return mValue;
    return std::clamp(value, mMinimum, mMaximum);
}

void HSliderS1M1::rewriteText()
{
    mLineEdit->setText(textOf(mValue));
}

// Reverses textOf(): with the centre at 50, "L20" gives 30, and a bare letter gives that side's
// end.
void HSliderS1M1::in_mLineEdit_editingFinished()
{
    const QString text = mLineEdit->text();
    const float c = centre();
    const QString distance = text.mid(1);
    float typed = mValue;
    if (text.startsWith('C'))
        typed = c;
    else if (text.startsWith('L'))
        typed = distance.isEmpty() ? mMinimum : c - distance.toFloat();
    else if (text.startsWith('R'))
        typed = distance.isEmpty() ? mMaximum : c + distance.toFloat();
    const float next = clamped(typed);
    if (next != mValue) {
        mValue = next;
        update();
        emit valueChanged(mValue);
    }
    // Dropping the focus can fire editingFinished again; the same text then yields the value
    // already set, so no second signal follows.
    mLineEdit->clearFocus();
}

bool HSliderS1M1::eventFilter(QObject* watched, QEvent* event)
{
    // Empty text fails the validator and is not committed, so the current value is written back
    // here.
    if (watched == mLineEdit && event->type() == QEvent::FocusOut && mLineEdit->text().isEmpty())
        rewriteText();
    return QWidget::eventFilter(watched, event);
}

// Maps a scaled position to a whole value. On a groove from 2 to 102, pixel 32 is a fraction of
// 0.3, or 30 in a range of 0 to 100. A groove without width gives the minimum.
float HSliderS1M1::valueAt(int scaledX) const
{
    const qreal x = std::clamp(qreal(scaledX) / mDragDivisor, mGroove.left(), mGroove.right());
    const qreal fraction = mGroove.width() > 0 ? (x - mGroove.left()) / mGroove.width() : 0;
    return float(std::round(fraction * (mMaximum - mMinimum) + mMinimum));
}

void HSliderS1M1::mousePressEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !mGroove.contains(position))
        return;
    mDragging = true;
    mPressPosition = position;
    if (mHandle.contains(position)) {
        // Grabbing the handle leaves the value alone. The origin is computed back from the value
        // over the full groove width, as valueAt() reads it, so the drag starts from the current
        // value, not from the pointer.
        const qreal handleAt = mGroove.left() + mGroove.width() * (mValue - mMinimum) / (mMaximum - mMinimum);
        mDragOrigin = QPoint(int(std::floor(mDragDivisor * handleAt)), 0);
        return;
    }
    mDragOrigin = position * mDragDivisor;
    float target = float(int(valueAt(mDragOrigin.x())));
    const float range = mMaximum - mMinimum;
    if (target < 0.05f * range)
        target = mMinimum;
    else if (target > 0.95f * range)
        target = mMaximum;
    setValue(target, true);
}

void HSliderS1M1::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking delivers moves without a pressed button too.
    if (!mDragging)
        return;
    const int lowest = int(std::floor(mGroove.left())) * mDragDivisor;
    const int highest = int(std::floor(mHandleWidth + mGroove.right())) * mDragDivisor;
    // Unscaled pointer travel is added to a scaled origin: with a divisor of 4, moving 8 pixels
    // shifts the position by 2.
    const int x = std::clamp(mDragOrigin.x() + (int(event->position().x()) - mPressPosition.x()), lowest, highest);
    setValue(float(int(valueAt(x))), true);
}

void HSliderS1M1::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        mDragging = false;
    mDragOrigin = QPoint(0, 0);
    mPressPosition = QPoint(0, 0);
}

// Qt sends the second press here instead of to mousePressEvent(), so it starts no drag.
void HSliderS1M1::mouseDoubleClickEvent(QMouseEvent*)
{
    setValue(mDefault, true);
}

void HSliderS1M1::wheelEvent(QWheelEvent* event)
{
    // Wheel up lowers the value, like the Up key; the size of the turn does not matter.
    setValue(mValue + (event->angleDelta().y() > 0 ? -1 : 1), true);
}

void HSliderS1M1::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        setValue(mValue - 1, true);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        setValue(mValue + 1, true);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

// The handle takes 8% of the groove and travels the rest, so it stays inside at both ends: on a
// width of 100 it is 8 wide and starts at 46 for the middle value. Needs a maximum above the
// minimum.
void HSliderS1M1::placeHandle()
{
    mHandleWidth = 0.08f * float(mGroove.width());
    const qreal x = mGroove.left() + (mValue - mMinimum) / (mMaximum - mMinimum) * (mGroove.width() - mHandleWidth);
    mHandle = QRectF(x, mGroove.top(), mHandleWidth, mGroove.height());
}

void HSliderS1M1::resizeEvent(QResizeEvent*)
{
    const qreal w = width();
    const qreal h = height();
    mGroove = QRectF(0.1 * h, 0.1 * h, w - 0.2 * h, 0.3 * h);
    mTextRect = QRectF(0, 0.5 * h, w, 0.4 * h);
    QFont font = mFont;
    font.setPointSize(GlobalFont::instance().getSuitablePointSize(font, int(1.4 * mTextRect.height())));
    mLineEdit->setFont(font);
    mLineEdit->setGeometry(mTextRect.toRect());
    placeHandle();
}

void HSliderS1M1::paintEvent(QPaintEvent*)
{
    // setValue() only schedules a repaint, so the handle catches up with the value here;
    // mousePressEvent() tests against this rectangle.
    placeHandle();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const qreal corner = 0.1 * height();
    painter.setBrush(mBackgroundColour);
    painter.drawRoundedRect(rect(), corner, corner);
    painter.setBrush(mGrooveColour);
    painter.drawRoundedRect(mGroove, 0.3 * mGroove.height(), 0.3 * mGroove.height());
    painter.setBrush(mHandleColour);
    painter.drawRect(mHandle);
}
