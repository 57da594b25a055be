#pragma once

#include "widgets/display/VolumeMeterS1M1.h"

// VolumeMeterS1M1 mirrored, for a meter that stands to the right of its
// scale: the same levels, number, lamp and setters, the scale to the left.
class VolumeMeterS1M6 : public VolumeMeterS1M1
{
    Q_OBJECT

public:
    explicit VolumeMeterS1M6(QWidget* parent = nullptr);
};
