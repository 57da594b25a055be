#pragma once

#include "app/AutoStartEntry.h"

// The value under the per-user Run key of the Windows registry.
class RegistryAutoStartEntry : public AutoStartEntry
{
public:
    bool write(const QString& applicationName, const QString& applicationPath) override;
    bool remove(const QString& applicationName) override;
};
