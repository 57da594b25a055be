#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "strips/StripCloseButton.h"
#include "strips/StripSend.h"

#include <QDebug>
#include <QPointer>
#include <QString>
#include <QVariant>

class QLineEdit;
class QPushButton;

// What the strip bases (InputBase, OriginBase, SourceStripBase) keep alike:
// the default channel name and the four flags (enabled, hideable, loaded,
// save-notify) with their chaining setters, which return the base itself
// (Self), the renaming, the store into the strip's own workspace group and
// the hover close button. Self is a QWidget with the signal
// attributeChanged(objectName, attribute, value) and derives from this class
// after its QWidget base.
template <typename Self>
class StripFlags
{
public:
    const QString& channelNameDefault() const { return mChannelNameDefault; }
    bool isStripEnabled() const { return mEnabled; }
    bool isHideable() const { return mHideable; }
    bool isLoaded() const { return mLoaded; }
    bool isSaveNotify() const { return mSaveNotify; }

    // Object name, workspace group and settings observer name at once.
    Self& setName(const QString& name)
    {
        self().setObjectName(name);
        if (auto* observer = dynamic_cast<WorkspaceObserver*>(&self()))
            observer->setGroupName(name);
        if (auto* observer = dynamic_cast<AppSettingsObserver*>(&self()))
            observer->setObserverName(name);
        return self();
    }
    Self& setChannelNameDefault(const QString& name)
    {
        mChannelNameDefault = name;
        return self();
    }
    Self& setSaveNotify(bool on)
    {
        mSaveNotify = on;
        return self();
    }
    Self& setHideable(bool on)
    {
        mHideable = on;
        return self();
    }
    Self& setLoaded(bool on)
    {
        mLoaded = on;
        return self();
    }
    // The flag alone: no report, no apply.
    Self& setEnableState(bool on)
    {
        mEnabled = on;
        return self();
    }

    // The hover close button over the name field (the form's, or a new one),
    // shown while the strip is enabled and hideable; its click reports
    // (default channel name, "Hide", "1").
    StripCloseButton* attachCloseButton(QLineEdit* nameField, QPushButton* button = nullptr)
    {
        delete mCloseButton.data();
        mCloseButton = new StripCloseButton(&self(), nameField, [this] { return mEnabled && mHideable; }, button);
        QObject::connect(mCloseButton, &StripCloseButton::hideRequested, &self(), [this] {
            emit self().attributeChanged(mChannelNameDefault, QStringLiteral("Hide"), QStringLiteral("1"));
        });
        return mCloseButton;
    }
    StripCloseButton* closeButton() const { return mCloseButton; }

protected:
    StripFlags() = default;
    // The close button asks for the flags: it goes with them.
    ~StripFlags() { delete mCloseButton.data(); }

    // Stores into the strip's workspace group and, with save-notify on,
    // echoes ("Save_" + key, text); a strip without a group is refused with a
    // log line under `method`.
    void storeInOwnGroup(const char* method, const QString& key, const QVariant& value)
    {
        auto* observer = dynamic_cast<WorkspaceObserver*>(&self());
        if (!observer) {
            qWarning().noquote() << QString::fromLatin1(method) + " //" + self().objectName()
                    + " keeps no workspace group";
            return;
        }
        StripSend::store(self(), *observer, mSaveNotify, key, value);
    }

private:
    Self& self() { return static_cast<Self&>(*this); }

    QString mChannelNameDefault;
    bool mEnabled = false;
    bool mHideable = false;
    bool mLoaded = false;
    bool mSaveNotify = false;
    QPointer<StripCloseButton> mCloseButton;
};
