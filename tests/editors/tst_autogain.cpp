/*
 * Drives the auto gain dialog by script: steps press its buttons, feed it level readings and call
 * its timeout slot directly, so a 15 second countdown passes without the wait. A Step is one
 * action on the dialog; onDialog bundles steps into an answer, onPage gives the page an answer
 * waits for, and run queues the answers before it blocks in exec. The result is the measured level
 * in tenths (-200 for -20.0), INT_MIN for a cancelled dialog, or INT_MAX from run itself when the
 * script did not go as planned. Some cases share mDialog, which initTestCase builds and
 * cleanupTestCase releases, while others build their own.
 */
#include "app/AppSettingsSubject.h"
#include "app/ApplicationFonts.h"
#include "app/GlobalFont.h"
#include "editors/AutoGainS1M1.h"
#include "editors/AutoGainS1M1_WidgetBase.h"
#include "support/ModalAnswers.h"
#include "support/Screenshot.h"
#include "widgets/display/CircleS1M1.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <climits>
#include <memory>

using ChannelNames = QHash<QString, QString>;

namespace {

using Step = std::function<void(AutoGainS1M1*)>;

// The search covers the whole child tree, so a button is found even if its page is not the current
// one. An unknown name gives a warning and a null pointer.
QPushButton* button(AutoGainS1M1* dialog, const QString& name)
{
    auto* found = dialog->findChild<QPushButton*>("pushButton" + name);
    if (!found)
        qWarning("tst_autogain //no button %s", qPrintable(name));
    return found;
}

Step press(const QString& name)
{
    // The name is captured by value because the step outlives this call. The button is looked up
    // when the step runs, so steps can be built before there is a dialog.
    return [name](AutoGainS1M1* dialog) { ModalAnswers::clickButton(button(dialog, name)); };
}

// The title bar's close button.
const Step closeButton = [](AutoGainS1M1* dialog) {
    // This object name lacks the "pushButton" prefix, so press() could not find it.
    ModalAnswers::clickButton(dialog->findChild<QPushButton*>("closeButton"));
};

Step feed(const QList<float>& levels)
{
    // The closure keeps its own copy of the readings, as the argument may be a temporary that is
    // gone by the time the step runs.
    return [levels](AutoGainS1M1* dialog) {
        for (float level : levels)
            dialog->appendLevel(level);
    };
}

// The whole countdown, tick by tick.
void countDown(AutoGainS1M1* dialog)
{
    // After the last tick the dialog still stands on the detecting page; the result page comes
    // later, from the event loop. Steps for the result page therefore belong in a separate answer
    // that waits for it.
    for (int second = 0; second < AutoGainS1M1::kCountdownSeconds; ++second)
        dialog->in_mTimer_timeout();
}

Step keyPress(Qt::Key key)
{
    return [key](AutoGainS1M1* dialog) { QTest::keyClick(dialog, key); };
}

// Start, the readings, the whole countdown.
Step measure(const QList<float>& levels)
{
    return [levels](AutoGainS1M1* dialog) {
        // press and feed only build steps, so each is called at once with the dialog. Start has to
        // come first: readings given before it are not counted, nor are those given after the
        // countdown.
        press("Start")(dialog);
        feed(levels)(dialog);
        countDown(dialog);
    };
}

QList<float> repeated(float level, int count)
{
    // Parentheses choose the constructor taking a size and a value; braces would choose the one
    // taking a list of elements.
    return QList<float>(count, level);
}

// The steps run back to back within one answer, with no wait for a page between them. A script
// that needs a page change has to be split into several answers.
ModalAnswers::Answer onDialog(const QList<Step>& steps)
{
    return [steps](QWidget* modal) {
        // The cast is unchecked, so these answers fit only a run whose modal widget is an
        // AutoGainS1M1.
        auto* dialog = static_cast<AutoGainS1M1*>(modal);
        for (const Step& step : steps)
            step(dialog);
    };
}

ModalAnswers::Condition onPage(int page)
{
    return [page](QWidget* modal) { return static_cast<AutoGainS1M1*>(modal)->currentPage() == page; };
}

// The page values double as indexes 0 to 3 into the expected text tables, so those tables must
// list their entries in page order.
const QList<int> kAllPages { AutoGainS1M1::StartPage, AutoGainS1M1::DetectingPage, AutoGainS1M1::CompletedPage,
    AutoGainS1M1::FailedPage };

} // namespace

