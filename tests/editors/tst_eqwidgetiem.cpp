/*
 * Drives one equaliser band column through its child controls and checks the record it keeps, the
 * controls it shows and the dataChanged signals it sends. Changes come in by two paths: as user
 * input through the box, knobs and switch, where each input yields one signal whose mask names the
 * changed fields, and as program calls such as setAttribute, setData and setLanguage, which must
 * send nothing. Column builds a fresh band with a signal spy for the tests that look at controls.
 * The record and the controls may differ on purpose, for instance when a stored value lies beyond
 * a knob's range, so tests compare both.
 */
#include "editors/EqWidgetIem.h"

#include "BandRecord.h"
#include "support/ModalAnswers.h"
#include "support/Screenshot.h"
#include "support/Wheel.h"
#include "widgets/controls/ComboBoxS1M3.h"
#include "widgets/controls/DialS1M5.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace {

// A band column laid out at the size the headphone equaliser gives it.
struct Column
{
    // The spy is built from the address of item, and members are constructed in the order they are
    // declared, so item must stay above spy.
    EqWidgetIem item { 1 };
    QSignalSpy spy { &item, &EqWidgetIem::dataChanged };

    Column()
    {
        // The size has to be set before the scale factor, because the column lays out its children
        // when the factor is set and not on a resize; layoutBySize checks this.
        item.resize(54, 420);
        item.setScaleFactor(1.0);
        item.show();
    }

    // The lookups need both the class and the object name to match. If a child is renamed in the
    // widget they give null, and the tests that use the pointer crash rather than fail.
    ComboBoxS1M3* type() const { return item.findChild<ComboBoxS1M3*>("comboBoxType"); }
    DialS1M5* knob(const QString& name) const { return item.findChild<DialS1M5*>(name); }
    QCheckBox* onOff() const { return item.findChild<QCheckBox*>("checkBoxSwitch"); }
    QLabel* number() const { return item.findChild<QLabel*>("labelNumber"); }

    // What a user's choice in the open list does.
    void choose(int position) const
    {
        // setCurrentIndex alone does not emit activated, which Qt keeps for a user's choice, so
        // the signal is emitted by hand. It goes out even when position is already current, which
        // the "again" rows of choosingAType need.
        type()->setCurrentIndex(position);
        emit type()->activated(position);
    }

    // Without an argument this gives the newest report, otherwise the one at that position.
    // Argument 0 of the signal is the band number and argument 1 the record. At least one signal
    // must have arrived, since an empty spy has no last entry.
    EqWidgetItemData reported(int at = -1) const
    {
        return spy.at(at < 0 ? spy.size() - 1 : at).at(1).value<EqWidgetItemData>();
    }
};

// Band 0: the column does not look at the record's own number.
EqWidgetItemData record(const QString& type, float gain, float freq, float q, bool enabled)
{
    return bandRecord(0, type, gain, freq, q, enabled);
}

} // namespace

class TestEqWidgetIem : public QObject
{
    Q_OBJECT

private slots:
    // Each row differs from the base record in one respect, so a failure names the field that the
    // comparison handles wrongly. Index and mask are changed together, as neither may count.
    void recordsCompareWithoutIndexAndMask_data()
    {
        QTest::addColumn<EqWidgetItemData>("other");
        QTest::addColumn<bool>("equal");
        const EqWidgetItemData base = record("3", -2.5f, 632, 0.707f, true);
        EqWidgetItemData otherBand = base;
        otherBand.index = 7;
        otherBand.changeMask = 0x1F;
        QTest::newRow("index and mask differ") << otherBand << true;
        QTest::newRow("type") << record("4", -2.5f, 632, 0.707f, true) << false;
        // Types compare as text: "03" and "3" are the same number but different records.
        QTest::newRow("type as other text") << record("03", -2.5f, 632, 0.707f, true) << false;
        QTest::newRow("gain") << record("3", -2.4f, 632, 0.707f, true) << false;
        QTest::newRow("freq") << record("3", -2.5f, 678, 0.707f, true) << false;
        QTest::newRow("q") << record("3", -2.5f, 632, 0.7f, true) << false;
        QTest::newRow("enabled") << record("3", -2.5f, 632, 0.707f, false) << false;
    }

