/*
 * Runs the concrete input strips through loading, gestures, device reports and layout, and
 * compares the triples they send, the values they store and the device frames that result. build()
 * turns a kind from a test table into a configured strip, and open() attaches a recorder and loads
 * the strip from a new workspace. Helpers such as turn() and press() then work its controls, and
 * the recorder is read with take(), which also empties it for the next step. Some tests go on to
 * turn the triples into frames, or connect the strip to a device fixture. The strips get a pointer
 * to one solo count, so a change there reaches a strip only when it is told to refresh.
 */
#include "device/DeviceR74.h"
#include "editors/AutoGainS1M1.h"
#include "strips/InputS1M1.h"
#include "strips/InputS1M2.h"
#include "strips/InputS1M3.h"
#include "strips/InputS1M4.h"
#include "strips/InputS1M5.h"
#include "strips/InputS1M6.h"
#include "support/DeviceFixture.h"
#include "support/ModalAnswers.h"
#include "support/Screenshot.h"
#include "support/StoredWordLog.h"
#include "support/TripleFrames.h"
#include "support/TripleRecorder.h"
#include "support/WorkspaceFixture.h"
#include "widgets/controls/DialBase.h"
#include "widgets/controls/DialS1M5.h"
#include "widgets/controls/DialS1M6.h"
#include "widgets/controls/PushButtonGroupS1M11.h"
#include "widgets/controls/PushButtonGroupS1M12.h"
#include "widgets/controls/PushButtonGroupS1M9.h"
#include "widgets/controls/PushButtonGroupToggleBase.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Test tables keep their cells as meta types, so this declaration is needed for a column of
// functions. It has to stand outside the namespace because it specialises a Qt template.
Q_DECLARE_METATYPE(std::function<void(InputStrip&)>)

namespace {

using Frames = QList<CountingTransport::Report>;

// The strips as the Live and Pro page builders set them up.
template <typename Strip>
std::unique_ptr<InputStrip> micStrip(const QString& name, const QString& channel)
{
    // The concrete type is kept until the strip is set up, then handed back as InputStrip. A test
    // that needs a setter of the concrete class has to cast back to the kind it asked for.
    auto strip = std::make_unique<Strip>(nullptr, name);
    strip->setGainRange(0.0f, 88.0f);
    strip->setGainDefault(26);
    // The echoes are off here, but open() sets them again from its own argument, so this value
    // counts only for strips that are used without open().
    strip->setChannelNameDefault(channel).setSaveNotify(false).setChannelNameEditable(false);
    strip->setUnmuteOnGain(true).setOverlayVisible(true);
    return strip;
}

// The flag picks one of two gain curves and does not follow from the channel: the "InputS1M3 BT"
// kind takes the same curve as AUX, while "InputS1M6 BT" and OTG IN take the other.
template <typename Strip>
std::unique_ptr<InputStrip> lineStrip(const QString& name, const QString& channel, bool bluetoothRange, float gain)
{
    auto strip = std::make_unique<Strip>(nullptr, name);
    if (bluetoothRange)
        strip->setGainRange(0, -10, -89, -89);
    else
        strip->setGainRange(9, -10, -52, -90);
    strip->setGainDefault(gain);
    strip->setChannelNameDefault(channel).setSaveNotify(false).setChannelNameEditable(false);
    strip->setUnmuteOnGain(true).setOverlayVisible(true);
    return strip;
}

// A kind is a label of the test tables and not always a class name, since InputS1M6 serves three
// of them. A label matching none of the comparisons, such as "InputS1M6 OTGIN", ends at the last
// line and gives the OTG IN strip.
std::unique_ptr<InputStrip> build(const QString& kind)
{
    if (kind == "InputS1M1")
        return micStrip<InputS1M1>("Input_IN1", "IN 1");
    if (kind == "InputS1M2")
        return micStrip<InputS1M2>("Input_IN2", "IN 2");
    if (kind == "InputS1M3 AUX")
        return lineStrip<InputS1M3>("Input_AUX", "AUX", false, 0);
    if (kind == "InputS1M3 BT")
        return lineStrip<InputS1M3>("Input_BT", "BT", false, 0);
    if (kind == "InputS1M4")
        return micStrip<InputS1M4>("Input_IN1", "IN 1");
    if (kind == "InputS1M5")
        return micStrip<InputS1M5>("Input_IN2", "IN 2");
    if (kind == "InputS1M6 AUX")
        return lineStrip<InputS1M6>("Input_AUX", "AUX", false, 0);
    if (kind == "InputS1M6 BT")
        return lineStrip<InputS1M6>("Input_BT", "BT", true, -6);
    return lineStrip<InputS1M6>("Input_OTGIN", "OTG IN", true, 0);
}

// "attribute value" of each triple, in order.
QStringList seen(const QList<AttributeTriple>& triples)
{
    // The object name is left out, so lists from strips with different names can be compared with
    // the same words: { "Input_IN1", "GAIN", "26" } becomes "GAIN 26".
    QStringList result;
    for (const AttributeTriple& triple : triples)
        result.append(triple.attribute + " " + triple.value);
    return result;
}

DialBase* dialOf(InputStrip& strip)
{
    return strip.findChild<DialBase*>("widgetDial");
}

PushButtonGroupToggleBase* groupOf(InputStrip& strip, const char* name)
{
    return strip.findChild<PushButtonGroupToggleBase*>(name);
}

// Where there is a microphone selector it takes the first group, and the options move to the
// third. On a line strip there may be no such group, so the result can be null and a caller that
// runs over all kinds has to check it.
PushButtonGroupToggleBase* optionsOf(InputStrip& strip)
{
    const char* name = strip.form().micSelector ? "widgetPushButtonGroup3" : "widgetPushButtonGroup1";
    return groupOf(strip, name);
}

// The user turns the dial: its value changes, then its signal.
void turn(InputStrip& strip, float gain)
{
    // The two dial classes are tried by type under one object name. A strip whose dial is neither
    // of them can't be used with this helper, since the second lookup is not checked.
    if (auto* mic = strip.findChild<DialS1M5*>("widgetDial"))
        mic->setValue(gain);
    else
        strip.findChild<DialS1M6*>("widgetDial")->setValue(gain);
    // The value is read back from the dial, so the strip gets what the dial made of the number.
    // Calling the handler directly also lets a test play a turn that ends on the value already
    // shown.
    strip.in_widgetDial_valueChanged(dialOf(strip)->value());
}

// A level report reaching a microphone strip.
void reportLevel(InputStrip& strip, int level)
{
    // Just the InputS1M1 and InputS1M5 branches exist. For another kind the call does nothing, so
    // a test on levels must keep to strips these casts accept.
    if (auto* live = qobject_cast<InputS1M1*>(&strip))
        live->setMeterLevel(level);
    else if (auto* pro = qobject_cast<InputS1M5*>(&strip))
        pro->setMeterLevel(level);
}

void press(PushButtonGroupToggleBase* group, const QString& button, bool on)
{
    group->setState(button, on ? "1" : "0", true);
}

} // namespace

