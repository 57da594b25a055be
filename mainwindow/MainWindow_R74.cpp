#include "mainwindow/MainWindow_R74.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "app/StoredSetting.h"
#include "app/StoredSplitterState.h"
#include "app/ShownScaleFactor.h"
#include "app/WorkspaceSubject.h"
#include "driver/USBAudioAPI.h"
#include "fields/FieldHeadS1M1.h"
#include "mainwindow/MainWindow_R74Form.h"
#include "mainwindow/ScrollArea.h"
#include "update/FirmwareUpdaterSelector.h"
#include "widgets/display/DialogCentring.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QThread>

#include <climits>
#include <cmath>

namespace {

const char* const kPageIdKey = "R74/PageID";
const char* const kModelName = "R74";
constexpr int kPageWidth = ShownScaleFactor::kLargestWindow.width();
constexpr int kPageHeight = ShownScaleFactor::kLargestWindow.height();
constexpr int kMobileWidth = 720;
constexpr double kStatusBarShare = 0.0248;
constexpr double kSpacingShare = 0.0047;
constexpr int kDropOffChecks = 99;
constexpr int kDropOffPauseMs = 10;

const char* const kLayoutKeys[] = { "R74/PageMbleFactor1", "R74/PageMbleWidth", "R74/PageLiveFactor1",
    "R74/PageLiveFactor2", "R74/PageLiveWidth", "R74/PageProfFactor1", "R74/PageProfWidth" };

// The factor the window and its dialogs are shown at on the window's screen.
double scaleFactor(const QWidget* window)
{
    return ShownScaleFactor::of(window);
}

bool isOn(const QString& value)
{
    return value.toInt() != 0;
}

void setSpacings(QGridLayout* layout, int vertical, const QMargins& margins)
{
    layout->setVerticalSpacing(vertical);
    layout->setContentsMargins(margins);
}

// The width remembered under key, within narrowest..widest: stored as a float
// by a page's first layout and as an int by the resize handler. A value that
// is no finite number (the settings file is the user's to edit) gives the
// narrowest, as a first layout would.
int rememberedWidth(const QSettings& settings, const char* key, int narrowest, int widest)
{
    const QVariant stored = settings.value(key);
    bool isNumber = false;
    const double width = stored.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(width)) {
        qWarning("MainWindow_R74::layoutPage //%s \"%s\" is not a width, %d taken", key, qPrintable(stored.toString()),
            narrowest);
        return narrowest;
    }
    return int(qBound(double(narrowest), width, double(qMax(narrowest, widest))));
}

// The area joins the dialog's styled tree empty and the page follows it: a
// page moved twice (into its area, then with it into the dialog) has its
// style sheets resolved twice.
template <typename Page>
void addSettingsTab(TabWidgetS1M1& dialog, Page* page, const QString& title)
{
    auto* area = new ScrollArea<Page>();
    dialog.addTab(area, title);
    area->setPage(page);
}

} // namespace

struct MainWindow_R74::PageWorkspace {
    const char* folder;
    const char* prefix;
    const char* rememberedKey;
    const char* displayMode;
    FieldHeadS1M1* MainWindow_R74Form::*head;
};

struct MainWindow_R74::PageLayout {
    struct Split {
        QSplitter* MainWindow_R74Form::*splitter;
        const char* key;
        int first;
        int second;
    };
    QList<Split> splits;
    const char* widthKey;
    int minimumWidth;
};

MainWindow_R74::MainWindow_R74(QWidget* parent)
    : MainWindow_Base(parent)
    , ui(std::make_unique<MainWindow_R74Form>())
    , mBusyDialog(nullptr, 1)
{
    setupUi();
    // Black behind everything, painted by the window; the containers the form
    // marks see-through paint nothing of their own over it.
    setStyleSheet("* { background-color: rgb(0, 0, 0); } *[seeThrough=\"true\"] { background: transparent; }");
    ui->statusBar->setStyleSheet("QStatusBar {   background-color: rgb(31, 31, 31);   color: white;}QSizeGrip {"
                                 "   image: none;   background-color: rgb(31, 31, 31);   width: 16px;   height: 16px;}");
    setFont(GlobalFont::instance().getFont());
    initSettingsDialog();

    initFieldHead(ui->PageMbleFieldHead);
    initMbleFieldInput();
    initMbleFieldEffect();
    initMbleFieldOutput();
    initMbleConfigMenu();
    initFieldHead(ui->PageLiveFieldHead);
    initLiveFieldInput();
    initLiveFieldMixer();
    initLiveFieldEffect();
    initLiveFieldLoopback();
    initLiveFieldOutput();
    initLiveConfigMenu();
    initTyroFieldTop();
    initTyroFieldBottom();
    initFieldHead(ui->PageProfFieldHead);
    initProfFieldInput();
    initProfFieldMixer();
    initProfFieldLoopback();
    initProfFieldOutput();
    initProfConfigMenu();

    QSettings settings;
    if (!settings.contains(kPageIdKey))
        settings.setValue(kPageIdKey, int(PageLive));

    buildFrameRoutes();
    connect(&mDeviceR74, &DeviceType1::newFrameReceived, this, &MainWindow_R74::in_mDevice_newFrameReceived,
        Qt::UniqueConnection);
    setDevice(&mDeviceR74, kModelName);
    mHeartBeatEnabled = true;
    FirmwareUpdaterSelector::set(0);
}

