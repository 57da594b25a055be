// The texts the R74 window makes of device reports: enumeration words,
// version texts and their comparison, equaliser band triples.

#include "device/DeviceR74.h"
#include "mainwindow/R74FrameText.h"

#include <QTest>

#include <climits>

// Checks the R74FrameText functions by calling them directly with numbers and texts, so no window,
// device or application object takes part. Most checks are tables: a slot ending in _data adds the
// rows, and the slot of the same name without that ending runs once for each row and compares the
// result with the row's expected column. The short version-text checks and the refused equaliser
// items are plain calls instead. No row leaves state for the next, so rows can be added, removed
// or run alone in any order.
class TestR74FrameText : public QObject
{
    Q_OBJECT

private slots:
    void words_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("word");
        QTest::newRow("mic 2") << "mic" << 2 << "Mic35";
        QTest::newRow("mic 3") << "mic" << 3 << "MicHP";
        // Values without a word of their own fall back to Mic1, on both sides of the named 2 and
        // 3, so an unknown report still shows a text.
        QTest::newRow("mic 0") << "mic" << 0 << "Mic1";
        QTest::newRow("mic 1") << "mic" << 1 << "Mic1";
        QTest::newRow("mic 4") << "mic" << 4 << "Mic1";
        QTest::newRow("noise 0") << "noise" << 0 << "Bypass";
        QTest::newRow("noise 15") << "noise" << 15 << "NC1";
        QTest::newRow("noise 30") << "noise" << 30 << "NC2";
        QTest::newRow("noise 45") << "noise" << 45 << "NC3";
        // A value between the steps is not rounded to the nearest one: 7 lies close to 0 and 15
        // alike and gives Bypass, as an exact match is needed.
        QTest::newRow("noise 7") << "noise" << 7 << "Bypass";
        QTest::newRow("reverb 0") << "reverb" << 0 << "Bypass";
        QTest::newRow("reverb 1") << "reverb" << 1 << "Bypass";
        QTest::newRow("reverb 2") << "reverb" << 2 << "STUDIO";
        QTest::newRow("reverb 3") << "reverb" << 3 << "LIVE";
        QTest::newRow("reverb 4") << "reverb" << 4 << "HALL";
        QTest::newRow("reverb 5") << "reverb" << 5 << "Bypass";
    }
    void words()
    {
        QFETCH(QString, kind);
        QFETCH(int, value);
        // A kind other than mic and noise is taken as reverb, so a misspelt kind in a new row
        // would be tested against the wrong function.
        const QString word = kind == "mic" ? R74FrameText::microphoneType(value)
            : kind == "noise"              ? R74FrameText::noiseReductionType(value)
                                           : R74FrameText::reverbType(value);
        QTEST(word, "word");
    }

    void versions()
    {
        // The number counts hundredths, and the part after the point keeps two digits: 105 is 1
        // and 05, and 7 is 0 and 07, not 0.7.
        QCOMPARE(R74FrameText::hardwareVersion(123), QString("1.23"));
        QCOMPARE(R74FrameText::hardwareVersion(105), QString("1.05"));
        QCOMPARE(R74FrameText::hardwareVersion(7), QString("0.07"));
        // Each part becomes two lower-case hexadecimal digits, so the decimal 10 is written 0a and
        // 5 is padded to 05.
        QCOMPARE(R74FrameText::firmwareVersion({ 1, 2, 3, 10, 5 }), QString("01.02.03.0a.05"));
        QCOMPARE(R74FrameText::firmwareVersion({ 0x74, 0x02, 0x33, 0x36, 0x22 }), QString("74.02.33.36.22"));
    }

    void versionNumbersReadInBase16_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<qulonglong>("number");
        QTest::newRow("all digits") << "74.02.33.36.22" << true << qulonglong(0x7402333622);
        // Ties the constant in DeviceR74 to its number. When the constant changes, this row and
        // the firmwareOffer rows built around it have to change too.
        QTest::newRow("required") << QString(DeviceR74::FirmwareReference) << true << qulonglong(0x7402333622);
        QTest::newRow("letter part") << "74.0a.33.36.22" << true << qulonglong(0x740a333622);
        QTest::newRow("upper-case letter") << "74.0A.33.36.22" << true << qulonglong(0x740a333622);
        QTest::newRow("empty") << "" << false << qulonglong(0);
        QTest::newRow("not hexadecimal") << "74.0g.33" << false << qulonglong(0);
        QTest::newRow("sign") << "-1.02" << false << qulonglong(0);
        QTest::newRow("prefix") << "0x74" << false << qulonglong(0);
        // One digit and eight pairs make 17 hexadecimal digits, or 68 bits. That is more than a
        // quint64 holds, so the text must be refused rather than cut to its lower 64 bits.
        QTest::newRow("seventeen digits") << "1.00.00.00.00.00.00.00.00" << false << qulonglong(0);
    }
    void versionNumbersReadInBase16()
    {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        const std::optional<quint64> number = R74FrameText::versionNumber(text);
        QCOMPARE(number.has_value(), readable);
        // The number column of an unreadable row is a filler and is not compared; reading the
        // value of an empty optional would be undefined.
        if (readable)
            QTEST(qulonglong(*number), "number");
    }

    void firmwareOffer_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("available");
        QTest::addColumn<bool>("autoCheck");
        QTest::addColumn<bool>("offered");
        // The required version is 7402333622.
        QTest::newRow("at the required version, no auto check") << "74.02.33.36.22" << "74.02.33.36.23" << false << false;
        // Without auto check the required version decides: 21 is below 22, so the update is
        // offered. In the row before, the device is at 22 and the newer 23 in the manifest changes
        // nothing.
        QTest::newRow("below the required version") << "74.02.33.36.21" << "74.02.33.36.23" << false << true;
        QTest::newRow("auto check, newer") << "74.02.33.36.22" << "74.02.33.36.23" << true << true;
        QTest::newRow("auto check, same") << "74.02.33.36.22" << "74.02.33.36.22" << true << false;
        QTest::newRow("auto check, older") << "74.02.33.36.22" << "74.02.33.36.21" << true << false;
        // Being below the required version is not enough: with no readable version in the manifest
        // there is nothing to offer.
        QTest::newRow("empty manifest version") << "74.02.33.36.21" << "" << true << false;
        QTest::newRow("manifest version not a number") << "74.02.33.36.21" << "new" << true << false;
        // Both sides are compared as base 16 numbers: 0x740a333622 is above 0x7409ffffff, so the
        // manifest's version counts as older although its later parts are larger.
        QTest::newRow("letter in the device's version, manifest older") << "74.0a.33.36.22" << "74.09.ff.ff.ff" << true
                                                                        << false;
        QTest::newRow("letter in the device's version, manifest newer") << "74.0a.33.36.22" << "74.0b.00.00.00" << true
                                                                        << true;
        QTest::newRow("letter in the manifest's version") << "74.02.33.36.22" << "74.02.33.36.2f" << true << true;
        QTest::newRow("device above the required version by a letter") << "74.02.33.36.2a" << "74.02.33.36.2b"
                                                                       << false << false;
    }
    void firmwareOffer()
    {
        QFETCH(QString, version);
        QFETCH(QString, available);
        QFETCH(bool, autoCheck);
        QTEST(R74FrameText::offersFirmware(version, DeviceR74::FirmwareReference, available, autoCheck), "offered");
    }

    void equaliserItems_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("value");
        QTest::addColumn<QStringList>("triple");
        QTest::addColumn<bool>("left");
        // Items 1 to 5 belong to the left side and 6 to 10 to the right, with the fields in the
        // same order: 5 and 10 are both Q. The value is divided by 10000, so 7070 reads 0.707.
        QTest::newRow("Q of band 3, left") << 3 << 5 << 7070 << QStringList { "3", "Q", "0.707" } << true;
        QTest::newRow("Q of band 3, right") << 3 << 10 << 7070 << QStringList { "3", "Q", "0.707" } << false;
        // The text is one less than the report, 1 becoming 0. The subtraction has to be wider than
        // int, because the lowest type, -2147483648, becomes -2147483649.
        QTest::newRow("type counted from 1") << 2 << 2 << 1 << QStringList { "2", "Type", "0" } << true;
        QTest::newRow("gain in tenths") << 1 << 3 << -35 << QStringList { "1", "Gain", "-3.5" } << true;
        QTest::newRow("frequency") << 10 << 9 << 12500 << QStringList { "10", "Freq", "12500" } << false;
        QTest::newRow("switch") << 4 << 6 << 1 << QStringList { "4", "Switch", "1" } << false;
        // A channel that is no band leaves the band text empty, but the field, value and side are
        // still filled in, so callers have to look at the band themselves.
        QTest::newRow("channel 0: no band") << 0 << 1 << 1 << QStringList { "", "Switch", "1" } << true;
        QTest::newRow("channel 12: no band") << 12 << 4 << 100 << QStringList { "", "Freq", "100" } << true;
        // The ends of a report's range: the window refuses such a type.
        QTest::newRow("lowest type") << 1 << 2 << INT_MIN << QStringList { "1", "Type", "-2147483649" } << true;
        QTest::newRow("highest type") << 1 << 7 << INT_MAX << QStringList { "1", "Type", "2147483646" } << false;
    }
    void equaliserItems()
    {
        QFETCH(int, channel);
        QFETCH(int, item);
        QFETCH(int, value);
        const auto result = R74FrameText::equalizerItem(channel, item, value);
        QVERIFY(result);
        // The parentheses keep the commas inside the braces from being read as separators of the
        // macro's arguments.
        QTEST((QStringList { result->band, result->field, result->value }), "triple");
        QTEST(result->left, "left");
    }

    void equaliserItemsOutsideTheFieldsGiveNothing()
    {
        // 0 and 11 lie just outside the items 1 to 10, and 255 far outside; the result is empty
        // even though band 3 exists.
        QVERIFY(!R74FrameText::equalizerItem(3, 0, 1));
        QVERIFY(!R74FrameText::equalizerItem(3, 11, 1));
        QVERIFY(!R74FrameText::equalizerItem(3, 255, 1));
    }
};

QTEST_APPLESS_MAIN(TestR74FrameText)
#include "tst_r74frametext.moc"
