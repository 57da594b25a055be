/*
 * Decodes the head of a saved splitter state and checks its count against the bytes left.
 */
#include "app/StoredSplitterState.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

bool StoredSplitterState::holdsItsSizes(const QByteArray& state)
{
    QDataStream stream(state);
    stream.setVersion(QDataStream::Qt_5_0);
    qint32 marker = 0;
    qint32 version = 0;
    quint32 count = 0;
    stream >> marker >> version >> count;
    if (stream.status() != QDataStream::Ok)
        return true;
    const qint64 left = state.size() - stream.device()->pos();
    // With 9 bytes left, two sizes of 4 bytes fit: a count of 2 passes, 3 fails.
    return qint64(count) <= left / qint64(sizeof(qint32));
}
