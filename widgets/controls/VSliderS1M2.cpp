/*
 * Keeps a text box and a slider on one value by making the slider position the source of truth.
 * Typed text, wheel turns, arrow keys and double-clicks are all turned into a position, and the
 * slider's change slot then writes the text back and emits the value. BandedSteps converts between
 * positions and decibels. Setters that move the slider do so with reporting off, so the display
 * follows but nothing is emitted.
 */
#include "widgets/controls/VSliderS1M2.h"

#include <QDebug>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include <cmath>

namespace {

const QString kMinusInfinity = QString::fromUtf8("-∞");

// The g format drops trailing zeros: -10 gives "-10" and -0.5 gives "-0.5".
QString shortText(float value)
{
    return QString::number(double(value), 'g', 6);
}

bool isReturn(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

VSliderS1M2::VSliderS1M2(QWidget* parent)
    : ValueBoxFader(parent, Qt::Vertical)
{
    // Admits a number with an optional sign and at most one decimal, a signed infinity or a lone
    // sign. Range and step rules are left to in_mLineEdit_textChanged.
    mLineEdit.setValidator(new QRegularExpressionValidator(
        QRegularExpression(QString::fromUtf8("^([-+]?(?:[0-9]+(?:\\.[0-9])?))|[-+]∞|[-+]$")), this));
    mLineEdit.installEventFilter(this);
    mSlider.installEventFilter(this);
    connect(&mLineEdit, &QLineEdit::textChanged, this, &VSliderS1M2::in_mLineEdit_textChanged);
    connect(&mLineEdit, &QLineEdit::editingFinished, this, &VSliderS1M2::in_mLineEdit_editingFinished);
    connect(&mSlider, &QSlider::valueChanged, this, &VSliderS1M2::in_mSlider_valueChanged);
    // The connections are already made, so entering 0 fills the box through the normal slots.
    silently([this] {
        mSlider.setRange(mSteps.lowestPosition(), 0);
        enter(0);
    });
}

VSliderS1M2& VSliderS1M2::setRange(int maximum, int threshold1, int threshold2, int minimum)
{
    if (!mSteps.setBands(maximum, threshold1, threshold2, minimum)) {
        qWarning() << "VSliderS1M2::setRange //bands out of order:" << maximum << threshold1 << threshold2 << minimum;
        return *this;
    }
    // QSlider pulls a position outside the new range back into it, and that move must not be
    // reported as a user's change.
    silently([this] { mSlider.setRange(mSteps.lowestPosition(), 0); });
    return *this;
}

VSliderS1M2& VSliderS1M2::setValue(float value)
{
    // A device or workspace value is placed numerically: read as typed text,
    // a value below the minimum would be trimmed to its first digits.
    silently([&] { showPosition(mSteps.positionOf(snapped(value))); });
    return *this;
}

VSliderS1M2& VSliderS1M2::setDefault(float value)
{
    mDefault = value;
    return *this;
}

VSliderS1M2& VSliderS1M2::setShowMinusInfinity(bool show)
{
    // Only stored; the box follows when the slider slot next writes its text.
    mShowMinusInfinity = show;
    return *this;
}

VSliderS1M2& VSliderS1M2::setLayoutPercents(int valueBox, int gap, int slider)
{
    mLayoutPercents = { valueBox, gap, slider };
    return *this;
}

float VSliderS1M2::snapped(float value) const
{
    // NaN cannot be rounded to a stop, so it stands for the current value.
    if (std::isnan(value))
        return this->value();
    const float clamped = mSteps.clamp(value);
    // Tries the finest grid first and takes the first result that is a stop within the range. With
    // the default bands, -10.3 gives -10.5, which is no stop, and then -10, which is. For -24.6
    // both -24.5 and -25 fail and the grid of 2 gives -24.
    for (float grid : { 0.5f, 1.0f, 2.0f }) {
        const float candidate = std::round(clamped / grid) * grid;
        if (mSteps.isStop(candidate) && candidate >= float(mSteps.minimum()) && candidate <= float(mSteps.maximum()))
            return candidate;
    }
    // Reached when no grid has a stop within the range for this value.
    return clamped;
}

void VSliderS1M2::showPosition(int position)
{
    // QSlider emits nothing when set to the position it already has. The slot is then called
    // directly, or a lone sign typed into the box would stay there instead of the value.
    if (position == mSlider.value())
        in_mSlider_valueChanged(position);
    else
        mSlider.setValue(position);
}

void VSliderS1M2::enter(float value)
{
    // Setting the text runs in_mLineEdit_textChanged at once, so the value passes the typing
    // checks before it is applied.
    mLineEdit.setText(shortText(value));
    in_mLineEdit_editingFinished();
}

void VSliderS1M2::in_mSlider_valueChanged(int position)
{
    const float value = mSteps.valueAt(position);
    // A drag crosses positions between stops, such as -10.5 with the default bands; the text then
    // keeps the last stop.
    if (!mSteps.isStop(value))
        return;
    QString text;
    // Only the text becomes infinite; the value emitted is still the minimum.
    if (position == mSlider.minimum() && mShowMinusInfinity)
        text = kMinusInfinity;
    else if (value == 0)
        text = "0";
    else
        text = (value > 0 ? "+" : "") + (mSteps.showsDecimal(value) ? QString::number(value, 'f', 1) : shortText(value));
    mLineEdit.setText(text);
    if (value == mLastValue)
        return;
    // Updated even while silent. If the user leaves -5, setValue moves to -3 and the user returns
    // to -5, that return counts as a change and is emitted.
    mLastValue = value;
    if (mReporting)
        emit valueChanged(value);
}

void VSliderS1M2::in_mLineEdit_editingFinished()
{
    const QString text = mLineEdit.text();
    // Signs and infinities are settled first, because toFloat would turn them into 0.
    const std::optional<int> withoutDigits = positionWithoutDigits(text);
    const int position = withoutDigits ? *withoutDigits : mSteps.typedPosition(text.toFloat());
    showPosition(std::clamp(position, mSlider.minimum(), mSlider.maximum()));
    // Losing the focus can bring this slot round again; by then the box holds the applied value,
    // so the position stays the same.
    mLineEdit.clearFocus();
}

void VSliderS1M2::in_mLineEdit_textChanged(const QString& text)
{
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    if (!isNumber)
        return;
    const double fraction = std::fabs(number - std::trunc(number));
    QString corrected;
    // With a range of -30 to 0, typing "-35" falls back to "-3". Above threshold1 only .0 and .5
    // are kept, so "-0.3" becomes "-0."; at or below it the decimals go, so "-12.5" becomes "-12".
    if (number < mSteps.minimum() || number > mSteps.maximum())
        corrected = text.chopped(1);
    else if (number > mSteps.threshold1() && fraction != 0.0 && fraction != 0.5)
        corrected = text.chopped(1);
    else if (number <= mSteps.threshold1() && text.contains('.'))
        corrected = text.left(text.indexOf('.'));
    else
        return;
    // This emits textChanged again, so the checks repeat on the shorter text: a pasted "-350"
    // becomes "-35" and then "-3".
    mLineEdit.setText(corrected);
}

bool VSliderS1M2::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &mLineEdit && filterValueBox(event))
        return true;
    if (watched == &mSlider && mSlider.isEnabled() && filterSlider(event))
        return true;
    return ValueBoxFader::eventFilter(watched, event);
}

