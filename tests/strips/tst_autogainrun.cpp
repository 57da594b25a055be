/*
 * Drives AutoGainRun::run against a small strip widget inside a real workspace fixture and checks
 * what the run emits, stores and leaves on the dial. Each test brings the strip to 30 dB with AUTO
 * pressed, queues scripted answers for the modal dialog, then calls run, which returns after the
 * dialog has ended. The recorder is cleared just before the run, so the expected lists hold only
 * the run's own output. In those lists "Save_GAIN" is the echo of a store and "GAIN" is a value
 * sent out.
 */
#include "app/WorkspaceObserver.h"
#include "editors/AutoGainS1M1.h"
#include "strips/AutoGainRun.h"
#include "strips/LastSent.h"
#include "strips/StripLoad.h"
#include "strips/StripSend.h"
#include "support/ModalAnswers.h"
#include "support/TripleRecorder.h"
#include "support/WorkspaceFixture.h"
#include "widgets/controls/DialS1M5.h"
#include "widgets/controls/PushButtonGroupS1M12.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <climits>
#include <memory>

// A microphone strip reduced to what the AUTO run touches: a gain dial, the
// 48V/AUTO/EQ group, its dialog held by value, "GAIN" in its workspace group
// (stored with the "Save_" echo) and sent change-only.
class TestStrip : public QWidget, public WorkspaceObserver
{
    Q_OBJECT

public:
    explicit TestStrip(float top)
        : WorkspaceObserver("Input_IN1")
    {
        setObjectName("Input_IN1");
        mDial = new DialS1M5(this);
        mDial->setRange(0, top);
        mButtons = new PushButtonGroupS1M12(this);
    }

    void loadFromWorkspace() override
    {
        // Forgetting the last sent gain first makes the apply() below send the loaded value even
        // when it equals the one sent before loading.
        mLastGain.reset();
        StripLoad::prepareGroup(*this, { { "GAIN", 26.0f } });
        mDial->setValue(loadValue("GAIN").toFloat());
        apply();
    }

    // Hands the run three ways to reach the gain: read the stored value, store without sending,
    // and store then send what the dial shows. Keeping the last two apart lets the workspace hold
    // 30 while the dial stands at 0. The callbacks capture this and the struct points into the
    // strip, so none of it may be used once the strip is destroyed.
    AutoGainRun::Strip autoGain()
    {
        return { this, &mDialog, mDial, mButtons, [this] { return loadValue("GAIN").toFloat(); },
            [this](float gain) { store(gain); }, [this](float gain) { in_widgetDial_valueChanged(gain); } };
    }

    void in_widgetDial_valueChanged(float gain)
    {
        store(gain);
        apply();
    }

    // The user turns the dial, then presses AUTO.
    void turnAndPressAuto(float gain)
    {
        // The handler is called by hand with the value read back from the dial, so a gain limited
        // by the dial's range is stored as limited.
        mDial->setValue(gain);
        in_widgetDial_valueChanged(mDial->value());
        mButtons->setState("AUTO", "1", false);
    }

    AutoGainS1M1 mDialog;
    DialS1M5* mDial = nullptr;
    PushButtonGroupS1M12* mButtons = nullptr;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

private:
    void store(float gain) { StripSend::store(*this, *this, true, "GAIN", gain); }
    void apply() { StripSend::changed(*this, mLastGain, "GAIN", mDial->value()); }

    // Gates sending but not storing: with 30 already sent, another 30 yields "Save_GAIN 30" and no
    // "GAIN 30".
    LastSent<float> mLastGain;
};

namespace {

// The cast is unchecked, so this may only be given the dialog of an AUTO run.
AutoGainS1M1* dialogOf(QWidget* modal)
{
    return static_cast<AutoGainS1M1*>(modal);
}

ModalAnswers::Answer pressStart()
{
    return ModalAnswers::click("pushButtonStart");
}

// Start, ten readings of the level, the whole countdown.
ModalAnswers::Answer measureAt(float level)
{
    return [level](QWidget* modal) {
        AutoGainS1M1* dialog = dialogOf(modal);
        ModalAnswers::clickButton(dialog->findChild<QPushButton*>("pushButtonStart"));
        for (int i = 0; i < 10; ++i)
            dialog->appendLevel(level);
        // Calling the timer slot directly plays the countdown at once instead of waiting real
        // seconds.
        for (int second = 0; second < AutoGainS1M1::kCountdownSeconds; ++second)
            dialog->in_mTimer_timeout();
    };
}

ModalAnswers::Condition onPage(int page)
{
    return [page](QWidget* modal) { return dialogOf(modal)->currentPage() == page; };
}

// "attribute value" of every triple, in order.
QStringList seen(const TripleRecorder& recorder)
{
    QStringList result;
    for (const AttributeTriple& triple : recorder.triples())
        result.append(triple.attribute + " " + triple.value);
    return result;
}

} // namespace

