/*
 * Claims only "ItemChanged" from the two audio selectors and returns false for everything else, so
 * the caller can tell which triples are still unhandled.
 */
#include "fields/FieldHeadAudioRows.h"

#include "driver/USBAudioAPI.h"
#include "fields/FieldHeadCore.h"

bool FieldHeadAudioRows::dispatch(
    FieldHeadCore& header, const QString& objectName, const QString& attribute, const QString& value)
{
    if (attribute != "ItemChanged")
        return false;
    USBAudioAPI& driver = USBAudioAPI::instance();
    // Text that is not a number reads as 0, which no device offers.
    const unsigned number = value.toUInt();
    if (objectName == "SampleRate") {
        // The list is refilled only after a refusal; an accepted rate leaves the selector as the
        // user set it. Either way the row counts as handled.
        if (!driver.setSampleRateOfActiveDevice(number))
            header.setSampleRateList(driver.getSampleRateOfActiveDeviceSupported(), driver.getSampleRateOfActiveDevice());
        return true;
    }
    if (objectName == "BufferSize") {
        if (!driver.setBufferSizeOfActiveDevice(number))
            header.setBufferSizeList(driver.getBufferSizeOfActiveDeviceSupported(), driver.getBufferSizeOfActiveDevice());
        return true;
    }
    return false;
}
