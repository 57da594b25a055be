#include "strips/LoopbackBase.h"

#include "strips/SourceStripCore.h"

LoopbackBase::LoopbackBase(QWidget* parent)
    : SourceStripBase(parent)
{
}

LoopbackBase& LoopbackBase::setFont(const QFont& font)
{
    mCore->setFont(font);
    return *this;
}

LoopbackBase& LoopbackBase::setAudioSourceDefault(const QString& source)
{
    mCore->setAudioSourceDefault(source);
    return *this;
}

LoopbackBase& LoopbackBase::setAudioSourceList(const QString& title, const QList<QString>& items)
{
    mCore->setAudioSourceList(title, items);
    return *this;
}

LoopbackBase& LoopbackBase::setAudioSourceColor(const QColor& color)
{
    mCore->setAudioSourceColor(color);
    return *this;
}

LoopbackBase& LoopbackBase::setChannelNameEditable(bool editable)
{
    mCore->setChannelNameEditable(editable);
    return *this;
}

LoopbackBase& LoopbackBase::setMuteByGain(bool on)
{
    mCore->setMuteByGain(on);
    return *this;
}

LoopbackBase& LoopbackBase::setGainFloor(float floor)
{
    mCore->setGainFloor(floor);
    return *this;
}

QString LoopbackBase::getAudioSource() const
{
    return mCore->audioSource();
}

void LoopbackBase::setMeterLevelLeft(int level)
{
    mCore->setLevelLeft(level);
}

void LoopbackBase::setMeterLevelRight(int level)
{
    mCore->setLevelRight(level);
}
