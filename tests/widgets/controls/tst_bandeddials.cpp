/*
 * Tests three dial classes that share a scale of three bands with a different step in each.
 * Fixture builds a dial by class name, shows it without a real window and spies on its signal, so
 * a test can send wheel, key or mouse input and compare the emitted values. The data tables repeat
 * each case for the three classes through forEachKind. With the bands used here, a step is 0.5
 * down to -10, 1 down to -52 and 2 down to -90. Other tests cover layout, text, range changes and
 * silent setters.
 */
#include "support/DialInput.h"
#include "widgets/controls/DialS1M2.h"
#include "widgets/controls/DialS1M4.h"
#include "widgets/controls/DialS1M6.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace DialInput;

namespace {

// The range has to be set before the value, because a value outside the current range is ignored.
// With the default range of -30 to 0, a start at -52 or 3.5 would be lost. The caller owns the
// returned dial.
template <typename Dial>
DialBase* lineInputKnob(float value)
{
    auto* dial = new Dial;
    dial->setRange(9, -10, -52, -90).setShowMinusInfinity(true).setValue(value);
    return dial;
}

// A shown 100 x 100 banded knob with the line inputs' bands (9, -10, -52,
// -90) at value, and a spy on its signal.
struct Fixture
{
    Fixture(const QByteArray& kind, float value)
    {
        // A name that matches neither comparison yields a DialS1M6, so a new entry in kKinds needs
        // its own branch here.
        if (kind == "DialS1M2")
            dial.reset(lineInputKnob<DialS1M2>(value));
        else if (kind == "DialS1M4")
            dial.reset(lineInputKnob<DialS1M4>(value));
        else
            dial.reset(lineInputKnob<DialS1M6>(value));
        dial->resize(100, 100);
        // Must be set before show(), so that the dial counts as visible without appearing on the
        // screen.
        dial->setAttribute(Qt::WA_DontShowOnScreen);
        dial->show();
        // Attached last, so that setting up the dial leaves no entries in the spy.
        spy = std::make_unique<QSignalSpy>(dial.get(), &DialBase::valueChanged);
    }

    // Lists the first argument of each signal in the order of emission.
    QList<float> emitted() const
    {
        QList<float> values;
        for (const QList<QVariant>& arguments : *spy)
            values.append(arguments.at(0).toFloat());
        return values;
    }

    // Declared before the spy, so that the spy is destroyed first, while the dial it watches still
    // exists.
    std::unique_ptr<DialBase> dial;
    std::unique_ptr<QSignalSpy> spy;
};

const QList<QByteArray> kKinds { "DialS1M2", "DialS1M4", "DialS1M6" };

// Rows of every case for each of the three classes.
template <typename AddRow>
void forEachKind(AddRow addRow)
{
    for (const QByteArray& kind : kKinds)
        addRow(kind);
}

} // namespace