// The form goes first; the members then go in reverse order (the strips,
// the dialogs, the settings pages), the device object (which ends its
// threads) last, before the base.
MainWindow_R74::~MainWindow_R74()
{
    // An open firmware offer must not report its end to a window half gone.
    if (mFirmwareOffer) {
        disconnect(mFirmwareOffer, nullptr, this, nullptr);
        delete mFirmwareOffer;
    }
    ui.reset();
}

void MainWindow_R74::setupUi()
{
    ui->setupUi(this);
    QMetaObject::connectSlotsByName(this);
    for (int page = 0; page < ui->stackedWidget->count(); ++page) {
        if (page != ui->stackedWidget->currentIndex())
            ui->stackedWidget->widget(page)->setUpdatesEnabled(false);
    }
}

// The stack turns updates off and on again around a switch, over every
// widget of every page. The pages not shown keep them off, so that only the
// page left and the page shown are walked, once each; a page shown again is
// repainted whole.
void MainWindow_R74::showStackPage(int index)
{
    QWidget* leaving = ui->stackedWidget->currentWidget();
    QWidget* shown = ui->stackedWidget->widget(index);
    if (!shown || shown == leaving)
        return;
    if (leaving) {
        // Hidden with its updates on, the page leaves its area invalid in the
        // window: the shown page's updates then fall inside it and are
        // dropped, instead of each widget joining the repaint list.
        leaving->hide();
        leaving->setUpdatesEnabled(false);
    }
    ui->stackedWidget->setCurrentIndex(index);
    shown->setUpdatesEnabled(true);
}

const QList<WorkspaceObserver*>& MainWindow_R74::observerList(int mode) const
{
    static const QList<WorkspaceObserver*> none;
    switch (mode) {
    case PageMble:
        return mObserverListMble;
    case PageLive:
        return mObserverListLive;
    case PageTyro:
        return mObserverListTyro;
    case PageProf:
        return mObserverListProf;
    default:
        return none;
    }
}

// ---- Settings and editor dialogs ---------------------------------------------

void MainWindow_R74::initSettingsDialog()
{
    connect(&WorkspaceSubject::instance(), SIGNAL(attributeChanged(QString, QString, QString)), &mDeviceR74,
        SLOT(in_Others_attributeChanged(QString, QString, QString)), Qt::UniqueConnection);
    initSettingsPages();
    initEditorDialogs();

    mBusyDialog.setParent(this);
    mBusyDialog.setObjectName("BusyDialog");
    mBusyDialog.setContentWidget(&mBusyViewer);
    mBusyDialog.setModal(true);
    mBusyDialog.setFont(GlobalFont::instance().getFont());
    mBusyDialog.setMovable(false);
    mBusyDialog.setResizable(false);
    installHandlers();
}

void MainWindow_R74::initSettingsPages()
{
    const QFont font = GlobalFont::instance().getFont();
    AppSettingsSubject& subject = AppSettingsSubject::instance();

    mSettingsDialog.setParent(this);
    DialogCentring::install(&mSettingsDialog);
    mSettingsDialog.setResizable(false);
    mSettingsDialog.hide();
    mSettingsDialog.setName("Settings");
    mSettingsDialog.setFont(font);
    mSettingsDialog.setTabTitles({
        { "English", { { 0, "System" }, { 1, "Device" }, { 2, "ASIO" }, { 3, "About" } } },
        { "Chinese", { { 0, "系统设置" }, { 1, "设备设置" }, { 2, "ASIO设置" }, { 3, "关于" } } },
    });
    addSettingsTab(mSettingsDialog, &mSettingsSystem, "System");
    addSettingsTab(mSettingsDialog, &mSettingsDevice, "Device");
    addSettingsTab(mSettingsDialog, &mSettingsAudio, "ASIO");
    addSettingsTab(mSettingsDialog, &mSettingsAbout, "About");
    subject.addObserver(&mSettingsDialog);

    const QSettings settings;
    mSettingsSystem.setName("SettingsSystem");
    mSettingsSystem.setFont(font);
    mSettingsSystem.setLanguage(settings.value("Language").toString());
    mSettingsSystem.setScaleFactor(float(scaleFactor(this)));
    mSettingsSystem.setFollowSystemScale(settings.value("FollowSystemScale").toBool());
    mSettingsSystem.setAutoStartOnBoot(settings.value("AutoStartOnBoot").toBool());
    mSettingsSystem.setAutoCheckForUpdates(settings.value("AutoCheckForUpdates").toBool());
    mSettingsSystem.setAutoSaveWorkspace(settings.value("AutoSaveWorkspace").toBool());
    subject.addObserver(&mSettingsSystem);

    mSettingsAudio.setName("SettingsAudio");
    mSettingsAudio.setFont(font);
    subject.addObserver(&mSettingsAudio);

    mSettingsAbout.setName("SettingsAbout");
    mSettingsAbout.setFont(font);
    mSettingsAbout.setModel(kModelName);
    subject.addObserver(&mSettingsAbout);

    mSettingsDevice.setName("SettingsDevice");
    mSettingsDevice.setFont(font);
    connect(&mSettingsDevice, &SettingsPage::attributeChanged, &mDeviceR74, &DeviceR74::in_Others_attributeChanged);
    subject.addObserver(&mSettingsDevice);
}

