/*
 * Drives the reverb panel through its buttons, dials and device-side setters and compares what it
 * sends, stores and shows. openPanel() loads the panel twice, first with the state flag clear and
 * then with it set, so the recorder ends up holding the triples of the second load. The
 * table-driven test turns step strings into such actions through perform(), after a preparation
 * that leaves STUDIO active and its values already sent. Two tests follow the triples further,
 * into device frames and into a simulated device, without using openPanel().
 */
#include "effects/EffectS1M4.h"

#include "support/DeviceFixture.h"
#include "support/DialInput.h"
#include "support/Screenshot.h"
#include "support/TripleFrames.h"
#include "support/TripleRecorder.h"
#include "support/WorkspaceFixture.h"
#include "widgets/controls/DialS1M1.h"
#include "widgets/controls/DialS1M5.h"

#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

using Triples = QList<AttributeTriple>;

AttributeTriple rb(const QString& attribute, const QString& value)
{
    return { "Effect_Reverb", attribute, value };
}

// The lists are compared element by element, so the order counts too: the type goes first. The
// values are those kept for Bypass (room 1, decay 0, width 0), not the STUDIO values that the
// dials show at the same time.
const Triples kFirstLoad { rb("ReverbType", "Bypass"), rb("DryWet", "30"), rb("Decay", "0"), rb("Room", "1"),
                           rb("Width", "0") };

} // namespace

class TestEffectS1M4 : public QObject
{
    Q_OBJECT

    std::unique_ptr<WorkspaceFixture> mWorkspace;
    std::unique_ptr<EffectS1M4> mPanel;
    std::unique_ptr<TripleRecorder> mRecorder;

    template <typename T>
    T* child(const QString& name) const
    {
        return mPanel->findChild<T*>(name);
    }
    // Returns the common base because "DryWet" is a DialS1M5 while other dials are DialS1M1. The
    // name is completed here: "Width" finds "dialWidth", and an unknown name gives null.
    DialBase* dial(const QString& name) const { return child<DialBase>("dial" + name); }
    QVariant stored(const QString& key) const { return mWorkspace->stored("Effect_Reverb", key); }

    // The panel as the Mobile page builder leaves it, loaded once with the
    // state flag set.
    void openPanel()
    {
        mPanel = std::make_unique<EffectS1M4>(nullptr, "Effect_Reverb");
        mPanel->setName("Effect_Reverb");
        mPanel->setChannelNameDefault("Reverb").setSaveNotify(false);
        mPanel->setFont(QFont()).setStateFlag(false);
        mPanel->resize(311, 644);
        // Attached before the first load, so the check below covers that load: with the state flag
        // clear nothing may be sent. The flag has to be set before reopen(), which is the load
        // that sends.
        mRecorder = std::make_unique<TripleRecorder>(mPanel.get());
        mWorkspace->open({ mPanel.get() });
        QCOMPARE(mRecorder->take(), Triples {});
        mPanel->setStateFlag(true);
        mWorkspace->reopen();
    }

    // One step: a type button ("STUDIO", "LIVE", "HALL", "Bypass"), a dial
    // turned one notch up onto a value ("Decay 12"), or a device report
    // ("device Width 0.35", "device type LIVE").
    void perform(const QString& step)
    {
        const QStringList words = step.split(' ');
        static const QHash<QString, QString> buttons { { "STUDIO", "pushButtonReverbStudio" },
                                                       { "LIVE", "pushButtonReverbLive" },
                                                       { "HALL", "pushButtonReverbHall" },
                                                       { "Bypass", "pushButtonBypassReverb" } };
        if (words.size() == 1) {
            child<QPushButton>(buttons.value(step))->click();
        } else if (words.first() != "device") {
            // In this branch step is the size of one dial notch and hides the parameter of the
            // same name. "Width 0.4" is first set to 0.35 and then wheeled up by 0.05; "Decay 12"
            // is set to 11 and wheeled to 12. The expected tables list no triple for the preparing
            // setValue().
            const float step = words.first() == "Width" ? 0.05f : 1.0f;
            DialBase* knob = dial(words.first());
            QVERIFY(knob);
            const float below = words.last().toFloat() - step;
            // setValue() is called on the concrete dial type. Whatever is not a DialS1M5 is cast
            // to DialS1M1 without a check, so another dial class would need its own branch.
            if (auto* dryWet = qobject_cast<DialS1M5*>(knob))
                dryWet->setValue(below);
            else
                static_cast<DialS1M1*>(knob)->setValue(below);
            QVERIFY(DialInput::wheel(knob, 120));
        } else if (words.at(1) == "type") {
            mPanel->setReverbType(words.last(), false);
        } else {
            const float value = words.last().toFloat();
            const QString what = words.at(1);
            if (what == "DryWet")
                mPanel->setDryWet(value);
            else if (what == "Room")
                mPanel->setRoom(value);
            else if (what == "Decay")
                mPanel->setDecay(value);
            else
                mPanel->setWidth(value);
        }
    }

private slots:
    void init()
    {
        mWorkspace = std::make_unique<WorkspaceFixture>();
        QVERIFY(mWorkspace->isValid());
    }

