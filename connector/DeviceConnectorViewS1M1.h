#pragma once

#include "connector/DeviceConnectorViewBase.h"

class DeviceConnectorViewS1M1Form;
class QLabel;

// The connection view of the Series-R start window: thirteen pages (no
// device, connecting, no driver, connection failed, several devices, and the
// update check, offer, progress and outcome pages) in English or Chinese.
class DeviceConnectorViewS1M1 : public DeviceConnectorViewBase
{
    Q_OBJECT

public:
    enum Page {
        PageNoDevice = 0,
        PageConnecting = 1,
        PageNoDriver = 2,
        PageConnectionFailed = 3,
        PageMultipleDevices = 4,
        PageChecking = 5,
        PageUpdateAvailable = 6,
        PageNetworkError = 7,
        PageProgress = 8,
        PageSoftwareDownloadFailed = 9,
        PageFirmwareDownloadFailed = 10,
        PageDfuFailed = 11,
        PageDfuSuccessful = 12,
    };

    explicit DeviceConnectorViewS1M1(QWidget* parent = nullptr);
    ~DeviceConnectorViewS1M1() override;

    void setFont(const QFont& font) override;
    void setLanguage(const QString& language) override;
    void setVersion(const QString& current, const QString& latest) override;
    void setProgressText(const QString& text) override;
    void setProgressValue(int value) override;
    void setProgressMessages(const QString& text) override;
    int currentPage() const override;
    void setPage(int index) override;

    // The " Beta" of a version whose last number is not "0".
    static QString versionSuffix(const QString& version);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on_Page6PushButton1_clicked();
    void on_Page6PushButton2_clicked();
    void on_Page6CheckBox_stateChanged(int state);
    void on_Page7PushButton1_clicked();
    void on_Page7PushButton2_clicked();
    void on_Page7CheckBox_stateChanged(int state);
    void on_Page9PushButton1_clicked();
    void on_Page9PushButton2_clicked();
    void on_Page9CheckBox_stateChanged(int state);
    void on_PageAPushButton1_clicked();
    void on_PageAPushButton2_clicked();
    void on_PageBPushButton_clicked();
    void on_PageCPushButton_clicked();

private:
    void applyStyleSheets();
    void fitFonts();
    void setText(const QString& objectName, const QString& text);
    void setLabelText(QLabel* label, const QString& text);
    void fitLabel(QLabel* label);
    void reportUpdate(const QString& page, const QString& value);
    void reportAutoCheck(const QString& page, int state);

    DeviceConnectorViewS1M1Form* ui = nullptr;
    QFont mFont;
    QString mLanguage;
    // The smaller font of the detail lines and check boxes.
    QFont mDetailFont;
    bool mFontsFitted = false;
};