void MainWindow_R74::initEditorDialogs()
{
    const QFont font = GlobalFont::instance().getFont();

    mDucking.setParent(this);
    DialogCentring::install(&mDucking);
    mDucking.hide();
    mDucking.setName("Ducking");
    mDucking.setFont(font);
    connect(&mDucking, SIGNAL(attributeChanged(QString, QString, QString)), &mDeviceR74,
        SLOT(in_Others_attributeChanged(QString, QString, QString)), Qt::UniqueConnection);
    mObserverListMble.append(&mDucking);
    mObserverListLive.append(&mDucking);
    AppSettingsSubject::instance().addObserver(&mDucking);

    const auto initEqualizer = [this, &font](EqualizerWindowCore& equalizer, const char* name, int bands) {
        equalizer.setParent(this);
        DialogCentring::install(&equalizer);
        equalizer.hide();
        equalizer.setName(name);
        equalizer.setFont(font);
        equalizer.setItemCount(bands);
        connect(&equalizer, SIGNAL(attributeChanged(QString, QString, QString)), &mDeviceR74,
            SLOT(in_Equalizer_attributeChanged(QString, QString, QString)), Qt::UniqueConnection);
    };
    for (EqualizerS1M2* equalizer : { &mEqualizerIN1, &mEqualizerIN2 }) {
        initEqualizer(*equalizer, equalizer == &mEqualizerIN1 ? "EQ_IN1" : "EQ_IN2", 4);
        mObserverListMble.append(equalizer);
        mObserverListLive.append(equalizer);
        mObserverListProf.append(equalizer);
    }
    initEqualizer(mEqualizerHP, "EQ_HP", 10);
    mObserverListProf.append(&mEqualizerHP);

    // Its workspace observer joins the Mobile and Live pages when they are shown.
    mCompressor.setParent(this);
    DialogCentring::install(&mCompressor);
    mCompressor.hide();
    mCompressor.setName("Compressor");
    mCompressor.setFont(font);
    connect(&mCompressor, SIGNAL(attributeChanged(QString, QString, QString)), &mDeviceR74,
        SLOT(in_Compressor_attributeChanged(QString, QString, QString)), Qt::UniqueConnection);
    const QList<QObject*> modules { &mMbleEffectCompressor, &mLiveEffectIntegration };
    for (QObject* module : modules) {
        connect(&mCompressor,
            SIGNAL(updateChart(QList<QPointF>&, QList<QPointF>&, QList<QPointF>&, QPointF&, QString, QString)), module,
            SLOT(setCompressCurve(QList<QPointF>&, QList<QPointF>&, QList<QPointF>&, QPointF&, QString, QString)),
            Qt::UniqueConnection);
    }
    AppSettingsSubject::instance().addObserver(&mCompressor);
}

void MainWindow_R74::installHandlers()
{
    connect(&mSettingsAbout, &SettingsPage::attributeChanged, this, &MainWindow_R74::in_SettingsAbout_attributeChanged);
    connect(&mSettingsDevice, &SettingsPage::attributeChanged, this,
        &MainWindow_R74::in_SettingsDevice_attributeChanged);
    connect(&mDucking, &R74_PrivateWidget1::attributeChanged, this, &MainWindow_R74::in_Ducking_attributeChanged);
    connect(&mEqualizerIN1, &EqualizerBase::attributeChanged, this, &MainWindow_R74::in_EqualizerIN1_attributeChanged);
    connect(&mEqualizerIN2, &EqualizerBase::attributeChanged, this, &MainWindow_R74::in_EqualizerIN2_attributeChanged);
    connect(&mEqualizerHP, &EqualizerBase::attributeChanged, this, &MainWindow_R74::in_EqualizerHP_attributeChanged);
    connect(&mCompressor, &CompressorS1M1::attributeChanged, this, &MainWindow_R74::in_Compressor_attributeChanged);
    const QList<QPair<QSplitter*, const char*>> splitters {
        { ui->PageMbleSplitterE_O, "R74/PageMbleFactor1" },
        { ui->PageLiveSplitterIE_MLO, "R74/PageLiveFactor1" },
        { ui->PageLiveSplitterL_O, "R74/PageLiveFactor2" },
        { ui->PageProfSplitterIL_MO, "R74/PageProfFactor1" },
    };
    for (const auto& [splitter, key] : splitters) {
        connect(splitter, &QSplitter::splitterMoved, this,
            [this, splitter = splitter, key = key](int, int) { saveSplitter(splitter, key); });
    }
    connect(&AppSettingsSubject::instance(), &AppSettingsSubject::attributeChanged, this,
        &MainWindow_R74::in_AppSettings_attributeChanged);
}

void MainWindow_R74::initFieldHead(FieldHeadS1M1* head)
{
    head->setName("FieldHead");
    head->setFont(GlobalFont::instance().getFont());
    connect(head, SIGNAL(attributeChanged(QString, QString, QString)), &mDeviceR74,
        SLOT(in_fieldHead_attributeChanged(QString, QString, QString)), Qt::UniqueConnection);
    AppSettingsSubject::instance().addObserver(head);
    connect(head, &FieldHeadS1M1::attributeChanged, this, &MainWindow_R74::in_FieldHead_attributeChanged);
}

