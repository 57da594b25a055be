#include "MixerStrips.h"

#include "device/DeviceR74.h"
#include "strips/mixer/MixerS1M2.h"
#include "strips/mixer/MixerS1M4.h"
#include "support/DeviceFixture.h"
#include "support/TripleRecorder.h"
#include "support/WorkspaceFixture.h"

#include <QTest>

using namespace MixerStrips;

// What the mixer strips send reaches the simulated R74 as mixer frames.
class TestMixerDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<DeviceType1::FrameInfo>(); }

    // The road of one change: Mix B current after a load, the fader of
    // "Mixer_AUX" moves, and exactly the two changed crosspoints reach the
    // device, on Mix B's left and right bus from AUX's left and right channel.
    void aFaderMoveReachesTheDeviceAsTwoFrames()
    {
        DeviceFixture device;
        QVERIFY(device.isReady());
        WorkspaceFixture workspace;
        MixModel model;
        fillModel(model, "MixB");
        MixerS1M2 strip(nullptr, "Mixer_AUX");
        configure(strip, "Mixer_AUX", "AUX", model);
        QVERIFY(device.connectTo(&strip, SLOT(in_fieldMixer_attributeChanged(QString, QString, QString))));
        workspace.open({ &strip });
        QVERIFY(device.waitForReports(20));
        QTRY_COMPARE_WITH_TIMEOUT(device.parameter(0x330B), std::optional<int>(33554432), 10000);
        QCOMPARE(device.reports().size(), 20);
        device.clearReports();

        TripleRecorder recorder(&strip);
        moveFader(&strip, -6);
        QCOMPARE(recorder.triples().size(), 2);
        QVERIFY(device.waitForReports(2));
        const QList<CountingTransport::Report> expected { { 0x330B, 16817052 }, { 0x340C, 16817052 } };
        QCOMPARE(device.reports(), expected);
        QTRY_COMPARE_WITH_TIMEOUT(device.parameter(0x340C), std::optional<int>(16817052), 10000);
        QCOMPARE(device.parameter(0x310B), std::optional<int>(33554432));
    }

    // The Pro page: "Mixer_AUX" linked, pans at the sides, Mix C current. A
    // fader move reaches the device as Mix C's left and right bus frames from
    // AUX's left and right channel; the other mixes keep their unity gains.
    void aProFaderMoveReachesTheDeviceAsMixCFrames()
    {
        DeviceFixture device;
        QVERIFY(device.isReady());
        WorkspaceFixture workspace;
        MixModel model;
        fillModel(model, "MixC", { "MixA", "MixB", "MixC" });
        MixerS1M4 strip(nullptr, "Mixer_AUX");
        configure(strip, "Mixer_AUX", "AUX", model);
        QVERIFY(device.connectTo(&strip, SLOT(in_fieldMixer_attributeChanged(QString, QString, QString))));
        workspace.open({ &strip });
        QVERIFY(device.waitForReports(12));
        QTRY_COMPARE_WITH_TIMEOUT(device.parameter(0x360C), std::optional<int>(33554432), 10000);
        QCOMPARE(device.reports().size(), 12);
        device.clearReports();

        TripleRecorder recorder(&strip);
        moveFader(&strip, -6);
        QCOMPARE(recorder.triples().size(), 2);
        QVERIFY(device.waitForReports(2));
        const QList<CountingTransport::Report> expected { { 0x350B, 16817052 }, { 0x360C, 16817052 } };
        QCOMPARE(device.reports(), expected);
        QTRY_COMPARE_WITH_TIMEOUT(device.parameter(0x360C), std::optional<int>(16817052), 10000);
        QCOMPARE(device.parameter(0x330B), std::optional<int>(33554432));
        QCOMPARE(device.parameter(0x350C), std::optional<int>(0));
    }
};

QTEST_MAIN(TestMixerDevice)
#include "tst_mixerdevice.moc"
