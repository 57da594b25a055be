/*
 * Runs LayoutCheck over a widget and keeps only its placement faults, as text lines.
 */
#include "support/PlacementFaults.h"

#include "support/LayoutCheck.h"

#include <QWidget>

QStringList placementFaults(QWidget* widget, const std::function<bool(const LayoutFault&)>& deliberate)
{
    LayoutCheck check(QStringLiteral("English"), QString());
    check.walk(widget, widget->objectName());
    QStringList faults;
    for (const LayoutFault& fault : check.faults()) {
        const bool placement = fault.kind == QLatin1String("outside") || fault.kind == QLatin1String("overlap");
        // With no deliberate function nothing is excused; it is tested first because calling an
        // empty std::function throws.
        if (placement && !(deliberate && deliberate(fault)))
            faults << fault.text();
    }
    return faults;
}