void MainWindow_R74::in_FieldHead_attributeChanged(const QString& objectName, const QString&, const QString&)
{
    if (objectName == "SystemSettings")
        mSettingsDialog.show();
}

void MainWindow_R74::in_SettingsDevice_attributeChanged(const QString& objectName, const QString& attribute,
    const QString& value)
{
    if (attribute != "DisplayMode")
        return;
    // Easy and Live share the device's mode 2: between them only the page
    // changes. Asking the device for the mode it is in would bring the
    // remembered page (Easy) back after its restart.
    const bool sameDeviceMode = value == "Easy mode" || (value == "Live streaming mode" && mMode == PageTyro);
    if (sameDeviceMode) {
        setPage(value == "Easy mode" ? PageTyro : PageLive);
        mSettingsDialog.hide();
        return;
    }
    mDeviceR74.in_Others_attributeChanged(objectName, "FirmwareSelected", value);
}

void MainWindow_R74::in_Ducking_attributeChanged(const QString&, const QString& attribute, const QString& value)
{
    if (attribute != "DuckingSwitch")
        return;
    const bool on = isOn(value);
    mLiveInputIN1.setDucking(on);
    mMbleInputIN1.setDucking(on);
    mLiveInputIN2.setDucking(on);
    mMbleInputIN2.setDucking(on);
}

void MainWindow_R74::in_EqualizerIN1_attributeChanged(const QString& objectName, const QString& attribute,
    const QString& value)
{
    if (objectName != mEqualizerIN1.objectName() || attribute != "Switch")
        return;
    showInputEq(mMbleInputIN1, mLiveInputIN1, mProfInputIN1, isOn(value));
}

void MainWindow_R74::in_EqualizerIN2_attributeChanged(const QString& objectName, const QString& attribute,
    const QString& value)
{
    if (objectName != mEqualizerIN2.objectName() || attribute != "Switch")
        return;
    showInputEq(mMbleInputIN2, mLiveInputIN2, mProfInputIN2, isOn(value));
}

void MainWindow_R74::in_EqualizerHP_attributeChanged(const QString& objectName, const QString& attribute,
    const QString& value)
{
    if (objectName != mEqualizerHP.objectName())
        return;
    if (attribute == "GainOutputLeft")
        mProfOutputHP.setGain(value.toFloat());
    else if (attribute == "Switch")
        mProfOutputHP.setEQ(isOn(value));
}

// The dialog's switch, threshold and make-up gain are shown on both
// compressor modules; they send nothing back, so a value the dialog reports
// reaches the device once, from the dialog.
void MainWindow_R74::in_Compressor_attributeChanged(const QString&, const QString& attribute, const QString& value)
{
    const float decibels = value.toFloat();
    if (attribute == "Switch") {
        const bool bypassed = value.toInt() == 0;
        mMbleEffectCompressor.setBypass(bypassed, false);
        mLiveEffectIntegration.setBypass(bypassed, false);
    } else if (attribute == "Threshold") {
        mMbleEffectCompressor.setThreshold(decibels, false);
        mLiveEffectIntegration.setThreshold(decibels, false);
    } else if (attribute == "Gain") {
        mMbleEffectCompressor.setGain(decibels, false);
        mLiveEffectIntegration.setGain(decibels, false);
    }
}

// ---- Page switching ------------------------------------------------------------

void MainWindow_R74::setStartPage(int result)
{
    switch (result) {
    case ResultNoDevice:
        setPage(PageFcty);
        break;
    case 1:
        setPage(PageMble);
        break;
    case 2:
        // Mode 2 serves the Live and the Easy page; an unreadable key gives Live.
        setPage(QSettings().value(kPageIdKey).toInt() == PageTyro ? PageTyro : PageLive);
        break;
    case 3:
        setPage(PageProf);
        break;
    default:
        break;
    }
}