class TestAutoGain : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> mMainWindow;
    std::unique_ptr<AutoGainS1M1> mDialog;

    // Runs the dialog with the answers given as step lists (a list with a
    // page waits for that page first); returns exec's result and checks that
    // it began on the start page and that every answer was used.
    int run(AutoGainS1M1* dialog, const QList<QPair<int, QList<Step>>>& answers)
    {
        ModalAnswers modal;
        // Stays -1 if the recording answer below is never given, which marks the run as unusable.
        int firstPage = -1;
        // This answer is queued ahead of the caller's, so the page is recorded before any step can
        // leave it.
        modal.then(onDialog({ [&firstPage](AutoGainS1M1* d) { firstPage = d->currentPage(); } }),
            onPage(AutoGainS1M1::StartPage));
        for (const auto& [page, steps] : answers) {
            // A negative page means no condition: the answer is due as soon as its turn comes.
            if (page < 0)
                modal.then(onDialog(steps));
            else
                modal.then(onDialog(steps), onPage(page));
        }
        // exec blocks until the dialog closes, so the whole script must be queued by now.
        const int result = dialog->exec();
        if (firstPage != AutoGainS1M1::StartPage)
            qWarning("tst_autogain //exec began on page %d", firstPage);
        // INT_MAX is kept apart from INT_MIN so that a script that went wrong cannot pass for a
        // cancelled dialog.
        if (!modal.allGiven() || modal.unexpected() != 0 || firstPage != AutoGainS1M1::StartPage)
            return INT_MAX; // an unusable run fails every comparison
        return result;
    }

