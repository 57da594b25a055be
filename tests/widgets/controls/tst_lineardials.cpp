/*
 * Checks two knob classes through their base DialBase: layout, text, angle, and how wheel, drag,
 * keys and double-click turn into values and reports. shownKnob() builds either class from its
 * name, so one test body serves rows for both, and class-specific steps are set after a cast.
 * Setters stay silent, and one input gesture gives at most one report, however many steps it
 * covers.
 */
#include "support/DialInput.h"
#include "widgets/controls/DialS1M1.h"
#include "widgets/controls/DialS1M3.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace DialInput;

namespace {

// A shown 100 x 100 knob of either linear class, range 0 to 50 at 25.
std::unique_ptr<DialBase> shownKnob(const QByteArray& kind, float value = 25)
{
    std::unique_ptr<DialBase> dial;
    // setValue() returns the knob itself by reference; taking its address gives back the pointer
    // from new.
    if (kind == "DialS1M1")
        dial.reset(&(new DialS1M1)->setValue(value));
    else
        dial.reset(&(new DialS1M3)->setValue(value));
    dial->resize(100, 100);
    // Lets show() run layout and event handling without putting a window on the screen.
    dial->setAttribute(Qt::WA_DontShowOnScreen);
    dial->show();
    return dial;
}

void addBothKinds()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("DialS1M1") << QByteArray("DialS1M1");
    QTest::newRow("DialS1M3") << QByteArray("DialS1M3");
}

} // namespace

class TestLinearDials : public QObject
{
    Q_OBJECT

private slots:
    void paintedLayout_data() { addBothKinds(); }

    void paintedLayout()
    {
        QFETCH(QByteArray, kind);
        auto dial = shownKnob(kind);
        dial->resize(100, 60);
        // The knob is a centred square fitted to the shorter side: 60 less a margin of 4 on both
        // sides is 52, and (100 - 52) / 2 puts it at x 24. At a width of 40 the margin is 3, which
        // gives 34.
        QCOMPARE(dial->knobRect(), QRect(24, 4, 52, 52));
        dial->resize(40, 100);
        QCOMPARE(dial->knobRect(), QRect(3, 33, 34, 34));
    }

