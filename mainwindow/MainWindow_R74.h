#pragma once

#include "device/DeviceR74.h"
#include "mainwindow/MainWindow_Base.h"

class QLabel;
class QStackedWidget;

// The R74's main window. For now it owns the device object, authenticates,
// keeps the heartbeat and shows one placeholder for each of its six pages;
// the mode pages themselves come later.
class MainWindow_R74 : public MainWindow_Base
{
    Q_OBJECT

public:
    enum Page { PageUpgd = 0, PageFcty = 1, PageMble = 2, PageLive = 3, PageTyro = 4, PageProf = 5 };

    static constexpr int AuthParameter = 0x1101;
    static constexpr int HeartBeatParameter = 0x1124;
    static constexpr int FirstInputLevelParameter = 0x2101;

    explicit MainWindow_R74(QWidget* parent = nullptr);
    ~MainWindow_R74() override;

    void setPage(int mode);
    int mode() const { return mMode; }
    DeviceR74& device() { return mDeviceR74; }

public slots:
    void in_mDevice_newFrameReceived(DeviceType1::FrameInfo frame);

protected:
    void sendAuth() override;
    void sendHeartBeat() override;
    void setStartPage(int result) override;
    void stopFrameReceiving() override;
    void onHeartBeatLost() override;
    void handleUSBAudioAttribute(QString attribute, QString value) override;

private:
    void buildPages();
    void setLanguage(const QString& language);

    DeviceR74 mDeviceR74;
    int mMode = PageLive;
    QStackedWidget* mPages = nullptr;
    QList<QLabel*> mPageTitles;
};
