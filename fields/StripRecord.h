#pragma once

#include <QPointer>
#include <QWidget>

// One strip of a band: whether it has its place in the row, and the strip.
// The band owns the record; the strip belongs to the row widget, or to a
// window that keeps it as a member and may destroy it before the band (the
// pointer then reads null).
struct StripRecord {
    bool visible = false;
    QPointer<QWidget> strip;
};
