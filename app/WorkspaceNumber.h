#pragma once

#include <QAnyStringView>

class QVariant;
class WorkspaceObserver;

// The one checked reading of a number an observer keeps in the open
// workspace: a finite number within low..high as it is; anything else (text
// that is no number, infinity, NaN, a value outside the range) gives the
// key's default, with a log line. A missing key gives the default without one.
// While the observer has no open workspace the reading is the same but logs
// nothing: what it reads then (loadValue's 0) is no stored value.
class WorkspaceNumber
{
public:
    static double read(WorkspaceObserver& observer, QAnyStringView key, double low, double high, double byDefault);
    // The same reading of the value stored under key that the caller has
    // loaded already (a caller that also needs the stored text).
    static double read(const WorkspaceObserver& observer, QAnyStringView key, const QVariant& stored, double low,
                       double high, double byDefault);
};
