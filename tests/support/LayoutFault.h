#pragma once

#include <QString>

// One thing the layout check found wrong on a shown window: what kind of
// fault, where (window, language, scale, the widget's path of object names)
// and what was measured.
struct LayoutFault
{
    QString kind;
    QString window;
    QString language;
    QString scale;
    QString path;
    QString detail;

    QString text() const
    {
        return QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6").arg(kind, window, language, scale, path, detail);
    }
};
