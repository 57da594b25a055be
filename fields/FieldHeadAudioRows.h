#pragma once

#include <QString>

class FieldHeadCore;

// The audio rows that both device headers handle: a chosen sample rate or
// buffer size goes to the active device through the driver. A value the
// driver refuses would leave the selector on a value the device does not run
// (and the driver's poll reports only changes), so after a refusal the
// selector is filled again, silently, with the driver's current value.
class FieldHeadAudioRows
{
public:
    // True when the triple is one of the audio rows (and has been handled).
    static bool dispatch(FieldHeadCore& header, const QString& objectName, const QString& attribute, const QString& value);
};
