/*
 * Checks the small helpers the strips are built from: the cache of last sent values, text forms,
 * name font sizes, corner styles and the label places beside a dial. Most are tried as plain calls
 * on values, with data tables where the edges of a range matter. StripNameFont follows a real
 * QLineEdit, so these tests need the widget application that QTEST_MAIN sets up.
 */
#include "strips/DialSideLabels.h"
#include "strips/LastSent.h"
#include "strips/StripCorners.h"
#include "strips/StripFont.h"
#include "strips/StripNameFont.h"
#include "strips/StripText.h"

#include <QLineEdit>
#include <QRect>
#include <QTest>

#include <cmath>
#include <limits>

class TestStripKit : public QObject
{
    Q_OBJECT

private slots:
    void resetValuesAreThoseNoControlTakes()
    {
        QCOMPARE(LastSent<int>().value(), std::numeric_limits<int>::min());
        // The lowest int is -2 to the power of 31, which float and double both hold exactly, so
        // comparing for equality is sound.
        QCOMPARE(LastSent<float>().value(), -2147483648.0f);
        QCOMPARE(LastSent<double>().value(), -2147483648.0);
        QCOMPARE(LastSent<QString>().value(), QString());
        LastSent<int> named(std::numeric_limits<int>::max());
        named.take(3);
        // A reset goes back to the value given at construction, not to the type's default.
        named.reset();
        QCOMPARE(named.value(), std::numeric_limits<int>::max());
    }

    // take stores a value and returns true only when it differs from the one held; set stores
    // without asking. After a reset even the value held before counts as new, so it is sent again.
    void cacheTakesOnlyChangedValues()
    {
        LastSent<int> mute;
        QVERIFY(mute.take(0));
        QVERIFY(!mute.take(0));
        mute.set(1);
        QVERIFY(!mute.take(1));
        mute.reset();
        QVERIFY(mute.isReset());
        QVERIFY(mute.take(1));
    }

    // A device value its control shows at an end: the cache holds the
    // device's value, and the shown one stands for it until something else
    // is sent.
    void aReportedValueCountsAsItsShownOne()
    {
        LastSent<int> send;
        // The device reported 15 and its control shows 12, so neither counts as a change.
        send.setReported(15, 12);
        QCOMPARE(send.value(), 15);
        QVERIFY(!send.take(12));
        QVERIFY(!send.take(15));
        QVERIFY(send.take(11));
        QCOMPARE(send.value(), 11);
        // Taking 11 ended the pairing, so 12 is an ordinary new value again.
        QVERIFY(send.take(12));
        send.setReported(15, 12);
        // The reset must drop the shown value too, or 12 would still be refused below.
        send.reset();
        QVERIFY(send.isReset());
        QVERIFY(send.take(12));
    }

    void notANumberAlwaysCountsAsChanged()
    {
        LastSent<float> gain;
        const float nan = std::numeric_limits<float>::quiet_NaN();
        QVERIFY(gain.take(nan));
        // NaN is unequal even to itself, so a plain comparison finds a change each time. The two
        // zeros compare equal, so -0.0 after 0.0 is not taken.
        QVERIFY(gain.take(nan));
        QVERIFY(gain.take(0.0f));
        QVERIFY(!gain.take(-0.0f));
        gain.set(nan);
        QVERIFY(gain.differs(nan));
    }

