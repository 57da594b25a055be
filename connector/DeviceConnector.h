#pragma once

#include "connector/UpdateProgressPresenter.h"
#include "widgets/display/FramelessWindow.h"

#include <QHash>
#include <QIcon>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class DeviceConnectorViewBase;
class MainWindow_Base;
class UpdaterBase;

// Model name to its USB (vendor, product) identifiers, each as "0x" and four
// hexadecimal digits.
using DeviceIdTable = QHash<QString, QPair<QString, QString>>;

// The start window: finds the one supported device through the audio driver,
// builds the model's main window and hides while it serves the device, shows
// itself again when the device is lost or the connection fails, and runs the
// software and firmware update flows on its connection view.
class DeviceConnector : public FramelessWindow
{
    Q_OBJECT
    // Readable from outside the process (the simulator's control channel).
    Q_PROPERTY(bool scanning READ isScanning)

public:
    using ViewCreator = std::function<DeviceConnectorViewBase*(DeviceConnector*)>;
    using MainWindowCreator = std::function<MainWindow_Base*(DeviceConnector*)>;

    static constexpr int ScanIntervalMs = 500;
    static constexpr int RescanAfterFailureMs = 2000;
    static constexpr int DfuSuccessPageDelayMs = 3000;
    static constexpr int KeyBufferLimit = 30;

    DeviceConnector();
    ~DeviceConnector() override;

    void showSeries(const QString& series, const DeviceIdTable& table);
    // The window built for a model from now on, in place of the registered one.
    void setMainWindowCreator(const QString& model, const MainWindowCreator& creator);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

    DeviceConnectorViewBase* view() const { return mWidgetConnectView; }
    MainWindow_Base* mainWindow() const { return mWidgetMainWindow; }
    bool isScanning() const { return mTimerConnector.isActive(); }
    QSize baseSize() const { return mBaseSize; }

public slots:
    void in_mTimerConnector_timeout();
    void in_widgetConnectView_attributeChanged(QString objectName, QString attribute, QString value);
    void in_widgetMainWindow_attributeChanged(QString objectName, QString attribute, QString value);
    void in_Updater_UpdatingSoftware(QString key, QString value);
    void in_Updater_UpdatingFirmware(QString key, QString value);

private slots:
    void fetchResultHandler(bool ok);

private:
    void fillCreatorTables();
    void connectUpdaters();
    void runStartUpCheck();
    bool evaluateVersion();
    void startSearching(bool scanNow);
    void selectDevice(const QString& model);
    void handleUpdateRequest(const QString& value);
    void retryFetch();
    void startSoftwareDownload();
    void startFirmwareDownload();
    void showProgressPage();
    void handOverSoftwareUpdate();
    void handOverFirmwareUpdate(const QString& model, const QString& firmwareFile);
    void connectionFailed();
    void deviceLost();
    void discardMainWindow();
    void resizeScaled();
    void setPage(int page);
    const QIcon& seriesIcon();
    static void forgetFirmwareVersion();

    QHash<QString, ViewCreator> mConnectViewCreators;
    QHash<QString, MainWindowCreator> mMainWindowCreators;
    DeviceConnectorViewBase* mWidgetConnectView = nullptr;
    MainWindow_Base* mWidgetMainWindow = nullptr;
    // Named children, so that tests drive them instead of waiting.
    QTimer mTimerConnector { this };
    QTimer mTimerRescan { this };
    QStringList mModelNames;
    QString mDeviceName;
    QSize mBaseSize;
    // Decoded once for the start window, the main window and the tray (its
    // sizes take a third of a megabyte each time the file is read).
    QIcon mSeriesIcon;

    bool mDriverUsable = false;
    bool mFetchHandlerConnected = false;
    UpdateProgressPresenter mSoftwareProgress;
    UpdateProgressPresenter mFirmwareProgress;
};
