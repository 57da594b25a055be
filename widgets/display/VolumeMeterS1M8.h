#pragma once

#include "widgets/display/VolumeMeterS1M7.h"

// VolumeMeterS1M7 on the -60 dB scale.
class VolumeMeterS1M8 : public VolumeMeterS1M7
{
    Q_OBJECT

public:
    explicit VolumeMeterS1M8(QWidget* parent = nullptr);
};
