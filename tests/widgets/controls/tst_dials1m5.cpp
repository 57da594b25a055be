/*
 * Checks the DialS1M5 knob's arithmetic and input handling: text, scale angle, clamping, wheel,
 * drag, keys, double click and the inline editor. Input goes in as synthetic events, and the
 * results are read from the knob's getters and from a spy on its valueChanged signal. Value mode 0
 * works on a plain range. Mode 1 steps through list entries, while mode 2 moves the value freely
 * by wheel and keys but drags by entries and draws its scale on the list. A rule tested throughout
 * is that setters are silent, while user input that changes the value emits.
 */
#include "support/DialInput.h"
#include "widgets/controls/DialS1M5.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

using namespace DialInput;

namespace {

// The five entries split the 270 degree scale into four equal parts of 67.5 degrees, whatever the
// distance between their values. Expected indexes and angles below are counted from this list.
const QList<float> kRatios { 1, 2, 4, 8, 16 };

// A shown 100 x 100 knob with the default range 0 to 50 at 25, in the given
// value mode (modes 1 and 2 over kRatios), and a spy on its signal.
struct Fixture
{
    // The members, the spy included, are built before this body runs, so signals from these calls
    // would already be counted. Tests that expect a count of 0 or 1 therefore also rely on the
    // setters being silent. The list goes in before the mode and the value, so that the value is
    // judged against the list.
    explicit Fixture(int mode = 0, float value = 25)
    {
        dial->resize(100, 100);
        if (mode != 0)
            dial->setValueList(kRatios);
        dial->setValueMode(mode).setValue(value);
        dial->setAttribute(Qt::WA_DontShowOnScreen);
        dial->show();
    }

    // The editor is a child of the knob and can be found even while hidden or while editing is
    // off, so tests can ask about its visibility at any time.
    QLineEdit* editor() const { return dial->findChild<QLineEdit*>(); }

    // Has to be declared before the spy: members are built in this order, and the spy connects to
    // a knob that must already exist.
    std::unique_ptr<DialS1M5> dial = std::make_unique<DialS1M5>();
    QSignalSpy spy { dial.get(), &DialS1M5::valueChanged };
};

// With no signal recorded it returns NaN, which equals no ordinary expected number. The comparison
// then fails cleanly instead of reading from an empty list.
float lastEmitted(const QSignalSpy& spy)
{
    return spy.isEmpty() ? std::nanf("") : spy.last().at(0).toFloat();
}

} // namespace