    void recordsCompareWithoutIndexAndMask()
    {
        QFETCH(EqWidgetItemData, other);
        QFETCH(bool, equal);
        const EqWidgetItemData base = record("3", -2.5f, 632, 0.707f, true);
        // Both operators are checked on the same pair, so that they stay exact opposites if a
        // field is added to one of them.
        QCOMPARE(base == other, equal);
        QCOMPARE(base != other, !equal);
        // The meta type compares the same way, as signal arguments do.
        QCOMPARE(QVariant::fromValue(base) == QVariant::fromValue(other), equal);
    }

    void recordIsARegisteredMetaType()
    {
        // QMetaType::fromName finds a type only after it has been registered, so a band is
        // constructed before the lookup.
        EqWidgetIem item(1);
        const QMetaType type = QMetaType::fromName("EqWidgetItemData");
        QVERIFY(type.isValid());
        QCOMPARE(type, QMetaType::fromType<EqWidgetItemData>());
    }

    // The mask chooses the fields by bit: 0x01 type, 0x02 gain, 0x04 frequency, 0x08 Q and 0x10
    // switch. The mask 0x11 therefore yields Type and Switch, and an empty type still yields its
    // "Type=" entry.
    void attributeTexts_data()
    {
        QTest::addColumn<EqWidgetItemData>("data");
        QTest::addColumn<int>("mask");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("all fields")
            << record("2", -3.5f, 18665, 0.707f, true) << 0x1F
            << QStringList { "Type=2", "Gain=-3.5", "Freq=18665", "Q=0.707", "Switch=1" };
        QTest::newRow("no field") << record("2", -3.5f, 18665, 0.707f, true) << 0 << QStringList();
        QTest::newRow("type and gain") << record("1", 0, 632, 0.7f, false) << 0x03
                                       << QStringList { "Type=1", "Gain=0" };
        QTest::newRow("empty type, switch off") << record("", 12, 22000, 15, false) << 0x11
                                                << QStringList { "Type=", "Switch=0" };
        // Numbers are written with six significant digits, so 1234.567 becomes 1234.57, while
        // 13.5525 already has six and stays whole. The mask 0x0C is 0x04 plus 0x08.
        QTest::newRow("six digits") << record("0", 0, 1234.567f, 13.5525f, true) << 0x0C
                                    << QStringList { "Freq=1234.57", "Q=13.5525" };
    }

    void attributeTexts()
    {
        QFETCH(EqWidgetItemData, data);
        QFETCH(int, mask);
        QFETCH(QStringList, texts);
        QStringList actual;
        for (const auto& [attribute, value] : data.attributes(quint8(mask)))
            actual.append(attribute + "=" + value);
        // The lists are compared in order, so the texts must come out as type, gain, frequency, Q,
        // switch and not merely be present.
        QCOMPARE(actual, texts);
    }

    // The first hundred frequencies follow 20 * 10^(0.03 * i), rounded to whole hertz. Entry 50 is
    // 20 * 10^1.5 = 632.46, hence 632. The last entry, 22000, lies off that curve, which would
    // give about 21430, so it is checked by itself.
    void knobTables()
    {
        const QList<float>& frequencies = EqWidgetIem::frequencyTable();
        QCOMPARE(frequencies.size(), 102);
        for (int i = 0; i < 100; ++i)
            QCOMPARE(frequencies.at(i), float(std::lround(20.0 * std::pow(10.0, 0.03 * i))));
        QCOMPARE(frequencies.at(100), 20000.0f);
        QCOMPARE(frequencies.at(101), 22000.0f);
        QCOMPARE(frequencies.at(50), 632.0f);

        const QList<float>& qs = EqWidgetIem::qTable();
        QCOMPARE(qs.size(), 47);
        QCOMPARE(qs.first(), 0.1f);
        QCOMPARE(qs.at(23), 0.707f);
        QCOMPARE(qs.at(44), 10.842f);
        QCOMPARE(qs.last(), 15.0f);
        // Knob steps walk along this table, so its values must not fall from one entry to the
        // next.
        QVERIFY(std::is_sorted(qs.begin(), qs.end()));
    }

