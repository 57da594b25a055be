#include "mainwindow/MainWindow_Base.h"

#include "app/AppSettingsObserver.h"
#include "app/AppSettingsSubject.h"
#include "app/ShownScaleFactor.h"
#include "app/SingleInstanceManager.h"
#include "device/DeviceBase.h"
#include "device/HidLink.h"
#include "driver/USBAudioAPI.h"
#include "driver/USBAudioManager.h"
#include "widgets/display/PictureCache.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QSettings>

namespace {

// The window whose authentication started the driver poll last. Only it
// stops the poll when it goes: a window deleted late (its deletion waited for
// a nested event loop of one of its pages) must not stop the poll the window
// built after it has started.
const MainWindow_Base* pollingWindow = nullptr;

} // namespace

MainWindow_Base::MainWindow_Base(QWidget* parent)
    : QMainWindow(parent)
{
    // Every window of every reconnection shows the same pictures.
    PictureCache::install();
    mTimerFrameRate.setObjectName("mTimerFrameRate");
    mTimerAuth.setObjectName("mTimerAuth");
    mTimerHeartBeat.setObjectName("mTimerHeartBeat");
    mTimerOnline.setObjectName("mTimerOnline");
    mTimerOpen.setObjectName("mTimerOpen");
    mTimerFrameRate.setInterval(FrameRateIntervalMs);
    mTimerAuth.setInterval(AuthIntervalMs);
    mTimerHeartBeat.setInterval(HeartBeatIntervalMs);
    mTimerOnline.setInterval(OnlineIntervalMs);
    mTimerOpen.setInterval(OpenRetryMs);
    connect(&mTimerFrameRate, &QTimer::timeout, this, &MainWindow_Base::in_mTimerFrameRate_timeout);
    connect(&mTimerAuth, &QTimer::timeout, this, &MainWindow_Base::in_mTimerAuth_timeout);
    connect(&mTimerHeartBeat, &QTimer::timeout, this, &MainWindow_Base::in_mTimerHeartBeat_timeout);
    connect(&mTimerOnline, &QTimer::timeout, this, &MainWindow_Base::in_mTimerOnline_timeout);
    connect(&mTimerOpen, &QTimer::timeout, this, &MainWindow_Base::tryOpen);
    connect(&USBAudioManager::instance(), &USBAudioManager::attributeChanged, this,
        &MainWindow_Base::in_USBAudio_attributeChanged);
}

MainWindow_Base::~MainWindow_Base()
{
    AppSettingsSubject& subject = AppSettingsSubject::instance();
    removeOwnObservers(subject);
    if (subject.mMainWindow == this)
        subject.mMainWindow = nullptr;
    if (pollingWindow == this) {
        pollingWindow = nullptr;
        USBAudioManager::instance().stop();
    }
}

// Only this window's observers leave with it. Its deletion may wait for a
// nested event loop of one of its pages (the About page's Retry) while the
// device is lost and found again: the window built meanwhile has registered
// its own observers, and they must stay.
void MainWindow_Base::removeOwnObservers(AppSettingsSubject& subject) const
{
    const QList<AppSettingsObserver*> observers = subject.observers();
    for (AppSettingsObserver* observer : observers) {
        for (const QObject* object = dynamic_cast<const QObject*>(observer); object; object = object->parent()) {
            if (object == this) {
                subject.removeObserver(observer);
                break;
            }
        }
    }
}

void MainWindow_Base::setDevice(DeviceBase* device, const QString& modelName)
{
    mDevice = device;
    mModelName = modelName;
    connect(mDevice, &DeviceBase::deviceDisconnected, this, &MainWindow_Base::in_mDevice_deviceDisconnected,
        Qt::UniqueConnection);
}

void MainWindow_Base::start()
{
    if (!mDevice) {
        qWarning() << "MainWindow_Base::start //no device object";
        return;
    }
    mOpenAttempt = 0;
    tryOpen();
}

