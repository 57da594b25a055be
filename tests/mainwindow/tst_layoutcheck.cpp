#include "app/AppSettingsSubject.h"
#include "app/ApplicationFonts.h"
#include "app/GlobalFont.h"
#include "app/ShownScaleFactor.h"
#include "app/StoredScaleFactor.h"
#include "connector/DeviceConnectorViewS1M1.h"
#include "editors/AutoGainS1M1.h"
#include "editors/CompressorS1M1.h"
#include "editors/EqualizerS1M1.h"
#include "editors/EqualizerS1M2.h"
#include "effects/R74_PrivateWidget1.h"
#include "mainwindow/MainWindow_R74.h"
#include "mainwindow/R74Connection.h"
#include "settings/WidgetSytem1.h"
#include "support/LayoutCheck.h"
#include "support/ModalAnswers.h"
#include "support/Screenshot.h"
#include "update/UpdateManifest.h"
#include "update/UpdaterFirmwareM1.h"
#include "update/UpdaterSoftware.h"
#include "update/UpdaterWorkerThread.h"
#include "widgets/controls/CustomTabBar.h"
#include "widgets/controls/TabWidgetS1M1.h"
#include "widgets/display/MessageBoxS3M1.h"
#include "widgets/display/MessageBoxWidget1.h"
#include "widgets/display/MessageBoxWidget2.h"
#include "widgets/display/MessageBoxWidget3.h"
#include "widgets/display/MessageBoxWidget4.h"
#include "widgets/display/MessageBoxWidget5.h"
#include "widgets/display/MessageBoxWidget7.h"

#include <QComboBox>
#include <QFile>
#include <QJsonObject>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>

#include <functional>

namespace {

// The screen every window must fit at the scale a first start picks for it.
const QSize kSmallScreen(1280, 800);

// Places the check reports that are allowed. Each entry: the kind of fault, a
// pattern of the widget's path, and why it is allowed. Deliberate places
// first; the rest are faults not mended yet, each one group of reports with
// its own pattern (so that a new fault elsewhere fails), going once mended.
struct Allowed
{
    const char* kind;
    const char* path;
    const char* reason;
};
const QList<Allowed> kAllowed {
    // Deliberate.
    { "overlap", "^Ducking/.*/(widgetlAttack|widgetThreshold|widgetRelease|widgeReduction)/Dial\\w+$",
        "the ducking dials' minimum and maximum labels lie over the dial's open bottom, at the arc's ends" },
    { "overlap", "/Mixer_\\w+/frame/widgetDialLeft$",
        "a stereo mixer strip's two round pan dials stand with their boxes 6 % of the width into each other" },
};

bool isAllowed(const LayoutFault& fault)
{
    for (const Allowed& allowed : kAllowed) {
        if (QRegularExpression(QStringLiteral("^(%1)$").arg(QLatin1String(allowed.kind))).match(fault.kind).hasMatch()
            && QRegularExpression(QLatin1String(allowed.path)).match(fault.path).hasMatch())
            return true;
    }
    return false;
}

// Lets the layouts, posted resizes and paints that a change left behind run.
void settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Every fault found, allowed or not, goes to the file QUORVIX_LAYOUT_REPORT
// names (when set), one line each, for counting and reading them all.
void writeToReport(const LayoutFault& fault)
{
    const QString path = qEnvironmentVariable("QUORVIX_LAYOUT_REPORT");
    if (path.isEmpty())
        return;
    QFile file(path);
    if (file.open(QIODevice::Append | QIODevice::Text))
        file.write(fault.text().toUtf8() + '\n');
}

// A version one step past the given one in its last part, in its base.
QString nextVersion(const QString& version, int base)
{
    QStringList parts = version.split('.');
    const qlonglong last = parts.last().toLongLong(nullptr, base) + 1;
    parts.last() = QString::number(last, base).rightJustified(parts.last().size(), '0');
    return parts.join('.');
}

// A manifest offering a newer software and R74 firmware than are installed:
// the About page then shows an update button on both version lines.
QJsonObject manifestOfferingUpdates()
{
    const QString software = nextVersion(UpdaterSoftware::instance()->currentVersion(), 10);
    const QString firmware = nextVersion(UpdaterFirmwareM1::instance()->currentVersion(), 16);
    return QJsonObject { { "Software", QJsonObject { { "Win", QJsonObject { { "Version", software } } } } },
        { "Device", QJsonObject { { "R74", QJsonObject { { "Version", firmware } } } } } };
}

QString languageCode(const QString& language)
{
    return language == "Chinese" ? "zh" : "en";
}

} // namespace

