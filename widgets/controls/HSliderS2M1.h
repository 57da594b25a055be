#pragma once

#include "widgets/controls/IntegerFader.h"

// The horizontal fader of whole decibels of the compact input strips, its
// value box to the right of the slider; zero shows as "-0".
class HSliderS2M1 : public IntegerFader
{
    Q_OBJECT

public:
    explicit HSliderS2M1(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
