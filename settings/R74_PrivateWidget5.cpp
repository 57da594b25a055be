/*
 * Passes false to PresetMenuBase, so sceneMenu() stays null.
 */
#include "settings/R74_PrivateWidget5.h"

R74_PrivateWidget5::R74_PrivateWidget5(QWidget* parent, const QString& name)
    : PresetMenuBase(false, parent, name)
{
}