class TestDialS1M5 : public QObject
{
    Q_OBJECT

private slots:
    // With 0 decimals the text is cut off, so 2.9 gives "2" and -0.7 keeps its minus as "-0". With
    // decimals it is rounded: 2.96 gives "3.0" and -7.25 gives "-7.3". The plus infinity rows rely
    // on 20 being the upper end of the range set by the test.
    void valueText_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("sign");
        QTest::addColumn<bool>("plusInfinity");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 15.0f << 0 << false << false << "" << "15";
        QTest::newRow("0 decimals truncate") << 2.9f << 0 << false << false << "" << "2";
        QTest::newRow("0 decimals keep the minus") << -0.7f << 0 << false << false << "" << "-0";
        QTest::newRow("1 decimal rounds") << 2.96f << 1 << false << false << "" << "3.0";
        QTest::newRow("2 decimals") << -3.14159f << 2 << false << false << "" << "-3.14";
        QTest::newRow("4 decimals") << 1.23456f << 4 << false << false << "" << "1.2346";
        QTest::newRow("sign leaves 0 alone") << 0.0f << 0 << true << false << "" << "0";
        QTest::newRow("sign on a positive") << 0.5f << 1 << true << false << "" << "+0.5";
        QTest::newRow("sign leaves negatives alone") << -6.5f << 1 << true << false << "" << "-6.5";
        QTest::newRow("plus infinity at the maximum") << 20.0f << 0 << true << true << "" << "+∞";
        QTest::newRow("plus infinity only at the maximum") << 19.0f << 0 << true << true << "" << "+19";
        QTest::newRow("plus infinity off") << 20.0f << 0 << false << false << "" << "20";
        QTest::newRow("suffix") << 4.0f << 0 << false << false << ":1" << "4:1";
        QTest::newRow("suffix after the decimals") << -7.25f << 1 << true << false << "dB" << "-7.3dB";
        QTest::newRow("suffix after plus infinity") << 20.0f << 1 << false << true << "dB" << "+∞dB";
    }

    void valueText()
    {
        QFETCH(float, value);
        QFETCH(int, decimals);
        QFETCH(bool, sign);
        QFETCH(bool, plusInfinity);
        QFETCH(QString, suffix);
        QFETCH(QString, text);
        DialS1M5 dial;
        // The range has to be set before the value. Against the default range of 0 to 50, a value
        // such as -6.5 would be clamped to 0 before its text was read.
        dial.setRange(-20, 20).setDecimals(decimals).setShowSign(sign).setShowPlusInfinity(plusInfinity);
        dial.setSuffix(suffix).setValue(value);
        QCOMPARE(dial.valueText(), text);
    }

    // Both 5 and -1 are ignored and leave the earlier setting of 2 in force, so 1.23456 reads
    // "1.23".
    void decimalsAboveFourAreRefused()
    {
        DialS1M5 dial;
        dial.setValue(1.23456f).setDecimals(2).setDecimals(5).setDecimals(-1);
        QCOMPARE(dial.valueText(), QString("1.23"));
    }

    // On a range the angle is (value - minimum) / (maximum - minimum) * 270, so 10 in -20 to 20
    // gives 30 / 40 * 270 = 202.5. On the list it is index / 4 * 270: 7 is nearer to 8 than to 4,
    // so index 3 gives 202.5. The value 6 is equally far from both and takes the lower one, index
    // 2, for 135.
    void scaleAngle_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<float>("minimum");
        QTest::addColumn<float>("maximum");
        QTest::addColumn<float>("value");
        QTest::addColumn<float>("angle");
        QTest::newRow("middle points straight up") << 0 << 0.0f << 50.0f << 25.0f << 135.0f;
        QTest::newRow("minimum") << 0 << 0.0f << 50.0f << 0.0f << 0.0f;
        QTest::newRow("maximum") << 0 << 0.0f << 50.0f << 50.0f << 270.0f;
        QTest::newRow("bipolar") << 0 << -20.0f << 20.0f << 10.0f << 202.5f;
        // Minimum and maximum are equal here, so the plain formula would divide zero by zero. The
        // knob has to answer 0 instead.
        QTest::newRow("zero span") << 0 << 5.0f << 5.0f << 5.0f << 0.0f;
        // Modes 1 and 2 place the nearest list entry: 1 2 4 8 16.
        QTest::newRow("list entry") << 1 << 0.0f << 0.0f << 4.0f << 135.0f;
        QTest::newRow("list: nearer neighbour") << 1 << 0.0f << 0.0f << 7.0f << 202.5f;
        QTest::newRow("list: lower neighbour on a tie") << 2 << 0.0f << 0.0f << 6.0f << 135.0f;
        QTest::newRow("list: first") << 2 << 0.0f << 0.0f << 1.0f << 0.0f;
        QTest::newRow("list: last") << 2 << 0.0f << 0.0f << 16.0f << 270.0f;
    }

    void scaleAngle()
    {
        QFETCH(int, mode);
        QFETCH(float, minimum);
        QFETCH(float, maximum);
        QFETCH(float, value);
        QFETCH(float, angle);
        DialS1M5 dial;
        // The minimum and maximum columns count only in mode 0. List rows hold zeros there, as
        // their bounds come from the list.
        if (mode == 0)
            dial.setRange(minimum, maximum);
        else
            dial.setValueList(kRatios);
        dial.setValueMode(mode).setValue(value);
        QCOMPARE(dial.scaleAngle(), angle);
    }

    // Both a list mode without a list and a list of one entry leave no span to divide by, and the
    // angle must stay at the start of the scale.
    void zeroSpanListsDrawAtTheStart()
    {
        DialS1M5 dial;
        dial.setValueMode(1);
        QCOMPARE(dial.scaleAngle(), 0.0f);
        dial.setValueList({ 3.0f });
        dial.setValue(3);
        QCOMPARE(dial.scaleAngle(), 0.0f);
    }

    // List modes clamp to the first and last entries but do not snap values in between: 11 stays
    // 11 while the index goes to 3, as 8 is 3 away and 16 is 5 away. A NaN leaves the value of 25
    // in place.
    void setValueClampsAndFollowsTheList_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<float>("argument");
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("index");
        QTest::newRow("above the range") << 0 << 60.0f << 50.0f << 0;
        QTest::newRow("below the range") << 0 << -5.0f << 0.0f << 0;
        QTest::newRow("not a number is ignored") << 0 << std::nanf("") << 25.0f << 0;
        QTest::newRow("list: between entries") << 1 << 11.0f << 11.0f << 3;
        QTest::newRow("list: within float noise") << 1 << 3.9999999f << 3.9999999f << 2;
        QTest::newRow("list: below the first") << 2 << 0.5f << 1.0f << 0;
        QTest::newRow("list: above the last") << 2 << 40.0f << 16.0f << 4;
    }

    void setValueClampsAndFollowsTheList()
    {
        QFETCH(int, mode);
        QFETCH(float, argument);
        QFETCH(float, value);
        QFETCH(int, index);
        // Mode 0 starts in the middle of the range, and the list modes start on the first entry,
        // so a change of value or index shows up.
        Fixture f(mode, mode == 0 ? 25 : 1);
        f.dial->setValue(argument);
        QCOMPARE(f.dial->value(), value);
        QCOMPARE(f.dial->listIndex(), index);
        QCOMPARE(f.spy.count(), 0);
    }

    void setRangeAndDefault()
    {
        DialS1M5 dial;
        dial.setDefault(40).setRange(-10, 10);
        // The default of 40 does not fit the new range and falls to its minimum. The value is not
        // touched, so after setRange it can lie outside the bounds until it is set again.
        QCOMPARE(dial.getDefault(), -10.0f);  // outside the new range
        QCOMPARE(dial.value(), 25.0f);          // left as it was
        // A range with its ends the wrong way round is refused as a whole, and both old bounds
        // stay.
        dial.setRange(5, -5);
        QCOMPARE(dial.minimum(), -10.0f);
        QCOMPARE(dial.maximum(), 10.0f);
        // 11 lies outside -10 to 10 and is refused, whereas 3 is taken.
        dial.setDefault(11).setDefault(3);
        QCOMPARE(dial.getDefault(), 3.0f);
    }

    // A notch is 120 units and only whole notches in an event count, so 60 and -119 move nothing.
    // 360 with a step of 2.5 adds 3 * 2.5 = 7.5. In mode 1 a notch is one entry, and 600 from
    // index 3 stops at index 4. In mode 2 the notches add to the value: 4 + 2 = 6 is a tie and
    // keeps index 2, while 4 + 3 = 7 moves to index 3.
    void wheel_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("wheelStep");
        QTest::addColumn<int>("delta");
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("index");
        QTest::newRow("one notch") << 0 << 25.0f << 1.0f << 120 << 26.0f << 0;
        QTest::newRow("half a notch moves nothing") << 0 << 25.0f << 1.0f << 60 << 25.0f << 0;
        QTest::newRow("just under a notch") << 0 << 25.0f << 1.0f << -119 << 25.0f << 0;
        QTest::newRow("two notches down") << 0 << 25.0f << 1.0f << -240 << 23.0f << 0;
        QTest::newRow("wheel step") << 0 << 25.0f << 2.5f << 360 << 32.5f << 0;
        QTest::newRow("clamped at the top") << 0 << 49.0f << 1.0f << 360 << 50.0f << 0;
        QTest::newRow("list: one entry") << 1 << 4.0f << 1.0f << 120 << 8.0f << 3;
        QTest::newRow("list: never leaves the list") << 1 << 8.0f << 1.0f << 600 << 16.0f << 4;
        QTest::newRow("list: down") << 1 << 4.0f << 1.0f << -240 << 1.0f << 0;
        QTest::newRow("continuous with scale on the list") << 2 << 4.0f << 1.0f << 240 << 6.0f << 2;
        QTest::newRow("continuous, next entry nearer") << 2 << 4.0f << 1.0f << 360 << 7.0f << 3;
    }

    void wheel()
    {
        QFETCH(int, mode);
        QFETCH(float, start);
        QFETCH(float, wheelStep);
        QFETCH(int, delta);
        QFETCH(float, value);
        QFETCH(int, index);
        Fixture f(mode, start);
        f.dial->setWheelStep(wheelStep);
        // The helper needs its namespace here, because inside the class the plain name means this
        // slot. The event must be accepted even when the turn is too small to change the value.
        QVERIFY(DialInput::wheel(f.dial.get(), delta));
        QCOMPARE(f.dial->value(), value);
        if (mode != 0)
            QCOMPARE(f.dial->listIndex(), index);
        // One event gives at most one signal, however many notches it covers, and none when the
        // value ends where it began.
        QCOMPARE(f.spy.count(), value == start ? 0 : 1);
        if (value != start)
            QCOMPARE(lastEmitted(f.spy), value);
    }

    // Every 5 pixels of travel is one step and the rest is dropped: 12 pixels up gives two, and 15
    // pixels with a step of 0.5 adds 1.5. In both list modes a step is one entry. In mode 2 the
    // value 5 counts as the nearest entry, 4, so 6 pixels lead to 8.
    void drag_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("dragStep");
        QTest::addColumn<double>("up");
        QTest::addColumn<float>("value");
        QTest::newRow("twelve pixels up, two steps") << 0 << 25.0f << 1.0f << 12.0 << 27.0f;
        QTest::newRow("four pixels, nothing") << 0 << 25.0f << 1.0f << 4.0 << 25.0f;
        QTest::newRow("down") << 0 << 25.0f << 1.0f << -10.0 << 23.0f;
        QTest::newRow("drag step") << 0 << 25.0f << 0.5f << 15.0 << 26.5f;
        QTest::newRow("clamped") << 0 << 25.0f << 1.0f << -500.0 << 0.0f;
        QTest::newRow("list: two entries") << 1 << 2.0f << 1.0f << 12.0 << 8.0f;
        QTest::newRow("list: stays in the list") << 1 << 2.0f << 1.0f << 400.0 << 16.0f;
        QTest::newRow("list: down") << 1 << 8.0f << 1.0f << -5.0 << 4.0f;
        QTest::newRow("continuous mode drags by entries") << 2 << 5.0f << 1.0f << 6.0 << 8.0f;
    }

    void drag()
    {
        QFETCH(int, mode);
        QFETCH(float, start);
        QFETCH(float, dragStep);
        QFETCH(double, up);
        QFETCH(float, value);
        Fixture f(mode, start);
        f.dial->setDragStep(dragStep);
        DialInput::drag(f.dial.get(), up);
        QCOMPARE(f.dial->value(), value);
        // Even a drag over several steps is expected to give a single signal here, and none if it
        // stays under 5 pixels.
        QCOMPARE(f.spy.count(), value == start ? 0 : 1);
    }

    // Travel is measured from the press point, not from the last move. 5 pixels give 26, 9 still
    // give 26, 10 give 27 and the return gives 25, which makes three signals. After the release, a
    // move of 30 pixels must do nothing.
    void dragEmitsEachNewValueAndEndsOnRelease()
    {
        Fixture f;
        const QPointF centre(50, 50);
        press(f.dial.get(), centre);
        moveTo(f.dial.get(), centre - QPointF(0, 5));
        moveTo(f.dial.get(), centre - QPointF(0, 9));   // still one step
        moveTo(f.dial.get(), centre - QPointF(0, 10));
        moveTo(f.dial.get(), centre);                   // back to the start value
        QCOMPARE(f.spy.count(), 3);
        QCOMPARE(f.dial->value(), 25.0f);
        release(f.dial.get(), centre);
        moveTo(f.dial.get(), centre - QPointF(0, 30));
        QCOMPARE(f.spy.count(), 3);
    }

    // A left drag of 20 pixels would be four steps, so the silence here is down to the button. The
    // second press uses the left button but lands at x = 20, left of the knob's square, which
    // starts at (200 - 100) / 2 = 50.
    void onlyTheLeftButtonInsideTheKnobDrags()
    {
        Fixture f;
        DialInput::drag(f.dial.get(), 20, Qt::MiddleButton);
        f.dial->resize(200, 100);  // the knob is the centred square 50..150
        press(f.dial.get(), QPointF(20, 50));
        moveTo(f.dial.get(), QPointF(20, 0));
        release(f.dial.get(), QPointF(20, 0));
        QCOMPARE(f.spy.count(), 0);
        QCOMPARE(f.dial->knobRect(), QRect(50, 0, 100, 100));
    }

    // Keys in mode 2 add the key step to the value, 4 to 5, although a drag in that mode goes by
    // entries. Mode 1 moves one entry and stops at the ends of the list.
    void keys_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("keyStep");
        QTest::addColumn<int>("key");
        QTest::addColumn<float>("value");
        QTest::newRow("up") << 0 << 25.0f << 1.0f << int(Qt::Key_Up) << 26.0f;
        QTest::newRow("right") << 0 << 25.0f << 2.0f << int(Qt::Key_Right) << 27.0f;
        QTest::newRow("down") << 0 << 25.0f << 1.0f << int(Qt::Key_Down) << 24.0f;
        QTest::newRow("left") << 0 << 25.0f << 0.5f << int(Qt::Key_Left) << 24.5f;
        QTest::newRow("clamped") << 0 << 50.0f << 1.0f << int(Qt::Key_Up) << 50.0f;
        QTest::newRow("other key") << 0 << 25.0f << 1.0f << int(Qt::Key_PageUp) << 25.0f;
        QTest::newRow("list: next entry") << 1 << 4.0f << 1.0f << int(Qt::Key_Up) << 8.0f;
        QTest::newRow("list: stays in the list") << 1 << 1.0f << 1.0f << int(Qt::Key_Down) << 1.0f;
        QTest::newRow("continuous on a list") << 2 << 4.0f << 1.0f << int(Qt::Key_Up) << 5.0f;
    }

    void keys()
    {
        QFETCH(int, mode);
        QFETCH(float, start);
        QFETCH(float, keyStep);
        QFETCH(int, key);
        QFETCH(float, value);
        Fixture f(mode, start);
        f.dial->setKeyStep(keyStep);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // A new event counts as accepted, so the flag is cleared first. Otherwise the check below
        // would pass even if the knob ignored the key.
        press.setAccepted(false);
        QApplication::sendEvent(f.dial.get(), &press);
        QVERIFY(press.isAccepted());  // consumed, never passed on
        QCOMPARE(f.dial->value(), value);
        QCOMPARE(f.spy.count(), value == start ? 0 : 1);
    }

    // Restoring the default is user input and emits, but only when it changes the value: the first
    // double click goes from 25 to 10, and the second finds 10 already there.
    void doubleClickRestoresTheDefault()
    {
        Fixture f;
        f.dial->setDefault(10);
        doubleClick(f.dial.get());
        QCOMPARE(f.dial->value(), 10.0f);
        QCOMPARE(f.spy.count(), 1);
        QCOMPARE(lastEmitted(f.spy), 10.0f);
        doubleClick(f.dial.get());
        QCOMPARE(f.spy.count(), 1);  // already at the default
    }

    // While neutral, a double click and a right click do nothing: the value stays, the editor
    // remains hidden and neutral is kept. A wheel notch, a key or a drag movement ends it.
    void neutral()
    {
        Fixture f;
        f.dial->setEditable(true).setNeutral(true);
        doubleClick(f.dial.get());
        press(f.dial.get(), QPointF(50, 50), Qt::RightButton);
        QVERIFY(f.editor()->isHidden());
        QCOMPARE(f.spy.count(), 0);
        QVERIFY(f.dial->isNeutral());

        // The first notch clears neutral and changes the value.
        DialInput::wheel(f.dial.get(), 120);
        QVERIFY(!f.dial->isNeutral());
        QCOMPARE(f.dial->value(), 26.0f);

        f.dial->setNeutral(true);
        // The letter A changes no value, yet any key press of this kind is enough to leave
        // neutral.
        QTest::keyClick(f.dial.get(), Qt::Key_A);
        QVERIFY(!f.dial->isNeutral());

        f.dial->setNeutral(true);
        press(f.dial.get(), QPointF(50, 50));
        QVERIFY(f.dial->isNeutral());  // a press alone keeps it
        // One pixel is less than the 5 needed for a step, so neutral ends with the movement itself
        // and not with a change of value.
        moveTo(f.dial.get(), QPointF(50, 49));
        QVERIFY(!f.dial->isNeutral());
    }

    // The number of digits before the point comes from the bound with the larger magnitude: -120
    // gives three and 20000 gives five, while 0.5 still gives one. The sign part appears only when
    // the sign is shown, and a precision of 0 leaves out the fraction part.
    void editorPattern_data()
    {
        QTest::addColumn<float>("minimum");
        QTest::addColumn<float>("maximum");
        QTest::addColumn<bool>("sign");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("signed, one decimal") << -20.0f << 20.0f << true << 1 << R"(^[-+]?[0-9]{1,2}(\.[0-9]{0,1})?$)";
        QTest::newRow("no sign, whole") << 0.0f << 50.0f << false << 0 << "^[0-9]{1,2}$";
        QTest::newRow("larger bound below zero") << -120.0f << 6.0f << true << 0 << "^[-+]?[0-9]{1,3}$";
        QTest::newRow("fraction bound") << 0.0f << 0.5f << false << 2 << R"(^[0-9]{1,1}(\.[0-9]{0,2})?$)";
        QTest::newRow("thousands") << 20.0f << 20000.0f << false << 0 << "^[0-9]{1,5}$";
    }

    void editorPattern()
    {
        QFETCH(float, minimum);
        QFETCH(float, maximum);
        QFETCH(bool, sign);
        QFETCH(int, precision);
        QFETCH(QString, pattern);
        Fixture f;
        // setEditPrecision comes after setEditable on purpose, since that order leaves the pattern
        // validator installed.
        f.dial->setRange(minimum, maximum).setShowSign(sign).setEditable(true).setEditPrecision(precision);
        const auto* validator = qobject_cast<const QRegularExpressionValidator*>(f.editor()->validator());
        QVERIFY(validator);
        QCOMPARE(validator->regularExpression().pattern(), pattern);
    }

    // The pattern limits the form of the text and not its size. "7." passes because the digits
    // after the point may number zero, and "123" fails because a bound of 20 allows two digits
    // before the point.
    void editorValidatorAcceptsTheRangeForm_data()
    {
        QTest::addColumn<bool>("sign");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("acceptable");
        QTest::newRow("negative with a decimal") << true << "-12.5" << true;
        QTest::newRow("explicit plus") << true << "+5" << true;
        QTest::newRow("trailing point") << true << "7." << true;
        QTest::newRow("two decimals") << true << "5.55" << false;
        QTest::newRow("three digits") << true << "123" << false;
        QTest::newRow("no minus without sign") << false << "-5" << false;
        QTest::newRow("letters") << true << "1e3" << false;
    }

    void editorValidatorAcceptsTheRangeForm()
    {
        QFETCH(bool, sign);
        QFETCH(QString, text);
        QFETCH(bool, acceptable);
        Fixture f;
        f.dial->setRange(-20, 20).setShowSign(sign).setEditable(true).setEditPrecision(1);
        // validate() takes the text and the cursor position by reference, so both have to be
        // variables.
        int position = 0;
        QCOMPARE(f.editor()->validator()->validate(text, position) == QValidator::Acceptable, acceptable);
    }

    // Here setEditable comes last, and the editor ends up with a number validator on the range
    // instead of a pattern. Of the two setters, the later call decides which validator is in
    // force.
    void editableInstallsANumberValidator()
    {
        Fixture f;
        f.dial->setRange(-20, 20).setEditPrecision(1).setEditable(true);
        const auto* validator = qobject_cast<const QDoubleValidator*>(f.editor()->validator());
        QVERIFY(validator);
        QCOMPARE(validator->bottom(), -20.0);
        QCOMPARE(validator->top(), 20.0);
        QCOMPARE(validator->decimals(), 1);
    }

    // A commit differs from other input in that it emits even when the value is unchanged. 99 is
    // clamped to 20 before it is emitted, while an empty text is no number and leaves 5 in place
    // without a signal.
    void editorCommit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("emitted");
        QTest::newRow("new value") << "-12.5" << -12.5f << 1;
        QTest::newRow("unchanged value still emits") << "5.0" << 5.0f << 1;
        QTest::newRow("clamped") << "99" << 20.0f << 1;
        QTest::newRow("not a number") << "" << 5.0f << 0;
    }

    void editorCommit()
    {
        QFETCH(QString, typed);
        QFETCH(float, value);
        QFETCH(int, emitted);
        Fixture f(0, 5);
        f.dial->setRange(-20, 20).setShowSign(true).setEditable(true).setNeutral(false);
        f.dial->setValue(5);
        // The right press opens the editor filled with the current value, with no plus sign even
        // though the sign is shown.
        press(f.dial.get(), QPointF(50, 50), Qt::RightButton);
        QLineEdit* editor = f.editor();
        QVERIFY(!editor->isHidden());
        QCOMPARE(editor->text(), QString("5"));
        QCOMPARE(editor->geometry(), QRect(5, 33, 90, 30));
        editor->setValidator(nullptr);  // the text goes in as if it had been typed
        editor->setText(typed);
        // QLineEdit does not emit returnPressed while its validator finds the text unacceptable,
        // which would hold back the empty row.
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(f.dial->value(), value);
        QCOMPARE(f.spy.count(), emitted);
        if (emitted)
            QCOMPARE(lastEmitted(f.spy), value);
        QVERIFY(editor->isHidden());
    }

    // Leaving the editor commits its text just as Return does. The second round leaves with an
    // empty text, which closes the editor but must not change the value or add a signal.
    void editorEndsWhenFocusLeaves()
    {
        QWidget window;
        auto* dial = new DialS1M5(&window);
        // A second focusable widget is needed, because the editor can lose the focus only if
        // something else can take it.
        auto* other = new QLineEdit(&window);
        dial->setGeometry(0, 0, 100, 100);
        other->setGeometry(0, 110, 100, 20);
        dial->setEditable(true).setEditPrecision(1);
        QSignalSpy spy(dial, &DialS1M5::valueChanged);
        window.show();
        window.activateWindow();
        // Focus is granted only inside an active window, so the test has to wait here before it
        // asks who has it.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        press(dial, QPointF(50, 50), Qt::RightButton);
        auto* editor = dial->findChild<QLineEdit*>();
        // Focus may arrive only after events have been handled, so the check is repeated for a
        // while instead of made once.
        QTRY_VERIFY(editor->hasFocus());
        editor->setText("7.5");
        // Keys and wheel do not reach the value while the editor is open.
        QVERIFY(!DialInput::wheel(dial, 120));
        QCOMPARE(dial->value(), 25.0f);
        other->setFocus();
        QTRY_VERIFY(editor->isHidden());
        QCOMPARE(dial->value(), 7.5f);
        QCOMPARE(spy.count(), 1);

        press(dial, QPointF(50, 50), Qt::RightButton);
        QTRY_VERIFY(editor->hasFocus());
        editor->setText("");
        other->setFocus();
        QTRY_VERIFY(editor->isHidden());
        QCOMPARE(spy.count(), 1);
    }

    // Return ends the edit and hands the focus back to the knob; losing the
    // focus that way must not commit the same text a second time.
    void editorReturnInAnActiveWindowCommitsOnce()
    {
        QWidget window;
        auto* dial = new DialS1M5(&window);
        dial->setGeometry(0, 0, 100, 100);
        dial->setEditable(true).setEditPrecision(1);
        QSignalSpy spy(dial, &DialS1M5::valueChanged);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        press(dial, QPointF(50, 50), Qt::RightButton);
        auto* editor = dial->findChild<QLineEdit*>();
        QTRY_VERIFY(editor->hasFocus());
        editor->setText("7.5");
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(editor->isHidden());
        // The focus has moved from the editor to the knob, which is the very step that could
        // trigger a second commit.
        QVERIFY(dial->hasFocus());
        QCOMPARE(dial->value(), 7.5f);
        // An unchanged value still emits on commit, so committing the same text twice would show
        // up as a count of 2.
        QCOMPARE(spy.count(), 1);
    }

    // Editing is off by default, and the editor that exists as a child of the knob must stay
    // hidden.
    void rightClickNeedsEditable()
    {
        Fixture f;
        press(f.dial.get(), QPointF(50, 50), Qt::RightButton);
        QVERIFY(f.editor()->isHidden());
    }

    // Runs the setters in chains and expects no signal from any of them, so code that loads
    // settings into a knob cannot be mistaken for the user. The final 3 is not a list entry, and
    // mode 2 keeps it as it is.
    void settersAreSilent()
    {
        Fixture f;
        DialS1M5& dial = *f.dial;
        dial.setValue(10).setDefault(12).setRange(-20, 20).setDragStep(2).setKeyStep(2).setWheelStep(2);
        dial.setDecimals(1).setSuffix("dB").setSizeText("+88dB").setShowText(false).setShowSign(true);
        dial.setShowPlusInfinity(true).setArcFromCenter(true).setNeutral(true).setInactiveColor(Qt::gray);
        dial.setBackgroundColor(Qt::black).setShowArc(false).setFont(QFont()).setEditable(true);
        dial.setEditPrecision(1).setEditFontScale(0.8).setEnabled(false).setEnabled(true);
        dial.setValueList(kRatios).setValueMode(1).setValue(8).setValueMode(2).setValue(3);
        QCOMPARE(f.spy.count(), 0);
        QCOMPARE(dial.value(), 3.0f);
    }

    // A refused list leaves the earlier one and its bounds of 1 and 4 untouched. NaN counts as not
    // ascending, since no comparison with it is true.
    void emptyOrUnorderedListsAreRefused()
    {
        DialS1M5 dial;
        dial.setValueList({ 1, 2, 4 });
        // Has to stand before the call that prints the warning. The test also fails if the
        // expected message never comes.
        QTest::ignoreMessage(QtWarningMsg, "DialS1M5::setValueList //value list is empty");
        dial.setValueList({});
        QTest::ignoreMessage(QtWarningMsg, "DialS1M5::setValueList //value list is not ascending");
        dial.setValueList({ 4, 2, 1 });
        QTest::ignoreMessage(QtWarningMsg, "DialS1M5::setValueList //value list is not ascending");
        dial.setValueList({ 1, std::nanf(""), 4 });
        QCOMPARE(dial.valueList(), QList<float>({ 1, 2, 4 }));
        QCOMPARE(dial.minimum(), 1.0f);
        QCOMPARE(dial.maximum(), 4.0f);
    }

    // Without entries there is nothing to step through, so wheel, drag and key leave 25 in place
    // and emit nothing, in mode 2 as well as in mode 1.
    void listModesIgnoreInputUntilTheyHaveAList()
    {
        for (int mode : { 1, 2 }) {
            Fixture f;
            f.dial->setValueMode(mode).setDefault(30);
            DialInput::wheel(f.dial.get(), 240);
            DialInput::drag(f.dial.get(), 40);
            QTest::keyClick(f.dial.get(), Qt::Key_Up);
            QCOMPARE(f.dial->value(), 25.0f);
            QCOMPARE(f.spy.count(), 0);
            QCOMPARE(f.dial->listIndex(), 0);
            // Mode 1 accepts a default only from its list, so without one it keeps 25. Mode 2
            // takes 30, which lies within the range of 0 to 50.
            QCOMPARE(f.dial->getDefault(), mode == 1 ? 25.0f : 30.0f);
        }
    }

    // Zero, a negative step and 51, which is wider than the span of 50, are all refused. The step
    // of 2 stays in force, so one notch leads from 25 to 27.
    void stepsMustFitTheRange()
    {
        Fixture f;
        f.dial->setWheelStep(2).setWheelStep(0).setWheelStep(-1).setWheelStep(51);
        DialInput::wheel(f.dial.get(), 120);
        QCOMPARE(f.dial->value(), 27.0f);
    }

    // The index was 4 and would point past the end of a list of two. It is brought back to the
    // last entry, 1, which lies at the end of the scale.
    void shorterListKeepsTheIndexInside()
    {
        Fixture f(1, 16);
        QCOMPARE(f.dial->listIndex(), 4);
        f.dial->setValueList({ 1, 2 });
        QCOMPARE(f.dial->listIndex(), 1);
        QCOMPARE(f.dial->scaleAngle(), 270.0f);
    }
};

QTEST_MAIN(TestDialS1M5)
#include "tst_dials1m5.moc"
