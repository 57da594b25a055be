/*
 * Checks the enable, flag and request logic of EffectBase through a minimal subclass that counts
 * its apply calls. The builder setters only store, whereas setEnable stores the state, echoes it
 * if save notification is on, and then calls apply. The hide and relayout requests send their
 * triples without going through apply. The recorder keeps the triples in order, so the tests check
 * sequence as well as content.
 */
#include "effects/EffectBase.h"

#include "strips/StripText.h"
#include "support/TripleRecorder.h"

#include <QTest>

namespace {

using Triples = QList<AttributeTriple>;

// The smallest module: apply reports the enabled state it sends with.
class ProbeEffect : public EffectBase
{
public:
    ProbeEffect()
    {
        setObjectName("Effect_Probe");
        setChannelNameDefault("Probe");
    }
    int applies = 0;
    // Reads the state at the moment of the call, so the value it sends shows whether setEnable
    // stored the new state before applying.
    void apply() override
    {
        ++applies;
        emit attributeChanged(objectName(), "Enabled", StripText::of(isStripEnabled()));
    }
};

} // namespace

class TestEffectBase : public QObject
{
    Q_OBJECT

private slots:
    void aNewModuleHasEveryFlagClear()
    {
        ProbeEffect effect;
        QVERIFY(!effect.isStripEnabled());
        QVERIFY(!effect.isHideable());
        QVERIFY(!effect.isLoaded());
        QVERIFY(!effect.isSaveNotify());
    }

    void buildersChainAndStoreWithoutSending()
    {
        ProbeEffect effect;
        TripleRecorder rec(&effect);
        // The calls chain because the setters return the effect itself. setEnableState belongs to
        // this silent group: it changes the same state as setEnable but neither echoes nor
        // applies.
        effect.setChannelNameDefault("NC").setSaveNotify(true).setHideable(true).setLoaded(true).setEnableState(true);
        QCOMPARE(effect.channelNameDefault(), QString("NC"));
        QVERIFY(effect.isSaveNotify() && effect.isHideable() && effect.isLoaded() && effect.isStripEnabled());
        effect.setEnableState(false);
        QVERIFY(!effect.isStripEnabled());
        QCOMPARE(rec.triples(), Triples {});
        QCOMPARE(effect.applies, 0);
    }

    // The expected lists fix the order: disabling with notification on must give Save_Enable 0
    // first, then Enabled 0 from apply. With notification off, the echo is dropped and apply still
    // sends.
    void setEnableEchoesBeforeItApplies_data()
    {
        QTest::addColumn<bool>("saveNotify");
        QTest::addColumn<bool>("on");
        QTest::addColumn<Triples>("expected");
        QTest::newRow("notify on, enable") << true << true
                                           << Triples { { "Effect_Probe", "Save_Enable", "1" },
                                                        { "Effect_Probe", "Enabled", "1" } };
        QTest::newRow("notify on, disable") << true << false
                                            << Triples { { "Effect_Probe", "Save_Enable", "0" },
                                                         { "Effect_Probe", "Enabled", "0" } };
        QTest::newRow("notify off, enable") << false << true << Triples { { "Effect_Probe", "Enabled", "1" } };
        // A new effect is already disabled, so this call changes nothing, yet apply must still run
        // once.
        QTest::newRow("notify off, same state again") << false << false
                                                      << Triples { { "Effect_Probe", "Enabled", "0" } };
    }

    void setEnableEchoesBeforeItApplies()
    {
        QFETCH(bool, saveNotify);
        QFETCH(bool, on);
        QFETCH(Triples, expected);
        ProbeEffect effect;
        effect.setSaveNotify(saveNotify);
        TripleRecorder rec(&effect);
        // Comparing addresses proves that setEnable returns the same object and not a copy.
        QCOMPARE(&effect.setEnable(on), &effect);
        QCOMPARE(rec.triples(), expected);
        QCOMPARE(effect.applies, 1);
    }

    void requestsCarryTheDefaultNameNotTheObjectName_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("defaultName");
        QTest::newRow("noise reduction") << "Effect_NC" << "NC";
        QTest::newRow("reverb") << "Effect_Reverb" << "Reverb";
    }

    void requestsCarryTheDefaultNameNotTheObjectName()
    {
        QFETCH(QString, objectName);
        QFETCH(QString, defaultName);
        ProbeEffect effect;
        effect.setObjectName(objectName);
        effect.setChannelNameDefault(defaultName);
        TripleRecorder rec(&effect);
        // The two names differ in both rows, so a request sent under the object name, such as
        // Effect_NC in place of NC, would fail the comparison.
        effect.requestHide();
        effect.requestRelayout();
        QCOMPARE(rec.triples(), (Triples { { defaultName, "Hide", "1" }, { defaultName, "Resize", "" } }));
        QCOMPARE(effect.applies, 0);
    }
};

QTEST_MAIN(TestEffectBase)
#include "tst_effectbase.moc"
