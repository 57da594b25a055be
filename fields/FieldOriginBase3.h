#pragma once

#include "fields/StripBandCore.h"

// The band of the compact strips under a title ("FieldInput" and "FieldOutput" of the Mobile page).
class FieldOriginBase3 : public StripBandCore
{
    Q_OBJECT

public:
    explicit FieldOriginBase3(QWidget* parent = nullptr);
};
