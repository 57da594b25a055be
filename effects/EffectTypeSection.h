#pragma once

#include "strips/StripLoad.h"

#include <QString>
#include <QStringList>

class EffectBase;
class QPushButton;
class WorkspaceObserver;

// What the type-choosing sections of the effect modules share (noise
// reduction, reverb): the stored type and the one shown and last sent, the
// last type other than "Bypass", the Bypass button that toggles between
// Bypass and that type, a type choice that sends the type alone, and the
// Bypass look a workspace load starts from. A section says how its controls
// and pictures follow a type, what it stores and sends besides the type, and
// how a load restores it. A module that is one section alone (the Mobile
// page's) runs its apply and its workspace load through the section.
class EffectTypeSection
{
public:
    // Appends the keys a new group gets, the type key among them.
    using AppendDefaults = void (*)(StripLoad::Defaults& defaults);

    EffectTypeSection(const EffectTypeSection&) = delete;
    EffectTypeSection& operator=(const EffectTypeSection&) = delete;

    const QString& currentType() const { return mCurrentType; }
    const QString& lastType() const { return mLastType; }
    // The stored type, read as one of the section's types: another word
    // gives the type's default, which is stored back.
    QString storedType() const;
    // The stored type when it differs from the current one; true when sent.
    bool sendType();
    void emitType();
    // Bypass checked, its pictures, controls disabled.
    void showBypassLook();

    // The apply of a module that is this section alone: the type when it
    // changed (unless a value change asked for the values alone), then the
    // values while the module is loaded.
    void applyAlone();
    // A value change of such a module: its apply, without the type.
    void applyValuesAlone();
    // The workspace load of such a module: the group written with its
    // channel name and the section's defaults, the Bypass look, and with
    // restoreStored set the stored type shown and reported; then the module
    // applies its values (not the type) and is left loaded.
    void loadAlone(bool restoreStored);

    // The steps of a workspace load, in the order a load runs them.
    virtual void resetForLoad() = 0;
    void appendOwnDefaults(StripLoad::Defaults& defaults) const { mAppendDefaults(defaults); }
    // The stored type taken over and shown, the controls at the values of
    // the last type.
    virtual void restore(const QString& type) = 0;
    // What an apply sends after the type: each value of the current type
    // that differs from the last one sent for that type.
    virtual void sendValues() = 0;

protected:
    // typeKey: the workspace key of the type; types: every type it may hold;
    // appendDefaults: what a new group stores, whose value of typeKey is the
    // type's default; firstType: the last type after a load.
    EffectTypeSection(EffectBase& owner, WorkspaceObserver& store, const QString& typeKey, const QStringList& types,
                      AppendDefaults appendDefaults, const QString& firstType);
    virtual ~EffectTypeSection();

    // The Bypass button's clicks toggle between Bypass and the last type.
    void connectBypass(QPushButton* bypass);
    // A type chosen by the user: the type alone is sent, and the owner is
    // left loaded, as its apply between two loaded-flag changes would.
    void choose(const QString& type);
    // Resets the types as a load does (the section resets its last-sent values).
    void resetTypes();
    // What a choice of Bypass keeps from the last type (nothing by default).
    virtual void keepForBypass() {}
    virtual void updateControls(const QString& type, bool showValues) = 0;
    virtual void updateImages(const QString& type) = 0;

    EffectBase& mOwner;
    WorkspaceObserver& mStore;
    QPushButton* mBypass = nullptr;
    QString mLastType;
    QString mCurrentType;

private:
    const QString mTypeKey;
    const QStringList mTypes;
    const AppendDefaults mAppendDefaults;
    const QString mTypeDefault;
    const QString mFirstType;
    bool mApplyType = true;
};
