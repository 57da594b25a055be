/*
 * Checks how FieldInputS1M1 counts the soloed strips it shows, stores that count as SoloState and
 * reports it as Save_SoloState. A Page joins a band with three strips and a recorder, and the
 * fixture connects them to a workspace file. Turning a SOLO on or off in a strip reaches the band,
 * which refreshes all strips when solo mode begins or ends. Opening the fixture causes reports and
 * refreshes of its own, so tests that look at later ones clear them first. On loading, the band
 * counts the SOLOs of the shown strips and corrects a stored number that differs.
 */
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

    // Mutable because isMute is const and still has to count its calls.
    mutable int consulted = 0;
};

// The Live page's input band with three strips, all shown by default.
struct Page {
    // The recorder needs the band, so the band has to stay declared before it: members are built
    // in the order of their declaration.
    Page()
        : band(new FieldInputS1M1(nullptr, "FieldInput"))
        , recorder(band.get())
    {
        // The object is named "Input_IN 1" and its channel "IN 1". Visible lists and band buttons
        // use the channel name.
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
            // Reading also sets the counter back to zero, so the next call covers just what
            // happened since this one.
            counts.append(strip->consulted);
            strip->consulted = 0;
        }
        return counts;
    }
    QList<bool> mutes() const
    {
        QList<bool> shown;
        // The qualified call goes past the counting override, so looking at the mutes does not
        // disturb the counts.
        for (CountingInputStrip* strip : strips)
            shown.append(strip->TestInputStrip::isMute());
        return shown;
    }

    std::unique_ptr<FieldInputS1M1> band;
    // Index 0 is IN 1, 1 is IN 2 and 2 is AUX. These are plain pointers that Page does not delete
    // itself.
    QList<CountingInputStrip*> strips;
    TripleRecorder recorder;
};

// Looks at the listed strips alone. The strip whose SOLO was changed is left out by the callers,
// since it may consult its own mute.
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
    // A refresh may ask more than once, so a count above zero is enough.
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
    void loadCountsTheStoredSolos_data();
    void loadCountsTheStoredSolos();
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
    // Going from 0 to 1 starts solo mode, which changes the mute of strips that were not touched,
    // so all three must be refreshed.
    QVERIFY(all(page.consultedSinceLast()));
    QCOMPARE(page.mutes(), (QList<bool> { false, true, true }));
    QCOMPARE(fixture.stored("FieldInput", "SoloState").toInt(), 1);

    page.strips[1]->userSolo(true);
    QCOMPARE(page.band->soloCount(), 2);
    // Solo mode is already on, so going from 1 to 2 leaves the mutes of strips 0 and 2 as they are
    // and they are not asked.
    QVERIFY(none(page.consultedSinceLast(), { 0, 2 }));
    QCOMPARE(fixture.stored("FieldInput", "SoloState").toInt(), 2);

    page.strips[1]->userSolo(false);
    QCOMPARE(page.band->soloCount(), 1);
    QVERIFY(none(page.consultedSinceLast(), { 0, 2 }));

    page.strips[0]->userSolo(false);
    QCOMPARE(page.band->soloCount(), 0);
    // The last SOLO going off ends solo mode, and the strips that were muted by it have to be
    // refreshed.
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

    // Sent as if the strip had asked to be hidden. Its SOLO stays on but no longer counts, so the
    // band goes from 1 to 0 and the two remaining strips are unmuted.
    emit page.strips[0]->attributeChanged("IN 1", "Hide", "1");
    QCOMPARE(page.band->soloCount(), 0);
    QCOMPARE(page.mutes().mid(1), (QList<bool> { false, false }));
    QCOMPARE(fixture.stored("FieldInput", "SoloState").toInt(), 0);
    QCOMPARE(fixture.stored("FieldInput", "Visible").toStringList(), (QStringList { "IN 2", "AUX" }));

    // Showing the strip again counts the SOLO it kept, so solo mode returns without another click
    // on SOLO.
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
    fixture.open(again.observers());
    QCOMPARE(again.band->soloCount(), 2);
    // This recorder is not cleared after opening, because the single report sent during the load
    // is what is being checked.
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
    // The strips are left out so that the band alone creates its group, with its default values.
    fixture.open({ page.band.get() });
    const auto settings = fixture.readBack();
    settings->beginGroup("FieldInput");
    QCOMPARE(settings->childKeys(), (QStringList { "FieldInput", "SoloState", "Visible" }));
    QCOMPARE(settings->value("FieldInput"), QVariant(true));
    QCOMPARE(settings->value("SoloState").toInt(), 0);
    QCOMPARE(settings->value("Visible").toStringList(), (QStringList { "IN 1", "IN 2", "AUX" }));
}

