#pragma once

#include "strips/StripCloseButton.h"

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

// What the loopback and output strips share as a base: the default channel
// name, the four flags (enabled, hideable, loaded, save-notify), the one
// output attributeChanged and the pure apply, and the builder setters that
// every loopback and output strip has, served by the strip's
// SourceStripCore. A concrete strip also derives from WorkspaceObserver and
// AppSettingsObserver, in that order; setName renames the strip and both
// observers.
class SourceStripCore;

class SourceStripBase : public QWidget
{
    Q_OBJECT

public:
    ~SourceStripBase() override;

    const QString& channelNameDefault() const { return mChannelNameDefault; }
    bool isStripEnabled() const { return mEnabled; }
    bool isHideable() const { return mHideable; }
    bool isLoaded() const { return mLoaded; }
    bool isSaveNotify() const { return mSaveNotify; }

    SourceStripBase& setName(const QString& name);
    SourceStripBase& setChannelNameDefault(const QString& name);
    SourceStripBase& setSaveNotify(bool on);
    SourceStripBase& setHideable(bool on);
    SourceStripBase& setLoaded(bool on);
    // The flag alone: no report, no apply.
    SourceStripBase& setEnableState(bool on);
    // Stores the flag whatever it was, echoes "Save_Enable" and applies.
    SourceStripBase& setEnable(bool on);

    SourceStripBase& setFont(const QFont& font);
    SourceStripBase& setAudioSourceDefault(const QString& source);
    // A submenu of that title unless one exists, and each item unless listed.
    SourceStripBase& setAudioSourceList(const QString& title, const QList<QString>& items);
    SourceStripBase& setAudioSourceColor(const QColor& color);
    SourceStripBase& setChannelNameEditable(bool editable);
    // The source text last sent.
    QString getAudioSource() const;

    // The name field: fitted to the strip's minimum width less 6 pixels at 5
    // points; an emptied field gets the default name back and "ChannelName"
    // is stored when editing ends.
    void attachNameField(QLineEdit* field);
    // The hover close button over the name field; its click reports
    // (default channel name, "Hide", "1").
    StripCloseButton* attachCloseButton(QLineEdit* nameField);
    StripCloseButton* closeButton() const { return mCloseButton; }

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    // Sends the strip's device attributes, change-only; nothing until loaded.
    virtual void apply() = 0;

protected:
    explicit SourceStripBase(QWidget* parent);

    // The shell's core, set once in its constructor.
    void setCore(SourceStripCore* core) { mCore = core; }
    SourceStripCore& core() const { return *mCore; }

private:
    QString mChannelNameDefault;
    bool mEnabled = false;
    bool mHideable = false;
    bool mLoaded = false;
    bool mSaveNotify = false;
    QPointer<StripCloseButton> mCloseButton;
    QPointer<QLineEdit> mNameField;
    SourceStripCore* mCore = nullptr;
};
