/*
 * Turns a stored variant into its echo text, taking booleans apart because QVariant would spell
 * them "true" and "false".
 */
#include "strips/StripText.h"

QString StripText::echo(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return of(value.toBool());
    return value.toString();
}
