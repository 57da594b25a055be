/*
 * Steps the start window through its pages, from update check and device search to connecting,
 * downloading and installing. showSeries must run first: it builds the connection view that the
 * page changes write to, and starts the scan timer. A scan that finds one supported model leads to
 * selectDevice, which stops the timer and hands over to a main window. The view, the main window
 * and the updaters report back as strings, which the in_ slots turn into the next step. The timer,
 * the current page and mWidgetMainWindow together hold the state, so the order in which they
 * change matters.
 */
#include "connector/DeviceConnector.h"

#include "app/AppSettingsSubject.h"
#include "app/DebugConsole.h"
#include "app/GlobalFont.h"
#include "app/SingleInstanceManager.h"
#include "app/ShownScaleFactor.h"
#include "connector/DeviceConnectorViewS1M1.h"
#include "driver/USBAudioAPI.h"
#include "mainwindow/MainWindow_R74.h"
#include "update/FirmwareUpdaterSelector.h"
#include "update/SoftwareVersion.h"
#include "update/UpdateManifest.h"
#include "update/UpdateServer.h"
#include "update/UpdaterSoftware.h"

#include <QCoreApplication>
#include <QDebug>
#include <QIcon>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSet>

namespace {

using View = DeviceConnectorViewS1M1;

const char* const kSeriesIcon = ":/Icon/SeriesR.ico";
const char* const kHiddenSequence = "quillnest";

QString applicationVersion()
{
    // QStringLiteral needs a string literal, so the build has to define QUORVIX_VERSION with its
    // quotes.
    return QStringLiteral(QUORVIX_VERSION);
}

QString firmwareUrl(const QString& model)
{
    return UpdateManifest::text({ "Device", model, "URL" });
}

} // namespace

DeviceConnector::DeviceConnector()
    : FramelessWindow(nullptr)
{
    fillCreatorTables();
    mTimerConnector.setObjectName("mTimerConnector");
    mTimerConnector.setInterval(ScanIntervalMs);
    connect(&mTimerConnector, &QTimer::timeout, this, &DeviceConnector::in_mTimerConnector_timeout,
        Qt::UniqueConnection);
    mTimerRescan.setObjectName("mTimerRescan");
    mTimerRescan.setSingleShot(true);
    mTimerRescan.setInterval(RescanAfterFailureMs);
    connect(&mTimerRescan, &QTimer::timeout, this, [this] { startSearching(true); });
    // The window filters its own events. Key releases that a focused child ignores are passed up
    // by Qt to its parents, so they are seen here as well.
    installEventFilter(this);
}

DeviceConnector::~DeviceConnector()
{
    // selectDevice builds the main window without a parent, so no parent deletes it and the
    // connector has to.
    delete mWidgetMainWindow;
    mWidgetMainWindow = nullptr;
    delete mWidgetConnectView;
    mWidgetConnectView = nullptr;
}

void DeviceConnector::fillCreatorTables()
{
    // The creator sets up the window as well as the view. mBaseSize in particular has to be set
    // here, because resizeScaled multiplies it right afterwards.
    mConnectViewCreators.insert("Series-R", [](DeviceConnector* connector) -> DeviceConnectorViewBase* {
        SingleInstanceManager::instance().setTrayIcon(connector->seriesIcon());
        connector->setWindowIcon(connector->seriesIcon());
        connector->setWindowButtons(FramelessWindow::Close);
        connector->mBaseSize = QSize(340, 260);
        connector->setMovable(true);
        connector->setResizable(false);
        return new DeviceConnectorViewS1M1(connector);
    });
    // The parent is whatever the caller passes; selectDevice passes null, which makes the main
    // window a top-level window that does not hide along with the connector.
    mMainWindowCreators.insert("R74", [this](DeviceConnector* parent) -> MainWindow_Base* {
        auto* window = new MainWindow_R74(parent);
        window->setWindowIcon(seriesIcon());
        window->setWindowTitle("Quorvane");
        return window;
    });
}

const QIcon& DeviceConnector::seriesIcon()
{
    if (mSeriesIcon.isNull())
        mSeriesIcon = QIcon(kSeriesIcon);
    return mSeriesIcon;
}

