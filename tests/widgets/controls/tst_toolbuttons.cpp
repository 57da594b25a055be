/*
 * Tests two tool buttons with menus: a selector that picks an entry from grouped submenus, and an
 * icon button that reports the fixed name of an entry whatever language its text is in. Most cases
 * trigger the menu's actions directly; two go through real clicks, with ModalAnswers choosing in
 * the open menus. Painting is checked on an image rendered from the button. init() parks the
 * pointer and cleanup() fails a case that leaves a window open, because either would change what
 * the next case sees.
 */
#include "app/ApplicationFonts.h"
#include "app/GlobalFont.h"
#include "support/ModalAnswers.h"
#include "support/PaintRecorder.h"
#include "support/Screenshot.h"
#include "widgets/controls/ToolButtonS1M1.h"
#include "widgets/controls/ToolButtonS1M2.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

// Searches two levels: an action of the menu with the group's text and a submenu, then an entry of
// that submenu. Returns nullptr when either is missing, which one case tests for; the others use
// the result unchecked, so there a missing entry ends in a crash and not in a failed comparison.
QAction* choice(ToolButtonS1M1& selector, const QString& group, const QString& text)
{
    for (QAction* entry : selector.menu()->actions()) {
        if (entry->text() != group || !entry->menu())
            continue;
        for (QAction* item : entry->menu()->actions()) {
            if (item->text() == text)
                return item;
        }
    }
    return nullptr;
}

