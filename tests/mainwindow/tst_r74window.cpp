/*
 * Drives a real MainWindow_R74 and checks it from outside: widgets are found by object name, pages
 * are switched with setPage(), dialog signals are emitted by hand, and the results are read back
 * from widgets, workspace observers and QSettings. The settings store is shared state between
 * window and cases, so init() clears the window's own group and sets the scale factor before each
 * case. Cases run in the order they are declared, and that order matters: the first ones share a
 * window and inherit what earlier ones left in it, the later ones start from a new window.
 */
#include "app/AppSettingsObserver.h"
#include "app/AppSettingsSubject.h"
#include "app/WorkspaceObserver.h"
#include "app/WorkspaceSubject.h"
#include "editors/CompressorS1M1.h"
#include "editors/EqualizerS1M1.h"
#include "editors/EqualizerS1M2.h"
#include "effects/EffectS1M5.h"
#include "effects/R74_PrivateWidget1.h"
#include "effects/R74_PrivateWidget3.h"
#include "mainwindow/MainWindow_R74.h"
#include "mainwindow/ObserverNames.h"
#include "mainwindow/ScrollArea.h"
#include "settings/SettingsPage.h"
#include "support/ModalAnswers.h"
#include "widgets/controls/DialBase.h"
#include "widgets/controls/PushButtonGroupToggleBase.h"
#include "widgets/controls/TabWidgetS1M1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>

using Report = QList<QVariant>;

namespace {

// The layout keys of all three pages together. A case compares the presence of each one with what
// the page under test should have written, so a key written for a page that was not shown fails
// the case too. A new layout key has to be added here to be covered.
const QStringList kLayoutKeys { "R74/PageMbleFactor1", "R74/PageMbleWidth", "R74/PageLiveFactor1",
    "R74/PageLiveFactor2", "R74/PageLiveWidth", "R74/PageProfFactor1", "R74/PageProfWidth" };

// A settings page of n rows, for the scroll area.
class RowsPage : public SettingsPage
{
public:
    // The row count goes straight to the base class, which reports it through itemCount(); the
    // scroll area case checks that before it relies on the count.
    explicit RowsPage(int rows)
        : SettingsPage("RowsPage", rows, { 1, 10, 1 }, nullptr, QString())
    {
    }

protected:
    // Left empty because the scroll area case looks at the height of the page as a whole and not
    // at its rows.
    void layoutRows() override {}
};

// A page strip by its object name, from the page's workspace observers.
template <typename T>
T* stripOf(const MainWindow_R74& window, int page, const QString& name)
{
    // The list holds base pointers of unrelated widget classes, so each is cast at run time and
    // then matched by name; the type alone would not do when a page has several strips of one
    // class. T may be plain QWidget when the caller does not care which strip class the page uses.
    for (WorkspaceObserver* observer : window.observerList(page)) {
        auto* strip = dynamic_cast<T*>(observer);
        if (strip && strip->objectName() == name)
            return strip;
    }
    // A page without such a strip gives null, so a caller has to check before it uses the result.
    return nullptr;
}

// Whether any button group of the strip shows the button pressed.
bool pressed(QWidget* strip, const QString& button)
{
    // The search goes through all descendants, because a strip may hold its button groups at any
    // depth. One group that answers "1" for the button is enough.
    for (auto* group : strip->findChildren<PushButtonGroupToggleBase*>()) {
        if (group->getState(button) == "1")
            return true;
    }
    return false;
}

} // namespace

// Qt Test calls the private slots as cases, and a slot whose name ends in _data fills the table
// for the case of the same name. init() and cleanup() run around each row of a table, not once
// around the whole table, so a layout case with three rows builds three windows.
class TestR74Window : public QObject
{
    Q_OBJECT

private:
    // A whole window costs about a second under the sanitizers: the form,
    // dialog, mirror and factory cases share one; each layout case, which
    // depends on what a new window writes and on the first scale change
    // it sees, gets its own, after the shared one is gone.
    std::unique_ptr<MainWindow_R74> mWindow;
    // Goes from true to false once, at the first case that needs its own window, and stays false.
    // From then on init() builds nothing for a case missing from needsItsOwnWindow(), so a new
    // case that uses mWindow belongs either before the layout cases or in that list.
    bool mSharing = true;

    // The name passed in is that of the running test function without its data row, so the answer
    // holds for all rows of a table.
    static bool needsItsOwnWindow(const char* function)
    {
        // The names are held as QByteArray so that contains() compares text and not pointers. They
        // must match the slot names exactly: a renamed layout case that is not renamed here would
        // find no window after sharing has ended.
        static const QList<QByteArray> own { "firstShowOfAPageWritesItsDefaultLayout",
            "factoryPageHasAFixedSizeWithoutStatusBar", "splitterMoveIsRememberedAtOnceAndRestored",
            "aDamagedSplitterStateIsRefused", "resizeRemembersOnlyTheShownPagesWidth", "resizeScalesTheStatusBarAndTheSpacings",
            "firstScaleChangeKeepsTheLayoutAndLaterOnesReset" };
        return own.contains(QByteArray(function));
    }

    // Searches all descendants of the window and gives null when nothing matches both name and
    // type. A name used on several pages, such as "FieldHead", is ambiguous here and has to be
    // looked up from its page instead.
    template <typename T = QWidget>
    T* child(const QString& name) const
    {
        return mWindow->findChild<T*>(name);
    }

    // The Mobile page's compressor module and the Live page's effect panel.
    QList<QWidget*> compressorModules() const
    {
        // The Mobile module is sought among all widgets of the application and therefore needs no
        // path from the window, but a second living window would add its own module to the list.
        // Callers check for a size of 2 before they use it.
        QList<QWidget*> modules;
        for (QWidget* widget : QApplication::allWidgets()) {
            if (auto* module = qobject_cast<EffectS1M5*>(widget); module && module->objectName() == "Effect_Compressor")
                modules << module;
        }
        // A missing Live panel is left out rather than added as null, so the size of the list
        // tells whether both were found. The Mobile module comes first, the Live panel second.
        if (auto* live = stripOf<R74_PrivateWidget3>(*mWindow, MainWindow_R74::PageLive, "Effect_Integration"))
            modules << live;
        return modules;
    }

    // Gives null for a name that is not in the list; dialOf() accepts that null and passes it on.
    static QWidget* moduleNamed(const QList<QWidget*>& modules, const QString& name)
    {
        for (QWidget* module : modules) {
            if (module->objectName() == name)
                return module;
        }
        return nullptr;
    }

    // Insists on exactly one dial of that name: none or several both give null, so a case cannot
    // turn or read the wrong knob by accident. A null owner gives null as well.
    static DialBase* dialOf(QWidget* owner, const QString& name)
    {
        const QList<DialBase*> dials = owner ? owner->findChildren<DialBase*>(name) : QList<DialBase*>();
        return dials.size() == 1 ? dials.first() : nullptr;
    }

