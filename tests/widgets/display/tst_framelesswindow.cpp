/*
 * Drives a frameless dialog with simulated pointer, key and button input and compares the
 * geometry, cursor, style sheets and rendered pixels that result. Tests that depend on screen
 * position first pass their window through showAt, which fixes both the start geometry and the
 * minimum size that the expected numbers are worked out from. Internal parts are reached by object
 * name, and the title bar is found as the parent of the close button. Tests of styling and
 * painting count events with small observers, so what matters there is when an observer starts
 * relative to building or showing the window. Windows are local to their test, and only the
 * application font is set up once for the whole run.
 */
#include "app/ApplicationFonts.h"
#include "app/GlobalFont.h"
#include "support/ModalAnswers.h"
#include "support/PaintRecorder.h"
#include "support/Screenshot.h"
#include "support/SheetHistory.h"
#include "support/WindowPointer.h"
#include "widgets/display/FramelessWindow.h"
#include "widgets/display/HiddenLayout.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHoverEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <cstdlib>

namespace {

// Start geometry behind the expected values below. The window covers x 200 to 599 and y 200 to
// 499, so its fixed far edges in the resize tests are 600 and 500, and local point (200, 150) is
// its middle, away from the resize zones.
const QRect kStart(200, 200, 400, 300);

// Sets the minimum before the geometry, since resize clamping and the locked aspect ratio both
// depend on 200 x 150. The last comparison confirms that the platform placed the window exactly as
// asked; without that, the absolute positions the tests expect would mean nothing.
void showAt(FramelessWindow& window, const QRect& geometry)
{
    window.setMinimumSize(200, 150);
    window.setGeometry(geometry);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.geometry(), geometry);
}

// Looks the button up by object name and gives null if there is none, so the names used by the
// tests must match those the window assigns.
QPushButton* titleButton(const FramelessWindow& window, const char* name)
{
    return window.findChild<QPushButton*>(name);
}

// The geometry is relative to the frame's parent. The shadow test treats it as window coordinates
// and uses it directly to pick pixels from a grab of the window.
QRect frameOf(const FramelessWindow& window)
{
    return window.findChild<QFrame*>("contentWidget")->geometry();
}

// Returns 0 for fully transparent up to 255 for opaque. The coordinates are image pixels, so
// widget coordinates fit only when the grab has one pixel per widget unit.
int alphaAt(const QImage& picture, int x, int y)
{
    return qAlpha(picture.pixel(x, y));
}

// Counts the style changes a watched widget receives.
struct StyleChanges : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        // False lets the event go on to the widget, so counting does not alter how it handles the
        // change.
        return false;
    }
};

} // namespace

class TestFramelessWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before the first test and runs none of the others if it fails. The font
    // has to be in place before a window with text is laid out or grabbed.
    void initTestCase()
    {
        QVERIFY(GlobalFont::instance().load(applicationFontPaths()));
    }

    // The choice between moving and resizing has to hold from press to release. The two steps add
    // up to 200 + 30 + 150 = 380 across and 200 + 20 = 220 down, with the size still 400 x 300.
    void dragOnTheBodyMovesForTheWholeGesture()
    {
        FramelessWindow window;
        showAt(window, kStart);
        WindowPointer pointer(&window);
        pointer.hover({ 200, 150 });
        pointer.press();
        pointer.moveBy({ 30, 20 });
        QCOMPARE(window.pos(), QPoint(230, 220));
        // Crossing an edge zone mid-gesture changes nothing: still a move.
        pointer.moveBy({ 150, 0 });
        QCOMPARE(window.geometry(), QRect(380, 220, 400, 300));
        pointer.release();
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    }

    // Goes through the system cursor instead of the helper pointer. The second point is local to
    // the window before it moves, so the cursor travels (40, 10) and the window should end at
    // (240, 210).
    void dragWithTheRealMouseMoves()
    {
        FramelessWindow window;
        showAt(window, kStart);
        QTest::mouseMove(&window, { 200, 150 });
        QTest::mousePress(&window, Qt::LeftButton, {}, { 200, 150 });
        QTest::mouseMove(&window, { 240, 160 });
        // Waits, because the move may reach the window only after further events are processed.
        QTRY_COMPARE(window.pos(), QPoint(240, 210));
        // The window has moved under the cursor by now, so the release point is worked out afresh
        // from the cursor's global position.
        QTest::mouseRelease(&window, Qt::LeftButton, {}, window.mapFromGlobal(QCursor::pos()));
    }

    void notMovableStaysPut()
    {
        FramelessWindow window;
        window.setMovable(false);
        showAt(window, kStart);
        WindowPointer(&window).drag({ 200, 150 }, { 40, 40 });
        QCOMPARE(window.geometry(), kStart);
    }

    // Shows that the final position is rounded, not the distance moved. From 200, -10.5 gives
    // 189.5 and so 190; rounding the distance to -11 first would give 189.
    void moveRoundsHalvesAwayFromZero()
    {
        FramelessWindow window;
        showAt(window, kStart);
        WindowPointer pointer(&window);
        pointer.hover({ 200, 150 });
        pointer.press();
        pointer.moveBy({ 10.5, -10.5 });
        QCOMPARE(window.pos(), QPoint(211, 190));
        pointer.release();
        // A negative start tells rounding away from zero from rounding up: -100.5 must become
        // -101, where rounding up would give -100, and -99.5 must become -100, not -99.
        window.move(-100, -100);
        pointer.hover({ 200, 150 });
        pointer.press();
        pointer.moveBy({ -0.5, 0.5 });
        QCOMPARE(window.pos(), QPoint(-101, -100));
        pointer.release();
    }

    // Each row gives a local press point, a drag distance, the cursor expected on hover and the
    // final geometry. The edge opposite the dragged one must stay put even when the minimum stops
    // the drag: from the left, 400 - 300 = 100 is held at 200 wide, so x ends at 600 - 200 = 400.
    void resizeFromEdges_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("left") << QPointF(5, 150) << QPointF(50, 0) << int(Qt::SizeHorCursor) << QRect(250, 200, 350, 300);
        QTest::newRow("left past the minimum") << QPointF(5, 150) << QPointF(300, 0) << int(Qt::SizeHorCursor)
                                               << QRect(400, 200, 200, 300);
        QTest::newRow("right") << QPointF(395, 150) << QPointF(40, 0) << int(Qt::SizeHorCursor) << QRect(200, 200, 440, 300);
        QTest::newRow("right past the minimum") << QPointF(395, 150) << QPointF(-300, 0) << int(Qt::SizeHorCursor)
                                                << QRect(200, 200, 200, 300);
        QTest::newRow("top") << QPointF(200, 5) << QPointF(0, 30) << int(Qt::SizeVerCursor) << QRect(200, 230, 400, 270);
        QTest::newRow("top past the minimum") << QPointF(200, 5) << QPointF(0, 250) << int(Qt::SizeVerCursor)
                                              << QRect(200, 350, 400, 150);
        QTest::newRow("bottom") << QPointF(200, 295) << QPointF(0, 25) << int(Qt::SizeVerCursor) << QRect(200, 200, 400, 325);
        QTest::newRow("bottom past the minimum") << QPointF(200, 295) << QPointF(0, -200) << int(Qt::SizeVerCursor)
                                                 << QRect(200, 200, 400, 150);
        QTest::newRow("top left") << QPointF(5, 5) << QPointF(-20, -10) << int(Qt::SizeFDiagCursor)
                                  << QRect(180, 190, 420, 310);
        QTest::newRow("bottom right") << QPointF(395, 295) << QPointF(30, 10) << int(Qt::SizeFDiagCursor)
                                      << QRect(200, 200, 430, 310);
        QTest::newRow("top right") << QPointF(395, 5) << QPointF(10, 20) << int(Qt::SizeBDiagCursor)
                                   << QRect(200, 220, 410, 280);
        QTest::newRow("bottom left") << QPointF(5, 295) << QPointF(10, 20) << int(Qt::SizeBDiagCursor)
                                     << QRect(210, 200, 390, 320);
        // The zone limit itself is outside the zone: at x = 30 the cursor stays an arrow and the
        // drag moves the window by 10 without resizing it.
        QTest::newRow("zone edge is not an edge") << QPointF(30, 150) << QPointF(10, 0) << int(Qt::ArrowCursor)
                                                  << QRect(210, 200, 400, 300);
    }
    // Runs once for each row of the data function. The fetched types must match the column types
    // exactly, which is why the cursor shapes are stored and compared as int.
    void resizeFromEdges()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, delta);
        QFETCH(int, cursor);
        QFETCH(QRect, geometry);
        FramelessWindow window;
        showAt(window, kStart);
        WindowPointer pointer(&window);
        pointer.hover(from);
        // The cursor is checked before the press, so hovering alone must already announce the
        // resize direction.
        QCOMPARE(int(window.cursor().shape()), cursor);
        pointer.press();
        pointer.moveBy(delta);
        QCOMPARE(window.geometry(), geometry);
        pointer.release();
    }

    // With resizing off, a press in the edge zone falls back to a move: x goes from 200 to 240 and
    // the size is unchanged.
    void notResizableMovesFromAnEdge()
    {
        FramelessWindow window;
        window.setResizable(false);
        showAt(window, kStart);
        WindowPointer(&window).drag({ 395, 150 }, { 40, 0 });
        QCOMPARE(window.geometry(), QRect(240, 200, 400, 300));
    }

    // With the ratio locked, a side edge acts as body and moves the window, while the bottom right
    // corner still resizes. The first drag leaves the window at x = 240, which is where the second
    // one starts.
    void aspectLockResizesOnlyFromTheCorner()
    {
        FramelessWindow window;
        window.setAspectRatioLocked(true);
        showAt(window, kStart);
        WindowPointer pointer(&window);
        pointer.hover({ 395, 150 });
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
        pointer.press();
        pointer.moveBy({ 40, 0 });
        pointer.release();
        QCOMPARE(window.geometry(), QRect(240, 200, 400, 300));

        pointer.hover({ 395, 295 });
        QCOMPARE(window.cursor().shape(), Qt::SizeFDiagCursor);
        pointer.press();
        // The height leads and the sideways distance is ignored: 300 + 60 = 360 high, then 360 x
        // 200 / 150 = 480 wide, not 405.
        pointer.moveBy({ 5, 60 });
        pointer.release();
        // width = height x 200 / 150
        QCOMPARE(window.geometry(), QRect(240, 200, 480, 360));
    }

    // The ratio comes from the minimum size, and a minimum height of 0 gives nothing to divide by.
    // The corner then follows the pointer on both axes: 400 + 5 and 300 + 60.
    void aspectLockWithoutMinimumHeightResizesFreely()
    {
        FramelessWindow window;
        window.setAspectRatioLocked(true);
        showAt(window, kStart);
        // Must follow showAt, which sets the minimum to 200 x 150.
        window.setMinimumSize(200, 0);
        WindowPointer(&window).drag({ 395, 295 }, { 5, 60 });
        QCOMPARE(window.geometry(), QRect(200, 200, 405, 360));
    }

    // With a shadow of 5 the zone ends between x = 14 and x = 16, whereas the default window still
    // treats points well beyond that as an edge. The zone therefore has to grow and shrink with
    // the shadow.
    void shadowWidthSetsTheResizeZone()
    {
        FramelessWindow window;
        window.setShadowWidth(5);
        showAt(window, kStart);
        WindowPointer pointer(&window);
        pointer.hover({ 16, 150 });
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
        pointer.hover({ 14, 150 });
        QCOMPARE(window.cursor().shape(), Qt::SizeHorCursor);
    }

    // The escape row sets a close result of 1 but expects 0, which shows that Escape rejects the
    // dialog and does not borrow the close button's result.
    void closeButtonAndEscapeEndExec_data()
    {
        QTest::addColumn<int>("closeResult");
        QTest::addColumn<bool>("escape");
        QTest::addColumn<int>("result");
        QTest::newRow("close, result 0") << 0 << false << 0;
        QTest::newRow("close, result 1") << 1 << false << 1;
        QTest::newRow("escape") << 1 << true << 0;
    }
    void closeButtonAndEscapeEndExec()
    {
        QFETCH(int, closeResult);
        QFETCH(bool, escape);
        QFETCH(int, result);
        FramelessWindow window;
        window.setCloseResult(closeResult);
        window.resize(400, 300);
        QSignalSpy clicked(&window, &FramelessWindow::buttonClicked);
        ModalAnswers answers;
        // Queued before exec, because exec blocks in its own event loop until the dialog ends.
        answers.then(escape ? ModalAnswers::key(Qt::Key_Escape) : ModalAnswers::closeButton());
        QCOMPARE(window.exec(), result);
        QVERIFY(answers.allGiven());
        // Only the button reports a click; Escape ends the dialog without emitting buttonClicked.
        QCOMPARE(clicked.count(), escape ? 0 : 1);
        if (!escape)
            QCOMPARE(clicked.first().first().value<FramelessWindow::WindowButtonType>(), FramelessWindow::Close);
    }

    // The close button has to go through the virtual done with the configured result. This
    // override records the 7 and does not call the base, so the window must stay visible.
    void overriddenDoneDecides()
    {
        class HidingWindow : public FramelessWindow
        {
        public:
            // Starts at -1 so that a done that was not called cannot be mistaken for the expected
            // 7.
            int seen = -1;
            void done(int result) override { seen = result; }
        };
        HidingWindow window;
        window.setCloseResult(7);
        showAt(window, kStart);
        QTest::mouseClick(titleButton(window, "closeButton"), Qt::LeftButton);
        QCOMPARE(window.seen, 7);
        QVERIFY(window.isVisible());
    }

    // Buttons are laid out leftwards from the right end of the title bar, with close outermost.
    // For a bar 40 high, b is 36 and g is 4, so close starts at w - 40 and minimize at w - 80,
    // both 2 from the top.
    void titleButtonsArePlacedFromTheRight()
    {
        FramelessWindow window;
        // A plain widget as content keeps the unnamed QLabel lookup further down from finding a
        // content label in place of the title.
        window.setContentWidget(new QWidget);
        showAt(window, kStart);
        QPushButton* minimize = titleButton(window, "minimizeButton");
        QPushButton* close = titleButton(window, "closeButton");
        QVERIFY(minimize->isHidden());
        window.setWindowButtons(FramelessWindow::Minimize | FramelessWindow::Close);
        // isHidden reflects the button's own hidden state, whereas isVisible would also depend on
        // its ancestors.
        QVERIFY(!minimize->isHidden() && !close->isHidden());
        const int h = close->parentWidget()->height();
        const int w = close->parentWidget()->width();
        const int b = int(h * 0.9);
        const int g = int(h * 0.1);
        QCOMPARE(close->geometry(), QRect(w - b - g, (h - b) / 2, b, b));
        QCOMPARE(minimize->geometry(), QRect(w - 2 * (b + g), (h - b) / 2, b, b));
        // The title stays centred whatever buttons show.
        const QLabel* title = window.findChild<QLabel*>();
        // QRect::right() is the last column inside the rectangle, hence the extra 1. In a bar 360
        // wide, a title from 80 to 279 leaves 80 on both sides.
        QCOMPARE(title->geometry().left(), w - title->geometry().right() - 1);
        window.setWindowButtons(0);
        QVERIFY(close->isHidden());
    }

    // Mode 1 leaves the frame with no sheet of its own, and the window's sheet turns transparent,
    // so nothing but the content paints a background.
    void titleBarModeOneHidesTitleAndBorder()
    {
        FramelessWindow window;
        window.setTitleBarMode(1);
        showAt(window, kStart);
        QVERIFY(titleButton(window, "closeButton")->parentWidget()->isHidden());
        QCOMPARE(window.findChild<QFrame*>("contentWidget")->styleSheet(), QString());
        QCOMPARE(window.styleSheet(), QString("QWidget{background:transparent;}"));
    }

    // A window made without a title bar never gets the frame's border sheet,
    // so its frame and title bar are styled once, by the window's own sheet,
    // not again by that border being cleared.
    void aWindowMadeWithoutTitleBarStylesItsFrameOnce()
    {
        // Created ahead of the window so that sheets set while the window is being constructed are
        // recorded too.
        SheetHistory history;
        FramelessWindow window(nullptr, 1);
        window.setContentWidget(new QLabel("content"));
        showAt(window, kStart);
        QVERIFY(titleButton(window, "closeButton")->parentWidget()->isHidden());
        const QFrame* frame = window.findChild<QFrame*>("contentWidget");
        QCOMPARE(frame->styleSheet(), QString());
        QCOMPARE(history.of(frame), QStringList());
        QCOMPARE(history.styleChangesOf(frame), 1);
        QCOMPARE(history.styleChangesOf(titleButton(window, "closeButton")->parentWidget()), 1);
    }

    // Switching the title bar off, and on again, gives a shown window the
    // look of one made in the new mode: title bar, frame border, window
    // sheet, buttons and shadow.
    void aModeSwitchGivesTheLookOfAWindowMadeInThatMode()
    {
        const auto made = [](FramelessWindow& window) {
            window.setContentWidget(new QLabel("content"));
            showAt(window, kStart);
        };
        FramelessWindow titled;
        made(titled);
        FramelessWindow untitled(nullptr, 1);
        made(untitled);
        FramelessWindow window;
        made(window);
        const auto frameSheet = [](const FramelessWindow& of) {
            return of.findChild<QFrame*>("contentWidget")->styleSheet();
        };
        const auto sameLook = [&](const FramelessWindow& as) {
            QCOMPARE(titleButton(window, "closeButton")->parentWidget()->isHidden(),
                     titleButton(as, "closeButton")->parentWidget()->isHidden());
            QCOMPARE(frameSheet(window), frameSheet(as));
            QCOMPARE(window.styleSheet(), as.styleSheet());
            // Button positions are compared only when the title bar shows, as they have no visible
            // effect while it is hidden.
            if (!as.titleBarMode())
                QCOMPARE(titleButton(window, "closeButton")->geometry(), titleButton(as, "closeButton")->geometry());
            // grab() is not const, so the reference needs the cast; the two images must match
            // pixel for pixel.
            QCOMPARE(window.grab().toImage(), const_cast<FramelessWindow&>(as).grab().toImage());
        };

        window.setTitleBarMode(1);
        sameLook(untitled);
        // A failed comparison inside the lambda returns only from the lambda, so the test has to
        // stop itself before switching back.
        if (QTest::currentTestFailed())
            return;
        window.setTitleBarMode(0);
        sameLook(titled);
    }

    // Asking for the mode a window has restyles nothing.
    void theModeAWindowHasStylesNothingAgain_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("title bar") << 0;
        QTest::newRow("no title bar") << 1;
    }
    void theModeAWindowHasStylesNothingAgain()
    {
        QFETCH(int, mode);
        SheetHistory history;
        FramelessWindow window(nullptr, mode);
        window.setContentWidget(new QLabel("content"));
        showAt(window, kStart);
        // Delivers whatever the show left pending, so that it counts towards the baseline and not
        // towards the repeated mode call.
        QCoreApplication::processEvents();
        const QWidget* frame = window.findChild<QFrame*>("contentWidget");
        const QWidget* bar = titleButton(window, "closeButton")->parentWidget();
        const QList<int> before { history.styleChangesOf(&window), history.styleChangesOf(frame),
                                  history.styleChangesOf(bar) };

        window.setTitleBarMode(mode);
        QCoreApplication::processEvents();

        // The extra parentheses keep the preprocessor from splitting the braced list at its commas
        // into separate macro arguments.
        QCOMPARE((QList<int> { history.styleChangesOf(&window), history.styleChangesOf(frame),
                               history.styleChangesOf(bar) }),
                 before);
    }

    // The corner radius follows the title bar height, cut down to a whole number: a bar 40 high
    // gives 8px.
    void titleBarModeZeroPaintsTheWindow()
    {
        FramelessWindow window;
        window.setContentWidget(new QWidget);
        showAt(window, kStart);
        const int h = titleButton(window, "closeButton")->parentWidget()->height();
        QCOMPARE(window.styleSheet(), QString("QWidget{background:#1f1f1f;border-radius:%1px;}").arg(int(h * 0.2)));
    }

    // Null is ignored and passing the current widget again keeps it. A different widget takes
    // over, and the window destroys the old one.
    void contentWidgetIsReplacedNotNulled()
    {
        FramelessWindow window;
        // A QPointer turns null when its widget is destroyed, so the deletion can be checked
        // without touching a dangling pointer.
        QPointer<QWidget> first = new QLabel("first");
        window.setContentWidget(first);
        window.setContentWidget(nullptr);
        QCOMPARE(window.contentWidget(), first.data());
        window.setContentWidget(first);
        QCOMPARE(window.contentWidget(), first.data());
        auto* second = new QLabel("second");
        window.setContentWidget(second);
        QCOMPARE(window.contentWidget(), second);
        // Waits, so that the old widget may also be deleted later from the event loop.
        QTRY_VERIFY(first.isNull());
    }

    // QWidget::setParent with only a parent normally clears the window flags and embeds the widget
    // as a child. This window must remain a separate frameless dialog that merely belongs to its
    // owner.
    void reparentingKeepsAFramelessDialog()
    {
        // Declared before the window so that it is destroyed after it. In the other order the
        // owner would delete its child, which lives on the stack.
        QWidget owner;
        FramelessWindow window;
        window.setParent(&owner);
        QCOMPARE(window.parentWidget(), &owner);
        QVERIFY(window.isWindow());
        QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(window.windowFlags().testFlag(Qt::Dialog));
    }

    // Moving under a styled window resolves the dialog's styles once: a
    // detour through a child widget's flags would resolve them twice.
    void reparentingUnderAStyledWindowChangesTheStyleOnce()
    {
        QWidget owner;
        owner.setStyleSheet("background-color: rgb(0, 0, 0);");
        FramelessWindow window;
        StyleChanges changes;
        // Installed after construction, so only the style changes caused by the new parent are
        // counted.
        window.installEventFilter(&changes);
        window.setParent(&owner);
        QCOMPARE(changes.count, 1);
    }

    // The equaliser and compressor dialogs are laid out this way when the
    // main window is built: they must get their geometry without flashing up.
    void layOutWhileHiddenNeverShowsTheWindow()
    {
        FramelessWindow window;
        auto* content = new QLabel("content");
        window.setContentWidget(content);
        window.resize(400, 300);
        // Asking for the id creates the native window; until then windowHandle() is null and the
        // spy would have nothing to watch.
        window.winId();
        QSignalSpy shown(window.windowHandle(), &QWindow::visibleChanged);

        layOutWhileHidden(&window);

        QVERIFY(window.isHidden());
        QVERIFY(shown.isEmpty());
        // If this attribute stayed set, the later show() would not put the window on screen.
        QVERIFY(!window.testAttribute(Qt::WA_DontShowOnScreen));
        QVERIFY(content->width() > 0 && content->height() > 0);
        window.show();
        QVERIFY(window.windowHandle()->isVisible());
        // The real show is the only change of visibility; a brief flash during layout would have
        // added two more.
        QCOMPARE(shown.size(), 1);
    }

    // A dialog's meters repaint fifty times a second: each repaint must stay
    // with the widget that asked for it, not render and blur the whole frame.
    void aChildsRepaintLeavesItsSiblingsAlone()
    {
        FramelessWindow window;
        auto* content = new QWidget;
        auto* row = new QHBoxLayout(content);
        auto* changing = new QLabel("changing");
        auto* still = new QLabel("still");
        row->addWidget(changing);
        row->addWidget(still);
        window.setContentWidget(content);
        showAt(window, kStart);
        QCoreApplication::processEvents();
        // Both flushes come before the recorders are made, since a leftover paint of the unchanged
        // label would look like one caused by its sibling.
        window.repaint(); // nothing the show left to paint reaches the recorders
        PaintRecorder changingPaints(changing);
        PaintRecorder stillPaints(still);

        changing->update();

        // update() only schedules a paint, so the test waits for it and checks the sibling once it
        // has happened.
        QTRY_VERIFY(changingPaints.paints > 0);
        QCOMPARE(stillPaints.paints, 0);
    }

    // The shadow lies outside the frame, darkest at its edge and fading
    // outwards, the same on every side (to the blur's rounding) and following a resize; inside the
    // frame the window shows only what its widgets paint.
    void theShadowLiesAroundTheFrame_data()
    {
        QTest::addColumn<int>("titleBarMode");
        QTest::addColumn<int>("width");
        QTest::newRow("title bar, default width") << 0 << 20;
        QTest::newRow("no title bar, editors' width") << 1 << 5;
    }

    void theShadowLiesAroundTheFrame()
    {
        QFETCH(int, titleBarMode);
        QFETCH(int, width);
        FramelessWindow window;
        window.setTitleBarMode(titleBarMode);
        window.setShadowWidth(width);
        auto* content = new QLabel("content");
        content->setAlignment(Qt::AlignCenter);
        window.setContentWidget(content);
        showAt(window, kStart);
        // The first pass keeps the size the window was shown with; the second checks that the
        // frame and shadow follow a resize.
        for (const QSize& size : { kStart.size(), QSize(520, 330) }) {
            window.resize(size);
            // Waits for the layout to settle. The frame is inset by the shadow width on all sides:
            // with 20, a 400 x 300 window has its frame at (20, 20), sized 360 x 260.
            QTRY_COMPARE(frameOf(window), window.rect().adjusted(width, width, -width, -width));
            const QImage picture = window.grab().toImage();
            const QRect frame = frameOf(window);
            const int y = frame.center().y();
            const int x = frame.center().x();
            // Samples the column just outside the frame, then one half a shadow further out, then
            // the window's outermost: x = 19, 9 and 0 for a width of 20, or 4, 2 and 0 for 5. The
            // last two may be equal, as the shadow can already have faded out.
            const int edge = alphaAt(picture, frame.left() - 1, y);
            QVERIFY2(edge > alphaAt(picture, frame.left() - width / 2 - 1, y), qPrintable(QString::number(edge)));
            QVERIFY(alphaAt(picture, frame.left() - width / 2 - 1, y) >= alphaAt(picture, 0, y));
            QVERIFY(std::abs(alphaAt(picture, frame.right() + 1, y) - edge) <= 2);
            QVERIFY(std::abs(alphaAt(picture, x, frame.top() - 1) - edge) <= 2);
            QVERIFY(std::abs(alphaAt(picture, x, frame.bottom() + 1) - edge) <= 2);
            QCOMPARE(alphaAt(picture, 0, 0), 0);
            if (titleBarMode == 1) {
                // Nothing in this frame is opaque but the label's text, and
                // no shadow falls around it.
                const QRect text = content->fontMetrics().boundingRect("content");
                const QPoint centre = content->mapTo(&window, content->rect().center());
                // A box centred on the label's text with 8 pixels to spare on each side. Its left
                // and right columns must be fully transparent, which a shadow cast by the text
                // would break.
                const QRect around = QRect(QPoint(), text.size() + QSize(16, 16)).translated(centre - QPoint(text.width() / 2 + 8, text.height() / 2 + 8));
                for (int row = around.top(); row <= around.bottom(); ++row) {
                    QCOMPARE(alphaAt(picture, around.left(), row), 0);
                    QCOMPARE(alphaAt(picture, around.right(), row), 0);
                }
            }
        }
    }

    // Renders a window with both buttons and a label to an image and compares nothing itself. The
    // text is white because the title bar mode paints a dark background.
    void screenshot()
    {
        FramelessWindow window;
        window.setWindowButtons(FramelessWindow::Minimize | FramelessWindow::Close);
        auto* content = new QLabel("content");
        content->setAlignment(Qt::AlignCenter);
        content->setStyleSheet("color: white;");
        window.setContentWidget(content);
        window.resize(400, 300);
        saveScreenshot(&window, "FramelessWindow");
    }
};

// Creates the QApplication that widgets need and then runs the test slots. The moc include has to
// follow the class, because a Q_OBJECT class defined in a source file gets its meta-object code
// that way.
QTEST_MAIN(TestFramelessWindow)
#include "tst_framelesswindow.moc"
