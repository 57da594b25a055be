#pragma once

#include <QMainWindow>
#include <QString>
#include <QTimer>

class AppSettingsSubject;
class DeviceBase;

// The main window of one connected device, as far as it does not depend on
// the model: opening the HID interface with retries, the authentication
// handshake with its time-out, the heartbeat, the presence check of the
// factory page, the USB audio manager's reports, and the reports
// "Disconnected" and "AuthResult" to the device connector. The concrete
// window says what the requests look like and which page a result shows.
class MainWindow_Base : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int OpenAttempts = 201;
    static constexpr int OpenRetryMs = 10;
    static constexpr int AuthIntervalMs = 500;
    static constexpr int AuthTicksToFail = 10;
    static constexpr int HeartBeatIntervalMs = 2000;
    static constexpr int OnlineIntervalMs = 500;
    static constexpr int FrameRateIntervalMs = 1000;

    // Results of the authentication besides the device's modes 1 to 3.
    static constexpr int ResultNoDevice = -1;
    static constexpr int ResultFailed = 0;

    explicit MainWindow_Base(QWidget* parent = nullptr);
    ~MainWindow_Base() override;

    void setDevice(DeviceBase* device, const QString& modelName);
    // Opens the HID device (up to OpenAttempts tries, OpenRetryMs apart,
    // without blocking the event loop), starts the link and authenticates.
    void start();
    void setAuthResult(int result);
    // The device's reply to "Auth": taken only while authenticating, so a
    // late or repeated reply does not switch pages again. True when taken.
    bool takeAuthReply(int result);
    bool isAuthenticating() const { return mTimerAuth.isActive(); }
    bool isOpening() const { return mTimerOpen.isActive(); }
    void markFrameReceived();
    void countFrame();

    const QString& modelName() const { return mModelName; }

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

protected:
    virtual void sendAuth() = 0;
    virtual void sendHeartBeat() = 0;
    virtual void setStartPage(int result) = 0;
    virtual void stopFrameReceiving() = 0;
    virtual void onHeartBeatLost() = 0;
    virtual void handleUSBAudioAttribute(QString attribute, QString value) = 0;

    // Closing hides the window; without a tray icon (the only other way to
    // quit) it also ends the application.
    void closeEvent(QCloseEvent* event) override;

    // The device is being handed over (a firmware update): its going is
    // expected, and a disconnection the reader queued before its end is no
    // longer reported.
    void handOverLink() { mLinkHandedOver = true; }
    // "Disconnected" to the connector, the frames and requests stopped.
    void reportDisconnected();

    bool mHeartBeatEnabled = false;

protected slots:
    void in_mTimerFrameRate_timeout();
    void in_mTimerAuth_timeout();
    void in_mTimerHeartBeat_timeout();
    void in_mTimerOnline_timeout();
    void in_USBAudio_attributeChanged(QString attribute, QString value);
    void in_mDevice_deviceDisconnected();

private:
    void removeOwnObservers(AppSettingsSubject& subject) const;
    void tryOpen();
    void opened();
    void applyStoredSettings();

    DeviceBase* mDevice = nullptr;
    QString mModelName;
    // Children named after their members, so that a test can find one and
    // drive its ticks itself.
    QTimer mTimerFrameRate { this };
    QTimer mTimerAuth { this };
    QTimer mTimerHeartBeat { this };
    QTimer mTimerOnline { this };
    QTimer mTimerOpen { this };
    bool mFrameReceived = false;
    int mFrameCount = 0;
    int mAuthTicks = 0;
    int mOpenAttempt = 0;
    bool mLinkHandedOver = false;
};
