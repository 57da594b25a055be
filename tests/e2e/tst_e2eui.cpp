#include "QuorvixRun.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

// The real program driven as a user drives it, through the simulator's input
// face: the settings pages and what they change on the device, the
// workspaces of a page, and modal boxes open when the device goes away.
// Each case is one program run with several checks, the runs being the cost.
class TestE2eUi : public QObject
{
    Q_OBJECT

private:
    static constexpr int kLong = QuorvixRun::LongWaitMs;
    static constexpr const char* kAuthenticated = QuorvixRun::AuthenticatedReport;

    static constexpr char kWindow[] = "MainWindow_R74";
    static constexpr char kSettings[] = "Settings";
    static constexpr char kLiveHead[] = "MainWindow_R74/PageLive/FieldHead";
    static constexpr char kProHead[] = "MainWindow_R74/PageProf/FieldHead";
    static constexpr char kModeList[] = "Settings/SettingsDevice/comboBox5";

    // ---- input and queries through the face ----

    static QStringList answer(QuorvixRun& run, const QByteArray& request)
    {
        const auto lines = run.control().request(request);
        if (!lines)
            qWarning().noquote() << "request" << request << "->" << run.control().lastError();
        return lines.value_or(QStringList());
    }
    static bool input(QuorvixRun& run, const QByteArray& request)
    {
        if (run.control().request(request))
            return true;
        qWarning().noquote() << "request" << request << "->" << run.control().lastError();
        return false;
    }
    static bool click(QuorvixRun& run, const QString& path) { return input(run, "click " + path.toUtf8()); }
    static bool key(QuorvixRun& run, const QString& path, const char* name)
    {
        return input(run, "key " + path.toUtf8() + ' ' + name);
    }
    static QStringList texts(QuorvixRun& run, const QString& path) { return answer(run, "texts " + path.toUtf8()); }
    static QString property(QuorvixRun& run, const QString& path, const char* name)
    {
        return answer(run, "property " + path.toUtf8() + ' ' + name).value(0);
    }
    // A field of the widget line: 0 class, 1 visible, 2 enabled, 3 text, 4 checked.
    static QString widgetField(QuorvixRun& run, const QString& path, int field)
    {
        return answer(run, "widget " + path.toUtf8()).value(0).split('\t').value(field);
    }
    static bool isChecked(QuorvixRun& run, const QString& path) { return widgetField(run, path, 4) == "1"; }
    // The object names of the visible top-level widgets; the active modal one first.
    static QStringList windowNames(QuorvixRun& run)
    {
        QStringList names;
        for (const QString& line : answer(run, "windows"))
            names.append(line.section('\t', 0, 0));
        return names;
    }
    static bool modalShown(QuorvixRun& run) { return answer(run, "windows").value(0).endsWith("\tmodal"); }
    // Closes a dialog of the window by Escape, as a user does once done
    // with it.
    static void closeWindow(QuorvixRun& run, const QString& name)
    {
        QVERIFY(key(run, name, "Escape"));
        QTRY_VERIFY_WITH_TIMEOUT(!windowNames(run).contains(name), kLong);
    }
    static int currentIndex(QuorvixRun& run, const QString& path)
    {
        bool ok = false;
        const int index = property(run, path, "currentIndex").toInt(&ok);
        return ok ? index : -1;
    }
    // Steps a list box to the item as a user does with the arrow keys: each
    // step is a choice of its own, as in the box.
    static bool chooseIndex(QuorvixRun& run, const QString& path, int index)
    {
        for (int step = 0; step < 64; ++step) {
            const int current = currentIndex(run, path);
            if (current < 0)
                return false;
            if (current == index)
                return true;
            if (!key(run, path, current < index ? "Down" : "Up"))
                return false;
            // The key is answered at once; its effect shows in a later query.
            if (!waitUntil([&] { return currentIndex(run, path) != current; }))
                return false;
        }
        return false;
    }