class TestAutoGainRun : public QObject
{
    Q_OBJECT

    std::unique_ptr<WorkspaceFixture> mWorkspace;
    std::unique_ptr<TestStrip> mStrip;
    TripleRecorder mRecorder;

    // A strip in an open workspace that the user has turned to 30 dB before
    // pressing AUTO; the recorder holds what it emitted since the press.
    TestStrip& pressedAt30(float top)
    {
        // The recorder has to be cleared last, because opening the workspace and turning the dial
        // emit triples too.
        mStrip = std::make_unique<TestStrip>(top);
        mRecorder.listen(mStrip.get());
        mWorkspace->open({ mStrip.get() });
        mStrip->turnAndPressAuto(30);
        mRecorder.clear();
        return *mStrip;
    }

    float storedGain() const
    {
        return mWorkspace->stored("Input_IN1", "GAIN").toFloat();
    }

private slots:
    void init()
    {
        mWorkspace = std::make_unique<WorkspaceFixture>();
        QVERIFY(mWorkspace->isValid());
    }

    void cleanup()
    {
        // The strip observes the workspace, so it goes before the fixture it was opened in.
        mStrip.reset();
        mWorkspace.reset();
        mRecorder.clear();
    }

    void cancelledRunRestoresTheGainFromBeforeStart_data()
    {
        QTest::addColumn<QList<ModalAnswers::Answer>>("answers");
        QTest::addColumn<QStringList>("emitted");

        // Start sends gain 0 for the measurement but keeps 30 in the workspace.
        const QStringList measuredAtZero { "Save_GAIN 0", "GAIN 0", "Save_GAIN 30" };
        QTest::newRow("Cancel after Start")
            << QList<ModalAnswers::Answer> { pressStart(), ModalAnswers::click("pushButtonCancel") }
            << measuredAtZero + QStringList { "Save_GAIN 30", "GAIN 30" };
        QTest::newRow("Escape after Start")
            << QList<ModalAnswers::Answer> { pressStart(), ModalAnswers::key(Qt::Key_Escape) }
            << measuredAtZero + QStringList { "Save_GAIN 30", "GAIN 30" };
        // Without Start the dial never left 30, so restoring echoes the store but sends nothing.
        QTest::newRow("closed before Start")
            << QList<ModalAnswers::Answer> { ModalAnswers::closeButton() } << QStringList { "Save_GAIN 30" };
    }

    void cancelledRunRestoresTheGainFromBeforeStart()
    {
        QFETCH(QList<ModalAnswers::Answer>, answers);
        QFETCH(QStringList, emitted);

        TestStrip& strip = pressedAt30(88);
        // The answers are queued before run because run blocks in the dialog's event loop and the
        // test cannot step in from outside.
        ModalAnswers modal;
        for (const ModalAnswers::Answer& answer : answers)
            modal.then(answer);
        AutoGainRun::run(strip.autoGain());
        QVERIFY(modal.allGiven());
        QCOMPARE(modal.unexpected(), 0);

        QCOMPARE(seen(mRecorder), emitted);
        QCOMPARE(strip.mDial->value(), 30.0f);
        QCOMPARE(storedGain(), 30.0f);
        QCOMPARE(strip.mButtons->getState("AUTO"), QString("0"));
    }

    void measurementRunsAtGainZeroWithTheGainFromBeforeStored()
    {
        TestStrip& strip = pressedAt30(88);
        // -1 matches neither expected value, so a callback that never ran cannot pass. Both values
        // are captured while the dialog is open, since cancelling puts the dial back to 30.
        float stored = -1;
        float dial = -1;
        ModalAnswers modal;
        modal.then(pressStart()).then([&](QWidget* dialog) {
            stored = storedGain();
            dial = strip.mDial->value();
            dialogOf(dialog)->reject();
        });
        AutoGainRun::run(strip.autoGain());
        QVERIFY(modal.allGiven());
        QCOMPARE(dial, 0.0f);
        QCOMPARE(stored, 30.0f);
    }

