#pragma once

class QWidget;

// One strip of a band: whether it has its place in the row, and the strip.
// The band owns the record, the row widget owns the strip.
struct StripRecord {
    bool visible = false;
    QWidget* strip = nullptr;
};
