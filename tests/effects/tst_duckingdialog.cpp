/*
 * Checks the ducking dialog on the way between its controls, the workspace that stores its values
 * and the attribute triples it sends. A fresh workspace and dialog are made for every test row,
 * and a recorder notes what the dialog sends, so most tests open the workspace, clear the
 * recorder, act and then compare both the triples and the stored texts. Opening a workspace with
 * the dialog as observer loads its group or writes the defaults, and sends the whole state either
 * way. The work states are derived from the switch and the map masks. One test replaces the
 * recorder with a device fixture to see which of the triples become reports.
 */
#include "effects/R74_PrivateWidget1.h"

#include "app/GlobalFont.h"
#include "app/WorkspaceSubject.h"
#include "device/DeviceR74.h"
#include "effects/R74_PrivateWidget1_1.h"
#include "support/DeviceFixture.h"
#include "support/Screenshot.h"
#include "support/TripleRecorder.h"
#include "support/WorkspaceFixture.h"
#include "widgets/controls/DialS1M5.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

using Triples = QList<AttributeTriple>;

AttributeTriple ducking(const QString& attribute, const QString& value)
{
    return { "Ducking", attribute, value };
}

// The lists are compared in order, so this is also the sending order of a load. Each map mask has
// eight buttons set, 1 + 2 + ... + 128 = 255. The work states are 0 although the masks are full,
// because the switch is off.
const Triples kNewGroup { ducking("Threshold", "-30"), ducking("Attack", "200"),       ducking("Reduction", "16"),
                          ducking("Release", "1000"),  ducking("DuckingSwitch", "0"),  ducking("MapIN1", "255"),
                          ducking("MapIN2", "255"),    ducking("IN1WorkState", "0"),   ducking("IN2WorkState", "0") };

// As the user turns a knob: the knob moves and reports.
void turn(DialS1M5* dial, float value)
{
    dial->setValue(value);
    // The signal carries the value read back from the dial, so the dialog hears what the dial took
    // and not what was asked of it.
    emit dial->valueChanged(dial->value());
}

// The table rows hold one of these, and the test turns it into a call on the dialog, because the
// calls need a dialog that exists only once the row runs.
enum class Action { In1AuxOff, LastIn2Off, OnFromStrip, OffFromStrip, DeviceReportOff };

} // namespace

// Lets the enum travel through the test table, which keeps its cells as meta types. The macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(Action)

class TestDuckingDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<WorkspaceFixture> mWorkspace;
    // The recorder watches the dialog by pointer, so it is declared after the dialog and is
    // destroyed before it.
    std::unique_ptr<R74_PrivateWidget1> mDialog;
    std::unique_ptr<TripleRecorder> mRecorder;

    // As the main window leaves it: no parent, then named "Ducking".
    void makeDialog()
    {
        mDialog = std::make_unique<R74_PrivateWidget1>(nullptr, QString());
        mDialog->setName("Ducking");
        // Attached after the dialog has its name, so the recorder hears only what is sent from
        // then on.
        mRecorder = std::make_unique<TripleRecorder>(mDialog.get());
    }

    void storeAndReopen(const QString& key, const QString& value)
    {
        // The qualified name calls the base class's saveValue directly, so the raw text reaches
        // the store without the controls changing it. The recorder is cleared afterwards, which
        // leaves only the triples of the reload.
        mDialog->WorkspaceObserver::saveValue(key, value);
        mRecorder->clear();
        mWorkspace->reopen();
    }

