/*
 * Turns each emission a spy recorded into one list of texts, keeping the order of emissions and of
 * arguments.
 */
#include "support/AttributeMessages.h"

#include <QSignalSpy>

QList<AttributeMessage> attributeMessages(const QSignalSpy& spy)
{
    QList<AttributeMessage> messages;
    for (const QList<QVariant>& arguments : spy) {
        AttributeMessage message;
        for (const QVariant& argument : arguments)
            message << argument.toString();
        messages << message;
    }
    return messages;
}
