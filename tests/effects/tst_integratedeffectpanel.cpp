/*
 * Exercises a panel that joins noise reduction, reverb, mute, five send levels and a compressor
 * front. openLive() loads it silently, sets the state flag and loads it again, leaving an empty
 * recorder and known defaults. Tables describe actions as short strings; perform() turns them into
 * clicks, slider moves, dial turns or device reports, and the tests compare sent triples, stored
 * keys, labels and pictures. The compressor part stores nothing in the panel's group:
 * CompressorRelay links it with a dialog in both directions. Further tests cover layout,
 * repainting and the simulated device.
 */
#include "effects/R74_PrivateWidget3.h"

#include "editors/CompressorS1M1.h"
#include "fields/FieldEffectS1M1.h"

#include "support/DeviceFixture.h"
#include "support/DialInput.h"
#include "support/PaintRecorder.h"
#include "support/Screenshot.h"
#include "support/StoredWordLog.h"
#include "support/TripleRecorder.h"
#include "support/WorkspaceFixture.h"
#include "widgets/controls/DialS1M1.h"
#include "widgets/controls/DialS1M5.h"
#include "widgets/display/Chart.h"
#include "widgets/display/VolumeMeterS1M7.h"

#include <QLabel>
#include <QLineSeries>
#include <QScatterSeries>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QSlider>
#include <QTest>

#include <memory>

namespace {

using Triples = QList<AttributeTriple>;

AttributeTriple fx(const QString& attribute, const QString& value)
{
    return { "Effect_Integration", attribute, value };
}

// What a new group sends on a load with the state flag set.
const Triples kNewGroupLoad { fx("NoiseReductionType", "Bypass"), fx("ReverbType", "Bypass"), fx("Room", "1"),
                              fx("DryWet", "30"),  fx("Decay", "0"),  fx("Width", "0"),
                              fx("MuteFX", "0"),   fx("Input1Level", "0"), fx("Input2Level", "0"),
                              fx("AuxLevel", "-90"), fx("BluetoothLevel", "-90"), fx("OtgLevel", "-90") };

} // namespace

// The main window's compressor relay and mirror between a panel and the
// compressor dialog: the panel's "Show", "Bypass", "Threshold" and "Gain" go
// to the dialog with sending on, the dialog's changes come back with emit off.
class CompressorRelay : public QObject
{
public:
    // The connections use the relay as their context, so they end when it is destroyed. The
    // lambdas keep plain pointers, so panel and dialog must live at least as long as the relay;
    // the tests declare it after the dialog for that reason.
    CompressorRelay(R74_PrivateWidget3* panel, CompressorS1M1* dialog)
    {
        // "Bypass" and the dialog's "Switch" are opposites: "1" from the panel becomes
        // setSwitch(false, true), and "0" becomes true. "Show" ignores its value and toggles the
        // dialog. The object name is not looked at, and attributes of the other sections fall
        // through without effect.
        connect(panel, &EffectBase::attributeChanged, this, [dialog](QString, QString attribute, QString value) {
            if (attribute == "Show")
                dialog->setVisible(!dialog->isVisible());
            else if (attribute == "Bypass")
                dialog->setSwitch(value.toInt() == 0, true);
            else if (attribute == "Threshold")
                dialog->setThreshold(value.toFloat(), true);
            else if (attribute == "Gain")
                dialog->setGain(value.toFloat(), true);
        });
        // The way back inverts the switch again: "Switch" "0" becomes setBypass(true, false). The
        // false is what ends the round trip. With emit on, the panel would send the value to the
        // dialog once more.
        connect(dialog, &CompressorS1M1::attributeChanged, this, [panel](QString, QString attribute, QString value) {
            if (attribute == "Switch")
                panel->setBypass(value.toInt() == 0, false);
            else if (attribute == "Threshold")
                panel->setThreshold(value.toFloat(), false);
            else if (attribute == "Gain")
                panel->setGain(value.toFloat(), false);
        });
        // The curve needs no translation: the signal's arguments go straight to the panel's
        // setter.
        connect(dialog, &CompressorS1M1::updateChart, panel, &R74_PrivateWidget3::setCompressCurve);
    }
};

class TestIntegratedEffectPanel : public QObject
{
    Q_OBJECT

    std::unique_ptr<WorkspaceFixture> mWorkspace;
    // Declared between workspace and recorder, so that members are also destroyed in the order
    // cleanup() uses: recorder, panel, workspace.
    std::unique_ptr<R74_PrivateWidget3> mPanel;
    std::unique_ptr<TripleRecorder> mRecorder;

    template <typename T>
    T* child(const QString& name) const
    {
        // The failed lookup is logged here because callers such as text() and styleOf() use the
        // result at once, without a check of their own.
        T* found = mPanel->findChild<T*>(name);
        if (!found)
            qWarning() << "no child" << name;
        return found;
    }
    // The prefix is added here, so "Aux" means "sliderAux"; button() and text() take full object
    // names.
    QSlider* slider(const QString& name) const { return child<QSlider>("slider" + name); }
    QPushButton* button(const QString& name) const { return child<QPushButton>(name); }
    QString text(const QString& name) const { return child<QLabel>(name)->text(); }
    QString styleOf(const QString& name) const { return child<QWidget>(name)->styleSheet(); }
    // Asks the workspace and not the panel, so a test can tell a value that is merely shown from
    // one that was saved.
    QVariant stored(const QString& key) const { return mWorkspace->stored("Effect_Integration", key); }

    // The panel as the Live page builder leaves it.
    void build()
    {
        // Created without a name; setName() supplies the one that the triples and the workspace
        // group carry.
        mPanel = std::make_unique<R74_PrivateWidget3>(nullptr, QString());
        mPanel->setName("Effect_Integration");
        mPanel->setChannelNameDefault("Effect_Integration");
        mPanel->setSaveNotify(false);
        mPanel->setFont(QFont()).setStateFlag(false);
        // The recorder comes after the set-up calls and before any load, so openLive() can prove
        // that the first load is silent.
        mRecorder = std::make_unique<TripleRecorder>(mPanel.get());
    }

