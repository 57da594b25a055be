/*
 * Supplies the API version compiled in, which a build definition can override.
 */
#include "simulator/SimScenario.h"

#ifndef QUORVIXSIM_API_VERSION
#define QUORVIXSIM_API_VERSION 0x0005000D
#endif

std::uint32_t SimScenario::compiledApiVersion()
{
    return QUORVIXSIM_API_VERSION;
}
