/*
 * Checks which type and level changes a noise reduction panel sends, what it stores for each type,
 * and how its bypass button, dial and pictures stand afterwards. build makes the panel and its
 * recorder, the test then opens the workspace, and perform turns the words of a table row into
 * clicks, a wheel notch or calls that stand for the device. Changes by the user are sent if they
 * alter something the device has a value for; changes from the device are stored and shown but not
 * sent back.
 */
#include "effects/EffectS1M3.h"

#include "support/DialInput.h"
#include "support/Screenshot.h"
#include "support/TripleFrames.h"
#include "support/TripleRecorder.h"
#include "support/WorkspaceFixture.h"
#include "widgets/controls/DialS1M5.h"

#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

using Triples = QList<AttributeTriple>;
using Frames = QList<TripleFrames::Frame>;

// The first part is the panel's group name, the same text that stored() looks under.
AttributeTriple nc(const QString& attribute, const QString& value)
{
    return { "Effect_NC", attribute, value };
}

} // namespace

class TestEffectS1M3 : public QObject
{
    Q_OBJECT

    std::unique_ptr<WorkspaceFixture> mWorkspace;
    std::unique_ptr<EffectS1M3> mPanel;
    std::unique_ptr<TripleRecorder> mRecorder;

    // T is the plain class, without the asterisk. The result is null if no child has that type and
    // name, and the callers use it unchecked.
    template <typename T>
    T* child(const char* name) const
    {
        return mPanel->findChild<T*>(QString::fromLatin1(name));
    }
    DialS1M5* dial() const { return child<DialS1M5>("dialNoiseReduction"); }
    QPushButton* bypass() const { return child<QPushButton>("pushButtonBypassNoise"); }
    QVariant stored(const QString& key) const { return mWorkspace->stored("Effect_NC", key); }

    // The panel as the Mobile page builder leaves it.
    void build(bool stateFlag)
    {
        // Leaves the workspace closed, so that the caller's open is recorded from its start.
        // stateFlag decides whether a load sends: with false it sends nothing.
        mPanel = std::make_unique<EffectS1M3>(nullptr, "Effect_NC");
        mPanel->setName("Effect_NC");
        mPanel->setChannelNameDefault("NC").setSaveNotify(false);
        mPanel->setFont(QFont()).setStateFlag(stateFlag);
        mPanel->resize(206, 474);
        mRecorder = std::make_unique<TripleRecorder>(mPanel.get());
    }

    // The user turns the dial one wheel notch up onto value.
    void turnDialTo(float value) { dial()->setValue(value - 1), DialInput::wheel(dial(), 120); }

    // One step of a table row: "NC1", "NC2", "bypass on", "bypass off",
    // "dial <v>", "device level <v>", "device type <t>".
    void perform(const QString& step)
    {
        // The last word is the argument, so "device level 50" gives 50. "bypass on" and "bypass
        // off" both click the same button; the word names the result, so a row has to reach that
        // step in the opposite state.
        const QStringList words = step.split(' ');
        if (step == "NC1" || step == "NC2")
            child<QPushButton>(step == "NC1" ? "pushButtonNC1" : "pushButtonNC2")->click();
        else if (step.startsWith("bypass"))
            bypass()->click();
        else if (words.first() == "dial")
            turnDialTo(words.last().toFloat());
        else if (step.startsWith("device level"))
            mPanel->setNoiseReduction(words.last().toInt());
        else if (step.startsWith("device type"))
            mPanel->setNoiseReductionType(words.last(), false);
        else
            QFAIL(qPrintable("unknown step " + step));
    }

private slots:
    void init()
    {
        mWorkspace = std::make_unique<WorkspaceFixture>();
        QVERIFY(mWorkspace->isValid());
    }

    void cleanup()
    {
        // Taken down in the reverse order of their making: the recorder watches the panel, and the
        // panel is opened in the workspace.
        mRecorder.reset();
        mPanel.reset();
        mWorkspace.reset();
    }