class TestBandedDials : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        DialS1M2 dial;
        QCOMPARE(dial.value(), 0.0f);
        QCOMPARE(dial.defaultValue(), 0.0f);
        QCOMPARE(dial.minimum(), -30.0f);
        QCOMPARE(dial.maximum(), 0.0f);
        QCOMPARE(dial.bands().threshold1(), -10);
        QCOMPARE(dial.bands().threshold2(), -20);
        // The value 0 is the maximum of the default range, and the full scale spans 270 degrees.
        QCOMPARE(dial.scaleAngle(), 270.0f);
    }

    void layouts()
    {
        Fixture painted("DialS1M4", 0);
        painted.dial->resize(100, 60);
        // The largest centred square in 100 x 60 has a side of 60 and starts at x = 20. The
        // painted dial keeps a margin of 4 inside it, giving 24, 4 and a side of 52, while the
        // image dial fills it.
        QCOMPARE(painted.dial->knobRect(), QRect(24, 4, 52, 52));
        Fixture images("DialS1M6", 0);
        images.dial->resize(100, 60);
        QCOMPARE(images.dial->knobRect(), QRect(20, 0, 60, 60));
    }

    void valueText_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        forEachKind([](const QByteArray& kind) {
            // Above threshold1 the text has one decimal, and from threshold1 downwards none, so
            // -9.5 is followed by -10. A plus sign marks positive values but not zero, and the
            // minimum reads as minus infinity.
            QTest::addRow("%s 3.5", kind.data()) << kind << 3.5f << "+3.5";
            QTest::addRow("%s 0", kind.data()) << kind << 0.0f << "0.0";
            QTest::addRow("%s -9.5", kind.data()) << kind << -9.5f << "-9.5";
            QTest::addRow("%s -10", kind.data()) << kind << -10.0f << "-10";
            QTest::addRow("%s -12", kind.data()) << kind << -12.0f << "-12";
            QTest::addRow("%s -90", kind.data()) << kind << -90.0f << "-∞";
        });
    }

    void valueText()
    {
        QFETCH(QByteArray, kind);
        QFETCH(float, value);
        QFETCH(QString, text);
        Fixture f(kind, value);
        QCOMPARE(f.dial->valueText(), text);
    }

    // Keys and wheel notches take one banded step each, across every threshold.
    void steps_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<float>("start");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QList<float>>("emitted");
        forEachKind([](const QByteArray& kind) {
            const char* k = kind.data();
            // On a threshold the direction decides the step: from -10 it is 1 downwards and 0.5
            // upwards, and from -52 it is 2 downwards and 1 upwards.
            QTest::addRow("%s down from threshold1", k) << kind << -10.0f << -120 << QList<float> { -11 };
            QTest::addRow("%s up from threshold1", k) << kind << -10.0f << 120 << QList<float> { -9.5f };
            QTest::addRow("%s down to threshold1", k) << kind << -9.5f << -120 << QList<float> { -10 };
            QTest::addRow("%s down from threshold2", k) << kind << -52.0f << -120 << QList<float> { -54 };
            QTest::addRow("%s up from threshold2", k) << kind << -52.0f << 120 << QList<float> { -51 };
            QTest::addRow("%s up into threshold2", k) << kind << -54.0f << 120 << QList<float> { -52 };
            QTest::addRow("%s down at the minimum", k) << kind << -90.0f << -120 << QList<float> {};
            QTest::addRow("%s up at the maximum", k) << kind << 9.0f << 120 << QList<float> {};
            // One wheel event of three notches passes -9.5 and -10 but emits only the final -11.
            // Half a notch must move nothing.
            QTest::addRow("%s three notches across threshold1", k) << kind << -9.0f << -360 << QList<float> { -11 };
            QTest::addRow("%s half a notch", k) << kind << -20.0f << -60 << QList<float> {};
        });
    }

    void steps()
    {
        QFETCH(QByteArray, kind);
        QFETCH(float, start);
        QFETCH(int, delta);
        QFETCH(QList<float>, emitted);
        Fixture wheel(kind, start);
        // The qualified name is needed because the local fixture hides the function.
        QVERIFY(DialInput::wheel(wheel.dial.get(), delta));
        QCOMPARE(wheel.emitted(), emitted);

        // The same by arrow keys, one step per key.
        Fixture keys(kind, start);
        // Half a notch gives -60 / 120 = 0 keys, so both dials stay at the start value. Only the
        // end values are compared, as each key emits a signal of its own.
        const int count = std::abs(delta / 120);
        const Qt::Key key = delta > 0 ? Qt::Key_Up : Qt::Key_Down;
        for (int i = 0; i < count; ++i)
            QTest::keyClick(keys.dial.get(), key);
        QCOMPARE(keys.dial->value(), wheel.dial->value());
    }

    void threeKeysAcrossThreshold1()
    {
        Fixture f("DialS1M6", -9);
        // The left key steps down like the down key, and three presses give three signals where a
        // single wheel event of three notches gives one.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(f.dial.get(), Qt::Key_Left);
        QCOMPARE(f.emitted(), QList<float>({ -9.5f, -10, -11 }));
    }

    // A drag moves half a decibel per 5 pixels but only stops where the band
    // reached allows it.
    void dragLandsOnlyOnStops_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<float>("start");
        QTest::addColumn<int>("down");
        QTest::addColumn<QList<float>>("emitted");
        forEachKind([](const QByteArray& kind) {
            const char* k = kind.data();
            QTest::addRow("%s half steps above threshold1", k) << kind << -8.0f << 15 << QList<float> { -8.5f, -9, -9.5f };
            // 25 pixels are 2.5 decibels, so the drag passes -9.5, -10, -10.5, -11 and -11.5.
            // Below -10 only whole values are stops, which leaves out -10.5 and -11.5.
            QTest::addRow("%s whole below threshold1", k) << kind << -9.0f << 25 << QList<float> { -9.5f, -10, -11 };
            QTest::addRow("%s -20.5 skipped, -21 taken", k) << kind << -20.0f << 10 << QList<float> { -21 };
            // 35 pixels lead from -51 to -54.5. Below -52 the stops are 2 apart, so -53 is passed
            // over and -54 is the last one taken.
            QTest::addRow("%s even below threshold2", k) << kind << -51.0f << 35 << QList<float> { -52, -54 };
            QTest::addRow("%s up through the bands", k) << kind << -56.0f << -20 << QList<float> { -54 };
            // 100 pixels would lead to -98, so the drag is held at -90.
            QTest::addRow("%s clamped at the minimum", k) << kind << -88.0f << 100 << QList<float> { -90 };
        });
    }

    void dragLandsOnlyOnStops()
    {
        QFETCH(QByteArray, kind);
        QFETCH(float, start);
        QFETCH(int, down);
        QFETCH(QList<float>, emitted);
        Fixture f(kind, start);
        const QPointF centre(50, 50);
        const int direction = down > 0 ? 1 : -1;
        press(f.dial.get(), centre);
        // Moving one pixel at a time lets each stop on the way emit its own signal. The vertical
        // coordinate grows downwards, so a positive distance lowers the value.
        for (int pixels = 1; pixels <= std::abs(down); ++pixels)
            moveTo(f.dial.get(), centre + QPointF(0, direction * pixels));
        release(f.dial.get(), centre);
        QCOMPARE(f.emitted(), emitted);
    }

    void doubleClick()
    {
        Fixture f("DialS1M4", 0);
        // Qualified because this test function has the same name and would hide the helper. A
        // double click returns the dial to its default of 0 and emits nothing when it is already
        // there.
        DialInput::doubleClick(f.dial.get());
        QCOMPARE(f.spy->count(), 0);
        DialInput::wheel(f.dial.get(), -120);
        DialInput::doubleClick(f.dial.get());
        QCOMPARE(f.emitted(), QList<float>({ -0.5f, 0 }));
    }

    void setRangeAndSetValue()
    {
        DialS1M6 dial;
        dial.setDefault(-5).setValue(-25);
        dial.setRange(9, -10, -52, -90);
        QCOMPARE(dial.minimum(), -90.0f);
        QCOMPARE(dial.maximum(), 9.0f);
        QCOMPARE(dial.bands().threshold2(), -52);
        QCOMPARE(dial.defaultValue(), -5.0f);
        QCOMPARE(dial.value(), -25.0f);
        dial.setValue(10).setValue(-91);
        QCOMPARE(dial.value(), -25.0f);   // outside: ignored, not clamped
        // The whole call is rejected, since -20 for threshold1 lies below -10 for threshold2. The
        // maximum therefore stays at 9.
        dial.setRange(0, -20, -10, -30);   // thresholds out of order
        QCOMPARE(dial.maximum(), 9.0f);
        dial.setRange(-40, -45, -50, -60);
        // The default of -5 falls outside the new range and moves to the minimum, whereas the
        // value of -25 is kept although it exceeds the maximum of -40.
        QCOMPARE(dial.defaultValue(), -60.0f);
        QCOMPARE(dial.value(), -25.0f);
        QCOMPARE(dial.scaleAngle(), 270.0f);   // drawn at the end of the scale
        // Equal limits are accepted. The range then has no width, and the angle must be 0 and not
        // the result of a division by zero.
        dial.setRange(-40, -40, -40, -40).setValue(-40);
        QCOMPARE(dial.scaleAngle(), 0.0f);
    }

    void settersAreSilent()
    {
        DialS1M2 disc;
        DialS1M4 ring;
        DialS1M6 images;
        QSignalSpy discSpy(&disc, &DialBase::valueChanged);
        QSignalSpy ringSpy(&ring, &DialBase::valueChanged);
        QSignalSpy imagesSpy(&images, &DialBase::valueChanged);
        disc.setRange(9, -10, -52, -90).setValue(-20).setDefault(-1).setShowMinusInfinity(true).setFont(QFont());
        ring.setRange(9, -10, -52, -90).setValue(-20).setDefault(-1).setShowMinusInfinity(true).setFont(QFont());
        images.setRange(9, -10, -52, -90).setValue(-20).setDefault(-1).setShowMinusInfinity(true).setFont(QFont());
        images.setShowArc(false);
        // Counts cannot be negative, so a sum of 0 means that none of the three dials emitted. The
        // value check after it shows that the setters did take effect.
        QCOMPARE(discSpy.count() + ringSpy.count() + imagesSpy.count(), 0);
        QCOMPARE(images.value(), -20.0f);
    }
};

// Widgets need a full QApplication, so the variant without a user interface would not do here.
QTEST_MAIN(TestBandedDials)
#include "tst_bandeddials.moc"
