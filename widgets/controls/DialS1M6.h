#pragma once

#include "widgets/controls/DialBandedSetters.h"

// Ring-image knob with the banded value of a level control: the gain knob of
// the line inputs and of the Mobile page's stereo sources.
class DialS1M6 : public DialBandedSetters<DialS1M6>
{
    Q_OBJECT

public:
    explicit DialS1M6(QWidget* parent = nullptr);

    // Stored only: this knob always draws its value ring.
    DialS1M6& setShowArc(bool show);
};