class TestInputStrips : public QObject
{
    Q_OBJECT

    std::unique_ptr<WorkspaceFixture> mWorkspace;
    std::unique_ptr<InputStrip> mStrip;
    std::unique_ptr<TripleRecorder> mRecorder;
    int mSoloCount = 0;

    // The recorder is attached after the silent setup and before the load, so the first triple it
    // holds comes from the load. The returned reference is valid until mStrip is replaced or
    // cleanup() runs.
    InputStrip& open(const QString& kind, bool saveNotify = false)
    {
        mStrip = build(kind);
        mStrip->setSoloCount(&mSoloCount);
        mStrip->setSaveNotify(saveNotify);
        mStrip->setEnableState(true);
        mRecorder = std::make_unique<TripleRecorder>(mStrip.get());
        mWorkspace->open({ mStrip.get() });
        return *mStrip;
    }

    // The strip's object name is also the name of its workspace group, so this reads from the
    // group of the strip opened last.
    QVariant stored(const QString& key) const { return mWorkspace->stored(mStrip->objectName(), key); }

private slots:
    void init()
    {
        mWorkspace = std::make_unique<WorkspaceFixture>();
        QVERIFY(mWorkspace->isValid());
        mSoloCount = 0;
    }

    void cleanup()
    {
        // The recorder listens to the strip, and the strip was opened in the workspace, so they go
        // in that order.
        mRecorder.reset();
        mStrip.reset();
        mWorkspace.reset();
    }

    void firstLoadAnnouncesThenSendsEveryAttribute_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");

