/*
 * Gives the shared microphone strip its class name with the microphone selector off, and wraps the
 * base's change functions in setters that return this class for chaining.
 */
#pragma once

#include "strips/compact/CompactMicStrip.h"

// The Mobile page strip of the second microphone input ("Input_IN2"): IN 1 without the microphone selector.
class OriginS1M11 : public CompactMicStrip
{
    Q_OBJECT

public:
    // The final false is what leaves out the selector; OriginS1M10 passes true here and adds
    // setMic.
    explicit OriginS1M11(QWidget* parent = nullptr, const QString& name = QString())
        : CompactMicStrip(parent, name, "OriginS1M11", false)
    {
    }

    OriginS1M11& setFont(const QFont& font)
    {
        changeFont(font);
        return *this;
    }
    // The minimum comes first, the reverse of the order in OriginS1M12 and OriginS1M13.
    OriginS1M11& setGainRange(float minimum, float maximum)
    {
        changeGainRange(minimum, maximum);
        return *this;
    }
    OriginS1M11& setGainDefault(float value)
    {
        changeGainDefault(value);
        return *this;
    }
    OriginS1M11& setGainUnmutes(bool on)
    {
        setGainUnmutesMode(on);
        return *this;
    }
    OriginS1M11& setOverlayVisible(bool visible)
    {
        changeOverlayVisible(visible);
        return *this;
    }
    OriginS1M11& setAutoGainChannelNames(const QHash<QString, QString>& names)
    {
        changeAutoGainChannelNames(names);
        return *this;
    }

};
