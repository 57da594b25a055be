#pragma once

#include "fields/StripBandCore.h"

// The band of the compact strips without a title, the scroll area filling the band ("FieldTop" and "FieldBottom" of the Easy page).
class FieldOriginBase1 : public StripBandCore
{
    Q_OBJECT

public:
    explicit FieldOriginBase1(QWidget* parent = nullptr);
};
