/*
 * Joins names into one bar-delimited text and finds whole names in it, so both functions must
 * share the delimiter.
 */
#include "strips/mixer/MixModel.h"

QString MixModel::shownText(const QStringList& names)
{
    QString text = QStringLiteral("|");
    for (const QString& name : names)
        text += name + QLatin1Char('|');
    return text;
}

bool MixModel::shows(const QString& shownText, const QString& name)
{
    return shownText.contains(QLatin1Char('|') + name + QLatin1Char('|'));
}
