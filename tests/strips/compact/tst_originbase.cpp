/*
 * Drives a minimal strip through the compact strip base and compares the attribute triples it
 * sends with exact expected lists. A user action stores its value and calls apply(), which hands
 * gain and mute to the base; the base skips values its caches already hold, so the expected lists
 * contain changes alone. init() builds a new workspace, strip and recorder for each test, so no
 * cache carries over. The recorder listens from before the workspace opens, which makes the sends
 * of the first load part of what a test sees.
 */
#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "strips/LastSent.h"
#include "strips/StripCloseButton.h"
#include "strips/StripLoad.h"
#include "strips/compact/OriginBase.h"
#include "support/TripleRecorder.h"
#include "support/WorkspaceFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using Triples = QList<AttributeTriple>;

AttributeTriple hp(const QString& attribute, const QString& value)
{
    return { "Output_HP", attribute, value };
}

// The smallest compact strip: a name field, a gain sent as a left/right pair
// from one cache, a mute and a bool switch, all stored and sent through the
// base.
class TestCompactStrip : public OriginBase, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    explicit TestCompactStrip(const QString& name)
        : WorkspaceObserver(name)
        , AppSettingsObserver(name)
    {
        setObjectName(name);
        setMinimumSize(67, 220);
        resize(140, 280);
        mField = new QLineEdit(this);
        mField->setGeometry(0, 0, 140, 22);
        attachNameField(mField);
        attachCloseButton(mField)->placeOver(mField->geometry());
    }

    // Both bases take part in saving, so the strip settles on OriginBase's version. The qualified
    // call bypasses virtual dispatch; an unqualified one would call this override again without
    // end.
    void saveValue(QAnyStringView key, const QVariant& value) override { OriginBase::saveValue(key, value); }

    void userGain(float gain)
    {
        mGain = gain;
        saveValue("GAIN", gain);
        apply();
    }
    void userMute(bool on)
    {
        mMute = on;
        saveValue("MUTE", on);
        apply();
    }
    void muteByGain(bool on) { setMuteByGainMode(on); }

    void loadFromWorkspace() override
    {
        // Emptying both caches lets a load send gain and mute even if they equal what went out
        // before it. The defaults agree with the member initialisers, -50 and false.
        StripLoad::run(*this, *this,
                       { [this] {
                            mLastGain.reset();
                            mLastMute.reset();
                        },
                         { { "ChannelName", channelNameDefault() }, { "GAIN", -50.0f }, { "MUTE", false } },
                         {},
                         [this] {
                             mField->setText(loadValue("ChannelName").toString());
                             mGain = loadValue("GAIN").toFloat();
                             mMute = loadValue("MUTE").toBool();
                         },
                         { "GAIN", "MUTE" } });
    }
    void settingsChanged(QString, QString, QString) override { }

    void apply() override
    {
        // Before the load ends the fields may not match the workspace, so a user action is stored
        // but sends nothing. One gain cache serves both attributes, so GAINLeft and GAINRight go
        // out together or not at all.
        if (isLoaded())
            sendGainAndMute(mLastGain, { "GAINLeft", "GAINRight" }, mGain, mLastMute, mMute);
    }

    QLineEdit* mField = nullptr;

private:
    float mGain = -50;
    bool mMute = false;
    LastSent<float> mLastGain;
    LastSent<int> mLastMute;
};

} // namespace

class TestOriginBase : public QObject
{
    Q_OBJECT

    std::unique_ptr<WorkspaceFixture> mWorkspace;
    std::unique_ptr<TestCompactStrip> mStrip;
    std::unique_ptr<TripleRecorder> mRecorder;

    void openStrip(bool enabled, bool saveNotify = false)
    {
        // The default name and the enable state must be set before open(), because the load uses
        // them.
        mStrip->setChannelNameDefault("HP OUT").setSaveNotify(saveNotify).setEnableState(enabled);
        mWorkspace->open({ mStrip.get() });
    }

private slots:
    void init()
    {
        mWorkspace = std::make_unique<WorkspaceFixture>();
        QVERIFY(mWorkspace->isValid());
        mStrip = std::make_unique<TestCompactStrip>("OriginS1M13");
        mStrip->setName("Output_HP");
        mRecorder = std::make_unique<TripleRecorder>(mStrip.get());
    }

    void cleanup()
    {
        // The recorder was built on the strip's raw pointer, so it goes first; the order is the
        // reverse of init().
        mRecorder.reset();
        mStrip.reset();
        mWorkspace.reset();
    }

    void setNameNamesObjectGroupAndObserver()
    {
        // The strip was constructed as "OriginS1M13", so a name that setName() failed to replace
        // would still show that text here.
        QCOMPARE(mStrip->objectName(), QString("Output_HP"));
        QCOMPARE(mStrip->groupName(), QString("Output_HP"));
        QCOMPARE(mStrip->observerName(), QString("Output_HP"));
    }