void MainWindow_R74::setPage(int mode)
{
    static const PageWorkspace mobile { "./Workspace/R74/Mble", "R74_Mble_", "R74/R74_Mble_Workspace", "Mobile mode",
        &MainWindow_R74Form::PageMbleFieldHead };
    static const PageWorkspace live { "./Workspace/R74/Live", "R74_Live_", "R74/R74_Live_Workspace",
        "Live streaming mode", &MainWindow_R74Form::PageLiveFieldHead };
    static const PageWorkspace pro { "./Workspace/R74/Prof", "R74_Prof_", "R74/R74_Prof_Workspace", "Pro audio mode",
        &MainWindow_R74Form::PageProfFieldHead };

    mMode = mode;
    showStackPage(mode);
    WorkspaceSubject::instance().clearObservers();
    mDucking.setPlaybackRowsVisible(true);
    // Off their pages the ducking, compressor and equaliser dialogs, the
    // Live effect panel and the Mobile loopback strips keep nothing in the
    // workspace; they must know before the page's workspace loads.
    mDucking.setPageCurrent(mode == PageMble || mode == PageLive);
    mCompressor.setPageCurrent(mode == PageMble || mode == PageLive);
    mEqualizerIN1.setPageCurrent(mode == PageMble || mode == PageLive || mode == PageProf);
    mEqualizerIN2.setPageCurrent(mode == PageMble || mode == PageLive || mode == PageProf);
    mEqualizerHP.setPageCurrent(mode == PageProf);
    mLiveEffectIntegration.setPageCurrent(mode == PageLive);
    mMbleOutputLB12.setPageCurrent(mode == PageMble);
    mMbleInputPB12.setPageCurrent(mode == PageMble);
    switch (mode) {
    case PageFcty:
        ui->statusBar->hide();
        setFixedSize(int(scaleFactor(this) * kPageWidth), int(scaleFactor(this) * kPageHeight));
        break;
    case PageMble:
        // The page's first load already sends everything a later load
        // sends, the effects and the compressor dialog included; the
        // device's whole state, asked for below, then matches the workspace.
        joinCompressor(mObserverListMble);
        mMbleEffectNC.setStateFlag(true);
        mMbleEffectReverb.setStateFlag(true);
        showModePage(mobile, mObserverListMble);
        layoutPageMble();
        mSettingsDevice.setDisplayMode(mobile.displayMode);
        mDucking.setPlaybackRowsVisible(false);
        break;
    case PageLive:
        StoredSetting::write(kPageIdKey, int(PageLive));
        joinCompressor(mObserverListLive);
        mLiveEffectIntegration.setStateFlag(true);
        showModePage(live, mObserverListLive);
        layoutPageLive();
        mSettingsDevice.setDisplayMode(live.displayMode);
        break;
    case PageTyro:
        showEasyPage();
        break;
    case PageProf:
        renameOlderEqualizerFiles();
        showModePage(pro, mObserverListProf);
        layoutPageProf();
        mSettingsDevice.setDisplayMode(pro.displayMode);
        break;
    default:
        break;
    }
    settleShownPage();
    mDeviceR74.in_fieldSystem_attributeChanged("MainWindow", "NeedSync", "1");
}

// A page shown posts each of its widgets an update of the rectangle it had
// then, and a resized window posts its layouts' requests; the first paint
// came before them, so a switch that resized the window painted the page two
// or three times. Handled here, they leave one paint at the final geometry.
void MainWindow_R74::settleShownPage()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

// The page's observers, its workspace folder, and the header, which opens the
// workspace remembered for the mode.
void MainWindow_R74::showModePage(const PageWorkspace& page, QList<WorkspaceObserver*>& observers)
{
    WorkspaceSubject& subject = WorkspaceSubject::instance();
    subject.addObservers(observers);
    subject.setWorkspaceInfo(kModelName, page.folder, page.prefix);
    (ui.get()->*page.head)->setWorkspaceList(subject.getWorkspaceList(), QSettings().value(page.rememberedKey).toString());
}

// The compressor dialog belongs to the page once, last of its observers.
void MainWindow_R74::joinCompressor(QList<WorkspaceObserver*>& observers)
{
    if (!observers.contains(&mCompressor))
        observers.append(&mCompressor);
}

void MainWindow_R74::showEasyPage()
{
    StoredSetting::write(kPageIdKey, int(PageTyro));
    sendEasyRouting();
    WorkspaceSubject& subject = WorkspaceSubject::instance();
    subject.addObservers(mObserverListTyro);
    subject.setWorkspaceInfo(kModelName, "./Workspace/R74/Tyro", "R74_Tyro_");
    // Every visit starts from a fresh workspace.
    subject.createWorkspace("configFile");
    subject.modifyWorkspace("configFile", 0);
    mSettingsDevice.setDisplayMode("Easy mode");
}

