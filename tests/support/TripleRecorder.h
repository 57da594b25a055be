#pragma once

#include "support/AttributeTriple.h"

#include <QList>
#include <QObject>
#include <QString>

// Records every attributeChanged(QString, QString, QString) of the objects it
// listens to, in order, on the emitting call (the strips' receivers are
// direct, so a triple is recorded before the emission returns).
class TripleRecorder : public QObject
{
    Q_OBJECT

public:
    explicit TripleRecorder(QObject* source = nullptr);

    // Any object with the signal attributeChanged(QString, QString, QString).
    void listen(QObject* source);

    const QList<AttributeTriple>& triples() const { return mTriples; }
    // All, then forgets them.
    QList<AttributeTriple> take();
    // Without the "Save_" echoes (what the device object would read).
    QList<AttributeTriple> withoutSave() const;
    // Only the "Save_" echoes.
    QList<AttributeTriple> saves() const;
    // The values of one attribute, in order.
    QStringList valuesOf(const QString& attribute) const;
    // The attributes recorded, in order.
    QStringList attributes() const;
    void clear() { mTriples.clear(); }

public slots:
    void record(QString objectName, QString attribute, QString value);

private:
    QList<AttributeTriple> mTriples;
};