    // Plays a user's drag on the handle between the first and the second widget; handle 0 of a
    // QSplitter is always hidden. A positive distance widens the first widget. The events are
    // delivered synchronously, so whatever the window does on a splitter move is done when this
    // returns.
    void dragSplitter(QSplitter* splitter, int by)
    {
        QSplitterHandle* handle = splitter->handle(1);
        const QPoint centre = handle->rect().center();
        // The button argument names the button that changed, the last one those still held down.
        // That is why the release passes no button there while the press and the move pass the
        // left one.
        const auto send = [handle](QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, handle->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(handle, &event);
        };
        send(QEvent::MouseButtonPress, centre, Qt::LeftButton);
        send(QEvent::MouseMove, centre + QPoint(by, 0), Qt::LeftButton);
        send(QEvent::MouseButtonRelease, centre + QPoint(by, 0), Qt::NoButton);
    }

private slots:
    void initTestCase()
    {
        AppSettingsSubject::instance();
        // Language and scale are fixed because later cases compare literal titles and pixel sizes.
        // At 1.5 the form's 1100 by 645 becomes 1650 by 967, as 645 * 1.5 = 967.5 loses its
        // fraction.
        QSettings settings;
        settings.setValue("Language", "English");
        settings.setValue("ScaleFactor", 1.5);
    }

    // Removing "R74" drops the whole group, so no remembered width or splitter state passes from
    // one case to the next. The scale factor is written to the store and not through
    // AppSettingsSubject, so a case that needs the shared window at a certain scale has to call
    // setScaleFactor() itself.
    void init()
    {
        QSettings settings;
        settings.remove("R74");
        settings.setValue("ScaleFactor", 1.5);
        if (needsItsOwnWindow(QTest::currentTestFunction())) {
            // From here on no shared window hears the scale changes.
            mSharing = false;
            mWindow = std::make_unique<MainWindow_R74>();
        } else if (mSharing && !mWindow) {
            // The first sharing case builds the window and the following ones find it in place. It
            // is built after the settings above are written, so that it starts from them.
            mWindow = std::make_unique<MainWindow_R74>();
        }
    }

    // Runs after a failed case too. While the window is shared it stays; afterwards each row's
    // window is destroyed here, so the next one is built with no predecessor listening to the
    // settings.
    void cleanup()
    {
        if (!mSharing)
            mWindow.reset();
    }

    // Needed when just sharing cases were run, since cleanup() then leaves their window alive.
    // Otherwise the pointer is already empty and the reset does nothing.
    void cleanupTestCase() { mWindow.reset(); }

    // ---- Form --------------------------------------------------------------------

    // One window for the whole table: (parent, object name, class).
    void formHasEveryWidgetInItsPlace()
    {
        // Counts the calls so that the table cannot lose a row unnoticed. The count goes up before
        // the checks, and a failed check leaves just the lambda, so the remaining rows are still
        // looked up and each reports its own failure.
        int rows = 0;
        const auto row = [this, &rows](const QString& parent, const QString& name, const QString& className) {
            ++rows;
            // findChild() looks at descendants and would not find the window itself, hence the
            // special case. Parents are looked up by name in the whole window, so a name used as a
            // parent in the table has to be unique; the repeated "FieldHead" appears as a child
            // alone.
            QObject* owner = parent == mWindow->objectName() ? mWindow.get() : mWindow->findChild<QObject*>(parent);
            QVERIFY2(owner, qPrintable(parent));
            // Direct children only, so a widget that moved to another parent fails even though it
            // still exists somewhere below.
            QObject* object = owner->findChild<QObject*>(name, Qt::FindDirectChildrenOnly);
            QVERIFY2(object, qPrintable(name + " in " + parent));
            // Compares the exact class and not a base: a row that says "QWidget" also fails if the
            // widget becomes a subclass.
            QCOMPARE(QString(object->metaObject()->className()), className);
        };
        row("MainWindow_R74", "centralWidget", "QWidget");
        row("centralWidget", "gridLayout_5", "QGridLayout");
        row("centralWidget", "stackedWidget", "QStackedWidget");
        row("MainWindow_R74", "statusBar", "QStatusBar");
        row("stackedWidget", "PageUpgd", "QWidget");
        row("PageUpgd", "gridLayout_12", "QGridLayout");
        row("PageUpgd", "PageUpgdLabel1", "QLabel");
        // A nested layout is the child of the layout that holds it, while a widget placed in a
        // layout is the child of the widget the layout is set on. That is why this row names a
        // layout as parent and the progress bar's row names the page.
        row("gridLayout_12", "gridLayout_14", "QGridLayout");
        row("PageUpgd", "PageUpgdProgressBar", "QProgressBar");
        row("PageUpgd", "PageUpgdLabel2", "QLabel");
        row("stackedWidget", "PageFcty", "QWidget");
        row("PageFcty", "gridLayout_23", "QGridLayout");
        row("PageFcty", "PageFctyFieldHead", "FieldHeadS1M2");
        row("PageFcty", "PageFctyFrameBody", "QFrame");
        row("PageFctyFrameBody", "gridLayout_19", "QGridLayout");
        row("gridLayout_19", "gridLayout_20", "QGridLayout");
        row("gridLayout_20", "gridLayout_21", "QGridLayout");
        row("gridLayout_20", "gridLayout_22", "QGridLayout");
        row("PageFctyFrameBody", "PageFctyLabel", "QLabel");
        row("PageFctyFrameBody", "PageFctyPushButton1", "QPushButton");
        row("PageFctyFrameBody", "PageFctyPushButton2", "QPushButton");
        row("stackedWidget", "PageMble", "QWidget");
        row("PageMble", "gridLayout_13", "QGridLayout");
        row("PageMble", "FieldHead", "FieldHeadS1M1");
        row("PageMble", "PageMbleFrameBody", "QFrame");
        row("PageMbleFrameBody", "gridLayout_16", "QGridLayout");
        row("PageMbleFrameBody", "PageMbleFrameEO", "QFrame");
        row("PageMbleFrameEO", "gridLayout_15", "QGridLayout");
        row("PageMbleFrameEO", "PageMbleSplitterE_O", "QSplitter");
        row("PageMbleFrameEO", "ConfigMenuMble", "R74_PrivateWidget2");
        row("stackedWidget", "PageLive", "QWidget");
        row("PageLive", "gridLayout", "QGridLayout");
        row("PageLive", "FieldHead", "FieldHeadS1M1");
        row("PageLive", "PageLiveSplitterIE_MLO", "QSplitter");
        row("PageLiveSplitterIE_MLO", "PageLiveFrameIE", "QFrame");
        row("PageLiveFrameIE", "gridLayout_2", "QGridLayout");
        row("PageLiveSplitterIE_MLO", "PageLiveFrameMLO", "QFrame");
        row("PageLiveFrameMLO", "gridLayout_3", "QGridLayout");
        row("PageLiveFrameMLO", "PageLiveFrameLO", "QFrame");
        row("PageLiveFrameLO", "gridLayout_4", "QGridLayout");
        row("PageLiveFrameLO", "PageLiveSplitterL_O", "QSplitter");
        row("PageLiveFrameLO", "ConfigMenuLive", "R74_PrivateWidget2");
        row("stackedWidget", "PageTyro", "QWidget");
        row("PageTyro", "gridLayout_6", "QGridLayout");
        row("PageTyro", "PageTyroFieldHead", "FieldHeadS1M2");
        row("PageTyro", "PageTyroFrameBody", "QFrame");
        row("PageTyroFrameBody", "gridLayout_7", "QGridLayout");
        row("stackedWidget", "PageProf", "QWidget");
        row("PageProf", "gridLayout_11", "QGridLayout");
        row("PageProf", "FieldHead", "FieldHeadS1M1");
        row("PageProf", "PageProfSplitterIL_MO", "QSplitter");
        row("PageProfSplitterIL_MO", "PageProfFrameIL", "QFrame");
        row("PageProfFrameIL", "gridLayout_8", "QGridLayout");
        row("PageProfSplitterIL_MO", "PageProfFrameMO", "QFrame");
        row("PageProfFrameMO", "gridLayout_9", "QGridLayout");
        row("PageProfFrameMO", "PageProfFrameO", "QFrame");
        row("PageProfFrameO", "gridLayout_10", "QGridLayout");
        row("PageProfFrameO", "ConfigMenuProf", "R74_PrivateWidget5");
        // The dialogs hang on the window and not on a page, which lets several pages use the same
        // one.
        row("MainWindow_R74", "Settings", "TabWidgetS1M1");
        row("MainWindow_R74", "Ducking", "R74_PrivateWidget1");
        row("MainWindow_R74", "EQ_IN1", "EqualizerS1M2");
        row("MainWindow_R74", "EQ_IN2", "EqualizerS1M2");
        row("MainWindow_R74", "EQ_HP", "EqualizerS1M1");
        QCOMPARE(rows, 63);
    }