// The Easy page's fixed routing, straight to the device object: the strips
// and the workspace keep their values. 33554432 is unity gain (2 to the 25).
void MainWindow_R74::sendEasyRouting()
{
    struct Route {
        const char* objectName;
        const char* attribute;
        const char* value;
        void (DeviceR74::*slot)(QString, QString, QString);
    };
    static const char* const kUnity = "33554432";
    static const Route kRoutes[] = {
        { "Mixer_AUX", "MixA_GainMLCL", kUnity, &DeviceR74::in_fieldMixer_attributeChanged },
        { "Mixer_AUX", "MixA_GainMRCR", kUnity, &DeviceR74::in_fieldMixer_attributeChanged },
        { "Mixer_AUX", "MixB_GainMLCL", kUnity, &DeviceR74::in_fieldMixer_attributeChanged },
        { "Mixer_AUX", "MixB_GainMRCR", kUnity, &DeviceR74::in_fieldMixer_attributeChanged },
        { "Mixer_AUX", "MixC_GainMLCL", kUnity, &DeviceR74::in_fieldMixer_attributeChanged },
        { "Mixer_AUX", "MixC_GainMRCR", kUnity, &DeviceR74::in_fieldMixer_attributeChanged },
        { "Mixer_BT", "MixA_GainMLCL", kUnity, &DeviceR74::in_fieldMixer_attributeChanged },
        { "Mixer_BT", "MixA_GainMRCR", kUnity, &DeviceR74::in_fieldMixer_attributeChanged },
        { "Mixer_BT", "MixB_GainMLCL", kUnity, &DeviceR74::in_fieldMixer_attributeChanged },
        { "Mixer_BT", "MixB_GainMRCR", kUnity, &DeviceR74::in_fieldMixer_attributeChanged },
        { "Mixer_BT", "MixC_GainMLCL", kUnity, &DeviceR74::in_fieldMixer_attributeChanged },
        { "Mixer_BT", "MixC_GainMRCR", kUnity, &DeviceR74::in_fieldMixer_attributeChanged },
        { "Mixer_OTGIN", "MixA_GainMLCL", kUnity, &DeviceR74::in_fieldMixer_attributeChanged },
        { "Mixer_OTGIN", "MixA_GainMRCR", kUnity, &DeviceR74::in_fieldMixer_attributeChanged },
        { "Mixer_OTGIN", "MixB_GainMLCL", kUnity, &DeviceR74::in_fieldMixer_attributeChanged },
        { "Mixer_OTGIN", "MixB_GainMRCR", kUnity, &DeviceR74::in_fieldMixer_attributeChanged },
        { "Mixer_OTGIN", "MixC_GainMLCL", "0", &DeviceR74::in_fieldMixer_attributeChanged },
        { "Mixer_OTGIN", "MixC_GainMRCR", "0", &DeviceR74::in_fieldMixer_attributeChanged },
        { "Mixer_PB56", "MixA_GainMLCL", "0", &DeviceR74::in_fieldMixer_attributeChanged },
        { "Mixer_PB56", "MixA_GainMRCR", "0", &DeviceR74::in_fieldMixer_attributeChanged },
        { "Mixer_PB56", "MixB_GainMLCL", "0", &DeviceR74::in_fieldMixer_attributeChanged },
        { "Mixer_PB56", "MixB_GainMRCR", "0", &DeviceR74::in_fieldMixer_attributeChanged },
        { "Mixer_PB56", "MixC_GainMLCL", "0", &DeviceR74::in_fieldMixer_attributeChanged },
        { "Mixer_PB56", "MixC_GainMRCR", "0", &DeviceR74::in_fieldMixer_attributeChanged },
        { "Mixer_PB78", "MixA_GainMLCL", "0", &DeviceR74::in_fieldMixer_attributeChanged },
        { "Mixer_PB78", "MixA_GainMRCR", "0", &DeviceR74::in_fieldMixer_attributeChanged },
        { "Mixer_PB78", "MixB_GainMLCL", "0", &DeviceR74::in_fieldMixer_attributeChanged },
        { "Mixer_PB78", "MixB_GainMRCR", "0", &DeviceR74::in_fieldMixer_attributeChanged },
        { "Mixer_PB78", "MixC_GainMLCL", "0", &DeviceR74::in_fieldMixer_attributeChanged },
        { "Mixer_PB78", "MixC_GainMRCR", "0", &DeviceR74::in_fieldMixer_attributeChanged },
        { "Effect_Integration", "GAIN", "0", &DeviceR74::in_fieldEffect_attributeChanged },
        { "Effect_Integration", "MUTE", "0", &DeviceR74::in_fieldEffect_attributeChanged },
        { "Effect_Integration", "MUTE", "0", &DeviceR74::in_fieldEffect_attributeChanged },
        { "Loopback_LB12", "AudioSource", "Mix A", &DeviceR74::in_fieldLoopback_attributeChanged },
        { "Loopback_LB34", "GAIN", "-90", &DeviceR74::in_fieldLoopback_attributeChanged },
        { "Loopback_LB56", "GAIN", "-90", &DeviceR74::in_fieldLoopback_attributeChanged },
        { "Output_HP", "AudioSource", "Mix B", &DeviceR74::in_fieldOutput_attributeChanged },
        { "Output_OTGOUT", "AudioSource", "Mix C", &DeviceR74::in_fieldOutput_attributeChanged },
    };
    for (const Route& route : kRoutes)
        (mDeviceR74.*route.slot)(route.objectName, route.attribute, route.value);
}

// Earlier versions named the headphone equaliser's curve copies after the
// strip; a file of the new name is never overwritten.
void MainWindow_R74::renameOlderEqualizerFiles()
{
    const QString folder = "./Workspace/R74/Prof/";
    for (const char* kind : { "EQSourceFile.csv", "EQTargetFile.csv" }) {
        const QString older = folder + "Output_HP_" + kind;
        if (QFile::exists(older))
            QFile::rename(older, folder + "EQ_HP_" + kind);
    }
}

// ---- Layouts -------------------------------------------------------------------

void MainWindow_R74::layoutPageMble()
{
    layoutPage({ { { &MainWindow_R74Form::PageMbleSplitterE_O, "R74/PageMbleFactor1", 800, 680 } },
        "R74/PageMbleWidth", kMobileWidth });
}

void MainWindow_R74::layoutPageLive()
{
    layoutPage({ { { &MainWindow_R74Form::PageLiveSplitterIE_MLO, "R74/PageLiveFactor1", 690, 800 },
                     { &MainWindow_R74Form::PageLiveSplitterL_O, "R74/PageLiveFactor2", 370, 200 } },
        "R74/PageLiveWidth", kPageWidth });
}

void MainWindow_R74::layoutPageProf()
{
    layoutPage({ { { &MainWindow_R74Form::PageProfSplitterIL_MO, "R74/PageProfFactor1", 510, 800 } },
        "R74/PageProfWidth", kPageWidth });
}

