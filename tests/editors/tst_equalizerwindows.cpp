/*
 * Drives the two equalizer windows through their widgets and setters, and checks the attribute
 * messages they emit, the curves they draw and the sizes they lay out. Tests of behaviour take a
 * ready window from Headphone or InputEq, which show it at a factor of 1.5 and drop the messages
 * from the set-up, so a test sees just what it caused. Tests of layout build windows of their own,
 * because the order of scaling, showing and running posted events is what they examine. They take
 * one window through two routes and compare the resulting geometry as lists of text lines.
 */
#include "editors/EqualizerS1M1.h"
#include "editors/EqualizerS1M2.h"

#include "app/StoredScaleFactor.h"

#include "editors/EqualizerPanelS1M1.h"
#include "support/AttributeMessages.h"
#include "support/FaderInput.h"
#include "support/LayoutCheck.h"
#include "support/LayoutSteps.h"
#include "support/ModalAnswers.h"
#include "support/Screenshot.h"
#include "support/WidgetGeometry.h"
#include "support/WindowPointer.h"
#include "support/WorkspaceFixture.h"
#include "widgets/controls/VSliderS1M1.h"
#include "widgets/controls/VSliderS1M2.h"
#include "widgets/display/Chart.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSplineSeries>
#include <QTest>
#include <QToolButton>

namespace {

using Messages = QList<AttributeMessage>;

// A window as the main window sets it up (name, font, band count, scale),
// shown, with every attribute it emits recorded.
template <typename Window>
struct Shown
{
    Window window;
    // Declared after window, since it connects to it on construction and has to be destroyed
    // before it.
    QSignalSpy spy { &window, &EqualizerBase::attributeChanged };

    // scaledWhileHidden: as the main window does at authentication, the
    // window is scaled first and opened later.
    Shown(const QString& name, int bands, bool scaledWhileHidden = false)
    {
        window.setName(name);
        window.setFont(QApplication::font());
        window.setItemCount(bands);
        window.move(100, 100);
        // The two branches end with the same name, font, bands and factor; they differ in whether
        // the scale change meets a hidden or a visible window.
        if (scaledWhileHidden) {
            window.setScaleFactor(1.5);
            window.show();
        } else {
            window.show();
            window.setScaleFactor(1.5);
        }
        // One pass of the event loop runs what showing and scaling have queued. Clearing the spy
        // before that could leave late set-up messages in a test's list.
        QTest::qWait(0);
        spy.clear();
    }