// An edited or foreign file: a stored count that is not the number of SOLOs
// stored on would hold solo mode with no SOLO lit (every strip muted) or
// leave the lit ones without it. The load counts the SOLOs of the shown
// strips; a consistent file loads as it always did.
void TestFieldInputBand::loadCountsTheStoredSolos_data()
{
    QTest::addColumn<QList<int>>("soloed");
    QTest::addColumn<QStringList>("visible");
    // Kept as text so that a row can store something that is not a number.
    QTest::addColumn<QString>("storedCount");
    QTest::addColumn<int>("counted");
    QTest::addColumn<QList<bool>>("mutes");
    const QStringList all { "IN 1", "IN 2", "AUX" };
    QTest::newRow("none, consistent") << QList<int> {} << all << "0" << 0 << QList<bool> { false, false, false };
    QTest::newRow("two, consistent") << QList<int> { 0, 2 } << all << "2" << 2 << QList<bool> { false, true, false };
    QTest::newRow("hidden soloed strip, consistent")
        << QList<int> { 0 } << QStringList { "IN 2", "AUX" } << "0" << 0 << QList<bool> { false, false, false };
    QTest::newRow("count above, none soloed") << QList<int> {} << all << "3" << 0 << QList<bool> { false, false, false };
    QTest::newRow("count above, one soloed")
        << QList<int> { 1 } << all << "2" << 1 << QList<bool> { true, false, true };
    // Strips 0 and 1 are stored soloed but the file says 1. The load counts 2, and AUX is the one
    // strip left muted.
    QTest::newRow("count below") << QList<int> { 0, 1 } << all << "1" << 2 << QList<bool> { false, false, true };
    QTest::newRow("negative") << QList<int> {} << all << "-3" << 0 << QList<bool> { false, false, false };
    QTest::newRow("not a number") << QList<int> { 1 } << all << "loud" << 1 << QList<bool> { true, false, true };
    QTest::newRow("hidden soloed strip counted")
        << QList<int> { 0 } << QStringList { "IN 2", "AUX" } << "1" << 0 << QList<bool> { false, false, false };
}

void TestFieldInputBand::loadCountsTheStoredSolos()
{
    QFETCH(QList<int>, soloed);
    QFETCH(QStringList, visible);
    QFETCH(QString, storedCount);
    QFETCH(int, counted);
    QFETCH(QList<bool>, mutes);
    WorkspaceFixture fixture;
    Page page;
    fixture.open(page.observers());
    for (int index : soloed)
        page.strips[index]->WorkspaceObserver::saveValue("SOLO", true);
    // The qualified call goes straight to the base class, so the values are stored as given and
    // can contradict each other.
    page.band->WorkspaceObserver::saveValue("Visible", visible);
    page.band->WorkspaceObserver::saveValue("SoloState", storedCount);
    // Compared as text: "loud" against "1" is inconsistent and a warning is expected. "2" against
    // 2 is consistent and none is announced.
    const bool consistent = storedCount == QString::number(counted);
    if (!consistent)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^FieldInputS1M1::loadFromWorkspace //FieldInput: stored SoloState \""
                                                + storedCount + "\" is not the " + QString::number(counted)));
    const auto before = fixture.readBack();
    // Listens to the strips, while the page's recorder listens to the band. It is attached after
    // the first opening, so it holds what the reopening sends.
    TripleRecorder sent;
    for (CountingInputStrip* strip : page.strips)
        sent.listen(strip);
    page.recorder.clear();
    fixture.reopen();

    QCOMPARE(page.band->soloCount(), counted);
    QCOMPARE(page.recorder.triples(),
             (QList<AttributeTriple> { { "Input_All", "Save_SoloState", QString::number(counted) } }));
    QCOMPARE(page.mutes(), mutes);
    QStringList mutesSent;
    for (bool mute : mutes)
        mutesSent << (mute ? "1" : "0");
    // A hidden strip sends MUTE on whatever it shows.
    for (int index = 0; index < page.strips.size(); ++index) {
        // With IN 1 hidden and no mutes shown, the expected list goes from 0, 0, 0 to 1, 0, 0.
        if (!visible.contains(page.strips[index]->channelNameDefault()))
            mutesSent[index] = "1";
    }
    QCOMPARE(sent.valuesOf("MUTE"), mutesSent);
    const auto after = fixture.readBack();
    // The corrected number is also written back, so "3" with no SOLO on becomes 0 in the file.
    QCOMPARE(after->value("FieldInput/SoloState").toInt(), counted);
    for (const QString& key : before->allKeys()) {
        // Loading must leave the other keys as they were. SoloState may change just in the rows
        // where the stored count was wrong.
        if (key != "FieldInput/SoloState" || consistent)
            QCOMPARE(after->value(key).toString(), before->value(key).toString());
    }

    // The counted solos go off one by one and solo mode ends with the last.
    for (int index : soloed) {
        // A hidden strip was not counted, so its SOLO is left alone. In those rows the count is
        // already 0.
        if (visible.contains(page.strips[index]->channelNameDefault()))
            page.strips[index]->userSolo(false);
    }
    QCOMPARE(page.band->soloCount(), 0);
    QCOMPARE(page.mutes().mid(1), (QList<bool> { false, false }));
}

void TestFieldInputBand::soloOffWithNoneCountedStaysAtZero()
{
    WorkspaceFixture fixture;
    Page page;
    fixture.open(page.observers());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^FieldInputS1M1::in_widgetList_attributeChanged //"));
    // Reports a SOLO going off although none was counted. The band must warn and stay at 0 instead
    // of reaching -1, in memory and in the file.
    emit page.strips[0]->attributeChanged("Input_IN 1", "Solo", "0");
    QCOMPARE(page.band->soloCount(), 0);
    QCOMPARE(fixture.stored("FieldInput", "SoloState").toInt(), 0);
}

QTEST_MAIN(TestFieldInputBand)
#include "tst_fieldinputband.moc"
