/*
 * Checks a device settings page from both sides: user actions must leave as attributeChanged
 * messages with the right attribute and value, and setters must change the controls without any
 * message. Page and spy are rebuilt for every row, so no selection carries over. Several controls
 * do not send what they show: list positions map to other values, and the auto power-off button is
 * inverted. The reset button opens a modal box, whose answers are queued beforehand through
 * ModalAnswers. The last test lets the page be destroyed while that box is open.
 */
#include "app/AppSettingsSubject.h"
#include "settings/R74_PrivateWidget7.h"
#include "support/AttributeMessages.h"
#include "support/ComboChoice.h"
#include "support/ModalAnswers.h"
#include "widgets/controls/ComboBoxS1M3.h"
#include "widgets/display/MessageBoxS3M1.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using Message = AttributeMessage;

} // namespace

class TestDevicePage : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<R74_PrivateWidget7> mPage;
    // Stays readable after the page is gone, which the last test relies on; in cleanup it is still
    // released first.
    std::unique_ptr<QSignalSpy> mSpy;

    // Finds the control by object name. An unknown name gives null, and the tests use the result
    // without checking it.
    ComboBoxS1M3* box(const QString& name) const { return mPage->findChild<ComboBoxS1M3*>(name); }
    QPushButton* button(const QString& name) const { return mPage->findChild<QPushButton*>(name); }
    QList<Message> messages() const { return attributeMessages(*mSpy); }
    // The first field is the name init gives the page, so the two texts have to stay equal.
    static Message sent(const QString& attribute, const QString& value) { return { "SettingsDevice", attribute, value }; }

