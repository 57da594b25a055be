#pragma once

#include "widgets/controls/IntegerFader.h"

// The common vertical fader of whole decibels, its value box above the slider.
class VSliderS1M1 : public IntegerFader
{
    Q_OBJECT

public:
    explicit VSliderS1M1(QWidget* parent = nullptr);

    // Percentages of the height for the box, the gap and the slider; effective
    // at the next resize.
    VSliderS1M1& setLayoutPercents(int valueBox, int gap, int slider);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