    void textForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("integer") << StripText::of(-12) << "-12";
        QTest::newRow("state on") << StripText::of(true) << "1";
        QTest::newRow("state off") << StripText::of(false) << "0";
        QTest::newRow("whole gain") << StripText::of(26.0f) << "26";
        QTest::newRow("fraction, six digits") << StripText::of(12.3456789f) << "12.3457";
        // As a double, 0.1f is about 0.100000001; six significant digits hide the difference.
        QTest::newRow("float made double") << StripText::of(0.1f) << "0.1";
        QTest::newRow("negative gain") << StripText::of(-90.5) << "-90.5";
        QTest::newRow("word") << StripText::of(QString("Mic35")) << "Mic35";
        // A character pointer converts to bool more readily than to QString, so without care a
        // literal would come out as "1".
        QTest::newRow("literal word") << StripText::of("MicHP") << "MicHP";
        QTest::newRow("echo bool") << StripText::echo(true) << "1";
        QTest::newRow("echo false") << StripText::echo(false) << "0";
        QTest::newRow("echo text of a bool") << StripText::echo(QString("true")) << "true";
        QTest::newRow("echo float") << StripText::echo(26.0f) << "26";
        QTest::newRow("echo integer") << StripText::echo(100) << "100";
    }
    void textForms()
    {
        QFETCH(QString, text);
        QTEST(text, "expected");
    }

    void nameFontStep_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("step");
        // The sizes include both sides of each change of step: 7 and 8, 11 and 12, 16 and 17, 21
        // and 22. From 22 on the step is 0 again.
        const int rows[][2] = { { 5, 0 }, { 7, 0 }, { 8, 1 }, { 11, 1 }, { 12, 2 }, { 16, 2 },
                                { 17, 3 }, { 21, 3 }, { 22, 0 }, { 40, 0 } };
        for (const auto& row : rows)
            QTest::addRow("%d pt", row[0]) << row[0] << row[1];
    }
    void nameFontStep()
    {
        QFETCH(int, size);
        QTEST(StripFont::step(size), "step");
    }

    void nameFontNeverVanishes()
    {
        QFont font;
        // QFont accepts only point sizes above 0, so even a field without height must give at
        // least 1.
        QVERIFY(StripFont::nameFieldPointSize(font, 0) >= 1);
        QVERIFY(StripFont::nameFieldPointSize(font, 40) < StripFont::nameFieldPointSize(font, 80));
    }

    // The name shrinks while it is wider than the field, as it is typed, and
    // takes the height's fit again once it fits; before the first fit there
    // is nothing to follow.
    void nameFontFollowsARename()
    {
        QLineEdit field;
        field.resize(60, 24);
        QFont own = field.font();
        own.setPointSize(30);
        field.setFont(own);
        auto* nameFont = new StripNameFont(&field);
        field.setText(QStringLiteral("IN 1"));
        // The text changed before the first fit, so the field must still have its own 30 point
        // font.
        QCOMPARE(field.font(), own);
        const QFont font;
        nameFont->fit(font);
        // 24 is the field's height from the resize above.
        const int fitted = StripFont::nameFieldPointSize(font, 24);
        QCOMPARE(field.font().pointSize(), fitted);
        field.setText(QStringLiteral("A name far wider than its field"));
        QVERIFY(field.font().pointSize() < fitted);
        field.setText(QStringLiteral("IN 1"));
        QCOMPARE(field.font().pointSize(), fitted);
    }

    void cornerRadiusIsATruncatedShare()
    {
        // 140 * 0.04 is 5.6 and 99 * 0.04 is 3.96. Rounding would give 6 and 4, so both cases tell
        // truncation apart.
        QCOMPARE(StripCorners::radius(140, 0.04), 5);
        QCOMPARE(StripCorners::radius(99, 0.04), 3);
        QVERIFY(StripCorners::frameStyle(5).contains("border-radius: 5px;"));
        QVERIFY(StripCorners::overlayStyle(5).contains("border-top-right-radius: 5px;"));
        QVERIFY(StripCorners::nameFieldStyle(5).contains("border-top-left-radius: 5px;"));
    }
    // A module 100 wide, its labels' row at 10, 8 high; the dial's box spans
    // 40 to 59.
    void labelsBesideDial_data()
    {
        QTest::addColumn<int>("beforeLeft");
        QTest::addColumn<int>("afterLeft");
        QTest::addColumn<int>("width");
        QTest::addColumn<QRect>("before");
        QTest::addColumn<QRect>("after");
        QTest::newRow("clear of the dial") << 5 << 70 << 25 << QRect(5, 10, 25, 8) << QRect(70, 10, 25, 8);
        // The left label would cover 20 to 44, so it moves to 15 and ends at 39, just before the
        // dial. The right one moves from 50 to 60, just after it.
        QTest::newRow("reaching into the dial") << 20 << 50 << 25 << QRect(15, 10, 25, 8) << QRect(60, 10, 25, 8);
        // Only 40 units lie left of the dial, so 45 is cut to 40; from 80 the row has 20 left.
        QTest::newRow("past the module's edges") << 0 << 80 << 45 << QRect(0, 10, 40, 8) << QRect(80, 10, 20, 8);
        // The right label first moves to 60 and is then cut to the 40 units that remain.
        QTest::newRow("moved and cut") << 0 << 50 << 45 << QRect(0, 10, 40, 8) << QRect(60, 10, 40, 8);
        QTest::newRow("filling the row") << 0 << 0 << 100 << QRect(0, 10, 40, 8) << QRect(60, 10, 40, 8);
    }
    void labelsBesideDial()
    {
        QFETCH(int, beforeLeft);
        QFETCH(int, afterLeft);
        QFETCH(int, width);
        const QRect dial(40, 0, 20, 20);
        const QRect row(0, 10, 100, 8);
        QTEST(DialSideLabels::before(dial, row, beforeLeft, width), "before");
        QTEST(DialSideLabels::after(dial, row, afterLeft, width), "after");
    }
};

QTEST_MAIN(TestStripKit)
#include "tst_stripkit.moc"
