/*
 * Follows attribute messages from an input strip through the device's slot to the reports that
 * leave it. The expected reports come from TripleFrames, fed with one hand-made triple or with
 * what TripleRecorder saw, and are compared as ordered lists. After that the tests wait until the
 * device's parameters hold the values sent.
 */
#include "TestInputStrip.h"

#include "device/DeviceR74.h"
#include "support/DeviceFixture.h"
#include "support/TripleFrames.h"
#include "support/TripleRecorder.h"
#include "support/WorkspaceFixture.h"

#include <QTest>

// A strip connected to a real device object over the simulated R74: what the
// strip emits is what the device receives, in order.
class TestStripDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<DeviceType1::FrameInfo>(); }

    void oneTripleReachesTheDevice()
    {
        DeviceFixture device;
        QVERIFY(device.isReady());
        QObject source;
        TestInputStrip strip(nullptr, "Input_IN1");
        QVERIFY(device.connectTo(&strip, SLOT(in_fieldInput_attributeChanged(QString, QString, QString))));
        const AttributeTriple triple { "Input_IN1", "GAIN", "31" };
        const QList<CountingTransport::Report> expected = TripleFrames::frames(TripleFrames::Slot::Input, triple);
        QCOMPARE(expected.size(), 1);
        // Emitted directly, so the strip's own controls play no part and only the path from signal
        // to report is tested.
        emit strip.attributeChanged(triple.objectName, triple.attribute, triple.value);
        QVERIFY(device.waitForReports(1));
        QCOMPARE(device.reports(), expected);
        QTRY_COMPARE_WITH_TIMEOUT(device.parameter(expected.first().id), std::optional<int>(31), 10000);
    }

    void aLoadedStripSendsWhatTheTablesSay()
    {
        DeviceFixture device;
        QVERIFY(device.isReady());
        WorkspaceFixture workspace;
        TestInputStrip strip(nullptr, "Input_IN1");
        int soloCount = 0;
        strip.setSoloCount(&soloCount);
        // Recorder and device both listen before the workspace opens, so they get the same
        // messages from the first one on.
        TripleRecorder recorder(&strip);
        QVERIFY(device.connectTo(&strip, SLOT(in_fieldInput_attributeChanged(QString, QString, QString))));
        strip.setChannelNameDefault("IN 1").setSaveNotify(true).setEnableState(true);
        workspace.open({ &strip });
        // These two changes follow the load, so the expected list covers later changes as well as
        // the loaded state.
        strip.userMic("Mic35");
        strip.setEnable(false);
        const QList<CountingTransport::Report> expected = TripleFrames::frames(TripleFrames::Slot::Input, recorder.triples());
        QCOMPARE(expected.size(), 5);
        QVERIFY(device.waitForReports(expected.size()));
        QCOMPARE(device.reports(), expected);
        // An id can be sent more than once and the parameter ends at the last value, so each is
        // compared with the last value sent for its id, not with the report's own.
        for (const CountingTransport::Report& report : expected)
            QTRY_COMPARE_WITH_TIMEOUT(device.parameter(report.id), std::optional<int>(device.transport().valuesOf(report.id).last()), 10000);
    }
};

QTEST_MAIN(TestStripDevice)
#include "tst_stripdevice.moc"