void DeviceConnector::setMainWindowCreator(const QString& model, const MainWindowCreator& creator)
{
    // Takes effect at the next selectDevice; a main window that is already open stays as it is.
    mMainWindowCreators.insert(model, creator);
}

void DeviceConnector::showSeries(const QString& series, const DeviceIdTable& table)
{
    const auto creator = mConnectViewCreators.constFind(series);
    // An unknown series returns before anything has been changed or shown.
    if (creator == mConnectViewCreators.cend()) {
        qWarning() << "DeviceConnector::showSeries // series" << series << "is not registered in mConnectViewCreators";
        return;
    }
    QList<QPair<QString, QString>> ids;
    // The table is split in two: the names are what the scan accepts, the identifiers are what the
    // driver is told to look for. The scan makes a set of the names, so the hash's arbitrary order
    // does no harm.
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        mModelNames.append(it.key());
        ids.append(it.value());
    }
    USBAudioAPI& driver = USBAudioAPI::instance();
    driver.setDeviceIdList(ids);

    mWidgetConnectView = (*creator)(this);
    mWidgetConnectView->setFont(GlobalFont::instance().getFont());
    mWidgetConnectView->setLanguage(QSettings().value("Language").toString());
    setFont(GlobalFont::instance().getFont());
    setContentWidget(mWidgetConnectView);
    connect(mWidgetConnectView, &DeviceConnectorViewBase::attributeChanged, this,
        &DeviceConnector::in_widgetConnectView_attributeChanged, Qt::UniqueConnection);
    // The view is the context object, so Qt drops the connection when the view is destroyed and
    // the captured pointer is not used after that.
    connect(&AppSettingsSubject::instance(), &AppSettingsSubject::attributeChanged, mWidgetConnectView,
        [view = mWidgetConnectView](const QString&, const QString& attribute, const QString& value) {
            if (attribute == "ModifyLanguage")
                view->setLanguage(value);
        });
    resizeScaled();
    show();

    // Determined once, here; startSearching relies on the stored answer each time it chooses
    // between the scan and the driver page.
    mDriverUsable = driver.isDriverInstalled() && driver.isApiVersionSupported();
    setPage(mDriverUsable ? View::PageNoDevice : View::PageNoDriver);
    connectUpdaters();
    runStartUpCheck();
    // The start-up check may have left another page up, such as an offered update or a network
    // error. The scan then stays off until the user's answer leads to startSearching.
    if (mWidgetConnectView->currentPage() == View::PageNoDevice) {
        // The timer starts before the first scan because that scan may find the device at once,
        // and selectDevice then stops the timer. The other way round it would go on ticking behind
        // the main window.
        mTimerConnector.start();
        in_mTimerConnector_timeout();
    }
}

// The updaters report from their thread; each report arrives queued, once.
void DeviceConnector::connectUpdaters()
{
    if (UpdaterBase* software = UpdaterSoftware::instance())
        connect(software, &UpdaterBase::sigProgress, this, &DeviceConnector::in_Updater_UpdatingSoftware,
            Qt::UniqueConnection);
    FirmwareUpdaterSelector::set(1);
    if (UpdaterBase* firmware = FirmwareUpdaterSelector::updater())
        connect(firmware, &UpdaterBase::sigProgress, this, &DeviceConnector::in_Updater_UpdatingFirmware,
            Qt::UniqueConnection);
}

void DeviceConnector::setPage(int page)
{
    mWidgetConnectView->setPage(page);
}

void DeviceConnector::resizeScaled()
{
    // The factor is read anew at each call and the result is cut to whole pixels: at 1.33 the base
    // of 340 x 260 becomes 452 x 345.
    const double factor = ShownScaleFactor::of(this);
    resize(int(factor * mBaseSize.width()), int(factor * mBaseSize.height()));
}

// ---- Finding the device -------------------------------------------------------

// Back to looking for the device: "No device connected" and the scan, or the
// driver page when there is no usable driver to look through.
void DeviceConnector::startSearching(bool scanNow)
{
    if (!mDriverUsable) {
        setPage(View::PageNoDriver);
        return;
    }
    setPage(View::PageNoDevice);
    // As in showSeries, start first and scan second, so that a device found at once can stop the
    // timer.
    mTimerConnector.start();
    if (scanNow)
        in_mTimerConnector_timeout();
}

