/*
 * Gives the shared microphone strip its class name, turns the microphone selector on and wraps the
 * base's change functions in setters that return this class, so that calls can be chained while a
 * page is being set up.
 */
#pragma once

#include "strips/compact/CompactMicStrip.h"

// The Mobile page strip of the first microphone input ("Input_IN1"): microphone type, 48V, gain, MUTE, AUTO, EQ and DUCKING.
class OriginS1M10 : public CompactMicStrip
{
    Q_OBJECT

public:
    explicit OriginS1M10(QWidget* parent = nullptr, const QString& name = QString())
        : CompactMicStrip(parent, name, "OriginS1M10", true)
    {
    }

    OriginS1M10& setFont(const QFont& font)
    {
        changeFont(font);
        return *this;
    }
    // Takes the minimum first, unlike the four-value setGainRange of OriginS1M12 and OriginS1M13,
    // which starts with the maximum.
    OriginS1M10& setGainRange(float minimum, float maximum)
    {
        changeGainRange(minimum, maximum);
        return *this;
    }
    OriginS1M10& setGainDefault(float value)
    {
        changeGainDefault(value);
        return *this;
    }
    OriginS1M10& setGainUnmutes(bool on)
    {
        setGainUnmutesMode(on);
        return *this;
    }
    OriginS1M10& setOverlayVisible(bool visible)
    {
        changeOverlayVisible(visible);
        return *this;
    }
    OriginS1M10& setAutoGainChannelNames(const QHash<QString, QString>& names)
    {
        changeAutoGainChannelNames(names);
        return *this;
    }

    // Returns nothing and so ends a chain, unlike the setters above.
    void setMic(const QString& name) { changeMic(name); }
};
