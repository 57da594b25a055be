#pragma once

#include <QString>

class EffectBase;
class QPushButton;
class WorkspaceObserver;

// What the type-choosing sections of the effect modules share (noise
// reduction, reverb): the stored type and the one shown and last sent, the
// last type other than "Bypass", the Bypass button that toggles between
// Bypass and that type, a type choice that sends the type alone, and the
// Bypass look a workspace load starts from. A section says how its controls
// and pictures follow a type.
class EffectTypeSection
{
public:
    EffectTypeSection(const EffectTypeSection&) = delete;
    EffectTypeSection& operator=(const EffectTypeSection&) = delete;

    const QString& currentType() const { return mCurrentType; }
    const QString& lastType() const { return mLastType; }
    QString storedType() const;
    // The stored type when it differs from the current one; true when sent.
    bool sendType();
    void emitType();
    // Bypass checked, its pictures, controls disabled.
    void showBypassLook();

protected:
    // typeKey: the workspace key of the type; firstType: the last type after
    // a load.
    EffectTypeSection(EffectBase& owner, WorkspaceObserver& store, const QString& typeKey, const QString& firstType);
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
    const QString mFirstType;
};