// Fixed height and minimum width from the scale factor; splitters and width
// as remembered, their defaults written the first time.
void MainWindow_R74::layoutPage(const PageLayout& layout)
{
    const double scale = scaleFactor(this);
    const int height = int(scale * kPageHeight);
    ui->statusBar->show();
    setFixedHeight(height);
    setMinimumWidth(int(scale * layout.minimumWidth));
    QSettings settings;
    for (const PageLayout::Split& split : layout.splits) {
        QSplitter* splitter = ui.get()->*split.splitter;
        if (!settings.contains(split.key)) {
            splitter->setSizes({ split.first, split.second });
            settings.setValue(split.key, splitter->saveState());
        }
        const QByteArray state = settings.value(split.key).toByteArray();
        if (StoredSplitterState::holdsItsSizes(state)) {
            splitter->restoreState(state);
        } else {
            qWarning().noquote() << "MainWindow_R74::layoutPage //splitter state lists more sizes than it holds, refused:"
                                 << split.key;
            splitter->setSizes({ split.first, split.second });
        }
    }
    if (!settings.contains(layout.widthKey))
        settings.setValue(layout.widthKey, scale * layout.minimumWidth);
    // A width remembered on a wider screen is narrowed to this one.
    const QScreen* shownOn = screen();
    const int room = shownOn ? shownOn->availableGeometry().width() : INT_MAX;
    resize(rememberedWidth(settings, layout.widthKey, minimumWidth(), room), height);
}

void MainWindow_R74::layoutShownPage()
{
    switch (mMode) {
    case PageMble:
        layoutPageMble();
        break;
    case PageLive:
        layoutPageLive();
        break;
    case PageProf:
        layoutPageProf();
        break;
    default:
        break;
    }
}

void MainWindow_R74::saveSplitter(QSplitter* splitter, const char* key)
{
    QSettings().setValue(key, splitter->saveState());
}

void MainWindow_R74::resizeEvent(QResizeEvent* event)
{
    MainWindow_Base::resizeEvent(event);
    if (!ui->statusBar)
        return;
    const int statusHeight = int(height() * kStatusBarShare);
    QFont font = ui->statusBar->font();
    font.setPointSize(qMax(1, GlobalFont::instance().getSuitablePointSize(font, statusHeight) - 1));
    ui->statusBar->setFont(font);
    ui->statusBar->setFixedHeight(statusHeight);
    applySpacings(int(height() * kSpacingShare));
    rememberShownWidth();
}

void MainWindow_R74::applySpacings(int a)
{
    setSpacings(ui->gridLayout_13, a, { 0, 0, 0, a });
    setSpacings(ui->gridLayout_16, a, { a, 0, a, 0 });
    ui->PageMbleSplitterE_O->setHandleWidth(a);
    ui->gridLayout_15->setHorizontalSpacing(a);

    setSpacings(ui->gridLayout, a, { 0, 0, 0, a });
    ui->PageLiveSplitterIE_MLO->setHandleWidth(a);
    setSpacings(ui->gridLayout_2, a, { a, 0, 0, 0 });
    setSpacings(ui->gridLayout_3, a, { 0, 0, a, 0 });
    ui->PageLiveSplitterL_O->setHandleWidth(a);
    ui->gridLayout_4->setHorizontalSpacing(a);

    setSpacings(ui->gridLayout_11, a, { 0, 0, 0, a });
    ui->PageProfSplitterIL_MO->setHandleWidth(a);
    setSpacings(ui->gridLayout_8, a, { a, 0, 0, 0 });
    setSpacings(ui->gridLayout_9, a, { 0, 0, a, 0 });
    ui->gridLayout_10->setHorizontalSpacing(a);
}

// A page's width is remembered only once its layout has written the key.
void MainWindow_R74::rememberShownWidth()
{
    const char* key = nullptr;
    switch (ui->stackedWidget->currentIndex()) {
    case PageMble:
        key = "R74/PageMbleWidth";
        break;
    case PageLive:
        key = "R74/PageLiveWidth";
        break;
    case PageProf:
        key = "R74/PageProfWidth";
        break;
    default:
        return;
    }
    StoredSetting::update(key, width());
}

void MainWindow_R74::in_AppSettings_attributeChanged(const QString&, const QString& attribute, const QString& value)
{
    if (attribute == "ModifyScaleFactor")
        changeScaleFactor(value);
    else if (attribute == "ModifyLanguage")
        changeLanguage(value);
}

// The first change to reach this window comes from its own authentication
// and keeps the remembered layout; a later one is the user's, and every
// page starts again from the defaults at the new size.
void MainWindow_R74::changeScaleFactor(const QString&)
{
    if (mScaleFactorSeen) {
        QSettings settings;
        for (const char* key : kLayoutKeys)
            settings.remove(key);
    }
    mScaleFactorSeen = true;
    layoutShownPage();
    // The value is the user's choice or the factor shown; either way the
    // windows take the factor that fits this screen, and the System page
    // shows it.
    const double factor = scaleFactor(this);
    mSettingsSystem.setScaleFactor(float(factor));
    mSettingsDialog.setScaleFactor(factor);
    mDucking.setScaleFactor(factor);
    mEqualizerIN1.setScaleFactor(factor);
    mEqualizerIN2.setScaleFactor(factor);
    mEqualizerHP.setScaleFactor(factor);
    mCompressor.setScaleFactor(factor);
}

void MainWindow_R74::changeLanguage(const QString& language)
{
    QString suffix;
    if (language == "English")
        suffix = "EN";
    else if (language == "Chinese")
        suffix = "CN";
    else
        return;
    ui->PageFctyLabel->setStyleSheet(QString("QLabel { image: url(:/Image/FactoryNotice%1.png); }").arg(suffix));
    ui->PageFctyPushButton1->setStyleSheet(
        QString("QPushButton { image: url(:/Image/FactoryUpdateOnline%1.png); }").arg(suffix));
    ui->PageFctyPushButton2->setStyleSheet(
        QString("QPushButton { image: url(:/Image/FactoryUpdateManual%1.png); }").arg(suffix));
}

