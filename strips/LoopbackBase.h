#pragma once

#include "strips/SourceStripBase.h"

#include <QColor>
#include <QFont>
#include <QList>

class SourceStripCore;

// The base of the loopback strips (LoopbackS1M1, LoopbackS1M2): the flags,
// the default channel name, attributeChanged and apply of SourceStripBase,
// and what the page builders and the frame dispatch call on every loopback
// strip, served by the strip's SourceStripCore. The device never reports a
// loopback's settings, only its levels.
class LoopbackBase : public SourceStripBase
{
    Q_OBJECT

public:
    explicit LoopbackBase(QWidget* parent = nullptr);

    LoopbackBase& setFont(const QFont& font);
    LoopbackBase& setAudioSourceDefault(const QString& source);
    // A submenu of that title unless one exists, and each item unless listed.
    LoopbackBase& setAudioSourceList(const QString& title, const QList<QString>& items);
    LoopbackBase& setAudioSourceColor(const QColor& color);
    LoopbackBase& setChannelNameEditable(bool editable);
    // While muted or hidden, the gain sent is the floor.
    LoopbackBase& setMuteByGain(bool on);
    LoopbackBase& setGainFloor(float floor);
    // The source text last sent.
    QString getAudioSource() const;

    // Levels in tenths of a decibel, shown with the side's gain (-90 while muted).
    void setMeterLevelLeft(int level);
    void setMeterLevelRight(int level);

protected:
    // The shell's core, set once in its constructor.
    void setCore(SourceStripCore* core) { mCore = core; }
    SourceStripCore& core() const { return *mCore; }

private:
    SourceStripCore* mCore = nullptr;
};
