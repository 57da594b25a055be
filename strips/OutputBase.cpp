#include "strips/OutputBase.h"

#include "strips/SourceStripCore.h"

OutputBase::OutputBase(QWidget* parent)
    : SourceStripBase(parent)
{
}

OutputBase& OutputBase::setFont(const QFont& font)
{
    mCore->setFont(font);
    return *this;
}

OutputBase& OutputBase::setAudioSourceDefault(const QString& source)
{
    mCore->setAudioSourceDefault(source);
    return *this;
}

OutputBase& OutputBase::setAudioSourceList(const QString& title, const QList<QString>& items)
{
    mCore->setAudioSourceList(title, items);
    return *this;
}

OutputBase& OutputBase::setAudioSourceColor(const QColor& color)
{
    mCore->setAudioSourceColor(color);
    return *this;
}

OutputBase& OutputBase::setGainRange(int maximum, int threshold1, int threshold2, int minimum)
{
    mCore->setGainRange(maximum, threshold1, threshold2, minimum);
    return *this;
}

OutputBase& OutputBase::setGainDefault(float gain)
{
    mCore->setGainDefault(gain);
    return *this;
}

OutputBase& OutputBase::setChannelNameEditable(bool editable)
{
    mCore->setChannelNameEditable(editable);
    return *this;
}

OutputBase& OutputBase::setUnmuteOnGain(bool on)
{
    mCore->setUnmuteOnGain(on);
    return *this;
}

QString OutputBase::getAudioSource() const
{
    return mCore->audioSource();
}

void OutputBase::setGain(float gain)
{
    mCore->setGain(gain);
}

void OutputBase::setMute(bool mute)
{
    mCore->setMute(mute);
}

void OutputBase::setOverlayVisible(bool visible)
{
    mCore->setOverlayVisible(visible);
}