    // Has to run before any case that calls setPage() on the shared window, since it checks the
    // state straight after construction: the minimum size is still the form's unscaled 1100 by
    // 645, although the scale factor is 1.5.
    void formStartsOnTheMobilePage()
    {
        QCOMPARE(mWindow->objectName(), QString("MainWindow_R74"));
        QCOMPARE(mWindow->minimumSize(), QSize(1100, 645));
        QCOMPARE(mWindow->windowTitle(), QString("MainWindow"));
        auto* pages = child<QStackedWidget>("stackedWidget");
        // The order is pinned because the next check speaks of a page by its index: 2 means the
        // Mobile page just as long as two pages come before it.
        QStringList order;
        for (int i = 0; i < pages->count(); ++i)
            order << pages->widget(i)->objectName();
        QCOMPARE(order, (QStringList { "PageUpgd", "PageFcty", "PageMble", "PageLive", "PageTyro", "PageProf" }));
        QCOMPARE(pages->currentIndex(), 2);
        // The mode and the visible page differ at this point: the stack shows the Mobile page
        // while the mode already names Live. Nothing has called setPage() yet.
        QCOMPARE(mWindow->mode(), int(MainWindow_R74::PageLive));
        QVERIFY(!mWindow->isVisible());
        QCOMPARE(child<QSplitter>("PageLiveSplitterIE_MLO")->widget(0)->objectName(), QString("PageLiveFrameIE"));
        QCOMPARE(child<QSplitter>("PageProfSplitterIL_MO")->widget(1)->objectName(), QString("PageProfFrameMO"));
        for (const char* name : { "PageFctyLabel", "PageUpgdLabel1", "PageUpgdLabel2" })
            QVERIFY(child<QLabel>(name)->text().isEmpty());
    }

    void settingsPagesSitInScrollAreasOfTheirTabs()
    {
        auto* dialog = child<TabWidgetS1M1>("Settings");
        // Listed in tab order, because each page is fetched by its index in the dialog's stack.
        const QStringList pages { "SettingsSystem", "SettingsDevice", "SettingsAudio", "SettingsAbout" };
        for (int i = 0; i < pages.size(); ++i) {
            // The stack holds the scroll area and not the page itself, so the page is one step
            // further down, in widget().
            auto* area = qobject_cast<QScrollArea*>(dialog->stackedWidget()->widget(i));
            QVERIFY(area);
            QCOMPARE(area->widget()->objectName(), pages.at(i));
            QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        }
    }

    // ---- Dialogs ----------------------------------------------------------------

    void scrollAreaGrowsThePageBeyondSixRows_data()
    {
        // Up to six rows the page is as high as the area, and each row beyond that adds 15
        // percent. Eight rows in 400 give 400 * 1.30 = 520, seven give 400 * 1.15 = 460. Nine in
        // 333 give 333 * 1.45 = 482.85, expected as 482, so the fraction is cut and not rounded.
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("areaHeight");
        QTest::addColumn<int>("pageHeight");
        QTest::newRow("8 rows") << 8 << 400 << 520;
        QTest::newRow("7 rows") << 7 << 400 << 460;
        QTest::newRow("6 rows") << 6 << 400 << 400;
        QTest::newRow("2 rows") << 2 << 300 << 300;
        QTest::newRow("9 rows, truncated") << 9 << 333 << 482;
    }
    void scrollAreaGrowsThePageBeyondSixRows()
    {
        QFETCH(int, rows);
        QFETCH(int, areaHeight);
        auto* page = new RowsPage(rows);
        QCOMPARE(page->itemCount(), rows);
        ScrollArea<RowsPage> area;
        area.setPage(page);
        area.resize(600, areaHeight);
        area.show();
        // The area has to be on screen before the page is measured, so that its resize has been
        // delivered.
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        // Minimum and maximum are both compared with the same column: the page's height is fixed,
        // not merely limited.
        QTEST(page->maximumHeight(), "pageHeight");
        QTEST(page->minimumHeight(), "pageHeight");
        // The same width is expected for all three area heights in the table, so the bar must not
        // follow the height.
        QVERIFY(area.verticalScrollBar()->styleSheet().contains("width: 12.6px"));
    }

    void dialogsJoinTheirPagesObservers()
    {
        // The order of the names is part of the check: on these three pages the dialogs come first
        // and the configuration menu last, with the strips between them.
        const QStringList mobile = observerNames(mWindow->observerList(MainWindow_R74::PageMble));
        const QStringList live = observerNames(mWindow->observerList(MainWindow_R74::PageLive));
        const QStringList pro = observerNames(mWindow->observerList(MainWindow_R74::PageProf));
        QCOMPARE(mobile.mid(0, 3), (QStringList { "Ducking", "EQ_IN1", "EQ_IN2" }));
        QCOMPARE(live.mid(0, 3), (QStringList { "Ducking", "EQ_IN1", "EQ_IN2" }));
        QCOMPARE(pro.mid(0, 3), (QStringList { "EQ_IN1", "EQ_IN2", "EQ_HP" }));
        // Each dialog belongs to certain pages: the headphone equaliser is absent from Mobile and
        // Live, and ducking from Pro. Looking at the first three names alone would miss one that
        // was added further down.
        QVERIFY(!mobile.contains("EQ_HP") && !live.contains("EQ_HP"));
        QVERIFY(!pro.contains("Ducking"));
        // A strip listed twice would still pass a test for mere presence, hence the count.
        for (const QStringList& names : { mobile, live, pro })
            QCOMPARE(names.count("Input_IN1"), 1);
        QCOMPARE(mobile.last(), QString("ConfigMenuMble"));
        QCOMPARE(live.last(), QString("ConfigMenuLive"));
        QCOMPARE(pro.last(), QString("ConfigMenuProf"));
        // The Easy page has none of the dialogs among its observers, and its configuration menu
        // stands in the middle, so the whole list is compared.
        QCOMPARE(observerNames(mWindow->observerList(MainWindow_R74::PageTyro)),
            (QStringList { "FieldTop", "Input_IN1", "Input_IN2", "Input_AUX", "Input_BT", "Input_OTGIN", "Mixer_PB12",
                "Mixer_PB34", "FieldBottom", "ConfigMenuTyro", "Effect", "Loopback_LB12", "Output_HP",
                "Output_OTGOUT" }));
        QVERIFY(live.contains("Effect_Integration"));
    }