    // The Live page shown for the first time: a load with the state flag
    // clear, then the flag set; the next load restores and sends everything.
    void openLive(const QString& name = "Live")
    {
        // The name selects the workspace. A test that needs a second, separate one opens it under
        // another name.
        build();
        // This load creates the group with its defaults. Since the flag is clear, the triples have
        // to wait for the second load.
        mWorkspace->open({ mPanel.get() }, 0, name);
        QCOMPARE(mRecorder->take(), Triples {});
        mPanel->setStateFlag(true);
        mWorkspace->reopen();
        // take() hands over the triples and empties the recorder, so a caller starts with nothing
        // recorded and can compare its own triples from the first one on.
        QCOMPARE(mRecorder->take(), kNewGroupLoad);
    }

    // One step of a table row: a button by object name ("pushButtonNC2"),
    // a slider moved ("slider Aux 5", "slider Aux bottom"), a dial turned
    // one notch up onto a value ("dial Room 3"), or a device report
    // ("device type NC3", "device reverb Bypass", "device Width 0.7",
    // "device Aux -20").
    void perform(const QString& step)
    {
        const QStringList words = step.split(' ');
        if (words.size() == 1) {
            // Stops the step before a null button is used when a table row has a misspelt object
            // name.
            QVERIFY(button(step));
            button(step)->click();
        } else if (words.first() == "slider") {
            QSlider* moved = slider(words.at(1));
            // "bottom" is an action of the slider itself and needs no number, while the other rows
            // set a value directly.
            if (words.last() == "bottom")
                moved->triggerAction(QAbstractSlider::SliderToMinimum);
            else
                moved->setValue(words.last().toInt());
        } else if (words.first() == "dial") {
            turn(words.at(1), words.last().toFloat());
        } else {
            // Any other first word is taken as a device report. Its second word selects the
            // setter, and device() fails the test if it does not know it.
            device(words.at(1), words.last());
        }
    }

    void turn(const QString& name, float value)
    {
        DialBase* knob = child<DialBase>("dial" + name);
        QVERIFY(knob);
        // The dial is placed one notch lower without a triple being expected, and the wheel event
        // then makes the user's change. "Room 3" starts at 2; "Threshold -12" starts at -13. The
        // width dial moves in steps of 0.05, the others used here in steps of 1.
        const float below = value - (name == "Width" ? 0.05f : 1.0f);
        // The setter belongs to the concrete classes. Anything that is not a DialS1M5 is treated
        // as a DialS1M1 without a check, so this must be extended if a third dial class is used.
        if (auto* main = qobject_cast<DialS1M5*>(knob))
            main->setValue(below);
        else
            static_cast<DialS1M1*>(knob)->setValue(below);
        // 120 is the wheel delta of one ordinary mouse notch.
        QVERIFY(DialInput::wheel(knob, 120));
    }

    void device(const QString& what, const QString& value)
    {
        // The two type setters get false as their emit argument. The value setters take no such
        // argument: the tables expect no triple from them either.
        if (what == "type")
            mPanel->setNoiseReductionType(value, false);
        else if (what == "reverb")
            mPanel->setReverbType(value, false);
        else if (what == "level")
            mPanel->setNoiseReduction(value.toInt());
        else if (what == "Room")
            mPanel->setRoom(value.toFloat());
        else if (what == "Width")
            mPanel->setWidth(value.toFloat());
        else if (what == "Aux")
            mPanel->setAuxLevel(value.toInt());
        else
            QFAIL(qPrintable("unknown device report " + what));
    }

