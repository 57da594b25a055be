#pragma once

#include <QList>

// Every parameter report the R74 sends to the program, by identifier, with
// the range of device values that the widgets showing it can take (where
// they have one), written out from the device's report tables, not from the
// program's routes. A replay feeds each identifier the ends of the 32-bit
// range, the values around zero, 32767, and the ends of its range with one
// step beyond each. Qt Core only, so a fuzz target can build it alone and
// take the pairs as its seeds.
class R74ReportTable
{
public:
    struct Report {
        int id = 0;
        bool ranged = false;
        int low = 0;
        int high = 0;
    };

    static const QList<Report>& reports();
    static QList<int> identifiers();
    // The values a replay feeds the report, each once, in a fixed order.
    static QList<int> replayValues(const Report& report);
    static QList<int> replayValues(int id);
};
