/*
 * Checks the four settings pages against one shared contract and against a table of their texts in
 * English and Chinese. makePage turns a kind from the data tables into a page, notify plays the
 * part of the settings subject, and textOf reads back what a widget shows. Most tests build a new
 * page per row, so no language or font carries over. The last test draws pages for viewing and
 * runs only when an environment variable asks for it.
 */
#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "settings/R74_PrivateWidget7.h"
#include "settings/WidgetAbout1.h"
#include "settings/WidgetAudio1.h"
#include "settings/WidgetSytem1.h"
#include "support/Screenshot.h"
#include "update/UpdateManifest.h"
#include "update/UpdaterSoftware.h"
#include "update/UpdaterWorkerThread.h"
#include "widgets/controls/ComboBoxS1M3.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// A kind that matches none of the three names gives the About page, so a misspelt kind in a table
// fails in the comparisons and not here.
std::unique_ptr<SettingsPage> makePage(const QString& kind)
{
    if (kind == "Device")
        return std::make_unique<R74_PrivateWidget7>();
    if (kind == "System")
        return std::make_unique<WidgetSytem1>();
    if (kind == "Audio")
        return std::make_unique<WidgetAudio1>();
    return std::make_unique<WidgetAbout1>();
}

// The text of a label or button, or of item `item` of a list.
QString textOf(QWidget* page, const QString& name, int item)
{
    // Failures come back as marker texts in angle brackets, so a missing widget shows up in the
    // comparison's output instead of crashing the test.
    QWidget* widget = page->findChild<QWidget*>(name);
    if (!widget)
        return "<no " + name + ">";
    // The item number matters for lists alone; labels and buttons ignore it, and their rows pass
    // -1. An index beyond the list's end gives an empty text.
    if (auto* box = qobject_cast<QComboBox*>(widget))
        return box->itemText(item);
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    return "<no text>";
}

// Calls the page directly, so a test can switch languages without registering the page or storing
// anything in the settings.
void notify(SettingsPage* page, const QString& language)
{
    page->settingsChanged(QString(), "Language", language);
}

} // namespace

class TestSettingsPages : public QObject
{
    Q_OBJECT

private:
    // One row of a page's text table; item -1 for a label or button.
    static void addText(const char* page, const char* name, int item, const char* english, const char* chinese)
    {
        // The row name must tell the rows apart in the output: "Device label1" for a label,
        // "Device comboBox2.0" for the first item of a list.
        const QString row = item < 0 ? QString("%1 %2").arg(page, name) : QString("%1 %2.%3").arg(page, name).arg(item);
        QTest::newRow(qPrintable(row)) << page << name << item << QString(english) << QString(chinese);
    }

private slots:
    void initTestCase()
    {
        AppSettingsSubject::instance();
    }
    void cleanupTestCase()
    {
        // Runs once after the last test, while the application object still exists, so the worker
        // does not outlive it.
        UpdaterWorkerThread::shutdown();
    }

