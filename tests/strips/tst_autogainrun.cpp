#include "app/AppSettingsSubject.h"
#include "editors/AutoGainS1M1.h"
#include "strips/AutoGainRun.h"
#include "support/ModalAnswers.h"
#include "widgets/controls/DialS1M5.h"
#include "widgets/controls/PushButtonGroupS1M12.h"

#include <QHash>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <climits>
#include <memory>

namespace {

// A microphone strip reduced to what the AUTO run touches: a gain dial, the
// 48V/AUTO/EQ group, its dialog held by value, a stored "GAIN" and a handler
// that stores and "sends" each gain into a record outside the strip.
class TestStrip : public QWidget
{
public:
    TestStrip(QStringList& sent, float top)
        : mSent(sent)
    {
        mDial = new DialS1M5(this);
        mDial->setRange(0, top);
        mButtons = new PushButtonGroupS1M12(this);
    }

    AutoGainRun::Strip autoGain()
    {
        return { this, &mDialog, mDial, mButtons, [this] { return mStore.value("GAIN").toFloat(); },
            [this](float gain) { mStore.insert("GAIN", gain); }, [this](float gain) { gainChanged(gain); } };
    }

    void gainChanged(float gain)
    {
        mStore.insert("GAIN", gain);
        mSent.append(QString::number(gain));
    }

    // The user turned the dial, then pressed AUTO.
    void turnAndPressAuto(float gain)
    {
        mDial->setValue(gain);
        gainChanged(gain);
        mButtons->setState("AUTO", "1", false);
    }

    AutoGainS1M1 mDialog;
    DialS1M5* mDial = nullptr;
    PushButtonGroupS1M12* mButtons = nullptr;
    QHash<QString, QVariant> mStore;
    QStringList& mSent;
};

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
        for (int second = 0; second < AutoGainS1M1::kCountdownSeconds; ++second)
            dialog->in_mTimer_timeout();
    };
}

ModalAnswers::Condition onPage(int page)
{
    return [page](QWidget* modal) { return dialogOf(modal)->currentPage() == page; };
}

} // namespace

class TestAutoGainRun : public QObject
{
    Q_OBJECT

    QStringList mSent;

private slots:
    void init()
    {
        mSent.clear();
    }

    void cancelledRunRestoresTheGainFromBeforeStart_data()
    {
        QTest::addColumn<QList<ModalAnswers::Answer>>("answers");
        QTest::addColumn<QStringList>("sent");

        QTest::newRow("Cancel after Start")
            << QList<ModalAnswers::Answer> { pressStart(), ModalAnswers::click("pushButtonCancel") }
            << QStringList { "30", "0", "30" };
        QTest::newRow("Escape after Start")
            << QList<ModalAnswers::Answer> { pressStart(), ModalAnswers::key(Qt::Key_Escape) }
            << QStringList { "30", "0", "30" };
        QTest::newRow("closed before Start")
            << QList<ModalAnswers::Answer> { ModalAnswers::closeButton() } << QStringList { "30", "30" };
    }

    void cancelledRunRestoresTheGainFromBeforeStart()
    {
        QFETCH(QList<ModalAnswers::Answer>, answers);
        QFETCH(QStringList, sent);

        TestStrip strip(mSent, 88);
        strip.turnAndPressAuto(30);
        ModalAnswers modal;
        for (const ModalAnswers::Answer& answer : answers)
            modal.then(answer);
        AutoGainRun::run(strip.autoGain());
        QVERIFY(modal.allGiven());
        QCOMPARE(modal.unexpected(), 0);

        QCOMPARE(mSent, sent);
        QCOMPARE(strip.mDial->value(), 30.0f);
        QCOMPARE(strip.mStore.value("GAIN").toFloat(), 30.0f);
        QCOMPARE(strip.mButtons->getState("AUTO"), QString("0"));
    }

    void startStoresTheGainFromBefore()
    {
        TestStrip strip(mSent, 88);
        strip.turnAndPressAuto(42);
        float storedWhileMeasuring = -1;
        float dialWhileMeasuring = -1;
        ModalAnswers modal;
        modal.then(pressStart()).then([&](QWidget* dialog) {
            storedWhileMeasuring = strip.mStore.value("GAIN").toFloat();
            dialWhileMeasuring = strip.mDial->value();
            dialogOf(dialog)->reject();
        });
        AutoGainRun::run(strip.autoGain());
        QVERIFY(modal.allGiven());
        QCOMPARE(dialWhileMeasuring, 0.0f);
        QCOMPARE(storedWhileMeasuring, 42.0f);
    }

    void appliedRunSetsTheGainFromTheLevel_data()
    {
        QTest::addColumn<float>("level");
        QTest::addColumn<float>("top");
        QTest::addColumn<float>("gain");

        QTest::newRow("-30 dB") << -30.0f << 88.0f << 25.0f;
        QTest::newRow("-6.5 dB, r = -65") << -6.5f << 88.0f << 1.0f;
        QTest::newRow("-23.5 dB, r = -235") << -23.5f << 88.0f << 18.0f;
        QTest::newRow("-70 dB, clamped by the dial") << -70.0f << 60.0f << 60.0f;
    }

    void appliedRunSetsTheGainFromTheLevel()
    {
        QFETCH(float, level);
        QFETCH(float, top);
        QFETCH(float, gain);

        TestStrip strip(mSent, top);
        strip.turnAndPressAuto(30);
        ModalAnswers modal;
        modal.then(measureAt(level)).then(ModalAnswers::click("pushButtonApply"), onPage(AutoGainS1M1::CompletedPage));
        AutoGainRun::run(strip.autoGain());
        QVERIFY(modal.allGiven());

        QCOMPARE(mSent, (QStringList { "30", "0", QString::number(gain) }));
        QCOMPARE(strip.mDial->value(), gain);
        QCOMPARE(strip.mStore.value("GAIN").toFloat(), gain);
        QCOMPARE(strip.mButtons->getState("AUTO"), QString("0"));
    }

    void gainForTruncatesTowardZero()
    {
        QCOMPARE(AutoGainRun::gainFor(-300), 25.0f);
        QCOMPARE(AutoGainRun::gainFor(-235), 18.0f);
        QCOMPARE(AutoGainRun::gainFor(-9), -5.0f);
        QCOMPARE(AutoGainRun::gainFor(-60), 1.0f);
    }

    // The connector discards the main window by deferred deletion; when that
    // runs inside the dialog's event loop the strip and its dialog are gone
    // by the time exec returns.
    void stripDiscardedDuringTheRunIsLeftAlone()
    {
        auto* strip = new TestStrip(mSent, 88);
        QPointer<TestStrip> guard(strip);
        strip->turnAndPressAuto(30);
        const AutoGainRun::Strip parts = strip->autoGain();
        ModalAnswers modal;
        modal.then(pressStart()).then([strip](QWidget*) { strip->deleteLater(); });
        AutoGainRun::run(parts);
        QVERIFY(guard.isNull());
        QVERIFY(modal.allGiven());
        QCOMPARE(mSent, (QStringList { "30", "0" }));
    }

    void stripWithoutItsPartsIsRefused()
    {
        TestStrip strip(mSent, 88);
        AutoGainRun::Strip parts = strip.autoGain();
        parts.dial = nullptr;
        QTest::ignoreMessage(QtWarningMsg, "AutoGainRun::run //a strip without its dialog, dial or AUTO button");
        AutoGainRun::run(parts);
        QVERIFY(mSent.isEmpty());
    }
};

QTEST_MAIN(TestAutoGainRun)
#include "tst_autogainrun.moc"
