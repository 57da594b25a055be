/*
 * Drives an audio settings page against a simulated driver and compares what its controls show,
 * which attributeChanged messages leave it and which calls reach the driver. The simulation and
 * the USBAudioAPI singleton are prepared once with one active device, while page and signal spy
 * are rebuilt for every test row. Filling the page through its setters must stay silent; a user's
 * choice is reported and passed to the driver. After a refusal the report has still gone out, but
 * the control returns to the value in effect. Failures and the call log live in the shared
 * simulation, so they are cleared before each row.
 */
#include "app/AppSettingsSubject.h"
#include "driver/RegistryReader.h"
#include "driver/USBAudioAPI.h"
#include "settings/WidgetAudio1.h"
#include "support/AttributeMessages.h"
#include "support/ComboChoice.h"
#include "support/SimulatedR74.h"
#include "widgets/controls/ComboBoxS1M3.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using Message = AttributeMessage;
using Values = QList<unsigned>;

// Joins label and stored value, as in "48000 Hz=48000", so that one list comparison covers item
// order, text and data.
QStringList itemsOf(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i) + "=" + box->itemData(i).toString();
    return items;
}

const char* const kScenario = "{ \"devices\": [ { \"sampleRates\": [44100, 48000, 96000], \"sampleRate\": 48000,"
                              " \"bufferSizes\": [64, 128, 256], \"bufferSize\": 128, \"safeMode\": false } ] }";

} // namespace

class TestAudioPage : public QObject
{
    Q_OBJECT

private:
    SimulatedR74 mSim;
    std::unique_ptr<WidgetAudio1> mPage;
    // Holds a pointer to the page's signal, so it is created after the page and released before
    // it.
    std::unique_ptr<QSignalSpy> mSpy;

    ComboBoxS1M3* box(const QString& name) const { return mPage->findChild<ComboBoxS1M3*>(name); }
    QPushButton* safeMode() const { return mPage->findChild<QPushButton*>("button3"); }
    static Message sent(const QString& attribute, const QString& value) { return { "SettingsAudio", attribute, value }; }

private slots:
    // Runs once. The registry file variable and the scenario are in place before Init, and the
    // device is made active last, because the later calls all work on the active device.
    void initTestCase()
    {
        AppSettingsSubject::instance();
        QVERIFY(mSim.isLoaded());
        qputenv(RegistryReader::FileVariable, (qEnvironmentVariable("QUORVIX_BINARY_DIR") + "/registry.ini").toUtf8());
        QVERIFY(mSim.loadScenario(kScenario));
        QVERIFY(USBAudioAPI::instance().Init());
        QVERIFY(USBAudioAPI::instance().setDeviceToActiveByName("R74"));
    }

