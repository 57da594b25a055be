/*
 * Turns fader and MUTE into four linear crosspoint gains, sending just those that differ from the
 * last sent.
 */
#include "strips/compact/OriginS1M8.h"

#include "device/ValueConversion.h"

OriginS1M8::OriginS1M8(QWidget* parent, const QString& name)
    : EasyStereoSetters(parent, name,
                        { "OriginS1M8", SourceStripFader::Kind::WholeDecibels, Meters::OriginAndGained, OutputLayout })
{
    changeGainRange(12, 12, -90, -90);
    changeGainDefault(0);
}

qint64 OriginS1M8::crosspointGain(int decibels)
{
    // The second argument is the floor at which the result becomes 0.
    return ValueConversion::dbToLinear(decibels, -90);
}

void OriginS1M8::resetOwnCaches()
{
    // With the caches cleared, the next apply() sends all four gains again.
    mLastMLCL.reset();
    mLastMLCR.reset();
    mLastMRCL.reset();
    mLastMRCR.reset();
}

void OriginS1M8::apply()
{
    if (!isLoaded())
        return;
    // Silence is sent as gain 0 while the fader keeps its value for later.
    const bool silent = !isStripEnabled() || isMuteOn();
    const int gain = silent ? 0 : int(crosspointGain(int(gainValue())));
    // A cross term is 0 always: sent once after a load, then never again.
    StripSend::changed(*this, mLastMLCL, "GainMLCL", gain);
    StripSend::changed(*this, mLastMLCR, "GainMLCR", 0);
    StripSend::changed(*this, mLastMRCL, "GainMRCL", 0);
    StripSend::changed(*this, mLastMRCR, "GainMRCR", gain);
}
