/*
 * Tests a tabbed dialog and its tab bar: size by scale factor, switching, titles by language, tab
 * geometry and dragging. init() gives each case a fresh dialog with four tabs and cleanup()
 * destroys it, so what carries over between cases is what the process itself keeps. The geometry
 * cases use a bar of their own and show it first, so that it is laid out before positions are
 * read. Qt Test runs cases in the order of their declaration, and the scale factor case depends on
 * being first.
 */
#include "app/ApplicationFonts.h"
#include "app/GlobalFont.h"
#include "support/Screenshot.h"
#include "support/WindowPointer.h"
#include "widgets/controls/CustomTabBar.h"
#include "widgets/controls/TabWidgetS1M1.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

namespace {

QLabel* page(const QString& text)
{
    auto* label = new QLabel(text);
    label->setStyleSheet("color: white;");
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

class TestTabWidget : public QObject
{
    Q_OBJECT

    std::unique_ptr<TabWidgetS1M1> mDialog;

private slots:
    void initTestCase()
    {
        // A failure here stops the run before the first case.
        QVERIFY(GlobalFont::instance().load(applicationFontPaths()));
    }

    void init()
    {
        mDialog = std::make_unique<TabWidgetS1M1>(nullptr, "Settings");
        mDialog->setFont(GlobalFont::instance().getFont());
        for (const QString name : { "System", "Device", "ASIO", "About" })
            mDialog->addTab(page(name), name);
        // Titles are keyed by language, then by tab index. Index 7 has no tab, as there are four,
        // and must do no harm.
        mDialog->setTabTitles({ { "Chinese",
            { { 0, "系统设置" }, { 1, "设备设置" }, { 2, "ASIO设置" }, { 3, "关于" }, { 7, "无" } } } });
    }

    void cleanup()
    {
        mDialog.reset();
    }

    // Runs first: the unscaled size is fixed by the first call in the process.
    void scaleFactorSizesTheDialog_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QSize>("size");
        // 482 x 1.5 = 723 and 330 x 1.5 = 495. This row comes first, so the unscaled size is fixed
        // while the factor is 1.5, and the second row shows that the factor did not get into it.
        QTest::newRow("1.5") << 1.5 << QSize(723, 495);
        QTest::newRow("1.0") << 1.0 << QSize(482, 330);
    }
    void scaleFactorSizesTheDialog()
    {
        QFETCH(double, factor);
        QFETCH(QSize, size);
        mDialog->setScaleFactor(factor);
        QCOMPARE(mDialog->minimumSize(), size);
        QCOMPARE(mDialog->size(), size);
        QCOMPARE(mDialog->scaleFactor(), factor);
        // A scale factor arriving as a setting is ignored: the size stays what setScaleFactor()
        // made it.
        mDialog->settingsChanged("", "ScaleFactor", "2");
        QCOMPARE(mDialog->size(), size);
    }

    void firstTabIsCurrent()
    {
        CustomTabBar* bar = mDialog->tabBar();
        QCOMPARE(bar->count(), 4);
        QVERIFY(bar->tabButton(0)->isChecked());
        QCOMPARE(mDialog->stackedWidget()->currentIndex(), 0);
    }

    void currentIndexRules()
    {
        CustomTabBar* bar = mDialog->tabBar();
        QSignalSpy spy(bar, &CustomTabBar::currentChanged);
        // -1 and 4 lie just outside the valid 0 to 3 and are ignored without a signal.
        bar->setCurrentIndex(-1);
        bar->setCurrentIndex(4);
        QCOMPARE(spy.count(), 0);
        bar->setCurrentIndex(2);
        // Setting the current index again is reported again, hence two signals for one change.
        bar->setCurrentIndex(2);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(mDialog->stackedWidget()->currentIndex(), 2);
        QVERIFY(bar->tabButton(2)->isChecked());
        QVERIFY(!bar->tabButton(0)->isChecked());
    }

    void clickingTheCheckedTabKeepsItAndReports()
    {
        mDialog->setScaleFactor(1.0);
        mDialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(mDialog.get()));
        CustomTabBar* bar = mDialog->tabBar();
        QSignalSpy spy(bar, &CustomTabBar::currentChanged);
        QTest::mouseClick(bar->tabButton(1), Qt::LeftButton);
        // A plain checkable button would be unchecked by a second click. The bar keeps it checked
        // and still reports index 1 again.
        QTest::mouseClick(bar->tabButton(1), Qt::LeftButton);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).first().toInt(), 1);
        QVERIFY(bar->tabButton(1)->isChecked());
        QCOMPARE(mDialog->stackedWidget()->currentIndex(), 1);
    }

    void titlesFollowTheLanguage()
    {
        mDialog->settingsChanged("", "Language", "Chinese");
        QCOMPARE(mDialog->tabBar()->tabButton(0)->text(), QString("系统设置"));
        QCOMPARE(mDialog->tabBar()->tabButton(3)->text(), QString("关于"));
        // No English titles are known yet, so the Chinese ones stay.
        mDialog->settingsChanged("", "Language", "English");
        QCOMPARE(mDialog->tabBar()->tabButton(0)->text(), QString("系统设置"));
        mDialog->setTabTitles({ { "English", { { 0, "System" } } } });
        // Neither the new titles nor the lower-case key changes the tabs: setting names are
        // case-sensitive, and new titles wait until the language is set again.
        mDialog->settingsChanged("", "language", "English");
        QCOMPARE(mDialog->tabBar()->tabButton(0)->text(), QString("系统设置"));
        mDialog->setLanguage("English");
        QCOMPARE(mDialog->tabBar()->tabButton(0)->text(), QString("System"));
    }

    void tabsShareTheBarByRatios()
    {
        CustomTabBar bar;
        // Gaps and tabs alternate, beginning and ending with a gap. The numbers add up to 600, the
        // width of the bar, so a unit is one pixel: tab 0 starts at 60, tab 1 at 60 + 72 + 64 =
        // 196.
        bar.setWidthRatios({ 60, 72, 64, 72, 64, 72, 64, 72, 60 });
        for (const QString name : { "A", "B", "C", "D" })
            bar.addTab(name);
        bar.resize(600, 40);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QList<QRect> tabs;
        for (int i = 0; i < 4; ++i)
            tabs << bar.tabButton(i)->geometry();
        QCOMPARE(tabs, (QList<QRect> { { 60, 0, 72, 40 }, { 196, 0, 72, 40 }, { 332, 0, 72, 40 }, { 468, 0, 72, 40 } }));
        QCOMPARE(bar.tabButton(0)->font().pixelSize(), GlobalFont::instance().getSuitablePixelSize(bar.font(), 30));
    }

    void tabsWithoutRatiosShareEvenly()
    {
        CustomTabBar bar;
        for (const QString name : { "A", "B", "C" })
            bar.addTab(name);
        bar.resize(100, 20);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // 100 / 3 gives whole widths of 33, so the third tab starts at 66 and the last pixel stays
        // unused.
        QCOMPARE(bar.tabButton(2)->geometry(), QRect(66, 0, 33, 20));
    }

    void tabsWithRatiosOfNothingShareEvenly()
    {
        CustomTabBar bar;
        // These add up to 0, which widths cannot be divided by, so the bar falls back to even
        // shares.
        bar.setWidthRatios({ 0, 0, 0, 0 });
        for (const QString name : { "A", "B", "C" })
            bar.addTab(name);
        bar.resize(100, 20);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QCOMPARE(bar.tabButton(0)->geometry(), QRect(0, 0, 33, 20));
        QCOMPARE(bar.tabButton(2)->geometry(), QRect(66, 0, 33, 20));
    }

    void tabsWithoutACompletePairAreNotPlaced()
    {
        CustomTabBar bar;
        // A unit is 400 / 40 = 10 pixels, so tab 0 gets x 100 and width 200. The third number is
        // the gap before tab 1, but no width follows it, so that tab's geometry is left alone,
        // even on a resize.
        bar.setWidthRatios({ 10, 20, 10 });
        bar.addTab("A");
        bar.addTab("B");
        bar.resize(400, 30);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QCOMPARE(bar.tabButton(0)->geometry(), QRect(100, 0, 200, 30));
        const QRect before = bar.tabButton(1)->geometry();
        bar.resize(800, 30);
        QCOMPARE(bar.tabButton(0)->geometry(), QRect(200, 0, 400, 30));
        QCOMPARE(bar.tabButton(1)->geometry(), before);
    }

    void onlyTheTitleBarMovesTheDialog()
    {
        mDialog->setScaleFactor(1.0);
        mDialog->move(100, 100);
        mDialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(mDialog.get()));
        const QPoint start = mDialog->pos();
        WindowPointer pointer(mDialog.get());
        // The pointer works in dialog coordinates, so points on child widgets are mapped first.
        const QPoint onTabBar = mDialog->tabBar()->mapTo(mDialog.get(), QPoint(5, 5));
        pointer.drag(onTabBar, { 30, 30 });
        const QPoint onPage = mDialog->stackedWidget()->mapTo(mDialog.get(), QPoint(100, 100));
        pointer.drag(onPage, { 30, 30 });
        QCOMPARE(mDialog->pos(), start);
        // The title bar is reached as the parent of the close button, so this breaks if the button
        // is renamed or wrapped in another widget.
        const QWidget* title = mDialog->findChild<QPushButton*>("closeButton")->parentWidget();
        pointer.drag(title->mapTo(mDialog.get(), QPoint(title->width() / 2, title->height() / 2)), { 30, 20 });
        QCOMPARE(mDialog->pos(), start + QPoint(30, 20));
    }

    void screenshot()
    {
        // True for an unset variable as well as for an empty one.
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("screenshots only on request");
        mDialog->setScaleFactor(1.0);
        mDialog->settingsChanged("", "Language", "Chinese");
        saveScreenshot(mDialog.get(), "TabWidgetS1M1");
    }
};

QTEST_MAIN(TestTabWidget)
#include "tst_tabwidget.moc"