    void cleanup()
    {
        // Torn down in the reverse order of creation: the recorder was built on the panel, and the
        // panel was opened in the workspace.
        mRecorder.reset();
        mPanel.reset();
        mWorkspace.reset();
    }

    void aNewGroupSendsBypassWithItsValues()
    {
        openPanel();
        QCOMPARE(mRecorder->triples(), kFirstLoad);
        // Each reverb type has keys of its own, and the room is kept under "Reverb" plus the type:
        // ReverbStudio is 4, ReverbBypass is 1. Both sides are compared as text, so the type a
        // value is read back with does not matter.
        const QList<QPair<QString, QVariant>> defaults {
            { "Effect_Reverb", true }, { "ChannelName", "Reverb" }, { "ReverbStudio", 4 }, { "ReverbBypass", 1 },
            { "DryWetHall", 30 }, { "DryWetBypass", 30 }, { "DecayLive", 11 }, { "DecayBypass", 0 },
            { "WidthStudio", 0.7 }, { "WidthBypass", 0 }, { "ReverbType", "Bypass" }
        };
        for (const auto& [key, value] : defaults)
            QCOMPARE(stored(key).toString(), value.toString());
        for (const char* name : { "DryWet", "Room", "Decay", "Width" })
            QVERIFY2(!dial(name)->isEnabled(), qPrintable(name));
        // The dials show STUDIO's values.
        QCOMPARE(dial("DryWet")->value(), 30.0f);
        // Room 4, decay 11 and width 0.7 are shown here although 1, 0 and 0 were sent for Bypass.
        QCOMPARE(dial("Room")->value(), 4.0f);
        QCOMPARE(dial("Decay")->value(), 11.0f);
        QCOMPARE(dial("Width")->value(), 0.7f);
        QVERIFY(child<QWidget>("rbWidget")->styleSheet().contains("PBG8_10.png"));
        QVERIFY(child<QPushButton>("pushButtonBypassReverb")->isChecked());
    }

    void userAndDeviceChanges_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<Triples>("expected");