void DeviceConnector::in_mTimerConnector_timeout()
{
    USBAudioAPI& driver = USBAudioAPI::instance();
    const QSet<QString> supported(mModelNames.cbegin(), mModelNames.cend());
    QStringList duplicates;
    // Two devices of the same supported name cannot be told apart by name, so none is chosen. The
    // timer keeps running, and a later tick can pick the one that remains.
    if (driver.getDuplicateNameOfAllDevice(duplicates)
        && QSet<QString>(duplicates.cbegin(), duplicates.cend()).intersects(supported)) {
        setPage(View::PageMultipleDevices);
        return;
    }
    const QStringList names = driver.getNameOfAllDevice();
    // Devices outside the table are ignored: with only R74 supported, R74 beside an unknown device
    // still gives one match. With no match or two different ones, the page stays and the scan goes
    // on.
    const QSet<QString> present = QSet<QString>(names.cbegin(), names.cend()).intersect(supported);
    if (present.size() == 1)
        in_widgetConnectView_attributeChanged(QString(), "SelectDevice", *present.cbegin());
}

void DeviceConnector::in_widgetConnectView_attributeChanged(QString, QString attribute, QString value)
{
    if (attribute == "SelectDevice")
        selectDevice(value);
    else if (attribute == "Update")
        handleUpdateRequest(value);
}

void DeviceConnector::selectDevice(const QString& model)
{
    // Stopped first, so that no further tick selects a device while this one is being connected or
    // served.
    mTimerConnector.stop();
    const auto creator = mMainWindowCreators.constFind(model);
    if (creator == mMainWindowCreators.cend()) {
        qWarning() << "DeviceConnector::in_widgetConnectView_attributeChanged // device" << model
                   << "is not registered in mMainWindowCreators";
        return;
    }
    // One main window at a time; replacing the pointer here would lose the window that is serving.
    if (mWidgetMainWindow) {
        qWarning() << "DeviceConnector::in_widgetConnectView_attributeChanged //a main window is already serving";
        return;
    }
    mWidgetMainWindow = (*creator)(nullptr);
    setPage(View::PageConnecting);
    // Connected before start(), so that a report sent from within start() is not missed.
    connect(mWidgetMainWindow, &MainWindow_Base::attributeChanged, this,
        &DeviceConnector::in_widgetMainWindow_attributeChanged, Qt::UniqueConnection);
    mWidgetMainWindow->start();
}

void DeviceConnector::in_widgetMainWindow_attributeChanged(QString objectName, QString attribute, QString value)
{
    if (attribute == "Disconnected") {
        deviceLost();
    } else if (attribute == "AuthResult") {
        // On success the connector only hides. It keeps the main window and its connection,
        // because a later loss or update request arrives through this same slot.
        if (value == "Success")
            hide();
        else if (value == "Failed")
            connectionFailed();
    } else if (attribute == "UpdateSoftware") {
        handOverSoftwareUpdate();
    } else if (attribute == "UpdateFirmware") {
        // For this report the object name carries the model and the value the firmware file, which
        // may be empty.
        handOverFirmwareUpdate(objectName, value);
    }
}

void DeviceConnector::deviceLost()
{
    forgetFirmwareVersion();
    // No immediate scan: mWidgetMainWindow is still set, so a device found now would make
    // selectDevice stop the timer and then refuse. The first tick comes 500 ms later, after the
    // old window has been discarded.
    startSearching(false);
    resizeScaled();
    show();
    discardMainWindow();
}

void DeviceConnector::connectionFailed()
{
    setPage(View::PageConnectionFailed);
    // The failure page stays up for 2000 ms, then the rescan timer returns to the search with an
    // immediate scan.
    mTimerRescan.start();
    discardMainWindow();
}

// The report that ends a window arrives from inside the window's own signal:
// it is deleted later, and nothing it still sends reaches the connector.
void DeviceConnector::discardMainWindow()
{
    if (!mWidgetMainWindow)
        return;
    MainWindow_Base* window = mWidgetMainWindow;
    // Cleared at once rather than when the deletion happens, so that selectDevice can build a new
    // window in the meantime.
    mWidgetMainWindow = nullptr;
    disconnect(window, nullptr, this, nullptr);
    // Deletion waits for the event loop; hiding takes the window off the screen now.
    window->hide();
    window->deleteLater();
}