private slots:
    // Qt Test runs init and cleanup around every test function and every table row, so no row sees
    // the stored values or triples of another.
    void init()
    {
        mWorkspace = std::make_unique<WorkspaceFixture>();
        QVERIFY(mWorkspace->isValid());
        makeDialog();
    }
    void cleanup()
    {
        // The order matters: the recorder goes before the dialog it watches, and the dialog before
        // the workspace it is registered with.
        mRecorder.reset();
        mDialog.reset();
        mWorkspace.reset();
    }

    void aNewGroupWritesItsDefaultsAndSendsEverything()
    {
        mWorkspace->open({ mDialog.get() });
        QCOMPARE(mRecorder->triples(), kNewGroup);
        // The group holds a key with its own name beside the values, and the channel name, neither
        // of which is sent.
        QCOMPARE(mWorkspace->stored("Ducking", "Ducking").toBool(), true);
        QCOMPARE(mWorkspace->stored("Ducking", "ChannelName").toString(), QString("IN 1+2"));
        QCOMPARE(mWorkspace->stored("Ducking", "DuckingSwitch").toString(), QString("0"));
        QCOMPARE(mWorkspace->stored("Ducking", "Release").toDouble(), 1000.0);
        QCOMPARE(mWorkspace->stored("Ducking", "IN2Playback9_10").toBool(), true);
        QCOMPARE(mDialog->strip()->nameField()->text(), QString("IN 1+2"));
        QCOMPARE(mDialog->dial("Attack")->value(), 200.0f);
        QCOMPARE(mDialog->dial("Attack")->getDefault(), 200.0f);
        QVERIFY(mDialog->mapButton(7, 1)->isChecked());

        mRecorder->clear();
        // The reopened workspace holds the same values, yet the full list goes out again: a load
        // sends the state whether or not it has changed.
        mWorkspace->reopen();
        QCOMPARE(mRecorder->triples(), kNewGroup);
    }

    void changesWithTheSwitchOn_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<Triples>("expected");
        // Row 0 is bit 0, so the mask falls from 255 to 254. Other IN 1 buttons are still on, so
        // its work state is 1 while the switch is on.
        QTest::newRow("IN 1 x AUX off") << Action::In1AuxOff
                                        << Triples { ducking("MapIN1", "254"), ducking("IN1WorkState", "1") };
        // With its last button off the mask is 0, and the work state goes to 0 although the switch
        // stays on: it needs both the switch and at least one button.
        QTest::newRow("last IN 2 button off")
            << Action::LastIn2Off << Triples { ducking("MapIN2", "0"), ducking("IN2WorkState", "0") };
        // The switch is already on, so it is not sent again; only the work states are repeated.
        QTest::newRow("On from a strip while on")
            << Action::OnFromStrip << Triples { ducking("IN1WorkState", "1"), ducking("IN2WorkState", "1") };
        // The work states go out twice here, once more than in the device report below. The list
        // pins this exact sequence, so a change in how often they are sent shows up.
        QTest::newRow("Off from a strip while on")
            << Action::OffFromStrip
            << Triples { ducking("DuckingSwitch", "0"), ducking("IN1WorkState", "0"), ducking("IN2WorkState", "0"),
                         ducking("IN1WorkState", "0"), ducking("IN2WorkState", "0") };
        // A report from the device comes with the second argument false: the switch is not sent
        // back to the device, but the work states still follow it.
        QTest::newRow("device report off")
            << Action::DeviceReportOff << Triples { ducking("IN1WorkState", "0"), ducking("IN2WorkState", "0") };
    }
    void changesWithTheSwitchOn()
    {
        QFETCH(Action, action);
        QFETCH(Triples, expected);
        mWorkspace->open({ mDialog.get() });
        mRecorder->clear();
        mDialog->switchButton()->click();
        // Only the first triple is compared; the work states that follow it are left to the rows.
        QCOMPARE(mRecorder->take().mid(0, 1), Triples { ducking("DuckingSwitch", "1") });
        // A click stores the text "true", while setDuckingSwitch and a load store "1" or "0".
        // Readers of the key have to accept both forms.
        QCOMPARE(mWorkspace->stored("Ducking", "DuckingSwitch").toString(), QString("true"));
        // Rows 0 to 6 are switched off beforehand, which leaves 128, the bit of row 7. Clearing
        // the recorder then makes the last click the only one compared.
        if (action == Action::LastIn2Off) {
            for (int row = 0; row < 7; ++row)
                mDialog->mapButton(row, 1)->click();
            mRecorder->clear();
        }
        switch (action) {
        case Action::In1AuxOff:
            mDialog->mapButton(0, 0)->click();
            break;
        case Action::LastIn2Off:
            mDialog->mapButton(7, 1)->click();
            break;
        case Action::OnFromStrip:
            mDialog->setDuckingSwitch(true, true, true);
            break;
        case Action::OffFromStrip:
            mDialog->setDuckingSwitch(false, true, true);
            break;
        case Action::DeviceReportOff:
            mDialog->setDuckingSwitch(false, false, true);
            break;
        }
        QCOMPARE(mRecorder->triples(), expected);
        if (action == Action::OffFromStrip || action == Action::DeviceReportOff) {
            QVERIFY(!mDialog->switchButton()->isChecked());
            QCOMPARE(mWorkspace->stored("Ducking", "DuckingSwitch").toString(), QString("0"));
        }
        // Nothing is left over for the next change.
        mRecorder->clear();
        mDialog->apply();
        QVERIFY(mRecorder->triples().isEmpty());
    }

    void removedPlaybackRowsKeepTheirBits()
    {
        mWorkspace->open({ mDialog.get() });
        // Row 5 belongs to Playback 5/6 and carries bit 5, worth 32. It is switched off before the
        // rows are hidden, to show that a hidden button's state still counts.
        mDialog->mapButton(5, 0)->click();
        mDialog->setPlaybackRowsVisible(false);
        for (int row = 0; row < 8; ++row) {
            const bool shown = row < 4;
            // The dialog is never shown in this test, so isVisible would be false for every child;
            // isHidden tells whether the child itself was hidden.
            QCOMPARE(!mDialog->mapButton(row, 0)->isHidden(), shown);
            QCOMPARE(!mDialog->mapButton(row, 1)->isHidden(), shown);
            QCOMPARE(!mDialog->rowLabel(row)->isHidden(), shown);
        }
        // The mask is 255 - 32 = 223 with rows 4 to 7 hidden. If hidden rows were left out, it
        // could be at most 15.
        QCOMPARE(mDialog->getMapMask("IN1"), 255 - 32);
        QCOMPARE(mDialog->getMapMask("IN2"), 255);
        QCOMPARE(mWorkspace->stored("Ducking", "IN1Playback5_6").toString(), QString("false"));
        mRecorder->clear();
        mDialog->setPlaybackRowsVisible(true);
        QVERIFY(!mDialog->mapButton(7, 1)->isHidden());
        // Hiding the rows and showing them again must leave nothing for apply to send.
        mDialog->apply();
        QVERIFY(mRecorder->triples().isEmpty());
    }

    // A knob's value outside its range or no number takes that knob's
    // default, one between its whole steps the step it shows: shown, sent and
    // stored alike, with one log line.
    void storedValuesAreReadAndSentAsTheControlsShowThem_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<QString>("logged");
        const QString outside = "WorkspaceNumber::read //Ducking/%1 \"%2\" is not a number in %3, its default %4 taken";
        const QString between = "R74_PrivateWidget1::loadFromWorkspace //Ducking/%1 \"%2\" is between the knob's "
                                "steps, %3 taken";
        // The switch is stored as the "1" or "0" it sends.
        QTest::newRow("switch true") << "DuckingSwitch" << "true" << "DuckingSwitch" << "1" << "1" << "";
        QTest::newRow("switch 1") << "DuckingSwitch" << "1" << "DuckingSwitch" << "1" << "1" << "";
        // The OTG button has bit 2, so switching it off gives 255 - 4 = 251. For map keys "false"
        // and "0" mean the same, and the stored text stays as it was, unlike the switch, which is
        // rewritten.
        QTest::newRow("map false") << "IN1OTGIN" << "false" << "MapIN1" << "251" << "false" << "";
        QTest::newRow("map 0") << "IN1OTGIN" << "0" << "MapIN1" << "251" << "0" << "";
        QTest::newRow("map 1") << "IN2BT" << "1" << "MapIN2" << "255" << "1" << "";
        // A value below the range is not moved to the nearest end: -70 becomes the default -30,
        // not -60. The ends themselves, such as -60 and 1000, are accepted.
        QTest::newRow("threshold below the range") << "Threshold" << "-70" << "Threshold" << "-30" << "-30"
                                                   << outside.arg("Threshold", "-70", "-60..-1", "-30");
        QTest::newRow("threshold at the bottom") << "Threshold" << "-60" << "Threshold" << "-60" << "-60" << "";
        QTest::newRow("threshold between steps") << "Threshold" << "-30.5" << "Threshold" << "-30" << "-30"
                                                 << between.arg("Threshold", "-30.5", "-30");
        QTest::newRow("attack above the range") << "Attack" << "5000" << "Attack" << "200" << "200"
                                                << outside.arg("Attack", "5000", "0..1000", "200");
        QTest::newRow("attack at the top") << "Attack" << "1000" << "Attack" << "1000" << "1000" << "";
        QTest::newRow("reduction not a number") << "Reduction" << "loud" << "Reduction" << "16" << "16"
                                                << outside.arg("Reduction", "loud", "1..30", "16");
        // Qt reads "inf" as a number, so this text passes the conversion and has to be caught by
        // the range.
        QTest::newRow("reduction infinite") << "Reduction" << "inf" << "Reduction" << "16" << "16"
                                            << outside.arg("Reduction", "inf", "1..30", "16");
        QTest::newRow("release in range") << "Release" << "750" << "Release" << "750" << "750" << "";
        // The value takes the nearest whole step, 750.7 to 751, and the new value is written back
        // to the workspace.
        QTest::newRow("release between steps") << "Release" << "750.7" << "Release" << "751" << "751"
                                               << between.arg("Release", "750.7", "751");
    }
    void storedValuesAreReadAndSentAsTheControlsShowThem()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, attribute);
        QFETCH(QString, sent);
        QFETCH(QString, storedAfter);
        QFETCH(QString, logged);
        mWorkspace->open({ mDialog.get() });
        // An expected message that does not come fails the test, and one that comes is used up.
        // Together with failOnWarning this allows the line once, so a second one in the later
        // reload would fail.
        if (!logged.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, logged.toUtf8().constData());
        QTest::failOnWarning(QRegularExpression("Ducking/"));
        storeAndReopen(key, stored);
        QCOMPARE(mRecorder->valuesOf(attribute), QStringList { sent });
        // The switch and the maps have no dial, so their rows skip this check. The dial's value is
        // written with six significant digits to compare it with the sent text.
        if (DialS1M5* dial = mDialog->dial(attribute))
            QCOMPARE(QString::number(double(dial->value()), 'g', 6), sent);
        QCOMPARE(mWorkspace->stored("Ducking", key).toString(), storedAfter);
        // What the load stored reads back as it: another load sends the same
        // and logs nothing.
        mRecorder->clear();
        mWorkspace->reopen();
        QCOMPARE(mRecorder->valuesOf(attribute), QStringList { sent });
    }

    void aLoadOfTheStoredSwitchWritesNothing_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("off") << false;
        QTest::newRow("on") << true;
    }
    void aLoadOfTheStoredSwitchWritesNothing()
    {
        QFETCH(bool, on);
        mWorkspace->open({ mDialog.get() });
        // The switch is set through this call and not by a click, because a click stores "true",
        // which the next load would rewrite as "1" and so change the file.
        mDialog->setDuckingSwitch(on, true, true);
        // Delivers events still waiting in the queue, so that a write put off that way is done
        // before the file's time is read. The same happens after the reopening, so that a late
        // write would be seen.
        QCoreApplication::sendPostedEvents();
        const QString file = WorkspaceSubject::instance().currentFile();
        // The store stamps a file it writes later than the one it replaces.
        const QDateTime written = QFileInfo(file).lastModified();
        QVERIFY(written.isValid());

        mRecorder->clear();
        mWorkspace->reopen();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(mRecorder->valuesOf("DuckingSwitch"), QStringList { on ? "1" : "0" });
        QCOMPARE(mWorkspace->stored("Ducking", "DuckingSwitch").toString(), QString(on ? "1" : "0"));
        QCOMPARE(QFileInfo(file).lastModified(), written);
    }

    void offItsPagesTheDialogStoresNothingAndSendsOnlyWorkStates()
    {
        mWorkspace->open({ mDialog.get() }, 0, "Mobile");
        // These two changes are made while the dialog is on its page and so are stored. Row 1 is
        // bit 1, which makes the IN 2 mask 255 - 2 = 253; both values are looked for again at the
        // end.
        turn(mDialog->dial("Threshold"), -20);
        mDialog->mapButton(1, 1)->click();
        // Another page: the dialog's observer is no longer registered.
        mWorkspace->open({}, 0, "Easy");
        mDialog->setPageCurrent(false);
        mRecorder->clear();

        // With the second argument false the switch itself is not sent, as for a device report,
        // but both work states go to 1.
        mDialog->setDuckingSwitch(true, false, true);
        QCOMPARE(mRecorder->take(), (Triples { ducking("IN1WorkState", "1"), ducking("IN2WorkState", "1") }));
        mDialog->setDuckingSwitch(false, true, true);
        QCOMPARE(mRecorder->take(),
                 (Triples { ducking("DuckingSwitch", "0"), ducking("IN1WorkState", "0"), ducking("IN2WorkState", "0"),
                            ducking("IN1WorkState", "0"), ducking("IN2WorkState", "0") }));
        // A user change goes out from what the controls show.
        turn(mDialog->dial("Attack"), 450);
        QCOMPARE(mRecorder->take(), Triples { ducking("Attack", "450") });
        // None of the changes made off the page may create the dialog's group in the page that is
        // open now.
        QVERIFY(!mWorkspace->hasGroup("Ducking"));

        // Back on the page, the workspace holds the last load's values.
        mDialog->setPageCurrent(true);
        mWorkspace->open({ mDialog.get() }, 0, "Mobile");
        QCOMPARE(mRecorder->valuesOf("Threshold"), QStringList { "-20" });
        QCOMPARE(mRecorder->valuesOf("MapIN2"), QStringList { "253" });
    }

    void beforeItsFirstLoadTheDialogSendsOnlyWorkStates()
    {
        mWorkspace->open({}, 0, "Easy");
        mDialog->setPageCurrent(false);
        mDialog->setDuckingSwitch(true, false, true);
        mDialog->setDuckingSwitch(false, true, true);
        turn(mDialog->dial("Release"), 300);
        const QStringList attributes = mRecorder->attributes();
        // The two counts add up to the whole list only if it holds nothing but work states, so
        // neither the switch nor the turned Release knob was sent. An empty list would pass as 0 =
        // 0, hence the next check.
        QCOMPARE(attributes.count("IN1WorkState") + attributes.count("IN2WorkState"), attributes.size());
        QVERIFY(!attributes.isEmpty());
        QVERIFY(!mWorkspace->hasGroup("Ducking"));
    }

    // With no workspace open nothing is stored, so what apply reads is no
    // stored value to refuse; what it sends stays as it was.
    void withNoWorkspaceOpenTheDialogStillSendsAndLogsNothing()
    {
        QTest::failOnWarning(QRegularExpression("Ducking/"));
        // Unlike in the test before, the dialog has not been told that it is off its page, so the
        // click and the turn send their attributes even though nothing can be stored.
        mDialog->mapButton(1, 1)->click();
        turn(mDialog->dial("Release"), 300);
        const QStringList attributes = mRecorder->attributes();
        QVERIFY(attributes.contains("MapIN2"));
        QVERIFY(attributes.contains("Release"));
    }

    void languageChangesTheTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("mapTitle");
        QTest::addColumn<QString>("threshold");
        QTest::addColumn<QString>("bt");
        QTest::newRow("Chinese") << "Chinese" << "闪避映射" << "闪避阈值" << "蓝牙";
        QTest::newRow("English") << "English" << "Ducking Map" << "Threshold" << "BT";
        // The test sets Chinese before each row's language, so an unknown language must leave the
        // Chinese texts and not switch to English.
        QTest::newRow("other keeps Chinese") << "German" << "闪避映射" << "闪避阈值" << "蓝牙";
    }
    void languageChangesTheTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, mapTitle);
        QFETCH(QString, threshold);
        QFETCH(QString, bt);
        // Before any language is set, the labels carry slightly different texts: "IN1" and "OTG
        // IN". Setting a language replaces them, which the checks for "IN 2" and "OTG" below rely
        // on.
        QCOMPARE(mDialog->findChild<QLabel*>("labelIN1")->text(), QString("IN1"));
        QCOMPARE(mDialog->findChild<QLabel*>("labelOTG")->text(), QString("OTG IN"));
        mDialog->settingsChanged("", "Language", "Chinese");
        mDialog->settingsChanged("", "Language", language);
        QCOMPARE(mDialog->findChild<QLabel*>("labelTitle_2")->text(), mapTitle);
        QCOMPARE(mDialog->findChild<QLabel*>("DialThresholdT")->text(), threshold);
        QCOMPARE(mDialog->findChild<QLabel*>("labelBT")->text(), bt);
        QCOMPARE(mDialog->findChild<QLabel*>("labelIN2")->text(), QString("IN 2"));
        QCOMPARE(mDialog->findChild<QLabel*>("labelOTG")->text(), QString("OTG"));
        QCOMPARE(mDialog->findChild<QLabel*>("labelpb910")->text(), QString("Playback 9/10"));
        // The title, the Playback label and the range end "1000ms" are the same in each of the
        // languages.
        QCOMPARE(mDialog->findChild<QLabel*>("labelTitle")->text(), QString("Ducking"));
        QCOMPARE(mDialog->findChild<QLabel*>("DialAttackR")->text(), QString("1000ms"));
    }

    void theSizeFollowsTheScaleFactor()
    {
        mDialog->setScaleFactor(1.5);
        // Minimum and actual size are equal and the dialog is not resizable, so the scale factor
        // alone decides its size.
        QCOMPARE(mDialog->minimumSize(), QSize(796, 624));
        QCOMPARE(mDialog->size(), QSize(796, 624));
        QVERIFY(!mDialog->isResizable());
    }

    void aNewGroupReachesTheDevice()
    {
        // The type has to be registered before it can travel in a queued signal, so this comes
        // before the device is set up.
        qRegisterMetaType<DeviceType1::FrameInfo>();
        DeviceFixture device;
        QVERIFY(device.isReady());
        QVERIFY(device.connectTo(mDialog.get(), SLOT(in_Others_attributeChanged(QString, QString, QString))));
        mWorkspace->open({ mDialog.get() });
        // Seven reports come from the nine triples of a new group, in the same order: the two work
        // states do not appear as reports. The 0 is the switch and the two 255 are the map masks.
        const QList<CountingTransport::Report> expected { { 0x4301, -30 }, { 0x4302, 200 }, { 0x4303, 16 },
                                                          { 0x4304, 1000 }, { 0x4307, 0 },  { 0x4305, 255 },
                                                          { 0x4306, 255 } };
        QVERIFY(device.waitForReports(expected.size()));
        QCOMPARE(device.reports(), expected);
        // Waits up to ten seconds until the device's parameter holds the Release value. The
        // reports are then compared again, to show that none was added in the meantime.
        QTRY_COMPARE_WITH_TIMEOUT(device.parameter(0x4304), std::optional<int>(1000), 10000);
        QCOMPARE(device.reports(), expected);
    }

    void contactSheet()
    {
        QFont font = GlobalFont::instance().getFont();
        QList<ScreenshotItem> items;
        // The sheet's items hold plain pointers, so this vector keeps the dialogs alive until the
        // sheet is saved. Two languages with and without the playback rows make four dialogs.
        std::vector<std::unique_ptr<R74_PrivateWidget1>> dialogs;
        for (const char* language : { "English", "Chinese" })
            for (const bool rows : { true, false }) {
                auto dialog = std::make_unique<R74_PrivateWidget1>(nullptr, QString());
                dialog->setName("Ducking");
                dialog->setFont(font);
                dialog->setScaleFactor(1.5);
                dialog->settingsChanged("", "Language", language);
                dialog->setPlaybackRowsVisible(rows);
                dialog->setVolumeIN1(-120);
                dialog->setVolumeIN2(1);
                dialog->strip()->setChannelName("IN 1+2");
                // No workspace is open here, so the controls are set directly. setChecked changes
                // the picture without the clicked signal that a user's press would send.
                dialog->mapButton(1, 0)->setChecked(true);
                items.append({ QString::fromLatin1(language) + (rows ? ", all rows" : ", playback rows removed"), dialog.get() });
                dialogs.push_back(std::move(dialog));
            }
        saveContactSheet(items, "ducking_dialog", 2);
    }
};

// The macro makes a main function with the application object that widgets need, and the moc file
// follows because the test class is declared in a .cpp file.
QTEST_MAIN(TestDuckingDialog)
#include "tst_duckingdialog.moc"
