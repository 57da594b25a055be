// The R74 window against the simulated device through the real connector:
// the device's state shows on every page without going back to it, a change
// on the device reaches its widget, and the firmware offer survives the
// device being unplugged and hands an accepted update over.

#include "app/AppSettingsSubject.h"
#include "app/WorkspaceObserver.h"
#include "mainwindow/MainWindow_R74.h"
#include "mainwindow/R74Connection.h"
#include "update/UpdateManifest.h"
#include "update/UpdaterWorkerThread.h"
#include "widgets/display/LevelMeter.h"
#include "widgets/display/MessageBoxS3M1.h"

#include "support/ModalAnswers.h"

#include <QDir>
#include <algorithm>
#include <climits>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int kLong = R74Connection::kLong;
constexpr int UpdateFirmware = 0x111F;

// The device in Live streaming mode with some values of its own.
QByteArray scenario(const QString& firmwareVersion)
{
    return QStringLiteral("{ \"rebootMs\": 200, \"devices\": [ { \"name\": \"R74\", \"mode\": 2, "
                          "\"firmwareVersion\": \"%1\", \"parameters\": { \"0x2104\": 25, \"0x2102\": 3, "
                          "\"0x2105\": 1, \"0x2204\": 31, \"0x6204\": 1, \"0x5103\": -7 } } ] }")
        .arg(firmwareVersion)
        .toUtf8();
}

void offerVersion(const QString& version)
{
    UpdateManifest::replace(QJsonObject { { "Device", QJsonObject { { "R74", QJsonObject { { "Version", version } } } } } });
}

// A value a new workspace holds where the simulated device's factory state
// differs (threshold -20, FX sends 0).
struct WorkspaceValue {
    QString name;
    QString key;
    int id;
    int value;
};

QList<WorkspaceValue> valuesTheDeviceKeeps(int page)
{
    const QList<WorkspaceValue> compressor { { "Compressor", "Threshold", 0x4602, -30 } };
    if (page == MainWindow_R74::PageMble)
        return compressor;
    if (page == MainWindow_R74::PageLive)
        return compressor
            + QList<WorkspaceValue> { { "Effect_Integration", "AuxLevel", 0x4403, -90 },
                  { "Effect_Integration", "BluetoothLevel", 0x4404, -90 },
                  { "Effect_Integration", "OtgLevel", 0x4405, -90 } };
    return {};
}

} // namespace

class TestR74DeviceReports : public QObject
{
    Q_OBJECT

private:
    R74Connection mR74;

    static QVariant stored(MainWindow_R74& window, int mode, const QString& name, const QString& key)
    {
        for (WorkspaceObserver* observer : window.observerList(mode)) {
            auto* object = dynamic_cast<QObject*>(observer);
            if (object && object->objectName() == name)
                return observer->loadValue(key);
        }
        return QVariant();
    }

    // The device's answers to the values it reported itself.
    QStringList echoes(const QStringList& reported)
    {
        QStringList found;
        for (const QString& line : mR74.sim().receivedReports())
            if (reported.contains(line))
                found << line;
        return found;
    }

private slots:
    void initTestCase()
    {
        AppSettingsSubject::instance();
        QVERIFY(mR74.setUp());
        QDir("Workspace").removeRecursively();
    }

    void cleanup()
    {
        UpdateManifest::clear();
        mR74.sim().setPlugged(true);
        QVERIFY(mR74.tearDown());
    }

    void cleanupTestCase()
    {
        HidLink::instance().exit();
        UpdaterWorkerThread::shutdown();
    }