    // A new group starts in bypass. Its levels, 15 for NC1 and 30 for NC2, are stored but not
    // sent; just the type goes out.
    void aNewGroupGetsItsDefaultsAndSendsOnlyTheType()
    {
        build(true);
        mWorkspace->open({ mPanel.get() });
        QCOMPARE(mRecorder->triples(), Triples { nc("NoiseReductionType", "Bypass") });
        QCOMPARE(stored("Effect_NC").toBool(), true);
        QCOMPARE(stored("ChannelName").toString(), QString("NC"));
        QCOMPARE(stored("NoiseReductionNC1").toInt(), 15);
        QCOMPARE(stored("NoiseReductionNC2").toInt(), 30);
        // Bypass keeps the level of the NC type it stands in for.
        QCOMPARE(stored("NoiseReductionBypass").toInt(), 15);
        QCOMPARE(stored("NoiseReductionType").toString(), QString("Bypass"));
        QVERIFY(bypass()->isChecked());
        // In bypass the dial still shows the level but cannot be turned.
        QVERIFY(!dial()->isEnabled());
        QCOMPARE(dial()->value(), 15.0f);
        QVERIFY(child<QWidget>("ncWidget")->styleSheet().contains("PBG5_0.png"));
        // PBG3_1 goes with bypass on; nc3ShowsNoTypePicture finds PBG3_0 with it off.
        QVERIFY(child<QWidget>("ncBypassWidget")->styleSheet().contains("PBG3_1.png"));

    }

    // The flag is set in between so that a click can store NC2. The last load, with the flag clear
    // again, then shows bypass and not the stored type, and leaves NC2 in the store.
    void withTheStateFlagClearALoadSendsNothing()
    {
        build(false);
        mWorkspace->open({ mPanel.get() });
        mPanel->setStateFlag(true);
        mWorkspace->reopen();
        mPanel->findChild<QPushButton*>("pushButtonNC2")->click();
        // Drops what the reload and the click have sent, so that the list below holds the last
        // load alone.
        mRecorder->clear();
        mPanel->setStateFlag(false);
        mWorkspace->reopen();
        QCOMPARE(mRecorder->triples(), Triples {});
        QVERIFY(bypass()->isChecked());
        QVERIFY(!dial()->isEnabled());
        QCOMPARE(stored("NoiseReductionType").toString(), QString("NC2"));
    }

    // Rows start from NC1 with the dial at 15, where the test puts the panel before the first
    // step, and expected holds just what the steps send.
    void userAndDeviceChanges_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<Triples>("expected");
        QTest::addColumn<QString>("storedKey");
        QTest::addColumn<QVariant>("storedValue");
        QTest::addColumn<float>("dialShows");

