#pragma once

#include "editors/EqWidgetItemData.h"

// A band record written the way the tables of the equaliser tests read:
// band, type, gain, frequency, Q, on.
inline EqWidgetItemData bandRecord(int index, const QString& type, float gain, float freq, float q, bool enabled)
{
    EqWidgetItemData data;
    data.index = index;
    data.type = type;
    data.gain = gain;
    data.freq = freq;
    data.q = q;
    data.enabled = enabled;
    return data;
}
