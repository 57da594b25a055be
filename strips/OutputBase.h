#pragma once

#include "strips/SourceStripBase.h"

#include <QColor>
#include <QFont>
#include <QList>

class SourceStripCore;

// The base of the output strips (OutputS1M1 ...): the flags, the default
// channel name, attributeChanged and apply of SourceStripBase, and what the
// page builders and the frame dispatch call on every output strip, served
// by the strip's SourceStripCore.
class OutputBase : public SourceStripBase
{
    Q_OBJECT

public:
    explicit OutputBase(QWidget* parent = nullptr);

    OutputBase& setFont(const QFont& font);
    OutputBase& setAudioSourceDefault(const QString& source);
    // A submenu of that title unless one exists, and each item unless listed.
    OutputBase& setAudioSourceList(const QString& title, const QList<QString>& items);
    OutputBase& setAudioSourceColor(const QColor& color);
    OutputBase& setGainRange(int maximum, int threshold1, int threshold2, int minimum);
    OutputBase& setGainDefault(float gain);
    OutputBase& setChannelNameEditable(bool editable);
    OutputBase& setUnmuteOnGain(bool on);
    // The source text last sent.
    QString getAudioSource() const;

    // Device reports: shown without signal and stored, never sent back.
    void setGain(float gain);
    void setMute(bool mute);
    void setOverlayVisible(bool visible);

protected:
    // The shell's core, set once in its constructor.
    void setCore(SourceStripCore* core) { mCore = core; }
    SourceStripCore& core() const { return *mCore; }

private:
    SourceStripCore* mCore = nullptr;
};
