/*
 * Checks the connector's view by itself, without a device, a server or the connector around it.
 * The tests create a fresh view, feed it pages, languages, versions and progress through its
 * setters, and look up its children by object name to compare texts, layouts and fonts. In the
 * other direction they click buttons and check boxes and catch what the view reports through
 * attributeChanged. The order of calls matters for texts: setting a known language writes the
 * placeholders again, so versions and progress have to be set after it.
 */
#include "app/GlobalFont.h"
#include "connector/DeviceConnectorViewS1M1.h"
#include "support/Screenshot.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

namespace {

using Report = QList<QVariant>;

// Tries labels first, then buttons, which include check boxes. For an unknown name it returns a
// text naming it, so that the comparison fails with a readable message.
QString textOf(QWidget* view, const QString& objectName)
{
    if (auto* label = view->findChild<QLabel*>(objectName))
        return label->text();
    if (auto* button = view->findChild<QAbstractButton*>(objectName))
        return button->text();
    return "<missing " + objectName + ">";
}

// The view shown at the connector's default size (or another height) on a page.
bool showView(DeviceConnectorViewS1M1& view, int page, int height = 390)
{
    // The font sizes the tests expect are worked out from this font and the view's height.
    view.setFont(GlobalFont::instance().getFont());
    view.resize(510, height);
    view.setPage(page);
    view.show();
    // A hidden widget gets its resize event when it is shown, so sizes that follow the height are
    // to be read after this wait.
    return QTest::qWaitForWindowExposed(&view);
}

// Lists the stretch of each row from the top, empty rows included, so comparing the joined list
// checks the number of rows as well.
QStringList rowStretches(QGridLayout* layout)
{
    QStringList stretches;
    for (int row = 0; row < layout->rowCount(); ++row)
        stretches << QString::number(layout->rowStretch(row));
    return stretches;
}

} // namespace

class TestConnectorView : public QObject
{
    Q_OBJECT

private slots:
    void startsOnTheFirstPageInEnglish()
    {
        DeviceConnectorViewS1M1 view;
        QCOMPARE(view.currentPage(), 0);
        auto* stack = view.findChild<QStackedWidget*>("stackedWidget");
        QVERIFY(stack);
        QCOMPARE(stack->count(), 13);
        // The names count in hexadecimal: index 10 is PageA and index 12 is PageC.
        const QStringList pages { "Page0", "Page1", "Page2", "Page3", "Page4", "Page5", "Page6", "Page7", "Page8",
            "Page9", "PageA", "PageB", "PageC" };
        for (int index = 0; index < pages.size(); ++index)
            QCOMPARE(stack->widget(index)->objectName(), pages.at(index));
        QCOMPARE(textOf(&view, "Page0Label1"), QString("No device connected"));
        for (int index = 0; index < 13; ++index) {
            view.setPage(index);
            QCOMPARE(view.currentPage(), index);
        }
    }

