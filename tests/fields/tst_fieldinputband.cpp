#include "strips/TestInputStrip.h"

#include "fields/FieldInputS1M1.h"
#include "support/TripleRecorder.h"
#include "support/WorkspaceFixture.h"
#include "widgets/controls/ButtonBoxS1M1.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// An input strip that counts how often the band's state of its MUTE is
// consulted: a refresh of the strip always asks.
class CountingInputStrip : public TestInputStrip
{
public:
    CountingInputStrip(const QString& name, const QString& channelName)
        : TestInputStrip(nullptr, name)
    {
        setChannelNameDefault(channelName);
    }

    bool isMute() const override
    {
        ++consulted;
        return TestInputStrip::isMute();
    }

    mutable int consulted = 0;
};

// The Live page's input band with three strips, all shown by default.
struct Page {
    Page()
        : band(new FieldInputS1M1(nullptr, "FieldInput"))
        , recorder(band.get())
    {
        for (const char* name : { "IN 1", "IN 2", "AUX" })
            strips.append(new CountingInputStrip(QString("Input_") + name, name));
        QList<QWidget*> widgets(strips.begin(), strips.end());
        band->setAdditionPercents(90, 25).setAdditionVisible(true).setWidgetList(widgets).setVisibleListDefault(
            widgets);
        band->resize(800, 300);
    }

    QList<WorkspaceObserver*> observers() const
    {
        QList<WorkspaceObserver*> all { band.get() };
        for (CountingInputStrip* strip : strips)
            all.append(strip);
        return all;
    }
    QList<int> consultedSinceLast()
    {
        QList<int> counts;
        for (CountingInputStrip* strip : strips) {
            counts.append(strip->consulted);
            strip->consulted = 0;
        }
        return counts;
    }
    QList<bool> mutes() const
    {
        QList<bool> shown;
        for (CountingInputStrip* strip : strips)
            shown.append(strip->TestInputStrip::isMute());
        return shown;
    }

    std::unique_ptr<FieldInputS1M1> band;
    QList<CountingInputStrip*> strips;
    TripleRecorder recorder;
};

bool none(const QList<int>& counts, const QList<int>& indexes)
{
    for (int index : indexes) {
        if (counts.at(index) != 0)
            return false;
    }
    return true;
}

bool all(const QList<int>& counts)
{
    return std::all_of(counts.begin(), counts.end(), [](int count) { return count > 0; });
}

} // namespace

class TestFieldInputBand : public QObject
{
    Q_OBJECT

private slots:
    void soloSequence();
    void soloedStripTakenOutAndShownAgain();
    void loadReportsStoredCountOnceWithoutRefresh();
    void newGroupKeys();
    void negativeStoredCountReadsAsZero();
    void soloOffWithNoneCountedStaysAtZero();
};

void TestFieldInputBand::soloSequence()
{
    WorkspaceFixture fixture;
    Page page;
    fixture.open(page.observers());
    page.recorder.clear();
    page.consultedSinceLast();

    page.strips[0]->userSolo(true);
    QCOMPARE(page.band->soloCount(), 1);
    QVERIFY(all(page.consultedSinceLast()));
    QCOMPARE(page.mutes(), (QList<bool> { false, true, true }));
    QCOMPARE(fixture.stored("FieldInput", "SoloState").toInt(), 1);

    page.strips[1]->userSolo(true);
    QCOMPARE(page.band->soloCount(), 2);
    QVERIFY(none(page.consultedSinceLast(), { 0, 2 }));
    QCOMPARE(fixture.stored("FieldInput", "SoloState").toInt(), 2);

    page.strips[1]->userSolo(false);
    QCOMPARE(page.band->soloCount(), 1);
    QVERIFY(none(page.consultedSinceLast(), { 0, 2 }));

    page.strips[0]->userSolo(false);
    QCOMPARE(page.band->soloCount(), 0);
    QVERIFY(all(page.consultedSinceLast()));
    QCOMPARE(page.mutes(), (QList<bool> { false, false, false }));
    QCOMPARE(fixture.stored("FieldInput", "SoloState").toInt(), 0);

    QCOMPARE(page.recorder.triples(),
             (QList<AttributeTriple> { { "Input_All", "Save_SoloState", "1" },
                                       { "Input_All", "Save_SoloState", "2" },
                                       { "Input_All", "Save_SoloState", "1" },
                                       { "Input_All", "Save_SoloState", "0" } }));
}