    void appliedRunSetsTheGainFromTheLevel_data()
    {
        QTest::addColumn<float>("level");
        QTest::addColumn<float>("top");
        QTest::addColumn<float>("gain");

        QTest::newRow("-30 dB") << -30.0f << 88.0f << 25.0f;
        QTest::newRow("-6.5 dB, r = -65") << -6.5f << 88.0f << 1.0f;
        QTest::newRow("-23.5 dB, r = -235") << -23.5f << 88.0f << 18.0f;
        // 70 dB below zero would give 70 - 5 = 65, which a dial ending at 60 limits to 60; the
        // sent and stored gains must follow the dial.
        QTest::newRow("-70 dB, clamped by the dial") << -70.0f << 60.0f << 60.0f;
    }

    void appliedRunSetsTheGainFromTheLevel()
    {
        QFETCH(float, level);
        QFETCH(float, top);
        QFETCH(float, gain);

        TestStrip& strip = pressedAt30(top);
        ModalAnswers modal;
        // Apply is tied to the completed page, which the dialog reaches once the countdown has
        // been played through.
        modal.then(measureAt(level)).then(ModalAnswers::click("pushButtonApply"), onPage(AutoGainS1M1::CompletedPage));
        AutoGainRun::run(strip.autoGain());
        QVERIFY(modal.allGiven());

        // The 0 comes from Start and the second value from Apply. Putting 30 back into the
        // workspace in between shows up only as "Save_GAIN", so it is absent here.
        QCOMPARE(mRecorder.valuesOf("GAIN"), (QStringList { "0", QString::number(gain) }));
        QCOMPARE(strip.mDial->value(), gain);
        QCOMPARE(storedGain(), gain);
        QCOMPARE(strip.mButtons->getState("AUTO"), QString("0"));
    }

    void gainForTruncatesTowardZero()
    {
        QCOMPARE(AutoGainRun::gainFor(-300), 25.0f);
        QCOMPARE(AutoGainRun::gainFor(-235), 18.0f);
        // The argument is the level in tenths of a dB. The expected values fit dropping the
        // fraction of the tenth part before subtracting 5: -9 gives 0 - 5 = -5, whereas truncating
        // 0.9 - 5 = -4.1 afterwards would give -4. Likewise -235 gives 23 - 5 = 18.
        QCOMPARE(AutoGainRun::gainFor(-9), -5.0f);
        QCOMPARE(AutoGainRun::gainFor(-60), 1.0f);
    }

    // The connector discards the main window by deferred deletion; when that
    // runs inside the dialog's event loop the strip and its dialog are gone
    // by the time exec returns.
    void stripDiscardedDuringTheRunIsLeftAlone()
    {
        TestStrip& strip = pressedAt30(88);
        QPointer<TestStrip> guard(&strip);
        const AutoGainRun::Strip parts = strip.autoGain();
        ModalAnswers modal;
        // release() gives up ownership so that cleanup() does not delete the strip a second time.
        // The deletion itself waits until control is back in the dialog's event loop.
        modal.then(pressStart()).then([this](QWidget*) { mStrip.release()->deleteLater(); });
        AutoGainRun::run(parts);
        QVERIFY(guard.isNull());
        QVERIFY(modal.allGiven());
        // The list ends with what Start emitted: no restore follows for a destroyed strip, and the
        // workspace still holds 30 because Start had already put it back.
        QCOMPARE(seen(mRecorder), (QStringList { "Save_GAIN 0", "GAIN 0", "Save_GAIN 30" }));
        QCOMPARE(storedGain(), 30.0f);
    }

    void stripWithoutItsPartsIsRefused()
    {
        TestStrip& strip = pressedAt30(88);
        AutoGainRun::Strip parts = strip.autoGain();
        parts.dial = nullptr;
        // The expected warning must be registered before the run, and the test fails if it is
        // never issued.
        QTest::ignoreMessage(QtWarningMsg, "AutoGainRun::run //a strip without its dialog, dial or AUTO button");
        AutoGainRun::run(parts);
        QVERIFY(mRecorder.triples().isEmpty());
    }
};

// The moc include below is needed because classes with Q_OBJECT are defined in this source file
// rather than in a header.
QTEST_MAIN(TestAutoGainRun)
#include "tst_autogainrun.moc"
