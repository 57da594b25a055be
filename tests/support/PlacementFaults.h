#pragma once

#include "support/LayoutFault.h"

#include <QStringList>

#include <functional>

class QWidget;

// The layout check's "outside" and "overlap" faults of a shown widget and of
// everything in it, one line each, without those `deliberate` accepts.
QStringList placementFaults(QWidget* widget, const std::function<bool(const LayoutFault&)>& deliberate = {});
