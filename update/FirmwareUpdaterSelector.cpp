/*
 * Keeps one process-wide number and turns it into an updater on request. The number is atomic, so
 * one thread may set it while another reads it.
 */
#include "update/FirmwareUpdaterSelector.h"

#include "update/UpdaterFirmwareM1.h"

#include <atomic>

namespace {

std::atomic<int>& selector()
{
    static std::atomic<int> value { 0 };
    return value;
}

} // namespace

int FirmwareUpdaterSelector::value()
{
    return selector().load();
}

void FirmwareUpdaterSelector::set(int value)
{
    selector().store(value);
}

UpdaterBase* FirmwareUpdaterSelector::updater()
{
    switch (value()) {
    case 0:
    case 1:
        return UpdaterFirmwareM1::instance();
    default:
        return nullptr;
    }
}
