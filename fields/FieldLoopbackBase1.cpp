/*
 * Builds a titled row for LoopbackBase strips, with setEnable as their switch.
 */
#include "fields/FieldLoopbackBase1.h"

#include "strips/LoopbackBase.h"

FieldLoopbackBase1::FieldLoopbackBase1(QWidget* parent)
    : StripBandCore(parent, Form::TitledRow, BandStripOps::of<LoopbackBase>(&LoopbackBase::setEnable))
{
}
