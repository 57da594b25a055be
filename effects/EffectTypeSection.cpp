/*
 * Keeps three views of the effect type in step: the stored one, the current one and the last one
 * that was not Bypass. A click goes through choose, which stores the type and lets sendType report
 * it if it differs from the current one. Values travel separately through sendValues, and the
 * owner's loaded flag and mApplyType decide which of the two an apply sends.
 */
#include "effects/EffectTypeSection.h"

#include "app/WorkspaceObserver.h"
#include "app/WorkspaceWord.h"
#include "effects/EffectBase.h"

#include <QPushButton>

namespace {

const QString kBypass = QStringLiteral("Bypass");

QString defaultOf(EffectTypeSection::AppendDefaults appendDefaults, const QString& key)
{
    StripLoad::Defaults defaults;
    appendDefaults(defaults);
    return StripLoad::defaultOf(defaults, key).toString();
}

} // namespace

EffectTypeSection::EffectTypeSection(EffectBase& owner, WorkspaceObserver& store, const QString& typeKey,
                                     const QStringList& types, AppendDefaults appendDefaults, const QString& firstType)
    : mOwner(owner)
    , mStore(store)
    , mTypeKey(typeKey)
    , mTypes(types)
    , mAppendDefaults(appendDefaults)
    , mTypeDefault(defaultOf(appendDefaults, typeKey))
    , mFirstType(firstType)
{
    Q_ASSERT(mTypes.contains(mTypeDefault));
}

EffectTypeSection::~EffectTypeSection() = default;

QString EffectTypeSection::storedType() const
{
    return WorkspaceWord::read(mStore, mTypeKey, mTypes, mTypeDefault);
}

bool EffectTypeSection::sendType()
{
    const QString type = storedType();
    if (type == mCurrentType)
        return false;
    // Set before the signal, so a nested sendType finds no difference and does not send again.
    mCurrentType = type;
    emitType();
    return true;
}

void EffectTypeSection::emitType()
{
    emit mOwner.attributeChanged(mOwner.objectName(), mTypeKey, mCurrentType);
}

void EffectTypeSection::showBypassLook()
{
    mBypass->setChecked(true);
    updateImages(kBypass);
    updateControls(kBypass, false);
}

void EffectTypeSection::applyAlone()
{
    if (mApplyType)
        sendType();
    if (mOwner.isLoaded())
        sendValues();
}

void EffectTypeSection::applyValuesAlone()
{
    mApplyType = false;
    mOwner.apply();
    mApplyType = true;
}

void EffectTypeSection::loadAlone(bool restoreStored)
{
    resetForLoad();
    StripLoad::Defaults defaults { { QStringLiteral("ChannelName"), mOwner.channelNameDefault() } };
    appendOwnDefaults(defaults);
    StripLoad::prepareGroup(mStore, defaults);
    showBypassLook();
    const QString type = storedType();
    mOwner.setLoaded(restoreStored);
    // restore and emitType have dealt with the type already, so the apply below must not send it
    // again.
    mApplyType = false;
    if (restoreStored) {
        restore(type);
        emitType();
    }
    mOwner.apply();
    mOwner.setLoaded(true);
    mApplyType = true;
}

void EffectTypeSection::connectBypass(QPushButton* bypass)
{
    mBypass = bypass;
    QObject::connect(bypass, &QPushButton::clicked, &mOwner, [this](bool checked) {
        choose(checked ? kBypass : mLastType);
        // choose clears the check mark first, so the state of the click is put back here.
        mBypass->setChecked(checked);
    });
}

void EffectTypeSection::choose(const QString& type)
{
    mBypass->setChecked(false);
    if (type == kBypass)
        keepForBypass();
    else
        mLastType = type;
    // Must come before sendType, which reads the type from the store.
    mStore.saveValue(mTypeKey, type);
    updateControls(type, false);
    // With the flag down, an applyAlone reached from the signal sends no values.
    mOwner.setLoaded(false);
    sendType();
    mOwner.setLoaded(true);
    updateImages(mCurrentType);
}

void EffectTypeSection::resetTypes()
{
    mLastType = mFirstType;
    mCurrentType = kBypass;
}
