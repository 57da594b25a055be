#pragma once

#include "support/AttributeTriple.h"
#include "support/CountingTransport.h"

#include <QList>

// Recorded triples turned into the frames that the device object's slot of
// one kind would queue for them, in order, as (identifier, value): the
// parameter tables' own pure functions, no threads. "Save_" echoes and
// triples the table does not know give no frames, as in the slot.
class TripleFrames
{
public:
    enum class Slot { System, Head, Input, Mixer, Effect, Loopback, Output, Others, Equalizer, Compressor };

    using Frame = CountingTransport::Report;

    static QList<Frame> frames(Slot slot, const QList<AttributeTriple>& triples);
    static QList<Frame> frames(Slot slot, const AttributeTriple& triple);
};
