#pragma once

#include "widgets/controls/BandedSteps.h"
#include "widgets/controls/ValueBoxFader.h"

// The banded vertical fader: half-decibel steps near the top of its range,
// whole decibels further down and two decibels near the bottom (0, -0.5, ...,
// -10, -11, ..., -20, -22, ..., -30 with the default bands). The slider moves
// in half decibels; positions off the band grid show and report nothing.
class VSliderS1M2 : public ValueBoxFader
{
    Q_OBJECT

public:
    explicit VSliderS1M2(QWidget* parent = nullptr);

    // Every setter is silent and returns the fader for chaining.
    VSliderS1M2& setRange(int maximum, int threshold1, int threshold2, int minimum);
    // Clamped to the range and moved to the nearest value of the band grid
    // (halves away from zero, so -21 gives -22 as it does when typed).
    VSliderS1M2& setValue(float value);
    VSliderS1M2& setDefault(float value);
    VSliderS1M2& setShowMinusInfinity(bool show);
    VSliderS1M2& setLayoutPercents(int valueBox, int gap, int slider);

    float value() const { return mSteps.valueAt(mSlider.value()); }
    // The value setValue shows for value: the nearest value of the band grid
    // within the range.
    float snapped(float value) const;
    int minimum() const { return mSteps.minimum(); }
    int maximum() const { return mSteps.maximum(); }

signals:
    void valueChanged(float value);

public slots:
    void in_mLineEdit_textChanged(const QString& text);
    void in_mLineEdit_editingFinished();
    void in_mSlider_valueChanged(int value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPosition(int position);
    // Writes value into the box and applies it as typed.
    void enter(float value);
    bool filterValueBox(QEvent* event);
    bool filterSlider(QEvent* event);

    float mLastValue = 0;
    float mDefault = 0;
    BandedSteps mSteps;
};
