#pragma once

#include "fields/StripBandCore.h"

// The band of the loopback strips ("FieldLoopback" of the Live and Pro pages).
class FieldLoopbackBase1 : public StripBandCore
{
    Q_OBJECT

public:
    explicit FieldLoopbackBase1(QWidget* parent = nullptr);
};
