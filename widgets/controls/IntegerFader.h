#pragma once

#include "widgets/controls/ValueBoxFader.h"

// A fader of whole decibels with its value box: the shared part of the
// vertical and horizontal integer faders. The box shows "+5", "-12", the
// zero text of the kind, or "-∞" at the minimum when asked; it takes typed
// values of the range, "-∞" and "+∞".
class IntegerFader : public ValueBoxFader
{
    Q_OBJECT

public:
    // Every setter is silent and returns the fader for chaining.
    IntegerFader& setRange(int minimum, int maximum);
    IntegerFader& setValue(int value);
    IntegerFader& setDefault(int value);
    // Effective at the next value shown.
    IntegerFader& setShowMinusInfinity(bool show);

    int value() const { return mSlider.value(); }
    int minimum() const { return mSlider.minimum(); }
    int maximum() const { return mSlider.maximum(); }

signals:
    void valueChanged(int value);

public slots:
    void in_mLineEdit_editingFinished();
    void in_mSlider_valueChanged(int value);

protected:
    IntegerFader(QWidget* parent, Qt::Orientation orientation, const QString& zeroText);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString textOf(int value) const;

    QString mZeroText;
    int mLastValue = 0;
    int mDefault = 0;
};