    void pagesShareOneContract_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("rows");
        QTest::newRow("device") << "Device" << "R74_PrivateWidget7" << 9;
        QTest::newRow("system") << "System" << "WidgetSytem1" << 6;
        QTest::newRow("audio") << "Audio" << "WidgetAudio1" << 3;
        QTest::newRow("about") << "About" << "WidgetAbout1" << 5;
    }
    void pagesShareOneContract()
    {
        QFETCH(QString, kind);
        QFETCH(QString, className);
        QFETCH(int, rows);
        std::unique_ptr<SettingsPage> page = makePage(kind);
        QCOMPARE(page->objectName(), className);
        QCOMPARE(page->itemCount(), rows);
        QCOMPARE(page->styleSheet(), QString("color:white"));
        auto* column = page->findChild<QVBoxLayout*>("verticalLayout");
        QVERIFY(column);
        // Rows and the gaps between them alternate in the layout, with no gap after the last row.
        // Nine rows therefore need 9 + 8 = 17 entries.
        QCOMPARE(column->count(), 2 * rows - 1);
        for (int i = 0; i < column->count(); ++i)
            QCOMPARE(column->stretch(i), 1);
        // Row numbers start at 1 and rows take the even positions, so widget3 has to sit at index
        // 4. Inserting a row means renumbering the widgets that follow it.
        for (int number = 1; number <= rows; ++number)
            QCOMPARE(column->itemAt(2 * (number - 1))->widget()->objectName(), QString("widget%1").arg(number));

        page->setName("SettingsX");
        // Until now the object name was the class name, so this shows that setName replaces it and
        // also sets the observer name.
        QCOMPARE(page->objectName(), QString("SettingsX"));
        QCOMPARE(page->observerName(), QString("SettingsX"));

        // The font is fitted to the page's height at every resize.
        QFont font = GlobalFont::instance().getFont();
        page->setFont(font);
        page->resize(700, 600);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        // The page height 600 times 0.053 is 31.8, cut to 31. That is the height handed to
        // GlobalFont, which picks the point size, so the expected value follows whichever font is
        // installed.
        const int expected = GlobalFont::instance().getSuitablePointSize(font, int(600 * 0.053));
        QCOMPARE(page->pageFont().pointSize(), expected);
        QCOMPARE(page->findChild<QLabel*>("label1")->font().pointSize(), expected);
        // The rows share the height equally with the gaps between them.
        const int rowHeight = page->findChild<QWidget*>("widget1")->height();
        // One pixel of difference is allowed because the height seldom divides evenly: the Device
        // page splits 600 pixels among 17 entries, and the layout has to hand out the remainder
        // somewhere.
        QVERIFY(qAbs(page->findChild<QWidget*>(QString("widget%1").arg(rows))->height() - rowHeight) <= 1);
    }

    void textsInBothLanguages_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        addText("Device", "label1", -1, "Bluetooth", "蓝牙");
        addText("Device", "label2", -1, "Brightness", "亮度调节");
        addText("Device", "comboBox2", 0, "Dim", "低");
        addText("Device", "comboBox2", 1, "Normal", "中");
        addText("Device", "comboBox2", 2, "Bright", "高");
        addText("Device", "label3", -1, "OTG port power setting", "OTG接口电源设置");
        addText("Device", "comboBox3", 0, "Discharge", "放电");
        addText("Device", "comboBox3", 1, "Off", "关闭");
        addText("Device", "label4", -1, "USB-C port power setting", "USB-C接口电源设置");
        addText("Device", "comboBox4", 0, "Charge", "充电");
        addText("Device", "comboBox4", 1, "Discharge", "放电");
        addText("Device", "comboBox4", 2, "Off", "关闭");
        addText("Device", "label5", -1, "Mode select", "模式选择");
        addText("Device", "comboBox5", 0, "Mobile mode", "移动端模式");
        addText("Device", "comboBox5", 1, "Live streaming mode", "PC直播模式");
        addText("Device", "comboBox5", 2, "Easy mode", "简易模式");
        addText("Device", "comboBox5", 3, "Pro audio mode", "专业录音模式");
        addText("Device", "label6", -1, "Auto Power On/Off", "自动开关机");
        addText("Device", "label7", -1, "Reset to factory default", "恢复设备出厂设置");
        addText("Device", "button7", -1, "Reset", "恢复出厂");
        addText("Device", "label8", -1, "Main button single-click customization", "主按键单击自定义功能");
        addText("Device", "label9", -1, "Main button double-click customization", "主按键双击自定义功能");
        // Both main button lists offer these functions, and the position in the table is the item
        // index. "No function" is the last entry, index 13, so inserting a function earlier would
        // shift the indices after it.
        const char* const functions[][2] = { { "Battery Level", "查看电量" }, { "Mute IN1&2", "输入1和2 静音" },
            { "Mute HP Out", "耳机输出静音" }, { "Mute OTG Out", "OTG输出静音" },
            { "Toggle User 1/2", "用户配置1/2 切换" }, { "Chat/Vocal scene", "聊天/唱歌 切换" },
            { "Brightness", "亮度调节" }, { "OTG power setting", "OTG放电开关" },
            { "USB power setting", "USB充放电设置" }, { "Mobile/Live/Pro mode", "模式切换" },
            { "IN1 48V On/Off", "输入1 48V开关" }, { "IN2 48V On/Off", "输入2 48V开关" },
            { "IN1&2 48V On/Off", "输入1和2 48V开关" }, { "No function", "无功能" } };
        // The bound is written out and has to grow with the table, or new entries go untested.
        for (int i = 0; i < 14; ++i) {
            addText("Device", "comboBox8", i, functions[i][0], functions[i][1]);
            addText("Device", "comboBox9", i, functions[i][0], functions[i][1]);
        }
        addText("System", "label1", -1, "Language", "语言选择");
        addText("System", "label2", -1, "UI Scale", "界面比例");
        addText("System", "label3", -1, "Follow system UI scaling", "界面比例跟随系统");
        addText("System", "label4", -1, "Auto save workspace", "自动保存工作区");
        addText("System", "label5", -1, "Launch at startup", "开机自启动");
        addText("System", "label6", -1, "Auto check for updates", "自动检查更新");
        // Language names and percentages read the same in both languages, so these rows prove that
        // a language change leaves such items alone.
        addText("System", "comboBox1", 1, "简体中文", "简体中文");
        addText("System", "comboBox2", 1, "100%", "100%");
        addText("Audio", "label1", -1, "Sample Rate", "采样率");
        addText("Audio", "label2", -1, "Buffer Size", "缓冲区大小");
        addText("Audio", "label3", -1, "Safe mode", "安全模式");
        addText("About", "label1", -1, "Model", "设备型号");
        addText("About", "label2", -1, "Hardware version", "设备硬件版本");
        addText("About", "label3", -1, "Firmware version", "设备固件版本");
        addText("About", "label4", -1, "Software version", "设备软件版本");
        addText("About", "label5", -1, "Official website", "访问官网");
    }
    void textsInBothLanguages()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(int, item);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        std::unique_ptr<SettingsPage> page = makePage(kind);
        // Chinese comes first because a new page already shows English. The later comparison with
        // the English text then proves a real switch back and not just the starting state.
        notify(page.get(), "Chinese");
        QCOMPARE(textOf(page.get(), name, item), chinese);
        // Any other language leaves the texts as they are.
        notify(page.get(), "Klingon");
        QCOMPARE(textOf(page.get(), name, item), chinese);
        notify(page.get(), "English");
        QCOMPARE(textOf(page.get(), name, item), english);
        // Other notifications are not about texts.
        page->settingsChanged(QString(), "ScaleFactor", "Chinese");
        QCOMPARE(textOf(page.get(), name, item), english);
    }

    // Some texts differ before the first language notification. label3 starts as "Reverse charging
    // via OTG port" and becomes "OTG port power setting" once English is announced, so the two
    // sets of texts must not be merged.
    void deviceLabelsBeforeTheFirstLanguage()
    {
        R74_PrivateWidget7 page;
        const QStringList expected { "Bluetooth", "Brightness", "Reverse charging via OTG port",
            "USB-C interface charging settings", "Mode select", "Auto power-off", "Reset to factory default",
            "Main button single-click customization", "Main button double-click customization" };
        for (int number = 1; number <= 9; ++number)
            QCOMPARE(textOf(&page, QString("label%1").arg(number), -1), expected.at(number - 1));
        QCOMPARE(textOf(&page, "button7", -1), QString("Reset"));
        // The function lists hold bare numbers until a language arrives, and the last item of the
        // USB-C list reads "Disabled" where English later says "Off".
        QCOMPARE(textOf(&page, "comboBox8", 13), QString("13"));
        QCOMPARE(textOf(&page, "comboBox4", 2), QString("Disabled"));
    }

    void iconsAreOurDrawings()
    {
        for (const char* name : { "blueTooth", "luminance", "otg", "usb", "mode", "autoPoweroff", "reset",
                 "MainButtonSingle", "MainButtonDouble", "switchOn", "switchOff", "language", "interfaceRatio",
                 "followSystem", "work", "autoStart", "autoUpdate", "sample", "bufferSize", "safe" }) {
            const QImage image(QString(":/Icon/%1.svg").arg(name));
            // A null image means that the resource is missing or that Qt found no image plugin
            // able to read SVG. The icon's name is printed, as the loop would not reveal it
            // otherwise.
            QVERIFY2(!image.isNull(), name);
        }
    }

    void contactSheets()
    {
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("screenshots only on request");
        // The manifest offers 1.7.0 while the current version is set to 1.6.1 below, so the pages
        // are drawn with a newer version on offer.
        UpdateManifest::replace(QJsonObject { { "Software",
            QJsonObject { { "Win", QJsonObject { { "Version", "1.7.0" } } } } } });
        if (UpdaterSoftware* software = UpdaterSoftware::instance())
            software->setCurrentVersion("1.6.1");
        for (const QString language : { "English", "Chinese" }) {
            QList<ScreenshotItem> items;
            // The hosts own the pages, and the items merely point to them. The vector lives for
            // one language, so its widgets last until that sheet is saved and are then destroyed.
            std::vector<std::unique_ptr<QWidget>> hosts;
            for (const QString kind : { "System", "Device", "Audio", "About" }) {
                // Each page in a stand-in of its scroll area, which gives a
                // page of more than six rows more room than it shows.
                hosts.push_back(std::make_unique<QWidget>());
                QWidget* host = hosts.back().get();
                const int hostHeight = 500;
                host->resize(760, hostHeight);
                // Ownership passes from the smart pointer to the host through setParent. Keeping
                // both owners would delete the page twice.
                SettingsPage* page = makePage(kind).release();
                page->setParent(host);
                // A plain QWidget subclass does not paint a style sheet background unless this
                // attribute is set.
                page->setAttribute(Qt::WA_StyledBackground);
                // This replaces the page's own style sheet, so the white text colour has to be
                // repeated.
                page->setStyleSheet("color:white; background: #161616;");
                page->setFont(GlobalFont::instance().getFont());
                // The casts find out which page this is and give it sample values, as lists and
                // switches would otherwise show their initial state.
                if (auto* audio = qobject_cast<WidgetAudio1*>(page)) {
                    audio->setSampleRateList({ 44100, 48000, 96000 }, 48000);
                    audio->setBufferSizeList({ 64, 128, 256 }, 128);
                    audio->setSafeMode(true);
                }
                if (auto* system = qobject_cast<WidgetSytem1*>(page)) {
                    system->setLanguage(language);
                    system->setScaleFactor(1.5f);
                    system->setFollowSystemScale(true);
                    system->setAutoCheckForUpdates(true);
                }
                if (auto* device = qobject_cast<R74_PrivateWidget7*>(page)) {
                    device->setBluetooth(true);
                    device->setOtgDirection(true);
                    device->setUsbCCharging("Disabled");
                    device->setDisplayMode("Live streaming mode");
                    device->setMainButtonSingle(5);
                    device->setMainButtonDouble(13);
                }
                notify(page, language);
                const int count = page->itemCount();
                // Each row beyond six adds 15 percent of the host's height. The nine Device rows
                // give 500 * 1.45 = 725 pixels, while the six System rows keep 500.
                page->setGeometry(0, 0, 760, count > 6 ? int(hostHeight * (1 + 0.15 * (count - 6))) : hostHeight);
                host->show();
                items << ScreenshotItem { kind, page };
            }
            // Saved inside the language loop, while the hosts and their pages still exist; an
            // empty result counts as a failure.
            QVERIFY(!saveContactSheet(items, "SettingsPages-" + language, 2).isEmpty());
        }
    }
};

QTEST_MAIN(TestSettingsPages)
#include "tst_settingspages.moc"