    // In the third row the EQ_IN1 dialog sends a signal that carries the name EQ_IN2, and the
    // strip must stay as it is. That shows the name in the signal is checked, and not just which
    // dialog sent it.
    void equaliserSwitchIsMirroredOnItsInputStrips_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("strip");
        QTest::addColumn<bool>("mirrored");
        QTest::newRow("EQ_IN1") << "EQ_IN1" << "EQ_IN1" << "Input_IN1" << true;
        QTest::newRow("EQ_IN2") << "EQ_IN2" << "EQ_IN2" << "Input_IN2" << true;
        QTest::newRow("EQ_IN1 with another name") << "EQ_IN1" << "EQ_IN2" << "Input_IN1" << false;
    }
    void equaliserSwitchIsMirroredOnItsInputStrips()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, objectName);
        QFETCH(QString, strip);
        QFETCH(bool, mirrored);
        QList<QWidget*> strips;
        for (int page : { MainWindow_R74::PageMble, MainWindow_R74::PageProf, MainWindow_R74::PageLive })
            strips << stripOf<QWidget>(*mWindow, page, strip);
        // A QSignalSpy cannot be copied, so the list holds shared pointers to the spies.
        QList<std::shared_ptr<QSignalSpy>> spies;
        for (QWidget* each : strips) {
            QVERIFY(each);
            // The button has to be off at the start, or a signal without effect would pass for a
            // mirrored one. The window is shared, so the case switches it off again at its end.
            QVERIFY(!pressed(each, "EQ"));
            // The strips are known here as plain QWidget, which has no such signal; the string
            // form looks it up by name in the real class at run time.
            spies << std::make_shared<QSignalSpy>(each, SIGNAL(attributeChanged(QString, QString, QString)));
        }
        // Emitting the dialog's signal stands in for a click in it. The connections run before
        // emit returns, so the strips can be read at once.
        emit child<EqualizerBase>(dialog)->attributeChanged(objectName, "Switch", "1");
        for (int i = 0; i < strips.size(); ++i) {
            QCOMPARE(pressed(strips.at(i), "EQ"), mirrored);
            // A mirrored change must stay silent: the dialog has already reported the switch, and
            // a strip that reported it as well would send it a second time.
            QCOMPARE(spies.at(i)->size(), 0);
        }
        emit child<EqualizerBase>(dialog)->attributeChanged(objectName, "Switch", "0");
        for (QWidget* each : strips)
            QVERIFY(!pressed(each, "EQ"));
    }

    void duckingSwitchIsMirroredOnBothMicrophonesOfMobileAndLive()
    {
        QList<QWidget*> strips;
        for (int page : { MainWindow_R74::PageLive, MainWindow_R74::PageMble }) {
            for (const char* name : { "Input_IN1", "Input_IN2" })
                strips << stripOf<QWidget>(*mWindow, page, name);
        }
        auto* ducking = child<R74_PrivateWidget1>("Ducking");
        // The value "1" under another attribute must not press the button. A receiver that looked
        // at the value without the attribute would be caught here.
        emit ducking->attributeChanged("Ducking", "Threshold", "1");
        for (QWidget* strip : strips)
            QVERIFY(!pressed(strip, "DUCKING"));
        emit ducking->attributeChanged("Ducking", "DuckingSwitch", "1");
        for (QWidget* strip : strips)
            QVERIFY(pressed(strip, "DUCKING"));
        emit ducking->attributeChanged("Ducking", "DuckingSwitch", "0");
        for (QWidget* strip : strips)
            QVERIFY(!pressed(strip, "DUCKING"));
    }

    void headphoneEqualiserReachesTheProHeadphoneStrip()
    {
        // The page change is what opens the workspace, as the next check confirms, so it comes
        // before any value is read back from the strip.
        mWindow->setPage(MainWindow_R74::PageProf);
        QVERIFY(WorkspaceSubject::instance().isOpen());
        auto* strip = stripOf<OutputS1M4>(*mWindow, MainWindow_R74::PageProf, "Output_HP");
        QVERIFY(strip);
        QSignalSpy sent(strip, SIGNAL(attributeChanged(QString, QString, QString)));
        auto* equalizer = child<EqualizerBase>("EQ_HP");
        emit equalizer->attributeChanged("EQ_HP", "GainOutputLeft", "-12.5");
        QCOMPARE(static_cast<WorkspaceObserver*>(strip)->loadValue("GAIN").toFloat(), -12.5f);
        emit equalizer->attributeChanged("EQ_HP", "Switch", "1");
        QVERIFY(pressed(strip, "EQ"));
        // Sent by the headphone dialog but under another equaliser's name, so the strip has to
        // ignore it and keep -12.5.
        emit equalizer->attributeChanged("EQ_IN1", "GainOutputLeft", "-30");
        QCOMPARE(static_cast<WorkspaceObserver*>(strip)->loadValue("GAIN").toFloat(), -12.5f);
        QCOMPARE(sent.size(), 0);
    }

    // The headphone equaliser's output gain and the Pro headphone strip's gain
    // are one device value. A workspace holding only one of the two groups
    // loads the user's value into both, stores it in both and sends only it;
    // without either both take the same default.
    void headphoneGainOfANewGroupIsTheOtherGroups_data()
    {
        QTest::addColumn<QString>("keptGroup");
        QTest::addColumn<QString>("keptKey");
        QTest::addColumn<float>("expected");
        QTest::newRow("equaliser kept, strip new") << "EQ_HP" << "GainOutput" << -20.0f;
        QTest::newRow("strip kept, equaliser new") << "Output_HP" << "GAIN" << -20.0f;
        QTest::newRow("both new") << QString() << QString() << EqualizerS1M1::kOutputDefault;
    }

    void headphoneGainOfANewGroupIsTheOtherGroups()
    {
        QFETCH(QString, keptGroup);
        QFETCH(QString, keptKey);
        QFETCH(float, expected);
        mWindow->setPage(MainWindow_R74::PageProf);
        QCoreApplication::processEvents();
        WorkspaceSubject& subject = WorkspaceSubject::instance();
        const QString name = QStringLiteral("HeadphoneGain");
        // The new workspace lies beside the current one and takes the same file prefix, so that
        // modifyWorkspace() can find it by its bare name.
        const QString file = QFileInfo(subject.currentFile()).absolutePath() + "/" + subject.filePrefix() + name + ".ini";
        // QFile::copy() does not overwrite, so a file left by an earlier row would make the copy
        // fail.
        QFile::remove(file);
        QVERIFY(QFile::copy(subject.currentFile(), file));
        {
            // The inner block ends the life of this object before the workspace is switched; its
            // destructor writes the changes to the file.
            QSettings settings(file, QSettings::IniFormat);
            settings.remove("EQ_HP");
            settings.remove("Output_HP");
            if (!keptGroup.isEmpty()) {
                // A group counts as present through a marker key with the group's own name, so the
                // first row writes "EQ_HP/EQ_HP" = true and "EQ_HP/GainOutput" = -20. In the row
                // "both new" neither is written, and both groups stay away.
                settings.setValue(keptGroup + "/" + keptGroup, true);
                settings.setValue(keptGroup + "/" + keptKey, -20);
            }
        }
        auto* strip = stripOf<OutputS1M4>(*mWindow, MainWindow_R74::PageProf, "Output_HP");
        auto* equalizer = child<EqualizerS1M1>("EQ_HP");
        QVERIFY(strip && equalizer);
        QList<float> sent;
        // The two senders name the same device value differently, GainOutputLeft in the equaliser
        // and GAINLeft in the strip, so both names go into one list.
        const auto record = [&sent](const QString&, const QString& attribute, const QString& value) {
            if (attribute == "GainOutputLeft" || attribute == "GAINLeft")
                sent << value.toFloat();
        };
        // The connections are kept so that they can be cut after the load. The lambda writes to a
        // local list, while the window and this object outlive the case; a later signal would
        // otherwise reach a list that is gone.
        const QMetaObject::Connection fromEqualizer = connect(equalizer, &EqualizerBase::attributeChanged, this, record);
        const QMetaObject::Connection fromStrip = connect(strip, &OutputS1M4::attributeChanged, this, record);
        subject.modifyWorkspace(name, 1);
        QCoreApplication::processEvents();
        disconnect(fromEqualizer);
        disconnect(fromStrip);
        QCOMPARE(static_cast<WorkspaceObserver*>(equalizer)->loadValue("GainOutput").toFloat(), expected);
        QCOMPARE(static_cast<WorkspaceObserver*>(strip)->loadValue("GAIN").toFloat(), expected);
        // Without this check an empty list would pass the next one, which compares with a list of
        // equal length filled with the expected gain. How many times the value is sent is left
        // open, but no other value may be among them.
        QVERIFY(!sent.isEmpty());
        QCOMPARE(sent, QList<float>(sent.size(), expected));
    }

    // Only the headphone strip keeps a gain found before its group's load:
    // another strip's group without its marker is new, its gain the default.
    void anotherStripsNewGroupTakesItsDefaultGain()
    {
        mWindow->setPage(MainWindow_R74::PageProf);
        QCoreApplication::processEvents();
        WorkspaceSubject& subject = WorkspaceSubject::instance();
        const QString folder = QFileInfo(subject.currentFile()).absolutePath() + "/" + subject.filePrefix();
        // Taken once before the first switch, so both copies start from the same file whatever
        // currentFile() answers afterwards.
        const QString base = subject.currentFile();
        auto* strip = stripOf<OutputS1M3>(*mWindow, MainWindow_R74::PageProf, "Output_OTGOUT");
        QVERIFY(strip);
        // Loads a copy of the base workspace without this strip's group and gives the gain the
        // strip ends up with. An invalid gain means that none is written. A failed copy returns an
        // invalid value, which the checks below turn into a failure.
        const auto loadedGain = [&](const QString& name, const QVariant& gain) {
            const QString file = folder + name + ".ini";
            QFile::remove(file);
            if (!QFile::copy(base, file))
                return QVariant();
            {
                QSettings settings(file, QSettings::IniFormat);
                settings.remove("Output_OTGOUT");
                if (gain.isValid())
                    settings.setValue("Output_OTGOUT/GAIN", gain);
            }
            subject.modifyWorkspace(name, 1);
            QCoreApplication::processEvents();
            return static_cast<WorkspaceObserver*>(strip)->loadValue("GAIN");
        };
        const QVariant fresh = loadedGain("NoGroup", QVariant());
        QVERIFY(fresh.isValid());
        // The -20 lies in a group without its marker, so it has to be ignored and the result must
        // equal that of the workspace with no group at all.
        QCOMPARE(loadedGain("GainWithoutMarker", -20), fresh);
    }

    void compressorSwitchIsMirroredOnBothModules()
    {
        auto* compressor = child<CompressorS1M1>("Compressor");
        QVERIFY(compressor);
        const QList<QWidget*> modules = compressorModules();
        QCOMPARE(modules.size(), 2);
        QList<std::shared_ptr<QSignalSpy>> spies;
        for (QWidget* module : modules)
            spies << std::make_shared<QSignalSpy>(module, SIGNAL(attributeChanged(QString, QString, QString)));
        // The bypass has no state to ask for here, so it is read from the picture named in the
        // widget's style sheet.
        const auto bypassShown = [](QWidget* module) {
            return module->findChild<QWidget*>("compressWidget")->styleSheet().contains("PBG3_1.png");
        };
        // Pairs of a sent value and whether the modules should then show the bypass. Text that is
        // no number counts as off. The last step returns to "1", so that the threshold of "0" sent
        // afterwards would show if it were taken for the switch.
        const QList<QPair<QString, bool>> steps { { "0", true }, { "1", false }, { "no number", true }, { "1", false } };
        for (const auto& [value, bypassed] : steps) {
            // Unlike the equaliser's, this signal is expected to work under any object name.
            emit compressor->attributeChanged("Another name", "Switch", value);
            for (QWidget* module : modules)
                QCOMPARE(bypassShown(module), bypassed);
        }
        emit compressor->attributeChanged("Compressor", "Threshold", "0");
        for (QWidget* module : modules)
            QVERIFY(!bypassShown(module));
        for (const auto& spy : spies)
            QCOMPARE(spy->size(), 0);
    }

    // Under automatic gain a threshold moved anywhere makes the dialog send
    // the new make-up gain; both modules' knobs follow the dialog, and each
    // value reaches the device once: from the dialog, which is the only
    // sender of compressor parameters, never echoed by a module.
    void compressorThresholdAndGainAreMirroredOnBothModules_data()
    {
        // The reported column holds what the dialog sends, in order: a threshold moved in the
        // dialog sends the gain first, one moved in a module sends the threshold first. Moving a
        // gain knob ends automatic gain, hence GainAuto=0, and leaves the threshold at -30.
        QTest::addColumn<QString>("movedBy");
        QTest::addColumn<QString>("knob");
        QTest::addColumn<QStringList>("reported");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<int>("gain");
        QTest::newRow("dialog threshold") << "Compressor" << "Threshold" << QStringList { "Gain=13", "Threshold=-29" }
                                          << -29 << 13;
        QTest::newRow("Live panel threshold") << "Effect_Integration" << "dialThreshold"
                                              << QStringList { "Threshold=-29", "Gain=13" } << -29 << 13;
        QTest::newRow("Mobile module threshold") << "Effect_Compressor" << "dialThreshold"
                                                 << QStringList { "Threshold=-29", "Gain=13" } << -29 << 13;
        QTest::newRow("Mobile module gain") << "Effect_Compressor" << "dialGain"
                                            << QStringList { "Gain=15", "GainAuto=0" } << -30 << 15;
        QTest::newRow("dialog gain") << "Compressor" << "Gain" << QStringList { "GainAuto=0", "Gain=15" } << -30 << 15;
    }
    void compressorThresholdAndGainAreMirroredOnBothModules()
    {
        QFETCH(QString, movedBy);
        QFETCH(QString, knob);
        QFETCH(QStringList, reported);
        QFETCH(int, threshold);
        QFETCH(int, gain);
        auto* compressor = child<CompressorS1M1>("Compressor");
        const QList<QWidget*> modules = compressorModules();
        QCOMPARE(modules.size(), 2);
        // Automatic gain at threshold -30 and ratio 4 gives 14 dB.
        compressor->setRatio(4, false);
        compressor->setGainAuto(true, true);
        compressor->setThreshold(-30, true);
        // Confirms that both modules start from the same values as the dialog; otherwise a knob
        // that happened to stand at the expected value would hide a missing update.
        for (QWidget* module : modules) {
            QCOMPARE(dialOf(module, "dialThreshold")->value(), -30.0f);
            QCOMPARE(dialOf(module, "dialGain")->value(), 14.0f);
        }
        // The spies are created after the set-up, so the reports it causes are not counted.
        QSignalSpy toDevice(compressor, &CompressorS1M1::attributeChanged);
        QList<std::shared_ptr<QSignalSpy>> echoes;
        for (QWidget* module : modules)
            echoes << std::make_shared<QSignalSpy>(module, SIGNAL(attributeChanged(QString, QString, QString)));

        QWidget* mover = movedBy == "Compressor" ? static_cast<QWidget*>(compressor) : moduleNamed(modules, movedBy);
        DialBase* moved = dialOf(mover, knob);
        QVERIFY(moved);
        // One key press moves the knob one step, from -30 to -29 for a threshold or from 14 to 15
        // for a gain.
        QTest::keyClick(moved, Qt::Key_Up);

        QStringList sent;
        // Item 0 of a report is the object name, item 1 the attribute and item 2 the value; a
        // threshold report becomes "Threshold=-29".
        for (const QList<QVariant>& report : toDevice)
            sent << report.at(1).toString() + '=' + report.at(2).toString();
        QCOMPARE(sent, reported);
        for (int i = 0; i < modules.size(); ++i) {
            QCOMPARE(dialOf(modules.at(i), "dialThreshold")->value(), float(threshold));
            QCOMPARE(dialOf(modules.at(i), "dialGain")->value(), float(gain));
            // Only the knob the user moved reports, once.
            QCOMPARE(echoes.at(i)->size(), modules.at(i) == mover ? 1 : 0);
        }
        // Turns automatic gain off again, because the dialog belongs to the shared window.
        compressor->setGainAuto(false, false);
    }

    void headerSettingsButtonOpensTheSettings()
    {
        auto* settings = child<QWidget>("Settings");
        // Three pages have a "FieldHead", so the search starts from the Live page.
        auto* head = child<QWidget>("PageLive")->findChild<QWidget*>("FieldHead");
        // The head is known here as a plain QWidget, so its signal is called by name. The first
        // call carries another name with the same "Clicked" and must not open the dialog.
        QMetaObject::invokeMethod(head, "attributeChanged", Q_ARG(QString, "Workspace"), Q_ARG(QString, "Clicked"),
            Q_ARG(QString, "1"));
        QVERIFY(!settings->isVisible());
        QMetaObject::invokeMethod(head, "attributeChanged", Q_ARG(QString, "SystemSettings"),
            Q_ARG(QString, "Clicked"), Q_ARG(QString, "1"));
        QVERIFY(settings->isVisible());
        settings->hide();
    }

    // An unknown language changes nothing: the last row expects the Chinese pictures because the
    // case switches to Chinese first, not because Chinese is a fallback for unknown names.
    void languageSwapsTheFactoryPictures_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("English") << "English" << "EN";
        QTest::newRow("Chinese") << "Chinese" << "CN";
        QTest::newRow("unknown keeps Chinese") << "Klingon" << "CN";
    }
    void languageSwapsTheFactoryPictures()
    {
        QFETCH(QString, language);
        QFETCH(QString, suffix);
        // Gives each row the same starting point, so that the English row sees a real change and
        // the unknown one has something to keep.
        AppSettingsSubject::instance().setLanguage("Chinese");
        AppSettingsSubject::instance().setLanguage(language);
        QSettings().setValue("Language", "English");
        QCOMPARE(child<QLabel>("PageFctyLabel")->styleSheet(),
            QString("QLabel { image: url(:/Image/FactoryNotice%1.png); }").arg(suffix));
        QCOMPARE(child<QPushButton>("PageFctyPushButton1")->styleSheet(),
            QString("QPushButton { image: url(:/Image/FactoryUpdateOnline%1.png); }").arg(suffix));
        QCOMPARE(child<QPushButton>("PageFctyPushButton2")->styleSheet(),
            QString("QPushButton { image: url(:/Image/FactoryUpdateManual%1.png); }").arg(suffix));
        // A style sheet with a wrong picture path fails silently, so the pictures themselves are
        // loaded from the resources.
        for (const char* picture : { "FactoryNotice", "FactoryUpdateOnline", "FactoryUpdateManual" })
            QVERIFY(!QImage(QString(":/Image/%1%2.png").arg(QLatin1String(picture), suffix)).isNull());
    }

    // ---- Factory page -----------------------------------------------------------

    void firmwareFileIsAskedForInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::newRow("English, chosen") << "English" << "R74_FW_1.2.bin" << "Select Firmware File";
        QTest::newRow("Chinese, chosen") << "Chinese" << "R74_FW_1.2.zip" << "选择固件文件";
        QTest::newRow("English, cancelled") << "English" << "" << "Select Firmware File";
    }
    void firmwareFileIsAskedForInTheUsersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, file);
        QFETCH(QString, title);
        // Written to the store without telling AppSettingsSubject, so the expected title depends
        // on the dialog reading the stored language when it opens.
        QSettings().setValue("Language", language);
        QString path;
        // An empty name stands for a cancelled dialog: no file is created and the path stays
        // empty. Otherwise the file must really exist for the dialog to accept it.
        if (!file.isEmpty()) {
            path = QDir::current().absoluteFilePath(file);
            QFile created(path);
            QVERIFY(created.open(QIODevice::WriteOnly));
        }
        QSignalSpy reports(mWindow.get(), &MainWindow_Base::attributeChanged);
        QString shownTitle;
        QString filter;
        ModalAnswers answers;
        // The answers have to be prepared before the click, which does not return until the modal
        // dialog is closed. Title and filter are recorded first, then the file is chosen, because
        // the dialog is gone afterwards.
        answers.then(ModalAnswers::all({ [&](QWidget* modal) {
                                             shownTitle = modal->windowTitle();
                                             if (auto* dialog = qobject_cast<QFileDialog*>(modal))
                                                 filter = dialog->nameFilters().join(";");
                                         },
            ModalAnswers::chooseFile(path) }));
        child<QPushButton>("PageFctyPushButton2")->click();
        QVERIFY(answers.allGiven());
        QCOMPARE(answers.unexpected(), 0);
        // Put back before the comparisons that follow, since a failing one leaves the function at
        // once.
        QSettings().setValue("Language", "English");
        QCOMPARE(shownTitle, title);
        QCOMPARE(filter, QString("R74_FW Files (R74_FW*.bin R74_FW*.zip)"));
        // A cancelled choice must send nothing, while a chosen file is reported exactly once with
        // its absolute path.
        if (file.isEmpty()) {
            QCOMPARE(reports.size(), 0);
        } else {
            QCOMPARE(reports.size(), 1);
            QCOMPARE(reports.at(0), (Report { "R74", "UpdateFirmware", path }));
        }
    }

    void scaleChangeReachesTheDialogs()
    {
        // Sets a known starting scale, because the shared window keeps whatever an earlier case
        // left. The widths taken at 1.0 are then compared with those at 2.0.
        AppSettingsSubject::instance().setScaleFactor("1.0");
        const QStringList dialogs { "Ducking", "EQ_IN1", "EQ_IN2", "EQ_HP", "Compressor" };
        QList<QSize> before;
        for (const QString& name : dialogs)
            before << child<QWidget>(name)->minimumSize();
        AppSettingsSubject::instance().setScaleFactor("2.0");
        QCOMPARE(child<TabWidgetS1M1>("Settings")->scaleFactor(), 2.0);
        for (int i = 0; i < dialogs.size(); ++i) {
            const QSize after = child<QWidget>(dialogs.at(i))->minimumSize();
            QVERIFY2(after.width() > before.at(i).width(), qPrintable(dialogs.at(i)));
        }
    }

    // A scale change sizes the hidden editor dialogs at once; each lays out
    // its children only when it is opened.
    void hiddenEditorDialogsLayOutWhenOpened()
    {
        const QStringList equalizers { "EQ_IN1", "EQ_IN2", "EQ_HP" };
        // All four have to be hidden first, since one that an earlier case left open would lay out
        // at once and not be pending.
        for (const QString& name : equalizers + QStringList { "Compressor" })
            child<QWidget>(name)->hide();
        AppSettingsSubject::instance().setScaleFactor("1.5");
        for (const QString& name : equalizers)
            QVERIFY2(child<EqualizerWindowCore>(name)->isLayoutPending(), qPrintable(name));
        QVERIFY(child<CompressorS1M1>("Compressor")->isLayoutPending());

        // Opening one dialog settles its own layout alone; EQ_IN1, still hidden, has to stay
        // pending.
        child<QWidget>("EQ_HP")->show();
        QVERIFY(!child<EqualizerWindowCore>("EQ_HP")->isLayoutPending());
        QVERIFY(child<EqualizerWindowCore>("EQ_IN1")->isLayoutPending());
        child<QWidget>("EQ_HP")->hide();
        AppSettingsSubject::instance().setScaleFactor("1.0");
    }

    // The equaliser dialogs are no observers of the settings subject: they
    // hear its language change through its signal, shown or not.
    void languageReachesTheEqualiserDialogs()
    {
        // One dialog is open while the other two stay hidden, so both situations are covered in
        // one pass. English comes last in the list and is what the window is left with.
        child<QWidget>("EQ_IN2")->show();
        for (const auto& [language, title] : { std::pair { "Chinese", "均衡器" }, std::pair { "English", "EQ" } }) {
            AppSettingsSubject::instance().setLanguage(language);
            for (const char* name : { "EQ_IN1", "EQ_IN2", "EQ_HP" })
                QCOMPARE(child<QWidget>(name)->findChild<QLabel*>("labelTitle")->text(), QString(title));
        }
        child<QWidget>("EQ_IN2")->hide();
    }

    // ---- Layouts ----------------------------------------------------------------

    // The settings file is the user's: a remembered width is bounded by the
    // page's own and the screen's, and one that is no number is refused.
    void aRememberedWidthIsBoundedOrRefused_data()
    {
        // Qt's conversion to double accepts "nan" and "inf", so a check for a failed conversion
        // alone would let them through; "wide" is the row that does fail to convert. Huge but
        // finite values are not refused but limited.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("refused");
        QTest::newRow("not a number") << "nan" << true;
        QTest::newRow("infinite") << "inf" << true;
        QTest::newRow("minus infinite") << "-inf" << true;
        QTest::newRow("a word") << "wide" << true;
        QTest::newRow("beyond every screen") << "1e12" << false;
        QTest::newRow("far below the page's own") << "-1e12" << false;
    }
    void aRememberedWidthIsBoundedOrRefused()
    {
        QFETCH(QString, stored);
        QFETCH(bool, refused);
        mWindow->setPage(MainWindow_R74::PageMble);
        QSettings().setValue("R74/PageLiveWidth", stored);
        // The warning is part of the check: Qt Test fails the case if an announced message does
        // not appear.
        if (refused)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("PageLiveWidth \".*\" is not a width"));
        mWindow->setPage(MainWindow_R74::PageLive);
        const int narrowest = mWindow->minimumWidth();
        const int room = mWindow->screen()->availableGeometry().width();
        // The screen limits a width that is too large, but never below the page's minimum: with a
        // minimum of 1100 a screen of 1920 gives 1920, and one of 1000 gives 1100. The very small
        // value and the refused ones all end at the minimum.
        QCOMPARE(mWindow->width(), stored == "1e12" ? qMax(narrowest, room) : narrowest);
    }

    void firstShowOfAPageWritesItsDefaultLayout_data()
    {
        // The width key stands last in each list, because the case reads the stored width through
        // keys.last(). The minimum widths are for scale 1.5, so 1650 is 1100 * 1.5.
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("minimumWidth");
        QTest::newRow("Mobile") << int(MainWindow_R74::PageMble)
                                << QStringList { "R74/PageMbleFactor1", "R74/PageMbleWidth" } << 1080;
        QTest::newRow("Live") << int(MainWindow_R74::PageLive)
                              << QStringList { "R74/PageLiveFactor1", "R74/PageLiveFactor2", "R74/PageLiveWidth" }
                              << 1650;
        QTest::newRow("Pro") << int(MainWindow_R74::PageProf)
                             << QStringList { "R74/PageProfFactor1", "R74/PageProfWidth" } << 1650;
    }
    void firstShowOfAPageWritesItsDefaultLayout()
    {
        QFETCH(int, page);
        QFETCH(QStringList, keys);
        QFETCH(int, minimumWidth);
        mWindow->setPage(page);
        QCOMPARE(mWindow->minimumHeight(), 967);
        QCOMPARE(mWindow->maximumHeight(), 967);
        QCOMPARE(mWindow->minimumWidth(), minimumWidth);
        QCOMPARE(mWindow->size(), QSize(minimumWidth, 967));
        QSettings settings;
        // Compares in both directions: the shown page's keys must be there and those of the other
        // pages must not.
        for (const QString& key : kLayoutKeys)
            QCOMPARE(settings.contains(key), keys.contains(key));
        QCOMPARE(settings.value(keys.last()).toDouble(), double(minimumWidth));
        // The window is not shown in this case, so isVisible() would be false in any event;
        // isVisibleTo() tells whether the bar would appear with the window.
        QVERIFY(child<QStatusBar>("statusBar")->isVisibleTo(mWindow.get()));
    }

    void factoryPageHasAFixedSizeWithoutStatusBar()
    {
        mWindow->setPage(MainWindow_R74::PageFcty);
        // Equal minimum and maximum make the size fixed. There is thus no layout to remember, and
        // none of the layout keys may appear.
        QCOMPARE(mWindow->minimumSize(), QSize(1650, 967));
        QCOMPARE(mWindow->maximumSize(), QSize(1650, 967));
        QVERIFY(!child<QStatusBar>("statusBar")->isVisibleTo(mWindow.get()));
        for (const QString& key : kLayoutKeys)
            QVERIFY(!QSettings().contains(key));
    }

    void splitterMoveIsRememberedAtOnceAndRestored()
    {
        mWindow->setPage(MainWindow_R74::PageLive);
        // The splitter needs its real geometry before the handle can be dragged, so the window is
        // shown and waited for.
        mWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(mWindow.get()));
        auto* splitter = child<QSplitter>("PageLiveSplitterIE_MLO");
        const QByteArray before = QSettings().value("R74/PageLiveFactor1").toByteArray();
        const int firstBefore = splitter->sizes().first();
        dragSplitter(splitter, 120);
        const QList<int> moved = splitter->sizes();
        QVERIFY(moved.first() > firstBefore);
        const QByteArray after = QSettings().value("R74/PageLiveFactor1").toByteArray();
        QVERIFY(after != before);
        QCOMPARE(after, splitter->saveState());
        // Spoils the sizes without emitting splitterMoved, so the stored state is still that of
        // the drag. Calling setPage() for the page already shown then has to restore it.
        splitter->setSizes({ 10, 10 });
        mWindow->setPage(MainWindow_R74::PageLive);
        QCOMPARE(splitter->sizes(), moved);
    }

    // A damaged state that announces billions of sizes (Qt would make room
    // for them all) is refused, and the splitter takes its first sizes.
    void aDamagedSplitterStateIsRefused()
    {
        // Builds the state by hand: the length field announces 0x7fffffff, or 2147483647, sizes,
        // and a single one, 300, follows.
        QByteArray state;
        QDataStream stream(&state, QIODevice::WriteOnly);
        stream << qint32(0xff) << qint32(1) << quint32(0x7fffffff) << qint32(300);
        QSettings().setValue("R74/PageLiveFactor1", state);
        QTest::ignoreMessage(QtWarningMsg,
                             "MainWindow_R74::layoutPage //splitter state lists more sizes than it holds, refused: "
                             "R74/PageLiveFactor1");
        mWindow->setPage(MainWindow_R74::PageLive);
        auto* splitter = child<QSplitter>("PageLiveSplitterIE_MLO");
        QCOMPARE(splitter->sizes().size(), 2);
        QVERIFY(splitter->sizes().first() > 0);
        // The refused state stays in the settings as it was; the page neither repairs nor
        // overwrites it when it is shown.
        QCOMPARE(QSettings().value("R74/PageLiveFactor1").toByteArray(), state);
        QSettings().remove("R74/PageLiveFactor1");
    }

    void resizeRemembersOnlyTheShownPagesWidth()
    {
        mWindow->setPage(MainWindow_R74::PageMble);
        // A hidden widget gets its resize event only when it is shown, so the window has to be
        // visible for resize() to have its effect at once.
        mWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(mWindow.get()));
        mWindow->resize(1300, mWindow->height());
        // QSettings objects for the same store within one process share their data, so this one
        // sees what the window writes through its own.
        QSettings settings;
        QCOMPARE(settings.value("R74/PageMbleWidth").toInt(), 1300);
        QVERIFY(!settings.contains("R74/PageLiveWidth"));
        QVERIFY(!settings.contains("R74/PageProfWidth"));
        // Without its key a page's width is not written.
        settings.remove("R74/PageMbleWidth");
        // The key's presence decides: setPage() creates it, and a resize updates it but does not
        // bring it back once it is removed.
        mWindow->resize(1400, mWindow->height());
        QVERIFY(!settings.contains("R74/PageMbleWidth"));
        // The Easy page keeps the geometry of the page before it and writes nothing.
        mWindow->setPage(MainWindow_R74::PageLive);
        mWindow->setPage(MainWindow_R74::PageTyro);
        QCOMPARE(mWindow->minimumWidth(), 1650);
        // 1900 is not taken over as the Live page's width, although the Easy page borrowed that
        // page's geometry; the stored 1650 has to survive.
        mWindow->resize(1900, mWindow->height());
        QCOMPARE(settings.value("R74/PageLiveWidth").toInt(), 1650);
    }

    void resizeScalesTheStatusBarAndTheSpacings()
    {
        mWindow->setPage(MainWindow_R74::PageLive);
        mWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(mWindow.get()));
        // 967 high: the status bar 23, the spacings 4.
        QCOMPARE(child<QStatusBar>("statusBar")->height(), 23);
        // The layouts checked from here on belong to the Mobile and Pro pages as well, although
        // Live is the page shown: a resize sets the spacings of all three, not just of the visible
        // one.
        QCOMPARE(child<QGridLayout>("gridLayout_16")->contentsMargins(), QMargins(4, 0, 4, 0));
        QCOMPARE(child<QGridLayout>("gridLayout_16")->verticalSpacing(), 4);
        QCOMPARE(child<QWidget>("PageLive")->layout()->contentsMargins(), QMargins(0, 0, 0, 4));
        QCOMPARE(child<QGridLayout>("gridLayout_8")->contentsMargins(), QMargins(4, 0, 0, 0));
        QCOMPARE(child<QGridLayout>("gridLayout_9")->contentsMargins(), QMargins(0, 0, 4, 0));
        QCOMPARE(child<QGridLayout>("gridLayout_15")->horizontalSpacing(), 4);
        QCOMPARE(child<QGridLayout>("gridLayout_10")->horizontalSpacing(), 4);
        for (const char* name : { "PageMbleSplitterE_O", "PageLiveSplitterIE_MLO", "PageLiveSplitterL_O",
                 "PageProfSplitterIL_MO" })
            QCOMPARE(child<QSplitter>(name)->handleWidth(), 4);
    }

    void firstScaleChangeKeepsTheLayoutAndLaterOnesReset()
    {
        // Each of the three pages is shown once so that it writes its default layout; without that
        // there would be nothing to keep or to reset.
        mWindow->setPage(MainWindow_R74::PageMble);
        mWindow->setPage(MainWindow_R74::PageProf);
        mWindow->setPage(MainWindow_R74::PageLive);
        QSettings settings;
        settings.setValue("R74/PageLiveWidth", 1700);
        const QByteArray mobileState = settings.value("R74/PageMbleFactor1").toByteArray();
        // The first change after construction names the factor the window was built with. Nothing
        // stored may be lost, and the 1700 written above must now become the window's width, which
        // it was not before.
        AppSettingsSubject::instance().setScaleFactor("1.5");
        QCOMPARE(settings.value("R74/PageLiveWidth").toInt(), 1700);
        QCOMPARE(settings.value("R74/PageMbleFactor1").toByteArray(), mobileState);
        QCOMPARE(mWindow->width(), 1700);

        AppSettingsSubject::instance().setScaleFactor("2.0");
        // The hidden pages lose their layouts and get new ones when they are next shown.
        for (const char* key : { "R74/PageMbleFactor1", "R74/PageMbleWidth", "R74/PageProfFactor1",
                 "R74/PageProfWidth" })
            QVERIFY2(!settings.contains(key), key);
        // The shown page is laid out afresh instead: the 1700 is dropped for the default at the
        // new scale, 1100 * 2 = 2200 wide and 645 * 2 = 1290 high.
        QCOMPARE(settings.value("R74/PageLiveWidth").toDouble(), 2200.0);
        QVERIFY(settings.contains("R74/PageLiveFactor1"));
        QVERIFY(settings.contains("R74/PageLiveFactor2"));
        QCOMPARE(mWindow->size(), QSize(2200, 1290));
        QCOMPARE(mWindow->minimumWidth(), 2200);
    }
};

// Creates the QApplication that widgets need and runs the cases. The moc output is included below
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestR74Window)
#include "tst_r74window.moc"