void TestFieldInputBand::soloedStripTakenOutAndShownAgain()
{
    WorkspaceFixture fixture;
    Page page;
    fixture.open(page.observers());
    page.strips[0]->userSolo(true);
    QCOMPARE(page.mutes(), (QList<bool> { false, true, true }));
    page.recorder.clear();

    emit page.strips[0]->attributeChanged("IN 1", "Hide", "1");
    QCOMPARE(page.band->soloCount(), 0);
    QCOMPARE(page.mutes().mid(1), (QList<bool> { false, false }));
    QCOMPARE(fixture.stored("FieldInput", "SoloState").toInt(), 0);
    QCOMPARE(fixture.stored("FieldInput", "Visible").toStringList(), (QStringList { "IN 2", "AUX" }));

    page.band->buttonBox()->entryButton("IN 1")->click();
    QCOMPARE(page.band->soloCount(), 1);
    QCOMPARE(page.mutes(), (QList<bool> { false, true, true }));
    QCOMPARE(page.recorder.valuesOf("Save_SoloState"), (QStringList { "0", "1" }));
}

void TestFieldInputBand::loadReportsStoredCountOnceWithoutRefresh()
{
    WorkspaceFixture fixture;
    Page page;
    fixture.open(page.observers());
    page.strips[0]->userSolo(true);
    page.strips[2]->userSolo(true);
    QCOMPARE(page.band->soloCount(), 2);

    Page again;
    fixture.open({ again.band.get() });
    QCOMPARE(again.band->soloCount(), 2);
    QCOMPARE(again.recorder.triples(), (QList<AttributeTriple> { { "Input_All", "Save_SoloState", "2" } }));
    QCOMPARE(again.consultedSinceLast(), (QList<int> { 0, 0, 0 }));

    // Nothing changed since: the load still reports the count.
    again.recorder.clear();
    fixture.reopen();
    QCOMPARE(again.recorder.triples(), (QList<AttributeTriple> { { "Input_All", "Save_SoloState", "2" } }));
}

void TestFieldInputBand::newGroupKeys()
{
    WorkspaceFixture fixture;
    Page page;
    fixture.open({ page.band.get() });
    const auto settings = fixture.readBack();
    settings->beginGroup("FieldInput");
    QCOMPARE(settings->childKeys(), (QStringList { "FieldInput", "SoloState", "Visible" }));
    QCOMPARE(settings->value("FieldInput"), QVariant(true));
    QCOMPARE(settings->value("SoloState").toInt(), 0);
    QCOMPARE(settings->value("Visible").toStringList(), (QStringList { "IN 1", "IN 2", "AUX" }));
}

// An edited or foreign file: the count must not start below 0, or solo mode
// would hold with no SOLO lit and every strip muted.
void TestFieldInputBand::negativeStoredCountReadsAsZero()
{
    WorkspaceFixture fixture;
    Page page;
    fixture.open(page.observers());
    page.band->saveValue("SoloState", -3);

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^FieldInputS1M1::loadFromWorkspace //FieldInput: stored SoloState -3"));
    page.recorder.clear();
    fixture.reopen();
    QCOMPARE(page.band->soloCount(), 0);
    QCOMPARE(page.recorder.valuesOf("Save_SoloState"), QStringList { "0" });
    QCOMPARE(page.mutes(), (QList<bool> { false, false, false }));

    page.strips[1]->userSolo(true);
    QCOMPARE(page.band->soloCount(), 1);
    QCOMPARE(page.mutes(), (QList<bool> { true, false, true }));
}

void TestFieldInputBand::soloOffWithNoneCountedStaysAtZero()
{
    WorkspaceFixture fixture;
    Page page;
    fixture.open(page.observers());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^FieldInputS1M1::in_widgetList_attributeChanged //"));
    emit page.strips[0]->attributeChanged("Input_IN 1", "Solo", "0");
    QCOMPARE(page.band->soloCount(), 0);
    QCOMPARE(fixture.stored("FieldInput", "SoloState").toInt(), 0);
}

QTEST_MAIN(TestFieldInputBand)
#include "tst_fieldinputband.moc"