// QIcon scales a pixmap down but not up. 64 pixels is more than the 30 the button draws, so the
// colour fills the whole icon area.
QIcon solidIcon(const QColor& colour)
{
    QPixmap pixmap(64, 64);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Starts from a transparent image and leaves out the window background, so a pixel with alpha 0 is
// one the widget did not paint.
QImage render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

class TestToolButtons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(GlobalFont::instance().load(applicationFontPaths()));
    }

    // The offscreen screen keeps the pointer where the last case's menu
    // clicks left it (at its start it lies over the first window shown): a
    // window shown under it is hovered. Each case starts with the pointer
    // away from the windows it shows and no window of an earlier case left.
    void init()
    {
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    }

    void cleanup()
    {
        // Widgets released with deleteLater() are destroyed now; otherwise one still waiting for
        // the event loop could count as left open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<QWidget*> shown;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // Hidden windows, such as the menus of living buttons, may remain.
            if (window->isVisible())
                shown << window;
        }
        QCOMPARE(shown, QList<QWidget*>());
    }

    void groupsAndEntriesAreAddedOnce()
    {
        ToolButtonS1M1 selector;
        // Repeated groups and entries are dropped, so this makes two groups and two entries in the
        // first. An entry for an unknown group is dropped too and does not create the group.
        selector.addMenu("Inputs").addMenu("Inputs").addMenu("Playback");
        selector.addAction("Inputs", "Mic 1").addAction("Inputs", "Mic 1").addAction("Inputs", "Mic 2");
        selector.addAction("Nowhere", "Lost");
        QCOMPARE(selector.menu()->actions().size(), 2);
        QCOMPARE(choice(selector, "Inputs", "Mic 1")->parent(), choice(selector, "Inputs", "Mic 2")->parent());
        QCOMPARE(selector.menu()->actions().first()->menu()->actions().size(), 2);
        QVERIFY(!choice(selector, "Nowhere", "Lost"));
    }

    // The signal and currentAction() carry the text without the group, so "Mic 1" of either group
    // counts as the same choice. Each trigger is reported, even of the entry already chosen: three
    // triggers, three signals.
    void choicesAreKnownByTheirText()
    {
        ToolButtonS1M1 selector;
        selector.addMenu("Inputs").addMenu("Mix");
        selector.addAction("Inputs", "Mic 1").addAction("Mix", "Mic 1").addAction("Mix", "Mix A");
        QSignalSpy spy(&selector, &ToolButtonS1M1::actionChanged);
        choice(selector, "Mix", "Mic 1")->trigger();
        choice(selector, "Inputs", "Mic 1")->trigger();
        choice(selector, "Inputs", "Mic 1")->trigger();
        QCOMPARE(spy.count(), 3);
        for (const QList<QVariant>& call : spy)
            QCOMPARE(call.first().toString(), QString("Mic 1"));
        QCOMPARE(selector.currentAction(), QString("Mic 1"));
        // Setting the choice from code sends no signal, and a text that no entry has leaves the
        // choice as it was.
        selector.setCurrentAction("Mix A");
        QCOMPARE(selector.currentAction(), QString("Mix A"));
        selector.setCurrentAction("Unknown");
        QCOMPARE(selector.currentAction(), QString("Mix A"));
        QCOMPARE(spy.count(), 3);
    }

    void choosingThroughTheOpenMenus()
    {
        ToolButtonS1M1 selector;
        selector.addMenu("Inputs").addAction("Inputs", "Mic 1").addAction("Inputs", "Mic 2");
        selector.resize(100, 30);
        selector.show();
        QVERIFY(QTest::qWaitForWindowExposed(&selector));
        QSignalSpy spy(&selector, &ToolButtonS1M1::actionChanged);
        ModalAnswers answers;
        // Queued before the click, because opening a menu may not return until something is chosen
        // in it. The first answer opens the group, the second picks in its submenu.
        answers.thenMenuEntry("Inputs").thenMenuEntry("Mic 2");
        QTest::mouseClick(selector.button(), Qt::LeftButton);
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toString(), QString("Mic 2"));
        QCOMPARE(selector.currentAction(), QString("Mic 2"));
    }

    void layoutOfAHundredByThirty()
    {
        ToolButtonS1M1 selector;
        selector.setFont(GlobalFont::instance().getFont());
        selector.addMenu("Inputs").addAction("Inputs", "Loopback 1/2");
        selector.resize(100, 30);
        selector.show();
        QVERIFY(QTest::qWaitForWindowExposed(&selector));
        QCOMPARE(selector.button()->geometry(), QRect(0, 0, 100, 30));
        const QString menuStyle = selector.menu()->styleSheet();
        // The sheet is matched letter by letter, triple blanks included, so reformatting it fails
        // here. 78 plus 10 of padding on either side takes 98 of the 100 pixels.
        QVERIFY(menuStyle.contains("width: 78px;   height: 30px;   padding: 0px 10px;"));
        QVERIFY(menuStyle.contains("border-radius: 5px;"));
        QVERIFY(menuStyle.contains("QMenu::right-arrow {   width: 10px;   height: 10px;"));
        // Submenus get the same sheet as the menu that holds them.
        QCOMPARE(selector.menu()->actions().first()->menu()->styleSheet(), menuStyle);
        QVERIFY(selector.button()->styleSheet().contains("width: 9px;   height: 9px;"));
        // The font is chosen so that the longest text fits into 82 of the 100 pixels.
        QCOMPARE(selector.button()->font().pointSize(),
            GlobalFont::instance().getSuitablePointSizeInRect(GlobalFont::instance().getFont(), "Loopback 1/2", QRect(0, 0, 82, 30)));
        // The colour is the button's own: the menu keeps its grey.
        selector.setColor(QColor(1, 2, 3));
        QVERIFY(selector.button()->styleSheet().contains("color: rgb(1, 2, 3);"));
        QVERIFY(selector.menu()->styleSheet().contains("color: rgb(216, 216, 216);"));
        // The same colour again leaves the sheet and asks for no repaint: with
        // everything painted now, the posted events alone (the update request
        // it would post) run, and no timer or window-system event can paint
        // meanwhile. The first colour back restores the sheet.
        QCoreApplication::sendPostedEvents();
        selector.repaint();
        // Created after the repaint, so that it counts later paints alone.
        PaintRecorder paints(&selector);
        selector.setColor(QColor(1, 2, 3));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(paints.paints, 0);
        QVERIFY(selector.button()->styleSheet().contains("color: rgb(1, 2, 3);"));
        selector.setColor(QColor(216, 216, 216));
        QVERIFY(selector.button()->styleSheet().contains("color: rgb(216, 216, 216);"));
    }

    // Group titles count for the longest text as well as entries do, and shorter texts added later
    // do not replace it.
    void fittingTextOnlyGrows()
    {
        ToolButtonS1M1 selector;
        selector.addMenu("A much longer group title");
        selector.addMenu("Short").addAction("Short", "x");
        QCOMPARE(selector.longestText(), QString("A much longer group title"));
    }

    void menuButtonReportsNamesInEveryLanguage()
    {
        ToolButtonS1M2 button;
        button.addAction("Action1", { { "English", "Save" }, { "Chinese", "保存" } });
        button.addSeparator();
        button.addAction("Action2", { { "English", "Export" } });
        QSignalSpy spy(&button, &ToolButtonS1M2::actionChanged);
        // The list is taken once. setLanguage() changes the texts of these same actions, so the
        // pointers stay good. Index 1 is the separator, which puts Action2 at 2.
        const QList<QAction*> entries = button.entries()->actions();
        QCOMPARE(entries.at(0)->text(), QString("Save"));
        button.setLanguage("Chinese");
        QCOMPARE(entries.at(0)->text(), QString("保存"));
        // Without a text for the language an entry goes blank; it does not fall back to English.
        QCOMPARE(entries.at(2)->text(), QString());
        entries.at(0)->trigger();
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toString(), QString("Action1"));
        // An unknown language blanks the entries but loses no texts: English brings them back.
        button.setLanguage("Klingon");
        QCOMPARE(entries.at(0)->text(), QString());
        button.setLanguage("English");
        QCOMPARE(entries.at(2)->text(), QString("Export"));
    }

    // A choice may open a box in which the button's window is discarded, so
    // it is reported after the menu has finished with it, and never by a
    // button that is gone by then.
    void menuChoiceIsReportedAfterTheMenuIsDone()
    {
        // A raw pointer, as the button is deleted in the middle of the case.
        auto* button = new ToolButtonS1M2;
        button->addAction("Action1", { { "English", "Save" } });
        QObject receiver;
        QStringList reports;
        connect(button, &ToolButtonS1M2::actionChanged, &receiver, [&reports](const QString& name) { reports << name; });
        QAction* entry = button->entries()->actions().first();
        entry->trigger();
        // Nothing has been reported when trigger() returns; the report needs the event loop, which
        // QTRY_COMPARE runs.
        QCOMPARE(reports, QStringList());
        QTRY_COMPARE(reports, QStringList { "Action1" });

        // The report is still pending when the button goes, and it must go with it: running the
        // posted events adds no second entry.
        entry->trigger();
        delete button;
        QCoreApplication::sendPostedEvents();
        QCOMPARE(reports, QStringList { "Action1" });
    }

    void menuButtonChosenThroughItsMenu()
    {
        ToolButtonS1M2 button;
        button.addAction("Action3", { { "English", "Import" } });
        button.resize(40, 40);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QSignalSpy spy(&button, &ToolButtonS1M2::actionChanged);
        ModalAnswers answers;
        // The menu entry is found by its shown text, while the signal carries the name Action3.
        answers.then(ModalAnswers::menuEntry("Import"));
        QTest::mouseClick(&button, Qt::LeftButton);
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toString(), QString("Action3"));
    }

    void menuButtonDrawsIconAndCorner()
    {
        ToolButtonS1M2 button;
        button.setIcon(solidIcon(Qt::red));
        button.setIconPath(":/Icon/ArrowDown.png");
        button.resize(40, 40);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QCOMPARE(button.iconSize(), QSize(30, 30));
        QVERIFY(button.cornerRect().isEmpty());
        QImage image = render(button);
        // The 30 pixel icon is centred in 40, so it begins at (40 - 30) / 2 = 5 and ends at 34.
        // Pixel 35 is outside it and stays transparent.
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(image.pixelColor(35, 35).alpha(), 0);

        // The corner is empty while the menu is. A separator is enough to give it its 10 x 10
        // pixels, one pixel short of the right and bottom edges: 29 + 10 = 39.
        button.addSeparator();
        QCOMPARE(button.cornerRect(), QRect(29, 29, 10, 10));
        image = render(button);
        int drawn = 0;
        for (int y = 29; y < 39; ++y)
            for (int x = 29; x < 39; ++x)
                drawn += image.pixelColor(x, y).alpha() > 0;
        QVERIFY(drawn > 0);

        // A disabled button draws its icon in another colour than the plain red.
        button.setEnabled(false);
        image = render(button);
        QVERIFY(image.pixelColor(5, 5) != QColor(Qt::red));
    }

    void screenshot()
    {
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("screenshots only on request");
        QWidget page;
        page.setStyleSheet("background: #161616;");
        auto* selector = new ToolButtonS1M1(&page);
        selector->setFont(GlobalFont::instance().getFont());
        selector->addMenu("Inputs").addAction("Inputs", "Mic 1").addAction("Inputs", "Mic 2");
        selector->setCurrentAction("Mic 1");
        selector->setGeometry(10, 10, 100, 30);
        auto* button = new ToolButtonS1M2(&page);
        button->setIcon(QIcon(":/Icon/Dustbin.png"));
        button->setIconPath(":/Icon/ArrowDown.png");
        button->addAction("Action1", { { "English", "Save" } });
        button->setGeometry(120, 5, 40, 40);
        page.resize(170, 50);
        saveScreenshot(&page, "ToolButtons");
    }
};

QTEST_MAIN(TestToolButtons)
#include "tst_toolbuttons.moc"