    template <typename Condition>
    static bool waitUntil(Condition condition)
    {
        QDeadlineTimer deadline(kLong);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QTest::qWait(50);
        }
        return true;
    }

    // Starts the program with the device in mode 2, which opens the Live page.
    static bool startOnLivePage(QuorvixRun& run, const char* language)
    {
        run.setScenario(R"({ "devices": [ { "mode": 2 } ] })");
        run.setSetting("Language", language);
        // The window still builds its pages after the first heartbeat; an
        // input the busy window cannot take in time is refused, a query
        // can be asked again.
        return run.start() && run.waitForAuthenticated()
            && QuorvixRun::waitSlowly([&run] { return run.isShown(kLiveHead); });
    }


    static QString report(int id, int value) { return QString("0x%1 %2").arg(id, 4, 16, QChar('0')).arg(value); }

    static QStringList missing(const QStringList& wanted, const QStringList& present)
    {
        QStringList absent;
        for (const QString& text : wanted) {
            if (!present.contains(text))
                absent.append(text);
        }
        return absent;
    }

    static void stopCleanly(QuorvixRun& run)
    {
        const int exitCode = run.stop();
        const QStringList faults = run.faultReports();
        if (!faults.isEmpty())
            qWarning().noquote() << run.standardError().right(20000);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        QCOMPARE(exitCode, 0);
    }

    static QStringList sorted(QStringList texts)
    {
        texts.sort();
        return texts;
    }

    // The settings dialog's tabs and, for each, a label it shows in Chinese.
    struct Tab {
        const char* name;
        const char* chinese;
    };
    static constexpr Tab kTabs[] = {
        { "TabDevice", "蓝牙" },
        { "TabASIO", "采样率" },
        { "TabAbout", "设备型号" },
        { "TabSystem", "语言选择" },
    };

    // The texts of each settings tab and of the page, the tabs shown in turn
    // (the System tab last).
    static QList<QStringList> shownTexts(QuorvixRun& run)
    {
        QList<QStringList> shown { sorted(texts(run, kWindow)) };
        for (const Tab& tab : kTabs) {
            const QString button = QString(kSettings) + '/' + tab.name;
            // The click is given after its answer: the tab checked says it was.
            if (!click(run, button) || !waitUntil([&] { return isChecked(run, button); }))
                return {};
            shown.append(sorted(texts(run, kSettings)));
        }
        return shown;
    }

    // Chinese and back: the page and every settings tab say everything in
    // Chinese, then exactly what they said before.
    static void checkLanguageRelabels(QuorvixRun& run)
    {
        const QString language = QString(kSettings) + "/SettingsSystem/comboBox1";
        const QStringList englishSystem = texts(run, kSettings);
        QCOMPARE(missing({ "Language", "UI Scale", "Launch at startup", "System", "Device", "About" }, englishSystem),
            QStringList());
        QVERIFY(texts(run, kWindow).contains("Workspace"));
        QVERIFY(run.picture(kSettings, "settings-system-en"));
        const QList<QStringList> english = shownTexts(run);
        QCOMPARE(english.size(), 5);

        QVERIFY(chooseIndex(run, language, 1));
        QTRY_VERIFY_WITH_TIMEOUT(texts(run, kSettings).contains("语言选择"), kLong);
        const QStringList chineseSystem = texts(run, kSettings);
        QCOMPARE(missing({ "语言选择", "界面比例", "开机自启动", "系统设置", "设备设置", "关于" }, chineseSystem),
            QStringList());
        for (const char* word : { "Language", "UI Scale", "Launch at startup", "System", "Device", "About" })
            QVERIFY2(!chineseSystem.contains(word), word);
        QTRY_VERIFY_WITH_TIMEOUT(texts(run, kWindow).contains("工作区"), kLong);
        QVERIFY(!texts(run, kWindow).contains("Workspace"));
        QTRY_COMPARE_WITH_TIMEOUT(run.setting("Language").toString(), QString("Chinese"), kLong);
        QVERIFY(run.picture(kSettings, "settings-system-zh"));
        QVERIFY(run.picture(kWindow, "live-page-zh"));
        for (const Tab& tab : kTabs) {
            QVERIFY(click(run, QString(kSettings) + '/' + tab.name));
            QTRY_VERIFY2_WITH_TIMEOUT(texts(run, kSettings).contains(tab.chinese), tab.name, kLong);
            QVERIFY(run.picture(kSettings, QString("settings-%1-zh").arg(tab.name)));
        }

        QVERIFY(chooseIndex(run, language, 0));
        QTRY_VERIFY_WITH_TIMEOUT(texts(run, kSettings).contains("Language"), kLong);
        QTRY_COMPARE_WITH_TIMEOUT(shownTexts(run), english, kLong);
    }

    // Another scale gives the window and the dialog other sizes at once.
    static void checkScaleLaysOut(QuorvixRun& run)
    {
        const QString scale = QString(kSettings) + "/SettingsSystem/comboBox2";
        const QString windowWidth = property(run, kWindow, "width");
        const QString dialogWidth = property(run, kSettings, "width");
        const QString factor = run.setting("ScaleFactor").toString();
        const int index = currentIndex(run, scale);
        QVERIFY(index >= 0);
        QVERIFY(chooseIndex(run, scale, index > 0 ? index - 1 : index + 1));
        QTRY_VERIFY_WITH_TIMEOUT(property(run, kWindow, "width") != windowWidth, kLong);
        QTRY_VERIFY_WITH_TIMEOUT(property(run, kSettings, "width") != dialogWidth, kLong);
        QTRY_VERIFY_WITH_TIMEOUT(run.setting("ScaleFactor").toString() != factor, kLong);
    }

    // Start at logon writes and removes the session's autostart entry;
    // auto-save is kept in the settings.
    static void checkLogonAndAutoSave(QuorvixRun& run)
    {
        const QString page = QString(kSettings) + "/SettingsSystem/";
        const QString entry = run.filePath("root/config/autostart/Quorvix.desktop");
        const bool atLogon = isChecked(run, page + "button5");
        QCOMPARE(QFile::exists(entry), atLogon);
        for (bool on : { !atLogon, atLogon }) {
            QVERIFY(click(run, page + "button5"));
            QTRY_COMPARE_WITH_TIMEOUT(QFile::exists(entry), on, kLong);
            QTRY_COMPARE_WITH_TIMEOUT(run.setting("AutoStartOnBoot").toBool(), on, kLong);
        }

        const bool autoSave = isChecked(run, page + "button4");
        for (bool on : { !autoSave, autoSave }) {
            QVERIFY(click(run, page + "button4"));
            QTRY_COMPARE_WITH_TIMEOUT(run.setting("AutoSaveWorkspace").toBool(), on, kLong);
        }
    }

    // Every list and switch of the Device page reaches the device as its report.
    static void checkDevicePage(QuorvixRun& run)
    {
        const QString page = QString(kSettings) + "/SettingsDevice/";
        QVERIFY(click(run, QString(kSettings) + "/TabDevice"));
        QTRY_VERIFY_WITH_TIMEOUT(isChecked(run, QString(kSettings) + "/TabDevice"), kLong);
        QVERIFY(run.picture(kSettings, "settings-device-en"));

        struct List {
            const char* box;
            int id;
            QList<int> valueOfItem;
        };
        const QList<int> functions { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 };
        const List lists[] = {
            { "comboBox2", 0x1104, { 0, 1, 2 } }, // brightness
            { "comboBox3", 0x111B, { 1, 0 } }, // OTG: discharge, off
            { "comboBox4", 0x111C, { 1, 2, 3 } }, // USB-C: charge, discharge, disabled
            { "comboBox8", 0x1122, functions }, // main button, single press
            { "comboBox9", 0x1123, functions }, // main button, double press
        };
        for (const List& list : lists) {
            const QString box = page + list.box;
            const int current = currentIndex(run, box);
            QVERIFY2(current >= 0, list.box);
            const int chosen = current + 1 < list.valueOfItem.size() ? current + 1 : current - 1;
            QVERIFY2(chooseIndex(run, box, chosen), list.box);
            const QString sent = report(list.id, list.valueOfItem[chosen]);
            QTRY_VERIFY2_WITH_TIMEOUT(run.receivedReports().contains(sent), qPrintable(sent), kLong);
            QCOMPARE(run.control().parameter(0, unsigned(list.id)), std::optional<int>(list.valueOfItem[chosen]));
        }

        struct Switch {
            const char* button;
            int id;
            bool showsInverse; // auto power-off shows the opposite of the device value
        };
        for (const Switch& toggle : { Switch { "button1", 0x111A, false }, Switch { "button6", 0x111E, true } }) {
            const QString button = page + toggle.button;
            const bool checked = !isChecked(run, button);
            QVERIFY(click(run, button));
            const QString sent = report(toggle.id, checked != toggle.showsInverse ? 1 : 0);
            QTRY_VERIFY2_WITH_TIMEOUT(run.receivedReports().contains(sent), qPrintable(sent), kLong);
            QCOMPARE(isChecked(run, button), checked);
        }
    }

    // The compressor dialog, opened from the Live page's compressor module,
    // and both compressor modules (the Mobile page's too, not shown) move
    // together whichever the user switches, and the device follows.
    static void checkCompressorInStep(QuorvixRun& run)
    {
        const QString dialogSwitch = "Compressor/Switch";
        const QStringList bypasses { "MainWindow_R74/PageLive/compressBypass", "MainWindow_R74/PageMble/compressBypass" };
        QVERIFY(click(run, "MainWindow_R74/PageLive/buttonMore"));
        QTRY_VERIFY_WITH_TIMEOUT(windowNames(run).contains("Compressor"), kLong);
        QVERIFY(run.picture("Compressor", "compressor-en"));
        constexpr unsigned kBypass = 0x4601;
        for (const QString& switched : { dialogSwitch, bypasses.first() }) {
            const bool on = !isChecked(run, dialogSwitch);
            QVERIFY(click(run, switched));
            QTRY_COMPARE_WITH_TIMEOUT(isChecked(run, dialogSwitch), on, kLong);
            for (const QString& bypass : bypasses)
                QTRY_COMPARE_WITH_TIMEOUT(isChecked(run, bypass), !on, kLong);
            QTRY_COMPARE_WITH_TIMEOUT(run.control().parameter(0, kBypass), std::optional<int>(on ? 0 : 1), kLong);
        }
        closeWindow(run, "Compressor");
    }

    // The ducking dialog's map: each input's mask has a bit per source
    // (AUX 1, BT 2, OTG IN 4, the playbacks 8 to 128), all set at first.
    static void checkDuckingMasks(QuorvixRun& run)
    {
        QVERIFY(input(run, "doubleclick MainWindow_R74/PageLive/PushButtonDUCKING"));
        QTRY_VERIFY_WITH_TIMEOUT(windowNames(run).contains("Ducking"), kLong);
        QVERIFY(run.picture("Ducking", "ducking-en"));
        struct Source {
            const char* button;
            unsigned maskId;
            int bit;
        };
        int masks[2] = { 255, 255 };
        for (const Source& source : { Source { "IN1BT", 0x4305, 2 }, Source { "playback9_10IN2", 0x4306, 128 },
                 Source { "IN1AUX", 0x4305, 1 } }) {
            const QString button = QString("Ducking/") + source.button;
            const bool wasOn = isChecked(run, button);
            QVERIFY2(wasOn, source.button);
            QVERIFY(click(run, button));
            int& mask = masks[source.maskId - 0x4305];
            mask &= ~source.bit;
            QTRY_COMPARE_WITH_TIMEOUT(run.control().parameter(0, source.maskId), std::optional<int>(mask), kLong);
        }
        closeWindow(run, "Ducking");
    }

    // The factory reset asks first; its Ok (keep the configurations) reaches
    // the device.
    static void checkFactoryReset(QuorvixRun& run)
    {
        QVERIFY(click(run, QString(kSettings) + "/SettingsDevice/button7"));
        QTRY_VERIFY_WITH_TIMEOUT(modalShown(run), kLong);
        QVERIFY(texts(run, "*").contains("Reset device, keep configs 1/2"));
        QVERIFY(run.picture("*", "factory-reset-en"));
        QVERIFY(click(run, "*/PushButton2"));
        QTRY_VERIFY_WITH_TIMEOUT(run.receivedReports().contains(report(0x1121, 1)), kLong);
        QTRY_VERIFY_WITH_TIMEOUT(!modalShown(run), kLong);
    }

    // The device goes while a box of the window is open: the box goes with
    // its window, and the device back gets a new window and nothing else.
    static void checkLossWhileBoxOpen(QuorvixRun& run)
    {
        QTRY_VERIFY_WITH_TIMEOUT(modalShown(run), kLong);
        QVERIFY(run.replugAndReconnect());
        QTRY_COMPARE_WITH_TIMEOUT(windowNames(run), QStringList { kWindow }, kLong);
        QVERIFY(run.isRunning());

    }

    // ---- automatic gain ----

    static constexpr unsigned kIn1Level = 0x2101;
    static constexpr unsigned kIn1Gain = 0x2104;

    // One AUTO press on a page's IN 1 strip: the level the simulator holds
    // the input at for each measurement (a failed one is retried, the last
    // one is to complete; none: the dialog is left while detecting), the
    // button that ends the dialog (none: the device goes while it detects,
    // and a new window comes), and the gain the strip then has (none: the
    // gain from before).
    struct AutoGainCase {
        const char* page;
        const char* language; // "en" or "zh", as the run shows it
        QList<int> heldLevels;
        const char* ending;
        std::optional<int> gain;
    };

    // The workspace file the page has open, beside the run's program.
    static QString workspaceFile(QuorvixRun& run, const QString& page)
    {
        const QString name = run.setting(QString("R74/R74_%1_Workspace").arg(page)).toString();
        return run.filePath(QString("program/Workspace/R74/%1/R74_%1_%2.ini").arg(page, name));
    }
    static QVariant storedValue(const QString& file, const QString& key)
    {
        return QuorvixRun::iniValue(file, key);
    }

    // The dialog as a user runs it, fed by the simulator's levels of IN 1:
    // the strip measures at gain 0, and the gain that results reaches the
    // device, the strip's dial and the workspace file.
    static void checkAutoGain(QuorvixRun& run, const AutoGainCase& given)
    {
        const QString strip = QString("%1/Page%2/Input_IN1").arg(kWindow, given.page);
        const std::optional<int> before = run.control().parameter(0, kIn1Gain);
        QVERIFY(before);
        QVERIFY(run.control().clearReceivedReports());
        if (!given.heldLevels.isEmpty())
            QVERIFY(run.control().holdLevel(0, kIn1Level, given.heldLevels.first()));
        QVERIFY(click(run, strip + "/PushButtonAUTO"));
        QTRY_VERIFY_WITH_TIMEOUT(run.isShown("*/pushButtonStart"), kLong);
        const QString shot = QString("auto-gain-%1-%2-").arg(given.page).arg(given.language).toLower();
        QVERIFY(run.picture("*", shot + "start"));
        QVERIFY(click(run, "*/pushButtonStart"));
        QTRY_VERIFY_WITH_TIMEOUT(run.receivedReports().contains(report(kIn1Gain, 0)), kLong);
        QTRY_VERIFY_WITH_TIMEOUT(run.isShown("*/pushButtonCancel"), kLong);
        // The strip gave the dialog its channel's name in both languages.
        const QString detecting = QString(given.language) == "zh"
            ? "检测输入1电平中......\\n请对麦克风演奏"
            : "Detecting IN1 level......\\nPlease perform into \\nthe microphone.";
        QVERIFY2(texts(run, "*").contains(detecting), qPrintable(texts(run, "*").join(" | ")));
        QVERIFY(run.picture("*", shot + "detecting"));
        if (!given.ending) {
            checkLossWhileBoxOpen(run);
            // The workspace kept the gain from before, and the new window sends it.
            QTRY_COMPARE_WITH_TIMEOUT(run.control().parameter(0, kIn1Gain), before, kLong);
            return;
        }
        for (qsizetype measured = 1; measured <= given.heldLevels.size(); ++measured) {
            const bool last = measured == given.heldLevels.size();
            // A measurement takes the dialog's 15 seconds.
            QVERIFY(QuorvixRun::waitSlowly(
                [&run] { return run.isShown("*/pushButtonRetry") || run.isShown("*/pushButtonApply"); }));
            QVERIFY2(run.isShown(last ? "*/pushButtonApply" : "*/pushButtonRetry"),
                qPrintable(QString("held at %1").arg(given.heldLevels[measured - 1])));
            QVERIFY(run.picture("*", shot + (last ? "completed" : "failed")));
            if (last)
                break;
            QVERIFY(run.control().holdLevel(0, kIn1Level, given.heldLevels[measured]));
            QVERIFY(click(run, "*/pushButtonRetry"));
            QTRY_VERIFY_WITH_TIMEOUT(run.isShown("*/pushButtonCancel"), kLong);
        }
        QVERIFY(click(run, QString("*/") + given.ending));
        QTRY_VERIFY_WITH_TIMEOUT(!modalShown(run), kLong);

        const int gain = given.gain.value_or(*before);
        QTRY_COMPARE_WITH_TIMEOUT(run.control().parameter(0, kIn1Gain), std::optional<int>(gain), kLong);
        const QStringList gains = run.receivedReports().filter(QRegularExpression("^0x2104 "));
        QCOMPARE(gains.first(), report(kIn1Gain, 0));
        QCOMPARE(gains.last(), report(kIn1Gain, gain));
        QTRY_COMPARE_WITH_TIMEOUT(property(run, strip + "/widgetDial", "valueText").toFloat(), float(gain), kLong);
        QTRY_COMPARE_WITH_TIMEOUT(storedValue(workspaceFile(run, given.page), "Input_IN1/GAIN").toFloat(),
            float(gain), kLong);
        QVERIFY(run.control().holdLevel(0, kIn1Level, std::nullopt));
    }

    static void openSettings(QuorvixRun& run, const QString& head)
    {
        QVERIFY(click(run, head + "/PushButtonSettings"));
        QTRY_VERIFY_WITH_TIMEOUT(windowNames(run).contains(kSettings), kLong);
    }

    // A mode chosen on the Device page of the page's settings (the list's
    // item as the user reads it): the device takes it, drops off and
    // authenticates anew in it, and the new window shows the mode's page.
    static void changeMode(QuorvixRun& run, const QString& head, const QString& item, int mode, const QString& page)
    {
        openSettings(run, head);
        const QString tab = QString(kSettings) + "/TabDevice";
        QVERIFY(click(run, tab));
        QTRY_VERIFY_WITH_TIMEOUT(isChecked(run, tab), kLong);
        QVERIFY(run.control().clearReceivedReports());
        // One choice, the list opened and the item taken: each item passed
        // by the arrow keys would be a choice of its own.
        QVERIFY(run.control().chooseComboItem(kModeList, item));
        const QString chosen = report(0x111D, mode);
        QVERIFY(QuorvixRun::waitSlowly([&] {
            const QStringList reports = run.receivedReports();
            return reports.contains(chosen) && reports.mid(reports.indexOf(chosen)).contains(kAuthenticated);
        }));
        QVERIFY(QuorvixRun::waitSlowly([&] { return run.isShown(QString(kWindow) + '/' + page + "/FieldHead"); }));
        QCOMPARE(windowNames(run), QStringList { kWindow });
    }

    // Opens the page's workspace menu and takes its n-th entry (from 1) with
    // the arrow keys, as a user can; separators are passed over.
    static void chooseFromWorkspaceMenu(QuorvixRun& run, int entry)
    {
        QVERIFY(click(run, QString(kLiveHead) + "/ToolButtonWorkspace"));
        QTRY_VERIFY_WITH_TIMEOUT(windowNames(run).contains("MenuWorkspace"), kLong);
        for (int step = 0; step < entry; ++step)
            QVERIFY(key(run, "MenuWorkspace", "Down"));
        QVERIFY(key(run, "MenuWorkspace", "Return"));
    }

    // Turns the Live page's IN 1 gain dial by the wheel; the gain the device
    // then has, or nothing when it did not change.
    static std::optional<int> turnLiveGain(QuorvixRun& run, int notches)
    {
        const std::optional<int> before = run.control().parameter(0, kIn1Gain);
        if (!before || !input(run, "wheel MainWindow_R74/PageLive/Input_IN1/widgetDial " + QByteArray::number(notches)))
            return std::nullopt;
        if (!waitUntil([&] { return run.control().parameter(0, kIn1Gain) != before; }))
            return std::nullopt;
        return run.control().parameter(0, kIn1Gain);
    }

    // The working copy of a workspace file that the program edits while
    // auto-save is off: in a private folder under its temporary folder.
    static QString workingCopy(QuorvixRun& run, const QString& workspaceFile)
    {
        QDirIterator found(run.filePath("root/tmp"), { QFileInfo(workspaceFile).fileName() }, QDir::Files,
            QDirIterator::Subdirectories);
        return found.hasNext() ? found.next() : QString();
    }

    // The parameters the device received, but for the system group's requests.
    static QSet<int> sentParameters(QuorvixRun& run)
    {
        QSet<int> sent;
        for (const QString& line : run.receivedReports()) {
            const int id = line.section(' ', 0, 0).toInt(nullptr, 16);
            if ((id & 0xFF00) != 0x1100)
                sent.insert(id);
        }
        return sent;
    }

    // The device's stored value of every parameter the program sent it.
    static QMap<int, int> deviceState(QuorvixRun& run)
    {
        QMap<int, int> state;
        for (int id : sentParameters(run)) {
            if (const auto value = run.control().parameter(0, unsigned(id)))
                state.insert(id, *value);
        }
        return state;
    }

    // The parameters whose value on the device is not the one expected, as
    // "0x2104 31, expected 26".
    static QStringList differences(QuorvixRun& run, const QMap<int, int>& expected)
    {
        QStringList found;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const int value = run.control().parameter(0, unsigned(it.key())).value_or(-1);
            if (value != it.value())
                found.append(report(it.key(), value) + ", expected " + QString::number(it.value()));
        }
        return found;
    }