    // Checks a band to which nothing has been given but its number. The record's 1000 Hz and 0.7
    // are in neither knob's table, which is why record and knobs start apart.
    void startsAsANewBand()
    {
        Column column;
        const EqWidgetItemData data = column.item.getData();
        QCOMPARE(data.index, 1);
        QCOMPARE(data.type, QString("0"));
        QCOMPARE(data.gain, 0.0f);
        QCOMPARE(data.freq, 1000.0f); // the knobs show 632 and 0.707 until the record is set
        QCOMPARE(data.q, 0.7f);
        QVERIFY(data.enabled);
        QCOMPARE(column.type()->count(), 5);
        QCOMPARE(column.type()->currentText(), QString("peaking"));
        QCOMPARE(column.knob("dialGain")->minimum(), -12.0f);
        QCOMPARE(column.knob("dialGain")->maximum(), 12.0f);
        QCOMPARE(column.knob("dialGain")->valueText(), QString("0.0"));
        QCOMPARE(column.knob("dialFreq")->valueList(), EqWidgetIem::frequencyTable());
        QCOMPARE(column.knob("dialFreq")->value(), 632.0f);
        QCOMPARE(column.knob("dialQ")->valueList(), EqWidgetIem::qTable());
        QCOMPARE(column.knob("dialQ")->valueText(), QString("0.707"));
        QVERIFY(column.onOff()->isChecked());
        QCOMPARE(column.number()->text(), QString("1"));
    }

    // Choosing lowpass or highpass sets the gain to 0 and disables its knob; the mask tells
    // whether the gain really changed. Lowpass at 3 dB gives 0x01 + 0x02 = 0x03, highpass at 0 dB
    // only 0x01.
    void choosingAType_data()
    {
        QTest::addColumn<QString>("startType");
        QTest::addColumn<QString>("startGain");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("mask");
        QTest::addColumn<float>("gain");
        QTest::addColumn<bool>("gainKnobEnabled");
        QTest::newRow("lowpass at 3 dB") << "0" << "3" << 1 << 0x03 << 0.0f << false;
        QTest::newRow("highpass at 0 dB") << "0" << "0" << 2 << 0x01 << 0.0f << false;
        QTest::newRow("lowshelf keeps the gain") << "0" << "3" << 3 << 0x01 << 3.0f << true;
        // Choosing the type already set changes nothing, yet the choice is still reported, with an
        // empty mask.
        QTest::newRow("peaking again") << "0" << "-4" << 0 << 0 << -4.0f << true;
        // The type is already 1, so its bit stays clear; the gain of 5 goes to 0 and sets 0x02
        // alone.
        QTest::newRow("lowpass again resets a gain set from outside") << "1" << "5" << 1 << 0x02 << 0.0f << false;
        QTest::newRow("highpass again at 0 dB") << "2" << "0" << 2 << 0 << 0.0f << false;
    }

    void choosingAType()
    {
        QFETCH(QString, startType);
        QFETCH(QString, startGain);
        QFETCH(int, position);
        QFETCH(int, mask);
        QFETCH(float, gain);
        QFETCH(bool, gainKnobEnabled);
        Column column;
        // The type goes in before the gain, and neither call sends a signal, so the single signal
        // counted below belongs to the choice.
        column.item.setAttribute("Type", startType);
        column.item.setAttribute("Gain", startGain);
        column.choose(position);

        QCOMPARE(column.spy.size(), 1);
        QCOMPARE(column.spy.at(0).at(0).toInt(), 1);
        const EqWidgetItemData data = column.reported();
        QCOMPARE(data.changeMask, quint8(mask));
        QCOMPARE(data.type, QString::number(position));
        QCOMPARE(data.gain, gain);
        QCOMPARE(column.knob("dialGain")->value(), gain);
        QCOMPARE(column.knob("dialGain")->isEnabled(), gainKnobEnabled);
        // The mask lives on in the reported copy but is cleared in the column's own record, so the
        // next edit starts with no bits left over.
        QCOMPARE(column.item.getData().changeMask, quint8(0));
    }

