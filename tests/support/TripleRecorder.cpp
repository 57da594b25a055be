/*
 * Keeps the triples emitted by the connected objects in one list, in order of arrival. The query
 * methods filter copies of that list and leave it as it is; only take() and clear() empty it.
 */
#include "support/TripleRecorder.h"

// Without a source the recorder stays empty until listen() is called.
TripleRecorder::TripleRecorder(QObject* source)
{
    if (source)
        listen(source);
}

void TripleRecorder::listen(QObject* source)
{
    // The connection is made by signature text, so the source needs no common base class; a
    // missing signal shows only at run time, as a false result.
    const bool connected = connect(source, SIGNAL(attributeChanged(QString, QString, QString)), this,
                                   SLOT(record(QString, QString, QString)), Qt::DirectConnection);
    if (!connected)
        qWarning().noquote() << "TripleRecorder::listen //" << source->metaObject()->className()
                             << "has no attributeChanged(QString, QString, QString)";
}

void TripleRecorder::record(QString objectName, QString attribute, QString value)
{
    mTriples.append({ objectName, attribute, value });
}

QList<AttributeTriple> TripleRecorder::take()
{
    return std::exchange(mTriples, {});
}

QList<AttributeTriple> TripleRecorder::withoutSave() const
{
    // The case-sensitive prefix test is the exact opposite of the one in saves(), so a triple
    // lands in one of the two lists and never in both.
    QList<AttributeTriple> kept;
    for (const AttributeTriple& triple : mTriples)
        if (!triple.attribute.startsWith(QLatin1String("Save_")))
            kept.append(triple);
    return kept;
}

QList<AttributeTriple> TripleRecorder::saves() const
{
    QList<AttributeTriple> kept;
    for (const AttributeTriple& triple : mTriples)
        if (triple.attribute.startsWith(QLatin1String("Save_")))
            kept.append(triple);
    return kept;
}

QStringList TripleRecorder::valuesOf(const QString& attribute) const
{
    QStringList values;
    for (const AttributeTriple& triple : mTriples)
        if (triple.attribute == attribute)
            values.append(triple.value);
    return values;
}

QStringList TripleRecorder::attributes() const
{
    QStringList names;
    for (const AttributeTriple& triple : mTriples)
        names.append(triple.attribute);
    return names;
}