void DeviceConnector::forgetFirmwareVersion()
{
    if (UpdaterBase* firmware = FirmwareUpdaterSelector::updater())
        firmware->setCurrentVersion(QString());
}

// ---- Update flows ---------------------------------------------------------------

void DeviceConnector::runStartUpCheck()
{
    UpdaterBase* software = UpdaterSoftware::instance();
    if (!software)
        return;
    if (!UpdateServer::isConfigured()) {
        qInfo() << "DeviceConnector::runStartUpCheck //this build has no update server: no update check";
        return;
    }
    // A setting that was never stored reads as false, so the blocking check runs only after it has
    // been switched on.
    if (!QSettings().value("AutoCheckForUpdates").toBool()) {
        // Only to have the manifest at hand for the rest of the program.
        software->fetchUpdateData();
        return;
    }
    setPage(View::PageChecking);
    // Waits for the answer, because showSeries looks at the resulting page next to decide whether
    // to scan.
    if (!software->fetchUpdateDataSync()) {
        setPage(View::PageNetworkError);
        return;
    }
    // No scan from here, since showSeries runs the first one itself as soon as this returns.
    if (evaluateVersion())
        startSearching(false);
}

// Offers the manifest's application version when it is newer than this one;
// otherwise the search page. True when nothing is offered.
bool DeviceConnector::evaluateVersion()
{
    const QString latest = UpdateManifest::text({ "Software", "Win", "Version" });
    if (!SoftwareVersion::isNewer(latest, applicationVersion())) {
        // Callers follow a true result with startSearching, which replaces this page by the driver
        // page when there is no usable driver.
        setPage(View::PageNoDevice);
        return true;
    }
    mWidgetConnectView->setVersion(applicationVersion(), latest);
    setPage(View::PageUpdateAvailable);
    return false;
}

void DeviceConnector::fetchResultHandler(bool ok)
{
    // Only the answer to the connector's own retry, not another part's fetch.
    if (mWidgetConnectView->currentPage() != View::PageChecking)
        return;
    if (!ok)
        setPage(View::PageNetworkError);
    else if (evaluateVersion())
        startSearching(true);
}

void DeviceConnector::handleUpdateRequest(const QString& value)
{
    if (value == "Cancel") {
        startSearching(true);
    } else if (value == "RetryFetch") {
        retryFetch();
    } else if (value == "UpdateSoftware" || value == "RetryDownloadSoftware") {
        startSoftwareDownload();
    } else if (value == "RetryDownloadFirmware") {
        startFirmwareDownload();
    } else if (value == "AutoCheckON" || value == "AutoCheckOFF") {
        // Stored under the key that runStartUpCheck reads, so it counts from the next start.
        QSettings().setValue("AutoCheckForUpdates", value == "AutoCheckON");
    }
}

void DeviceConnector::retryFetch()
{
    UpdaterBase* software = UpdaterSoftware::instance();
    if (!software)
        return;
    // The page has to change before the fetch, since fetchResultHandler drops any answer that
    // arrives on another page.
    setPage(View::PageChecking);
    // Connected at the first retry and only once; a second connection would handle each answer
    // twice.
    if (!mFetchHandlerConnected) {
        connect(software, &UpdaterBase::sigFetchUpdateDataFinish, this, &DeviceConnector::fetchResultHandler);
        mFetchHandlerConnected = true;
    }
    software->fetchUpdateData();
}

void DeviceConnector::showProgressPage()
{
    // Text, value and messages are reset so that a retry does not show what the failed attempt
    // left behind.
    setPage(View::PageProgress);
    mWidgetConnectView->setProgressText(QString());
    mWidgetConnectView->setProgressValue(0);
    mWidgetConnectView->setProgressMessages(QString());
}

void DeviceConnector::startSoftwareDownload()
{
    showProgressPage();
    if (UpdaterBase* software = UpdaterSoftware::instance())
        software->download(UpdateManifest::text({ "Software", "Win", "URL" }));
}