    // The gain of 3 is lost when lowpass is chosen and does not come back with peaking. The key
    // press then gives 1.0, which shows that the knob itself also counts from 0 and not from 3.
    void peakingAfterLowpassEnablesTheGainAtZero()
    {
        Column column;
        column.item.setAttribute("Gain", "3");
        column.choose(1);
        column.choose(0);
        QCOMPARE(column.spy.size(), 2);
        QCOMPARE(column.reported().changeMask, quint8(EqWidgetItemData::TypeChanged));
        QCOMPARE(column.reported().gain, 0.0f);
        QVERIFY(column.knob("dialGain")->isEnabled());
        QTest::keyClick(column.knob("dialGain"), Qt::Key_Up);
        QCOMPARE(column.reported().gain, 1.0f);
    }

    void disabledGainKnobTakesNoInput()
    {
        Column column;
        column.choose(2);
        QTest::keyClick(column.knob("dialGain"), Qt::Key_Up);
        sendWheel(column.knob("dialGain"), column.knob("dialGain")->rect().center(), 120);
        // The one signal is from choosing highpass; neither the key nor the wheel adds another.
        QCOMPARE(column.spy.size(), 1);
        QCOMPARE(column.item.getData().gain, 0.0f);
    }

    // One key press moves the gain by 1 dB and one wheel step by 0.5 dB. On the frequency knob
    // both move one table entry: from entry 50 (632) up to entry 51 (678) or down to entry 49
    // (590).
    void knobEdits_data()
    {
        QTest::addColumn<QString>("knob");
        QTest::addColumn<bool>("wheel");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("bit");
        QTest::addColumn<float>("value");
        QTest::newRow("gain key up") << "dialGain" << false << 1 << 0x02 << 1.0f;
        QTest::newRow("gain key down") << "dialGain" << false << -1 << 0x02 << -1.0f;
        QTest::newRow("gain wheel up") << "dialGain" << true << 1 << 0x02 << 0.5f;
        QTest::newRow("freq key up") << "dialFreq" << false << 1 << 0x04 << 678.0f;
        QTest::newRow("freq wheel down") << "dialFreq" << true << -1 << 0x04 << 590.0f;
        QTest::newRow("q key up") << "dialQ" << false << 1 << 0x08 << 0.903f;
        QTest::newRow("q wheel down") << "dialQ" << true << -1 << 0x08 << 0.68f;
    }

    void knobEdits()
    {
        QFETCH(QString, knob);
        QFETCH(bool, wheel);
        QFETCH(int, direction);
        QFETCH(int, bit);
        QFETCH(float, value);
        Column column;
        DialS1M5* dial = column.knob(knob);
        // Qt counts one usual wheel notch as 120, so a direction of -1 sends -120, one notch back.
        if (wheel)
            sendWheel(dial, dial->rect().center(), 120 * direction);
        else
            QTest::keyClick(dial, direction > 0 ? Qt::Key_Up : Qt::Key_Down);

        QCOMPARE(column.spy.size(), 1);
        const EqWidgetItemData data = column.reported();
        QCOMPARE(data.changeMask, quint8(bit));
        // The bit picks the field to compare. Anything other than 0x02 and 0x04 is read as Q, so a
        // new row for another field needs its own case here.
        const float reportedValue = bit == 0x02 ? data.gain : bit == 0x04 ? data.freq : data.q;
        QCOMPARE(reportedValue, value);
        QCOMPARE(column.item.getData().changeMask, quint8(0));
    }

    void frequencyKnobReportsEvenItsUnchangedFirstTurn()
    {
        // The record starts at 1000 Hz while the knob shows 632: the first
        // turn to 678 reports the frequency; turning back to 632 reports it again.
        Column column;
        QTest::keyClick(column.knob("dialFreq"), Qt::Key_Up);
        QTest::keyClick(column.knob("dialFreq"), Qt::Key_Down);
        QCOMPARE(column.spy.size(), 2);
        QCOMPARE(column.reported(0).freq, 678.0f);
        // The record follows the knob to 632 and does not return to the 1000 it began with.
        QCOMPARE(column.reported(1).freq, 632.0f);
        QCOMPARE(column.reported(1).changeMask, quint8(EqWidgetItemData::FreqChanged));
    }

