/*
 * Turns recorded attribute triples into the frames of one device slot, by calling the parameter
 * map function that belongs to that slot. The list overload runs the single-triple overload on one
 * triple after another, so the frames keep the recorded order.
 */
#include "support/TripleFrames.h"

#include "device/DeviceR74ParameterMap.h"

namespace {

using Map = DeviceR74ParameterMap::Frames (*)(const QString&, const QString&, const QString&);

// In the order of TripleFrames::Slot.
const Map kMaps[] = {
    &DeviceR74ParameterMap::systemFrames,   &DeviceR74ParameterMap::headFrames,
    &DeviceR74ParameterMap::inputFrames,    &DeviceR74ParameterMap::mixerFrames,
    &DeviceR74ParameterMap::effectFrames,   &DeviceR74ParameterMap::loopbackFrames,
    &DeviceR74ParameterMap::outputFrames,   &DeviceR74ParameterMap::othersFrames,
    &DeviceR74ParameterMap::equalizerFrames, &DeviceR74ParameterMap::compressorFrames,
};

} // namespace

QList<TripleFrames::Frame> TripleFrames::frames(Slot slot, const AttributeTriple& triple)
{
    QList<Frame> result;
    // The slot's number is the index into kMaps with no range check: Slot::Mixer is 3 and reaches
    // mixerFrames. Enumerators and entries must be added and moved together.
    for (const DeviceType1::FrameInfo& frame : kMaps[int(slot)](triple.objectName, triple.attribute, triple.value))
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
