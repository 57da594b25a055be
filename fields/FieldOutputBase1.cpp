/*
 * Builds a titled row for OutputBase strips, switched through setEnable.
 */
#include "fields/FieldOutputBase1.h"

#include "strips/OutputBase.h"

FieldOutputBase1::FieldOutputBase1(QWidget* parent)
    : StripBandCore(parent, Form::TitledRow, BandStripOps::of<OutputBase>(&OutputBase::setEnable))
{
}
