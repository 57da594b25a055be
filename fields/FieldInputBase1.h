#pragma once

#include "fields/StripBandCore.h"

// The band of the full-size input strips ("FieldInput" of the Live and Pro pages).
class FieldInputBase1 : public StripBandCore
{
    Q_OBJECT

public:
    explicit FieldInputBase1(QWidget* parent = nullptr);
};