    void onOffBox()
    {
        Column column;
        ModalAnswers::clickButton(column.onOff());
        QCOMPARE(column.spy.size(), 1);
        QCOMPARE(column.reported().changeMask, quint8(EqWidgetItemData::SwitchChanged));
        QVERIFY(!column.reported().enabled);
        ModalAnswers::clickButton(column.onOff());
        QVERIFY(column.reported().enabled);
        QCOMPARE(column.reported().changeMask, quint8(EqWidgetItemData::SwitchChanged));
    }

    // After the attribute come the values expected in the record, then what the controls show. The
    // record keeps what it was given, while a control shows the nearest thing it can.
    void setAttribute_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("type");
        QTest::addColumn<float>("gain");
        QTest::addColumn<float>("freq");
        QTest::addColumn<float>("q");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("position");
        QTest::addColumn<float>("gainKnob");
        QTest::addColumn<float>("freqKnob");
        QTest::addColumn<float>("qKnob");
        QTest::addColumn<bool>("gainEnabled");
        // Before each row: gain 3 dB.
        QTest::newRow("highpass keeps the gain") << "Type" << "2" << "2" << 3.0f << 1000.0f << 0.7f << true << 2 << 3.0f
                                                 << 632.0f << 0.707f << false;
        QTest::newRow("lowshelf") << "Type" << "3" << "3" << 3.0f << 1000.0f << 0.7f << true << 3 << 3.0f << 632.0f
                                  << 0.707f << true;
        // A type that is no number is stored as it came, but the box falls back to its first entry
        // and the gain knob stays enabled, as for peaking.
        QTest::newRow("type no number") << "Type" << "x" << "x" << 3.0f << 1000.0f << 0.7f << true << 0 << 3.0f
                                        << 632.0f << 0.707f << true;
        // The record holds 20 while the knob stops at its maximum of 12.
        QTest::newRow("gain beyond the knob") << "Gain" << "20" << "0" << 20.0f << 1000.0f << 0.7f << true << 0
                                              << 12.0f << 632.0f << 0.707f << true;
        // Text that is no number counts as 0 and replaces the 3 dB set before; it is not ignored.
        QTest::newRow("gain no number") << "Gain" << "loud" << "0" << 0.0f << 1000.0f << 0.7f << true << 0 << 0.0f
                                        << 632.0f << 0.707f << true;
        QTest::newRow("freq in the table") << "Freq" << "1026" << "0" << 3.0f << 1026.0f << 0.7f << true << 0 << 3.0f
                                           << 1026.0f << 0.707f << true;
        // The value 1000 lies between the table entries 957 and 1026. The knob moves from 632 to
        // exactly 1000 and does not snap to an entry.
        QTest::newRow("freq not in the table") << "Freq" << "1000" << "0" << 3.0f << 1000.0f << 0.7f << true << 0
                                               << 3.0f << 1000.0f << 0.707f << true;
        QTest::newRow("freq beyond the knob") << "Freq" << "30000" << "0" << 3.0f << 30000.0f << 0.7f << true << 0
                                              << 3.0f << 22000.0f << 0.707f << true;
        QTest::newRow("q") << "Q" << "0.903" << "0" << 3.0f << 1000.0f << 0.903f << true << 0 << 3.0f << 632.0f
                           << 0.903f << true;
        // Zero is stored, but the knob shows 0.1, the lowest entry of its table.
        QTest::newRow("q zero") << "Q" << "0" << "0" << 3.0f << 1000.0f << 0.0f << true << 0 << 3.0f << 632.0f
                                << 0.1f << true;
        QTest::newRow("switch off") << "Switch" << "0" << "0" << 3.0f << 1000.0f << 0.7f << false << 0 << 3.0f
                                    << 632.0f << 0.707f << true;
        QTest::newRow("switch on by any number") << "Switch" << "7" << "0" << 3.0f << 1000.0f << 0.7f << true << 0
                                                 << 3.0f << 632.0f << 0.707f << true;
        // Attribute names are matched with their case: "gain" is not "Gain", so the 3 dB stay.
        QTest::newRow("unknown attribute") << "gain" << "9" << "0" << 3.0f << 1000.0f << 0.7f << true << 0 << 3.0f
                                           << 632.0f << 0.707f << true;
    }

    void setAttribute()
    {
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        Column column;
        // The gain is set first so that a row can tell a value that was kept from one that was
        // reset to the default 0.
        column.item.setAttribute("Gain", "3");
        column.item.setAttribute(attribute, value);

        const EqWidgetItemData data = column.item.getData();
        QTEST(data.type, "type");
        QTEST(data.gain, "gain");
        QTEST(data.freq, "freq");
        QTEST(data.q, "q");
        QTEST(data.enabled, "enabled");
        QTEST(column.type()->currentIndex(), "position");
        QTEST(column.knob("dialGain")->value(), "gainKnob");
        QTEST(column.knob("dialFreq")->value(), "freqKnob");
        QTEST(column.knob("dialQ")->value(), "qKnob");
        QTEST(column.knob("dialGain")->isEnabled(), "gainEnabled");
        QCOMPARE(column.onOff()->isChecked(), data.enabled);
        QCOMPARE(column.spy.size(), 0);
    }

    void setDataShowsTheWholeRecordSilently()
    {
        Column column;
        // An empty type stays empty in the record although the box shows its first entry. Index
        // and mask are stored as given too, so setData takes over the record whole.
        EqWidgetItemData data = record("", 4.5f, 2047, 2.412f, false);
        data.index = 9;
        data.changeMask = 0x04;
        column.item.setData(data);
        QCOMPARE(column.type()->currentIndex(), 0);
        QCOMPARE(column.type()->currentText(), QString("peaking"));
        const EqWidgetItemData stored = column.item.getData();
        QCOMPARE(stored.type, QString());
        QCOMPARE(stored.index, 9);
        QCOMPARE(stored.changeMask, quint8(0x04));
        QCOMPARE(column.knob("dialGain")->value(), 4.5f);
        QCOMPARE(column.knob("dialFreq")->value(), 2047.0f);
        // Entry 67 is 20 * 10^2.01 = 2046.6, rounded to 2047, so the knob has found the value's
        // place in its table.
        QCOMPARE(column.knob("dialFreq")->listIndex(), 67);
        QCOMPARE(column.knob("dialQ")->value(), 2.412f);
        QVERIFY(!column.onOff()->isChecked());
        QCOMPARE(column.spy.size(), 0);

        data.type = "1";
        column.item.setData(data);
        QVERIFY(!column.knob("dialGain")->isEnabled());
        // Unlike a user's choice of lowpass, a record of type 1 keeps its gain and only disables
        // the knob.
        QCOMPARE(column.item.getData().gain, 4.5f); // not reset by a record
        QCOMPARE(column.spy.size(), 0);

        // The given mask stays until the next user edit, which reports it
        // together with its own bit and then clears it.
        QTest::keyClick(column.knob("dialQ"), Qt::Key_Up);
        QCOMPARE(column.reported().changeMask, quint8(0x04 | EqWidgetItemData::QChanged));
        QCOMPARE(column.item.getData().changeMask, quint8(0));
    }

    // A load shows every band's type again, mostly the one the box shows
    // already; the field still shows the entry chosen, in the language set.
    void typeShownAgainOrChanged()
    {
        Column column;
        column.item.setAttribute("Type", "3");
        column.item.setLanguage("Chinese");
        // The type is the same as before and only the language has changed, so the index does not
        // move; the text must still be the Chinese entry.
        column.item.setData(record("3", 0, 632, 0.707f, true));
        QCOMPARE(column.type()->lineEdit()->text(), QString("低架"));
        QVERIFY(column.knob("dialGain")->isEnabled());

        column.item.setData(record("1", 0, 632, 0.707f, true));
        QCOMPARE(column.type()->currentIndex(), 1);
        QCOMPARE(column.type()->lineEdit()->text(), QString("低通"));
        QVERIFY(!column.knob("dialGain")->isEnabled());

        // The same type is set before and after the switch to English, so the index stays at 1
        // throughout and the text alone has to change.
        column.item.setAttribute("Type", "1");
        column.item.setLanguage("English");
        column.item.setAttribute("Type", "1");
        QCOMPARE(column.type()->lineEdit()->text(), QString("lowpass"));
        column.item.setAttribute("Type", "4");
        QCOMPARE(column.type()->lineEdit()->text(), QString("highshelf"));
        QVERIFY(column.knob("dialGain")->isEnabled());
        QCOMPARE(column.spy.size(), 0);
    }

    // The shown number and the record's index are separate. After setBandNumber(5) the signal's
    // first argument is 5, while the record inside it still has index 1, so a receiver has to go
    // by the argument.
    void bandNumber()
    {
        Column column;
        column.item.setBandNumber(5);
        QCOMPARE(column.number()->text(), QString("5"));
        ModalAnswers::clickButton(column.onOff());
        QCOMPARE(column.spy.last().at(0).toInt(), 5);
        QCOMPARE(column.reported().index, 1);
        QCOMPARE(column.item.getData().index, 1);
    }

    void language_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("Chinese") << "Chinese" << QStringList { "峰值", "低通", "高通", "低架", "高架" };
        // The test sets Chinese before each row's language, so an unknown language must leave the
        // Chinese items and not fall back to English.
        QTest::newRow("unknown keeps the items") << "French"
                                                 << QStringList { "峰值", "低通", "高通", "低架", "高架" };
        QTest::newRow("English") << "English"
                                 << QStringList { "peaking", "lowpass", "highpass", "lowshelf", "highshelf" };
    }

    void language()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, items);
        Column column;
        column.item.setAttribute("Type", "3");
        column.item.setLanguage("Chinese");
        column.item.setLanguage(language);
        QStringList shown;
        for (int k = 0; k < column.type()->count(); ++k)
            shown.append(column.type()->itemText(k));
        QCOMPARE(shown, items);
        // Replacing the item texts must neither move the current entry nor send a signal.
        QCOMPARE(column.type()->currentIndex(), 3);
        QCOMPARE(column.spy.size(), 0);
    }

    // The type box is centred, 3 + 48 + 3 = 54, and the knobs stand 105 apart, a quarter of the
    // height of 420. The switch starts at 286 + 98 = 384, directly below the Q knob.
    void layoutBySize()
    {
        Column column; // 54 x 420
        QCOMPARE(column.number()->geometry(), QRect(0, 0, 54, 29));
        QCOMPARE(column.type()->geometry(), QRect(3, 37, 48, 25));
        QCOMPARE(column.knob("dialGain")->geometry(), QRect(0, 76, 54, 98));
        QCOMPARE(column.knob("dialFreq")->geometry(), QRect(0, 181, 54, 98));
        QCOMPARE(column.knob("dialQ")->geometry(), QRect(0, 286, 54, 98));
        QCOMPARE(column.onOff()->geometry(), QRect(12, 384, 29, 29));
        QVERIFY(column.onOff()->styleSheet().startsWith("QCheckBox::indicator {width: 26px;height: 26px;border-radius: 2.6px;}"));

        // A new size is taken only at the next scale factor.
        column.item.resize(60, 500);
        QCOMPARE(column.number()->height(), 29);
        column.item.setScaleFactor(1.5);
        // The label's height fits 7 percent of the column's: 420 gives 29.4, shown as 29, and 500
        // gives 35. The factor 1.5 does not multiply it; it only makes the column take its new
        // size.
        QCOMPARE(column.number()->height(), 35);
    }

    void screenshot()
    {
        // Without the variable the test is skipped and not failed, so normal runs write no
        // pictures.
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("screenshots only when QUORVIX_SCREENSHOT_DIR is set");
        Column english;
        english.item.setData(record("3", 4.5f, 2047, 2.412f, true));
        Column chinese;
        chinese.item.setLanguage("Chinese");
        chinese.item.setData(record("1", 0, 632, 0.707f, false));
        // Both columns must live until this call, since the sheet takes pointers to their widgets.
        // An empty result fails the test.
        QVERIFY(!saveContactSheet({ { "English", &english.item }, { "Chinese, lowpass, off", &chinese.item } },
                                  "eqwidgetiem", 2, 2.0)
                     .isEmpty());
    }
};

// Widgets need an application object, which the main function made by this macro creates. The moc
// file is included after it because the test class is declared in a .cpp file.
QTEST_MAIN(TestEqWidgetIem)
#include "tst_eqwidgetiem.moc"