void DeviceConnector::startFirmwareDownload()
{
    showProgressPage();
    // mDeviceName was stored by handOverFirmwareUpdate, which is how a retry from the view still
    // knows the model after its main window is gone.
    if (UpdaterBase* firmware = FirmwareUpdaterSelector::updater())
        firmware->download(firmwareUrl(mDeviceName));
}

void DeviceConnector::handOverSoftwareUpdate()
{
    resizeScaled();
    // Shown before the main window is discarded, so that there is a visible window throughout. The
    // scan has been off since selectDevice and stays off during the update.
    show();
    discardMainWindow();
    handleUpdateRequest("UpdateSoftware");
}

void DeviceConnector::handOverFirmwareUpdate(const QString& model, const QString& firmwareFile)
{
    forgetFirmwareVersion();
    mDeviceName = model;
    resizeScaled();
    show();
    discardMainWindow();
    // Without a file the firmware is downloaded from the manifest's address; with one, the
    // download is skipped and the file is installed directly.
    if (firmwareFile.isEmpty()) {
        startFirmwareDownload();
        return;
    }
    showProgressPage();
    if (UpdaterBase* firmware = FirmwareUpdaterSelector::updater())
        firmware->installFile(firmwareFile);
}

void DeviceConnector::in_Updater_UpdatingSoftware(QString key, QString value)
{
    // The software updater installs by itself after a good download and the
    // application ends; only a failed installation still needs the user.
    if (key.startsWith("Update")) {
        if (key == "UpdateState" && value == "Failed")
            setPage(View::PageSoftwareDownloadFailed);
        return;
    }
    if (mSoftwareProgress.present(*mWidgetConnectView, key, value) == UpdateProgressPresenter::Outcome::DownloadFailed)
        setPage(View::PageSoftwareDownloadFailed);
}

void DeviceConnector::in_Updater_UpdatingFirmware(QString key, QString value)
{
    switch (mFirmwareProgress.present(*mWidgetConnectView, key, value)) {
    case UpdateProgressPresenter::Outcome::DownloadFailed:
        setPage(View::PageFirmwareDownloadFailed);
        break;
    case UpdateProgressPresenter::Outcome::UpdateFailed:
        setPage(View::PageDfuFailed);
        break;
    case UpdateProgressPresenter::Outcome::UpdateSucceeded:
        // The success page follows 3000 ms after the report. With this as context, the call is
        // dropped if the connector is destroyed before then.
        QTimer::singleShot(DfuSuccessPageDelayMs, this, [this] { setPage(View::PageDfuSuccessful); });
        break;
    case UpdateProgressPresenter::Outcome::None:
        break;
    }
}

// ---- Window ---------------------------------------------------------------------

// Typing the hidden word anywhere in the start window opens the debug window.
bool DeviceConnector::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyRelease)
        return FramelessWindow::eventFilter(watched, event);
    static QString keyBuffer;
    // Qt's codes for the Latin letter keys are those of the capitals, whatever Shift says: the q
    // key gives 0x51, Q. That is why the comparison below lowers the case. Shift itself,
    // 0x01000020, is cut to 0x20, a space, and is not collected.
    const QChar character(char16_t(static_cast<QKeyEvent*>(event)->key() & 0xFFFF));
    if (character.isLetter())
        keyBuffer.append(character);
    // The 31st letter empties the buffer, itself included, so a word only partly typed by then has
    // to be started again.
    if (keyBuffer.size() > KeyBufferLimit)
        keyBuffer.clear();
    if (keyBuffer.toLower().contains(QLatin1String(kHiddenSequence))) {
        keyBuffer.clear();
        if (QPlainTextEdit* console = debugConsoleWindow())
            console->setHidden(false);
    }
    // Key releases end here, whether or not they matched, and do not reach the base class.
    return true;
}

// The close button hides the start window; without a tray icon, from which
// the application is otherwise quit, closing it ends the application.
void DeviceConnector::done(int result)
{
    // Any other result is swallowed and the window stays open.
    if (result != closeResult())
        return;
    // Hiding does not stop the scan timer, so a device plugged in later is still found and its
    // main window opened.
    hide();
    if (!SingleInstanceManager::instance().hasTrayIcon())
        QCoreApplication::quit();
}
