#pragma once

#include "settings/PresetMenuBase.h"

// The preset menu of the Pro page: the "User presets" menu only.
class R74_PrivateWidget5 : public PresetMenuBase
{
    Q_OBJECT

public:
    explicit R74_PrivateWidget5(QWidget* parent = nullptr, const QString& name = QString());
};