    void init()
    {
        // A refusal test ends with its failure still set; the 0 clears it so that the next row
        // starts with a driver that accepts.
        mSim.setFailure("SetSampleRate", 0);
        mSim.setFailure("SetASIOBufferPreferredSize", 0);
        mPage = std::make_unique<WidgetAudio1>();
        mPage->setName("SettingsAudio");
        mPage->resize(600, 400);
        mPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(mPage.get()));
        mSpy = std::make_unique<QSignalSpy>(mPage.get(), &WidgetAudio1::attributeChanged);
        // Comes last so that driver calls made while the page was built and shown are not counted
        // by the tests.
        mSim.clearCallLog();
    }

    void cleanup()
    {
        mSpy.reset();
        mPage.reset();
    }

    void refillsNeitherReportNorCallTheDriver_data()
    {
        // The same numbers feed both lists: as rates they are labelled with " Hz", as buffer sizes
        // they stand alone.
        QTest::addColumn<Values>("values");
        QTest::addColumn<unsigned>("current");
        QTest::addColumn<QStringList>("rates");
        QTest::addColumn<QStringList>("sizes");
        QTest::addColumn<int>("shown");
        QTest::newRow("plain") << Values { 44100, 48000 } << 48000u << QStringList { "44100 Hz=44100", "48000 Hz=48000" }
                               << QStringList { "44100=44100", "48000=48000" } << 1;
        // The second 48000 is dropped and the first keeps its place, so 44100 is found at index 1.
        QTest::newRow("duplicate") << Values { 48000, 44100, 48000 } << 44100u
                                   << QStringList { "48000 Hz=48000", "44100 Hz=44100" }
                                   << QStringList { "48000=48000", "44100=44100" } << 1;
        // With 512 not in the list the first item is shown instead, hence index 0.
        QTest::newRow("current not listed") << Values { 64, 128 } << 512u << QStringList { "64 Hz=64", "128 Hz=128" }
                                            << QStringList { "64=64", "128=128" } << 0;
        QTest::newRow("empty") << Values() << 48000u << QStringList() << QStringList() << -1;
    }
    void refillsNeitherReportNorCallTheDriver()
    {
        QFETCH(Values, values);
        QFETCH(unsigned, current);
        QFETCH(QStringList, rates);
        QFETCH(QStringList, sizes);
        QFETCH(int, shown);
        // Both lists start with other content, so a refill that failed to clear them would leave
        // 96000 or 256 behind, even in the empty row.
        mPage->setSampleRateList({ 96000 }, 96000);
        mPage->setBufferSizeList({ 256 }, 256);
        mPage->setSampleRateList(values, current);
        mPage->setBufferSizeList(values, current);
        mPage->setSafeMode(true);
        QCOMPARE(itemsOf(box("comboBox1")), rates);
        QCOMPARE(itemsOf(box("comboBox2")), sizes);
        QCOMPARE(box("comboBox1")->currentIndex(), shown);
        QCOMPARE(box("comboBox2")->currentIndex(), shown);
        QVERIFY(safeMode()->isChecked());
        QCOMPARE(mSpy->count(), 0);
        // Only entries starting with "Set" count; reading from the driver during a refill is
        // allowed.
        QCOMPARE(mSim.callLog().filter(QRegularExpression("^Set")), QStringList());
    }

    void aChosenRateGoesToTheDriver()
    {
        mPage->setSampleRateList({ 44100, 48000, 96000 }, 48000);
        chooseItem(box("comboBox1"), 0);
        QCOMPARE(mSim.calls("SetSampleRate").size(), 1);
        QVERIFY(mSim.calls("SetSampleRate").first().endsWith(" 44100"));
        QCOMPARE(box("comboBox1")->currentText(), QString("44100 Hz"));
        QCOMPARE(attributeMessages(*mSpy), QList<Message> { sent("SampleRate", "44100") });
    }

    void aRefusedRateIsTakenBack()
    {
        mPage->setSampleRateList({ 44100, 48000, 96000 }, 48000);
        mSim.setFailure("SetSampleRate");
        // Expected warnings are registered before the action that causes them. Qt Test also fails
        // the test if one never arrives.
        QTest::ignoreMessage(QtWarningMsg, "USBAudioAPI::setSampleRateOfActiveDevice //failed to set sample rate");
        QTest::ignoreMessage(QtWarningMsg, "WidgetAudio1::chooseSampleRate //the driver refused the sample rate \"44100\"");
        chooseItem(box("comboBox1"), 0);
        QCOMPARE(mSim.calls("SetSampleRate").size(), 1);
        QCOMPARE(box("comboBox1")->currentText(), QString("48000 Hz"));
        // One message only: the refused 44100 is reported, the return to 48000 is not.
        QCOMPARE(attributeMessages(*mSpy), QList<Message> { sent("SampleRate", "44100") });
    }

    void aBufferSizeAndItsRefusal()
    {
        mPage->setBufferSizeList({ 64, 128, 256 }, 128);
        chooseItem(box("comboBox2"), 2);
        QCOMPARE(box("comboBox2")->currentText(), QString("256"));
        QCOMPARE(USBAudioAPI::instance().getBufferSizeOfActiveDevice(), 256u);
        mSim.setFailure("SetASIOBufferPreferredSize");
        QTest::ignoreMessage(
            QtWarningMsg, "USBAudioAPI::setBufferSizeOfActiveDevice //failed to set asio buffer preferred size");
        QTest::ignoreMessage(QtWarningMsg, "WidgetAudio1::chooseBufferSize //the driver refused the buffer size \"64\"");
        chooseItem(box("comboBox2"), 0);
        // Back on the size in effect: the last one the driver took.
        QCOMPARE(box("comboBox2")->currentText(), QString("256"));
        // The extra parentheses are needed because the preprocessor does not treat braces as
        // grouping and would split the list at its comma.
        QCOMPARE(attributeMessages(*mSpy), (QList<Message> { sent("BufferSize", "256"), sent("BufferSize", "64") }));
    }

    void safeModeAndItsRefusal()
    {
        QTest::mouseClick(safeMode(), Qt::LeftButton);
        QVERIFY(safeMode()->isChecked());
        QVERIFY(USBAudioAPI::instance().getSafeModeOfActiveDevice());
        // Switching safe mode goes through the same driver call as the buffer size, so this
        // failure refuses it too.
        mSim.setFailure("SetASIOBufferPreferredSize");
        QTest::ignoreMessage(
            QtWarningMsg, "USBAudioAPI::setSafeModeOfActiveDevice //failed to set asio buffer preferred size");
        QTest::ignoreMessage(QtWarningMsg, "WidgetAudio1::switchSafeMode //the driver refused safe mode off");
        QTest::mouseClick(safeMode(), Qt::LeftButton);
        QVERIFY(safeMode()->isChecked());
        QCOMPARE(attributeMessages(*mSpy), (QList<Message> { sent("SafeMode", "1"), sent("SafeMode", "0") }));
    }
};

// The class is declared in a source file, so its moc output has to be included below it.
QTEST_MAIN(TestAudioPage)
#include "tst_audiopage.moc"
