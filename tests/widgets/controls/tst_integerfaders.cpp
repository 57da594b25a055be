/*
 * Runs one set of checks over two faders through their common base IntegerFader, with a "vertical"
 * column choosing the class that make() builds. User input goes to the inner slider and the text
 * box through the FaderInput helpers, and a QSignalSpy counts the reports. Across the tests, input
 * that changes the value reports once, while setters and input that leaves the value alone report
 * nothing.
 */
#include "support/FaderInput.h"
#include "support/Screenshot.h"
#include "widgets/controls/HSliderS2M1.h"
#include "widgets/controls/VSliderS1M1.h"

#include <QSignalSpy>
#include <QValidator>

#include <memory>

using namespace FaderInput;

// The integer faders VSliderS1M1 and HSliderS2M1: texts, validators, typed
// values, wheel, keys and double-click; owners' setters stay silent.
class TestIntegerFaders : public QObject
{
    Q_OBJECT

private:
    // Returns a shown fader owned by the caller and still at its default range and value. Tests
    // that need another range set it afterwards, before they attach a spy or while checking that
    // setters are silent.
    std::unique_ptr<IntegerFader> make(bool vertical)
    {
        std::unique_ptr<IntegerFader> fader;
        if (vertical)
            fader = std::make_unique<VSliderS1M1>();
        else
            fader = std::make_unique<HSliderS2M1>();
        fader->resize(vertical ? QSize(40, 240) : QSize(240, 30));
        fader->show();
        return fader;
    }

    // Adds only the column. It must run first in a _data slot, because the rows stream their
    // values in column order.
    void addKinds()
    {
        QTest::addColumn<bool>("vertical");
    }

private slots:
    void construction_data()
    {
        addKinds();
        QTest::newRow("vertical") << true;
        QTest::newRow("horizontal") << false;
    }
    // Pins the defaults before any setter has run: value 18 in a range of -50 to 50.
    void construction()
    {
        QFETCH(bool, vertical);
        auto fader = make(vertical);
        QCOMPARE(fader->value(), 18);
        QCOMPARE(box(fader.get())->text(), QString("+18"));
        QCOMPARE(slider(fader.get())->minimum(), -50);
        QCOMPARE(slider(fader.get())->maximum(), 50);
        QCOMPARE(slider(fader.get())->pageStep(), 5);
        QCOMPARE(slider(fader.get())->orientation(), vertical ? Qt::Vertical : Qt::Horizontal);
        QCOMPARE(box(fader.get())->alignment(), Qt::AlignCenter);
    }

    void texts_data()
    {
        addKinds();
        QTest::addColumn<bool>("minusInfinity");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("minimum as -∞") << true << true << -90 << QString::fromUtf8("-∞");
        QTest::newRow("minimum as a number") << true << false << -90 << "-90";
        QTest::newRow("vertical zero") << true << true << 0 << "0";
        // The two classes differ at zero: the horizontal one writes -0, the vertical one a plain
        // 0.
        QTest::newRow("horizontal zero") << false << true << 0 << "-0";
        QTest::newRow("positive") << true << false << 5 << "+5";
        QTest::newRow("negative") << false << false << -12 << "-12";
        // Out-of-range values are clamped, not ignored: 40 becomes 12 and -200 becomes -90, which
        // then shows as -∞ when that is switched on.
        QTest::newRow("clamped high") << true << false << 40 << "+12";
        QTest::newRow("clamped low") << false << true << -200 << QString::fromUtf8("-∞");
    }
    void texts()
    {
        QFETCH(bool, vertical);
        QFETCH(bool, minusInfinity);
        QFETCH(int, value);
        QFETCH(QString, text);
        auto fader = make(vertical);
        QSignalSpy spy(fader.get(), &IntegerFader::valueChanged);
        // The range comes first, since setValue() clamps to the range in force: under the default
        // range -90 would end at -50.
        fader->setRange(-90, 12).setShowMinusInfinity(minusInfinity).setValue(value);
        QCOMPARE(box(fader.get())->text(), text);
        QCOMPARE(spy.count(), 0);
    }

