#include "update/UnzipArchiveExpander.h"

#include "update/HelperProcess.h"

namespace {

bool runUnzip(const QStringList& arguments, QByteArray* output, QString* error)
{
    return HelperProcess::run("unzip", arguments, QProcessEnvironment::systemEnvironment(), output, error);
}

} // namespace

bool UnzipArchiveExpander::list(const QString& archive, QStringList* entries, QString* error)
{
    QByteArray output;
    if (!runUnzip({ "-Z1", archive }, &output, error))
        return false;
    entries->clear();
    for (const QByteArray& line : output.split('\n')) {
        if (!line.isEmpty())
            *entries << QString::fromUtf8(line);
    }
    return true;
}

bool UnzipArchiveExpander::extract(const QString& archive, const QStringList& members,
    const QString& destination, QString* error)
{
    // unzip reads member names as wildcard patterns: bracket the wildcard
    // characters so each name matches only itself. The destination is private,
    // so overwriting (-o) touches nothing of the user's.
    QStringList arguments { "-o", "-q", archive };
    for (const QString& member : members) {
        QString literal;
        for (QChar c : member)
            literal += (c == '[' || c == '*' || c == '?') ? QString("[%1]").arg(c) : QString(c);
        arguments << literal;
    }
    arguments << "-d" << destination;
    return runUnzip(arguments, nullptr, error);
}
