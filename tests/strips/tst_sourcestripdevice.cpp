/*
 * Checks which device frames the loopback and output strips cause. TripleRecorder gathers the
 * messages a strip sends and TripleFrames turns them into frames with an id and a value; the last
 * test connects a strip to a device fixture instead and reads its parameters back. The strip is
 * configured and its listener attached before the workspace opens, because opening already makes
 * the strip send.
 */
#include "SourceStrips.h"

#include "device/DeviceR74.h"
#include "support/DeviceFixture.h"
#include "support/TripleFrames.h"
#include "support/TripleRecorder.h"
#include "support/WorkspaceFixture.h"

#include <QTest>

using namespace SourceStrips;

namespace {

using Frames = QList<TripleFrames::Frame>;

} // namespace

// What the loopback and output strips send becomes the device's frames.
class TestSourceStripDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<DeviceType1::FrameInfo>(); }

    void theFirstLoadOfTheHeadphoneStrip()
    {
        WorkspaceFixture workspace;
        OutputS1M1 strip(nullptr, "Output_HP");
        configureHeadphones(strip);
        TripleRecorder recorder(&strip);
        workspace.open({ &strip });
        const Frames frames = TripleFrames::frames(TripleFrames::Slot::Output, recorder.triples());
        // A failed check leaves the test here, so the positions read below exist.
        QVERIFY(frames.size() >= 3);
        QCOMPARE(frames.first().id, 0x6402);
        QCOMPARE(frames.first().value, 1);
        QCOMPARE(frames.at(frames.size() - 2).id, 0x6304);
        QCOMPARE(frames.last().id, 0x6404);
        QCOMPARE(frames.last().value, 0);
    }

    void theLoopbackSendsGainsAndNoMuteFrames()
    {
        WorkspaceFixture workspace;
        LoopbackS1M2 strip(nullptr, "Loopback_LB56");
        configureLoopback(strip, "LB 5/6");
        TripleRecorder recorder(&strip);
        workspace.open({ &strip });
        const Frames frames = TripleFrames::frames(TripleFrames::Slot::Loopback, recorder.triples());
        QCOMPARE(frames.size(), 3);
        QCOMPARE(frames.at(1).id, 0x5503);
        QCOMPARE(frames.at(1).value, 33554432);
        QCOMPARE(frames.at(2).id, 0x5603);
        // The tables have no loopback frame for the MUTE attributes, so muting can reach the
        // device only as a gain of 0, which the press below shows.
        for (const char* attribute : { "MUTE", "MUTELeft", "MUTERight" })
            QVERIFY(TripleFrames::frames(TripleFrames::Slot::Loopback, { "Loopback_LB56", attribute, "1" }).isEmpty());
        // Drops the three frames of loading, so the two counted next come from the press.
        recorder.clear();
        press(&strip, "widgetPushButtonGroup1", "MUTE", true);
        const Frames muted = TripleFrames::frames(TripleFrames::Slot::Loopback, recorder.triples());
        QCOMPARE(muted.size(), 2);
        QCOMPARE(muted.at(0).id, 0x5503);
        QCOMPARE(muted.at(0).value, 0);
    }

    void mutingALiveLoopbackSilencesThePairOnTheDevice()
    {
        DeviceFixture device;
        QVERIFY(device.isReady());
        WorkspaceFixture workspace;
        LoopbackS1M1 strip(nullptr, "Loopback_LB56");
        configureLoopback(strip, "LB 5/6");
        // The slot is matched by its signature text at run time, so a mismatch shows up only in
        // this result.
        QVERIFY(device.connectTo(&strip, SLOT(in_fieldLoopback_attributeChanged(QString, QString, QString))));
        workspace.open({ &strip });
        QVERIFY(device.waitForReports(3));
        QTRY_COMPARE_WITH_TIMEOUT(device.parameter(0x5503), std::optional<int>(33554432), 10000);
        press(&strip, "widgetPushButtonGroup1", "MUTE", true);
        // The count includes the three reports of loading; the MUTE adds two, one for each side of
        // the pair.
        QVERIFY(device.waitForReports(5));
        QTRY_COMPARE_WITH_TIMEOUT(device.parameter(0x5503), std::optional<int>(0), 10000);
        // The device takes the value over later, so the check polls. An empty optional differs
        // from 0, so a parameter that never arrived cannot pass as muted.
        QTRY_COMPARE_WITH_TIMEOUT(device.parameter(0x5603), std::optional<int>(0), 10000);
    }
};

QTEST_MAIN(TestSourceStripDevice)
#include "tst_sourcestripdevice.moc"
