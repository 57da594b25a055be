/*
 * Wraps one of two slider widgets and forwards each call to whichever exists. The constructor
 * creates exactly one, so a non-null mWhole is the test for the kind throughout. Values pass as
 * floats and are converted at the whole-decibel slider's edge.
 */
#include "strips/SourceStripFader.h"

#include "widgets/controls/VSliderS1M1.h"
#include "widgets/controls/VSliderS1M2.h"

#include <QVariant>

SourceStripFader::SourceStripFader(Kind kind, QWidget* parent, const QString& objectName)
    : mKind(kind)
{
    if (kind == Kind::WholeDecibels) {
        mWhole = new VSliderS1M1(parent);
        mWhole->setLayoutPercents(6, 4, 90);
        mWhole->setShowMinusInfinity(true);
    } else {
        mBanded = new VSliderS1M2(parent);
        mBanded->setLayoutPercents(6, 4, 90);
        mBanded->setShowMinusInfinity(true);
    }
    // Needs one slider to exist already, since widget() picks between the two pointers.
    widget()->setObjectName(objectName);
}

QWidget* SourceStripFader::widget() const
{
    return mWhole ? static_cast<QWidget*>(mWhole) : static_cast<QWidget*>(mBanded);
}

float SourceStripFader::value() const
{
    return mWhole ? float(mWhole->value()) : mBanded->value();
}

void SourceStripFader::setValue(float value)
{
    if (mWhole)
        mWhole->setValue(int(value));
    else
        mBanded->setValue(value);
}

void SourceStripFader::setDefault(float value)
{
    // Truncates toward zero, so -12.7 is kept as -12 and defaultValue() agrees with what the
    // slider was given.
    mDefault = mWhole ? float(int(value)) : value;
    if (mWhole)
        mWhole->setDefault(int(value));
    else
        mBanded->setDefault(value);
}

void SourceStripFader::setRange(int maximum, int threshold1, int threshold2, int minimum)
{
    mMinimum = minimum;
    mMaximum = maximum;
    // The whole-decibel slider takes the minimum first and ignores both thresholds.
    if (mWhole)
        mWhole->setRange(minimum, maximum);
    else
        mBanded->setRange(maximum, threshold1, threshold2, minimum);
}

QVariant SourceStripFader::stored(float value) const
{
    return mWhole ? QVariant(int(value)) : QVariant(value);
}

void SourceStripFader::onChanged(QObject* context, std::function<void(float)> changed)
{
    // Each call adds another connection; the integer signal is widened to fit the float callback.
    if (mWhole)
        QObject::connect(mWhole, &VSliderS1M1::valueChanged, context, [changed](int value) { changed(float(value)); });
    else
        QObject::connect(mBanded, &VSliderS1M2::valueChanged, context, changed);
}
