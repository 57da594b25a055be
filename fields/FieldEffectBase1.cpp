/*
 * Sets up the shared band as a titled row whose strips are EffectBase modules, hidden and shown
 * through EffectBase::setEnable.
 */
#include "fields/FieldEffectBase1.h"

#include "effects/EffectBase.h"

FieldEffectBase1::FieldEffectBase1(QWidget* parent)
    : StripBandCore(parent, Form::TitledRow, BandStripOps::of<EffectBase>(&EffectBase::setEnable))
{
}