    void disabledBeforeTheFirstLoadSendsItsMutedPairWhenTheLoadEnds_data()
    {
        QTest::addColumn<bool>("muteByGain");
        QTest::addColumn<QString>("gain");
        QTest::newRow("fader gain") << false << "-50";
        QTest::newRow("mute floor") << true << "-88";
    }
    void disabledBeforeTheFirstLoadSendsItsMutedPairWhenTheLoadEnds()
    {
        // Disabling and moving the gain come before the load, so both must stay silent. The load
        // then sends MUTE "1" although mMute is false, because the strip is disabled. With
        // mute-by-gain the pair carries the floor -88 in place of the fader's -50.
        QFETCH(bool, muteByGain);
        QFETCH(QString, gain);
        mStrip->muteByGain(muteByGain);
        mStrip->setChannelNameDefault("HP OUT").setStripEnabled(false);
        mStrip->userGain(-50);
        QCOMPARE(mRecorder->triples(), Triples {});
        mWorkspace->open({ mStrip.get() });
        QCOMPARE(mRecorder->take(), (Triples { hp("GAINLeft", gain), hp("GAINRight", gain), hp("MUTE", "1") }));
        // MUTE "1" is not repeated while its cache holds it.
        mStrip->setStripEnabled(false);
        QCOMPARE(mRecorder->take(), Triples {});
    }

    void setEnableStateIsSilentUntilTheNextApply()
    {
        openStrip(true);
        mRecorder->clear();
        mStrip->setEnableState(false);
        QCOMPARE(mRecorder->take(), Triples {});
        mStrip->apply();
        // The gain pair is absent because its -50 is still in the cache from the load; MUTE alone
        // changed, from "0" to "1".
        QCOMPARE(mRecorder->take(), Triples { hp("MUTE", "1") });
    }

    // With mute-by-gain the floor went out while hidden; showing the strip
    // sends the fader gain again, and MUTE "0" unless MUTE is on.
    void showingAHiddenStripSendsItsRealState_data()
    {
        QTest::addColumn<bool>("muteByGain");
        QTest::addColumn<bool>("muted");
        QTest::addColumn<Triples>("hidden");
        QTest::addColumn<Triples>("shown");
        QTest::newRow("plain") << false << false << Triples { hp("MUTE", "1") } << Triples { hp("MUTE", "0") };
        // A strip that is already muted has sent its muted state before the recorder is cleared,
        // so hiding changes nothing. Showing it leaves MUTE on, so again nothing differs from the
        // caches. The last row holds for the same reason, with -88 already sent as the gain.
        QTest::newRow("plain, muted") << false << true << Triples {} << Triples {};
        QTest::newRow("mute-by-gain")
            << true << false
            << Triples { hp("GAINLeft", "-88"), hp("GAINRight", "-88"), hp("MUTE", "1") }
            << Triples { hp("GAINLeft", "-20"), hp("GAINRight", "-20"), hp("MUTE", "0") };
        QTest::newRow("mute-by-gain, muted") << true << true << Triples {} << Triples {};
    }
    void showingAHiddenStripSendsItsRealState()
    {
        QFETCH(bool, muteByGain);
        QFETCH(bool, muted);
        QFETCH(Triples, hidden);
        QFETCH(Triples, shown);
        mStrip->muteByGain(muteByGain);
        openStrip(true);
        mStrip->userGain(-20);
        mStrip->userMute(muted);
        mRecorder->clear();
        mStrip->setStripEnabled(false);
        QCOMPARE(mRecorder->take(), hidden);
        mStrip->setStripEnabled(true);
        QCOMPARE(mRecorder->take(), shown);
    }

    void echoesBooleansAsOneAndZero()
    {
        openStrip(true, true);
        QCOMPARE(mRecorder->saves(), (Triples { hp("Save_ChannelName", "HP OUT"), hp("Save_Enable", "1"),
                                                hp("Save_GAIN", "-50"), hp("Save_MUTE", "0") }));
        mRecorder->clear();
        mStrip->userMute(true);
        mStrip->setStripEnabled(false);
        QCOMPARE(mRecorder->saves(), (Triples { hp("Save_MUTE", "1"), hp("Save_Enable", "0") }));
        // The echo is the text "1", while the workspace keeps a boolean, and hiding the strip
        // leaves the stored mute as the user set it.
        QCOMPARE(mWorkspace->stored("Output_HP", "MUTE").toBool(), true);
    }

    void nanGainCountsAsChanged()
    {
        openStrip(true);
        mRecorder->clear();
        const float nan = std::numeric_limits<float>::quiet_NaN();
        mStrip->userGain(nan);
        mStrip->apply();
        // NaN compares unequal even to itself, so the cache cannot recognise it as already sent.
        // One send comes from userGain() and the second from the bare apply().
        QCOMPARE(mRecorder->valuesOf("GAINLeft"), (QStringList { "nan", "nan" }));
    }

    void closeButtonOnlyWhileEnabledAndHideable_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("hideable");
        QTest::newRow("disabled") << false << true;
        QTest::newRow("not hideable") << true << false;
        QTest::newRow("both") << true << true;
    }
    void closeButtonOnlyWhileEnabledAndHideable()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, hideable);
        openStrip(enabled);
        mStrip->setHideable(hideable);
        QEvent enter(QEvent::HoverEnter);
        QApplication::sendEvent(mStrip->mField, &enter);
        QCOMPARE(mStrip->closeButton()->timer().isActive(), enabled && hideable);
        mRecorder->clear();
        // The click is made in all three rows, since the conditions govern the hover timer and not
        // the button's action. The Hide triple carries the channel name "HP OUT" as its object,
        // not "Output_HP".
        mStrip->closeButton()->button()->click();
        QCOMPARE(mRecorder->take(), (Triples { AttributeTriple { "HP OUT", "Hide", "1" } }));
    }

    void nameFieldEditableFollowsTheBuilder()
    {
        mStrip->setChannelNameEditable(false);
        QVERIFY(!mStrip->mField->isEnabled());
        mStrip->setChannelNameEditable(true);
        QVERIFY(mStrip->mField->isEnabled());
    }
};

QTEST_MAIN(TestOriginBase)
#include "tst_originbase.moc"
