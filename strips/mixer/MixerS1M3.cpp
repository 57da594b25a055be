/*
 * Splits two mono inputs between the mix's sides by their balances and works out what the meters
 * show for the sum. A balance or level setter stores its value first; crosspoints and meter gains
 * are then computed from the stored fields, so both inputs count even when only one has changed.
 * The static functions hold the arithmetic and touch no state.
 */
#include "strips/mixer/MixerS1M3.h"

#include "device/ReportRange.h"
#include "driver/USBAudioAPI.h"
#include "widgets/display/VolumeMeterS1M4.h"
#include "widgets/display/VolumeMeterS1M5.h"

#include <QDebug>

#include <algorithm>

namespace {

// Multiplies before dividing, so precision is lost only in the final truncation: a gain of 1001
// with 50 parts gives 50050 / 200 = 250.
qint64 share(qint64 gain, int parts)
{
    return gain * parts / MixerS1M3::BalanceMaximum;
}

} // namespace

MixerS1M3::MixerS1M3(QWidget* parent, const QString& name)
    : LiveMixerStrip(parent, name, QStringLiteral("MixerS1M3"))
{
}

MixerBase::Crosspoints MixerS1M3::crosspoints(qint64 gain, int balanceLeft, int balanceRight)
{
    // The order is left input to left side, right input to left side, then both inputs to the
    // right side. Balances of 0 and 200 give the shares g, 0, 0, g.
    return { crosspoint(share(gain, BalanceMaximum - balanceLeft)), crosspoint(share(gain, BalanceMaximum - balanceRight)),
             crosspoint(share(gain, balanceLeft)), crosspoint(share(gain, balanceRight)) };
}

MixerS1M3::MeterGains MixerS1M3::meterGains(int levelLeft, int levelRight, int balanceLeft, int balanceRight, int gain)
{
    const double dbLeft = levelLeft / 10.0;
    const double dbRight = levelRight / 10.0;
    const qint64 a = linearGain(dbLeft + gain);
    const qint64 c = linearGain(dbRight + gain);
    const qint64 left = share(a, BalanceMaximum - balanceLeft) + share(c, BalanceMaximum - balanceRight);
    const qint64 right = share(a, balanceLeft) + share(c, balanceRight);
    // A meter receives its input's own level plus a gain, so that level is taken off the sum
    // again. The cast drops the fraction: -6.7 dB becomes -6.
    return { int(USBAudioAPI::linearToDb(left) - dbLeft), int(USBAudioAPI::linearToDb(right) - dbRight) };
}

int MixerS1M3::clampedBalance(const char* setter, int value)
{
    const int clamped = std::clamp(value, 0, BalanceMaximum);
    if (clamped != value)
        qWarning().noquote() << QStringLiteral("MixerS1M3::%1 //balance %2 outside 0..%3, taken as %4")
                                    .arg(QLatin1String(setter))
                                    .arg(value)
                                    .arg(BalanceMaximum)
                                    .arg(clamped);
    return clamped;
}

MixerS1M3& MixerS1M3::setBalanceLeft(int value, bool reapply)
{
    mBalanceLeft = clampedBalance("setBalanceLeft", value);
    // Without reapply only the field changes, and the mixes keep their old shares until something
    // sends them.
    if (reapply)
        applyAllMixes();
    return *this;
}

MixerS1M3& MixerS1M3::setBalanceRight(int value, bool reapply)
{
    mBalanceRight = clampedBalance("setBalanceRight", value);
    if (reapply)
        applyAllMixes();
    return *this;
}

void MixerS1M3::applyAllMixes()
{
    // Before the first load ends nothing is sent.
    if (!isLoaded())
        return;
    sendOtherMixes(false);
    applyCrosspoints();
}

void MixerS1M3::setLevelLeft(int level)
{
    mLevelLeft = ReportRange::level(level, "MixerS1M3::setLevelLeft");
    showLevels();
}

void MixerS1M3::setLevelRight(int level)
{
    mLevelRight = ReportRange::level(level, "MixerS1M3::setLevelRight");
    showLevels();
}

void MixerS1M3::showLevels()
{
    const MeterGains gains = meterGains(mLevelLeft, mLevelRight, mBalanceLeft, mBalanceRight, meterGain());
    meterLeft()->setVolume(mLevelLeft, gains.left);
    meterRight()->setVolume(mLevelRight, gains.right);
}
