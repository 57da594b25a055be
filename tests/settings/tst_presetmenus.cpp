/*
 * Builds preset menus on their own, drives them with mouse clicks or direct calls, and compares
 * the resulting signals, texts and geometry. makeMenu picks the class and names the menu; the
 * other helpers reach inner widgets through findChild, so no private access is needed. Clicks come
 * back as attributeChanged signals in a QSignalSpy, while language changes go straight into
 * settingsChanged without the subject. One test uses the WorkspaceSubject singleton and empties it
 * again at its end.
 */
#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "app/WorkspaceSubject.h"
#include "settings/R74_PrivateWidget2.h"
#include "settings/R74_PrivateWidget5.h"
#include "support/AttributeMessages.h"
#include "support/Screenshot.h"
#include "widgets/controls/MenuS1M1.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

using Message = AttributeMessage;

std::unique_ptr<PresetMenuBase> makeMenu(bool pro, const QString& name)
{
    std::unique_ptr<PresetMenuBase> menu;
    if (pro)
        menu = std::make_unique<R74_PrivateWidget5>();
    else
        menu = std::make_unique<R74_PrivateWidget2>();
    menu->setName(name);
    return menu;
}

// Buttons are found by object name, which is also their English caption. The result is null when
// the menu has no such button, and theProMenuHasNoScene relies on that.
QToolButton* buttonOf(PresetMenuBase* menu, const QString& name)
{
    return menu->findChild<QToolButton*>(name);
}

// Takes the first label found below the group. The group must exist, which rules out passing the
// sceneMenu of a pro menu, since that is null.
QString captionOf(MenuS1M1* menu)
{
    return menu->findChild<QLabel*>()->text();
}

} // namespace

class TestPresetMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppSettingsSubject::instance();
    }

    void everyClickIsForwarded_data()
    {
        QTest::addColumn<bool>("pro");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("button");
        QTest::newRow("mobile chat") << false << "ConfigMenuMble" << "Chat";
        QTest::newRow("live vocal") << false << "ConfigMenuLive" << "Vocal";
        QTest::newRow("mobile load 2") << false << "ConfigMenuMble" << "Load preset2";
        QTest::newRow("live save 2") << false << "ConfigMenuLive" << "Save preset2";
        QTest::newRow("pro load 1") << true << "ConfigMenuProf" << "Load preset1";
        QTest::newRow("pro save 1") << true << "ConfigMenuProf" << "Save preset1";
    }
    void everyClickIsForwarded()
    {
        QFETCH(bool, pro);
        QFETCH(QString, name);
        QFETCH(QString, button);
        std::unique_ptr<PresetMenuBase> menu = makeMenu(pro, name);
        menu->resize(100, 300);
        menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
        // The spy is attached once the menu is on screen, so signals sent during set-up are not
        // counted.
        QSignalSpy spy(menu.get(), &PresetMenuBase::attributeChanged);
        QTest::mouseClick(buttonOf(menu.get(), button), Qt::LeftButton);
        // The whole list is compared, so one click must give exactly one message. The extra
        // parentheses keep the commas inside the braces from splitting the macro's arguments.
        QCOMPARE(attributeMessages(spy), (QList<Message> { Message { name, button, "true" } }));
    }

    void theSameButtonTwiceSendsTwice()
    {
        std::unique_ptr<PresetMenuBase> menu = makeMenu(false, "ConfigMenuMble");
        menu->resize(100, 300);
        menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
        QSignalSpy spy(menu.get(), &R74_PrivateWidget2::attributeChanged);
        QTest::mouseClick(buttonOf(menu.get(), "Save preset1"), Qt::LeftButton);
        QTest::mouseClick(buttonOf(menu.get(), "Save preset1"), Qt::LeftButton);
        const Message save { "ConfigMenuMble", "Save preset1", "true" };
        // Both messages are equal, so a menu that dropped repeated values would fail here.
        QCOMPARE(attributeMessages(spy), (QList<Message> { save, save }));
        // Plain commands: nothing stays checked, not even a scene.
        for (QToolButton* button : menu->findChildren<QToolButton*>()) {
            QVERIFY(!button->isCheckable());
            QVERIFY(!button->isChecked());
        }
    }

    void theProMenuHasNoScene()
    {
        std::unique_ptr<PresetMenuBase> menu = makeMenu(true, "ConfigMenuProf");
        QVERIFY(!menu->sceneMenu());
        QVERIFY(!buttonOf(menu.get(), "Chat"));
        QVERIFY(!buttonOf(menu.get(), "Vocal"));
        // The counts also catch a scene group that was merely renamed, which the name lookups
        // above would miss.
        QCOMPARE(menu->findChildren<MenuS1M1*>().size(), 1);
        QCOMPARE(menu->findChildren<QToolButton*>().size(), 4);
    }

    void setNameNamesEveryPart()
    {
        std::unique_ptr<PresetMenuBase> menu = makeMenu(false, "ConfigMenuLive");
        QCOMPARE(menu->objectName(), QString("ConfigMenuLive"));
        QCOMPARE(menu->groupName(), QString("ConfigMenuLive"));
        QCOMPARE(menu->observerName(), QString("ConfigMenuLive"));
    }

    void aWorkspaceLoadSendsNothing()
    {
        QTemporaryDir folder;
        std::unique_ptr<PresetMenuBase> menu = makeMenu(false, "ConfigMenuMble");
        QSignalSpy spy(menu.get(), &PresetMenuBase::attributeChanged);
        WorkspaceSubject& workspaces = WorkspaceSubject::instance();
        workspaces.clearObservers().setWorkspaceInfo("R74", folder.filePath("Mble"), "R74_Mble");
        workspaces.addObserver(menu.get());
        workspaces.modifyWorkspace("First", 0);
        // Checked first because a workspace that failed to open would also leave the spy empty.
        QVERIFY(workspaces.isOpen());
        QCOMPARE(spy.count(), 0);
        workspaces.clearWorkspace();
        // The singleton outlives this test, so it must not keep a pointer to the menu or a path
        // into the temporary folder; both go away at the closing brace.
        workspaces.clearObservers().setWorkspaceInfo(QString(), QString(), QString());
    }

    void textsInBothLanguages_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("chinese");
        QTest::newRow("chat") << "Chat" << "聊天";
        QTest::newRow("vocal") << "Vocal" << "唱歌";
        QTest::newRow("load 1") << "Load preset1" << "调用配置1";
        QTest::newRow("load 2") << "Load preset2" << "调用配置2";
        QTest::newRow("save 1") << "Save preset1" << "保存配置1";
        QTest::newRow("save 2") << "Save preset2" << "保存配置2";
    }
    void textsInBothLanguages()
    {
        QFETCH(QString, button);
        QFETCH(QString, chinese);
        std::unique_ptr<PresetMenuBase> menu = makeMenu(false, "ConfigMenuMble");
        QCOMPARE(buttonOf(menu.get(), button)->text(), button);
        QCOMPARE(captionOf(menu->sceneMenu()), QString("Scene"));
        menu->settingsChanged(QString(), "Language", "Chinese");
        QCOMPARE(buttonOf(menu.get(), button)->text(), chinese);
        QCOMPARE(captionOf(menu->sceneMenu()), QString("场景"));
        QCOMPARE(captionOf(menu->presetMenu()), QString("用户配置"));
        // An unknown language must not fall back to English; the texts stay Chinese.
        menu->settingsChanged(QString(), "Language", "Klingon");
        QCOMPARE(buttonOf(menu.get(), button)->text(), chinese);
        menu->settingsChanged(QString(), "Language", "English");
        QCOMPARE(buttonOf(menu.get(), button)->text(), button);
        QCOMPARE(captionOf(menu->presetMenu()), QString("User presets"));
    }

    void aThirdAsWideAsHighWithTheFrameCentred_data()
    {
        QTest::addColumn<bool>("pro");
        QTest::newRow("mobile and live") << false;
        QTest::newRow("pro") << true;
    }
    void aThirdAsWideAsHighWithTheFrameCentred()
    {
        QFETCH(bool, pro);
        std::unique_ptr<PresetMenuBase> menu = makeMenu(pro, "Menu");
        menu->resize(200, 300);
        menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
        // A third of the height 300 is 100. The width is polled because the menu may correct
        // itself only after the event loop has run.
        QTRY_COMPARE(menu->width(), 100);
        const QWidget* frame = menu->presetMenu()->parentWidget();
        // 53 : 160 scaled by the smaller ratio, min(300 / 160, 100 / 53):
        // 99.375 x 300, centred.
        QCOMPARE(frame->geometry(), QRect(0, 0, 99, 300));
        // Positions are relative to the frame. The group has the same size in both menus and
        // differs in its top edge: 103 puts it below the scene group, which ends at 18 + 73 = 91,
        // while the pro menu starts it at 162.
        QCOMPARE(menu->presetMenu()->geometry(), QRect(9, pro ? 162 : 103, 79, 125));
        if (!pro)
            QCOMPARE(menu->sceneMenu()->geometry(), QRect(9, 18, 79, 73));
        // A wide menu narrows itself; its frame stays centred.
        menu->resize(300, 300);
        QTRY_COMPARE(menu->width(), 100);
        QCOMPARE(frame->geometry(), QRect(0, 0, 99, 300));
    }

    void setFontReachesEveryInnerWidget()
    {
        std::unique_ptr<PresetMenuBase> menu = makeMenu(false, "ConfigMenuMble");
        QFont font("Noto Sans");
        // Italic serves as a marker that can be told from the default font. The menu's own font
        // must stay as it was, so ordinary inheritance from the parent cannot be what carries the
        // marker down.
        font.setItalic(true);
        menu->setFont(font);
        QVERIFY(!menu->font().italic());
        for (QWidget* widget : menu->findChildren<QWidget*>())
            QVERIFY(widget->font().italic());
    }

    void contactSheet()
    {
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("screenshots only on request");
        for (const QString language : { "English", "Chinese" }) {
            std::unique_ptr<PresetMenuBase> live = makeMenu(false, "ConfigMenuLive");
            std::unique_ptr<PresetMenuBase> pro = makeMenu(true, "ConfigMenuProf");
            for (PresetMenuBase* menu : { live.get(), pro.get() }) {
                menu->setFont(GlobalFont::instance().getFont());
                menu->settingsChanged(QString(), "Language", language);
                // 150 by 450 already has the one to three ratio, so the menu has no reason to
                // narrow itself.
                menu->resize(150, 450);
            }
            QVERIFY(!saveContactSheet({ { "Mobile / Live", live.get() }, { "Pro", pro.get() } },
                "PresetMenus-" + language, 2).isEmpty());
        }
    }
};

QTEST_MAIN(TestPresetMenus)
#include "tst_presetmenus.moc"
