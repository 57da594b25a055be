#pragma once

#include "fields/StripBandCore.h"

// The band of the output strips ("FieldOutput" of the Live and Pro pages).
class FieldOutputBase1 : public StripBandCore
{
    Q_OBJECT

public:
    explicit FieldOutputBase1(QWidget* parent = nullptr);
};
