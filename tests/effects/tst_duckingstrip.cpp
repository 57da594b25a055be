/*
 * Feeds levels, names and a hover event to a strip built without a parent, then reads the outcome
 * from its meter, name field and close button. Where sending matters, a TripleRecorder is attached
 * just before the calls under test, so what it holds comes from them and not from the setup.
 */
#include "effects/R74_PrivateWidget1_1.h"

#include "support/TripleRecorder.h"
#include "widgets/display/VolumeMeterS1M8.h"

#include <QHoverEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The small strip of the ducking dialog: meter, read-only name, no values.
class TestDuckingStrip : public QObject
{
    Q_OBJECT

private slots:
    // Levels are in tenths of a decibel: -120 shows as -12, while -900 would be -90 and is held at
    // the floor of -60. Level 1 is the clip code, which lights the lamp and puts the bar at 0.
    // Level 5 lights nothing and leaves the bar at -60.
    void levelsFollowTheMeterRules_data()
    {
        QTest::addColumn<bool>("left");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("lit");
        QTest::addColumn<int>("shown");
        QTest::newRow("IN 1 clip") << true << 1 << true << 0;
        QTest::newRow("IN 2 clip") << false << 1 << true << 0;
        QTest::newRow("above the clip code ignored") << true << 5 << false << -60;
        QTest::newRow("-12 dB") << false << -120 << false << -12;
        QTest::newRow("below the floor stops at -60") << true << -900 << false << -60;
    }
    void levelsFollowTheMeterRules()
    {
        QFETCH(bool, left);
        QFETCH(int, level);
        QFETCH(bool, lit);
        QFETCH(int, shown);
        R74_PrivateWidget1_1 strip(nullptr, QString());
        const int side = left ? 0 : 1;
        if (left)
            strip.setVolumeLeft(level);
        else
            strip.setVolumeRight(level);
        QCOMPARE(strip.meter()->lamp(side).isLit(), lit);
        // The other side must stay dark, which catches left and right being crossed.
        QCOMPARE(strip.meter()->lamp(1 - side).isLit(), false);
        QCOMPARE(strip.meter()->bar(side).target(), shown);
        QCOMPARE(strip.meter()->bar(side).floor(), -60);
    }

    void aLongNameSetSilentlyIsShownWhole()
    {
        R74_PrivateWidget1_1 strip(nullptr, QString());
        TripleRecorder recorder(&strip);
        const QString name(200, QChar('W'));
        // The 200 characters survive here, unlike text put straight into the field, which is cut.
        // Neither value of the flag makes the call send anything.
        strip.setChannelName(name, false);
        QCOMPARE(strip.nameField()->text(), name);
        strip.setChannelName("IN 1+2", true);
        QCOMPARE(strip.nameField()->text(), QString("IN 1+2"));
        QVERIFY(recorder.triples().isEmpty());
    }

    void theNameFieldTakesNoInputAndTheCloseButtonNeverShows()
    {
        R74_PrivateWidget1_1 strip(nullptr, QString());
        strip.setFont(QFont());
        strip.show();
        TripleRecorder recorder(&strip);
        QVERIFY(strip.nameField()->isReadOnly());
        QVERIFY(!strip.nameField()->isEnabled());
        QPushButton* close = strip.closeButtonWidget();
        QVERIFY(close);
        QHoverEvent enter(QEvent::HoverEnter, QPointF(2, 2), QPointF(2, 2), QPointF(-1, -1));
        QApplication::sendEvent(strip.nameField(), &enter);
        // An idle timer means that no delayed showing is pending either, so the hidden check below
        // cannot pass merely by being early.
        QVERIFY(!strip.closeButton()->timer().isActive());
        QVERIFY(close->isHidden());
        QVERIFY(recorder.triples().isEmpty());
    }

    void anEmptiedNameGetsTheDefaultBack()
    {
        R74_PrivateWidget1_1 strip(nullptr, QString());
        strip.setChannelNameDefault("IN 1+2");
        TripleRecorder recorder(&strip);
        strip.setChannelName(QString(), false);
        // QLineEdit does not emit this for text set in code, so the test emits it to stand for the
        // user leaving the field.
        emit strip.nameField()->editingFinished();
        QCOMPARE(strip.nameField()->text(), QString("IN 1+2"));
        QCOMPARE(recorder.triples(), (QList<AttributeTriple> { { "", "ChannelName", "IN 1+2" } }));
    }

    void aTypedNameIsCutToTheStripWidth()
    {
        R74_PrivateWidget1_1 strip(nullptr, QString());
        strip.nameField()->setText(QString(200, QChar('W')));
        const QString shown = strip.nameField()->text();
        QVERIFY(!shown.isEmpty());
        QVERIFY(shown.size() < 200);
    }
};

QTEST_MAIN(TestDuckingStrip)
#include "tst_duckingstrip.moc"