class TestLayoutCheck : public QObject
{
    Q_OBJECT

private:
    R74Connection mR74;
    MainWindow_R74* mWindow = nullptr;
    // Languages and the scale steps the System page offers, in its order.
    const QStringList mLanguages { "English", "Chinese" };
    QStringList mScales;

    // The scale a first start picks for the small screen: no window is shown
    // larger there, whatever scale is stored.
    static double pickedScale()
    {
        return ShownScaleFactor::largestFitting(
            StoredScaleFactor::kDefault, ShownScaleFactor::kLargestWindow, kSmallScreen);
    }

    void choose(const QString& language, const QString& scale)
    {
        QSettings().setValue("Language", language);
        AppSettingsSubject::instance().setLanguage(language);
        AppSettingsSubject::instance().setScaleFactor(scale);
        settle();
    }

    void showPage(int page)
    {
        if (mWindow->mode() == page)
            return;
        // The device answers the switch's closing request with its whole
        // state: wait for that request before asking what was handled.
        const int syncs = mR74.link().writes(R74Connection::NeedSync);
        mWindow->setPage(page);
        QVERIFY(mR74.needSyncWritten(syncs + 1));
        QVERIFY(mR74.reportsHandled(*mWindow));
        settle();
    }

    // Walks a window as shown, and its screen fit at the picked scale.
    void walk(LayoutCheck& check, QWidget* window, const QString& name, const QString& scale)
    {
        settle();
        check.walk(window, name);
        if (qFuzzyCompare(scale.toDouble(), pickedScale()))
            check.checkWindowSize(window, name, kSmallScreen);
        if (qEnvironmentVariableIsSet("QUORVIX_SCREENSHOT_DIR"))
            saveScreenshot(window,
                QStringLiteral("layout-%1-%2-%3").arg(name, languageCode(check.language()), scale).replace(' ', '_'));
    }

    void walkDialog(LayoutCheck& check, QWidget* dialog, const QString& name, const QString& scale)
    {
        QVERIFY(dialog);
        dialog->show();
        walk(check, dialog, name, scale);
        dialog->hide();
        settle();
    }

    // An equaliser window opened for the first time, built as the main
    // window builds it and given language and factor as authentication does:
    // the main window's own ones were laid out at an earlier step already.
    template <typename Window>
    void walkFirstOpening(LayoutCheck& check, const char* name, int bands, const QString& language,
        const QString& scale)
    {
        Window window;
        window.setName(name);
        window.setFont(GlobalFont::instance().getFont());
        window.setItemCount(bands);
        window.settingsChanged("AppSettings", "ModifyLanguage", language);
        window.setScaleFactor(scale.toDouble());
        walkDialog(check, &window, QStringLiteral("%1 first opened").arg(name), scale);
    }

    void walkSettings(LayoutCheck& check, const QString& scale)
    {
        auto* settings = mWindow->findChild<TabWidgetS1M1*>("Settings");
        QVERIFY(settings);
        settings->show();
        const QList<QPushButton*> tabs = settings->tabBar()->findChildren<QPushButton*>();
        QCOMPARE(tabs.size(), 4);
        for (QPushButton* tab : tabs) {
            tab->click();
            walk(check, settings, "Settings " + tab->objectName(), scale);
        }
        walkAboutOfferingUpdates(check, settings, tabs.last(), scale);
        tabs.first()->click();
        settings->hide();
        settle();
    }

