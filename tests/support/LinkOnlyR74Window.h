#pragma once

#include "device/DeviceR74.h"
#include "mainwindow/MainWindow_Base.h"
#include "mainwindow/MainWindow_R74.h"

// The R74's link without its pages: what the connector deals with on every
// reconnection (opening, authentication, heartbeat, loss) at a small part of
// a whole window's cost, for the cases that reconnect many times or look at
// the link alone.
class LinkOnlyR74Window : public MainWindow_Base
{
public:
    explicit LinkOnlyR74Window(QWidget* parent = nullptr)
        : MainWindow_Base(parent)
    {
        connect(&mDevice, &DeviceType1::newFrameReceived, this, [this](DeviceType1::FrameInfo frame) {
            if ((frame.id & 0xFFFF) == MainWindow_R74::AuthParameter)
                takeAuthReply(frame.value);
            else if ((frame.id & 0xFFFF) == MainWindow_R74::HeartBeatParameter)
                markFrameReceived();
        });
        setDevice(&mDevice, "R74");
        mHeartBeatEnabled = true;
    }

    DeviceR74& device() { return mDevice; }

protected:
    void sendAuth() override { mDevice.in_fieldSystem_attributeChanged("MainWindow", "Auth", "1"); }
    void sendHeartBeat() override { mDevice.in_fieldSystem_attributeChanged("MainWindow", "HeartBeat", "1"); }
    void setStartPage(int) override { }
    void stopFrameReceiving() override { disconnect(&mDevice, &DeviceType1::newFrameReceived, this, nullptr); }
    void onHeartBeatLost() override { }
    void handleUSBAudioAttribute(QString, QString) override { }

private:
    DeviceR74 mDevice;
};
