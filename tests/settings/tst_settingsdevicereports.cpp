/*
 * Checks the path from a click or list choice in a settings widget, through its signal and the
 * device object's slot, to the values the fixture's transport records. Each test gets a fresh
 * DeviceFixture from init, builds its widget with connected, and then polls, because reports may
 * arrive after the click has returned. Widgets are local to the tests and so are destroyed before
 * cleanup drops the fixture.
 */
#include "app/AppSettingsSubject.h"
#include "settings/R74_PrivateWidget2.h"
#include "settings/R74_PrivateWidget5.h"
#include "settings/R74_PrivateWidget7.h"
#include "support/ComboChoice.h"
#include "support/DeviceFixture.h"
#include "support/ModalAnswers.h"
#include "widgets/controls/ComboBoxS1M3.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// A SLOT string is matched against the receiver's signature at run time, not by the compiler. A
// mismatch therefore shows up as a failed connection, which connected tests for.
const char* const kOthersSlot = SLOT(in_Others_attributeChanged(QString, QString, QString));

using Values = QList<int>;

} // namespace

// The Device page and the preset menus connected to a real device object, as
// the main window connects them: their choices reach the simulated R74 as
// reports.
class TestSettingsDeviceReports : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DeviceFixture> mFixture;

    // A page or menu named as the main window names it, connected to the
    // device object's slot as the main window connects it, and shown.
    template <typename Widget>
    std::unique_ptr<Widget> connected(const QString& name, QSize size)
    {
        auto widget = std::make_unique<Widget>();
        // The name is set before connecting because it travels with the signals. A failed
        // connection or a window that never appears gives null, so callers verify the pointer
        // before using it.
        widget->setName(name);
        if (!mFixture->connectTo(widget.get(), kOthersSlot))
            return nullptr;
        widget->resize(size);
        widget->show();
        if (!QTest::qWaitForWindowExposed(widget.get()))
            return nullptr;
        return widget;
    }
    std::unique_ptr<R74_PrivateWidget7> devicePage() { return connected<R74_PrivateWidget7>("SettingsDevice", { 600, 700 }); }

private slots:
    void initTestCase()
    {
        AppSettingsSubject::instance();
    }

    void init()
    {
        mFixture = std::make_unique<DeviceFixture>();
        QVERIFY(mFixture->isReady());
        // Reports recorded while the fixture was starting would otherwise mix with those the test
        // causes.
        mFixture->clearReports();
    }

    void cleanup()
    {
        mFixture.reset();
    }

    void deviceChoicesBecomeReports_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("value");
        QTest::newRow("brightness bright") << "comboBox2" << 2 << 0x1104 << 2;
        // The reported value need not be the item's index. Here item 2 is reported as 3, and in
        // the row below item 1 is reported as 0.
        QTest::newRow("usb-c disabled") << "comboBox4" << 2 << 0x111C << 3;
        QTest::newRow("otg off") << "comboBox3" << 1 << 0x111B << 0;
        QTest::newRow("single press no function") << "comboBox8" << 13 << 0x1122 << 13;
        QTest::newRow("bluetooth on") << "button1" << -1 << 0x111A << 1;
        // An index of -1 means a switch to click rather than a list. This switch reports inverted:
        // one click turns it on and sends 0.
        QTest::newRow("auto power-off switched on") << "button6" << -1 << 0x111E << 0;
    }
    void deviceChoicesBecomeReports()
    {
        QFETCH(QString, control);
        QFETCH(int, index);
        QFETCH(int, id);
        QFETCH(int, value);
        std::unique_ptr<R74_PrivateWidget7> page = devicePage();
        QVERIFY(page);
        if (index < 0)
            QTest::mouseClick(page->findChild<QPushButton*>(control), Qt::LeftButton);
        else
            chooseItem(page->findChild<ComboBoxS1M3*>(control), index);
        QTRY_COMPARE(mFixture->transport().valuesOf(id), Values { value });
        QTRY_COMPARE(mFixture->parameter(id), std::optional<int>(value));
    }

    void aConfirmedResetClearingTheConfigsIsReportedOnce()
    {
        std::unique_ptr<R74_PrivateWidget7> page = devicePage();
        QVERIFY(page);
        ModalAnswers answers;
        // The answers are queued before the click, because the box they are meant for opens while
        // the click is being handled.
        answers.then(ModalAnswers::all({ ModalAnswers::click("CheckBox2"), ModalAnswers::click("PushButton2") }));
        QTest::mouseClick(page->findChild<QPushButton*>("button7"), Qt::LeftButton);
        QVERIFY(answers.allGiven());
        QTRY_COMPARE(mFixture->transport().valuesOf(0x1121), Values { 2 });
        // A cancelled box sends nothing more.
        answers.then(ModalAnswers::click("PushButton1"));
        QTest::mouseClick(page->findChild<QPushButton*>("button7"), Qt::LeftButton);
        QVERIFY(answers.allGiven());
        // The Bluetooth click is a marker. Once its report has arrived, a reset report sent by the
        // cancelled box before it would have arrived too, so the next comparison need not wait for
        // a fixed time.
        page->findChild<QPushButton*>("button1")->click();
        QTRY_COMPARE(mFixture->transport().valuesOf(0x111A), Values { 1 });
        QCOMPARE(mFixture->transport().valuesOf(0x1121), Values { 2 });
    }

    void aModeChoiceReachesNoDeviceByItself()
    {
        std::unique_ptr<R74_PrivateWidget7> page = devicePage();
        QVERIFY(page);
        // Starting from item 0 makes item 3 a real change, so the missing report is not due to an
        // unchanged choice.
        page->setDisplayMode("Mobile mode");
        chooseItem(page->findChild<ComboBoxS1M3*>("comboBox5"), 3);
        page->findChild<QPushButton*>("button1")->click();
        QTRY_COMPARE(mFixture->transport().valuesOf(0x111A), Values { 1 });
        QCOMPARE(mFixture->transport().writes(0x111D), 0);
    }

    void savingAPresetTwiceSendsTwoReports()
    {
        std::unique_ptr<R74_PrivateWidget2> menu = connected<R74_PrivateWidget2>("ConfigMenuMble", { 100, 300 });
        QVERIFY(menu);
        QToolButton* save = menu->findChild<QToolButton*>("Save preset1");
        QTest::mouseClick(save, Qt::LeftButton);
        QTest::mouseClick(save, Qt::LeftButton);
        // Two equal values must both arrive, so repeats may not be merged on the way to the
        // device.
        QTRY_COMPARE(mFixture->transport().valuesOf(0x1108), (Values { 1, 1 }));
    }

    void theProMenuLoadsAPreset()
    {
        std::unique_ptr<R74_PrivateWidget5> menu = connected<R74_PrivateWidget5>("ConfigMenuProf", { 100, 300 });
        QVERIFY(menu);
        QTest::mouseClick(menu->findChild<QToolButton*>("Load preset1"), Qt::LeftButton);
        QTRY_COMPARE(mFixture->transport().valuesOf(0x110E), Values { 1 });
    }
};

QTEST_MAIN(TestSettingsDeviceReports)
#include "tst_settingsdevicereports.moc"
