#pragma once

#include "strips/StripFlags.h"

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

// What the loopback and output strips share as a base: the default channel
// name and the four flags (enabled, hideable, loaded, save-notify) of
// StripFlags, the one output attributeChanged and the pure apply, and the builder setters that
// every loopback and output strip has, served by the strip's
// SourceStripCore. A concrete strip also derives from WorkspaceObserver and
// AppSettingsObserver, in that order; setName renames the strip and both
// observers.
class SourceStripCore;

class SourceStripBase : public QWidget, public StripFlags<SourceStripBase>
{
    Q_OBJECT

public:
    ~SourceStripBase() override;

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
    QPointer<QLineEdit> mNameField;
    SourceStripCore* mCore = nullptr;
};