    void doubleClick(QSlider* target)
    {
        const QPoint centre = target->rect().center();
        // Just the double-click event is sent, without the press and release around it. So no
        // ordinary click can move the slider first, and the result is due to the double click
        // alone.
        QMouseEvent event(QEvent::MouseButtonDblClick, centre, target->mapToGlobal(centre), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // sendEvent() delivers at once and does not take ownership, which is why the event can
        // live on the stack. False would mean that nobody handled it.
        QVERIFY(QCoreApplication::sendEvent(target, &event));
    }

private slots:
    void init()
    {
        mWorkspace = std::make_unique<WorkspaceFixture>();
        QVERIFY(mWorkspace->isValid());
    }

    void cleanup()
    {
        mRecorder.reset();
        mPanel.reset();
        mWorkspace.reset();
    }

    void aNewGroupGetsItsDefaultsAndShowsBypass()
    {
        openLive();
        // Values that depend on a type have one key for each type: NC1 starts at level 15 and NC2
        // at 30. The room is stored under "Reverb" plus the type, so ReverbLive is LIVE's room of
        // 4.
        const QList<QPair<QString, QVariant>> defaults {
            { "Effect_Integration", true }, { "ChannelName", "Effect_Integration" },
            { "NoiseReductionNC1", 15 },   { "NoiseReductionNC2", 30 },
            { "NoiseReductionBypass", 15 }, { "ReverbLive", 4 },
            { "ReverbBypass", 1 },         { "DryWetHall", 30 },
            { "DecayStudio", 11 },         { "DecayBypass", 0 },
            { "WidthStudio", 0.7 },        { "WidthBypass", 0 },
            { "MuteFX", false },           { "Input2Level", 0 },
            { "OtgLevel", -90 },           { "ReverbType", "Bypass" },
        };
        // Compared as text, so that numbers and booleans match whatever type the workspace returns
        // for them.
        for (const auto& [key, value] : defaults)
            QCOMPARE(stored(key).toString(), value.toString());
        // NC3 gets no default. Its key appears once a level is set while NC3 is the current type.
        QVERIFY(!mWorkspace->readBack()->contains("Effect_Integration/NoiseReductionNC3"));
        // Both sections in Bypass, the dials at STUDIO's and NC1's values.
        QVERIFY(button("pushButtonBypassNoise")->isChecked());
        QVERIFY(button("pushButtonBypassReverb")->isChecked());
        // In Bypass the dials are locked but still show the values of a real type, which differ
        // from the Bypass values that were just sent: room 4 instead of 1, for example.
        for (const char* name : { "NoiseReduction", "DryWet", "Room", "Decay", "Width" })
            QVERIFY2(!child<QWidget>(QString("dial") + name)->isEnabled(), name);
        QCOMPARE(child<DialBase>("dialNoiseReduction")->value(), 15.0f);
        QCOMPARE(child<DialBase>("dialDryWet")->value(), 30.0f);
        QCOMPARE(child<DialBase>("dialRoom")->value(), 4.0f);
        QCOMPARE(child<DialBase>("dialDecay")->value(), 11.0f);
        QCOMPARE(child<DialBase>("dialWidth")->value(), 0.7f);
        QCOMPARE(slider("Aux")->value(), -90);
        // The lowest position, -90, is written as minus infinity, and 0 is written without a sign.
        QCOMPARE(text("labelAuxLevel"), QString("-∞"));
        QCOMPARE(text("labelInput2Level"), QString("0"));
    }

    void withTheStateFlagClearALoadRestoresOnlySendsAndMute()
    {
        openLive();
        button("pushButtonNC2")->click();
        button("pushButtonReverbHall")->click();
        button("pushButtonMuteFx")->click();
        slider("Bluetooth")->setValue(-12);
        mRecorder->clear();
        // Clearing the flag turns the next load into a silent one. The values changed above are in
        // the workspace by now, so the load has something to restore.
        mPanel->setStateFlag(false);
        mWorkspace->reopen();
        QCOMPARE(mRecorder->triples(), Triples {});
        // Both sections show Bypass although NC2 and HALL are stored, while mute and the Bluetooth
        // level are restored as saved.
        QVERIFY(button("pushButtonBypassNoise")->isChecked());
        QVERIFY(button("pushButtonBypassReverb")->isChecked());
        QVERIFY(!child<QWidget>("dialNoiseReduction")->isEnabled());
        QVERIFY(button("pushButtonMuteFx")->isChecked());
        QCOMPARE(slider("Bluetooth")->value(), -12);
        // The silent load must not write the Bypass it shows back over the stored types; the next
        // sending load still needs them.
        QCOMPARE(stored("NoiseReductionType").toString(), QString("NC2"));
        QCOMPARE(stored("ReverbType").toString(), QString("HALL"));
        // The current types stay Bypass: choosing NC2 again is a change.
        button("pushButtonNC2")->click();
        QCOMPARE(mRecorder->take(), Triples { fx("NoiseReductionType", "NC2") });
    }

    // A type a section does not know loads as "Bypass", its key's default
    // (another case as the section's own word): shown, sent and stored back,
    // with one log line; a known type loads as it is, without one. NC2 and
    // HALL were chosen before.
    void aStoredTypeIsShownSentAndKeptAsOneOfTheSectionsTypes_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typeButton");
        QTest::addColumn<bool>("logged");
        QTest::newRow("NC1") << "NoiseReductionType" << "NC1" << "NC1" << "pushButtonNC1" << false;
        QTest::newRow("LIVE") << "ReverbType" << "LIVE" << "LIVE" << "pushButtonReverbLive" << false;
        QTest::newRow("unknown noise reduction") << "NoiseReductionType" << "NC9" << "Bypass" << "" << true;
        QTest::newRow("the Easy page's STU") << "ReverbType" << "STU" << "Bypass" << "" << true;
        QTest::newRow("empty reverb") << "ReverbType" << "" << "Bypass" << "" << true;
        // Here the word is recognised apart from its case. It is corrected to "NC1" and not
        // replaced by Bypass, but the correction is still logged.
        QTest::newRow("noise reduction in another case") << "NoiseReductionType" << "nc1" << "NC1" << "pushButtonNC1"
                                                         << true;
        QTest::newRow("reverb in another case") << "ReverbType" << "Studio" << "STUDIO" << "pushButtonReverbStudio"
                                                << true;
    }
    void aStoredTypeIsShownSentAndKeptAsOneOfTheSectionsTypes()
    {
        QFETCH(QString, key);
        // This local hides the stored() helper, which is why the helper is called through this
        // further down.
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, typeButton);
        QFETCH(bool, logged);
        openLive();
        button("pushButtonNC2")->click();
        button("pushButtonReverbHall")->click();
        // Puts the word into the group directly through the base class, past the panel's own type
        // setters, which would also change what is shown.
        mPanel->WorkspaceObserver::saveValue(key, stored);
        mRecorder->clear();
        // The expected message has to be announced before reopen(), because the load is what logs
        // it.
        StoredWordLog::expect("Effect_Integration", key, stored, logged);
        mWorkspace->reopen();
        // The load sends the other attributes too, so just the values of the key under test are
        // picked out. One value means it was sent once, already corrected.
        QCOMPARE(mRecorder->valuesOf(key), QStringList { shown });
        QCOMPARE(this->stored(key).toString(), shown);
        const QString bypass = key == "ReverbType" ? "pushButtonBypassReverb" : "pushButtonBypassNoise";
        // An empty typeButton marks the rows that must end in Bypass, so the bypass button is
        // checked exactly in those.
        QCOMPARE(button(bypass)->isChecked(), typeButton.isEmpty());
        // A type shown is the current one: choosing it again sends nothing.
        if (!typeButton.isEmpty()) {
            mRecorder->clear();
            button(typeButton)->click();
            QCOMPARE(mRecorder->valuesOf(key), QStringList {});
        }
    }

    void sendSliders_data()
    {
        // Position, label, stored number and sent text are separate columns because they differ: 5
        // is shown as "+5" but sent as "5", and the bottom is shown as minus infinity but stored
        // and sent as -90.
        QTest::addColumn<QString>("send");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("storedLevel");
        QTest::addColumn<QString>("sent");
        QTest::newRow("AUX at 0") << "Aux" << "0" << "0" << 0 << "0";
        QTest::newRow("AUX at 5") << "Aux" << "5" << "+5" << 5 << "5";
        QTest::newRow("AUX at the top") << "Aux" << "12" << "+12" << 12 << "12";
        QTest::newRow("IN1 at the bottom") << "Input1" << "bottom" << "-∞" << -90 << "-90";
        QTest::newRow("BT at -1") << "Bluetooth" << "-1" << "-1" << -1 << "-1";
    }

    void sendSliders()
    {
        QFETCH(QString, send);
        QFETCH(QString, position);
        QFETCH(QString, shown);
        QFETCH(int, storedLevel);
        QFETCH(QString, sent);
        openLive();
        // A position of "bottom" passes through here as a word, and perform() tells it from a
        // number.
        perform("slider " + send + " " + position);
        const QString key = send + "Level";
        QCOMPARE(mRecorder->take(), Triples { fx(key, sent) });
        // The label of the first input puts its number last, unlike the other sends.
        const QString label = send == "Input1" ? "labelInputLevel1" : "label" + send + "Level";
        QCOMPARE(text(label), shown);
        QCOMPARE(stored(key).toInt(), storedLevel);
        QCOMPARE(slider(send)->minimum(), -90);
        QCOMPARE(slider(send)->maximum(), 12);
    }

    void doubleClickRestoresTheSendDefault_data()
    {
        QTest::addColumn<QString>("send");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("shown");
        // The inputs start at 0 and OTG starts at the bottom, so the two rows show that each
        // slider returns to its own default and not to a common one.
        QTest::newRow("IN2 to 0") << "Input2" << 0 << "0";
        QTest::newRow("OTG to the bottom") << "Otg" << -90 << "-∞";
    }

    void doubleClickRestoresTheSendDefault()
    {
        QFETCH(QString, send);
        QFETCH(int, expected);
        QFETCH(QString, shown);
        openLive();
        // Moves the slider away first, so that the double click is a real change for either
        // default. The triple of this move is cleared before the double click.
        slider(send)->setValue(-30);
        mRecorder->clear();
        doubleClick(slider(send));
        QCOMPARE(slider(send)->value(), expected);
        // One triple is expected, so the slider may not pass through or report other values on its
        // way.
        QCOMPARE(mRecorder->take(), Triples { fx(send + "Level", QString::number(expected)) });
        QCOMPARE(text("label" + send + "Level"), shown);
        QCOMPARE(stored(send + "Level").toInt(), expected);
    }

    void userAndDeviceChanges_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<Triples>("expected");
        // Besides the triples, each row names one key and the value it must hold after the last
        // step.
        QTest::addColumn<QString>("storedKey");
        QTest::addColumn<QString>("storedValue");

        // The mute click afterwards gives the panel an occasion to send. Only MuteFX may appear,
        // which shows that the stored -20 is not sent along with a later change.
        QTest::newRow("a device AUX report of -20 is stored, not sent back")
            << QStringList { "device Aux -20", "pushButtonMuteFx" } << Triples { fx("MuteFX", "1") } << "AuxLevel"
            << "-20";
        // The dial sends LIVE's four values with room 3. The device then sets 5, and the later AUX
        // report must neither put 3 back nor send the reverb values again.
        QTest::newRow("the send report's apply leaves a reverb value the device set")
            << QStringList { "pushButtonReverbLive", "dial Room 3", "device Room 5", "device Aux -20" }
            << Triples { fx("ReverbType", "LIVE"), fx("Room", "3"), fx("DryWet", "30"), fx("Decay", "11"),
                         fx("Width", "0.7") }
            << "ReverbLive" << "5";
        // 90 is past the dial's end at 70, so 70 is stored. No NoiseReduction triple may tell the
        // device about the cut.
        QTest::newRow("a device level outside the dial is stored at its end, not sent back")
            << QStringList { "pushButtonNC1", "device level 90", "device Aux -20" }
            << Triples { fx("NoiseReductionType", "NC1") } << "NoiseReductionNC1" << "70";
        // The key for Bypass starts at 15 but ends at 30 here: going into Bypass keeps the level
        // of NC2, the type that was active before.
        QTest::newRow("NC1, NC2, Bypass send two types and no level")
            << QStringList { "pushButtonNC1", "pushButtonNC2", "pushButtonBypassNoise" }
            << Triples { fx("NoiseReductionType", "NC1"), fx("NoiseReductionType", "NC2"),
                         fx("NoiseReductionType", "Bypass") }
            << "NoiseReductionBypass" << "30";
        // The second click on the bypass button leaves Bypass. The type it returns to is the last
        // one chosen, not a fixed one.
        QTest::newRow("releasing Bypass returns to NC2")
            << QStringList { "pushButtonNC2", "pushButtonBypassNoise", "pushButtonBypassNoise" }
            << Triples { fx("NoiseReductionType", "NC2"), fx("NoiseReductionType", "Bypass"),
                         fx("NoiseReductionType", "NC2") }
            << "NoiseReductionType" << "NC2";
        QTest::newRow("a level on NC1") << QStringList { "pushButtonNC1", "dial NoiseReduction 40" }
                                        << Triples { fx("NoiseReductionType", "NC1"), fx("NoiseReduction", "40") }
                                        << "NoiseReductionNC1" << "40";
        // The dial does change the level and it is saved under NC3's own key, but unlike on NC1 no
        // NoiseReduction triple follows.
        QTest::newRow("device type NC3 sends nothing; its level is kept, never sent")
            << QStringList { "device type NC3", "dial NoiseReduction 20" } << Triples {} << "NoiseReductionNC3"
            << "20";
        QTest::newRow("device NC3 level") << QStringList { "device type NC3", "device level 44" } << Triples {}
                                          << "NoiseReductionNC3" << "44";
        QTest::newRow("LIVE sends only the type")
            << QStringList { "pushButtonReverbLive" } << Triples { fx("ReverbType", "LIVE") } << "ReverbType"
            << "LIVE";
        // The type switch sent no values, so the first dial move sends all four: the new room 3
        // and LIVE's defaults of 30, 11 and 0.7.
        QTest::newRow("LIVE, then a room move sends LIVE's four values")
            << QStringList { "pushButtonReverbLive", "dial Room 3" }
            << Triples { fx("ReverbType", "LIVE"), fx("Room", "3"), fx("DryWet", "30"), fx("Decay", "11"),
                         fx("Width", "0.7") }
            << "ReverbLive" << "3";
        // The click is the only triple. Bypass came from the device and is stored without being
        // sent back.
        QTest::newRow("device reverb type 7 reads as Bypass")
            << QStringList { "pushButtonReverbLive", "device reverb Bypass" } << Triples { fx("ReverbType", "LIVE") }
            << "ReverbType" << "Bypass";
        QTest::newRow("a device width of 70 stored as 0.7 for HALL")
            << QStringList { "pushButtonReverbHall", "device Width 0.7" } << Triples { fx("ReverbType", "HALL") }
            << "WidthHall" << "0.7f";
        // Mute is sent as "1" and "0" but stored as a boolean, so its text in the workspace is
        // "false".
        QTest::newRow("FX mute") << QStringList { "pushButtonMuteFx", "pushButtonMuteFx" }
                                 << Triples { fx("MuteFX", "1"), fx("MuteFX", "0") } << "MuteFX" << "false";
    }

    void userAndDeviceChanges()
    {
        QFETCH(QStringList, steps);
        QFETCH(Triples, expected);
        QFETCH(QString, storedKey);
        QFETCH(QString, storedValue);
        openLive();
        for (const QString& step : steps)
            perform(step);
        QCOMPARE(mRecorder->triples(), expected);
        // A float is written with all its digits: "0.7f" compares as a float.
        if (storedValue.endsWith('f'))
            QCOMPARE(stored(storedKey).toFloat(), storedValue.chopped(1).toFloat());
        else
            QCOMPARE(stored(storedKey).toString(), storedValue);
    }

    void nc3AndTheOtherTypesShowTheirPictures_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("typeFrame");
        QTest::addColumn<QString>("bypassFrame");
        QTest::addColumn<bool>("dialEnabled");
        QTest::newRow("NC1") << "NC1" << "PBG5_2.png" << "PBG3_0.png" << true;
        QTest::newRow("NC2") << "NC2" << "PBG5_3.png" << "PBG3_0.png" << true;
        // Two frames change together: the type picture and the bypass picture. Bypass is the one
        // row here that also locks the dial.
        QTest::newRow("Bypass") << "Bypass" << "PBG5_0.png" << "PBG3_1.png" << false;
        // NC3 has no picture of its own and is treated like an unknown type here: an empty image,
        // bypass shown as off and the dial left usable.
        QTest::newRow("NC3") << "NC3" << "" << "PBG3_0.png" << true;
        QTest::newRow("unknown") << "NC9" << "" << "PBG3_0.png" << true;
    }

    void nc3AndTheOtherTypesShowTheirPictures()
    {
        QFETCH(QString, type);
        QFETCH(QString, typeFrame);
        QFETCH(QString, bypassFrame);
        QFETCH(bool, dialEnabled);
        openLive();
        mPanel->setNoiseReductionType(type, false);
        // With an empty path the rule becomes "image:url();". It is still set, so the picture of
        // the previous type does not stay on screen.
        const QString picture = typeFrame.isEmpty() ? QString() : ":/Image/PushButtonGroup/" + typeFrame;
        QCOMPARE(styleOf("ncWidget"), QString("QWidget#ncWidget{image:url(%1);}").arg(picture));
        QCOMPARE(styleOf("ncBypassWidget"),
                 QString("QWidget#ncBypassWidget{image:url(:/Image/PushButtonGroup/%1);}").arg(bypassFrame));
        QCOMPARE(child<QWidget>("dialNoiseReduction")->isEnabled(), dialEnabled);
        QCOMPARE(mRecorder->triples(), Triples {});
    }

    void reverbAndMutePictures_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("picture");
        QTest::newRow("STUDIO") << "device reverb STUDIO" << "rbWidget" << "PBG8_1.png";
        QTest::newRow("LIVE") << "device reverb LIVE" << "rbWidget" << "PBG8_5.png";
        QTest::newRow("HALL") << "device reverb HALL" << "rbWidget" << "PBG8_8.png";
        QTest::newRow("Bypass") << "device reverb Bypass" << "rbWidget" << "PBG8_10.png";
        // A type the panel does not know clears the picture and does not keep the old one.
        QTest::newRow("unknown reverb") << "device reverb ROOM" << "rbWidget" << "";
        QTest::newRow("muted") << "pushButtonMuteFx" << "mutefxWidget" << "PBG2_1.png";
        // Without a step the state after openLive() is checked, which is not muted.
        QTest::newRow("not muted") << "" << "mutefxWidget" << "PBG2_0.png";
    }

    void reverbAndMutePictures()
    {
        QFETCH(QString, step);
        QFETCH(QString, frame);
        QFETCH(QString, picture);
        openLive();
        if (!step.isEmpty())
            perform(step);
        const QString path = picture.isEmpty() ? QString() : ":/Image/PushButtonGroup/" + picture;
        // The frame's name is used twice, to find the widget and as the selector in its style
        // sheet, so the two must agree.
        QCOMPARE(styleOf(frame), QString("QWidget#%1{image:url(%2);}").arg(frame, path));
    }

    // Another page's workspace is open while a send report comes: the
    // panel keeps out of that workspace and sends nothing, then behaves as
    // usual again once the Live page is back.
    void offTheLivePageASendReportStoresNothing()
    {
        openLive();
        // Opened with an empty list: the panel does not take part in this workspace, although it
        // still exists and still receives device reports.
        mWorkspace->open({}, 0, "Easy");
        mPanel->setPageCurrent(false);
        mRecorder->clear();
        mPanel->setAuxLevel(-20);
        QCOMPARE(mRecorder->triples(), Triples {});
        // The report is shown at once, on the slider and in the label. The group check that
        // follows shows that showing it did not create anything in the other workspace.
        QCOMPARE(slider("Aux")->value(), -20);
        QCOMPARE(text("labelAuxLevel"), QString("-20"));
        QVERIFY(!mWorkspace->hasGroup("Effect_Integration"));

        // The page is marked as current before its workspace is opened, so that the load already
        // finds the panel active.
        mPanel->setPageCurrent(true);
        mWorkspace->open({ mPanel.get() }, 0, "Live");
        QCOMPARE(mRecorder->take(), kNewGroupLoad);
        // The -20 received meanwhile was never saved for the Live page, so the load brings back
        // -90. The same report is stored once the page is current.
        QCOMPARE(slider("Aux")->value(), -90);
        mPanel->setAuxLevel(-20);
        QCOMPARE(mRecorder->triples(), Triples {});
        QCOMPARE(slider("Aux")->value(), -20);
        QCOMPARE(stored("AuxLevel").toInt(), -20);
    }

    void layoutAtAFixedSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("designed size") << QSize(900, 649);
        QTest::newRow("minimum size") << QSize(393, 220);
        QTest::newRow("wide") << QSize(1600, 500);
    }

    void layoutAtAFixedSize()
    {
        QFETCH(QSize, size);
        build();
        mPanel->resize(size);
        mPanel->show();
        QVERIFY(QTest::qWaitForWindowExposed(mPanel.get()));
        QWidget* sends = child<QWidget>("widget1");
        const float w = float(sends->width());
        // Five columns of 19 percent leave 5 percent for six gaps. At a width of 231 a column is
        // 43.89 and a gap 1.925, so the first caption starts at 1 and the second at 47. The sums
        // stay in float and are cut at the end; rounding earlier would shift later columns by a
        // pixel.
        const float column = w * 0.19f;
        const float gap = (w - 5 * column) / 6;
        // Makes sure the five columns fit at this size; a negative gap would mean overlapping
        // captions.
        QVERIFY(gap > 0);
        const QStringList names { "Input1", "Input2", "Aux", "Bluetooth", "Otg" };
        const QStringList captions { "labelInput1", "labelInput2", "labelAux", "labelBluetooth", "labelOtg" };
        for (int i = 0; i < names.size(); ++i) {
            const QRect caption = child<QLabel>(captions.at(i))->geometry();
            QCOMPARE(caption.x(), int((column + gap) * float(i) + gap));
            QCOMPARE(caption.width(), int(column));
            const QRect fader = slider(names.at(i))->geometry();
            // A slider takes 60 percent of its column: 43.89 gives 26 pixels.
            QCOMPARE(fader.width(), int(column * 0.6f));
            QCOMPARE(fader.height(), int(float(sends->height()) * 0.87f));
        }
        // The sections share the row 101 : 80 : 80 : 80 : 52.
        const int total = sends->width() + child<QWidget>("widget2")->width() + child<QWidget>("widget3")->width()
            + child<QWidget>("widget4")->width() + child<QWidget>("widget5")->width();
        // Two pixels of tolerance allow for the rounding of the row's layout. At a total of 393
        // the sends would get 101.
        QVERIFY(qAbs(sends->width() - total * 101 / 393) <= 2);
        QVERIFY(qAbs(child<QWidget>("widget4")->width() - total * 52 / 393) <= 2);
        // The mute frame takes the size of the noise-reduction bypass frame.
        QCOMPARE(child<QWidget>("mutefxWidget")->size(), child<QWidget>("ncBypassWidget")->size());
        QVERIFY(!button("pushButtonNC3")->isVisible());
        QVERIFY(slider("Aux")->styleSheet().contains("SliderHandle.png"));
    }

    void aPanelResizedWhileHiddenLaysOutWhenShown()
    {
        build();
        mPanel->resize(900, 649);
        mPanel->show();
        // Geometry is compared after the window has been exposed, so the first layout has been
        // done and the later resize starts from a real one.
        QVERIFY(QTest::qWaitForWindowExposed(mPanel.get()));
        mPanel->hide();
        // A hidden widget gets its resize late. If the panel kept the sizes of 900 x 649, the
        // values below would be too large for the sections they belong to.
        mPanel->resize(500, 300);
        mPanel->show();
        QWidget* meter = child<QWidget>("widget4");
        QCOMPARE(child<QWidget>("widgetVolumeMeter")->width(), int(meter->width() * 0.68));
        QCOMPARE(child<QWidget>("lineEditCompress")->height(), int(child<QWidget>("widget5")->height() * 0.08));
        QCOMPARE(slider("Otg")->height(), int(float(child<QWidget>("widget1")->height()) * 0.87f));
    }

    void texts_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QStringList>("expected");
        // The form's texts differ slightly from the English ones, such as "Compress" and the space
        // after "Dry", so a row can tell untouched texts from translated ones.
        const QStringList form { "Compress", "Dry ", "Wet", "FX IN", "FX OUT", "BT", "Level", "Threshold", "MORE" };
        const QStringList english { "Compressor", "Dry", "Wet", "FX\nIN", "FX\nOUT", "BT", "Level", "Threshold",
                                    "MORE" };
        const QStringList chinese { "压缩", "干声", "混响", "效果\n输入", "效果\n输出", "蓝牙", "降噪量", "压缩阈值",
                                    "更多设置" };
        // Compressor title, Dry, Wet, FX IN, FX OUT, BT, level caption,
        // threshold caption, MORE.
        QTest::newRow("before any notification") << QStringList {} << form;
        QTest::newRow("English") << QStringList { "English" } << english;
        QTest::newRow("Chinese") << QStringList { "English", "Chinese" } << chinese;
        QTest::newRow("back to English") << QStringList { "Chinese", "English" } << english;
        QTest::newRow("another language keeps the form's texts") << QStringList { "French" } << form;
        // Neither an unknown language nor an empty one falls back to the form or to English.
        QTest::newRow("another language keeps Chinese") << QStringList { "Chinese", "French", "" } << chinese;
    }

    void texts()
    {
        QFETCH(QStringList, languages);
        QFETCH(QStringList, expected);
        build();
        for (const QString& language : languages)
            mPanel->settingsChanged("", "Language", language);
        // A notification about another setting must leave the texts alone.
        mPanel->settingsChanged("", "ScaleFactor", "2");
        // The order must match the lists in the data function, since they are compared by
        // position.
        const QStringList shown { child<QLineEdit>("lineEditCompress")->text(), text("labelDry"), text("labelWet"),
                                  text("labelFxIn"), text("labelFxOut"), text("labelBluetooth"),
                                  text("labelNoiseClass"), text("labelThreshold"), button("buttonMore")->text() };
        QCOMPARE(shown, expected);
        QCOMPARE(text("labelOtg"), QString("OTG"));
    }

    // The compressor front sends only to the main window's relay and keeps
    // nothing; its setters mirror the dialog and show the values as text.
    void compressorFront_data()
    {
        // "mirror" calls a setter with emit off and "emit" calls it with emit on; anything else
        // goes to perform() as a user action. All rows check threshold and bypass, so a gain row
        // also proves that those two stay untouched.
        QTest::addColumn<QString>("step");
        QTest::addColumn<Triples>("expected");
        QTest::addColumn<QString>("thresholdText");
        QTest::addColumn<float>("thresholdKnob");
        QTest::addColumn<QString>("bypassPicture");
        // Before a threshold is set the text is "0" while the dial stands at -30; the two are
        // independent until a value arrives.
        QTest::newRow("bypass checked") << "compressBypass" << Triples { fx("Bypass", "1") } << "0" << -30.0f
                                        << "PBG3_1.png";
        QTest::newRow("MORE") << "buttonMore" << Triples { fx("Show", "1") } << "0" << -30.0f << "PBG3_0.png";
        QTest::newRow("threshold turned") << "dial Threshold -12" << Triples { fx("Threshold", "-12") } << "-12"
                                          << -12.0f << "PBG3_0.png";
        QTest::newRow("gain turned") << "dial Gain 4" << Triples { fx("Gain", "4") } << "0" << -30.0f
                                     << "PBG3_0.png";
        QTest::newRow("mirrored threshold") << "mirror Threshold -20.5" << Triples {} << "-20.5" << -20.5f
                                            << "PBG3_0.png";
        // The text shows the value as given, but the dial cannot reach -40 and stays at -30.
        QTest::newRow("mirrored threshold out of range") << "mirror Threshold -40" << Triples {} << "-40" << -30.0f
                                                         << "PBG3_0.png";
        QTest::newRow("threshold with emit") << "emit Threshold -6" << Triples { fx("Threshold", "-6") } << "-6"
                                             << -6.0f << "PBG3_0.png";
        QTest::newRow("gain with emit") << "emit Gain 12" << Triples { fx("Gain", "12") } << "0" << -30.0f
                                        << "PBG3_0.png";
        QTest::newRow("mirrored bypass") << "mirror Bypass 1" << Triples {} << "0" << -30.0f << "PBG3_1.png";
        QTest::newRow("bypass with emit") << "emit Bypass 1" << Triples { fx("Bypass", "1") } << "0" << -30.0f
                                          << "PBG3_1.png";
    }

    void compressorFront()
    {
        QFETCH(QString, step);
        QFETCH(Triples, expected);
        QFETCH(QString, thresholdText);
        QFETCH(float, thresholdKnob);
        QFETCH(QString, bypassPicture);
        openLive();
        const QStringList words = step.split(' ');
        if (words.first() == "mirror" || words.first() == "emit") {
            const bool emitting = words.first() == "emit";
            const float value = words.last().toFloat();
            if (words.at(1) == "Threshold")
                mPanel->setThreshold(value, emitting);
            else if (words.at(1) == "Gain")
                mPanel->setGain(value, emitting);
            else
                mPanel->setBypass(value != 0, emitting);
        } else {
            perform(step);
        }
        QCOMPARE(mRecorder->triples(), expected);
        QCOMPARE(text("labelThresholdValue"), thresholdText);
        QCOMPARE(child<DialBase>("dialThreshold")->value(), thresholdKnob);
        QCOMPARE(styleOf("compressWidget"),
                 QString("QWidget#compressWidget{image:url(:/Image/PushButtonGroup/%1);}").arg(bypassPicture));
        // In the gain rows the last word of the step is also the text that the label must show.
        if (step.contains("Gain"))
            QCOMPARE(text("labelGainValue"), words.last());
        // Nothing of the compressor goes into the workspace.
        const QStringList keys = mWorkspace->readBack()->allKeys();
        // The load has written the panel's group by now, so the search runs over a filled
        // workspace. Threshold and gain belong to the dialog.
        QVERIFY(!keys.join(' ').contains("Threshold") && !keys.join(' ').contains("Gain"));
    }

    void theCompressorBypassGoesThroughTheDialogAndComesBackSilently()
    {
        build();
        CompressorS1M1 dialog;
        dialog.setName("Compressor");
        // Connected before the workspace is opened, because the first comparison relies on the
        // dialog's load passing through the relay.
        CompressorRelay relay(mPanel.get(), &dialog);
        TripleRecorder dialogRecorder(&dialog);
        mWorkspace->open({ mPanel.get(), &dialog }, 0, "Live");
        mPanel->setStateFlag(true);
        mWorkspace->reopen();
        // The dialog's load has reached the panel through the mirror.
        QCOMPARE(button("compressBypass")->isChecked(), !mWorkspace->stored("Compressor", "Switch").toBool());
        // Gives a fixed start whatever the default is: switch on, so not bypassed. The triples of
        // this step are cleared below.
        dialog.setSwitch(true, true);
        QVERIFY(!button("compressBypass")->isChecked());
        mRecorder->clear();
        dialogRecorder.clear();

        button("compressBypass")->click();
        // The click sends "Bypass" "1", the dialog switches off and sends "Switch" "0", and the
        // relay sets the panel's bypass with emit off. A second triple here would mean that the
        // echo had been sent again.
        QCOMPARE(mRecorder->take(), Triples { fx("Bypass", "1") });
        QCOMPARE(dialogRecorder.valuesOf("Switch"), QStringList { "0" });
        QVERIFY(button("compressBypass")->isChecked());
        QVERIFY(styleOf("compressWidget").contains("PBG3_1.png"));
        QCOMPARE(mWorkspace->stored("Compressor", "Switch").toBool(), false);

        // The dialog's own changes come back to the panel with its curve.
        dialog.setThreshold(-12, true);
        // The dialog sends its threshold, yet the panel records nothing, because the relay passes
        // it on with emit off. The label and the curve show that it arrived.
        QCOMPARE(mRecorder->take(), Triples {});
        QCOMPARE(text("labelThresholdValue"), QString("-12"));
        QVERIFY(!child<Chart>("widgetCompress")->lineSeries("Green")->points().isEmpty());
    }

    void moreTwiceOpensAndClosesTheDialog()
    {
        build();
        CompressorS1M1 dialog;
        dialog.setName("Compressor");
        // The relay toggles visibility, so the test needs a known start: the first click shows the
        // dialog and the second hides it.
        dialog.hide();
        CompressorRelay relay(mPanel.get(), &dialog);
        button("buttonMore")->click();
        QVERIFY(dialog.isVisible());
        button("buttonMore")->click();
        QVERIFY(!dialog.isVisible());
        // The panel sends the same "1" both times. Opening and closing is decided by the relay
        // from the dialog's state.
        QCOMPARE(mRecorder->triples(), (Triples { fx("Show", "1"), fx("Show", "1") }));
    }

    void theCompressorCurveMovesTheShownHandle()
    {
        build();
        // A made-up curve is enough: the panel draws the points it gets and does not calculate
        // them. The line bends at (-20, -20), where the handle is placed, and the red part is left
        // empty.
        QList<QPointF> green { { -48, -48 }, { -20, -20 } };
        QList<QPointF> red;
        QList<QPointF> gray { { -20, -20 }, { 0, -10 } };
        QPointF point(-20, -20);
        mPanel->setCompressCurve(green, red, gray, point, "CompressorS1M1Default", "CompressorS1M1Default1");
        auto* chart = child<Chart>("widgetCompress");
        QCOMPARE(chart->lineSeries("Green")->points(), green);
        QCOMPARE(chart->lineSeries("Gray")->points(), gray);
        QVERIFY(chart->handle("CompressorS1M1Default")->marker->isVisible());
        QCOMPARE(chart->handle("CompressorS1M1Default")->marker->at(0), point);
        QVERIFY(!chart->handle("CompressorS1M1Default1")->marker->isVisible());
        // The hidden handle is not moved along; it keeps its place in the middle.
        QCOMPARE(chart->handle("CompressorS1M1Default1")->marker->at(0), QPointF(-24, -24));
        QCOMPARE(mRecorder->triples(), Triples {});
    }

    void theTwelveTriplesReachTheSimulatedR74()
    {
        DeviceFixture device;
        QVERIFY(device.isReady());
        build();
        QVERIFY(device.connectTo(mPanel.get(), SLOT(in_fieldEffect_attributeChanged(QString, QString, QString))));
        mWorkspace->open({ mPanel.get() }, 0, "Live");
        mPanel->setStateFlag(true);
        mWorkspace->reopen();
        QVERIFY(device.waitForReports(12));
        // The same order as in kNewGroupLoad. Bypass has a different number in each section: 0 for
        // noise reduction and 1 for reverb. The remaining values arrive unchanged, including the
        // negative levels.
        const QList<QPair<int, int>> expected { { 0x4407, 0 },   { 0x440B, 1 }, { 0x4409, 1 },   { 0x4408, 30 },
                                                { 0x440A, 0 },   { 0x440F, 0 }, { 0x440C, 0 },   { 0x4401, 0 },
                                                { 0x4402, 0 },   { 0x4403, -90 }, { 0x4404, -90 }, { 0x4405, -90 } };
        QList<QPair<int, int>> effectReports;
        for (const auto& report : device.reports())
            if (report.id >> 12 == 0x4)
                effectReports.append({ report.id, report.value });
        QCOMPARE(effectReports, expected);
        // The OTG level is the last triple, so once the device holds it the other parameters are
        // read without waiting.
        QTRY_COMPARE_WITH_TIMEOUT(device.parameter(0x4405), std::optional<int>(-90), 10000);
        for (const auto& [id, value] : expected)
            QCOMPARE(device.parameter(id), std::optional<int>(value));
    }

    // In its band the FX meter paints the band's colour as its background:
    // a level change repaints the meter alone, not the band and the panel
    // behind it, and the band looks as it does with a see-through meter.
    void theFxMeterInItsBandRepaintsAlone_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English";
        QTest::newRow("Chinese") << "Chinese";
    }
    void theFxMeterInItsBandRepaintsAlone()
    {
        QFETCH(QString, language);
        build();
        mPanel->settingsChanged("", "Language", language);
        FieldEffectS1M1 band(nullptr, "FieldEffect");
        mPanel->setParent(&band);
        // The band would delete the panel as its child, although mPanel owns it. The guard is
        // declared after the band and so runs before the band is destroyed, also when a failed
        // check leaves the test early.
        const auto giveBack = qScopeGuard([this] { mPanel->setParent(nullptr); });
        mPanel->resize(720, 440);
        band.resize(740, 460);
        band.show();
        QVERIFY(QTest::qWaitForWindowExposed(&band));
        auto* meter = mPanel->findChild<VolumeMeterS1M7*>("widgetVolumeMeter");
        QVERIFY(meter);
        QCoreApplication::processEvents();
        // An animation still running would paint by itself and blur the counts. After it has
        // ended, one full repaint settles whatever was pending.
        QTRY_VERIFY(!meter->isAnimating());
        band.repaint();
        // The recorders are attached after that repaint, so they count what the level change alone
        // causes.
        PaintRecorder bandPaints(&band);
        PaintRecorder panelPaints(mPanel.get());
        PaintRecorder meterPaints(meter);
        mPanel->setVolumeFXLeft(-100);
        // The meter's paint is waited for first. Zero paints of panel and band say something only
        // once the change has reached the screen.
        QTRY_VERIFY(meterPaints.paints > 0);
        QCOMPARE(panelPaints.paints, 0);
        QCOMPARE(bandPaints.paints, 0);

        // Grabbing renders the band again, so it has to come after the paint counts have been
        // checked.
        const QImage shown = band.grab().toImage();
        // With a see-through meter the band's own colour shows behind it. An equal picture proves
        // that the meter's background has the same colour.
        meter->setBackgroundColor(Qt::transparent);
        QCOMPARE(band.grab().toImage(), shown);
        saveScreenshot(&band, "fx_meter_in_band_" + language);
    }

    void contactSheet()
    {
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("screenshots only when QUORVIX_SCREENSHOT_DIR is set");
        QList<std::shared_ptr<R74_PrivateWidget3>> panels;
        QList<ScreenshotItem> items;
        for (const QString& language : { QString("English"), QString("Chinese") }) {
            build();
            // Each language gets its own workspace, so the choices made for the first picture are
            // not loaded into the second.
            mWorkspace->open({ mPanel.get() }, 0, "Sheet" + language);
            mPanel->setStateFlag(true);
            mWorkspace->reopen();
            mPanel->settingsChanged("", "Language", language);
            button("pushButtonNC2")->click();
            button("pushButtonReverbLive")->click();
            slider("Input1")->setValue(6);
            slider("Aux")->setValue(-24);
            QList<QPointF> green { { -48, -48 }, { -18, -18 } };
            QList<QPointF> gray { { -18, -18 }, { 0, -12 } };
            QList<QPointF> red;
            // The handle sits where the two lines meet. The threshold below is set to the same
            // -18, so dial, text and curve agree in the picture.
            QPointF point(-18, -18);
            mPanel->setCompressCurve(green, red, gray, point, "CompressorS1M1Default", "CompressorS1M1Default1");
            mPanel->setThreshold(-18, false).setGain(6, false);
            mPanel->setVolumeFXRight(-120);
            mPanel->setVolumeFXLeft(-200);
            // About the effect band's share of the Live page at scale 1.
            mPanel->resize(720, 440);
            // The list becomes the owner and mPanel is left empty, so the next build() and
            // cleanup() do not delete a panel that is still to be drawn.
            std::shared_ptr<R74_PrivateWidget3> panel(mPanel.release());
            panels << panel;
            items << ScreenshotItem(language, panel.get());
        }
        // An empty result would mean that no sheet was saved, which fails the test here.
        QVERIFY(!saveContactSheet(items, "integrated_effect_panel", 1).isEmpty());
    }
};

QTEST_MAIN(TestIntegratedEffectPanel)
#include "tst_integratedeffectpanel.moc"
