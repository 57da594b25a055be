/*
 * Follows the System page's choices to the places they end up: QSettings, the settings subject,
 * the page's own signal, the workspace's working mode and the autostart entry. Before each test,
 * init empties the settings, registers a new page with the subject and attaches a spy. User input
 * is played through clicks and chooseItem, whereas setters stand for values set by the program,
 * and the tests keep the two apart. The subjects are singletons, so what one test leaves in them
 * would reach the next.
 */
#include "app/AppSettingsObserver.h"
#include "app/AppSettingsSubject.h"
#include "app/WorkspaceSubject.h"
#include "app/XdgAutoStartEntry.h"
#include "settings/WidgetSytem1.h"
#include "support/AttributeMessages.h"
#include "support/ComboChoice.h"
#include "widgets/controls/ComboBoxS1M3.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Message = AttributeMessage;

// An observer registered before the page, which sees what the page shows
// when the subject reaches it.
class ProbeObserver : public AppSettingsObserver
{
public:
    // May stay empty, in which case notifications are ignored. A test fills it to look at the page
    // at the very moment the subject calls.
    std::function<void(const QString&, const QString&)> seen;
    void settingsChanged(QString, QString attribute, QString value) override
    {
        if (seen)
            seen(attribute, value);
    }
};

QString autoStartEntry()
{
    return XdgAutoStartEntry::entryPath(QCoreApplication::applicationName());
}

