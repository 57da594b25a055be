/*
 * Passes true to PresetMenuBase, so both menus are built.
 */
#include "settings/R74_PrivateWidget2.h"

R74_PrivateWidget2::R74_PrivateWidget2(QWidget* parent, const QString& name)
    : PresetMenuBase(true, parent, name)
{
}
