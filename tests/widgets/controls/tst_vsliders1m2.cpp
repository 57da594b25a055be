/*
 * Drives a fader through its slider, its text box and its setters, and checks that value, shown
 * text and number of valueChanged signals agree. The slider counts half decibels down from the
 * maximum, so the default range of 0 to -30 is 0 to -60 there. A change made by the user is
 * reported once, while setValue() reports nothing. init() shows a new fader for each case, since
 * keys and focus need a window, and attaches the spy last, so that counts start at zero.
 */
#include "support/FaderInput.h"
#include "support/Screenshot.h"
#include "widgets/controls/VSliderS1M2.h"

#include <QSignalSpy>

#include <cmath>
#include <limits>
#include <memory>

using namespace FaderInput;

// The banded fader: half, whole and two-decibel steps by band, its texts, the
// typing correction, and owners' values placed on the band grid.
class TestVSliderS1M2 : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<VSliderS1M2> mFader;
    // Watches mFader, so it is created after it and released before it.
    std::unique_ptr<QSignalSpy> mSpy;

    QString text() const { return box(mFader.get())->text(); }

private slots:
    void init()
    {
        mFader = std::make_unique<VSliderS1M2>();
        mFader->resize(40, 240);
        mFader->show();
        QVERIFY(QTest::qWaitForWindowExposed(mFader.get()));
        mSpy = std::make_unique<QSignalSpy>(mFader.get(), &VSliderS1M2::valueChanged);
    }

    void cleanup()
    {
        mSpy.reset();
        mFader.reset();
    }

    void construction()
    {
        QCOMPARE(text(), QString("0"));
        QCOMPARE(mFader->value(), 0.0f);
        // -30 decibels in half steps: -30 x 2 = -60.
        QCOMPARE(slider(mFader.get())->minimum(), -60);
        QCOMPARE(slider(mFader.get())->maximum(), 0);
    }

    // The steps are 0.5 down to -10, 1 down to -20 and 2 below that. On a threshold the direction
    // decides: from -10 it is 1 going down but 0.5 going up.
    void bandSteps_data()
    {
        QTest::addColumn<float>("start");
        QTest::addColumn<int>("delta");
        QTest::addColumn<float>("result");
        QTest::addColumn<QString>("shown");
        QTest::newRow("down from 0") << 0.0f << -120 << -0.5f << "-0.5";
        QTest::newRow("down from -9.5") << -9.5f << -120 << -10.0f << "-10";
        QTest::newRow("down from -10") << -10.0f << -120 << -11.0f << "-11";
        QTest::newRow("down from -19") << -19.0f << -120 << -20.0f << "-20";
        QTest::newRow("down from -20") << -20.0f << -120 << -22.0f << "-22";
        QTest::newRow("down from -28") << -28.0f << -120 << -30.0f << "-30";
        QTest::newRow("down from -30 stays") << -30.0f << -120 << -30.0f << "-30";
        QTest::newRow("up from -30") << -30.0f << 120 << -28.0f << "-28";
        QTest::newRow("up from -22") << -22.0f << 120 << -20.0f << "-20";
        QTest::newRow("up from -20") << -20.0f << 120 << -19.0f << "-19";
        QTest::newRow("up from -11") << -11.0f << 120 << -10.0f << "-10";
        QTest::newRow("up from -10") << -10.0f << 120 << -9.5f << "-9.5";
        QTest::newRow("up from -3") << -3.0f << 120 << -2.5f << "-2.5";
        QTest::newRow("up from -0.5") << -0.5f << 120 << 0.0f << "0";
        QTest::newRow("up from 0 stays") << 0.0f << 120 << 0.0f << "0";
        // All notches of one event use the step of the band they start in: 3 x 0.5 = 1.5, so -10
        // becomes -8.5.
        QTest::newRow("three notches by the start band") << -10.0f << 360 << -8.5f << "-8.5";
        // The threshold at -20 is crossed without a change of step: -19 - 3 x 1 = -22. Notch by
        // notch it would be -20, -22, -24.
        QTest::newRow("three notches down from -19") << -19.0f << -360 << -22.0f << "-22";
        QTest::newRow("ten notches by the start band") << -12.0f << -1200 << -22.0f << "-22";
        // -12 - 30 x 1 = -42 lies below the range and ends at -30.
        QTest::newRow("far down ends at the minimum") << -12.0f << -3600 << -30.0f << "-30";
        // A full notch is 120; 60 is less than one step and moves nothing.
        QTest::newRow("half a notch does nothing") << -12.0f << -60 << -12.0f << "-12";
    }
    void bandSteps()
    {
        QFETCH(float, start);
        QFETCH(int, delta);
        QFETCH(float, result);
        QFETCH(QString, shown);
        mFader->setValue(start);
        QCOMPARE(mSpy->count(), 0);
        wheel(slider(mFader.get()), delta);
        QCOMPARE(mFader->value(), result);
        QCOMPARE(text(), shown);
        // At an end of the range the value does not change, and then there is no signal either.
        QCOMPARE(mSpy->count(), result == start ? 0 : 1);
        // One key step is one wheel notch.
        mFader->setValue(start);
        mSpy->clear();
        const int direction = delta > 0 ? 1 : -1;
        // A key makes one step, so rows of several notches or of half a notch have no key to
        // compare with.
        if (std::abs(delta) == 120) {
            QTest::keyClick(slider(mFader.get()), direction > 0 ? Qt::Key_Up : Qt::Key_Down);
            QCOMPARE(mFader->value(), result);
            mFader->setValue(start);
            // Right counts as up and left as down.
            QTest::keyClick(slider(mFader.get()), direction > 0 ? Qt::Key_Right : Qt::Key_Left);
            QCOMPARE(mFader->value(), result);
        }
    }

    void swallowedKeysAndDoubleClick()
    {
        mFader->setValue(-12).setDefault(-6);
        QSlider* s = slider(mFader.get());
        // A plain QSlider would jump to an end or by a page on these keys.
        for (Qt::Key key : { Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown })
            QTest::keyClick(s, key);
        QCOMPARE(mFader->value(), -12.0f);
        QTest::mouseDClick(s, Qt::LeftButton, {}, s->rect().center());
        QCOMPARE(mFader->value(), -6.0f);
        // Whole values above -10 are shown with a decimal, those from -10 down without; 0 is plain
        // "0".
        QCOMPARE(text(), QString("-6.0"));
        QCOMPARE(mSpy->count(), 1);
        QCOMPARE(mSpy->first().first().toFloat(), -6.0f);
    }

    void setValuePlacesOwnersValuesOnTheGrid_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<float>("placed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("-9.5") << -9.5f << -9.5f << "-9.5";
        QTest::newRow("-3 with its decimal") << -3.0f << -3.0f << "-3.0";
        QTest::newRow("-12") << -12.0f << -12.0f << "-12";
        QTest::newRow("below the minimum") << -45.0f << -30.0f << "-30";
        QTest::newRow("far below") << -1e9f << -30.0f << "-30";
        QTest::newRow("above the maximum") << 5.0f << 0.0f << "0";
        // -20 and -22 are equally near to -21; the lower one is taken, as it is for -25.
        QTest::newRow("odd in the two-dB band") << -21.0f << -22.0f << "-22";
        QTest::newRow("-25 goes down to -26") << -25.0f << -26.0f << "-26";
        QTest::newRow("fraction in the whole band") << -12.4f << -12.0f << "-12";
        // Values between the stops go to the nearest one, here the half at -9.5 and not the whole
        // at -9.
        QTest::newRow("near a half") << -9.3f << -9.5f << "-9.5";
        QTest::newRow("just below the first threshold") << -10.2f << -10.0f << "-10";
        // Placed straight on the two-decibel stops: -20 is 0.6 away and -22 is 1.4. Rounding to
        // -21 first would end at -22.
        QTest::newRow("just below the second threshold") << -20.6f << -20.0f << "-20";
        // An infinite value is clamped like others, and is shown as a number because the infinity
        // text is not switched on here.
        QTest::newRow("minus infinity") << -std::numeric_limits<float>::infinity() << -30.0f << "-30";
    }
    void setValuePlacesOwnersValuesOnTheGrid()
    {
        QFETCH(float, value);
        QFETCH(float, placed);
        QFETCH(QString, shown);
        mFader->setValue(value);
        QCOMPARE(mFader->value(), placed);
        QCOMPARE(text(), shown);
        QCOMPARE(mSpy->count(), 0);
        // The next nudge is one step from there, not a jump.
        wheel(slider(mFader.get()), 120);
        // 2 is the largest step there is. At the maximum the wheel does nothing and the difference
        // is 0.
        QVERIFY(mFader->value() - placed <= 2.0f);
    }

    // NaN compares false with both limits, so clamping cannot catch it. It has to be refused, and
    // the last value stays.
    void setValueKeepsTheValueOnNaN()
    {
        mFader->setValue(-14);
        mFader->setValue(std::numeric_limits<float>::quiet_NaN());
        QCOMPARE(mFader->value(), -14.0f);
        QCOMPARE(text(), QString("-14"));
    }

    // Typed text is trimmed while it is entered, and what is left is placed on the grid. So "-9.3"
    // loses its 3 and gives -9, where setValue() would round to -9.5, while "-21" stays as typed
    // and then goes to -22.
    void typing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("-21 selects -22") << "-21" << -22.0f << "-22";
        QTest::newRow("-9.3 selects -9") << "-9.3" << -9.0f << "-9.0";
        QTest::newRow("-35 is trimmed to -3") << "-35" << -3.0f << "-3.0";
        QTest::newRow("-12.5 becomes -12") << "-12.5" << -12.0f << "-12";
        QTest::newRow("-4.5") << "-4.5" << -4.5f << "-4.5";
        // +5 lies above the maximum of 0. Nothing of it is left, so it counts as an empty box.
        QTest::newRow("+5 is trimmed away") << "+5" << -15.0f << "-15";
        QTest::newRow("minus infinity") << QString::fromUtf8("-∞") << -30.0f << QString::fromUtf8("-∞");
        QTest::newRow("plus infinity") << QString::fromUtf8("+∞") << 0.0f << "0";
        QTest::newRow("empty keeps the value") << "" << -15.0f << "-15";
    }
    void typing()
    {
        QFETCH(QString, typed);
        QFETCH(float, value);
        QFETCH(QString, shown);
        mFader->setShowMinusInfinity(true).setValue(-15);
        type(mFader.get(), typed);
        QCOMPARE(mFader->value(), value);
        QCOMPARE(text(), shown);
        // The start value is -15, so rows that end there must send no signal.
        QCOMPARE(mSpy->count(), value == -15.0f ? 0 : 1);
        // A finished entry gives up the focus.
        QVERIFY(!box(mFader.get())->hasFocus());
    }

    // Looks at the box during typing, before the entry is finished. Halves are the one fraction
    // allowed above -10, and from there down no point is accepted. A lone minus has to stay, or no
    // negative number could be begun.
    void typingCorrection_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::newRow("-9.3 leaves -9.") << "-9.3" << "-9.";
        QTest::newRow("-35 leaves -3") << "-35" << "-3";
        QTest::newRow("-12. leaves -12") << "-12." << "-12";
        QTest::newRow("-2.5 stays") << "-2.5" << "-2.5";
        QTest::newRow("lone minus stays") << "-" << "-";
    }
    void typingCorrection()
    {
        QFETCH(QString, typed);
        QFETCH(QString, left);
        QLineEdit* edit = box(mFader.get());
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        // The characters arrive one by one, so the correction runs after each of them.
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), left);
        QCOMPARE(mSpy->count(), 0);
    }

    void emptiedBoxGetsTheValueBack()
    {
        mFader->setValue(-7.5);
        QLineEdit* edit = box(mFader.get());
        edit->setFocus();
        edit->clear();
        // Leaving the box finishes the entry. An empty one restores the text and reports nothing,
        // as the value did not change.
        edit->clearFocus();
        QCOMPARE(text(), QString("-7.5"));
        QCOMPARE(mSpy->count(), 0);
    }

    void offGridPositionsShowNothing()
    {
        mFader->setValue(-12);
        // -12.5 and -23 lie between the stops of their bands.
        for (int position : { -25, -46 }) {
            slider(mFader.get())->setValue(position);
            QCOMPARE(text(), QString("-12"));
        }
        QCOMPARE(mSpy->count(), 0);
        // Position -44 is -22 decibels, a stop of the two-decibel band, so this move is taken and
        // reported.
        slider(mFader.get())->setValue(-44);
        QCOMPARE(text(), QString("-22"));
        QCOMPARE(mSpy->count(), 1);
    }

    void otherBands()
    {
        // Maximum, the two thresholds, minimum. Positions count from the maximum, so the slider's
        // minimum is (-60 - 6) x 2 = -132. Values above 0 are shown with a plus.
        mFader->setRange(6, 0, -40, -60).setShowMinusInfinity(true).setValue(3.5);
        QCOMPARE(text(), QString("+3.5"));
        QCOMPARE(slider(mFader.get())->minimum(), -132);
        // Clamped to -60. The minimum is shown as minus infinity once that is switched on, but the
        // value stays a number: one step of 2 up from it is -58.
        mFader->setValue(-70);
        QCOMPARE(text(), QString::fromUtf8("-∞"));
        wheel(slider(mFader.get()), 120);
        QCOMPARE(mFader->value(), -58.0f);
        // Has to come before the call. The case fails if the warning does not appear.
        QTest::ignoreMessage(QtWarningMsg, "VSliderS1M2::setRange //bands out of order: 0 -20 -10 -30");
        // The second threshold lies above the first, so the whole range is refused and the old one
        // stays.
        mFader->setRange(0, -20, -10, -30);
        QCOMPARE(slider(mFader.get())->minimum(), -132);
    }

    void screenshots()
    {
        QWidget row;
        row.resize(200, 240);
        int x = 0;
        // The maximum, a value in the half band, one in the whole band and the minimum.
        for (float value : { 0.0f, -9.5f, -16.0f, -30.0f }) {
            auto* fader = new VSliderS1M2(&row);
            fader->setGeometry(x, 0, 44, 240);
            fader->setShowMinusInfinity(true).setValue(value);
            x += 50;
        }
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        saveScreenshot(&row, "banded_fader");
        QVERIFY(!row.grab().isNull());
    }
};

QTEST_MAIN(TestVSliderS1M2)
#include "tst_vsliders1m2.moc"
