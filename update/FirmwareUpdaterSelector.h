#pragma once

class UpdaterBase;

// Which firmware updater serves the connected model: 0 and 1 both select
// UpdaterFirmwareM1, any other value none. The R74 main window sets 0 when it
// is built, the device connector 1 when it starts; both only read it later.
class FirmwareUpdaterSelector
{
public:
    static int value();
    static void set(int selector);
    // The selected updater, or null when the value selects none (or the
    // updater thread has already been shut down).
    static UpdaterBase* updater();
};
