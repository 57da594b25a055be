#include "device/DeviceR74ParameterMap.h"

// The tables are filled in by the parameter-table work; until then every
// triple maps to nothing.

using Frames = DeviceR74ParameterMap::Frames;

Frames DeviceR74ParameterMap::systemFrames(const QString&, const QString&, const QString&) { return {}; }
Frames DeviceR74ParameterMap::headFrames(const QString&, const QString&, const QString&) { return {}; }
Frames DeviceR74ParameterMap::inputFrames(const QString&, const QString&, const QString&) { return {}; }
Frames DeviceR74ParameterMap::mixerFrames(const QString&, const QString&, const QString&) { return {}; }
Frames DeviceR74ParameterMap::effectFrames(const QString&, const QString&, const QString&) { return {}; }
Frames DeviceR74ParameterMap::loopbackFrames(const QString&, const QString&, const QString&) { return {}; }
Frames DeviceR74ParameterMap::outputFrames(const QString&, const QString&, const QString&) { return {}; }
Frames DeviceR74ParameterMap::othersFrames(const QString&, const QString&, const QString&) { return {}; }
Frames DeviceR74ParameterMap::equalizerFrames(const QString&, const QString&, const QString&) { return {}; }
Frames DeviceR74ParameterMap::compressorFrames(const QString&, const QString&, const QString&) { return {}; }
int DeviceR74ParameterMap::audioSourceCode(const QString&) { return -1; }
int DeviceR74ParameterMap::mixerSourceIndex(const QString&) { return 0; }
int DeviceR74ParameterMap::bandIndex(const QString&) { return 0; }
int DeviceR74ParameterMap::eqFieldIndex(const QString&) { return 0; }
