/*
 * Builds a titled row for OriginBase strips, switched through setStripEnabled.
 */
#include "fields/FieldOriginBase3.h"

#include "strips/compact/OriginBase.h"

FieldOriginBase3::FieldOriginBase3(QWidget* parent)
    : StripBandCore(parent, Form::TitledRow, BandStripOps::of<OriginBase>(&OriginBase::setStripEnabled))
{
}