bool VSliderS1M2::filterValueBox(QEvent* event)
{
    // Runs before the line edit sees the event and only tidies the text; returning false lets the
    // edit finish in its usual way.
    if (event->type() != QEvent::FocusOut && !isReturn(event))
        return false;
    // QLineEdit does not emit editingFinished for text its validator does not accept. An empty box
    // is therefore finished by hand, which restores the current value, and a trailing dot is cut
    // so that "-3." can finish as "-3".
    if (mLineEdit.text().isEmpty())
        in_mLineEdit_editingFinished();
    if (mLineEdit.text().endsWith('.'))
        mLineEdit.setText(mLineEdit.text().chopped(1));
    return false;
}

bool VSliderS1M2::filterSlider(QEvent* event)
{
    const float current = value();
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        enter(mDefault);
        return true;
    case QEvent::Wheel:
        enter(mSteps.stepFromStartBand(current, wheelNotches(event)));
        return true;
    case QEvent::KeyPress:
        switch (static_cast<const QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Right:
            enter(mSteps.stepFromStartBand(current, 1));
            return true;
        case Qt::Key_Down:
        case Qt::Key_Left:
            enter(mSteps.stepFromStartBand(current, -1));
            return true;
        default:
            // The paging keys are consumed without effect; other keys go on to the slider.
            return isSwallowedKey(event);
        }
    default:
        return false;
    }
}

void VSliderS1M2::resizeEvent(QResizeEvent*)
{
    layoutVertically();
}
