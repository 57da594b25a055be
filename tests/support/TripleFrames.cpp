#include "support/TripleFrames.h"

#include "device/DeviceR74ParameterMap.h"

namespace {

using Map = DeviceR74ParameterMap::Frames (*)(const QString&, const QString&, const QString&);

Map mapOf(TripleFrames::Slot slot)
{
    switch (slot) {
    case TripleFrames::Slot::System:
        return &DeviceR74ParameterMap::systemFrames;
    case TripleFrames::Slot::Head:
        return &DeviceR74ParameterMap::headFrames;
    case TripleFrames::Slot::Input:
        return &DeviceR74ParameterMap::inputFrames;
    case TripleFrames::Slot::Mixer:
        return &DeviceR74ParameterMap::mixerFrames;
    case TripleFrames::Slot::Effect:
        return &DeviceR74ParameterMap::effectFrames;
    case TripleFrames::Slot::Loopback:
        return &DeviceR74ParameterMap::loopbackFrames;
    case TripleFrames::Slot::Output:
        return &DeviceR74ParameterMap::outputFrames;
    case TripleFrames::Slot::Others:
        return &DeviceR74ParameterMap::othersFrames;
    case TripleFrames::Slot::Equalizer:
        return &DeviceR74ParameterMap::equalizerFrames;
    case TripleFrames::Slot::Compressor:
        return &DeviceR74ParameterMap::compressorFrames;
    }
    return &DeviceR74ParameterMap::othersFrames;
}

} // namespace

QList<TripleFrames::Frame> TripleFrames::frames(Slot slot, const AttributeTriple& triple)
{
    QList<Frame> result;
    for (const DeviceType1::FrameInfo& frame : mapOf(slot)(triple.objectName, triple.attribute, triple.value))
        result.append({ frame.id, frame.value });
    return result;
}

QList<TripleFrames::Frame> TripleFrames::frames(Slot slot, const QList<AttributeTriple>& triples)
{
    QList<Frame> result;
    for (const AttributeTriple& triple : triples)
        result += frames(slot, triple);
    return result;
}
