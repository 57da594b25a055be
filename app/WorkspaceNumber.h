#pragma once

#include <QAnyStringView>

class WorkspaceObserver;

// The one checked reading of a number an observer keeps in the open
// workspace: a finite number within low..high as it is; anything else (text
// that is no number, infinity, NaN, a value outside the range) gives the
// key's default, with a log line. A missing key gives the default without one.
class WorkspaceNumber
{
public:
    static double read(WorkspaceObserver& observer, QAnyStringView key, double low, double high, double byDefault);
};