// ---- Factory page, update triggers and audio values ----------------------------

void MainWindow_R74::on_PageFctyPushButton1_clicked()
{
    emit attributeChanged(kModelName, "UpdateFirmware", QString());
}

void MainWindow_R74::on_PageFctyPushButton2_clicked()
{
    const bool chinese = QSettings().value("Language").toString() == "Chinese";
    const QString title = chinese ? QStringLiteral("选择固件文件") : QStringLiteral("Select Firmware File");
    const QString path
        = QFileDialog::getOpenFileName(this, title, QString(), QStringLiteral("R74_FW Files (R74_FW*.bin R74_FW*.zip)"));
    if (!path.isEmpty())
        emit attributeChanged(kModelName, "UpdateFirmware", path);
}

void MainWindow_R74::in_SettingsAbout_attributeChanged(const QString& objectName, const QString& attribute,
    const QString& value)
{
    if (attribute == "UpdateFirmware")
        handOverFirmwareUpdate(objectName, value);
    else if (attribute == "UpdateSoftware")
        emit attributeChanged(kModelName, "UpdateSoftware", QString());
}

void MainWindow_R74::handOverFirmwareUpdate(const QString& objectName, const QString& value)
{
    mDeviceR74.in_Others_attributeChanged(objectName, "UpdateFirmware", value);
    // The link is over: a read that failed as the device dropped off must
    // not report a disconnection once the update has been handed over, not
    // even one queued before the reader ended.
    handOverLink();
    // The exit marker queues behind the request, so the request is written.
    mDeviceR74.stopThreads();
    disconnect(&mDeviceR74, &DeviceBase::deviceDisconnected, this, nullptr);
    stopFrameReceiving();
    USBAudioAPI& api = USBAudioAPI::instance();
    for (int check = 0; check < kDropOffChecks && api.isActiveDeviceConnected(); ++check)
        QThread::msleep(kDropOffPauseMs);

    QElapsedTimer clock;
    clock.start();
    bool active = api.setDeviceToActiveByName(kModelName);
    while (!active && clock.elapsed() < ReactivateTimeoutMs) {
        QThread::msleep(ReactivatePauseMs);
        active = api.setDeviceToActiveByName(kModelName);
    }
    if (!active) {
        qWarning() << "MainWindow_R74::handOverFirmwareUpdate //the device did not come back in its update mode";
        reportDisconnected();
        return;
    }
    emit attributeChanged(kModelName, "UpdateFirmware", QString());
}

void MainWindow_R74::handleUSBAudioAttribute(QString attribute, QString)
{
    USBAudioAPI& api = USBAudioAPI::instance();
    const QList<FieldHeadS1M1*> heads { ui->PageMbleFieldHead, ui->PageLiveFieldHead, ui->PageProfFieldHead };
    if (attribute == "SampleRate") {
        const QList<unsigned> rates = api.getSampleRateOfActiveDeviceSupported();
        const QList<unsigned> sizes = api.getBufferSizeOfActiveDeviceSupported();
        const unsigned rate = api.getSampleRateOfActiveDevice();
        const unsigned size = api.getBufferSizeOfActiveDevice();
        for (FieldHeadS1M1* head : heads) {
            head->setSampleRateList(rates, rate);
            head->setBufferSizeList(sizes, size);
        }
        mSettingsAudio.setSampleRateList(rates, rate);
        mSettingsAudio.setBufferSizeList(sizes, size);
    } else if (attribute == "BufferSize") {
        const QList<unsigned> sizes = api.getBufferSizeOfActiveDeviceSupported();
        const unsigned size = api.getBufferSizeOfActiveDevice();
        for (FieldHeadS1M1* head : heads)
            head->setBufferSizeList(sizes, size);
        mSettingsAudio.setBufferSizeList(sizes, size);
    } else if (attribute == "SafeMode") {
        mSettingsAudio.setSafeMode(api.getSafeModeOfActiveDevice());
    }
}

// ---- Link ----------------------------------------------------------------------

void MainWindow_R74::sendAuth()
{
    mDeviceR74.in_fieldSystem_attributeChanged("MainWindow", "Auth", "1");
}

void MainWindow_R74::sendHeartBeat()
{
    mDeviceR74.in_fieldSystem_attributeChanged("MainWindow", "HeartBeat", "1");
}

void MainWindow_R74::stopFrameReceiving()
{
    disconnect(&mDeviceR74, &DeviceType1::newFrameReceived, this, &MainWindow_R74::in_mDevice_newFrameReceived);
}

void MainWindow_R74::onHeartBeatLost()
{
}

// ---- Window events -------------------------------------------------------------

void MainWindow_R74::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
    mSettingsDialog.hide();
    mDucking.hide();
    mEqualizerHP.hide();
    mEqualizerIN1.hide();
    mEqualizerIN2.hide();
    MainWindow_Base::closeEvent(event);
}

void MainWindow_R74::changeEvent(QEvent* event)
{
    MainWindow_Base::changeEvent(event);
}