    void deviceStateShowsOnEveryPageWithoutGoingBack()
    {
        QSettings().setValue("R74/PageID", int(MainWindow_R74::PageLive));
        MainWindow_R74* window = mR74.connectWith(scenario("74.02.33.36.22"));
        QVERIFY(window);
        QVERIFY(mR74.needSyncWritten());
        mR74.sim().clearReceivedReports();

        const QStringList reported { "0x2104 25", "0x2102 3", "0x2105 1", "0x2204 31", "0x6204 1", "0x5103 -7" };
        const int pages[] = { MainWindow_R74::PageLive, MainWindow_R74::PageMble, MainWindow_R74::PageTyro,
            MainWindow_R74::PageProf };
        int stateRequests = 1;
        for (int page : pages) {
            if (window->mode() != page) {
                window->setPage(page);
                ++stateRequests;
            }
            // The page's first load sends its workspace before asking for
            // the state, so the device's answer is what the page then shows.
            QVERIFY(mR74.needSyncWritten(stateRequests));
            const auto device = [this](int id) { return mR74.sim().parameter(0, id).value_or(INT_MIN); };
            QTRY_COMPARE_WITH_TIMEOUT(stored(*window, page, "Input_IN1", "GAIN").toInt(), device(0x2104), kLong);
            QTRY_COMPARE_WITH_TIMEOUT(stored(*window, page, "Input_IN2", "GAIN").toInt(), device(0x2204), kLong);
            QCOMPARE(stored(*window, page, "Input_IN1", "MUTE").toBool(), device(0x2105) != 0);
            QCOMPARE(stored(*window, page, "Output_OTGOUT", "MUTE").toBool(), device(0x6204) != 0);
            QCOMPARE(echoes(reported), QStringList());
            // What the device keeps of its own (its compressor, the Live FX
            // sends) went from the workspace too, on the page's first visit:
            // its answer leaves the workspace as it was.
            QVERIFY(mR74.reportsHandled(*window));
            for (const WorkspaceValue& value : valuesTheDeviceKeeps(page)) {
                const int kept = stored(*window, page, value.name, value.key).toInt();
                QVERIFY2(kept == value.value && device(value.id) == value.value,
                    qPrintable(QStringLiteral("%1/%2: %3 stored, %4 on the device, %5 expected")
                                   .arg(value.name, value.key)
                                   .arg(kept)
                                   .arg(device(value.id))
                                   .arg(value.value)));
            }
        }

        // A change on the device reaches the widget and the workspace, once.
        QCOMPARE(mR74.sim().reportParameter(0, 0x2204, 12), SimulatedR74::Report::Sent);
        QTRY_COMPARE_WITH_TIMEOUT(stored(*window, MainWindow_R74::PageProf, "Input_IN2", "GAIN").toInt(), 12, kLong);
        QVERIFY(mR74.settled(*window));
        QCOMPARE(echoes({ "0x2204 12" }), QStringList());

        // The device's levels move the page's meters.
        const QList<LevelMeter*> meters = window->findChildren<LevelMeter*>();
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(meters.begin(), meters.end(),
                                     [](LevelMeter* meter) {
                                         return meter->barCount() > 0 && meter->bar(0).target() > meter->bar(0).floor();
                                     }),
            kLong);
    }

    // The device is lost while the firmware offer is open: the connector
    // deletes the window, and the offer goes with it.
    void unplugWhileTheOfferIsOpen()
    {
        offerVersion("74.02.33.36.23");
        QPointer<MainWindow_R74> window = mR74.connectWith(scenario("74.02.33.36.21"));
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(window && window->firmwareOffer(), kLong);
        QPointer<MessageBoxS3M1> offer = window->firmwareOffer();
        mR74.sim().setPlugged(false);
        QTRY_VERIFY_WITH_TIMEOUT(!window, kLong);
        QVERIFY(!offer);
        QCOMPARE(mR74.link().valuesOf(UpdateFirmware), QList<int>());
    }

    // Accepting the offer asks the device into its update mode and hands the
    // update over.
    void acceptedOfferHandsTheUpdateOver()
    {
        QVERIFY(mR74.sim().loadScenario(scenario("74.02.33.36.21")));
        offerVersion("74.02.33.36.23");
        mR74.link().reset();
        auto window = std::make_unique<MainWindow_R74>();
        QSignalSpy reports(window.get(), &MainWindow_Base::attributeChanged);
        window->start();
        QTRY_VERIFY_WITH_TIMEOUT(window->firmwareOffer() && !window->busyDialog().isVisible(), kLong);
        ModalAnswers answers;
        answers.then(ModalAnswers::click("PushButton2"));
        const auto handOvers = [&reports] {
            QList<QList<QVariant>> found;
            for (const QList<QVariant>& report : reports)
                if (report.at(1) == "UpdateFirmware")
                    found << report;
            return found;
        };
        QTRY_COMPARE_WITH_TIMEOUT(handOvers().size(), 1, kLong);
        QCOMPARE(handOvers().at(0), (QList<QVariant> { "R74", "UpdateFirmware", "" }));
        QCOMPARE(mR74.link().valuesOf(UpdateFirmware), QList<int> { 1 });
        QVERIFY(window->device().isStopped());
        QVERIFY(answers.allGiven());
    }
};

QTEST_MAIN(TestR74DeviceReports)
#include "tst_r74devicereports.moc"
