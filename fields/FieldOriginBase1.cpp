/*
 * Builds an untitled row for OriginBase strips, switched through setStripEnabled.
 */
#include "fields/FieldOriginBase1.h"

#include "strips/compact/OriginBase.h"

FieldOriginBase1::FieldOriginBase1(QWidget* parent)
    : StripBandCore(parent, Form::Row, BandStripOps::of<OriginBase>(&OriginBase::setStripEnabled))
{
}