    void validator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("acceptable");
        // The empty text and lone signs are acceptable although they name no number, so Return can
        // be handled on them; typedValues() shows that they keep the value.
        for (const char* text : { "", "-", "+", "-∞", "+∞", "5", "+5", "12", "+12", "0", "-0", "+0", "-90", "-1" })
            QTest::newRow(text) << QString::fromUtf8(text) << true;
        for (const char* text : { "13", "+13", "-91", "5.5", "x", "--1", "1-", "++5" })
            QTest::newRow(text) << QString::fromUtf8(text) << false;
    }
    void validator()
    {
        QFETCH(QString, text);
        QFETCH(bool, acceptable);
        VSliderS1M1 fader;
        fader.setRange(-90, 12);
        int position = 0;
        // validate() takes its text by non-const reference and may change it, so it gets a copy.
        QString copy = text;
        QCOMPARE(box(&fader)->validator()->validate(copy, position) == QValidator::Acceptable, acceptable);
    }

    void typedValues_data()
    {
        addKinds();
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("reports");
        QTest::newRow("5") << true << "5" << 5 << "+5" << 1;
        QTest::newRow("+5") << false << "+5" << 5 << "+5" << 1;
        QTest::newRow("-12") << true << "-12" << -12 << "-12" << 1;
        QTest::newRow("-∞") << true << QString::fromUtf8("-∞") << -90 << QString::fromUtf8("-∞") << 1;
        QTest::newRow("+∞") << false << QString::fromUtf8("+∞") << 12 << "+12" << 1;
        // The starting value is 3. Text without a number leaves it there, and the box is rewritten
        // as +3 without a report.
        QTest::newRow("empty keeps the value") << true << "" << 3 << "+3" << 0;
        QTest::newRow("lone sign keeps the value") << false << "-" << 3 << "+3" << 0;
        QTest::newRow("same value") << true << "+3" << 3 << "+3" << 0;
        QTest::newRow("-0 horizontal") << false << "-0" << 0 << "-0" << 1;
        QTest::newRow("+0 vertical") << true << "+0" << 0 << "0" << 1;
        // The 1 is taken, but 13 exceeds the maximum of 12, so the 3 never enters the box and
        // Return commits 1.
        QTest::newRow("13 is refused") << true << "13" << 1 << "+1" << 1;
    }
    void typedValues()
    {
        QFETCH(bool, vertical);
        QFETCH(QString, typed);
        QFETCH(int, value);
        QFETCH(QString, shown);
        QFETCH(int, reports);
        auto fader = make(vertical);
        fader->setRange(-90, 12).setShowMinusInfinity(true).setValue(3);
        // Attached after the setters, so that it counts the typed change alone.
        QSignalSpy spy(fader.get(), &IntegerFader::valueChanged);
        type(fader.get(), typed);
        QCOMPARE(fader->value(), value);
        QCOMPARE(box(fader.get())->text(), shown);
        QCOMPARE(spy.count(), reports);
        if (reports)
            QCOMPARE(spy.last().first().toInt(), value);
        QVERIFY(!box(fader.get())->hasFocus());
    }

    void minusInfinityAtTheMinimumRewritesTheBox()
    {
        VSliderS1M1 fader;
        fader.setRange(-90, 12).setShowMinusInfinity(true).setValue(-90);
        fader.show();
        QSignalSpy spy(&fader, &IntegerFader::valueChanged);
        // Puts a lone sign in the box without key events. Return must restore -∞ even though the
        // value stays at -90, so the rewrite cannot depend on a value change.
        box(&fader)->setText("-");
        QTest::keyClick(box(&fader), Qt::Key_Return);
        QCOMPARE(box(&fader)->text(), QString::fromUtf8("-∞"));
        type(&fader, QString::fromUtf8("-∞"));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(box(&fader)->text(), QString::fromUtf8("-∞"));
    }

    void wheelKeysAndDoubleClick_data()
    {
        addKinds();
        QTest::newRow("vertical") << true;
        QTest::newRow("horizontal") << false;
    }
    void wheelKeysAndDoubleClick()
    {
        QFETCH(bool, vertical);
        auto fader = make(vertical);
        fader->setRange(-10, 10).setValue(0).setDefault(-4);
        QSignalSpy spy(fader.get(), &IntegerFader::valueChanged);
        QSlider* s = slider(fader.get());
        // Half a notch moves nothing; 240 is two notches and moves by 2.
        wheel(s, 60);
        QCOMPARE(fader->value(), 0);
        QCOMPARE(spy.count(), 0);
        wheel(s, 240);
        QCOMPARE(fader->value(), 2);
        wheel(s, -119);
        QCOMPARE(fader->value(), 2);
        // Thirty notches from 2 would reach -28; the value stops at -10, with a single report for
        // the whole turn.
        wheel(s, -120 * 30);
        QCOMPARE(fader->value(), -10);
        // Keys a plain QSlider would act on. At the minimum End and Page Up would show as a move,
        // so an unchanged -10 means that they are ignored.
        for (Qt::Key key : { Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown })
            QTest::keyClick(s, key);
        QCOMPARE(fader->value(), -10);
        QTest::keyClick(s, Qt::Key_Up);
        QCOMPARE(fader->value(), -9);
        QTest::mouseDClick(s, Qt::LeftButton, {}, s->rect().center());
        QCOMPARE(fader->value(), -4);
        // One report each for 2, -10, -9 and -4. The presses that belong to the double-click add
        // none.
        QCOMPARE(spy.count(), 4);
        QCOMPARE(spy.last().first().toInt(), -4);
        // A disabled slider takes nothing.
        s->setEnabled(false);
        wheel(s, 240);
        QCOMPARE(fader->value(), -4);
    }

    // A 40 pixel wide fader has a 32 pixel wide slider: its style's lengths
    // are written as the single-precision numbers they are (0.1 * 32 as 3.2).
    void verticalSliderStyle()
    {
        auto fader = make(true);
        QCOMPARE(slider(fader.get())->width(), 32);
        // The whole string is compared, so even a change of spacing in the style fails here. At
        // width 32 the groove's 8px is a quarter and the handle's 22.4px is 0.7 of the width.
        QCOMPARE(slider(fader.get())->styleSheet(),
            QString("QSlider {   background-color: transparent;}QSlider::groove:vertical {   background: #333333;   "
                    "border-radius: 3.2px;   width: 8px;}QSlider::add-page:vertical {   background: #CCCCCC;   "
                    "border-radius: 3.2px;   width: 8px;}QSlider::handle:vertical {   border-image: "
                    "url(:/Icon/SliderHandle.png);   height: 22.4px;   margin: -0px  -7.2px -1px -7.2px;}"));
    }

    void ownersSettersAreSilent()
    {
        VSliderS1M1 fader;
        QSignalSpy spy(&fader, &IntegerFader::valueChanged);
        fader.setValue(-3);
        // -3 falls below the new minimum and is pulled up to 0, still without a report.
        fader.setRange(0, 10);
        QCOMPARE(fader.value(), 0);
        QCOMPARE(box(&fader)->text(), QString("0"));
        QCOMPARE(spy.count(), 0);
        // The shown value is the base of reports: the user's first move to 1 reports once.
        wheel(slider(&fader), 120);
        // Goes back to 0, the value the setters left, and counts as a second change.
        wheel(slider(&fader), -120);
        QCOMPARE(spy.count(), 2);
    }

    void screenshots()
    {
        // Declared before the faders, so it is destroyed after them. The other way round it would
        // delete its children, which live on the stack.
        QWidget row;
        row.resize(420, 240);
        VSliderS1M1 vertical(&row);
        vertical.setGeometry(0, 0, 40, 240);
        vertical.setRange(-90, 12).setShowMinusInfinity(true).setValue(-90);
        VSliderS1M1 verticalMid(&row);
        verticalMid.setGeometry(50, 0, 40, 240);
        verticalMid.setRange(-90, 12).setValue(6);
        HSliderS2M1 horizontal(&row);
        horizontal.setGeometry(100, 10, 300, 30);
        // No setRange() here, so the two horizontal faders show the default range of -50 to 50.
        horizontal.setValue(0);
        HSliderS2M1 horizontalLow(&row);
        horizontalLow.setGeometry(100, 60, 300, 30);
        horizontalLow.setValue(-40);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        saveScreenshot(&row, "integer_faders");
        QVERIFY(!row.grab().isNull());
    }
};

// Supplies main() with a QApplication and runs the private slots. The .moc include after it is
// needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestIntegerFaders)
#include "tst_integerfaders.moc"
