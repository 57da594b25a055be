/*
 * Reads three driver settings at each timer tick and emits a signal for those that differ from the
 * last value reported. The remembered values start at -1, which none of the settings normally has,
 * so the first poll reports all three. A failed read arrives as 0 and is reported like any other
 * value.
 */
#include "driver/USBAudioManager.h"

#include "driver/USBAudioAPI.h"

USBAudioManager& USBAudioManager::instance()
{
    static USBAudioManager manager;
    return manager;
}

USBAudioManager::USBAudioManager()
{
    mTimer.setInterval(PollIntervalMs);
    connect(&mTimer, &QTimer::timeout, this, &USBAudioManager::in_mTimer_timeout);
}

void USBAudioManager::start()
{
    in_mTimer_timeout();
    mTimer.start();
}

void USBAudioManager::stop()
{
    mTimer.stop();
    mSampleRate = -1;
    mBufferSize = -1;
    mSafeMode = -1;
}

void USBAudioManager::in_mTimer_timeout()
{
    USBAudioAPI& api = USBAudioAPI::instance();
    const unsigned sampleRate = api.getSampleRateOfActiveDevice();
    const unsigned bufferSize = api.getBufferSizeOfActiveDevice();
    const bool safeMode = api.getSafeModeOfActiveDevice();
    report(QStringLiteral("SampleRate"), int(sampleRate), mSampleRate);
    report(QStringLiteral("BufferSize"), int(bufferSize), mBufferSize);
    report(QStringLiteral("SafeMode"), safeMode ? 1 : 0, mSafeMode);
}

void USBAudioManager::report(const QString& attribute, int value, int& remembered)
{
    if (value == remembered)
        return;
    // Stored before the signal goes out, so a slot that triggers another poll does not get the
    // same change twice.
    remembered = value;
    emit attributeChanged(attribute, QString::number(value));
}
