#pragma once

#include "fields/StripBandCore.h"

// The band of the effect modules (the Live and Mobile pages' "FieldEffect").
class FieldEffectBase1 : public StripBandCore
{
    Q_OBJECT

public:
    explicit FieldEffectBase1(QWidget* parent = nullptr);
};