    // The offer, network error and DFU failed grids each add up to 63 and share their split: the
    // offer's 13 + 5 + 1 make the 19 that opens the other two, and the 12 + 5 + 10 at the foot
    // make the 27 that closes the last. A change to one of them moves its lines against the
    // others.
    void pagesKeepTheirProportions_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("stretches");
        QTest::newRow("no device") << "gridLayout_2" << "9 3 12";
        QTest::newRow("checking") << "gridLayout_10" << "9 3 12";
        QTest::newRow("offer") << "gridLayout_9" << "13 5 1 5 5 7 12 5 10";
        QTest::newRow("network error") << "gridLayout_13" << "19 5 5 7 12 5 10";
        QTest::newRow("progress") << "gridLayout_18" << "25 10 6 1 4 10 40";
        QTest::newRow("dfu failed") << "gridLayout_19" << "19 5 5 7 27";
    }
    void pagesKeepTheirProportions()
    {
        QFETCH(QString, layout);
        QFETCH(QString, stretches);
        DeviceConnectorViewS1M1 view;
        auto* grid = view.findChild<QGridLayout*>(layout);
        QVERIFY(grid);
        QCOMPARE(rowStretches(grid).join(' '), stretches);
    }

    void progressPageKeepsANarrowRightColumn()
    {
        DeviceConnectorViewS1M1 view;
        auto* grid = view.findChild<QGridLayout*>("gridLayout_18");
        QCOMPARE(grid->columnCount(), 2);
        // The first row holds an item in the right column and none in the left.
        QVERIFY(grid->itemAtPosition(0, 1));
        QVERIFY(!grid->itemAtPosition(0, 0));
        auto* bar = view.findChild<QProgressBar*>("Page8ProgressBar");
        QCOMPARE(bar->minimum(), 0);
        // The range of 0 to 100 lets a percentage be set as it is. The bar shows no text of its
        // own; the labels of the page carry it.
        QCOMPARE(bar->maximum(), 100);
        QVERIFY(!bar->isTextVisible());
    }

    // The version and progress rows expect placeholders, such as V0.1.0, since no version or
    // progress has been set on the view.
    void setsEveryTextInBothLanguages_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        const QList<QStringList> table {
            { "Page0Label1", "No device connected", "无设备连接" },
            { "Page1Label1", "Connecting to device...", "设备连接中......" },
            { "Page2Label1", "Please install the driver", "请安装驱动" },
            { "Page3Label1", "Connection failed", "连接失败" },
            { "Page4Label1", "Multiple devices detected. Please disconnect extra devices.", "检测到多个设备，请断开不必要的设备" },
            { "Page5Label1", "Checking for updates......", "检查更新中......" },
            { "Page6Label1", "Available version : V0.1.0", "最新版本 : V0.1.0" },
            { "Page6Label2", "Current version : V0.0.0", "当前版本 : V0.0.0" },
            { "Page7Label1", "Network error", "网络错误" },
            { "Page8Label1", "ProgressText", "进度文本" },
            { "Page8Label2", "ProgressMessages", "进度信息" },
            { "Page9Label1", "Download failed.", "下载失败" },
            { "PageALabel1", "Download failed.", "下载失败" },
            { "PageBLabel", "DFU failed. Please restart the device and try again.", "固件升级失败，请重启设备重试升级" },
            { "PageCLabel", "DFU successful. Please restart the device.", "固件升级成功，请重启设备" },
            { "Page6PushButton1", "Cancel", "取消" },
            { "PageAPushButton1", "Cancel", "取消" },
            { "Page6PushButton2", "Update", "更新" },
            { "Page7PushButton2", "Retry", "重试" },
            { "Page9PushButton2", "Retry", "重试" },
            { "PageAPushButton2", "Retry", "重试" },
            { "PageBPushButton", "Ok", "确定" },
            { "PageCPushButton", "Ok", "确定" },
            { "Page6CheckBox", "Don't check for updates", "不再检查更新" },
            { "Page9CheckBox", "Don't check for updates", "不再检查更新" },
        };
        // The object name doubles as the row's name, so a failure points at the widget concerned.
        for (const QStringList& row : table)
            QTest::newRow(qPrintable(row.at(0))) << row.at(0) << row.at(1) << row.at(2);
    }
    void setsEveryTextInBothLanguages()
    {
        QFETCH(QString, objectName);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        DeviceConnectorViewS1M1 view;
        // Compared before any call to setLanguage(): a new view is already in English.
        QCOMPARE(textOf(&view, objectName), english);
        view.setLanguage("Chinese");
        QCOMPARE(textOf(&view, objectName), chinese);
        // An unknown language leaves the texts as they are, here Chinese, and does not fall back
        // to English.
        view.setLanguage("German");
        QCOMPARE(textOf(&view, objectName), chinese);
        view.setLanguage("English");
        QCOMPARE(textOf(&view, objectName), english);
    }

    // The suffix goes to an available version whose last part is not 0: 1.6.1 and 7 get it, 1.6.0
    // does not.
    void versionLinesCarryTheBetaSuffix_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("latest");
        QTest::addColumn<QString>("available");
        QTest::addColumn<QString>("installed");
        QTest::newRow("release") << "English" << "1.6.0" << "1.6.0" << "Available version : V1.6.0"
                                 << "Current version : V1.6.0";
        QTest::newRow("beta") << "English" << "1.6.0" << "1.6.1" << "Available version : V1.6.1 Beta"
                              << "Current version : V1.6.0";
        QTest::newRow("no dot") << "English" << "0" << "7" << "Available version : V7 Beta"
                                << "Current version : V0";
        QTest::newRow("chinese") << "Chinese" << "1.6.0" << "1.7.0" << "最新版本 : V1.7.0" << "当前版本 : V1.6.0";
    }
    void versionLinesCarryTheBetaSuffix()
    {
        QFETCH(QString, language);
        QFETCH(QString, current);
        QFETCH(QString, latest);
        DeviceConnectorViewS1M1 view;
        view.setLanguage(language);
        // The installed version comes first and the available one second, while the labels show
        // them the other way round. The call has to follow setLanguage(), which would overwrite
        // both lines.
        view.setVersion(current, latest);
        QTEST(textOf(&view, "Page6Label1"), "available");
        QTEST(textOf(&view, "Page6Label2"), "installed");
    }

    void languageBringsBackThePlaceholders()
    {
        DeviceConnectorViewS1M1 view;
        view.setVersion("1.6.0", "1.7.0");
        view.setProgressText("Downloading  5%");
        view.setProgressMessages("1 KB / 2 KB");
        // English is already set, yet the call still writes all the texts again and drops the
        // version and the progress.
        view.setLanguage("English");
        QCOMPARE(textOf(&view, "Page6Label1"), QString("Available version : V0.1.0"));
        QCOMPARE(textOf(&view, "Page8Label1"), QString("ProgressText"));
        QCOMPARE(textOf(&view, "Page8Label2"), QString("ProgressMessages"));

        // An unknown language changes nothing, and versions wait for a known one.
        view.setLanguage("Klingon");
        // While the language is unknown, setVersion() writes nothing, so the placeholder from
        // before stays.
        view.setVersion("1.6.0", "1.7.0");
        QCOMPARE(textOf(&view, "Page6Label1"), QString("Available version : V0.1.0"));
        view.setLanguage("Chinese");
        // The version given under the unknown language is not made up for later; it has to be set
        // again.
        view.setVersion("1.6.0", "1.7.0");
        QCOMPARE(textOf(&view, "Page6Label1"), QString("最新版本 : V1.7.0"));
    }

    // The setters fill the progress page although the view is still on page 0, so the connector
    // may prepare it before showing it.
    void progressOperationsFillPageEight()
    {
        DeviceConnectorViewS1M1 view;
        view.setProgressValue(57);
        view.setProgressText("Downloading  57%");
        view.setProgressMessages("1.0 MB / 2.0 MB  ( 1.0 MB/s )");
        QCOMPARE(view.findChild<QProgressBar*>("Page8ProgressBar")->value(), 57);
        QCOMPARE(textOf(&view, "Page8Label1"), QString("Downloading  57%"));
        QCOMPARE(textOf(&view, "Page8Label2"), QString("1.0 MB / 2.0 MB  ( 1.0 MB/s )"));
    }

    // The reported page name tells apart equal values from different pages. Ok on the two DFU
    // pages reports "Cancel", the same value as the cancel buttons.
    void buttonsReportTheUsersChoice_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("value");
        QTest::newRow("offer cancel") << 6 << "Page6PushButton1" << "Page6" << "Cancel";
        QTest::newRow("offer update") << 6 << "Page6PushButton2" << "Page6" << "UpdateSoftware";
        QTest::newRow("network cancel") << 7 << "Page7PushButton1" << "Page7" << "Cancel";
        QTest::newRow("network retry") << 7 << "Page7PushButton2" << "Page7" << "RetryFetch";
        QTest::newRow("software cancel") << 9 << "Page9PushButton1" << "Page9" << "Cancel";
        QTest::newRow("software retry") << 9 << "Page9PushButton2" << "Page9" << "RetryDownloadSoftware";
        QTest::newRow("firmware cancel") << 10 << "PageAPushButton1" << "PageA" << "Cancel";
        QTest::newRow("firmware retry") << 10 << "PageAPushButton2" << "PageA" << "RetryDownloadFirmware";
        QTest::newRow("dfu failed ok") << 11 << "PageBPushButton" << "PageB" << "Cancel";
        QTest::newRow("dfu done ok") << 12 << "PageCPushButton" << "PageC" << "Cancel";
    }
    void buttonsReportTheUsersChoice()
    {
        QFETCH(int, page);
        QFETCH(QString, button);
        DeviceConnectorViewS1M1 view;
        // The mouse click needs the button visible, so its page has to be the one on show.
        QVERIFY(showView(view, page));
        // Connected after the view is shown, so that the count covers the click alone.
        QSignalSpy reports(&view, &DeviceConnectorViewBase::attributeChanged);
        auto* pushButton = view.findChild<QPushButton*>(button);
        QVERIFY(pushButton && pushButton->isVisible());
        QTest::mouseClick(pushButton, Qt::LeftButton);
        QCOMPARE(reports.size(), 1);
        QFETCH(QString, objectName);
        QFETCH(QString, value);
        QCOMPARE(reports.at(0), (Report { objectName, "Update", value }));
    }

    // The wording is negative: ticking the box reports AutoCheckOFF, and clearing it reports
    // AutoCheckON. Each click reports at once, without a button having to confirm it.
    void checkBoxesReportAtOnceAndIndependently_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("objectName");
        QTest::newRow("offer") << 6 << "Page6CheckBox" << "Page6";
        QTest::newRow("network error") << 7 << "Page7CheckBox" << "Page7";
        QTest::newRow("download failed") << 9 << "Page9CheckBox" << "Page9";
    }
    void checkBoxesReportAtOnceAndIndependently()
    {
        QFETCH(int, page);
        QFETCH(QString, box);
        QFETCH(QString, objectName);
        DeviceConnectorViewS1M1 view;
        QVERIFY(showView(view, page));
        QSignalSpy reports(&view, &DeviceConnectorViewBase::attributeChanged);
        auto* checkBox = view.findChild<QCheckBox*>(box);
        QVERIFY(!checkBox->isChecked());
        checkBox->click();
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.at(0), (Report { objectName, "Update", "AutoCheckOFF" }));
        checkBox->click();
        QCOMPARE(reports.size(), 2);
        QCOMPARE(reports.at(1), (Report { objectName, "Update", "AutoCheckON" }));
        // Two clicks have left the box clear again, so no box of the view may be ticked here, this
        // one included.
        for (QCheckBox* other : view.findChildren<QCheckBox*>())
            QVERIFY(!other->isChecked());
    }

    // The spacing is a fiftieth of the height and the indicator a twentieth: 390 gives 7.8 and
    // 19.5, and 30 gives 0.6 and 1.5. The fractions have to survive into the style sheet.
    void fontsFollowTheHeight_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<QString>("indicator");
        QTest::newRow("390") << 390 << "7.8" << "19.5";
        QTest::newRow("200") << 200 << "4" << "10";
        QTest::newRow("tiny") << 30 << "0.6" << "1.5";
    }
    void fontsFollowTheHeight()
    {
        QFETCH(int, height);
        DeviceConnectorViewS1M1 view;
        QVERIFY(showView(view, 0, height));
        // The height is divided in whole numbers: 390 gives 32, 200 gives 16 and 30 gives 2.
        const int fitted = GlobalFont::instance().getSuitablePointSize(GlobalFont::instance().getFont(), height / 12);
        QCOMPARE(view.findChild<QLabel*>("Page0Label1")->font().pointSize(), fitted);
        // This button is on page 6 while page 0 is shown: hidden pages are fitted too.
        QCOMPARE(view.findChild<QPushButton*>("Page6PushButton2")->font().pointSize(), fitted);
        // Four points less, but a detail line is not set under 7 points
        // where the text around it is larger.
        const int smaller = std::min(fitted, std::max(fitted - 4, 7));
        QCOMPARE(view.findChild<QLabel*>("Page6Label2")->font().pointSize(), smaller);
        QCOMPARE(view.findChild<QCheckBox*>("Page7CheckBox")->font().pointSize(), smaller);
        const QString sheet = view.findChild<QCheckBox*>("Page9CheckBox")->styleSheet();
        QFETCH(QString, spacing);
        QFETCH(QString, indicator);
        QVERIFY2(sheet.contains("spacing: " + spacing + "px;"), qPrintable(sheet));
        QVERIFY2(sheet.contains("width: " + indicator + "px;"), qPrintable(sheet));
        QVERIFY(sheet.contains("color: rgb(255, 255, 255)"));
    }

    void longLinesShowWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("objectName");
        QTest::newRow("several devices") << "English" << "Page4Label1";
        QTest::newRow("dfu failed") << "English" << "PageBLabel";
        QTest::newRow("dfu failed chinese") << "Chinese" << "PageBLabel";
    }
    void longLinesShowWhole()
    {
        QFETCH(QString, language);
        QFETCH(QString, objectName);
        DeviceConnectorViewS1M1 view;
        QVERIFY(showView(view, 0));
        // Set after the view is shown, so the new text has to be fitted to a width that is already
        // in effect.
        view.setLanguage(language);
        auto* label = view.findChild<QLabel*>(objectName);
        // Measured as a single line in the label's own font, against the 510 pixels of the view.
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= view.width());
        // A short line keeps the size fitted to the height.
        QCOMPARE(view.findChild<QLabel*>("Page0Label1")->font().pointSize(),
            GlobalFont::instance().getSuitablePointSize(GlobalFont::instance().getFont(), 390 / 12));
        // A text set while running is fitted as well, not just those that come with the language.
        view.setProgressText("Downloading  100% of a very long file name that runs on and on");
        auto* progress = view.findChild<QLabel*>("Page8Label1");
        QVERIFY(QFontMetrics(progress->font()).horizontalAdvance(progress->text()) <= view.width());
    }

    void screenshots()
    {
        // Without a directory for the pictures the test is skipped, so ordinary runs do not depend
        // on it.
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("QUORVIX_SCREENSHOT_DIR is not set");
        for (const QString language : { "English", "Chinese" }) {
            QWidget frame;
            frame.setStyleSheet("background-color: rgb(31, 31, 31);");
            frame.resize(510, 390);
            auto* layout = new QVBoxLayout(&frame);
            layout->setContentsMargins(0, 0, 0, 0);
            // Adding the view to the layout makes it a child of the frame, which deletes it at the
            // end of each round.
            auto* view = new DeviceConnectorViewS1M1;
            layout->addWidget(view);
            view->setLanguage(language);
            view->setFont(GlobalFont::instance().getFont());
            // Follows setLanguage(), which would bring back the placeholders. The last part of
            // 1.7.1 is not 0, so the picture shows the Beta suffix too.
            view->setVersion("1.6.0", "1.7.1");
            frame.show();
            QVERIFY(QTest::qWaitForWindowExposed(&frame));
            for (int page = 0; page < 13; ++page) {
                view->setPage(page);
                // The progress page would otherwise be pictured with its placeholder texts.
                if (page == 8) {
                    view->setProgressText(language == "English" ? "Downloading  42%" : "下载中  42%");
                    view->setProgressValue(42);
                    view->setProgressMessages("4.2 MB / 10.0 MB  ( 1.3 MB/s )");
                }
                // An empty result means that no picture was saved, and fails the test. Language
                // and page go into the name, as in connectorview-English-page8, so the pictures do
                // not overwrite one another.
                QVERIFY(!saveScreenshot(&frame, QString("connectorview-%1-page%2").arg(language).arg(page)).isEmpty());
            }
        }
    }
};

// Widgets need a QApplication, which this macro creates. The moc file is included below because
// the class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(TestConnectorView)
#include "tst_connectorview.moc"
