#pragma once

#include <QDebug>
#include <QString>
#include <QTest>

// One attributeChanged(objectName, attribute, value) as a test records it.
struct AttributeTriple {
    QString objectName;
    QString attribute;
    QString value;

    bool operator==(const AttributeTriple& other) const
    {
        return objectName == other.objectName && attribute == other.attribute && value == other.value;
    }
    bool operator!=(const AttributeTriple& other) const { return !(*this == other); }
};

inline QDebug operator<<(QDebug debug, const AttributeTriple& triple)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << '(' << triple.objectName << ", " << triple.attribute << ", " << triple.value << ')';
    return debug;
}

// So that QCOMPARE prints the triples that differ.
inline char* toString(const AttributeTriple& triple)
{
    return QTest::toString(QStringLiteral("(%1, %2, %3)").arg(triple.objectName, triple.attribute, triple.value));
}