// One attempt to open the HID device; the retries follow on a timer, so the
// GUI stays responsive during the two seconds a device may take to appear.
void MainWindow_Base::tryOpen()
{
    if (HidLink::instance().open(mDevice->vendorId(), mDevice->productId())) {
        mTimerOpen.stop();
        opened();
        return;
    }
    if (++mOpenAttempt < OpenAttempts) {
        mTimerOpen.start();
        return;
    }
    mTimerOpen.stop();
    setAuthResult(ResultNoDevice);
    mTimerOnline.start();
}

void MainWindow_Base::opened()
{
    mDevice->startThreads();
    sendAuth();
    mTimerAuth.start();
}

void MainWindow_Base::in_mTimerAuth_timeout()
{
    if (++mAuthTicks >= AuthTicksToFail)
        setAuthResult(ResultFailed);
    else
        sendAuth();
}

bool MainWindow_Base::takeAuthReply(int result)
{
    if (!isAuthenticating()) {
        qDebug() << "MainWindow_Base::takeAuthReply //reply" << result << "outside authentication ignored";
        return false;
    }
    setAuthResult(result);
    return true;
}

void MainWindow_Base::setAuthResult(int result)
{
    mTimerAuth.stop();
    mAuthTicks = 0;
    setStartPage(result);
    if (result == ResultFailed) {
        emit attributeChanged(QString(), "AuthResult", "Failed");
        return;
    }
    applyStoredSettings();
    AppSettingsSubject::instance().mMainWindow = this;
    USBAudioAPI::instance().setDeviceToActiveByName(mModelName);
    if (result != ResultNoDevice) {
        pollingWindow = this;
        USBAudioManager::instance().start();
        if (mHeartBeatEnabled) {
            sendHeartBeat();
            mTimerHeartBeat.start();
        }
    }
    show();
    emit attributeChanged(QString(), "AuthResult", "Success");
}

// Every observer (this window's pages among them) relabels to the stored
// language and rescales to the factor the windows are shown at on this
// screen: the user's (checked, else the default), or the largest that fits.
// The subject stores what it fans out; the store gets back what it held, so
// the factor stays the user's to choose.
void MainWindow_Base::applyStoredSettings()
{
    const QSettings settings;
    const QString language = settings.value("Language", AppSettingsSubject::defaultLanguage()).toString();
    const QVariant chosen = settings.value("ScaleFactor");
    AppSettingsSubject::instance().setLanguage(language).setScaleFactor(QString::number(ShownScaleFactor::of(this)));
    QSettings store;
    if (chosen.isValid())
        store.setValue("ScaleFactor", chosen);
    else
        store.remove("ScaleFactor");
}

void MainWindow_Base::in_mTimerHeartBeat_timeout()
{
    if (!mFrameReceived)
        onHeartBeatLost();
    sendHeartBeat();
    mFrameReceived = false;
}

void MainWindow_Base::markFrameReceived()
{
    mFrameReceived = true;
}

void MainWindow_Base::countFrame()
{
    if (mTimerFrameRate.isActive())
        ++mFrameCount;
}

void MainWindow_Base::in_mTimerFrameRate_timeout()
{
    qInfo().noquote() << "FPS: " + QString::number(mFrameCount);
    mFrameCount = 0;
}

void MainWindow_Base::in_mTimerOnline_timeout()
{
    if (!USBAudioAPI::instance().isActiveDeviceConnected())
        in_mDevice_deviceDisconnected();
}

void MainWindow_Base::in_USBAudio_attributeChanged(QString attribute, QString value)
{
    handleUSBAudioAttribute(attribute, value);
}

void MainWindow_Base::in_mDevice_deviceDisconnected()
{
    if (!mLinkHandedOver)
        reportDisconnected();
}

void MainWindow_Base::reportDisconnected()
{
    stopFrameReceiving();
    // Nothing more is asked of a device that has gone.
    mTimerAuth.stop();
    mTimerHeartBeat.stop();
    emit attributeChanged(QString(), "Disconnected", "1");
}

void MainWindow_Base::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
    if (!SingleInstanceManager::instance().hasTrayIcon())
        QCoreApplication::quit();
}