        // "EQ Off" appears in the first list but not in the second: it belongs to the creation of
        // a new group. BalanceLoad is sent on both loads, like the attributes behind it.
        QTest::newRow("InputS1M1") << "InputS1M1"
                                   << QStringList { "EQ Off", "BalanceLoad 100", "MIC Mic1", "48V 0", "GAIN 26", "MUTE 0" }
                                   << QStringList { "BalanceLoad 100", "MIC Mic1", "48V 0", "GAIN 26", "MUTE 0" };
        QTest::newRow("InputS1M2") << "InputS1M2"
                                   << QStringList { "EQ Off", "BalanceLoad 100", "48V 0", "GAIN 26", "MUTE 0" }
                                   << QStringList { "BalanceLoad 100", "48V 0", "GAIN 26", "MUTE 0" };
        QTest::newRow("InputS1M3 AUX") << "InputS1M3 AUX" << QStringList { "GAIN 0", "MUTE 0" }
                                       << QStringList { "GAIN 0", "MUTE 0" };
        QTest::newRow("InputS1M4") << "InputS1M4"
                                   << QStringList { "EQ Off", "MIC Mic1", "48V 0", "GAIN 26", "MUTE 0", "ANTI 0" }
                                   << QStringList { "MIC Mic1", "48V 0", "GAIN 26", "MUTE 0", "ANTI 0" };
        QTest::newRow("InputS1M5") << "InputS1M5" << QStringList { "EQ Off", "48V 0", "GAIN 26", "MUTE 0", "ANTI 0" }
                                   << QStringList { "48V 0", "GAIN 26", "MUTE 0", "ANTI 0" };
        QTest::newRow("InputS1M6 BT") << "InputS1M6 BT" << QStringList { "GAIN -6", "MUTE 0", "ANTI 0" }
                                      << QStringList { "GAIN -6", "MUTE 0", "ANTI 0" };
    }
    void firstLoadAnnouncesThenSendsEveryAttribute()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);

        open(kind);
        // take() empties the recorder, so the second comparison sees the triples of the reopening
        // alone.
        QCOMPARE(seen(mRecorder->take()), first);
        for (const AttributeTriple& triple : mRecorder->triples())
            QCOMPARE(triple.objectName, mStrip->objectName());
        mWorkspace->reopen();
        QCOMPARE(seen(mRecorder->take()), second);
    }

    void newGroupWritesItsDefaults_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("echoes");

        // The echoes come in the order the defaults are written, not the order of sending:
        // InputS1M1 writes Balance last but sends BalanceLoad first.
        QTest::newRow("InputS1M1") << "InputS1M1"
                                   << QStringList { "Save_ChannelName IN 1", "Save_Enable 1", "Save_MIC Mic1",
                                                    "Save_48V 0", "Save_SOLO 0", "Save_MUTE 0", "Save_GAIN 26",
                                                    "Save_Balance 100" };
        QTest::newRow("InputS1M3 BT") << "InputS1M3 BT"
                                      << QStringList { "Save_ChannelName BT", "Save_Enable 1", "Save_SOLO 0",
                                                       "Save_MUTE 0", "Save_GAIN 0" };
        QTest::newRow("InputS1M5") << "InputS1M5"
                                   << QStringList { "Save_ChannelName IN 2", "Save_Enable 1", "Save_48V 0",
                                                    "Save_ANTI 0", "Save_SOLO 0", "Save_MUTE 0", "Save_GAIN 26" };
        QTest::newRow("InputS1M6 OTG IN") << "InputS1M6 OTGIN"
                                          << QStringList { "Save_ChannelName OTG IN", "Save_Enable 1", "Save_ANTI 0",
                                                           "Save_SOLO 0", "Save_MUTE 0", "Save_GAIN 0" };
    }
    void newGroupWritesItsDefaults()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, echoes);

        open(kind, true);
        QCOMPARE(seen(mRecorder->saves()), echoes);
        QCOMPARE(stored(mStrip->objectName()).toBool(), true);
        // The first two echoes, ChannelName and Enable, are left out of the check for a stored
        // key.
        for (const QString& echo : echoes.mid(2)) {
            // "Save_GAIN 26" is cut at its first space to "Save_GAIN", and dropping the five
            // characters of "Save_" leaves the key "GAIN".
            const QString key = echo.section(' ', 0, 0).mid(5);
            // Validity is asked and not the value, because 0 is a proper default for several keys.
            // A key that was never written gives an invalid QVariant.
            QVERIFY2(stored(key).isValid(), qPrintable(key));
        }
    }

    void firstLoadGivesTheDeviceFrames_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Frames>("frames");

        // The load sends six triples but gives four frames: "EQ Off" and "BalanceLoad 100" have
        // none. "MIC Mic1" becomes 0x2102 with 1, then 48V, GAIN and MUTE follow as 0x2103 to
        // 0x2105.
        QTest::newRow("Live IN 1") << "InputS1M1"
                                   << Frames { { 0x2102, 1 }, { 0x2103, 0 }, { 0x2104, 26 }, { 0x2105, 0 } };
        // The ids lie 0x100 above those of IN 1. There is no frame for a microphone because this
        // strip sends no MIC, and its ANTI goes out last as 0x220A.
        QTest::newRow("Pro IN 2") << "InputS1M5"
                                  << Frames { { 0x2203, 0 }, { 0x2204, 26 }, { 0x2205, 0 }, { 0x220A, 0 } };
    }
    void firstLoadGivesTheDeviceFrames()
    {
        QFETCH(QString, kind);
        QFETCH(Frames, frames);

        open(kind);
        QCOMPARE(TripleFrames::frames(TripleFrames::Slot::Input, mRecorder->triples()), frames);
    }

    void lineGainGoesOutOnItsCurve_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Frames>("frames");

        // The strip sends the same "GAIN -10" in both rows. The number for the device differs by
        // input, 61 for AUX and 79 for BT, so the conversion happens when the triple becomes a
        // frame.
        QTest::newRow("AUX") << "InputS1M3 AUX" << Frames { { 0x2304, 61 } };
        QTest::newRow("BT") << "InputS1M6 BT" << Frames { { 0x2504, 79 } };
    }
    void lineGainGoesOutOnItsCurve()
    {
        QFETCH(QString, kind);
        QFETCH(Frames, frames);

        InputStrip& strip = open(kind);
        mRecorder->clear();
        turn(strip, -10);
        QCOMPARE(seen(mRecorder->triples()), QStringList { "GAIN -10" });
        QCOMPARE(TripleFrames::frames(TripleFrames::Slot::Input, mRecorder->triples()), frames);
    }

    void disabledStripSendsGainMuteAndAntiOnly_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("disabling");
        QTest::addColumn<QStringList>("enabling");

        // Meanwhile: 48V and the microphone where there are any, ANTI where there is one, MUTE pressed.
        QTest::newRow("InputS1M1") << "InputS1M1" << QStringList { "MUTE 1" }
                                   << QStringList { "MIC Mic35", "48V 1", "MUTE 0" };
        QTest::newRow("InputS1M2") << "InputS1M2" << QStringList { "MUTE 1" } << QStringList { "48V 1", "MUTE 0" };
        QTest::newRow("InputS1M3") << "InputS1M3 AUX" << QStringList { "MUTE 1" } << QStringList { "MUTE 0" };
        QTest::newRow("InputS1M4") << "InputS1M4" << QStringList { "MUTE 1", "ANTI 0" }
                                   << QStringList { "MIC Mic35", "48V 1", "MUTE 0", "ANTI 1" };
        QTest::newRow("InputS1M5") << "InputS1M5" << QStringList { "MUTE 1", "ANTI 0" }
                                   << QStringList { "48V 1", "MUTE 0", "ANTI 1" };
        QTest::newRow("InputS1M6") << "InputS1M6 AUX" << QStringList { "MUTE 1", "ANTI 0" }
                                   << QStringList { "MUTE 0", "ANTI 1" };
    }
    void disabledStripSendsGainMuteAndAntiOnly()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, disabling);
        QFETCH(QStringList, enabling);

        InputStrip& strip = open(kind);
        PushButtonGroupToggleBase* soloGroup = groupOf(strip, "widgetPushButtonGroup2");
        // ANTI is switched on first so that disabling has something to take back. If it were off,
        // the expected "ANTI 0" would repeat the last value sent.
        if (strip.form().anti)
            press(soloGroup, "ANTI", true);
        mRecorder->clear();

        strip.setEnable(false);
        QCOMPARE(seen(mRecorder->take()), disabling);

        // ANTI held while disabled: stored, not sent.
        if (strip.form().anti) {
            // Released and then pressed, so it changes twice and ends on. That end state is what
            // enabling sends as "ANTI 1".
            press(soloGroup, "ANTI", false);
            press(soloGroup, "ANTI", true);
            QCOMPARE(stored("ANTI").toBool(), true);
        }
        if (PushButtonGroupToggleBase* options = optionsOf(strip))
            press(options, "48V", true);
        // The type is part of the search: on InputS1M2 and InputS1M5 the first group holds the
        // options and is not a PushButtonGroupS1M9, so the step is skipped there.
        if (auto* mic = strip.findChild<PushButtonGroupS1M9*>("widgetPushButtonGroup1"))
            mic->setState("Mic35", "1", true);
        // MUTE is pressed and released again, so the stored state ends off and enabling gives
        // "MUTE 0". Neither press sends anything, since the strip is already muted by being
        // disabled.
        press(soloGroup, "MUTE", true);
        press(soloGroup, "MUTE", false);
        QCOMPARE(seen(mRecorder->take()), QStringList {});

        // A turn that ends on the value already sent adds nothing, even though the handler runs.
        turn(strip, dialOf(strip)->value());
        QCOMPARE(seen(mRecorder->take()), QStringList {});
        // The new gain goes out although the strip is disabled, and without a "MUTE 0" behind it:
        // turning the dial must not unmute a disabled strip. The value 5 fits the microphone range
        // of 0 to 88 as well as the AUX range, which reaches 9.
        turn(strip, 5);
        QCOMPARE(seen(mRecorder->take()), QStringList { "GAIN 5" });

        // What was held back goes out now in the order of a load. GAIN is missing from the lists
        // because 5 was sent while the strip was disabled.
        strip.setEnable(true);
        QCOMPARE(seen(mRecorder->take()), enabling);
    }

    void deviceReportsAreStoredAndNeverSentBack_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<std::function<void(InputStrip&)>>("report");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");

        using Report = std::function<void(InputStrip&)>;
        // The setter belongs to the concrete class, so the lambda casts without a check. The class
        // in the cast has to agree with the kind in the same row.
        QTest::newRow("InputS1M1 MIC") << "InputS1M1"
                                       << Report([](InputStrip& s) { static_cast<InputS1M1&>(s).setMic("MicHP"); })
                                       << "MIC" << QVariant("MicHP");
        QTest::newRow("InputS1M2 48V") << "InputS1M2"
                                       << Report([](InputStrip& s) { static_cast<InputS1M2&>(s).set48V(true); })
                                       << "48V" << QVariant(1);
        QTest::newRow("InputS1M4 GAIN") << "InputS1M4" << Report([](InputStrip& s) { s.setGain(40); }) << "GAIN"
                                        << QVariant(40.0f);
        QTest::newRow("InputS1M5 MUTE") << "InputS1M5" << Report([](InputStrip& s) { s.setMute(true); }) << "MUTE"
                                        << QVariant(1);
        QTest::newRow("InputS1M6 ANTI") << "InputS1M6 AUX"
                                        << Report([](InputStrip& s) { static_cast<InputS1M6&>(s).setAnti(true); })
                                        << "ANTI" << QVariant(1);
    }
    void deviceReportsAreStoredAndNeverSentBack()
    {
        QFETCH(QString, kind);
        QFETCH(std::function<void(InputStrip&)>, report);
        QFETCH(QString, key);
        QFETCH(QVariant, value);

        InputStrip& strip = open(kind);
        // The spy starts after the load, whose own triples would otherwise be counted.
        QSignalSpy spy(&strip, &InputStrip::attributeChanged);
        report(strip);
        QCOMPARE(spy.count(), 0);
        // Both sides are compared as text, so the form of the stored value matters: QVariant(1)
        // reads "1", while a stored bool would read "true" and fail.
        QCOMPARE(stored(key).toString(), value.toString());
        // A report also has to update what the strip takes as last sent. If it only changed the
        // stored value, apply() would find a difference and send the value back to the device.
        strip.apply();
        QCOMPARE(spy.count(), 0);
    }

    void muteReportAgreeingWithSoloModeStoresNothing()
    {
        InputStrip& strip = open("InputS1M1");
        InputS1M2 other(nullptr, "Input_IN2");
        other.setSoloCount(&mSoloCount);
        // The strip holds just a pointer to the count and can't notice the change, so
        // refreshSolo() has to follow it.
        mSoloCount = 1; // another strip is soloed: this one is muted by solo mode
        strip.refreshSolo();
        const QVariant before = stored("MUTE");
        QSignalSpy spy(&strip, &InputStrip::attributeChanged);
        // The device reports the mute that solo mode caused. Stored as the user's own choice, it
        // would keep the strip muted after the solo ends.
        strip.setMute(true);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(stored("MUTE"), before);
    }

    // Shown at the dial's end; the device keeps its own value, so nothing
    // goes back.
    void lineGainOutsideTheRangeShowsAtTheDialsEnd()
    {
        InputStrip& strip = open("InputS1M3 AUX");
        // The dial starts at -4, so the 9 found below must come from the report of 12 being held
        // at the top of the range.
        turn(strip, -4);
        mRecorder->clear();
        strip.setGain(12);
        QCOMPARE(dialOf(strip)->value(), 9.0f);
        // The dial shows 9 while the device has 12. Applying must not take the shown value for a
        // change and send "GAIN 9".
        strip.apply();
        QCOMPARE(seen(mRecorder->take()), QStringList {});
    }

    // A microphone the strip does not know loads as "Mic1" (another case as
    // the strip's own word): shown, sent and stored back, with one log line;
    // a known one loads as it is. Mic 3.5 was chosen before.
    void aStoredMicIsShownSentAndKeptAsOneOfTheButtons_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("logged");
        QTest::newRow("InputS1M1 Mic HP") << "InputS1M1" << "MicHP" << "MicHP" << false;
        QTest::newRow("InputS1M1 unknown") << "InputS1M1" << "Mic9" << "Mic1" << true;
        QTest::newRow("InputS1M4 empty") << "InputS1M4" << "" << "Mic1" << true;
        QTest::newRow("InputS1M4 another case") << "InputS1M4" << "MICHP" << "MicHP" << true;
    }
    void aStoredMicIsShownSentAndKeptAsOneOfTheButtons()
    {
        QFETCH(QString, kind);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(bool, logged);
        InputStrip& strip = open(kind);
        auto* mic = strip.findChild<PushButtonGroupS1M9*>("widgetPushButtonGroup1");
        QVERIFY(mic);
        // With Mic35 chosen beforehand, a button showing "Mic1" afterwards must have been set by
        // the load and can't be left from the first one.
        mic->setState("Mic35", "1", true);
        // The qualified name calls WorkspaceObserver's own saveValue(), which puts the word into
        // the group without going through the strip's microphone handling.
        strip.WorkspaceObserver::saveValue("MIC", stored);
        mRecorder->clear();
        // The log line is written while loading, so the expectation has to be set before reopen().
        StoredWordLog::expect(strip.objectName(), "MIC", stored, logged);
        mWorkspace->reopen();
        QCOMPARE(mRecorder->valuesOf("MIC"), QStringList { shown });
        // The fetched column has the same name as the member function, so this-> is needed to
        // reach the function. The check shows that the replaced word was also written back.
        QCOMPARE(this->stored("MIC").toString(), shown);
        QCOMPARE(mic->getState(QString()), shown);
    }

    void dialWhileMutedSendsGainThenUnmutes()
    {
        InputStrip& strip = open("InputS1M1");
        press(groupOf(strip, "widgetPushButtonGroup2"), "MUTE", true);
        mRecorder->clear();
        turn(strip, 30);
        // The gain goes first, so the input is already at its new level when the mute is lifted.
        // The unmuting comes from setUnmuteOnGain(true) in the builder.
        QCOMPARE(seen(mRecorder->take()), (QStringList { "GAIN 30", "MUTE 0" }));
        QCOMPARE(stored("MUTE").toBool(), false);
    }

    void optionGestures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("emitted");

        QTest::newRow("right click on EQ") << "InputS1M1" << "EQ" << "RightButtonSingle" << QStringList { "EQ Show" };
        QTest::newRow("double click on EQ") << "InputS1M5" << "EQ" << "LeftButtonDouble" << QStringList { "EQ Show" };
        QTest::newRow("DUCKING on") << "InputS1M2" << "DUCKING" << "1" << QStringList { "DUCKING On" };
        QTest::newRow("EQ off") << "InputS1M4" << "EQ" << "0" << QStringList { "EQ Off" };
        QTest::newRow("middle click") << "InputS1M1" << "DUCKING" << "MiddleButtonSingle" << QStringList {};
    }
    void optionGestures()
    {
        QFETCH(QString, kind);
        QFETCH(QString, button);
        QFETCH(QString, word);
        QFETCH(QStringList, emitted);

        // Echoes are switched on so that a save would show up: had the gesture stored its button,
        // a "Save_EQ" would stand in the list. The last check looks for the key itself.
        InputStrip& strip = open(kind, true);
        mRecorder->clear();
        // The handler is called with the word a button group would give it. "1" and "0" become On
        // and Off, a right click or a double click becomes Show, and a middle click sends nothing.
        strip.in_optionButtons_stateChanged(button, word);
        QCOMPARE(seen(mRecorder->triples()), emitted);
        QVERIFY(!stored(button).isValid());
    }

    void balanceIsEmittedOnEveryChange()
    {
        // This strip is never opened in a workspace, yet its balance goes out. The second half
        // does the same with a loaded but disabled strip, so neither state holds the balance back.
        auto strip = build("InputS1M1");
        TripleRecorder recorder(strip.get());
        static_cast<InputS1M1&>(*strip).setBalance(60);
        QCOMPARE(seen(recorder.take()), QStringList { "Balance 60" });
        open("InputS1M2");
        mStrip->setEnable(false);
        mRecorder->clear();
        static_cast<InputS1M2&>(*mStrip).setBalance(150.5f);
        QCOMPARE(seen(mRecorder->take()), QStringList { "Balance 150.5" });
        QCOMPARE(stored("Balance").toFloat(), 150.5f);
    }

    void autoGainApplied_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addRow("InputS1M1") << "InputS1M1";
        QTest::addRow("InputS1M5") << "InputS1M5";
    }
    void autoGainApplied()
    {
        QFETCH(QString, kind);
        InputStrip& strip = open(kind);
        turn(strip, 30);
        mRecorder->clear();

        ModalAnswers modal;
        // The answers are queued before AUTO is pressed, because the press opens a modal dialog
        // and returns after it is closed. Anything the dialog needs has to be given from inside
        // its own event loop.
        modal.then([&strip](QWidget* dialog) {
                 ModalAnswers::clickButton(dialog->findChild<QPushButton*>("pushButtonStart"));
                 // The levels have to arrive after Start and before the countdown ends. The
                 // timer's handler is then called once for each second of the countdown, so the
                 // test does not wait for real time.
                 for (int i = 0; i < 10; ++i)
                     reportLevel(strip, -65);
                 for (int second = 0; second < AutoGainS1M1::kCountdownSeconds; ++second)
                     static_cast<AutoGainS1M1*>(dialog)->in_mTimer_timeout();
             })
            .then(ModalAnswers::click("pushButtonApply"), [](QWidget* dialog) {
                // Apply is clicked once the completed page is shown. The second argument is the
                // condition that holds the answer back until then.
                return static_cast<AutoGainS1M1*>(dialog)->currentPage() == AutoGainS1M1::CompletedPage;
            });
        press(optionsOf(strip), "AUTO", true);
        QVERIFY(modal.allGiven());
        QCOMPARE(modal.unexpected(), 0);
        // The measurement first brings the gain from 30 down to 0 and then sets the result, 1. The
        // dialog's changes go out like the user's own, and the last one is stored.
        QCOMPARE(seen(mRecorder->take()), (QStringList { "GAIN 0", "GAIN 1" }));
        QCOMPARE(stored("GAIN").toFloat(), 1.0f);
        // AUTO works as a trigger and not as a state, so its button has to be off again after the
        // dialog closes.
        QCOMPARE(optionsOf(strip)->getState("AUTO"), QString("0"));
    }

    void autoGainCancelledRestoresTheGain()
    {
        InputStrip& strip = open("InputS1M4");
        turn(strip, 30);
        mRecorder->clear();
        ModalAnswers modal;
        modal.then(ModalAnswers::click("pushButtonStart")).then(ModalAnswers::click("pushButtonCancel"));
        press(optionsOf(strip), "AUTO", true);
        QVERIFY(modal.allGiven());
        // Start has already sent 0, so cancelling has to send the earlier 30 again; leaving the
        // dial alone would keep the device at 0.
        QCOMPARE(seen(mRecorder->take()), (QStringList { "GAIN 0", "GAIN 30" }));
        QCOMPARE(stored("GAIN").toFloat(), 30.0f);
    }

    void lineStripsShareOneClassWithTheirOwnGroups()
    {
        InputS1M6 aux(nullptr, "Input_AUX");
        InputS1M6 bt(nullptr, "Input_BT");
        aux.setChannelNameDefault("AUX").setEnableState(true);
        bt.setChannelNameDefault("BT").setEnableState(true);
        // The ranges and the default are set before open(), since the load writes the default gain
        // into the new group. AUX gets no default here and is expected at 0.
        aux.setGainRange(9, -10, -52, -90);
        bt.setGainRange(0, -10, -89, -89);
        bt.setGainDefault(-6);
        mWorkspace->open({ &aux, &bt });
        // The report reaches one strip only. AUX keeping its 0 shows that two objects of one class
        // do not write into each other's group.
        bt.setGain(-20);
        QCOMPARE(mWorkspace->stored("Input_AUX", "GAIN").toFloat(), 0.0f);
        QCOMPARE(mWorkspace->stored("Input_BT", "GAIN").toFloat(), -20.0f);
        QCOMPARE(mWorkspace->stored("Input_BT", "ChannelName").toString(), QString("BT"));
    }

    void liveFirstMicrophoneReachesTheDevice()
    {
        // A type has to be registered before it can travel as an argument through a queued
        // connection between threads.
        qRegisterMetaType<DeviceType1::FrameInfo>();
        DeviceFixture device;
        QVERIFY(device.isReady());
        mStrip = build("InputS1M1");
        mStrip->setSoloCount(&mSoloCount);
        mStrip->setEnableState(true);
        // The connection is made before open(), because the frames expected below come from the
        // first load.
        QVERIFY(device.connectTo(mStrip.get(), SLOT(in_fieldInput_attributeChanged(QString, QString, QString))));
        mWorkspace->open({ mStrip.get() });
        const Frames expected { { 0x2102, 1 }, { 0x2103, 0 }, { 0x2104, 26 }, { 0x2105, 0 } };
        QVERIFY(device.waitForReports(expected.size()));
        QCOMPARE(device.reports(), expected);
        // The device's answer arrives later than the frame that caused it, so the parameter is
        // polled for up to ten seconds.
        QTRY_COMPARE_WITH_TIMEOUT(device.parameter(0x2104), std::optional<int>(26), 10000);

        // A reported gain is the device's own: applying sends nothing. The
        // marker, sent after the apply through the same queue, is written
        // after anything the apply sent.
        device.clearReports();
        mStrip->setGain(40);
        mStrip->apply();
        // The marker's value is 1 where the load sent 0 for the same id, so it can't be mistaken
        // for a late frame of that load. If applying had sent the gain, the list would begin with
        // 0x2104.
        const DeviceType1::FrameInfo marker { 0x2105, 1 };
        device.device().sendFrame(marker);
        QVERIFY(device.waitForReports(1));
        QCOMPARE(device.reports(), (Frames { { marker.id, marker.value } }));
    }

    // The microphone strips' controls meet nowhere and stay inside the strip:
    // at their least and designed sizes and at the shapes the Live and Pro
    // pages give them at the smallest, a middle and the largest scale.
    void microphoneStripsControlsDoNotOverlap_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size");
        // Four kinds at seven sizes give 28 rows, with names such as "InputS1M1 80x220".
        for (const QString kind : { "InputS1M1", "InputS1M2", "InputS1M4", "InputS1M5" })
            for (const QSize size : { QSize(80, 220), QSize(140, 280), QSize(100, 276), QSize(125, 346),
                                      QSize(200, 550), QSize(225, 620), QSize(100, 241) })
                QTest::addRow("%s %dx%d", qPrintable(kind), size.width(), size.height()) << kind << size;
    }

    void microphoneStripsControlsDoNotOverlap()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        auto strip = build(kind);
        // Shown before it is resized: a hidden widget gets its resize event only when it is shown,
        // while a visible one lays out its controls during the call.
        strip->show();
        strip->resize(size);
        QList<QWidget*> controls;
        for (const char* name : { "widgetVolumeMeter", "widgetPushButtonGroup1", "widgetPushButtonGroup3",
                                  "widgetHSlider", "widgetDial", "widgetPushButtonGroup2" }) {
            auto* control = strip->findChild<QWidget*>(name);
            // A control that the strip hides, or that has no area, can't meet another, so it is
            // left out of the comparison.
            if (control && control->isVisibleTo(strip.get()) && !control->size().isEmpty())
                controls.append(control);
        }
        // This guards the loops below. If the object names no longer matched, the list would be
        // empty and the test would pass without comparing anything.
        QVERIFY(controls.size() >= 4);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            // geometry() is in the parent's coordinates, so it is held against the parent's rect()
            // and not the strip's. Comparing two controls below relies on their having the same
            // parent.
            const QRect one = controls.at(i)->geometry();
            QVERIFY2(controls.at(i)->parentWidget()->rect().contains(one), qPrintable(controls.at(i)->objectName()));
            // Starting at i + 1 compares a pair once and never a control with itself: five
            // controls give ten pairs. Rectangles that just touch do not intersect, so neighbours
            // may share an edge.
            for (qsizetype j = i + 1; j < controls.size(); ++j)
                QVERIFY2(!one.intersects(controls.at(j)->geometry()),
                    qPrintable(controls.at(i)->objectName() + " meets " + controls.at(j)->objectName()));
        }
    }

    void contactSheet()
    {
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("QUORVIX_SCREENSHOT_DIR is not set");
        const QStringList kinds { "InputS1M1", "InputS1M2", "InputS1M3 AUX", "InputS1M4", "InputS1M5", "InputS1M6 BT" };
        for (const QString& language : { QString("English"), QString("Chinese") }) {
            std::vector<std::unique_ptr<InputStrip>> strips;
            QList<QPair<QString, QWidget*>> sheet;
            for (const QSize size : { QSize(0, 0), QSize(100, 300), QSize(150, 450) }) {
                for (const QString& kind : kinds) {
                    // The sheet keeps plain pointers, so the vector has to hold the strips until
                    // the picture is saved. When it grows, the unique_ptrs move but the strips
                    // stay where they are.
                    strips.push_back(build(kind));
                    InputStrip& strip = *strips.back();
                    strip.setEnableState(true);
                    strip.setFont(QApplication::font());
                    strip.settingsChanged(QString(), "Language", language);
                    // The size (0, 0) counts as empty and stands for the strip's own minimum. With
                    // two more sizes and six kinds, a language gets 18 pictures.
                    strip.resize(size.isEmpty() ? strip.minimumSize() : size);
                    sheet.append({ kind + QString(" %1x%2").arg(strip.width()).arg(strip.height()), &strip });
                }
            }
            QList<WorkspaceObserver*> observers;
            for (auto& strip : strips)
                observers.append(strip.get());
            // The strips are loaded together once all are built. Kinds with the same object name,
            // such as InputS1M1 and InputS1M4, use the same workspace group.
            mWorkspace->open(observers);
            saveContactSheet(sheet, "input-strips-" + language, 6);
        }
    }
};

QTEST_MAIN(TestInputStrips)
#include "tst_inputstrips.moc"
