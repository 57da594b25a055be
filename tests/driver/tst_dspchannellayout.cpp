/*
 * Checks the channel table and the output maps that DspChannelLayout builds from six channel
 * counts. The expected table is put together as hex text from a fixed head and one entry() for
 * each channel. Inputs and outputs are numbered separately, each from 0 across their groups.
 */
#include "driver/DspChannelLayout.h"

#include <QTest>

namespace {

using Counts = DspChannelLayout::Counts;
using OutputMap = DspChannelLayout::OutputMap;
using Source = DspChannelLayout::Source;

const QByteArray kHead = "4d0000002d010000";

// One table entry as the bytes read: direction, kind, number, two zero bytes.
QByteArray entry(int direction, int kind, int number)
{
    // Gives 16 hex digits, which are 8 bytes: entry(0, 1, 2) is "0000000001020000". A number above
    // 255 would add a digit, so callers pass the low byte.
    return QByteArray::number(direction).rightJustified(2, '0') + "000000"
        + QByteArray::number(kind, 16).rightJustified(2, '0') + QByteArray::number(number, 16).rightJustified(2, '0')
        + "0000";
}

} // namespace

Q_DECLARE_METATYPE(Counts)

class TestDspChannelLayout : public QObject
{
    Q_OBJECT

private slots:
    // Counts in the order of properties 100 to 105.
    void table_data()
    {
        QTest::addColumn<Counts>("counts");
        QTest::addColumn<QByteArray>("hex");
        QTest::newRow("no channels") << Counts {} << kHead;
        // The groups do not follow the property order: inputs come from 102, 101 and 104, then
        // outputs from 100, 103 and 105. The count of 2 for 101 gives inputs 1 and 2.
        QTest::newRow("each group") << Counts { 1, 2, 1, 1, 1, 1 }
                                    << kHead + entry(0, 0, 0) + entry(0, 1, 1) + entry(0, 1, 2) + entry(0, 2, 3)
                + entry(1, 1, 0) + entry(1, 0, 1) + entry(1, 2, 2);
        QTest::newRow("outputs of 100 only") << Counts { 2, 0, 0, 0, 0, 0 } << kHead + entry(1, 1, 0) + entry(1, 1, 1);
        QTest::newRow("inputs of 104 only") << Counts { 0, 0, 0, 0, 2, 0 } << kHead + entry(0, 2, 0) + entry(0, 2, 1);
    }
    void table()
    {
        QFETCH(Counts, counts);
        QFETCH(QByteArray, hex);
        QCOMPARE(DspChannelLayout::table(counts).toHex(), hex);
    }

    void numbersKeepTheirLowByte()
    {
        const QByteArray table = DspChannelLayout::table(Counts { 0, 0, 300, 0, 0, 0 });
        QCOMPARE(table.size(), 8 + 300 * 8);
        // Entry n starts at byte 8 + n * 8. Number 255 still fits its byte, and 256 wraps to 0.
        QCOMPARE(table.mid(8 + 255 * 8, 8).toHex(), entry(0, 0, 255));
        QCOMPARE(table.mid(8 + 256 * 8, 8).toHex(), entry(0, 0, 0));
    }

    void outputMaps()
    {
        const QMap<std::uint32_t, Source> inputs {
            { 0, { 0, 0 } }, { 1, { 1, 0 } }, { 2, { 1, 1 } }, { 3, { 2, 0 } },
        };
        const QList<OutputMap> expected {
            { 5, 0, inputs }, { 5, 1, inputs }, { 4, 0, inputs }, { 6, 0, inputs }, { 6, 1, inputs },
        };
        QCOMPARE(DspChannelLayout::outputMaps(Counts { 2, 2, 1, 1, 1, 2 }), expected);
        // Inputs alone give no map, since there is one map for each output.
        QVERIFY(DspChannelLayout::outputMaps(Counts { 0, 3, 3, 0, 3, 0 }).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDspChannelLayout)
#include "tst_dspchannellayout.moc"