    // Gives everything emitted since construction, in order. Reading does not empty the list, so a
    // second call returns the earlier messages again followed by the new ones.
    Messages messages() { return attributeMessages(spy); }
    EqualizerPanelS1M1* panel() const { return window.template findChild<EqualizerPanelS1M1*>(); }
    QList<QPointF> combined() const
    {
        // The points are returned by value, so a list taken before an action stays as it was and
        // can be compared with one taken after it.
        return panel()->template findChild<Chart*>("widgetChart")->splineSeries("Combined")->points();
    }
    template <typename T>
    T* child(const char* name) const
    {
        // Searches by object name through the whole widget tree and gives null when nothing
        // matches. The tests use the result at once, so a renamed widget ends the run with a crash
        // and not a failed comparison.
        return window.template findChild<T*>(name);
    }
};

struct Headphone : Shown<EqualizerS1M1>
{
    explicit Headphone(bool scaledWhileHidden = false)
        : Shown("EQ_HP", 10, scaledWhileHidden)
    {
    }
};

struct InputEq : Shown<EqualizerS1M2>
{
    explicit InputEq(bool scaledWhileHidden = false)
        : Shown("EQ_IN1", 4, scaledWhileHidden)
    {
    }
};

// A band edit that reaches the band editor but not the curves.
void editBandQuietly(EqualizerBase& window)
{
    auto* eq = window.findChild<EqualizerPanelS1M1*>();
    // The values go straight to the panel, past the window's own setters. The combined curve keeps
    // its old points until something refreshes it, which lets a test tell a refresh from a mere
    // change of state.
    eq->setItemAttribute("1", "Type", "0");
    eq->setItemAttribute("1", "Gain", "6");
    eq->setItemAttribute("1", "Freq", "1000");
    eq->setItemAttribute("1", "Switch", "1");
}

// A window as the main window builds it, taken through steps (LayoutSteps)
// and shown. With layOutAtOnce every scale change lays the window out on the
// spot, as a shown window does.
template <typename Window>
QStringList shownAfter(const QString& name, int bands, const QStringList& steps, bool layOutAtOnce)
{
    Window window;
    window.setName(name);
    window.setFont(QApplication::font());
    window.setItemCount(bands);
    window.move(100, 100);
    WorkspaceFixture workspace;
    // The callbacks are matched by position: scale, language, workspace, font, band count. They
    // hold references to window and workspace, so they may run only while this function does. The
    // steps "show" and "hide" need no callback here.
    const LayoutSteps does {
        [&](double factor) {
            window.setScaleFactor(factor);
            // Just the scale step is forced. Language, font and band changes take their usual
            // course in both modes, so a difference between the modes comes from putting off the
            // scaling.
            if (layOutAtOnce)
                window.layOutNow();
        },
        [&](const QString& language) { window.in_AppSettings_attributeChanged("AppSettings", "ModifyLanguage", language); },
        [&] { workspace.open({ &window }); },
        [&](int pointSize) {
            QFont font = QApplication::font();
            font.setPointSize(pointSize);
            window.setFont(font);
        },
        [&](int count) { window.setItemCount(count); },
    };
    // The leading :: selects the global helper of the same name and not this template.
    return ::shownAfter(&window, steps, does);
}

// The chart faults the layout check finds on a window as it is shown.
QStringList chartFaults(QWidget* window, const QString& language, double factor)
{
    LayoutCheck check(language, QString::number(factor));
    // The walk covers the whole window and may report other kinds of fault; those are dropped
    // below, so a result with no lines speaks for the chart alone.
    check.walk(window, window->objectName());
    QStringList faults;
    for (const LayoutFault& fault : check.faults()) {
        if (fault.kind == QLatin1String("chart"))
            faults << fault.text();
    }
    return faults;
}

// What a window shows of its own widgets: the scroll bars' containers are
// Qt's, made in the order they are first needed.
QStringList ownGeometry(QWidget* window)
{
    QStringList lines = widgetGeometry(window);
    // A line is dropped if it names such a container anywhere in it. Kept, these lines could
    // differ between two windows that look the same, because their order depends on when each
    // scroll bar was needed.
    lines.removeIf([](const QString& line) { return line.contains(QLatin1String("/qt_scrollarea_")); });
    return lines;
}

// The window as first opened after authentication gave it language, factor
// and workspace, and the same window after a change to another factor and
// back while shown: what each shows once the posted events have run, and
// the chart faults of the first opening.
struct FirstAndSettled
{
    QStringList first;
    QStringList settled;
    QStringList faults;
};

template <typename Window>
FirstAndSettled firstAndSettled(const QString& name, int bands, const QString& language, double factor)
{
    FirstAndSettled result;
    // Picks a factor that differs from the one under test, given at least two steps. If the steps
    // were 1.0, 1.5 and 2.0, then 1.5 would go by way of 2.0, and 2.0 by way of 1.0. Comparing
    // doubles with == works because the caller takes factor from this same list.
    const double other = factor == StoredScaleFactor::offeredSteps().last() ? StoredScaleFactor::offeredSteps().first()
                                                                             : StoredScaleFactor::offeredSteps().last();
    // Both windows go through this one routine while hidden, so whatever differs between them
    // later comes from the scale changes made after showing.
    const auto build = [&](Window& window) {
        window.setName(name);
        window.setFont(QApplication::font());
        window.setItemCount(bands);
        window.move(20, 20);
        window.in_AppSettings_attributeChanged("AppSettings", "ModifyLanguage", language);
        window.setScaleFactor(factor);
    };
    {
        // The inner block destroys this window before the second one is built, so the two are
        // never open together.
        Window window;
        build(window);
        window.show();
        // Delivers the queued layout requests at once, without waiting for the window system or
        // for timers. The geometry is then that of the first opening and not of some later
        // correction.
        QCoreApplication::sendPostedEvents();
        result.first = ownGeometry(&window);
        result.faults = chartFaults(&window, language, factor);
    }
    Window window;
    build(window);
    window.show();
    window.setScaleFactor(other);
    // Events run after each of the two changes. Without this call the window could go back to
    // factor before the layout for the other one had taken place, and the detour would test
    // nothing.
    QCoreApplication::sendPostedEvents();
    window.setScaleFactor(factor);
    QCoreApplication::sendPostedEvents();
    result.settled = ownGeometry(&window);
    return result;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one it is named after. Every test creates its own windows, so none depends on what another left
// behind.
class TestEqualizerWindows : public QObject
{
    Q_OBJECT

private slots:
    void switchFromTheDeviceRefreshesTheCurves_data()
    {
        QTest::addColumn<bool>("emitSignal");
        QTest::addColumn<Messages>("expected");
        QTest::newRow("device report") << false << Messages {};
        QTest::newRow("strip request") << true << Messages { { "EQ_HP", "Switch", "1" } };
    }

    void switchFromTheDeviceRefreshesTheCurves()
    {
        QFETCH(bool, emitSignal);
        QFETCH(Messages, expected);
        Headphone eq;
        const QList<QPointF> before = eq.combined();
        editBandQuietly(eq.window);
        // Proves that the edit alone left the curve as it was; the change found further down is
        // then the work of setSwitch.
        QCOMPARE(eq.combined(), before);
        // With emitSignal false the button and the curve still follow, but nothing is sent, so a
        // state reported by the device is not echoed back to it.
        eq.window.setSwitch(true, emitSignal);
        QVERIFY(eq.child<QPushButton>("buttonSwitch")->isChecked());
        QVERIFY(eq.combined() != before);
        QCOMPARE(eq.messages(), expected);
    }

    void switchClickEmitsWithoutRefreshing()
    {
        Headphone eq;
        editBandQuietly(eq.window);
        // Taken after the band edit, so the curve does not show that edit yet. If the click did
        // refresh it, the band's gain of 6 would appear and the comparison below would fail.
        const QList<QPointF> before = eq.combined();
        QTest::mouseClick(eq.child<QPushButton>("buttonSwitch"), Qt::LeftButton);
        QCOMPARE(eq.messages(), (Messages { { "EQ_HP", "Switch", "1" } }));
        QCOMPARE(eq.combined(), before);
        // The window starts switched off, so the first click sends "1" and this one "0". The
        // expected list holds both, as messages accumulate.
        QTest::mouseClick(eq.child<QPushButton>("buttonSwitch"), Qt::LeftButton);
        QCOMPARE(eq.messages(), (Messages { { "EQ_HP", "Switch", "1" }, { "EQ_HP", "Switch", "0" } }));
    }

    void outputFaderSendsWholeDecibels()
    {
        Headphone eq;
        const QList<QPointF> before = eq.combined();
        // The fader keeps the half step while the message loses it: 8.5 stays 8.5 on screen and
        // goes out as "8", not "9". One fader sends for both channels, left first, and output gain
        // leaves the curve alone.
        FaderInput::type(eq.child<QWidget>("slider_2"), "8.5");
        QCOMPARE(eq.child<VSliderS1M2>("slider_2")->value(), 8.5f);
        QCOMPARE(eq.messages(), (Messages { { "EQ_HP", "GainOutputLeft", "8" }, { "EQ_HP", "GainOutputRight", "8" } }));
        QCOMPARE(eq.combined(), before);
    }

    void inputFaderSendsAndSetsThePreamp()
    {
        Headphone eq;
        // Brings the curves up to date first, so that the shift measured below is due to the fader
        // and not to a refresh that was still owed.
        eq.panel()->updateAllItems();
        const QList<QPointF> before = eq.combined();
        FaderInput::type(eq.child<QWidget>("slider"), "-12");
        QCOMPARE(eq.messages(), (Messages { { "EQ_HP", "GainInputLeft", "-12" }, { "EQ_HP", "GainInputRight", "-12" } }));
        const QList<QPointF> after = eq.combined();
        // Equal sizes keep before[i] in range in the loop, and the check for an empty list stops
        // the loop from passing without comparing a point.
        QCOMPARE(after.size(), before.size());
        QVERIFY(!after.isEmpty());
        // Samples every fiftieth point. The shift is rounded, so a difference of -11.7 still
        // counts as -12: the preamp has to move the whole curve down by the same amount, whatever
        // its shape.
        for (int i = 0; i < after.size(); i += 50)
            QCOMPARE(qRound(after[i].y() - before[i].y()), -12);
    }

    void inputEqualiserFaderAtItsMinimum()
    {
        InputEq eq;
        auto* slider = eq.child<VSliderS1M1>("slider")->findChild<QSlider*>("mSlider");
        // Acts on the inner slider as a user's action would, so the change is sent. The lowest
        // position has two forms: "-90" in the message and the infinity sign in the text field.
        slider->triggerAction(QAbstractSlider::SliderToMinimum);
        QCOMPARE(eq.messages(), (Messages { { "EQ_IN1", "Gain", "-90" } }));
        QCOMPARE(eq.child<VSliderS1M1>("slider")->findChild<QLineEdit*>("mLineEdit")->text(), QString("-∞"));
    }

    void outputGainFromTheDevice()
    {
        Headphone hp;
        // A value set through the window moves the fader and keeps its fraction here, and emits
        // nothing. Setting the left channel is enough to move it.
        hp.window.setGainOutputLeft(-9.5f);
        QCOMPARE(hp.child<VSliderS1M2>("slider_2")->value(), -9.5f);
        hp.window.setGainInputLeft(-20.0f);
        QCOMPARE(hp.child<VSliderS1M2>("slider")->value(), -20.0f);
        QVERIFY(hp.messages().isEmpty());

        InputEq in;
        in.window.setGainOutputLeft(-9.5f);
        // This fader holds whole numbers, and the fraction is cut toward zero: -9.5 becomes -9,
        // not -10.
        QCOMPARE(in.child<VSliderS1M1>("slider")->value(), -9);
        QVERIFY(in.messages().isEmpty());
    }

    void languageRelabels_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("English") << "English" << QStringList { "EQ", "INPUT", "OUTPUT" };
        QTest::newRow("Chinese") << "Chinese" << QStringList { "均衡器", "输入", "输出" };
        // An unknown language blanks the labels; it neither keeps the earlier text nor falls back
        // to English.
        QTest::newRow("unknown") << "Klingon" << QStringList { "", "", "" };
    }

    void languageRelabels()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        InputEq eq;
        QCOMPARE(eq.child<QLabel>("labelTitle")->text(), QString("EQ"));
        // Only "ModifyLanguage" relabels the window. "ChangeLanguage" arrives with a valid
        // language and still has to leave the title as it was.
        eq.window.in_AppSettings_attributeChanged("AppSettings", "ChangeLanguage", "Chinese");
        QCOMPARE(eq.child<QLabel>("labelTitle")->text(), QString("EQ"));
        eq.window.in_AppSettings_attributeChanged("AppSettings", "ModifyLanguage", language);
        QCOMPARE((QStringList { eq.child<QLabel>("labelTitle")->text(), eq.child<QLabel>("label")->text(),
                                eq.child<QLabel>("label_2")->text() }),
                 texts);
    }

