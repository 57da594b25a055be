/*
 * Checks that a sample rate or buffer size chosen in a device header reaches the audio driver
 * once, and that the selector then shows what the driver really runs. One simulated device serves
 * all rows, and init() sets it back to 44100 and 256 before each. A row fills the selectors from
 * the driver, makes its choice, then compares the simulator's call log, the selector text, the
 * driver's current value and the header's own reports. The log is emptied just before a choice, so
 * earlier calls are not counted.
 */
#include "driver/RegistryReader.h"
#include "driver/USBAudioAPI.h"
#include "fields/FieldHeadS1M1.h"
#include "fields/FieldHeadS1M2.h"
#include "support/SimulatedR74.h"
#include "widgets/controls/ComboBoxS1M2.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

const QByteArray kScenario = "{ \"devices\": [ { \"sampleRates\": [44100, 48000, 96000], \"sampleRate\": 44100, "
                             "\"bufferSizes\": [64, 128, 256], \"bufferSize\": 256 } ] }";

// Both device headers, seen through what they share.
struct AnyHeader {
    std::unique_ptr<FieldHeadCore> widget;
    // Destroyed before widget, since members go in reverse order, so the spy never outlives the
    // header it watches.
    std::unique_ptr<QSignalSpy> reports;

    explicit AnyHeader(const QString& kind)
    {
        // The spy is built from the concrete class, as each device header has an attributeChanged
        // signal of its own, apart from the one in FieldHeadCore. Anything other than "full" gives
        // the reduced header.
        if (kind == "full") {
            auto* full = new FieldHeadS1M1(nullptr, "FieldHead");
            widget.reset(full);
            reports = std::make_unique<QSignalSpy>(full, &FieldHeadS1M1::attributeChanged);
        } else {
            auto* reduced = new FieldHeadS1M2(nullptr, "FieldHead");
            widget.reset(reduced);
            reports = std::make_unique<QSignalSpy>(reduced, &FieldHeadS1M2::attributeChanged);
        }
    }
    ComboBoxS1M2* selector(const QString& name) const { return widget->findChild<ComboBoxS1M2*>(name); }
    void dispatch(const QString& objectName, const QString& value)
    {
        // Hands the header a choice as if the selector had sent it. The slot is looked up by name
        // at run time, so this text has to follow any renaming of it.
        QMetaObject::invokeMethod(widget.get(), "in_widgetBase_attributeChanged", Q_ARG(QString, objectName),
            Q_ARG(QString, "ItemChanged"), Q_ARG(QString, value));
    }
};

} // namespace

class TestFieldHeadAudio : public QObject
{
    Q_OBJECT

    SimulatedR74 mSim;

    USBAudioAPI& driver() { return USBAudioAPI::instance(); }

private slots:
    void initTestCase()
    {
        QVERIFY(mSim.isLoaded());
        qputenv(RegistryReader::FileVariable, (qEnvironmentVariable("QUORVIX_BINARY_DIR") + "/registry.ini").toUtf8());
        QVERIFY(driver().Init());
        QVERIFY(mSim.loadScenario(kScenario));
        QVERIFY(driver().setDeviceToActiveByName("R74"));
    }

    void init()
    {
        QVERIFY(driver().setSampleRateOfActiveDevice(44100));
        QVERIFY(driver().setBufferSizeOfActiveDevice(256));
        mSim.clearCallLog();
    }

    void cleanup()
    {
        // 0 lifts the refusal. This runs after a failed row too, so a refusal set for one row
        // cannot spoil the resets in the next init().
        mSim.setFailure("SetSampleRate", 0);
        mSim.setFailure("SetASIOBufferPreferredSize", 0);
    }

    void choiceReachesTheDriver_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<unsigned>("running");
        for (const QString kind : { "full", "reduced" }) {
            const auto row = [&kind](const char* name) -> QTestData& {
                return QTest::addRow("%s %s", qPrintable(kind), name) << kind;
            };
            row("rate") << "SampleRate" << "" << "48000" << "SetSampleRate" << "48000" << 48000u;
            // "abc", like the 100 further down, is not in the selector's list: no setter may be
            // called and the old value stays.
            row("rate not a number") << "SampleRate" << "" << "abc" << "" << "44100" << 44100u;
            row("rate refused") << "SampleRate" << "SetSampleRate" << "96000" << "SetSampleRate" << "44100" << 44100u;
            row("size") << "BufferSize" << "" << "64" << "SetASIOBufferPreferredSize" << "64" << 64u;
            row("size not offered") << "BufferSize" << "" << "100" << "" << "256" << 256u;
            row("size refused") << "BufferSize" << "SetASIOBufferPreferredSize" << "128"
                                << "SetASIOBufferPreferredSize" << "256" << 256u;
        }
    }
    void choiceReachesTheDriver()
    {
        QFETCH(QString, kind);
        QFETCH(QString, selector);
        QFETCH(QString, failure);
        QFETCH(QString, pick);
        QFETCH(QString, call);
        QFETCH(QString, shown);
        QFETCH(unsigned, running);
        AnyHeader header(kind);
        header.widget->setSampleRateList(driver().getSampleRateOfActiveDeviceSupported(), driver().getSampleRateOfActiveDevice());
        header.widget->setBufferSizeList(driver().getBufferSizeOfActiveDeviceSupported(), driver().getBufferSizeOfActiveDevice());
        if (!failure.isEmpty()) {
            mSim.setFailure(failure);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^USBAudioAPI::set\\w+OfActiveDevice //failed to set"));
        }
        mSim.clearCallLog();
        ComboBoxS1M2* box = header.selector(selector);
        const int index = box->findText(pick);
        if (index >= 0) {
            box->setCurrentIndex(index); // as the user picks it
        } else {
            // findText() gave -1, so the value cannot be picked in the box and goes straight to
            // the header's slot.
            header.dispatch(selector, pick);
        }

        const QStringList calls = mSim.calls(call.isEmpty() ? QString("Set") : call);
        if (call.isEmpty()) {
            QCOMPARE(calls, QStringList());
        } else {
            QCOMPARE(calls.size(), 1);
            QVERIFY2(calls.first().contains(" " + pick), qPrintable(calls.first()));
        }
        QCOMPARE(box->currentText(), shown);
        const unsigned now
            = selector == "SampleRate" ? driver().getSampleRateOfActiveDevice() : driver().getBufferSizeOfActiveDevice();
        QCOMPARE(now, running);
        QCOMPARE(header.reports->count(), 0);
        // The refill was silent: the selector still reports the user's next pick.
        const QString other = box->itemText(box->currentIndex() == 0 ? 1 : 0);
        // Only one warning was allowed for, so the refusal is lifted before the second pick.
        if (!failure.isEmpty())
            mSim.setFailure(failure, 0);
        mSim.clearCallLog();
        // The other item differs from the one shown, so the index changes and a signal follows:
        // after the row "size", 64 stands at index 0 and 128 is picked. No call here would mean
        // that the refill left the selector muted.
        box->setCurrentIndex(box->findText(other));
        QCOMPARE(mSim.calls(selector == "SampleRate" ? "SetSampleRate" : "SetASIOBufferPreferredSize").size(), 1);
    }
};

QTEST_MAIN(TestFieldHeadAudio)
#include "tst_fieldheadaudio.moc"
