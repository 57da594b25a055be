/*
 * Drives a shown pan slider with synthetic mouse, wheel and key events, then compares its value,
 * the text in its box and the number of valueChanged reports. Values run from 0 to 200 with 100 as
 * the centre, so the text is the distance from 100 behind an L or an R. init() builds a new slider
 * for each test row and cleanup() drops it, so no row sees state left by another. The _data slots
 * fill the tables that the slots of the same name fetch.
 */
#include "support/Screenshot.h"
#include "widgets/controls/HSliderS1M1.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QValidator>

// The pan slider: texts, typed positions, groove clicks, the half-speed drag,
// wheel, keys and double-click.
class TestHSliderS1M1 : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<HSliderS1M1> mSlider;
    // A child owned by the slider, so the pointer is valid only between init() and cleanup().
    QLineEdit* mBox = nullptr;

    // Groove (4, 4, 192, 12) at 200 x 40; the handle is 15.36 wide.
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 40;
    // Middle of the groove, which spans y 4 to 16; the tests use y 30 for a point below it.
    static constexpr int kGrooveY = 10;

    // x is in widget coordinates and includes the groove's offset of 4: x 52 is 48 pixels into the
    // groove.
    void clickAt(int x, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(mSlider.get(), button, {}, QPoint(x, kGrooveY));
        QTest::mouseRelease(mSlider.get(), button, {}, QPoint(x, kGrooveY));
    }

    // Groove start, plus the value's share of the handle's free travel, plus half a handle. At 100
    // that is 4 + 0.5 * 176.64 + 7.68, about 100. The result holds for the current value only, so
    // ask again after a change.
    int handleCentre() const
    {
        return int(4 + (mSlider->value() / 200) * (192 - 15.36) + 7.68);
    }

