#include "widgets/controls/IntegerFader.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QRegularExpressionValidator>

namespace {

// Whole-text pattern: empty, "-∞", "+∞", a lone sign, or an integer of the
// range (positives also with "+", zero also as -0 and +0).
QString rangePattern(int minimum, int maximum)
{
    QStringList numbers;
    for (long long i = minimum; i <= maximum; ++i) {
        if (i < 0)
            numbers << "\\" + QString::number(i);
        else if (i == 0)
            numbers << "\\-0|0|\\+0";
        else
            numbers << QString("%1|\\+%1").arg(i);
    }
    return QString::fromUtf8("^(^$)|(\\-∞)|(\\+∞)|(\\-)|(\\+)|(") + numbers.join('|') + ")$";
}

// Faders of one range share one validator: compiling its pattern, and
// releasing the machine code, for every fader cost more than the rest of
// building the fader. A validator keeps no state of the text it checks.
// The few ranges in use stay with the application.
QValidator* rangeValidator(int minimum, int maximum)
{
    static QHash<QPair<int, int>, QPointer<QValidator>> shared;
    QPointer<QValidator>& validator = shared[qMakePair(minimum, maximum)];
    if (!validator)
        validator = new QRegularExpressionValidator(QRegularExpression(rangePattern(minimum, maximum)), qApp);
    return validator;
}

} // namespace

IntegerFader::IntegerFader(QWidget* parent, Qt::Orientation orientation, const QString& zeroText)
    : ValueBoxFader(parent, orientation)
    , mZeroText(zeroText)
{
    mSlider.setPageStep(5);
    mSlider.installEventFilter(this);
    connect(&mLineEdit, &QLineEdit::editingFinished, this, &IntegerFader::in_mLineEdit_editingFinished);
    connect(&mSlider, &QSlider::valueChanged, this, &IntegerFader::in_mSlider_valueChanged);
    setRange(-50, 50);
    setDefault(0);
    silently([this] { mSlider.setValue(18); });
}

IntegerFader& IntegerFader::setRange(int minimum, int maximum)
{
    mLineEdit.setValidator(rangeValidator(minimum, maximum));
    silently([&] { mSlider.setRange(minimum, maximum); });
    return *this;
}

IntegerFader& IntegerFader::setValue(int value)
{
    silently([&] { mSlider.setValue(value); });
    return *this;
}

IntegerFader& IntegerFader::setDefault(int value)
{
    mDefault = value;
    return *this;
}

IntegerFader& IntegerFader::setShowMinusInfinity(bool show)
{
    mShowMinusInfinity = show;
    return *this;
}

QString IntegerFader::textOf(int value) const
{
    if (value == mSlider.minimum() && mShowMinusInfinity)
        return QString::fromUtf8("-∞");
    if (value > 0)
        return "+" + QString::number(value);
    return value == 0 ? mZeroText : QString::number(value);
}

void IntegerFader::in_mSlider_valueChanged(int value)
{
    mLineEdit.setText(textOf(value));
    if (value == mLastValue)
        return;
    mLastValue = value;
    if (mReporting)
        emit valueChanged(value);
}

void IntegerFader::in_mLineEdit_editingFinished()
{
    const QString text = mLineEdit.text();
    const int typed = positionWithoutDigits(text).value_or(text.toInt());
    if (typed == mSlider.value())
        in_mSlider_valueChanged(typed);
    else
        mSlider.setValue(typed);
    mLineEdit.clearFocus();
}

bool IntegerFader::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &mSlider || !mSlider.isEnabled())
        return ValueBoxFader::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonDblClick) {
        mSlider.setValue(mDefault);
        return true;
    }
    if (event->type() == QEvent::Wheel) {
        mSlider.setValue(mSlider.value() + wheelNotches(event));
        return true;
    }
    return isSwallowedKey(event) || ValueBoxFader::eventFilter(watched, event);
}