        QTest::newRow("LIVE after STUDIO sends only the type")
            << QStringList { "LIVE" } << Triples { rb("ReverbType", "LIVE") };
        // LIVE alone sends no values; the next dial move makes up for that. Only the decay differs
        // from LIVE's defaults, yet all four follow, in the fixed order of the load and not with
        // the moved dial first.
        QTest::newRow("the first dial move after a type switch sends all four")
            << QStringList { "LIVE", "Decay 12" }
            << Triples { rb("ReverbType", "LIVE"), rb("DryWet", "30"), rb("Decay", "12"), rb("Room", "4"),
                         rb("Width", "0.7") };
        QTest::newRow("a decay move then HALL sends HALL")
            << QStringList { "Decay 12", "HALL" } << Triples { rb("Decay", "12"), rb("ReverbType", "HALL") };
        QTest::newRow("bypass on and off")
            << QStringList { "Bypass", "Bypass" } << Triples { rb("ReverbType", "Bypass"), rb("ReverbType", "STUDIO") };
        QTest::newRow("a device width of 0.35 sends nothing") << QStringList { "device Width 0.35" } << Triples {};
        // 40 is expected twice. The device's 55 replaces the panel's value in between, so turning
        // back to 40 is a change again, even though 40 was the last value sent.
        QTest::newRow("a device report, then the dial back to the value sent before")
            << QStringList { "DryWet 40", "device DryWet 55", "DryWet 40" }
            << Triples { rb("DryWet", "40"), rb("DryWet", "40") };
        QTest::newRow("the width goes as a float")
            << QStringList { "Width 0.4" } << Triples { rb("Width", "0.4") };
    }

    void userAndDeviceChanges()
    {
        QFETCH(QStringList, steps);
        QFETCH(Triples, expected);
        openPanel();
        perform("Bypass");
        // STUDIO, everything sent at the load.
        QCOMPARE(mRecorder->take().last(), rb("ReverbType", "STUDIO"));
        // A dial move right after a type switch sends all four values. Going to 31 and back uses
        // up that move and leaves the dry/wet value at 30, so a row such as "Decay 12" can expect
        // one triple.
        perform("DryWet 31");
        perform("DryWet 30");
        mRecorder->clear();
        for (const QString& step : steps)
            perform(step);
        QCOMPARE(mRecorder->triples(), expected);
    }

    void deviceValuesAreStoredWithinTheDials()
    {
        openPanel();
        perform("Bypass");
        perform("device Width 0.35");
        QCOMPARE(stored("WidthStudio").toFloat(), 0.35f);
        QCOMPARE(dial("Width")->value(), 0.35f);
        // Out of range: shown and stored at the dial's end.
        perform("device Room 9");
        // STUDIO's room ends at 6, so a reported 9 is cut to 6 before it is stored, not just when
        // shown.
        QCOMPARE(stored("ReverbStudio").toFloat(), 6.0f);
        QCOMPARE(dial("Room")->value(), 6.0f);
        perform("device DryWet 130");
        QCOMPARE(dial("DryWet")->value(), 100.0f);
        QCOMPARE(stored("DryWetStudio").toFloat(), 100.0f);
        perform("device type HALL");
        QCOMPARE(stored("ReverbType").toString(), QString("HALL"));
        QVERIFY(child<QWidget>("rbWidget")->styleSheet().contains("PBG8_8.png"));
        perform("device type Unknown");
        QCOMPARE(child<QWidget>("rbWidget")->styleSheet(), QString("QWidget#rbWidget{image:url();}"));
    }

    void triplesGiveTheDeviceFrames()
    {
        const Triples triples { rb("ReverbType", "LIVE"), rb("DryWet", "30"), rb("Room", "4"), rb("Decay", "11"),
                                rb("Width", "0.7") };
        const auto frames = TripleFrames::frames(TripleFrames::Slot::Effect, triples);
        // Frames keep the order of the triples. The type becomes a number (LIVE is 3) and the
        // width is scaled by 100, so 0.7 gives 70; the other values pass unchanged.
        const QList<QPair<int, int>> expected { { 0x440B, 3 }, { 0x4408, 30 }, { 0x4409, 4 }, { 0x440A, 11 },
                                                { 0x440F, 70 } };
        QCOMPARE(frames.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(frames.at(i).id, expected.at(i).first);
            QCOMPARE(frames.at(i).value, expected.at(i).second);
        }
    }

    void theFirstLoadReachesTheSimulatedDevice()
    {
        DeviceFixture device;
        QVERIFY(device.isReady());
        mPanel = std::make_unique<EffectS1M4>(nullptr, "Effect_Reverb");
        mPanel->setChannelNameDefault("Reverb");
        QVERIFY(device.connectTo(mPanel.get(), SLOT(in_fieldEffect_attributeChanged(QString, QString, QString))));
        mWorkspace->open({ mPanel.get() });
        QVERIFY(device.waitForReports(5));
        // The width is the last of the five triples, so the test waits for it, up to ten seconds.
        // The values before it can then be compared without waiting. Bypass arrives as type 1.
        QTRY_COMPARE_WITH_TIMEOUT(device.parameter(0x440F), std::optional<int>(0), 10000);
        QCOMPARE(device.parameter(0x440B), std::optional<int>(1));
        QCOMPARE(device.parameter(0x4408), std::optional<int>(30));
        QCOMPARE(device.parameter(0x4409), std::optional<int>(1));
        QCOMPARE(device.parameter(0x440A), std::optional<int>(0));
    }

    void contactSheet()
    {
        QList<std::shared_ptr<EffectS1M4>> panels;
        QList<ScreenshotItem> items;
        for (const QString& language : { QString("English"), QString("Chinese") }) {
            for (const QString& type : { QString("STUDIO"), QString("LIVE"), QString("HALL"), QString("Bypass") }) {
                auto panel = std::make_shared<EffectS1M4>(nullptr, "Effect_Reverb");
                panel->resize(311, 644);
                panel->settingsChanged("Effect_Reverb", "Language", language);
                panel->setReverbType(type, false);
                // The item gets a bare pointer, so the list keeps the panels alive until the sheet
                // has been saved.
                panels << panel;
                items << ScreenshotItem(language + " " + type, panel.get());
            }
        }
        saveContactSheet(items, "effect_reverb", 4);
    }
};

QTEST_MAIN(TestEffectS1M4)
#include "tst_effects1m4.moc"