        // Changing the type does not move the dial: it stays at 15 although a new group stores 30
        // for NC2.
        QTest::newRow("NC1 to NC2 sends only the type")
            << QStringList { "NC2" } << Triples { nc("NoiseReductionType", "NC2") } << "NoiseReductionType"
            << QVariant("NC2") << 15.0f;
        QTest::newRow("the same type again sends nothing")
            << QStringList { "NC1" } << Triples {} << "NoiseReductionType" << QVariant("NC1") << 15.0f;
        // 22 is sent for NC1, then bypass takes the same level over: NoiseReductionBypass goes
        // from 15 to 22 without the level being sent again.
        QTest::newRow("bypass checked keeps NC1's level")
            << QStringList { "dial 22", "bypass on" }
            << Triples { nc("NoiseReduction", "22"), nc("NoiseReductionType", "Bypass") } << "NoiseReductionBypass"
            << QVariant(22) << 22.0f;
        // Leaving bypass goes back to NC2, the type in use before it, and not to NC1.
        QTest::newRow("bypass unchecked returns to the last NC type")
            << QStringList { "NC2", "bypass on", "bypass off" }
            << Triples { nc("NoiseReductionType", "NC2"), nc("NoiseReductionType", "Bypass"),
                         nc("NoiseReductionType", "NC2") }
            << "NoiseReductionType" << QVariant("NC2") << 15.0f;
        // The step puts the dial on 39 with setValue, which sends nothing, and one wheel notch
        // brings it to 40, the one level sent.
        QTest::newRow("dial at 40 on NC1") << QStringList { "dial 40" } << Triples { nc("NoiseReduction", "40") }
                                           << "NoiseReductionNC1" << QVariant(40.0f) << 40.0f;
        // 40 is sent twice: the device's 50 came in between, so the second turn is not dropped as
        // a repeat of the level sent before.
        QTest::newRow("a device level, then the dial back to the level sent before")
            << QStringList { "dial 40", "device level 50", "dial 40" }
            << Triples { nc("NoiseReduction", "40"), nc("NoiseReduction", "40") } << "NoiseReductionNC1"
            << QVariant(40.0f) << 40.0f;
        // The device's 50 is not among the sent levels. The two type changes send the type alone,
        // and the next level to go out is the dial's 51.
        QTest::newRow("a device level goes back once on the next apply")
            << QStringList { "dial 40", "device level 50", "NC2", "NC1", "dial 51" }
            << Triples { nc("NoiseReduction", "40"), nc("NoiseReductionType", "NC2"), nc("NoiseReductionType", "NC1"),
                         nc("NoiseReduction", "51") }
            << "NoiseReductionNC1" << QVariant(51.0f) << 51.0f;
        // 90 is cut to 70 before it is stored, so store and dial agree.
        QTest::newRow("device level 90 stored and shown at 70")
            << QStringList { "device level 90" } << Triples {} << "NoiseReductionNC1" << QVariant(70) << 70.0f;
        // The dial still moves to 20 under this type, but no level is sent.
        QTest::newRow("device type NC3 has no level")
            << QStringList { "device type NC3", "dial 20" } << Triples {} << "NoiseReductionType" << QVariant("NC3")
            << 20.0f;
    }

    void userAndDeviceChanges()
    {
        QFETCH(QStringList, steps);
        QFETCH(Triples, expected);
        QFETCH(QString, storedKey);
        QFETCH(QVariant, storedValue);
        QFETCH(float, dialShows);
        build(true);
        mWorkspace->open({ mPanel.get() });
        // A new group opens in bypass, and unchecking it leads to NC1.
        perform("bypass off");
        // take also empties the recorder, so the triples of the load and of this click stay out of
        // the comparison below.
        QCOMPARE(mRecorder->take().last(), nc("NoiseReductionType", "NC1"));
        for (const QString& step : steps)
            perform(step);
        QCOMPARE(mRecorder->triples(), expected);
        // Compared as text because the table mixes int, float and string values; 40.0f and 40 both
        // read as 40.
        QCOMPARE(stored(storedKey).toString(), storedValue.toString());
        QCOMPARE(dial()->value(), dialShows);
    }

    void nc3ShowsNoTypePicture()
    {
        build(true);
        mWorkspace->open({ mPanel.get() });
        // The type arrives while bypass is on and ends it, so the button is unchecked and the dial
        // enabled below.
        mPanel->setNoiseReductionType("NC3", false);
        QCOMPARE(child<QWidget>("ncWidget")->styleSheet(), QString("QWidget#ncWidget{image:url();}"));
        QVERIFY(child<QWidget>("ncBypassWidget")->styleSheet().contains("PBG3_0.png"));
        QVERIFY(!bypass()->isChecked());
        QVERIFY(dial()->isEnabled());
    }

    void triplesGiveTheDeviceFrames()
    {
        const Triples triples { nc("NoiseReductionType", "NC2"), nc("NoiseReduction", "40") };
        const Frames frames = TripleFrames::frames(TripleFrames::Slot::Effect, triples);
        QCOMPARE(frames.size(), 2);
        // Each triple gives one frame, in the same order. The type word becomes a number, here 30
        // for NC2, while the level 40 is passed on as it is.
        QCOMPARE(frames.at(0).id, 0x4407);
        QCOMPARE(frames.at(0).value, 30);
        QCOMPARE(frames.at(1).id, 0x4406);
        QCOMPARE(frames.at(1).value, 40);
    }

    void contactSheet()
    {
        // Shared pointers, because QList needs elements it can copy. The list keeps the panels
        // alive for items, which are given plain pointers.
        QList<std::shared_ptr<EffectS1M3>> panels;
        QList<ScreenshotItem> items;
        for (const QString& language : { QString("English"), QString("Chinese") }) {
            for (const QString& type : { QString("NC1"), QString("NC2"), QString("Bypass") }) {
                auto panel = std::make_shared<EffectS1M3>(nullptr, "Effect_NC");
                panel->resize(206, 474);
                panel->settingsChanged("Effect_NC", "Language", language);
                // Type and level are set through the device's calls, without opening a group. The
                // level comes second because levels are kept per type.
                panel->setNoiseReductionType(type, false);
                panel->setNoiseReduction(33);
                panels << panel;
                items << ScreenshotItem(language + " " + type, panel.get());
            }
        }
        saveContactSheet(items, "effect_noise_reduction", 3);
    }
};

QTEST_MAIN(TestEffectS1M3)
#include "tst_effects1m3.moc"
