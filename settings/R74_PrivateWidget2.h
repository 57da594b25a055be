#pragma once

#include "settings/PresetMenuBase.h"

// The preset menu of the Mobile and Live pages: the "Scene" menu ("Chat",
// "Vocal") above the "User presets" menu.
class R74_PrivateWidget2 : public PresetMenuBase
{
    Q_OBJECT

public:
    explicit R74_PrivateWidget2(QWidget* parent = nullptr, const QString& name = QString());
};
