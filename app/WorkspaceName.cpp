/*
 * Dots are refused only as the whole name, so "a..b" passes; separators and control characters are
 * refused anywhere.
 */
#include "app/WorkspaceName.h"

bool WorkspaceName::isValid(const QString& name)
{
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar character : name) {
        if (character == u'/' || character == u'\\' || character.category() == QChar::Other_Control)
            return false;
    }
    return true;
}
