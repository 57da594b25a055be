/*
 * Clicks through a captioned column of buttons and checks the signals sent, the pop-up that one
 * button opens and the pixel layout. For each test init() builds a new menu with a plain button, a
 * checkable one and one with three pop-up entries. A QSignalSpy records each report as menu name,
 * item and value. A click that opens the pop-up returns only once the pop-up is done, so the
 * answers to it are queued in ModalAnswers before the click.
 */
#include "app/ApplicationFonts.h"
#include "app/GlobalFont.h"
#include "support/ModalAnswers.h"
#include "support/Screenshot.h"
#include "widgets/controls/MenuS1M1.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// Joins the three arguments of each recorded signal into one text, such as "SceneMenu Music true",
// then empties the spy so that a later call sees only new signals.
QStringList values(QSignalSpy& spy)
{
    QStringList list;
    for (const QList<QVariant>& call : spy)
        list << call.at(0).toString() + " " + call.at(1).toString() + " " + call.at(2).toString();
    spy.clear();
    return list;
}

} // namespace

class TestCaptionMenu : public QObject
{
    Q_OBJECT

    std::unique_ptr<MenuS1M1> mMenu;

private slots:
    void initTestCase()
    {
        QVERIFY(GlobalFont::instance().load(applicationFontPaths()));
    }

    void init()
    {
        mMenu = std::make_unique<MenuS1M1>(nullptr, "Scene");
        // The signal carries this object name, not the caption, as its first argument.
        mMenu->setObjectName("SceneMenu");
        mMenu->setFont(GlobalFont::instance().getFont());
        mMenu->addButton({ "Save", "Save", false });
        mMenu->addButton({ "Music", "Music", true });
        // Of an entry's three values, the second is reported when it is chosen and the third tells
        // whether it can be chosen: P2 can't.
        mMenu->addButton({ "Presets", "Presets", false },
            { { "Preset 1", "P1", true }, { "Preset 2", "P2", false }, { "Preset 3", "P3", true } });
        mMenu->move(300, 200);
        mMenu->resize(120, 200);
        mMenu->show();
        QVERIFY(QTest::qWaitForWindowExposed(mMenu.get()));
    }

    void cleanup()
    {
        mMenu.reset();
    }

    void plainButtonAlwaysSaysTrue()
    {
        QSignalSpy spy(mMenu.get(), &MenuS1M1::attributeChanged);
        QTest::mouseClick(mMenu->button("Save"), Qt::LeftButton);
        QTest::mouseClick(mMenu->button("Save"), Qt::LeftButton);
        QCOMPARE(values(spy), (QStringList { "SceneMenu Save true", "SceneMenu Save true" }));
    }

    void checkableButtonFollowsItsState_data()
    {
        QTest::addColumn<bool>("exclusive");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("free") << false << QStringList { "SceneMenu Music true", "SceneMenu Music false" };
        // In exclusive mode a click can't switch the button off, so the second one says true
        // again; in free mode it toggles.
        QTest::newRow("exclusive") << true << QStringList { "SceneMenu Music true", "SceneMenu Music true" };
    }
    void checkableButtonFollowsItsState()
    {
        QFETCH(bool, exclusive);
        QFETCH(QStringList, expected);
        mMenu->setExclusive(exclusive);
        QSignalSpy spy(mMenu.get(), &MenuS1M1::attributeChanged);
        QTest::mouseClick(mMenu->button("Music"), Qt::LeftButton);
        QTest::mouseClick(mMenu->button("Music"), Qt::LeftButton);
        QCOMPARE(values(spy), expected);
    }

    void setItemCheckedIsSilentAndIgnoresUnknownNames()
    {
        QSignalSpy spy(mMenu.get(), &MenuS1M1::attributeChanged);
        mMenu->setItemChecked("Music", true);
        QVERIFY(mMenu->button("Music")->isChecked());
        mMenu->setItemChecked("Nothing", true);
        mMenu->setItemText("Nothing", "x");
        // Changes the visible text only: the button is still found under "Save" afterwards.
        mMenu->setItemText("Save", "Store");
        QCOMPARE(mMenu->button("Save")->text(), QString("Store"));
        QCOMPARE(spy.count(), 0);
    }

    void popupEntryIsChosen()
    {
        QSignalSpy spy(mMenu.get(), &MenuS1M1::attributeChanged);
        QRect popupGeometry;
        ModalAnswers answers;
        answers.then([&](QWidget* popup) {
            popupGeometry = popup->geometry();
            ModalAnswers::menuEntry("P3")(popup);
        });
        QTest::mouseClick(mMenu->button("Presets"), Qt::LeftButton);
        QVERIFY(answers.allGiven());
        QCOMPARE(values(spy), QStringList { "SceneMenu Presets P3" });
        QVERIFY(!mMenu->button("Presets")->isChecked());
        // Opens to the left of its button by default, top at the button's top.
        const QToolButton* opener = mMenu->button("Presets");
        const QPoint top = opener->mapToGlobal(QPoint(0, 0));
        QCOMPARE(popupGeometry.top(), top.y());
        // right() is the last pixel inside the rectangle, hence the + 1. With the button at x =
        // 300, right() is 289, which leaves a gap of 10 pixels.
        QCOMPARE(popupGeometry.right() + 1, top.x() - 10);
    }

