#pragma once

#include "widgets/display/VolumeMeterS1M4.h"

// VolumeMeterS1M4 mirrored: gained bar, origin bar, then the scale to the right.
class VolumeMeterS1M5 : public VolumeMeterS1M4
{
    Q_OBJECT

public:
    explicit VolumeMeterS1M5(QWidget* parent = nullptr);
};