// A missing entry and an empty one both read as an empty text, so tests for removal ask
// QFile::exists instead.
QString readEntry()
{
    QFile file(autoStartEntry());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestSystemPage : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WidgetSytem1> mPage;
    std::unique_ptr<QSignalSpy> mSpy;

    ComboBoxS1M3* box(const QString& name) const { return mPage->findChild<ComboBoxS1M3*>(name); }
    QPushButton* button(const QString& name) const { return mPage->findChild<QPushButton*>(name); }
    // The first field is the name init gives the page, so the two must be changed together.
    static Message sent(const QString& attribute, const QString& value) { return { "SettingsSystem", attribute, value }; }

private slots:
    void initTestCase()
    {
        AppSettingsSubject::instance();
    }

    void init()
    {
        // Stored keys would survive from one test to the next, and switchesStoreAndReport requires
        // its key to be absent at the start.
        QSettings().clear();
        AppSettingsSubject::instance().clearObservers();
        mPage = std::make_unique<WidgetSytem1>();
        mPage->setName("SettingsSystem");
        mPage->resize(600, 500);
        mPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(mPage.get()));
        AppSettingsSubject::instance().addObserver(mPage.get());
        // Attached last, so nothing the page sends while being named, shown or registered is
        // counted.
        mSpy = std::make_unique<QSignalSpy>(mPage.get(), &WidgetSytem1::attributeChanged);
    }

    void cleanup()
    {
        // The spy watches the page, so it is dropped before the page is destroyed.
        mSpy.reset();
        mPage.reset();
    }

    void scaleItemsStandQuarterAboveTheirPercentage()
    {
        const QStringList texts { "75%", "100%", "125%", "150%", "175%", "200%" };
        // Item data is the factor that gets stored, and it lies 0.25 above the percentage shown:
        // "100%" stands for 1.25 and "125%" for 1.5.
        const QStringList factors { "1", "1.25", "1.5", "1.75", "2", "2.25" };
        QCOMPARE(box("comboBox2")->count(), texts.size());
        for (int i = 0; i < texts.size(); ++i) {
            QCOMPARE(box("comboBox2")->itemText(i), texts.at(i));
            QCOMPARE(box("comboBox2")->itemData(i).toString(), factors.at(i));
        }
        QCOMPARE(box("comboBox1")->itemData(0).toString(), QString("English"));
        QCOMPARE(box("comboBox1")->itemData(1).toString(), QString("Chinese"));
    }

    void choosingAScaleStoresItThroughTheSubjectAndReportsIt()
    {
        QSignalSpy subject(&AppSettingsSubject::instance(), &AppSettingsSubject::attributeChanged);
        mPage->setScaleFactor(1.5f);
        QCOMPARE(box("comboBox2")->currentText(), QString("125%"));
        // Setting the factor from the program moves the list but must not report, or it would look
        // like a user's choice.
        QCOMPARE(mSpy->count(), 0);
        chooseItem(box("comboBox2"), 1);
        QCOMPARE(QSettings().value("ScaleFactor").toString(), QString("1.25"));
        QCOMPARE(attributeMessages(*mSpy), QList<Message> { sent("InterfaceScale", "1.25") });
        // The same choice carries three names: "ScaleFactor" as the stored key, "InterfaceScale"
        // in the page's signal and "ModifyScaleFactor" from the subject. The subject may send
        // other messages too, so this one is only looked for among them.
        QVERIFY(attributeMessages(subject).contains(Message { "AppSettings", "ModifyScaleFactor", "1.25" }));
    }

    void aFactorWithoutItemLeavesTheList()
    {
        mPage->setScaleFactor(0.75f);
        QCOMPARE(box("comboBox2")->currentText(), QString("75%"));
        mPage->setScaleFactor(2.0f);
        // The first comparison alone could not tell an ignored factor from one mapped to the first
        // item. Starting again from 2.0, shown as "175%", settles it.
        mPage->setScaleFactor(0.75f);
        QCOMPARE(box("comboBox2")->currentText(), QString("175%"));
    }

    void chineseRelabelsThisPageFirstAndStoresIt()
    {
        ProbeObserver probe;
        QString pageLabelWhenNotified;
        probe.seen = [&](const QString& attribute, const QString&) {
            if (attribute == "Language")
                pageLabelWhenNotified = mPage->findChild<QLabel*>("label1")->text();
        };
        // Registers again in a set order, with the probe ahead of the page. When the probe is
        // called, the page has not yet had its turn, so a Chinese label proves that the page
        // relabelled itself before going through the subject.
        AppSettingsSubject::instance().clearObservers().addObserver(&probe).addObserver(mPage.get());
        QSignalSpy subject(&AppSettingsSubject::instance(), &AppSettingsSubject::attributeChanged);
        chooseItem(box("comboBox1"), 1);
        QCOMPARE(pageLabelWhenNotified, QString("语言选择"));
        QCOMPARE(QSettings().value("Language").toString(), QString("Chinese"));
        QCOMPARE(mSpy->count(), 0);
        QVERIFY(attributeMessages(subject).contains(Message { "AppSettings", "ModifyLanguage", "Chinese" }));
        // The probe is a local object, so it has to leave the singleton before it goes out of
        // scope.
        AppSettingsSubject::instance().removeObserver(&probe);
    }

    void theCurrentLanguageChosenAgainNotifiesAgain()
    {
        mPage->setLanguage("English");
        QSignalSpy subject(&AppSettingsSubject::instance(), &AppSettingsSubject::attributeChanged);
        chooseItem(box("comboBox1"), 0);
        chooseItem(box("comboBox1"), 0);
        // Choosing the item that is already current counts as a choice as well, so two choices
        // must give two messages.
        QCOMPARE(attributeMessages(subject).count(Message { "AppSettings", "ModifyLanguage", "English" }), 2);
    }

    void switchesStoreAndReport_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("attribute");
        // Key and attribute are separate columns because the stored name and the reported name can
        // differ, as "AutoStartOnBoot" and "AutoStart" do.
        QTest::newRow("follow system") << "button3" << "FollowSystemScale" << "FollowSystem";
        QTest::newRow("auto save") << "button4" << "AutoSaveWorkspace" << "AutoSaveWorkspace";
        QTest::newRow("auto start") << "button5" << "AutoStartOnBoot" << "AutoStart";
        QTest::newRow("auto check") << "button6" << "AutoCheckForUpdates" << "AutoCheckUpdate";
    }
    void switchesStoreAndReport()
    {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QFETCH(QString, attribute);
        // The setters neither report nor store.
        mPage->setFollowSystemScale(true);
        mPage->setAutoSaveWorkspace(true);
        mPage->setAutoStartOnBoot(true);
        mPage->setAutoCheckForUpdates(true);
        QCOMPARE(mSpy->count(), 0);
        QVERIFY(!QSettings().contains(key));
        // Without an open workspace the subject only logs.
        if (key == "AutoSaveWorkspace") {
            // Each call covers one occurrence of the warning, and there are two clicks. An
            // expected message that never comes fails the test, so the other rows must not ask for
            // it.
            QTest::ignoreMessage(QtWarningMsg, "WorkspaceSubject::modifyWorkspacePreprocessing //workspace info is empty");
            QTest::ignoreMessage(QtWarningMsg, "WorkspaceSubject::modifyWorkspacePreprocessing //workspace info is empty");
        }
        QTest::mouseClick(button(name), Qt::LeftButton);
        QCOMPARE(QSettings().value(key).toBool(), false);
        QTest::mouseClick(button(name), Qt::LeftButton);
        QCOMPARE(QSettings().value(key).toBool(), true);
        QCOMPARE(attributeMessages(*mSpy), (QList<Message> { sent(attribute, "0"), sent(attribute, "1") }));
    }

    void autoSaveSwitchesTheWorkingCopy()
    {
        QTemporaryDir folder;
        WorkspaceSubject& workspaces = WorkspaceSubject::instance();
        workspaces.setWorkspaceInfo("R74", folder.filePath("Mble"), "R74_Mble");
        workspaces.modifyWorkspace("First", 0);
        QCOMPARE(workspaces.workingMode(), 0);
        mPage->setAutoSaveWorkspace(true);
        QTest::mouseClick(button("button4"), Qt::LeftButton);
        // With auto save on the working mode is 0, and switching it off gives 1. The second click
        // has to bring back 0.
        QCOMPARE(workspaces.workingMode(), 1);
        QTest::mouseClick(button("button4"), Qt::LeftButton);
        QCOMPARE(workspaces.workingMode(), 0);
        // Closes the workspace and clears its path before the temporary folder is removed at the
        // end of the test.
        workspaces.clearWorkspace();
        workspaces.setWorkspaceInfo(QString(), QString(), QString());
    }

    void startAtLogonFollowsTheSwitch()
    {
        const QString exec = "Exec=" + XdgAutoStartEntry::execValue(
                                 QDir::toNativeSeparators(QCoreApplication::applicationFilePath()));
        QVERIFY(exec.contains('"'));
        // The main window's setter rewrites or removes the entry at once.
        mPage->setAutoStartOnBoot(false);
        QVERIFY(!QFile::exists(autoStartEntry()));
        mPage->setAutoStartOnBoot(true);
        // The newline is part of the search, so a command with anything added after it does not
        // match.
        QVERIFY(readEntry().contains(exec + "\n"));
        QTest::mouseClick(button("button5"), Qt::LeftButton);
        QVERIFY(!QFile::exists(autoStartEntry()));
        QTest::mouseClick(button("button5"), Qt::LeftButton);
        QVERIFY(readEntry().contains(exec + "\n"));
        // Two clicks give two reports; the two setter calls above changed the entry without
        // sending one.
        QCOMPARE(mSpy->count(), 2);
    }
};

QTEST_MAIN(TestSystemPage)
#include "tst_systempage.moc"