    void popupOpensToTheRightOnSideOne()
    {
        mMenu->setPopupSide(1);
        mMenu->move(20, 20);
        QRect popupGeometry;
        ModalAnswers answers;
        answers.then([&](QWidget* popup) {
            popupGeometry = popup->geometry();
            popup->close();
        });
        QTest::mouseClick(mMenu->button("Presets"), Qt::LeftButton);
        const QToolButton* opener = mMenu->button("Presets");
        QCOMPARE(popupGeometry.left(), opener->mapToGlobal(QPoint(opener->width(), 0)).x() + 10);
    }

    void disabledEntryCannotBeChosen()
    {
        QSignalSpy spy(mMenu.get(), &MenuS1M1::attributeChanged);
        ModalAnswers answers;
        // Picking a disabled entry leaves the pop-up open, so Escape has to follow to close it and
        // let the click return.
        answers.then(ModalAnswers::menuEntry("P2")).then(ModalAnswers::key(Qt::Key_Escape));
        QTest::mouseClick(mMenu->button("Presets"), Qt::LeftButton);
        QVERIFY(answers.allGiven());
        QCOMPARE(spy.count(), 0);
    }

    // The window holding the menu is discarded when the device goes away,
    // which may happen while the pop-up is open.
    void discardedWhileThePopupIsOpen()
    {
        QSignalSpy spy(mMenu.get(), &MenuS1M1::attributeChanged);
        // release() ends the unique_ptr's ownership: the menu is deleted below by other means, and
        // cleanup() would otherwise delete it a second time. The QPointer turns null at that
        // deletion.
        QPointer<MenuS1M1> menu = mMenu.release();
        ModalAnswers answers;
        answers.then([menu](QWidget*) {
            menu->deleteLater();
            // deleteLater() only posts an event; sending it here deletes the menu inside the
            // callback, with the pop-up still open.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        // From the event loop, as a click would: the button is gone afterwards.
        QMetaObject::invokeMethod(menu->button("Presets"), "click", Qt::QueuedConnection);
        QTRY_VERIFY(answers.allGiven());
        QVERIFY(!menu);
        QCOMPARE(spy.count(), 0);
    }

    void layoutOfThreeButtons()
    {
        // e = (75 - 3) / 3 = 24 percent of 200 pixels.
        QCOMPARE(mMenu->findChild<QLabel*>()->geometry(), QRect(0, 0, 120, 50));
        // The 200 pixels are used up exactly: the caption takes 50, then 50 + 48 + 3 = 101, 101 +
        // 48 + 3 = 152 and 152 + 48 = 200.
        QCOMPARE(mMenu->button("Save")->geometry(), QRect(0, 50, 120, 48));
        QCOMPARE(mMenu->button("Music")->geometry(), QRect(0, 101, 120, 48));
        QCOMPARE(mMenu->button("Presets")->geometry(), QRect(0, 152, 120, 48));
        QList<QRect> separators;
        for (const QWidget* child : mMenu->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // Comparing meta-objects picks out plain QWidgets only; a cast to QWidget would accept
            // the label and the buttons too.
            if (child->metaObject() == &QWidget::staticMetaObject)
                separators << child->geometry();
        }
        QCOMPARE(separators, (QList<QRect> { QRect(12, 98, 96, 3), QRect(12, 149, 96, 3) }));
    }

    void heightPercentsApplyAtTheNextResize()
    {
        mMenu->setHeightPercents(30, 70);
        QCOMPARE(mMenu->findChild<QLabel*>()->height(), 50);
        // One pixel higher, because a resize to the same size sends no resize event. 30 percent of
        // 201 is 60.3, cut to 60.
        mMenu->resize(120, 201);
        QCOMPARE(mMenu->findChild<QLabel*>()->height(), 60);
    }

    void screenshot()
    {
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("screenshots only on request");
        mMenu->setItemChecked("Music", true);
        saveScreenshot(mMenu.get(), "MenuS1M1");
        ModalAnswers answers;
        // The picture is taken inside the callback, while the pop-up is open; closing it then lets
        // the click return.
        answers.then([](QWidget* popup) {
            saveScreenshot(popup, "MenuS1M1-popup");
            popup->close();
        });
        QTest::mouseClick(mMenu->button("Presets"), Qt::LeftButton);
    }
};

QTEST_MAIN(TestCaptionMenu)
#include "tst_captionmenu.moc"