private slots:
    void initTestCase()
    {
        AppSettingsSubject::instance();
    }

    void init()
    {
        mPage = std::make_unique<R74_PrivateWidget7>();
        mPage->setName("SettingsDevice");
        mPage->resize(600, 700);
        mPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(mPage.get()));
        // Connected after the page is shown, so anything emitted while it was being built is not
        // counted.
        mSpy = std::make_unique<QSignalSpy>(mPage.get(), &R74_PrivateWidget7::attributeChanged);
    }

    void cleanup()
    {
        mSpy.reset();
        mPage.reset();
    }

    void choicesLeaveAsOneMessage_data()
    {
        QTest::addColumn<QString>("control");
        // An index of -1 marks a button to be clicked; 0 and above is the list item to choose.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("value");
        QTest::newRow("bluetooth on") << "button1" << -1 << "Bluetooth" << "1";
        QTest::newRow("brightness dim") << "comboBox2" << 0 << "Brightness" << "Dim";
        QTest::newRow("brightness bright") << "comboBox2" << 2 << "Brightness" << "Bright";
        // Position and value run opposite ways here: item 0 sends "1" and item 1 sends "0".
        QTest::newRow("otg discharge") << "comboBox3" << 0 << "OtgDirection" << "1";
        QTest::newRow("otg off") << "comboBox3" << 1 << "OtgDirection" << "0";
        QTest::newRow("usb-c charge") << "comboBox4" << 0 << "UsbCCharging" << "Charge";
        QTest::newRow("usb-c disabled") << "comboBox4" << 2 << "UsbCCharging" << "Disabled";
        QTest::newRow("mode live") << "comboBox5" << 1 << "DisplayMode" << "Live streaming mode";
        QTest::newRow("mode easy") << "comboBox5" << 2 << "DisplayMode" << "Easy mode";
        QTest::newRow("mode pro") << "comboBox5" << 3 << "DisplayMode" << "Pro audio mode";
        // The button shows the inverse of the attribute, so its first click, which checks it,
        // sends "0".
        QTest::newRow("auto power-off switched on") << "button6" << -1 << "AutoPoweroff" << "0";
        QTest::newRow("single press first") << "comboBox8" << 0 << "MainButtonSingle" << "0";
        // The main button lists hold indexes 0 to 13, and the index itself is sent as text.
        QTest::newRow("single press last") << "comboBox8" << 13 << "MainButtonSingle" << "13";
        QTest::newRow("double press") << "comboBox9" << 7 << "MainButtonDouble" << "7";
    }
    void choicesLeaveAsOneMessage()
    {
        QFETCH(QString, control);
        QFETCH(int, index);
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        if (index < 0)
            QTest::mouseClick(button(control), Qt::LeftButton);
        else
            chooseItem(box(control), index);
        // Comparing the whole list also catches a second message from the same action, for
        // instance one from a resulting index change.
        QCOMPARE(messages(), QList<Message> { sent(attribute, value) });
    }

    void settersNeverEmit()
    {
        // Reads back every control after all the setters have run, so a setter that disturbs
        // another control would show up as well.
        mPage->setBluetooth(true);
        mPage->setBrightness("Bright");
        mPage->setOtgDirection(false);
        mPage->setUsbCCharging("Discharge");
        mPage->setDisplayMode("Pro audio mode");
        mPage->setAutoPoweroff(true);
        mPage->setMainButtonSingle(4);
        mPage->setMainButtonDouble(9);
        QVERIFY(button("button1")->isChecked());
        QCOMPARE(box("comboBox2")->currentData().toString(), QString("Bright"));
        QCOMPARE(box("comboBox3")->currentIndex(), 1);
        QCOMPARE(box("comboBox4")->currentData().toString(), QString("Discharge"));
        QCOMPARE(box("comboBox5")->currentData().toString(), QString("Pro audio mode"));
        // True leaves the button unchecked, because it shows the inverse.
        QVERIFY(!button("button6")->isChecked());
        QCOMPARE(box("comboBox8")->currentIndex(), 4);
        QCOMPARE(box("comboBox9")->currentIndex(), 9);
        // Texts without an item change nothing.
        mPage->setBrightness("Blinding");
        mPage->setUsbCCharging("Off");
        QCOMPARE(box("comboBox2")->currentData().toString(), QString("Bright"));
        QCOMPARE(box("comboBox4")->currentData().toString(), QString("Discharge"));
        // Covers the two calls with unknown texts too: they neither move the selection nor report
        // anything.
        QCOMPARE(mSpy->count(), 0);
    }

    // "Normal" is item 1 and already current, yet both choices are sent. The page therefore has to
    // react to the act of choosing and not to a change of index, which would stay silent here.
    void theSameBrightnessChosenAgainIsSentAgain()
    {
        mPage->setBrightness("Normal");
        chooseItem(box("comboBox2"), 1);
        chooseItem(box("comboBox2"), 1);
        QCOMPARE(messages(), (QList<Message> { sent("Brightness", "Normal"), sent("Brightness", "Normal") }));
    }

    void otgShowsDischargeAndOffSendsZero()
    {
        mPage->setOtgDirection(true);
        QCOMPARE(box("comboBox3")->currentText(), QString("Discharge"));
        chooseItem(box("comboBox3"), 1);
        QCOMPARE(messages(), QList<Message> { sent("OtgDirection", "0") });
    }

    void autoPoweroffShowsTheInverse()
    {
        // False checks the button; the click unchecks it and sends "1". Both directions of the
        // inversion are covered.
        mPage->setAutoPoweroff(false);
        QVERIFY(button("button6")->isChecked());
        QTest::mouseClick(button("button6"), Qt::LeftButton);
        QVERIFY(!button("button6")->isChecked());
        QCOMPARE(messages(), QList<Message> { sent("AutoPoweroff", "1") });
    }

    void mainButtonIndexesOutOfRangeAreIgnored_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("shown");
        // The last valid index is 13, so 14 and -1 keep the 2 set before, while 13 and 0 are
        // taken.
        QTest::newRow("14") << 14 << 2;
        QTest::newRow("-1") << -1 << 2;
        QTest::newRow("13") << 13 << 13;
        QTest::newRow("0") << 0 << 0;
    }
    void mainButtonIndexesOutOfRangeAreIgnored()
    {
        QFETCH(int, index);
        QFETCH(int, shown);
        // The text of the last item is compared in English below, so the language is fixed first.
        mPage->settingsChanged(QString(), "Language", "English");
        // Starts both lists at 2, a value that none of the rows tries to set, so an ignored index
        // can be told from an accepted one.
        mPage->setMainButtonSingle(2);
        mPage->setMainButtonDouble(2);
        mPage->setMainButtonSingle(index);
        mPage->setMainButtonDouble(index);
        QCOMPARE(box("comboBox8")->currentIndex(), shown);
        QCOMPARE(box("comboBox9")->currentIndex(), shown);
        if (shown == 13)
            QCOMPARE(box("comboBox8")->currentText(), QString("No function"));
    }

    // Unlike brightness, a display mode equal to the current one is not sent. Choosing item 0
    // while "Mobile mode" is set gives nothing, and choosing item 3 twice gives a single message.
    void aModeIsSentOnlyWhenItChanges()
    {
        mPage->setDisplayMode("Mobile mode");
        chooseItem(box("comboBox5"), 0);
        QCOMPARE(mSpy->count(), 0);
        chooseItem(box("comboBox5"), 3);
        chooseItem(box("comboBox5"), 3);
        QCOMPARE(messages(), QList<Message> { sent("DisplayMode", "Pro audio mode") });
    }

    // The list offers every page in both languages, the Easy page included,
    // and shows the Easy page while it is current.
    void theModeListOffersEveryPage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("English") << "English"
                                 << QStringList { "Mobile mode", "Live streaming mode", "Easy mode", "Pro audio mode" };
        QTest::newRow("Chinese") << "Chinese" << QStringList { "移动端模式", "PC直播模式", "简易模式", "专业录音模式" };
    }
    void theModeListOffersEveryPage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        // A language change reaches the page as an ordinary setting and replaces the item texts in
        // place; their order stays the same.
        mPage->settingsChanged(QString(), "Language", language);
        QStringList shown;
        for (int index = 0; index < box("comboBox5")->count(); ++index)
            shown << box("comboBox5")->itemText(index);
        QCOMPARE(shown, texts);
        mPage->settingsChanged(QString(), "Language", "English");
    }

    void easyModeIsShownAndTheLiveModeCanBeChosenFromIt()
    {
        // Live is set first and then replaced by Easy. Choosing Live again must be sent, which
        // would fail if the page still took the earlier Live as current.
        mPage->setDisplayMode("Live streaming mode");
        mPage->setDisplayMode("Easy mode");
        QCOMPARE(box("comboBox5")->currentData().toString(), QString("Easy mode"));
        QCOMPARE(mSpy->count(), 0);
        chooseItem(box("comboBox5"), 1);
        QCOMPARE(messages(), QList<Message> { sent("DisplayMode", "Live streaming mode") });
    }

    void chineseOffOfUsbCSendsDisabled()
    {
        mPage->settingsChanged(QString(), "Language", "Chinese");
        // Only the visible text is translated. The message carries the item's data, which stays
        // "Disabled" in either language.
        QCOMPARE(box("comboBox4")->itemText(2), QString("关闭"));
        chooseItem(box("comboBox4"), 2);
        QCOMPARE(box("comboBox4")->currentText(), QString("关闭"));
        QCOMPARE(messages(), QList<Message> { sent("UsbCCharging", "Disabled") });
    }

    void resetConfirmation_data()
    {
        // Each step names a child of the box to click, in order; "closeButton" stands for closing
        // the box instead.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<Message>>("expected");
        QTest::newRow("ok keeps the configs") << QStringList { "PushButton2" }
                                              << QList<Message> { sent("RestoreDefault", "1") };
        // Ticking the check box before confirming changes the value from "1" to "2".
        QTest::newRow("ok clears the configs") << QStringList { "CheckBox2", "PushButton2" }
                                               << QList<Message> { sent("RestoreDefault", "2") };
        // The box is ticked first to show that cancelling discards that choice and sends nothing.
        QTest::newRow("cancel") << QStringList { "CheckBox2", "PushButton1" } << QList<Message>();
        QTest::newRow("close button") << QStringList { "closeButton" } << QList<Message>();
    }
    void resetConfirmation()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<Message>, expected);
        QList<ModalAnswers::Answer> answers;
        for (const QString& step : steps)
            answers << (step == "closeButton" ? ModalAnswers::closeButton() : ModalAnswers::click(step));
        ModalAnswers modal;
        // Queued before the click, because the click opens the box and the checks after it expect
        // the box to be answered and closed.
        modal.then(ModalAnswers::all(answers));
        QTest::mouseClick(button("button7"), Qt::LeftButton);
        QVERIFY(modal.allGiven());
        // Together with the class name this proves that exactly the expected kind of box appeared
        // and no further one.
        QCOMPARE(modal.unexpected(), 0);
        QCOMPARE(modal.answeredClasses(), QStringList { "MessageBoxS3M1" });
        QCOMPARE(messages(), expected);
        // Every press builds a box of its own and releases it afterwards.
        QVERIFY(mPage->findChildren<MessageBoxS3M1*>().isEmpty());
    }

    void theResetBoxSpeaksThePageLanguage()
    {
        mPage->settingsChanged(QString(), "Language", "Chinese");
        QString okText;
        ModalAnswers modal;
        // The text has to be read while the box is open, since the box is released after closing.
        // PushButton1 then cancels, so no reset is sent.
        modal.then([&](QWidget* box) {
            okText = box->findChild<QPushButton*>("PushButton2")->text();
            ModalAnswers::clickButton(box->findChild<QPushButton*>("PushButton1"));
        });
        QTest::mouseClick(button("button7"), Qt::LeftButton);
        QVERIFY(modal.allGiven());
        QCOMPARE(okText, QString("确定"));
    }

    // The main window goes (and the page with it) when the device is lost
    // while the box is open: nothing of the page may run on afterwards.
    void thePageDestroyedDuringTheResetBox()
    {
        // Ownership leaves the unique_ptr so that cleanup does not delete the page a second time.
        // The QPointer turns null once the page is destroyed. From here the page is reached
        // through it, as the box and button helpers use mPage.
        QPointer<R74_PrivateWidget7> page = mPage.release();
        ModalAnswers modal;
        modal.then([&](QWidget*) { page->deleteLater(); });
        QTest::mouseClick(page->findChild<QPushButton*>("button7"), Qt::LeftButton);
        QVERIFY(modal.allGiven());
        // deleteLater only schedules the deletion, so the check keeps the event loop running until
        // it has happened.
        QTRY_VERIFY(page.isNull());
        QCOMPARE(mSpy->count(), 0);
    }
};

QTEST_MAIN(TestDevicePage)
#include "tst_devicepage.moc"
