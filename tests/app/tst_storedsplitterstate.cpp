#include "app/StoredSplitterState.h"

#include <QDataStream>
#include <QSplitter>
#include <QTest>

namespace {

// A state as a splitter of two panes saves it, with the count of its sizes
// replaced.
QByteArray stateCounting(quint32 count)
{
    QSplitter splitter;
    splitter.addWidget(new QWidget);
    splitter.addWidget(new QWidget);
    splitter.setSizes({ 300, 500 });
    QByteArray state = splitter.saveState();
    QDataStream stream(&state, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_0);
    stream.device()->seek(8);
    stream << count;
    return state;
}

} // namespace

class StoredSplitterStateTest : public QObject
{
    Q_OBJECT

private slots:
    void refusesAStateThatListsMoreSizesThanItHolds_data()
    {
        QTest::addColumn<QByteArray>("state");
        QTest::addColumn<bool>("holds");
        QTest::newRow("as saved") << stateCounting(2) << true;
        QTest::newRow("fewer sizes than it holds") << stateCounting(0) << true;
        // After the two sizes: a flag, the handle width, a flag, the
        // orientation and a flag, 11 bytes, room for two sizes more.
        QTest::newRow("as many as its bytes hold") << stateCounting(4) << true;
        QTest::newRow("one more than its bytes hold") << stateCounting(5) << false;
        QTest::newRow("billions") << stateCounting(0x7fffffff) << false;
        QTest::newRow("the largest count") << stateCounting(0xffffffff) << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("cut short before the count") << stateCounting(2).left(10) << true;
        QTest::newRow("cut short after the count") << stateCounting(2).left(13) << false;
    }
    void refusesAStateThatListsMoreSizesThanItHolds()
    {
        QFETCH(QByteArray, state);
        QFETCH(bool, holds);
        QCOMPARE(StoredSplitterState::holdsItsSizes(state), holds);
    }
};

QTEST_MAIN(StoredSplitterStateTest)
#include "tst_storedsplitterstate.moc"