    void scaleFactorSetsTheMinimumSize_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QSize>("size");
        QTest::newRow("2.0") << 2.0 << QSize(1064, 870);
        // Sizes are the 1.0 size times the factor with the fraction dropped: 532 x 1.5 is 798, and
        // 435 x 1.5 is 652.5, which gives 652.
        QTest::newRow("1.5") << 1.5 << QSize(798, 652);
        QTest::newRow("1.0") << 1.0 << QSize(532, 435);
    }

    void scaleFactorSetsTheMinimumSize()
    {
        QFETCH(double, factor);
        QFETCH(QSize, size);
        EqualizerS1M1 hidden;
        hidden.setItemCount(10);
        hidden.setScaleFactor(factor);
        // Both sizes hold at once on a window that was never shown, so code that places the window
        // can rely on them before it opens.
        QCOMPARE(hidden.minimumSize(), size);
        QCOMPARE(hidden.size(), size);
        QVERIFY(hidden.isHidden());
        QCOMPARE(hidden.scaleFactor(), factor);
    }

    // ---- Layout of a hidden window --------------------------------------------

    void aHiddenWindowLaysOutOnlyWhenShown()
    {
        EqualizerS1M1 window;
        window.setName("EQ_HP");
        window.setFont(QApplication::font());
        window.setItemCount(10);
        window.setScaleFactor(1.5);
        auto* top = window.findChild<QWidget*>("widgetTop");
        // Scaling must not create the native window. The title row still has Qt's default maximum
        // height, which shows that its layout was put off, though the window's own size is already
        // final.
        QVERIFY(!window.testAttribute(Qt::WA_WState_Created));
        QCOMPARE(top->maximumHeight(), QWIDGETSIZE_MAX);
        QVERIFY(window.isLayoutPending());
        QCOMPARE(window.size(), QSize(798, 652));

        window.show();
        // No events are run between show() and this check: the pending layout has to be done
        // within show() itself.
        QVERIFY(!window.isLayoutPending());
        // The product is truncated, so a content height of 650 would give 71 and not 72.
        QCOMPARE(top->height(), int(0.11 * window.contentWidget()->height()));
    }

    void firstShowLooksAsWhenLaidOutAtOnce_data()
    {
        QTest::addColumn<bool>("headphone");
        QTest::addColumn<QStringList>("steps");
        // Each case puts something between the scale change and the first show that could be lost
        // when layout is put off: a second factor, another language, font or band count. The last
        // case starts from a window already laid out at 1.0, which must go back to pending once
        // hidden and rescaled.
        const QList<QPair<const char*, QStringList>> cases {
            { "one factor", { "scale 1.5" } },
            { "as at authentication", { "language English", "scale 1.25", "load" } },
            { "two factors while hidden", { "scale 1.0", "scale 2.0" } },
            { "language after the factor", { "language English", "scale 1.5", "language Chinese" } },
            { "font and bands after the factor", { "scale 1.5", "font 15", "bands 12" } },
            { "shown, closed, rescaled", { "scale 1.0", "show", "hide", "scale 1.5", "load" } },
        };
        for (const auto& [name, steps] : cases) {
            QTest::addRow("EQ_HP %s", name) << true << steps;
            QTest::addRow("EQ_IN1 %s", name) << false << steps;
        }
    }

    void firstShowLooksAsWhenLaidOutAtOnce()
    {
        QFETCH(bool, headphone);
        QFETCH(QStringList, steps);
        // The same steps run twice on fresh windows, first with layout left until the show and
        // then with layout after every scale change. The window type is a template argument, so
        // each window needs its own branch.
        if (headphone) {
            QCOMPARE(shownAfter<EqualizerS1M1>("EQ_HP", 10, steps, false),
                     shownAfter<EqualizerS1M1>("EQ_HP", 10, steps, true));
        } else {
            QCOMPARE(shownAfter<EqualizerS1M2>("EQ_IN1", 4, steps, false),
                     shownAfter<EqualizerS1M2>("EQ_IN1", 4, steps, true));
        }
    }

    // A window first opened at a factor draws its chart at full height with
    // every axis label, as it does after a change to another factor and back.
    void aFirstOpeningLooksAsAfterAScaleChangeAndBack_data()
    {
        QTest::addColumn<bool>("headphone");
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("factor");
        for (const bool headphone : { false, true }) {
            for (const char* language : { "English", "Chinese" }) {
                // The factors come from the list the application offers, so a new step is tested
                // without a change here. Each step adds four rows: two windows in two languages.
                for (const double factor : StoredScaleFactor::offeredSteps())
                    QTest::addRow("%s %s %g", headphone ? "EQ_HP" : "EQ_IN1", language, factor)
                        << headphone << QString(language) << factor;
            }
        }
    }

    void aFirstOpeningLooksAsAfterAScaleChangeAndBack()
    {
        QFETCH(bool, headphone);
        QFETCH(QString, language);
        QFETCH(double, factor);
        // A failed check returns from this lambda alone, not from the test, so anything added
        // after the calls below would still run. The faults come first because both geometries
        // could agree while the chart is wrong in each.
        const auto check = [&](const auto& shown) {
            QVERIFY2(shown.faults.isEmpty(), qPrintable(shown.faults.join(u'\n')));
            QCOMPARE(shown.first, shown.settled);
        };
        if (headphone)
            check(firstAndSettled<EqualizerS1M1>("EQ_HP", 10, language, factor));
        else
            check(firstAndSettled<EqualizerS1M2>("EQ_IN1", 4, language, factor));
    }

    void dragsOnlyByTheTitleRow()
    {
        Headphone eq;
        const QPoint start = eq.window.pos();
        auto* top = eq.child<QWidget>("widgetTop");
        auto* title = eq.child<QWidget>("labelTitle");
        // The drag points are widget centres mapped to window coordinates, so they stay right when
        // the layout or the scale changes.
        const QPointF onTitle = title->mapTo(&eq.window, QPointF(title->width() / 2.0, title->height() / 2.0));
        QVERIFY(top->geometry().height() > 0);
        auto* chart = eq.panel()->findChild<QWidget*>("widgetChart");
        const QPointF onChart = chart->mapTo(&eq.window, QPointF(chart->width() / 2.0, chart->height() / 2.0));

        // The drag on the chart comes first and must leave the window at its start, (100, 100).
        // The same drag on the title then has to end at exactly (140, 130).
        WindowPointer(&eq.window).drag(onChart, { 40, 30 });
        QCOMPARE(eq.window.pos(), start);
        WindowPointer(&eq.window).drag(onTitle, { 40, 30 });
        QCOMPARE(eq.window.pos(), start + QPoint(40, 30));
    }

    void inputEqualiserMenuOffersOnlyFilters()
    {
        InputEq eq;
        QStringList offered;
        ModalAnswers answers;
        // Queued before the click so that it is ready when the menu opens. It reads the submenu of
        // each top-level entry, so every such entry must have one; hidden actions are passed over.
        // It also closes the menu, without which the wait for the popup to go away would time out.
        answers.then(
            [&offered](QWidget* modal) {
                for (QAction* entry : static_cast<QMenu*>(modal)->actions()) {
                    for (QAction* inner : entry->menu()->actions()) {
                        if (inner->isVisible())
                            offered.append(inner->text());
                    }
                }
                static_cast<QMenu*>(modal)->close();
            },
            ModalAnswers::hasMenuEntry("Import"));
        QTest::mouseClick(eq.panel()->findChild<QToolButton*>("widgetToolButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(answers.allGiven(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activePopupWidget(), 10000);
        QCOMPARE(answers.unexpected(), 0);
        QCOMPARE(offered, (QStringList { "Import Filters", "Export Filters" }));
    }

    void inputEqualiserShowsOnlyTheCombinedCurve()
    {
        InputEq eq;
        Chart* chart = eq.panel()->findChild<Chart*>("widgetChart");
        QVERIFY(chart->splineSeries("Combined")->isVisible());
        // Bands "1" and "4" are the first and last of this window's four and stand for the ones
        // between.
        for (const char* hidden : { "Target", "Source", "Filtered", "1", "4" })
            QVERIFY2(!chart->splineSeries(hidden)->isVisible(), hidden);
        QVERIFY(eq.panel()->findChild<QWidget*>("frameButtonHead")->isHidden());
    }

    void contactSheet()
    {
        // Counts as empty both when the variable is unset and when it is set to nothing, so a
        // normal run skips the test and writes no images.
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("screenshots only when QUORVIX_SCREENSHOT_DIR is set");
        for (const QString& language : { QString("English"), QString("Chinese") }) {
            // Scaled while hidden, so the images show windows laid out by their first show.
            Headphone hp(true);
            InputEq in1(true);
            InputEq in2(true);
            in2.window.setName("EQ_IN2");
            // The casts give the list a single element type, as the windows are of two different
            // classes.
            for (EqualizerWindowCore* window : { static_cast<EqualizerWindowCore*>(&hp.window),
                                                 static_cast<EqualizerWindowCore*>(&in1.window),
                                                 static_cast<EqualizerWindowCore*>(&in2.window) }) {
                window->in_AppSettings_attributeChanged("AppSettings", "ModifyLanguage", language);
                // Only the first input window is switched on here, so the sheet shows that window
                // in both states.
                window->setSwitch(window == &in1.window, false);
                window->setMeterInputLeft(-120);
                window->setMeterInputRight(-180);
                window->setMeterOutputLeft(-90);
                window->setMeterOutputRight(-150);
            }
            editBandQuietly(hp.window);
            // Has to follow the band edit, since it is the switch that redraws the curve with the
            // new band.
            hp.window.setSwitch(true, false);
            // Leaves time for the windows to repaint before they are captured.
            QTest::qWait(50);
            QVERIFY(!saveContactSheet({ { "EQ_HP", &hp.window }, { "EQ_IN1", &in1.window }, { "EQ_IN2", &in2.window } },
                                      "equalizer_windows_" + language, 3)
                         .isEmpty());
        }
    }
};

// The class is declared in a source file, so the code moc generates for it is included below,
// where the class is complete.
QTEST_MAIN(TestEqualizerWindows)
#include "tst_equalizerwindows.moc"