    // The About page shows its version lines' buttons only while an update is
    // offered; showing the page again reads the manifest.
    void walkAboutOfferingUpdates(LayoutCheck& check, QWidget* settings, QPushButton* aboutTab, const QString& scale)
    {
        QCOMPARE(aboutTab->objectName(), QString("TabAbout"));
        UpdateManifest::replace(manifestOfferingUpdates());
        settings->hide();
        settings->show();
        aboutTab->click();
        walk(check, settings, "Settings About offering updates", scale);
        UpdateManifest::clear();
        settings->hide();
        settings->show();
    }

    void walkAutoGain(LayoutCheck& check, const QString& language, const QString& scale)
    {
        AutoGainS1M1 dialog;
        dialog.setModal(true);
        dialog.setMovable(false);
        dialog.setResizable(false);
        dialog.setFont(GlobalFont::instance().getFont());
        dialog.setChannelName({ { "English", "IN 1" }, { "Chinese", "输入 1" } });
        dialog.setLanguage(language);
        ModalAnswers answers;
        answers.then([this, &check, &scale](QWidget* modal) {
            auto* stack = modal->findChild<QStackedWidget*>();
            for (int page = 0; stack && page < stack->count(); ++page) {
                stack->setCurrentIndex(page);
                walk(check, modal, QStringLiteral("AutoGain page %1").arg(page), scale);
            }
            ModalAnswers::closeButton()(modal);
        });
        dialog.exec();
        QVERIFY(answers.allGiven());
    }

    void walkBox(LayoutCheck& check, MessageBoxContent* content, QSizeF shares, const QString& name,
        const QString& scale)
    {
        const QFont font = GlobalFont::instance().getFont();
        content->setFont(font);
        MessageBoxS3M1* box = MessageBoxS3M1::present(
            content, mWindow, font, shares, [](const QString&, const QString&) { return std::optional<int>(); });
        walk(check, box, name, scale);
        box->reject();
        settle();
    }

    void walkBoxes(LayoutCheck& check, const QString& language, const QString& scale)
    {
        const QString workspace = "Evening stream";
        auto* remove = new MessageBoxWidget1;
        remove->setLanguage(language);
        remove->setItemName(workspace);
        walkBox(check, remove, MessageBoxWidget1::shares(), "Box delete workspace", scale);
        auto* overwrite = new MessageBoxWidget2;
        overwrite->setLanguage(language);
        overwrite->setItemName(workspace);
        walkBox(check, overwrite, MessageBoxWidget2::shares(), "Box overwrite workspace", scale);
        auto* download = new MessageBoxWidget3;
        download->setLanguage(language);
        walkBox(check, download, MessageBoxWidget3::shares(), "Box save before download", scale);
        auto* reset = new MessageBoxWidget4;
        reset->setLanguage(language);
        walkBox(check, reset, MessageBoxWidget4::shares(), "Box reset device", scale);
        auto* firmware = new MessageBoxWidget5;
        firmware->setLanguage(language);
        firmware->setVersion("V1.02.03", "V1.10.00");
        walkBox(check, firmware, MessageBoxWidget5::shares(), "Box firmware offer", scale);
        auto* import = new MessageBoxWidget7;
        import->setLanguage(language);
        import->setFileSuffix(".r74ws");
        walkBox(check, import, MessageBoxWidget7::shares(), "Box import workspace", scale);
    }

    // The start window as the connector builds it, on each of its pages.
    void walkStartWindow(LayoutCheck& check, const QString& language, const QString& scale)
    {
        FramelessWindow window;
        window.setWindowButtons(FramelessWindow::Close);
        auto* view = new DeviceConnectorViewS1M1(&window);
        view->setFont(GlobalFont::instance().getFont());
        view->setLanguage(language);
        window.setFont(GlobalFont::instance().getFont());
        window.setContentWidget(view);
        window.resize(int(scale.toDouble() * 340), int(scale.toDouble() * 260));
        window.show();
        view->setVersion("V1.2.3", "V1.4.0");
        const int pages = view->findChild<QStackedWidget*>("stackedWidget")->count();
        for (int page = 0; page < pages; ++page) {
            view->setPage(page);
            walk(check, &window, QStringLiteral("Start window page %1").arg(page), scale);
        }
    }

    using Walk = std::function<void(LayoutCheck&, const QString& language, const QString& scale)>;

