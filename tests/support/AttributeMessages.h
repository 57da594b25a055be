#pragma once

#include <QList>
#include <QStringList>

class QSignalSpy;

// The (objectName, attribute, value) messages an attributeChanged spy
// recorded, each as one list of three texts, so that a test compares them
// with one QCOMPARE.
using AttributeMessage = QStringList;
QList<AttributeMessage> attributeMessages(const QSignalSpy& spy);