private slots:
    // Qt Test runs this before every row and skips the row when a check here fails, so the tests
    // can use mBox without testing it for null.
    void init()
    {
        mSlider = std::make_unique<HSliderS1M1>();
        mSlider->resize(kWidth, kHeight);
        mSlider->show();
        // Showing can be asynchronous; without the wait, focus and key steps could run before the
        // window is up.
        QVERIFY(QTest::qWaitForWindowExposed(mSlider.get()));
        mBox = mSlider->findChild<QLineEdit*>();
        QVERIFY(mBox);
    }

    void cleanup() { mSlider.reset(); }

    void startsCentred()
    {
        QCOMPARE(mSlider->value(), 100.0f);
        QCOMPARE(mBox->text(), QString("C"));
        // A second slider that was never resized shows the size the constructor gives.
        QCOMPARE(HSliderS1M1().size(), QSize(38, 19));
    }

    // Below 100 the text is L and 100 - value, above it R and value - 100: 87.5 gives L12.5 and
    // 199 gives R99. The two ends drop the number, and values outside the range are clamped before
    // they are stored.
    void texts_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("stored");
        QTest::newRow("left end") << 0.0f << "L" << 0.0f;
        QTest::newRow("right end") << 200.0f << "R" << 200.0f;
        QTest::newRow("L50") << 50.0f << "L50" << 50.0f;
        QTest::newRow("R99") << 199.0f << "R99" << 199.0f;
        QTest::newRow("half a step right") << 100.5f << "R0.5" << 100.5f;
        QTest::newRow("L12.5") << 87.5f << "L12.5" << 87.5f;
        QTest::newRow("below the range") << -10.0f << "L" << 0.0f;
        QTest::newRow("above the range") << 1000.0f << "R" << 200.0f;
    }
    void texts()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QFETCH(float, stored);
        QSignalSpy spy(mSlider.get(), &HSliderS1M1::valueChanged);
        mSlider->setValue(value, false);
        QCOMPARE(mBox->text(), text);
        QCOMPARE(mSlider->value(), stored);
        QCOMPARE(spy.count(), 0);
        // No row stores 100, so this is a real change and must report once. The same call repeated
        // below changes nothing and must stay silent.
        mSlider->setValue(100, true);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(mBox->text(), QString("C"));
        mSlider->setValue(100, true);
        QCOMPARE(spy.count(), 1);
    }

    void typedPositions_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<float>("value");
        QTest::newRow("L") << "L" << 0.0f;
        QTest::newRow("R") << "R" << 200.0f;
        QTest::newRow("L50") << "L50" << 50.0f;
        QTest::newRow("R99") << "R99" << 199.0f;
        QTest::newRow("R1") << "R1" << 101.0f;
    }
    void typedPositions()
    {
        QFETCH(QString, typed);
        QFETCH(float, value);
        QSignalSpy spy(mSlider.get(), &HSliderS1M1::valueChanged);
        mBox->setFocus();
        // With everything selected the first key replaces the old text; otherwise the keys would
        // be added to the C already there.
        mBox->selectAll();
        QTest::keyClicks(mBox, typed);
        QTest::keyClick(mBox, Qt::Key_Return);
        QCOMPARE(mSlider->value(), value);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toFloat(), value);
        // Return commits the text and gives up the focus, which is why the box is focused again
        // before C is typed.
        QVERIFY(!mBox->hasFocus());
        QCOMPARE(mBox->text(), typed);
        // Back to the centre by typing C.
        mBox->setFocus();
        mBox->selectAll();
        QTest::keyClicks(mBox, "C");
        QTest::keyClick(mBox, Qt::Key_Return);
        QCOMPARE(mSlider->value(), 100.0f);
        QCOMPARE(spy.count(), 2);
    }

    void validator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("acceptable");
        QTest::newRow("C") << "C" << true;
        QTest::newRow("L") << "L" << true;
        QTest::newRow("R7") << "R7" << true;
        QTest::newRow("L99") << "L99" << true;
        // Numbers run from 1 to 99 without a leading zero. The ends are written as a bare L or R,
        // so L0 and L100 are both refused.
        QTest::newRow("L0") << "L0" << false;
        QTest::newRow("L100") << "L100" << false;
        QTest::newRow("R05") << "R05" << false;
        QTest::newRow("X") << "X" << false;
        QTest::newRow("C1") << "C1" << false;
        QTest::newRow("lower case") << "l5" << false;
    }
    void validator()
    {
        QFETCH(QString, text);
        QFETCH(bool, acceptable);
        int position = 0;
        QCOMPARE(mBox->validator()->validate(text, position) == QValidator::Acceptable, acceptable);
        mBox->clear();
        mBox->setFocus();
        QTest::keyClicks(mBox, text);
        // A refused text must also be impossible to type: C1 stops at C. An Intermediate answer
        // would pass the check above, but QLineEdit would keep the character and this comparison
        // would fail.
        QCOMPARE(mBox->text() == text, acceptable);
    }

    void emptiedBoxGetsTheTextBack()
    {
        mSlider->setValue(40, false);
        mBox->setFocus();
        mBox->clear();
        // Return on an empty box neither commits nor restores anything; the text for 40, which is
        // L60, comes back only when the focus leaves.
        QTest::keyClick(mBox, Qt::Key_Return);
        QCOMPARE(mBox->text(), QString());
        mBox->clearFocus();
        QCOMPARE(mBox->text(), QString("L60"));
        QCOMPARE(mSlider->value(), 40.0f);
    }

    // The value is the share of the 192 pixel groove times 200: x 52 gives 48 / 192, so 50. x 10
    // lies 3.1 % in and snaps to 0, while x 14 lies 5.2 % in, escapes the snap and turns 10.4 into
    // 10.
    void grooveClicks_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<float>("value");
        QTest::newRow("left 5 % snaps to L") << 10 << 0.0f;
        QTest::newRow("right 5 % snaps to R") << 190 << 200.0f;
        QTest::newRow("quarter") << 52 << 50.0f;
        QTest::newRow("just inside the snap") << 14 << 10.0f;
        QTest::newRow("left end") << 4 << 0.0f;
    }
    void grooveClicks()
    {
        QFETCH(int, x);
        QFETCH(float, value);
        QSignalSpy spy(mSlider.get(), &HSliderS1M1::valueChanged);
        clickAt(x);
        QCOMPARE(mSlider->value(), value);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(mBox->text(), mSlider->textOf(value));
    }

    void clicksElsewhereDoNothing()
    {
        QSignalSpy spy(mSlider.get(), &HSliderS1M1::valueChanged);
        clickAt(52, Qt::RightButton);
        // Below the groove, so even the left button has no effect.
        QTest::mouseClick(mSlider.get(), Qt::LeftButton, {}, QPoint(52, 30));
        // A press on the handle does not move it.
        clickAt(handleCentre());
        QCOMPARE(spy.count(), 0);
        QCOMPARE(mSlider->value(), 100.0f);
    }

    void dragMovesAtHalfSpeed()
    {
        QSignalSpy spy(mSlider.get(), &HSliderS1M1::valueChanged);
        const int start = handleCentre();
        QTest::mousePress(mSlider.get(), Qt::LeftButton, {}, QPoint(start, kGrooveY));
        // 10 / 192 * 200 is 10.4, which ends as 110; the move to start - 20 gives 89.6 and ends as
        // 90, so the second move carries no rounding over from the first.
        QTest::mouseMove(mSlider.get(), QPoint(start + 20, kGrooveY));
        // 20 pixels of mouse travel are 10 pixels of groove: 10 / 192 of the range.
        QCOMPARE(mSlider->value(), 110.0f);
        QTest::mouseMove(mSlider.get(), QPoint(start - 20, kGrooveY));
        QCOMPARE(mSlider->value(), 90.0f);
        QTest::mouseMove(mSlider.get(), QPoint(0, kGrooveY));
        // About 400 pixels left of the press count as 200 of groove, more than the whole range, so
        // the value stops at 0.
        QTest::mouseMove(mSlider.get(), QPoint(-300, kGrooveY));
        QCOMPARE(mSlider->value(), 0.0f);
        QTest::mouseRelease(mSlider.get(), Qt::LeftButton, {}, QPoint(-300, kGrooveY));
        // The number of reports during the drag is not fixed here; what counts is that a move
        // after the release adds none.
        const int emitted = spy.count();
        QTest::mouseMove(mSlider.get(), QPoint(150, kGrooveY));
        QCOMPARE(spy.count(), emitted);
        QCOMPARE(mBox->text(), QString("L"));
    }

    void wheelKeysAndDoubleClick()
    {
        QSignalSpy spy(mSlider.get(), &HSliderS1M1::valueChanged);
        // Sends the event straight to the slider. sendEvent() returns after delivery, so an event
        // on the stack is enough and the value can be checked at once.
        auto wheel = [&](int delta) {
            QWheelEvent event(QPointF(50, 10), mSlider->mapToGlobal(QPointF(50, 10)), QPoint(), QPoint(0, delta),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(mSlider.get(), &event);
        };
        // Only the sign of the delta counts: three notches move one step, and so does -15. Turning
        // up moves towards L.
        wheel(360);
        QCOMPARE(mSlider->value(), 99.0f);
        wheel(-15);
        QCOMPARE(mSlider->value(), 100.0f);
        QTest::keyClick(mSlider.get(), Qt::Key_Up);
        QCOMPARE(mSlider->value(), 99.0f);
        QTest::keyClick(mSlider.get(), Qt::Key_Right);
        QTest::keyClick(mSlider.get(), Qt::Key_Down);
        QCOMPARE(mSlider->value(), 101.0f);
        QCOMPARE(mBox->text(), QString("R1"));
        QTest::keyClick(mSlider.get(), Qt::Key_A);
        // Two wheel turns plus Up, Right and Down make five reports; the A key adds none.
        QCOMPARE(spy.count(), 5);
        // Works with the right button and below the groove too, unlike a single click.
        QTest::mouseDClick(mSlider.get(), Qt::RightButton, {}, QPoint(50, 30));
        QCOMPARE(mSlider->value(), 100.0f);
        QCOMPARE(spy.count(), 6);
        // At the ends the wheel and keys stay put and report nothing.
        mSlider->setValue(0, false);
        wheel(120);
        QTest::keyClick(mSlider.get(), Qt::Key_Left);
        mSlider->setValue(200, false);
        wheel(-120);
        QTest::keyClick(mSlider.get(), Qt::Key_Down);
        QCOMPARE(spy.count(), 6);
        QCOMPARE(mSlider->value(), 200.0f);
    }

    void screenshots()
    {
        for (float value : { 0.0f, 60.0f, 100.0f, 187.5f }) {
            mSlider->setValue(value, false);
            saveScreenshot(mSlider.get(), QString("pan_%1").arg(value));
        }
        // Twice the default 38 x 19, to show the drawing at another scale.
        mSlider->resize(76, 38);
        saveScreenshot(mSlider.get(), "pan_large");
        QVERIFY(!mSlider->grab().isNull());
    }
};

QTEST_MAIN(TestHSliderS1M1)
#include "tst_hsliders1m1.moc"