private slots:
    // One run on the Live page: the settings dialog's language, scale, start
    // at logon and auto-save; every choice of the Device page; the
    // compressor dialog with both compressor modules; the ducking map's
    // masks; the factory reset; the device lost while the reset box is
    // open. Then modes chosen on the Device page, with which the device
    // comes back on the Pro page, whose first microphone runs AUTO (too
    // quiet, retried, applied; in Chinese, the device lost while it
    // detects), and then on the Mobile page, whose first microphone runs
    // AUTO too.
    void settingsPages()
    {
        QuorvixRun run("settings");
        QVERIFY(startOnLivePage(run, "English"));
        openSettings(run, kLiveHead);
        checkLanguageRelabels(run);
        checkScaleLaysOut(run);
        checkLogonAndAutoSave(run);
        checkDevicePage(run);
        checkCompressorInStep(run);
        checkDuckingMasks(run);
        checkFactoryReset(run);

        QVERIFY(click(run, QString(kSettings) + "/SettingsDevice/button7"));
        checkLossWhileBoxOpen(run);
        if (QTest::currentTestFailed())
            return;

        // The Pro page, its first microphone's AUTO: -75 dB at gain 0 is too
        // quiet; -23.5 dB gives 18 dB of gain.
        openSettings(run, kLiveHead);
        QCOMPARE(widgetField(run, kModeList, 3), QString("Live streaming mode"));
        changeMode(run, kLiveHead, "Pro audio mode", 3, "PageProf");
        if (QTest::currentTestFailed())
            return;
        QVERIFY(run.picture(kWindow, "pro-page-after-mode-change-en"));
        checkAutoGain(run, { "Prof", "en", { -750, -235 }, "pushButtonApply", 18 });
        if (QTest::currentTestFailed())
            return;

        // In Chinese, the device lost while AUTO detects: the device back
        // gets a new window on the Pro page. Then the Mobile page, whose
        // first microphone runs AUTO too: -41.5 dB gives 36 dB of gain.
        openSettings(run, kProHead);
        QVERIFY(chooseIndex(run, QString(kSettings) + "/SettingsSystem/comboBox1", 1));
        QTRY_VERIFY_WITH_TIMEOUT(texts(run, kSettings).contains("语言选择"), kLong);
        checkAutoGain(run, { "Prof", "zh", {}, nullptr, std::nullopt });
        if (QTest::currentTestFailed())
            return;
        QVERIFY(QuorvixRun::waitSlowly([&run] { return run.isShown(kProHead); }));
        changeMode(run, kProHead, "移动端模式", 1, "PageMble");
        if (QTest::currentTestFailed())
            return;
        checkAutoGain(run, { "Mble", "zh", { -415 }, "pushButtonApply", 36 });
        stopCleanly(run);
    }

    // The workspaces of the Live page through its selector and its menu:
    // a new one, its export into a folder whose name holds "@", its deletion,
    // its import under the exported file's name, the device lost while the
    // import box is open, an equaliser band moved, AUTO on the first
    // microphone cancelled and then applied, save as, restore default,
    // another one opened, auto-save on (an edit is in the file at once) and
    // off (only what was saved is), and a restart that reopens the imported
    // workspace as it was saved and leaves the device as it was. The user
    // reads Chinese here.
    void workspacesThroughTheMenu()
    {
        QuorvixRun run("workspaces");
        QVERIFY(startOnLivePage(run, "Chinese"));
        const QString selector = QString(kLiveHead) + "/Workspace";
        const QDir workspaces(run.filePath("program/Workspace/R74/Live"));
        const auto file = [&workspaces](const QString& name) { return workspaces.filePath("R74_Live_" + name + ".ini"); };

        // New: the row under the last workspace names a new one in place.
        QCOMPARE(currentIndex(run, selector) + 1, workspaces.entryList({ "*.ini" }, QDir::Files).size());
        QVERIFY(key(run, selector, "Down"));
        QTRY_COMPARE_WITH_TIMEOUT(property(run, selector, "editable"), QString("true"), kLong);
        QVERIFY(run.picture(kWindow, "workspace-naming-zh"));
        QVERIFY(input(run, "type " + selector.toUtf8() + " Alpha"));
        QVERIFY(key(run, selector, "Return"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file("Alpha")), kLong);
        QTRY_COMPARE_WITH_TIMEOUT(widgetField(run, selector, 3), QString("Alpha"), kLong);
        QTRY_COMPARE_WITH_TIMEOUT(run.setting("R74/R74_Live_Workspace").toString(), QString("Alpha"), kLong);

        // Export, through the menu's seventh entry and the file dialog.
        const QString exported = run.filePath("shared@home/Gamma.R74_Live");
        QVERIFY(QDir().mkpath(QFileInfo(exported).path()));
        chooseFromWorkspaceMenu(run, 7);
        QTRY_VERIFY_WITH_TIMEOUT(modalShown(run), kLong);
        QVERIFY(run.picture("*", "workspace-export-zh"));
        QVERIFY(key(run, "*/fileNameEdit", "Ctrl+A"));
        QVERIFY(input(run, "type */fileNameEdit " + exported.toUtf8()));
        QVERIFY(key(run, "*/fileNameEdit", "Return"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(exported), kLong);
        QTRY_VERIFY_WITH_TIMEOUT(!modalShown(run), kLong);

        // Delete, through the row's dustbin and the question.
        QVERIFY(click(run, selector));
        QTRY_VERIFY_WITH_TIMEOUT(run.isShown(selector + "/Alpha/ButtonDelete"), kLong);
        QVERIFY(click(run, selector + "/Alpha/ButtonDelete"));
        QTRY_VERIFY_WITH_TIMEOUT(modalShown(run), kLong);
        QVERIFY(run.picture("*", "workspace-delete-zh"));
        QVERIFY(click(run, "*/PushButton2"));
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(file("Alpha")), kLong);
        QTRY_VERIFY_WITH_TIMEOUT(widgetField(run, selector, 3) != "Alpha", kLong);

        // Import, through the menu's sixth entry: the box proposes the file's name.
        chooseFromWorkspaceMenu(run, 6);
        QTRY_VERIFY_WITH_TIMEOUT(modalShown(run), kLong);
        QVERIFY(input(run, "type */LineEditFile " + exported.toUtf8()));
        QVERIFY(key(run, "*/LineEditFile", "Return"));
        QTRY_COMPARE_WITH_TIMEOUT(widgetField(run, "*/LineEditName", 3), QString("Gamma"), kLong);
        QVERIFY(run.picture("*", "workspace-import-zh"));
        QVERIFY(click(run, "*/PushButtonImport"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file("Gamma")), kLong);
        QTRY_VERIFY_WITH_TIMEOUT(!modalShown(run), kLong);
        QTRY_COMPARE_WITH_TIMEOUT(widgetField(run, selector, 3), QString("Gamma"), kLong);

        // The import box open when the device goes.
        chooseFromWorkspaceMenu(run, 6);
        checkLossWhileBoxOpen(run);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(widgetField(run, selector, 3), QString("Gamma"), kLong);

        // A band of the first input's equaliser, its window opened by a
        // double click on the strip's EQ button, moved by the wheel.
        QVERIFY(input(run, "doubleclick MainWindow_R74/PageLive/PushButtonEQ"));
        QTRY_VERIFY_WITH_TIMEOUT(windowNames(run).contains("EQ_IN1"), kLong);
        QVERIFY(run.picture("EQ_IN1", "equalizer-in1-zh"));
        constexpr unsigned kFirstBandGain = 0x9103;
        const QRegularExpression gainReport("^0x9103 ");
        const qsizetype sentBefore = run.receivedReports().size();
        QVERIFY(input(run, "wheel EQ_IN1/dialGain 3"));
        QTRY_VERIFY_WITH_TIMEOUT(!run.receivedReports().mid(sentBefore).filter(gainReport).isEmpty(), kLong);
        const int gain = run.receivedReports().mid(sentBefore).filter(gainReport).last().section(' ', 1).toInt();
        QTRY_COMPARE_WITH_TIMEOUT(run.control().parameter(0, kFirstBandGain), std::optional<int>(gain), kLong);
        closeWindow(run, "EQ_IN1");

        // AUTO cancelled while it detects: the gain from before comes back.
        checkAutoGain(run, { "Live", "zh", {}, "pushButtonCancel", std::nullopt });
        if (QTest::currentTestFailed())
            return;
        // AUTO run to its end on the Live page's microphone: -23.5 dB gives
        // 18 dB, applied.
        checkAutoGain(run, { "Live", "zh", { -235 }, "pushButtonApply", 18 });
        if (QTest::currentTestFailed())
            return;

        // Auto-save on: a strip's edit is in the workspace file at once.
        const QString gain1 = "Input_IN1/GAIN";
        const std::optional<int> gammaGain = turnLiveGain(run, 2);
        QVERIFY(gammaGain);
        QTRY_COMPARE_WITH_TIMEOUT(storedValue(file("Gamma"), gain1).toFloat(), float(*gammaGain), kLong);

        // Save as, through the menu's third entry: the copy is named in
        // place and opened.
        chooseFromWorkspaceMenu(run, 3);
        QTRY_COMPARE_WITH_TIMEOUT(property(run, selector, "editable"), QString("true"), kLong);
        QVERIFY(input(run, "type " + selector.toUtf8() + " Delta"));
        QVERIFY(key(run, selector, "Return"));
        QTRY_COMPARE_WITH_TIMEOUT(widgetField(run, selector, 3), QString("Delta"), kLong);
        QTRY_COMPARE_WITH_TIMEOUT(run.setting("R74/R74_Live_Workspace").toString(), QString("Delta"), kLong);
        QCOMPARE(storedValue(file("Delta"), gain1).toFloat(), float(*gammaGain));

        // Restore default, the selector's row: Delta starts again from the
        // page's defaults (26 dB for IN 1), on the device too.
        constexpr int kDefaultGain = 26;
        QVERIFY(run.control().chooseComboItem(selector, "恢复默认"));
        QTRY_COMPARE_WITH_TIMEOUT(run.control().parameter(0, kIn1Gain), std::optional<int>(kDefaultGain), kLong);
        QTRY_COMPARE_WITH_TIMEOUT(storedValue(file("Delta"), gain1).toFloat(), float(kDefaultGain), kLong);
        QCOMPARE(widgetField(run, selector, 3), QString("Delta"));

        // Open Gamma, chosen in the selector: its values go to the device.
        QVERIFY(run.control().chooseComboItem(selector, "Gamma"));
        QTRY_COMPARE_WITH_TIMEOUT(run.setting("R74/R74_Live_Workspace").toString(), QString("Gamma"), kLong);
        QTRY_COMPARE_WITH_TIMEOUT(run.control().parameter(0, kIn1Gain), gammaGain, kLong);
        QTRY_COMPARE_WITH_TIMEOUT(run.control().parameter(0, kFirstBandGain), std::optional<int>(gain), kLong);
        QCOMPARE(widgetField(run, selector, 3), QString("Gamma"));

        // Auto-save off: edits go to a working copy, and to the file only
        // through the menu's "save" (its first entry).
        openSettings(run, kLiveHead);
        QVERIFY(click(run, QString(kSettings) + "/SettingsSystem/button4"));
        QTRY_COMPARE_WITH_TIMEOUT(run.setting("AutoSaveWorkspace").toBool(), false, kLong);
        const std::optional<int> savedGain = turnLiveGain(run, 3);
        QVERIFY(savedGain);
        QTRY_COMPARE_WITH_TIMEOUT(storedValue(workingCopy(run, file("Gamma")), gain1).toFloat(), float(*savedGain), kLong);
        QCOMPARE(storedValue(file("Gamma"), gain1).toFloat(), float(*gammaGain));
        chooseFromWorkspaceMenu(run, 1);
        QTRY_COMPARE_WITH_TIMEOUT(storedValue(file("Gamma"), gain1).toFloat(), float(*savedGain), kLong);
        const std::optional<int> unsavedGain = turnLiveGain(run, -5);
        QVERIFY(unsavedGain);
        QTRY_COMPARE_WITH_TIMEOUT(storedValue(workingCopy(run, file("Gamma")), gain1).toFloat(), float(*unsavedGain),
            kLong);
        QCOMPARE(storedValue(file("Gamma"), gain1).toFloat(), float(*savedGain));

        // Started again, the page reopens Gamma as it was saved: the band as
        // it was left, the unsaved gain gone. The reload sends the page's
        // whole workspace, so the device, new with the program, holds again
        // every value the program gave it before, but for that gain.
        QMap<int, int> before = deviceState(run);
        QCOMPARE(before.value(int(kFirstBandGain), -1), gain);
        QCOMPARE(before.value(int(kIn1Gain), -1), *unsavedGain);
        stopCleanly(run);
        QCOMPARE(run.setting("R74/R74_Live_Workspace").toString(), QString("Gamma"));
        QCOMPARE(storedValue(file("Gamma"), gain1).toFloat(), float(*savedGain));
        QVERIFY(run.start());
        QVERIFY(run.waitForAuthenticated());
        QTRY_COMPARE_WITH_TIMEOUT(widgetField(run, selector, 3), QString("Gamma"), kLong);
        before.insert(int(kIn1Gain), *savedGain);
        const QStringList differing = differences(run, before);
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join("; ")));
        QCOMPARE(property(run, QString(kWindow) + "/PageLive/Input_IN1/widgetDial", "valueText").toFloat(),
            float(*savedGain));
        stopCleanly(run);
    }
};

QTEST_MAIN(TestE2eUi)
#include "tst_e2eui.moc"
