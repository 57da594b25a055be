#pragma once

// The R74 window as the connector builds it for the simulated device: the
// driver library and HID face of the simulated R74, every written report
// counted, and a connector that finds the device in the mode asked for.

#include "connector/DeviceConnector.h"
#include "mainwindow/MainWindow_R74.h"
#include "support/SimulatedLink.h"
#include "support/SimulatedR74.h"

#include <QLabel>
#include <QSettings>
#include <QTest>

#include <memory>

class R74Connection
{
public:
    static constexpr int kLong = 15000;
    static constexpr int NeedSync = 0x1126;

    static QByteArray scenario(int mode, int rebootMs = 200)
    {
        return QStringLiteral("{ \"rebootMs\": %1, \"devices\": [ { \"name\": \"R74\", \"mode\": %2 } ] }")
            .arg(rebootMs)
            .arg(mode)
            .toUtf8();
    }

    // Loads the simulated driver and puts the counting HID face in place.
    bool setUp()
    {
        if (!mSim.isLoaded())
            return false;
        qputenv("QUORVIX_UPDATE_SERVER", "http://127.0.0.1:1");
        if (!SimulatedLink::loadDriver())
            return false;
        mLink = SimulatedLink::installCountingTransport();
        if (!mLink || HidLink::instance().init() != 0)
            return false;
        QSettings settings;
        settings.setValue("AutoCheckForUpdates", false);
        settings.setValue("Language", "English");
        settings.setValue("ScaleFactor", 1.5);
        return true;
    }

    // The window the connector built for the device in that mode, once it
    // has authenticated and shows its start page.
    MainWindow_R74* connectInMode(int mode) { return connectWith(scenario(mode)); }

    // The same for a scenario of the test's own.
    MainWindow_R74* connectWith(const QByteArray& scenario)
    {
        if (!mSim.loadScenario(scenario))
            return nullptr;
        mLink->reset();
        mConnector = std::make_unique<DeviceConnector>();
        mConnector->showSeries("Series-R", SimulatedLink::r74Table());
        if (!QTest::qWaitFor([this] { return mConnector->mainWindow() && mConnector->mainWindow()->isVisible(); },
                kLong))
            return nullptr;
        return qobject_cast<MainWindow_R74*>(mConnector->mainWindow());
    }

    // Waits for the page switch's closing request to be written.
    bool needSyncWritten(int count = 1) const
    {
        return QTest::qWaitFor([this, count] { return mLink->writes(NeedSync) >= count; }, kLong);
    }

    // Waits until the window has handled every report the device sent so
    // far: a hardware version reported now arrives behind them and shows on
    // the About page.
    bool reportsHandled(MainWindow_R74& window)
    {
        const int marker = 9800 + ++mMarkers;
        if (mSim.reportParameter(0, 0x1201, marker) != SimulatedR74::Report::Sent)
            return false;
        auto* hardware = window.findChild<QLabel*>("labelHard");
        const QString shown = QStringLiteral("V%1.%2").arg(marker / 100).arg(marker % 100, 2, 10, QLatin1Char('0'));
        return hardware && QTest::qWaitFor([&] { return hardware->text() == shown; }, kLong);
    }

    // Waits until the window has handled every report the device sent so
    // far and written what that made it send: a report the device sends now
    // is handled after them, and a heartbeat queued then is written after
    // whatever they queued. What has not happened by then does not follow.
    bool settled(MainWindow_R74& window)
    {
        if (!reportsHandled(window))
            return false;
        const int beats = mLink->writes(SimulatedLink::HeartBeat);
        window.device().sendFrame(DeviceType1::makeFrame(SimulatedLink::HeartBeat, 1));
        return QTest::qWaitFor([this, beats] { return mLink->writes(SimulatedLink::HeartBeat) > beats; }, kLong);
    }

    // Between tests: no connector, no open HID device.
    bool tearDown()
    {
        mConnector.reset();
        return QTest::qWaitFor([] { return !HidLink::instance().isOpen(); }, kLong);
    }

    // What the window wrote since the last reset, without the heartbeat.
    QList<int> writtenIds() const
    {
        QList<int> ids;
        for (const CountingTransport::Report& report : mLink->reports()) {
            if (report.id != SimulatedLink::HeartBeat)
                ids << report.id;
        }
        return ids;
    }

    SimulatedR74& sim() { return mSim; }
    CountingTransport& link() { return *mLink; }
    DeviceConnector* connector() const { return mConnector.get(); }

private:
    SimulatedR74 mSim;
    CountingTransport* mLink = nullptr;
    std::unique_ptr<DeviceConnector> mConnector;
    int mMarkers = 0;
};