private slots:
    void initTestCase()
    {
        // A failure in initTestCase makes QTest skip the test functions, so no size or text is
        // compared without the application font.
        QVERIFY(GlobalFont::instance().load(applicationFontPaths()));
        mMainWindow = std::make_unique<QWidget>();
        // The window is never shown; its geometry alone serves as the reference for centring. It
        // spans x 100 to 999 and y 50 to 649, so its centre comes out as (549, 349) in whole
        // pixels.
        mMainWindow->setGeometry(100, 50, 900, 600);
        AppSettingsSubject::instance().mMainWindow = mMainWindow.get();
        // One dialog for many cases, as a strip keeps it: each run must
        // begin on the start page whatever page the last one ended on.
        mDialog = std::make_unique<AutoGainS1M1>();
    }

    void cleanupTestCase()
    {
        // The dialog goes first, and the shared pointer is cleared before the window it points to
        // is deleted, so it never dangles.
        mDialog.reset();
        AppSettingsSubject::instance().mMainWindow = nullptr;
        mMainWindow.reset();
    }

    // ---- measuring and applying ----

    void measurement_data()
    {
        QTest::addColumn<QList<float>>("levels");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("result");

        // INT_MIN is what exec gives for any ending but Apply; the rows that end on the failed
        // page expect it.
        const int cancelled = INT_MIN;
        // Sorted downwards these are five of -10, five of -20 and one of -60. Places 6 to 10 are
        // all -20, giving -200. The mean of the five smallest would be -28 and that of all eleven
        // about -19.1, so the row tells the rules apart.
        QTest::newRow("eleven readings: the 6th to 10th largest")
            << QList<float> { -10, -60, -10, -20, -10, -20, -10, -20, -20, -10, -20 } << 2 << -200;
        // With ten readings, places 6 to 10 are the five smallest: -13, -14, -15, -16 and -17 add
        // up to -75, and the mean of -15 gives -150. The mixed order shows that arrival order does
        // not matter.
        QTest::newRow("exactly ten: the mean of the five smallest")
            << QList<float> { -8, -17, -9, -16, -10, -15, -11, -14, -12, -13 } << 2 << -150;
        // Places 6 to 10 hold three of -30 and two of -40: -170 / 5 = -34, so -340. Dropping
        // duplicates would leave two readings, too few for a result.
        QTest::newRow("equal readings all count")
            << QList<float> { -30, -30, -30, -30, -30, -30, -30, -30, -40, -40 } << 2 << -340;
        // Ten readings are the least that give a result; the next rows pin the accepted range,
        // -70.0 to -6.0, with both ends included.
        QTest::newRow("nine readings fail") << repeated(-20, 9) << 3 << cancelled;
        QTest::newRow("no readings fail") << QList<float>() << 3 << cancelled;
        QTest::newRow("-70.0 accepted") << repeated(-70.0f, 10) << 2 << -700;
        QTest::newRow("-6.0 accepted") << repeated(-6.0f, 10) << 2 << -60;
        QTest::newRow("-70.1 too quiet") << repeated(-70.1f, 10) << 3 << cancelled;
        QTest::newRow("-5.9 too loud") << repeated(-5.9f, 10) << 3 << cancelled;
        // -23.46 is -234.6 in tenths; rounding would give -235.
        QTest::newRow("tenths truncated toward zero") << repeated(-23.46f, 10) << 2 << -234;
        // The brackets append the NaN to the list; without them it would be taken as the value of
        // the next column. Ten good readings remain, just enough for a result.
        QTest::newRow("a NaN reading is dropped")
            << (repeated(-30, 10) << std::numeric_limits<float>::quiet_NaN()) << 2 << -300;
    }

    void measurement()
    {
        QFETCH(QList<float>, levels);
        QFETCH(int, page);
        QFETCH(int, result);

        // A new spy for each row counts this run's signals alone, although the dialog is shared
        // between rows.
        QSignalSpy reports(mDialog.get(), &AutoGainS1M1::attributeChanged);
        // Apply is pressed only where a result is expected. The failed page is left by the close
        // button, which has to give INT_MIN.
        const Step end = page == AutoGainS1M1::CompletedPage ? press("Apply") : closeButton;
        QCOMPARE(run(mDialog.get(), { { -1, { measure(levels) } }, { page, { end } } }), result);
        QCOMPARE(reports.size(), 1);
        // One report for the whole run: neither the countdown nor Apply or closing may emit
        // another.
        QCOMPARE(reports.first(), (QVariantList { "Start", "1" }));
        QVERIFY(!mDialog->isCountingDown());
    }

    void countdownShowsTheSecondsLeft()
    {
        AutoGainS1M1 dialog;
        auto* indicator = dialog.getPage(AutoGainS1M1::DetectingPage)->indicator();
        // Calls the slot directly with the arguments of a Start press, so the dialog can measure
        // without exec.
        dialog.in_widgetPage_attributeChanged("", "Start", "Start");
        QCOMPARE(dialog.currentPage(), int(AutoGainS1M1::DetectingPage));
        QCOMPARE(indicator->value(), 15.0f);
        QVERIFY(dialog.isCountingDown());
        // Fourteen ticks take the indicator from 15 down to 1, with the countdown still running at
        // each value; the fifteenth, below, brings it to 0.
        for (int left = 14; left >= 1; --left) {
            dialog.in_mTimer_timeout();
            QCOMPARE(indicator->value(), float(left));
            QVERIFY(dialog.isCountingDown());
        }
        dialog.in_mTimer_timeout();
        QCOMPARE(indicator->value(), 0.0f);
        // The result page follows a moment later.
        QCOMPARE(dialog.currentPage(), int(AutoGainS1M1::DetectingPage));
        // Waiting runs the event loop, which the delayed page change needs. With no readings fed,
        // the page that follows is the failed one.
        QTRY_COMPARE_WITH_TIMEOUT(dialog.currentPage(), int(AutoGainS1M1::FailedPage), 5000);
        QVERIFY(!dialog.isCountingDown());
    }

    void readingsOnlyCountWhileMeasuring()
    {
        AutoGainS1M1 dialog;
        dialog.appendLevel(-20);
        QCOMPARE(dialog.readingCount(), 0); // before Start

        dialog.in_widgetPage_attributeChanged("", "Start", "Start");
        feed(repeated(-20, 3))(&dialog);
        QCOMPARE(dialog.readingCount(), 3);
        countDown(&dialog);
        dialog.appendLevel(-20);
        QCOMPARE(dialog.readingCount(), 3); // after the end

        // Closed in the middle of a measurement: nothing is read any more.
        const int result = run(&dialog,
            { { -1, { press("Start"), feed(repeated(-20, 4)), [](AutoGainS1M1* d) { d->in_mTimer_timeout(); },
                        closeButton } } });
        QCOMPARE(result, INT_MIN);
        QVERIFY(!dialog.isCountingDown());
        dialog.appendLevel(-20);
        // Four and not seven: the second Start dropped the three readings of the first
        // measurement. Closing keeps the count and the 14 seconds left after one tick, and the
        // late reading is ignored.
        QCOMPARE(dialog.readingCount(), 4);
        QCOMPARE(dialog.remainingSeconds(), 14);
    }

    void retryMeasuresAgainWithoutReportingStart()
    {
        AutoGainS1M1 dialog;
        QSignalSpy reports(&dialog, &AutoGainS1M1::attributeChanged);
        // A failed check in here leaves only this lambda: QTest records the failure, but the later
        // steps still run and close the dialog.
        const Step retried = [](AutoGainS1M1* d) {
            QCOMPARE(d->currentPage(), int(AutoGainS1M1::DetectingPage));
            QCOMPARE(d->readingCount(), 0);
            QCOMPARE(d->remainingSeconds(), 15);
            QVERIFY(d->isCountingDown());
        };
        // Twelve readings of -80 lie below the accepted range and lead to the failed page. Had
        // Retry kept them, they would still rank below the ten of -40, so it is the zero count in
        // retried that proves the reset.
        const int result = run(&dialog,
            { { -1, { measure(repeated(-80, 12)) } },
                { AutoGainS1M1::FailedPage, { press("Retry"), retried, feed(repeated(-40, 10)), countDown } },
                { AutoGainS1M1::CompletedPage, { press("Apply") } } });
        QCOMPARE(result, -400);
        // The one report comes from Start; Retry begins a measurement without a second one.
        QCOMPARE(reports.size(), 1);
    }

    // ---- endings ----

    void endingsOtherThanApplyCancel_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("endPage");

        // Plain int copies, because a value streamed into a row must have exactly the type of its
        // column.
        const int start = AutoGainS1M1::StartPage;
        const int detecting = AutoGainS1M1::DetectingPage;
        const int completed = AutoGainS1M1::CompletedPage;
        const int failed = AutoGainS1M1::FailedPage;
        const Step tick = [](AutoGainS1M1* d) { d->in_mTimer_timeout(); };

        QTest::newRow("Escape on the start page") << QList<Step> { keyPress(Qt::Key_Escape) } << -1 << start;
        QTest::newRow("Escape while detecting")
            << QList<Step> { press("Start"), tick, keyPress(Qt::Key_Escape) } << -1 << detecting;
        // The readings are good and the countdown is over, yet Escape still cancels, since the
        // result page has not appeared.
        QTest::newRow("Escape between the countdown and the result page")
            << QList<Step> { measure(repeated(-20, 10)), keyPress(Qt::Key_Escape) } << -1 << detecting;
        QTest::newRow("Cancel") << QList<Step> { press("Start"), tick, press("Cancel") } << -1 << detecting;
        QTest::newRow("close button while detecting")
            << QList<Step> { press("Start"), closeButton } << -1 << detecting;
        QTest::newRow("close button on the start page") << QList<Step> { closeButton } << -1 << start;
        QTest::newRow("Back") << QList<Step> { press("Back") } << completed << completed;
        QTest::newRow("close button on the completed page")
            << QList<Step> { closeButton } << completed << completed;
        QTest::newRow("close button on the failed page") << QList<Step> { closeButton } << failed
                                                         << failed;
        // Even accept() called from outside gives the cancelled result; a value comes from Apply
        // alone.
        QTest::newRow("accepted from outside") << QList<Step> { [](AutoGainS1M1* d) { d->accept(); } } << -1
                                               << start;
    }

    void endingsOtherThanApplyCancel()
    {
        QFETCH(QList<Step>, steps);
        QFETCH(int, page);
        QFETCH(int, endPage);

        // The result pages need a measurement first: ten readings of -20 lead to the completed
        // page, none to the failed page. For page -1 the steps are the whole script.
        QList<QPair<int, QList<Step>>> answers;
        if (page == AutoGainS1M1::CompletedPage)
            answers.append({ -1, { measure(repeated(-20, 10)) } });
        else if (page == AutoGainS1M1::FailedPage)
            answers.append({ -1, { measure({}) } });
        answers.append({ page, steps });

        QCOMPARE(run(mDialog.get(), answers), INT_MIN);
        QVERIFY(!mDialog->isCountingDown());
        // The dialog keeps the page it closed on. The return to the start page, which run checks,
        // therefore happens when exec begins again.
        QCOMPARE(mDialog->currentPage(), endPage);
        QVERIFY(mDialog->isHidden());
    }

    void applyUsesTheCachedResult()
    {
        AutoGainS1M1 dialog;
        // Ten readings of -10 and a tick arrive on the completed page before Apply. If they
        // counted, places 6 to 10 of the twenty readings would all be -10 and the result -100.
        const int result = run(&dialog,
            { { -1, { measure(repeated(-30, 10)) } },
                { AutoGainS1M1::CompletedPage,
                    { feed(repeated(-10, 10)), [](AutoGainS1M1* d) { d->in_mTimer_timeout(); }, press("Apply") } } });
        QCOMPARE(result, -300);
    }

    // ---- placement and size ----

    void sizeFromScaleFactor_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("mainWindow");
        QTest::addColumn<QSize>("size");

        // A value that is no offered step gives the default, 1.5, which fits
        // the tests' screen as the main window does.
        const QSize plain(266, 260);
        // 266 x 260 times 1.5. At 1.25 the width would be 332.5, and the half pixel is dropped.
        const QSize standard(399, 390);
        QTest::newRow("none stored") << QVariant() << true << standard;
        QTest::newRow("1.0") << QVariant(1.0) << true << plain;
        QTest::newRow("text 1.25") << QVariant("1.25") << true << QSize(332, 325);
        QTest::newRow("not a number") << QVariant("large") << true << standard;
        QTest::newRow("zero") << QVariant("0") << true << standard;
        QTest::newRow("negative") << QVariant(-2.0) << true << standard;
        QTest::newRow("between steps") << QVariant("1.37") << true << standard;
        QTest::newRow("absurdly large") << QVariant("1e30") << true << standard;
        QTest::newRow("nan") << QVariant("nan") << true << standard;
        QTest::newRow("inf") << QVariant("inf") << true << standard;
        QTest::newRow("no main window") << QVariant(1.0) << false << plain;
    }

    void sizeFromScaleFactor()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, mainWindow);
        QFETCH(QSize, size);

        // An invalid variant stands for a setting that was never stored, so the key is removed
        // rather than written.
        if (stored.isValid())
            QSettings().setValue("ScaleFactor", stored);
        else
            QSettings().remove("ScaleFactor");
        if (!mainWindow)
            AppSettingsSubject::instance().mMainWindow = nullptr;
        // Without a main window the dialog is centred on the free area of the primary screen.
        const QRect reference = mainWindow ? mMainWindow->geometry()
                                           : QGuiApplication::primaryScreen()->availableGeometry();

        QRect seen;
        QSize minimum;
        // Size and position are read while the dialog is open. mDialog was built before this row
        // stored its factor, so the factor has to take effect after construction.
        const int result = run(mDialog.get(), { { -1, { [&](AutoGainS1M1* d) {
            seen = d->geometry();
            minimum = d->minimumSize();
            d->reject();
        } } } });
        // Both shared states are restored before the comparisons, because a failed QCOMPARE
        // returns at once and would leave them changed for later tests.
        AppSettingsSubject::instance().mMainWindow = mMainWindow.get();
        QSettings().remove("ScaleFactor");

        QCOMPARE(result, INT_MIN);
        QCOMPARE(seen.size(), size);
        QCOMPARE(minimum, size);
        const QPoint centre = reference.center();
        // Both halves are cut to whole pixels: at 399 x 390 over the main window this is (549 -
        // 199, 349 - 195) = (350, 154).
        QCOMPARE(seen.topLeft(), QPoint(centre.x() - size.width() / 2, centre.y() - size.height() / 2));
    }

    // ---- texts, fonts and layout ----

    void texts_data()
    {
        QTest::addColumn<ChannelNames>("names");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QList<QStringList>>("texts");

        const QHash<QString, QString> names { { "English", "IN1" }, { "Chinese", "输入1" } };
        const QList<QStringList> english {
            { "Start", "Click Start\nto begin autogain match", "(input gain will reset to 0)" },
            { "Detecting IN1 level......\nPlease perform into \nthe microphone.", "Cancel" },
            { "Autogain match\nhas been completed", "Apply", "Back" },
            { "Autogain detection failed.\nPlease check your device\nconnection and try again", "Retry" },
        };
        const QList<QStringList> chinese {
            { "开始", "点击\"开始\"进行自动增益匹配", "(输入增益将重置为0)" },
            { "检测输入1电平中......\n请对麦克风演奏", "取消" },
            { "自动增益匹配已完成", "应用", "返回" },
            { "自动增益检测失败,\n请检查设备连接并重试", "重试" },
        };
        // Without a channel name the detecting text just loses it: English keeps the spaces on
        // both sides, hence two in a row, while Chinese has none to keep.
        QList<QStringList> englishNoName = english;
        englishNoName[1][0] = "Detecting  level......\nPlease perform into \nthe microphone.";
        QList<QStringList> chineseNoName = chinese;
        chineseNoName[1][0] = "检测电平中......\n请对麦克风演奏";

        QTest::newRow("English") << names << "English" << english;
        QTest::newRow("Chinese") << names << "Chinese" << chinese;
        QTest::newRow("English without a name") << QHash<QString, QString> { { "Chinese", "输入1" } } << "English"
                                                << englishNoName;
        QTest::newRow("Chinese without a name") << QHash<QString, QString>() << "Chinese" << chineseNoName;
        // The constructor's English (no name yet) stays.
        QTest::newRow("another language") << names << "French" << englishNoName;
    }

    void texts()
    {
        // The alias is needed because QFETCH is a macro and would split QHash<QString, QString> at
        // its comma.
        QFETCH(ChannelNames, names);
        QFETCH(QString, language);
        QFETCH(QList<QStringList>, texts);

        AutoGainS1M1 dialog;
        // The name is set before the language because a new name reaches the texts with the next
        // setLanguage call.
        dialog.setChannelName(names);
        dialog.setLanguage(language);
        for (int page : kAllPages)
            QCOMPARE(dialog.getPage(page)->texts(), texts[page]);
    }

    void channelNameWaitsForTheNextLanguage()
    {
        AutoGainS1M1 dialog;
        dialog.setChannelName({ { "English", "IN2" } });
        QVERIFY(dialog.getPage(AutoGainS1M1::DetectingPage)->texts().first().startsWith("Detecting  level"));
        dialog.setLanguage("English");
        QVERIFY(dialog.getPage(AutoGainS1M1::DetectingPage)->texts().first().startsWith("Detecting IN2 level"));
    }

    void languageChangeKeepsTheCountdownOnShow()
    {
        AutoGainS1M1 dialog;
        dialog.in_widgetPage_attributeChanged("", "Start", "Start");
        for (int tick = 0; tick < 4; ++tick)
            dialog.in_mTimer_timeout();
        dialog.setLanguage("Chinese");
        // Four ticks from 15 leave 11. Setting the language must refresh the texts without
        // resetting the indicator, and must not put the count on the other pages.
        QCOMPARE(dialog.getPage(AutoGainS1M1::DetectingPage)->indicator()->value(), 11.0f);
        for (int page : { AutoGainS1M1::StartPage, AutoGainS1M1::CompletedPage, AutoGainS1M1::FailedPage })
            QCOMPARE(dialog.getPage(page)->indicator()->value(), 0.0f);
    }

    void indicatorStatesArePerPage()
    {
        AutoGainS1M1 dialog;
        for (int page : kAllPages)
            QCOMPARE(dialog.getPage(page)->indicator()->state(), page);
    }

    void fontReachesEveryChild()
    {
        AutoGainS1M1 dialog;
        QFont font = GlobalFont::instance().getFont();
        font.setItalic(true);
        dialog.setFont(font);
        QVERIFY(dialog.font().italic());
        const QList<QWidget*> children = dialog.findChildren<QWidget*>();
        // Guards the loop below, which would pass without checking anything if no children were
        // found.
        QVERIFY(children.size() > 10);
        for (const QWidget* child : children)
            QVERIFY2(child->font().italic(), child->metaObject()->className());

        QWidget root;
        root.setFont(GlobalFont::instance().getFont());
        // The label sits two levels below root and is owned through its parent, so it goes when
        // root does. The helper must reach it but leave root's own font alone.
        auto* inner = new QLabel(new QWidget(&root));
        AutoGainS1M1::setAllChildFont(&root, font);
        QVERIFY(!root.font().italic());
        QVERIFY(inner->font().italic());
    }

    void pageLayout_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("style");

        // The style sheet is compared as text, so spacing counts as well; %1 takes the radius, a
        // fifth of the button's height of 36.
        const QString green = "color: rgba(255, 255, 255, 1); background: rgba(1, 150, 65, 1);border-radius:%1px";
        const QString grey = "color: rgba(255, 255, 255, 1); background: rgba(48, 48, 48, 1);border-radius:%1px";
        // A page of 250 x 300: buttons 87 x 36 at y 240, radius 7.2.
        QTest::newRow("Start") << 0 << "Start" << QRect(81, 240, 87, 36) << green.arg("7.2");
        // A single button is centred: (250 - 87) / 2 gives 81. Back and Apply share the row, from
        // 32 to 119 and from 130 to 217, with 11 pixels between them.
        QTest::newRow("Cancel") << 1 << "Cancel" << QRect(81, 240, 87, 36) << grey.arg("7.2");
        QTest::newRow("Back") << 2 << "Back" << QRect(32, 240, 87, 36) << grey.arg("7.2");
        QTest::newRow("Apply") << 2 << "Apply" << QRect(130, 240, 87, 36) << green.arg("7.2");
        QTest::newRow("Retry") << 3 << "Retry" << QRect(81, 240, 87, 36) << grey.arg("7.2");
    }

    void pageLayout()
    {
        QFETCH(int, page);
        QFETCH(QString, button);
        QFETCH(QRect, geometry);
        QFETCH(QString, style);

        AutoGainS1M1 dialog;
        AutoGainS1M1_WidgetBase* widget = dialog.getPage(page);
        widget->resize(250, 300);
        // Qt holds back the resize event of a widget that is not shown, so the layout is updated
        // by hand.
        widget->updateLayout();
        auto* found = widget->findChild<QPushButton*>("pushButton" + button);
        QVERIFY(found);
        QCOMPARE(found->geometry(), geometry);
        QCOMPARE(found->styleSheet(), style);
        QCOMPARE(widget->indicator()->geometry(), QRect(65, 0, 120, 120));
        for (const QLabel* label : widget->findChildren<QLabel*>()) {
            QCOMPARE(label->alignment(), Qt::AlignCenter);
            QCOMPARE(label->width(), 200);
        }
    }

    void smallPagesKeepTheirButtonsUsable()
    {
        AutoGainS1M1 dialog;
        for (int page : { 1, 2, 3 }) {
            AutoGainS1M1_WidgetBase* widget = dialog.getPage(page);
            widget->resize(100, 100);
            widget->updateLayout();
            // In the proportion of pageLayout, 36 to 300, a page 100 high would give buttons of
            // 12; the height must stop at 20 instead.
            for (const QPushButton* found : widget->findChildren<QPushButton*>())
                QCOMPARE(found->height(), 20);
        }
    }

    // ---- looks ----

    void contactSheet()
    {
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("QUORVIX_SCREENSHOT_DIR is not set");
        // The items hold plain pointers, so this list owns the dialogs and keeps them alive until
        // both pictures are saved.
        std::vector<std::unique_ptr<AutoGainS1M1>> dialogs;
        QList<ScreenshotItem> items;
        for (const QString& language : { QString("English"), QString("Chinese") }) {
            for (int page : kAllPages) {
                auto dialog = std::make_unique<AutoGainS1M1>();
                dialog->setFont(GlobalFont::instance().getFont());
                dialog->setChannelName({ { "English", "IN1" }, { "Chinese", "输入1" } });
                dialog->setLanguage(language);
                dialog->resize(266, 260);
                if (page != AutoGainS1M1::StartPage) {
                    dialog->in_widgetPage_attributeChanged("", "Start", "Start");
                    dialog->appendLevel(-20);
                    for (int tick = 0; tick < 3; ++tick)
                        dialog->in_mTimer_timeout();
                }
                if (page >= AutoGainS1M1::CompletedPage) {
                    // With the -20 fed above, the completed page has eleven equal readings. For
                    // the failed page, places 6 to 10 are all -90, below the accepted range, so
                    // the single -20 does not save it.
                    feed(repeated(page == AutoGainS1M1::CompletedPage ? -20 : -90, 10))(dialog.get());
                    // Twelve ticks after the three above make the full 15.
                    for (int tick = 0; tick < 12; ++tick)
                        dialog->in_mTimer_timeout();
                    QTRY_COMPARE_WITH_TIMEOUT(dialog->currentPage(), page, 5000);
                }
                items.append({ language + " " + QString::number(page), dialog.get() });
                dialogs.push_back(std::move(dialog));
            }
        }
        QVERIFY(!saveContactSheet(items, "autogain_pages", 4).isEmpty());
        // Index 1 is the first language's second page: English, detecting.
        QVERIFY(!saveScreenshot(dialogs[1].get(), "autogain_detecting_x2", 2.0).isEmpty());
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestAutoGain)
#include "tst_autogain.moc"
