/*
 * Configures the shared strip band for InputBase strips, with the titled-row form and
 * InputBase::setEnable.
 */
#include "fields/FieldInputBase1.h"

#include "strips/InputBase.h"
#include "strips/StripCloseButton.h" // InputBase::closeButton needs the whole type

FieldInputBase1::FieldInputBase1(QWidget* parent)
    : StripBandCore(parent, Form::TitledRow, BandStripOps::of<InputBase>(&InputBase::setEnable))
{
}