    void valueText_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<bool>("minusInfinity");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 12.0f << false << "12";
        QTest::newRow("no decimals") << -3.4f << false << "-3";
        QTest::newRow("minimum") << -20.0f << false << "-20";
        QTest::newRow("minus infinity at the minimum") << -20.0f << true << "-∞";
        QTest::newRow("minus infinity only at the minimum") << -19.0f << true << "-19";
    }

    void valueText()
    {
        QFETCH(float, value);
        QFETCH(bool, minusInfinity);
        QFETCH(QString, text);
        DialS1M1 disc;
        // The range must be set before the value: -20 lies outside the default range of 0 to 50
        // and would be ignored.
        disc.setRange(-20, 20).setShowMinusInfinity(minusInfinity).setValue(value);
        QCOMPARE(disc.valueText(), text);
        DialS1M3 ring;
        ring.setRange(-20, 20).setShowMinusInfinity(minusInfinity).setValue(value);
        QCOMPARE(ring.valueText(), text);
    }

    void setValueOutsideTheRangeIsIgnored()
    {
        DialS1M1 dial;
        // Unlike a clamping setter, this one drops 51 and -1 whole and keeps 10.
        dial.setValue(10).setValue(51).setValue(-1);
        QCOMPARE(dial.value(), 10.0f);
        dial.setRange(30, 40);
        QCOMPARE(dial.value(), 10.0f);   // the range leaves the value alone
        // The default does follow the range: 25 is no longer inside and becomes 30.
        QCOMPARE(dial.defaultValue(), 30.0f);
        // The value 10 now lies below the minimum of 30, and the angle stops at 0 instead of going
        // negative.
        QCOMPARE(dial.scaleAngle(), 0.0f);
        // A reversed range is ignored, so the minimum stays 30.
        dial.setRange(40, 30);
        QCOMPARE(dial.minimum(), 30.0f);
        dial.setRange(30, 30).setValue(30);
        QCOMPARE(dial.scaleAngle(), 0.0f);   // no span, no division
    }

    void scaleAngle()
    {
        DialS1M3 dial;
        // The full sweep is 270 degrees: 25 of 50 is half of it, 135. Below, 5 in -10 to 10 is 15
        // / 20 of it, 202.5.
        QCOMPARE(dial.scaleAngle(), 135.0f);
        dial.setRange(-10, 10).setValue(5);
        QCOMPARE(dial.scaleAngle(), 202.5f);
    }

    void wheel_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<int>("delta");
        QTest::addColumn<float>("value");
        // DialS1M1 turns by its wheel step (3 here), DialS1M3 by one unit.
        QTest::newRow("DialS1M1 one notch") << QByteArray("DialS1M1") << 120 << 28.0f;
        QTest::newRow("DialS1M1 half a notch") << QByteArray("DialS1M1") << 60 << 25.0f;
        // Ten notches of 3 would take 25 to -5, so the value stops at 0.
        QTest::newRow("DialS1M1 clamped") << QByteArray("DialS1M1") << -1200 << 0.0f;
        QTest::newRow("DialS1M3 one notch") << QByteArray("DialS1M3") << 120 << 26.0f;
        QTest::newRow("DialS1M3 half a notch") << QByteArray("DialS1M3") << -60 << 25.0f;
        QTest::newRow("DialS1M3 two down") << QByteArray("DialS1M3") << -240 << 23.0f;
    }

    void wheel()
    {
        QFETCH(QByteArray, kind);
        QFETCH(int, delta);
        QFETCH(float, value);
        auto dial = shownKnob(kind);
        // Null for a DialS1M3, which then keeps its one unit per notch.
        if (auto* disc = qobject_cast<DialS1M1*>(dial.get()))
            disc->setWheelStep(3);
        QSignalSpy spy(dial.get(), &DialBase::valueChanged);
        // The namespace is needed because the slot wheel() of this class hides the helper of that
        // name; drag() and doubleClick() need it for the same reason.
        QVERIFY(DialInput::wheel(dial.get(), delta));
        QCOMPARE(dial->value(), value);
        QCOMPARE(spy.count(), value == 25.0f ? 0 : 1);
    }

    void drag_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<int>("button");
        QTest::addColumn<double>("up");
        QTest::addColumn<float>("value");
        // The rows fit one step per 5 units of travel, with the remainder dropped. With a drag
        // step of 2, 12 up is two steps and gives 29, 5 down is one step and gives 23, and 4 down
        // is none.
        QTest::newRow("DialS1M1 up") << QByteArray("DialS1M1") << int(Qt::LeftButton) << 12.0 << 29.0f;
        QTest::newRow("DialS1M1 any button") << QByteArray("DialS1M1") << int(Qt::RightButton) << -5.0 << 23.0f;
        QTest::newRow("DialS1M1 clamped") << QByteArray("DialS1M1") << int(Qt::LeftButton) << 100.0 << 50.0f;
        QTest::newRow("DialS1M3 up") << QByteArray("DialS1M3") << int(Qt::MiddleButton) << 10.0 << 29.0f;
        QTest::newRow("DialS1M3 under a step") << QByteArray("DialS1M3") << int(Qt::LeftButton) << -4.0 << 25.0f;
    }

    void drag()
    {
        QFETCH(QByteArray, kind);
        QFETCH(int, button);
        QFETCH(double, up);
        QFETCH(float, value);
        auto dial = shownKnob(kind);
        if (auto* disc = qobject_cast<DialS1M1*>(dial.get()))
            disc->setDragStep(2);
        else
            static_cast<DialS1M3*>(dial.get())->setDragStep(2);
        QSignalSpy spy(dial.get(), &DialBase::valueChanged);
        DialInput::drag(dial.get(), up, Qt::MouseButton(button));
        QCOMPARE(dial->value(), value);
        // Travel over several steps still makes one report, also when the value is clamped.
        QCOMPARE(spy.count(), value == 25.0f ? 0 : 1);
    }

    void pressOutsideTheKnobDoesNotDrag()
    {
        auto dial = shownKnob("DialS1M3");
        dial->resize(200, 100);
        QSignalSpy spy(dial.get(), &DialBase::valueChanged);
        // The knob is centred in the 200 wide widget, so x 10 is left of it. The move of 50 up
        // would otherwise be enough for several steps.
        press(dial.get(), QPointF(10, 50));
        moveTo(dial.get(), QPointF(10, 0));
        QCOMPARE(spy.count(), 0);
    }

    void keys_data()
    {
        addBothKinds();
    }

    void keys()
    {
        QFETCH(QByteArray, kind);
        auto dial = shownKnob(kind, 49);
        QSignalSpy spy(dial.get(), &DialBase::valueChanged);
        // From 49 this reaches the maximum, so the next key has no room left and must not report.
        QTest::keyClick(dial.get(), Qt::Key_Up);
        QTest::keyClick(dial.get(), Qt::Key_Right);   // clamped: nothing
        QTest::keyClick(dial.get(), Qt::Key_Space);
        QCOMPARE(dial->value(), 50.0f);
        QCOMPARE(spy.count(), 1);
        QTest::keyClick(dial.get(), Qt::Key_Down);
        QTest::keyClick(dial.get(), Qt::Key_Left);
        QCOMPARE(dial->value(), 48.0f);
        // One report for the step up to 50 and two for the steps down to 48.
        QCOMPARE(spy.count(), 3);
    }

    void doubleClick_data() { addBothKinds(); }

    void doubleClick()
    {
        QFETCH(QByteArray, kind);
        auto dial = shownKnob(kind);
        QSignalSpy spy(dial.get(), &DialBase::valueChanged);
        DialInput::doubleClick(dial.get());   // already at the default 25
        QCOMPARE(spy.count(), 0);
        QTest::keyClick(dial.get(), Qt::Key_Up);
        DialInput::doubleClick(dial.get());
        QCOMPARE(dial->value(), 25.0f);
        // The key and the return to 25 report once each; the double-click at the default added
        // none.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.last().at(0).toFloat(), 25.0f);
    }

    void settersAreSilent()
    {
        DialS1M1 disc;
        QSignalSpy discSpy(&disc, &DialBase::valueChanged);
        // setDefault(2) changes only the target of a double-click; the value stays 3, as checked
        // below.
        disc.setRange(-10, 10).setValue(3).setDefault(2).setDragStep(2).setWheelStep(2);
        disc.setBackgroundColor(Qt::black).setBorderColor(Qt::gray).setArcFromCenter(true);
        disc.setShowArc(false).setShowText(false).setShowMinusInfinity(true).setFont(QFont());
        QCOMPARE(discSpy.count(), 0);
        QCOMPARE(disc.value(), 3.0f);

        DialS1M3 ring;
        QSignalSpy ringSpy(&ring, &DialBase::valueChanged);
        ring.setRange(-10, 10).setValue(-3).setDefault(2).setDragStep(2).setBackgroundColor(Qt::black);
        ring.setBorderColor(Qt::gray).setArcFromCenter(true).setShowText(false).setShowMinusInfinity(true);
        ring.setFont(QFont());
        QCOMPARE(ringSpy.count(), 0);
        QCOMPARE(ring.value(), -3.0f);
    }

    void stepsMustFitTheRange()
    {
        auto dial = shownKnob("DialS1M1");
        auto* disc = static_cast<DialS1M1*>(dial.get());
        // A step must be above 0 and no larger than the span of 50. 0, 50.5 and -1 are ignored,
        // which leaves the wheel step at 4 and the drag step at 5.
        disc->setWheelStep(4).setWheelStep(0).setWheelStep(50.5f).setDragStep(5).setDragStep(-1);
        DialInput::wheel(disc, 120);
        QCOMPARE(disc->value(), 29.0f);
        // 5 units of travel are one drag step: 29 + 5 is 34.
        DialInput::drag(disc, 5);
        QCOMPARE(disc->value(), 34.0f);
    }
};

QTEST_MAIN(TestLinearDials)
#include "tst_lineardials.moc"
