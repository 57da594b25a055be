/*
 * Keeps a module's default name and flags behind setters that return the module for chaining. Only
 * setEnable does more than store.
 */
#include "effects/EffectBase.h"

#include "strips/StripSend.h"

EffectBase::EffectBase(QWidget* parent)
    : QWidget(parent)
{
}

EffectBase::~EffectBase() = default;

EffectBase& EffectBase::setChannelNameDefault(const QString& name)
{
    mChannelNameDefault = name;
    return *this;
}

EffectBase& EffectBase::setSaveNotify(bool on)
{
    mSaveNotify = on;
    return *this;
}

EffectBase& EffectBase::setEnableState(bool on)
{
    mEnable = on;
    return *this;
}

// The flag is stored first because apply may read it through isStripEnabled. The echo goes out
// before whatever apply sends.
EffectBase& EffectBase::setEnable(bool on)
{
    mEnable = on;
    if (mSaveNotify)
        StripSend::echo(*this, QStringLiteral("Enable"), on);
    apply();
    return *this;
}

EffectBase& EffectBase::setHideable(bool on)
{
    mHideable = on;
    return *this;
}

EffectBase& EffectBase::setLoaded(bool on)
{
    mLoaded = on;
    return *this;
}

void EffectBase::requestHide()
{
    emit attributeChanged(mChannelNameDefault, QStringLiteral("Hide"), QStringLiteral("1"));
}

void EffectBase::requestRelayout()
{
    emit attributeChanged(mChannelNameDefault, QStringLiteral("Resize"), QString());
}