    // Runs the walk in both languages at every scale step and fails on every
    // fault that is not allowed.
    void walkEverywhere(const Walk& walkOnce)
    {
        QStringList faults;
        for (const QString& language : mLanguages) {
            for (const QString& scale : mScales) {
                choose(language, scale);
                LayoutCheck check(language, scale);
                walkOnce(check, language, scale);
                for (const LayoutFault& fault : check.faults()) {
                    writeToReport(fault);
                    if (!isAllowed(fault))
                        faults << fault.text();
                }
            }
        }
        choose("English", QString::number(StoredScaleFactor::kDefault));
        QVERIFY2(faults.isEmpty(),
            qPrintable(QStringLiteral("%1 faults, the first:\n").arg(faults.size()) + faults.mid(0, 20).join('\n')));
    }

private slots:
    void initTestCase()
    {
        // The texts are measured in the faces the program draws them with.
        QVERIFY(GlobalFont::instance().load(applicationFontPaths()));
        AppSettingsSubject::instance();
        QVERIFY(mR74.setUp());
        mWindow = mR74.connectInMode(2);
        QVERIFY(mWindow);
        QVERIFY(mR74.reportsHandled(*mWindow));
        auto* scales = mWindow->findChild<WidgetSytem1*>()->findChild<QComboBox*>("comboBox2");
        for (int index = 0; index < scales->count(); ++index)
            mScales << scales->itemData(index).toString();
        QCOMPARE(mScales.size(), 6);
    }

    void cleanupTestCase()
    {
        QVERIFY(mR74.tearDown());
        HidLink::instance().exit();
        UpdaterWorkerThread::shutdown();
    }

    void mobilePageAndItsEditorsFit()
    {
        showPage(MainWindow_R74::PageMble);
        walkEverywhere([this](LayoutCheck& check, const QString& language, const QString& scale) {
            walk(check, mWindow, "Mobile page", scale);
            walkDialog(check, mWindow->findChild<R74_PrivateWidget1*>(), "Ducking", scale);
            walkDialog(check, mWindow->findChild<CompressorS1M1*>(), "Compressor", scale);
            walkDialog(check, mWindow->findChild<EqualizerS1M2*>("EQ_IN1"), "EQ IN 1", scale);
            walkDialog(check, mWindow->findChild<EqualizerS1M2*>("EQ_IN2"), "EQ IN 2", scale);
            walkFirstOpening<EqualizerS1M2>(check, "EQ_IN1", 4, language, scale);
        });
    }

    void livePageAndItsDialogsFit()
    {
        showPage(MainWindow_R74::PageLive);
        walkEverywhere([this](LayoutCheck& check, const QString&, const QString& scale) {
            walk(check, mWindow, "Live page", scale);
            walkDialog(check, mWindow->findChild<R74_PrivateWidget1*>(), "Ducking", scale);
            walkSettings(check, scale);
        });
    }

    // The Easy page keeps the window of the page shown before it: at every
    // step it is entered from the Live page laid out at that step.
    void easyPageFits()
    {
        walkEverywhere([this](LayoutCheck& check, const QString&, const QString& scale) {
            showPage(MainWindow_R74::PageLive);
            showPage(MainWindow_R74::PageTyro);
            walk(check, mWindow, "Easy page", scale);
        });
    }

    void proPageAndTheHeadphoneEqualiserFit()
    {
        showPage(MainWindow_R74::PageProf);
        walkEverywhere([this](LayoutCheck& check, const QString& language, const QString& scale) {
            walk(check, mWindow, "Pro page", scale);
            walkDialog(check, mWindow->findChild<EqualizerS1M1*>("EQ_HP"), "EQ HP", scale);
            walkFirstOpening<EqualizerS1M1>(check, "EQ_HP", 10, language, scale);
        });
    }

    void boxesAndTheStartWindowFit()
    {
        walkEverywhere([this](LayoutCheck& check, const QString& language, const QString& scale) {
            walkAutoGain(check, language, scale);
            walkBoxes(check, language, scale);
            walkStartWindow(check, language, scale);
        });
    }
};

QTEST_MAIN(TestLayoutCheck)
#include "tst_layoutcheck.moc"
