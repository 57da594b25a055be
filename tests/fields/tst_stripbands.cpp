/*
 * Runs the same show, hide and load checks over six kinds of strip band, then layout, scrolling
 * and title checks on chosen kinds. makeKit() turns a kind's name into a Kit: the band, its
 * strips, and the band seen through its core, workspace and settings interfaces, so one test body
 * serves bands of different classes. A test opens the band in a WorkspaceFixture or hands it a
 * visible list, lets a strip report or an entry button of the box act, and compares widgets,
 * records, stored list and emitted triples.
 */
#include "BandTestStrip.h"
#include "strips/SourceStrips.h"
#include "strips/TestInputStrip.h"

#include "effects/EffectBase.h"
#include "fields/FieldEffectS1M1.h"
#include "fields/FieldInputS1M1.h"
#include "fields/FieldLoopbackS1M1.h"
#include "fields/FieldOriginS1M1.h"
#include "fields/FieldOriginS1M2.h"
#include "fields/FieldOutputS1M1.h"
#include "strips/compact/OriginBase.h"
#include "support/TripleRecorder.h"
#include "support/WorkspaceFixture.h"
#include "widgets/controls/ButtonBoxS1M1.h"

#include <QLabel>
#include <QResizeEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Shown names in widget order. Kit::strip() and the strip factories rely on the index: 0 is Strip
// 1, whose object name ends in _1.
const QStringList kNames { "Strip 1", "Strip 2", "Strip 3" };

// One band of a kind with three strips of its base, configured as the page
// builders do; strips 1 and 2 make the default "Visible" list.
struct Kit {
    // Owns the band. The three pointers after it are the same object seen through other base
    // classes, so they stay valid when the Kit is moved and end with the band.
    std::unique_ptr<QWidget> band;
    StripBandCore* core = nullptr;
    WorkspaceObserver* observer = nullptr;
    AppSettingsObserver* settings = nullptr;
    QList<QWidget*> strips;
    // The strips are kept as QWidget, which has no isStripEnabled(); this holds the cast to the
    // strip class the kit was built with.
    std::function<bool(QWidget*)> enabled;

    // The name must be one of kNames: another one gives index -1, which at() does not accept.
    QWidget* strip(const QString& name) const { return strips.at(kNames.indexOf(name)); }
    bool isEnabled(const QString& name) const { return enabled(strip(name)); }
    QList<bool> visibleFlags() const
    {
        QList<bool> flags;
        for (const StripRecord* record : core->records())
            flags.append(record->visible);
        return flags;
    }
    // What a strip's close button sends.
    void report(const QString& name, const QString& attribute, const QString& value = "1") const
    {
        // Emits the strip's signal by name through the meta-object, because a QWidget pointer
        // offers no attributeChanged to call. Object and caller share a thread, so the call is
        // direct and tests can read the result straight after it.
        QMetaObject::invokeMethod(strip(name), "attributeChanged", Q_ARG(QString, name), Q_ARG(QString, attribute),
                                  Q_ARG(QString, value));
    }
};

template <class Strip>
std::function<bool(QWidget*)> enabledOf()
{
    // The cast result is used unchecked, so Strip has to be the class that makeStrip creates, or
    // one of its bases.
    return [](QWidget* strip) { return dynamic_cast<Strip*>(strip)->isStripEnabled(); };
}

template <class Band, class Strip>
Kit makeKit(const QString& group, bool hiding, const std::function<Strip*(int)>& makeStrip)
{
    Kit kit;
    auto* band = new Band(nullptr, QString());
    kit.band.reset(band);
    kit.core = band;
    kit.observer = band;
    kit.settings = band;
    kit.enabled = enabledOf<Strip>();
    for (int i = 0; i < kNames.size(); ++i)
        kit.strips.append(makeStrip(i));
    // mid(0, 2) makes strips 1 and 2 the default list, which leaves Strip 3 for the box to offer
    // when hiding is on.
    band->setName(group)
        .setAdditionPercents(90, 25)
        .setBorderVisible(false)
        .setAdditionVisible(hiding)
        .setFont(QFont())
        .setWidgetList(kit.strips)
        .setVisibleListDefault(kit.strips.mid(0, 2));
    band->resize(800, 300);
    return kit;
}

template <class Base>
std::function<BandTestStrip<Base>*(int)> testStrips(const QString& prefix)
{
    // prefix is captured by value, so the returned function does not depend on the caller's
    // string. Index 0 with Effect_ gives the object name Effect_1 and the shown name Strip 1.
    return [prefix](int i) { return new BandTestStrip<Base>(prefix + QString::number(i + 1), kNames[i]); };
}

// Picks band class, strip class and group by kind. A word that matches no branch falls through to
// the output band, so a misspelt kind would not fail here but test the output band a second time.
Kit makeKit(const QString& kind, bool hiding)
{
    if (kind == "effect")
        return makeKit<FieldEffectS1M1, BandTestStrip<EffectBase>>("FieldEffect", hiding,
                                                                   testStrips<EffectBase>("Effect_"));
    if (kind == "mobile origin")
        return makeKit<FieldOriginS1M2, BandTestStrip<OriginBase>>("FieldInput", hiding,
                                                                   testStrips<OriginBase>("Input_"));
    if (kind == "easy origin")
        return makeKit<FieldOriginS1M1, BandTestStrip<OriginBase>>("FieldTop", hiding,
                                                                   testStrips<OriginBase>("Mixer_"));
    if (kind == "input") {
        return makeKit<FieldInputS1M1, TestInputStrip>("FieldInput", hiding, [](int i) {
            auto* strip = new TestInputStrip(nullptr, "Input_" + QString::number(i + 1));
            strip->setChannelNameDefault(kNames[i]);
            return strip;
        });
    }
    if (kind == "loopback") {
        return makeKit<FieldLoopbackS1M1, LoopbackS1M1>("FieldLoopback", hiding, [](int i) {
            auto* strip = new LoopbackS1M1(nullptr, "Loopback_" + QString::number(i + 1));
            SourceStrips::configureLoopback(*strip, kNames[i]);
            return strip;
        });
    }
    return makeKit<FieldOutputS1M1, OutputS1M1>("FieldOutput", hiding, [](int i) {
        auto* strip = new OutputS1M1(nullptr, "Output_" + QString::number(i + 1));
        SourceStrips::configureHeadphones(*strip);
        // Set after configureHeadphones(), so the name from kNames stands whatever default that
        // call gives.
        strip->setChannelNameDefault(kNames[i]);
        return strip;
    });
}

const QStringList kKinds { "effect", "input", "loopback", "output", "mobile origin", "easy origin" };

void addKinds()
{
    QTest::addColumn<QString>("kind");
    for (const QString& kind : kKinds)
        QTest::newRow(qPrintable(kind)) << kind;
}

// The sizes a widget's resize events bring.
class ResizeRecorder : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            sizes.append(static_cast<QResizeEvent*>(event)->size());
        // Returning false lets the event go on to the widget, so recording does not disturb its
        // layout.
        return false;
    }
    QList<QSize> sizes;
};

// The base's own reports, which only the band's workspace side hears.
void recordBase(StripBandCore* core, QObject* context, QList<AttributeTriple>* into)
{
    // The member pointer picks the signal declared in StripBandCore. A connection by signature
    // text, as in connectionBySignatureHearsOnlyTheBand, is looked up from the most derived class
    // first and so gets the band's own signal instead.
    QObject::connect(core, &StripBandCore::attributeChanged, context,
                     [into](QString name, QString attribute, QString value) {
                         into->append({ name, attribute, value });
                     });
}

} // namespace

class TestStripBands : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs a slot ending in _data first and then repeats the test of the same name for its
    // rows, here one per kind.
    void newGroupGetsMarkerAndDefaultList_data() { addKinds(); }
    void newGroupGetsMarkerAndDefaultList();
    void hidingOffShowsEveryStrip_data() { addKinds(); }
    void hidingOffShowsEveryStrip();
    void hideThenShow_data() { addKinds(); }
    void hideThenShow();
    void namesOfNoStripChangeNothing_data() { addKinds(); }
    void namesOfNoStripChangeNothing();
    void otherStripReportsChangeNothing_data() { addKinds(); }
    void otherStripReportsChangeNothing();
    void connectionBySignatureHearsOnlyTheBand_data();
    void connectionBySignatureHearsOnlyTheBand();
    void rowGeometryFollowsTheBand();
    void resizeReportRelaysOut();
    void stripShownAgainIsLaidOutOnce();
    void visibleListsInTurn_data();
    void visibleListsInTurn();
    void easyBandFillsItsHeight();
    void scrollingMovesTheBorder();
    void titles_data();
    void titles();
    void mobileTitleTableIsOnlyRead();
};

void TestStripBands::newGroupGetsMarkerAndDefaultList()
{
    QFETCH(QString, kind);
    WorkspaceFixture fixture;
    Kit kit = makeKit(kind, true);
    fixture.open({ kit.observer });

    const QString group = kit.observer->groupName();
    // The group's marker is a key that bears the group's own name, true once the group has been
    // set up.
    QCOMPARE(fixture.stored(group, group), QVariant(true));
    QCOMPARE(fixture.stored(group, "Visible").toStringList(), kNames.mid(0, 2));
    QCOMPARE(kit.visibleFlags(), (QList<bool> { true, true, false }));
    QVERIFY(kit.isEnabled("Strip 1"));
    QVERIFY(kit.isEnabled("Strip 2"));
    QVERIFY(!kit.isEnabled("Strip 3"));
    // isHidden() rather than isVisible(): the band is not shown in this test, so isVisible() would
    // be false for the strips in the row as well.
    QVERIFY(kit.strip("Strip 3")->isHidden());
    QCOMPARE(kit.core->buttonBox()->availableCount(), 1);
}

void TestStripBands::hidingOffShowsEveryStrip()
{
    QFETCH(QString, kind);
    WorkspaceFixture fixture;
    {
        // The inner scope destroys the first band before the next one is opened on the same stored
        // data.
        Kit first = makeKit(kind, true);
        fixture.open({ first.observer });
        first.report("Strip 2", "Hide");
    }
    // This kit is built for its group name alone and is gone at the end of the statement; the name
    // is kept as a copy.
    const QString group = makeKit(kind, true).observer->groupName();
    QCOMPARE(fixture.stored(group, "Visible").toStringList(), QStringList { "Strip 1" });

    Kit kit = makeKit(kind, false);
    fixture.open({ kit.observer });
    QCOMPARE(kit.visibleFlags(), (QList<bool> { true, true, true }));
    for (const QString& name : kNames)
        QVERIFY2(kit.isEnabled(name), qPrintable(name));
    QCOMPARE(kit.core->buttonBox()->availableCount(), 0);
    // Showing the strips must not rewrite the list, which still holds what was stored while hiding
    // was on.
    QCOMPARE(fixture.stored(group, "Visible").toStringList(), QStringList { "Strip 1" });
}

void TestStripBands::hideThenShow()
{
    QFETCH(QString, kind);
    WorkspaceFixture fixture;
    Kit kit = makeKit(kind, true);
    fixture.open({ kit.observer });
    kit.core->buttonBox()->entryButton("Strip 3")->click();
    const QString group = kit.observer->groupName();
    QCOMPARE(fixture.stored(group, "Visible").toStringList(), kNames);
    // The box is there only while it offers a strip (it would lie beyond the row).
    QVERIFY(kit.core->buttonBox()->isHidden());
    const QRect firstPlace = kit.strip("Strip 1")->geometry();
    QList<AttributeTriple> base;
    // Connected after the click on Strip 3, so base holds the reports of the steps below and
    // nothing earlier.
    recordBase(kit.core, this, &base);

    kit.report("Strip 1", "Hide");
    QCOMPARE(base, (QList<AttributeTriple> { { "Strip 1", "Visible", "0" } }));
    QVERIFY(kit.strip("Strip 1")->isHidden());
    QVERIFY(!kit.isEnabled("Strip 1"));
    QCOMPARE(kit.core->buttonBox()->availableCount(), 1);
    QVERIFY(!kit.core->buttonBox()->isHidden());
    // The row closes up: Strip 2 takes the x that Strip 1 had.
    QCOMPARE(kit.strip("Strip 2")->x(), firstPlace.x());
    QCOMPARE(fixture.stored(group, "Visible").toStringList(), (QStringList { "Strip 2", "Strip 3" }));

    base.clear();
    kit.core->buttonBox()->entryButton("Strip 1")->click();
    QCOMPARE(base, (QList<AttributeTriple> { { "Strip 1", "Visible", "1" } }));
    QVERIFY(!kit.strip("Strip 1")->isHidden());
    QVERIFY(kit.isEnabled("Strip 1"));
    // The place in the row comes from the widget list, so Strip 1 is first again although the
    // stored list now ends with it.
    QCOMPARE(kit.strip("Strip 1")->geometry(), firstPlace);
    QVERIFY(kit.strip("Strip 2")->x() > firstPlace.x());
    QCOMPARE(kit.core->buttonBox()->availableCount(), 0);
    QVERIFY(kit.core->buttonBox()->isHidden());
    QCOMPARE(fixture.stored(group, "Visible").toStringList(), (QStringList { "Strip 2", "Strip 3", "Strip 1" }));
}

void TestStripBands::namesOfNoStripChangeNothing()
{
    QFETCH(QString, kind);
    WorkspaceFixture fixture;
    Kit kit = makeKit(kind, true);
    fixture.open({ kit.observer });
    QList<AttributeTriple> base;
    recordBase(kit.core, this, &base);
    const QString group = kit.observer->groupName();

    // Strip 1 sends the signal but names a strip that does not exist. Strip 1 must stay visible,
    // so the band goes by the name in the report and not by the sender.
    QMetaObject::invokeMethod(kit.strip("Strip 1"), "attributeChanged", Q_ARG(QString, "Strip 9"),
                              Q_ARG(QString, "Hide"), Q_ARG(QString, "1"));
    kit.core->in_mWidgetAddition_attributeChanged("Strip 9", "", "");
    // The object name is not the band's name for a strip.
    kit.core->in_mWidgetAddition_attributeChanged(kit.strip("Strip 3")->objectName(), "", "");

    QVERIFY(base.isEmpty());
    QCOMPARE(kit.visibleFlags(), (QList<bool> { true, true, false }));
    QCOMPARE(kit.core->buttonBox()->availableCount(), 1);
    QCOMPARE(fixture.stored(group, "Visible").toStringList(), kNames.mid(0, 2));
}

void TestStripBands::otherStripReportsChangeNothing()
{
    QFETCH(QString, kind);
    WorkspaceFixture fixture;
    Kit kit = makeKit(kind, true);
    fixture.open({ kit.observer });
    QList<AttributeTriple> base;
    recordBase(kit.core, this, &base);
    const QRect before = kit.strip("Strip 2")->geometry();

    // Visible with 0 is what the band itself reports for a hidden strip; coming from a strip it
    // must not hide anything.
    for (const char* attribute : { "GAIN", "MUTE", "Visible", "Show" })
        kit.report("Strip 1", attribute, "0");

    QVERIFY(base.isEmpty());
    QCOMPARE(kit.visibleFlags(), (QList<bool> { true, true, false }));
    QCOMPARE(kit.strip("Strip 2")->geometry(), before);
    QVERIFY(kit.isEnabled("Strip 1"));
}

void TestStripBands::connectionBySignatureHearsOnlyTheBand_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QList<AttributeTriple>>("heard");
    for (const QString& kind : kKinds) {
        QList<AttributeTriple> heard;
        // The input band is the one kind expected to report here: a single solo count, although
        // the test makes a load, a hide and a show.
        if (kind == "input")
            heard = { { "Input_All", "Save_SoloState", "0" } };
        QTest::newRow(qPrintable(kind)) << kind << heard;
    }
}

// As the page builders connect a band to the device object: by signature.
// A load, a hide and a show reach the slot only as the input band's count.
void TestStripBands::connectionBySignatureHearsOnlyTheBand()
{
    QFETCH(QString, kind);
    QFETCH(QList<AttributeTriple>, heard);
    WorkspaceFixture fixture;
    Kit kit = makeKit(kind, true);
    TripleRecorder device;
    // A signature given as text is checked at run time, not by the compiler, so QVERIFY catches a
    // band whose signal no longer has this form.
    QVERIFY(QObject::connect(kit.band.get(), SIGNAL(attributeChanged(QString, QString, QString)), &device,
                             SLOT(record(QString, QString, QString)), Qt::UniqueConnection));
    fixture.open({ kit.observer });
    kit.report("Strip 2", "Hide");
    kit.core->buttonBox()->entryButton("Strip 2")->click();
    QCOMPARE(device.triples(), heard);
}

void TestStripBands::rowGeometryFollowsTheBand()
{
    Kit kit = makeKit("effect", false);
    // No workspace is opened: the list goes straight to the band, and the language below gives the
    // title label a text and so a width.
    kit.core->setVisibleList(kNames);
    kit.settings->settingsChanged("", "Language", "English");

    QCOMPARE(kit.core->titleRect(), QRect(0, 0, 800, 15));
    QCOMPARE(kit.core->titleLabel()->geometry().topLeft(), QPoint(7, 0));
    QCOMPARE(kit.core->titleLabel()->height(), 15);
    QCOMPARE(kit.core->scrollArea()->geometry(), QRect(0, 15, 800, 285));
    QCOMPARE(kit.strips[0]->geometry(), QRect(5, 1, 82, 276));
    QCOMPARE(kit.strips[1]->geometry(), QRect(90, 1, 82, 276));
    QCOMPARE(kit.strips[2]->geometry(), QRect(175, 1, 82, 276));
    QCOMPARE(kit.core->buttonBox()->x(), 265);
    QCOMPARE(kit.core->rowWidget()->width(), 262);
    // The label's width depends on the font, so the expected border and minimum width are built
    // from the measured value.
    const int labelWidth = kit.core->titleLabel()->width();
    QVERIFY(labelWidth > 0);
    // The border follows the row or the title label, whichever reaches further, less 1.6 times a
    // hundredth of the 285 high scroll area. With the row the wider one, 262 - 4.56 gives 257.
    QCOMPARE(kit.core->borderRect(), QRect(2, 13, int(float(qMax(262, 7 + labelWidth)) - 1.6f * 2.85f), 282));
    QCOMPARE(kit.core->minimumWidth(), 2 * labelWidth + 7);
    QVERIFY(kit.core->scrollArea()->horizontalScrollBar()->styleSheet().contains("height: 5.6px;"));
}

void TestStripBands::resizeReportRelaysOut()
{
    Kit kit = makeKit("effect", false);
    kit.core->setVisibleList(kNames);
    kit.strips[0]->setMinimumSize(120, 200);
    // The report makes the band place the strips by the new minimum: 276 * 120 / 200 gives a width
    // of 165, and the next strip moves to 173.
    kit.report("Strip 1", "Resize", "");
    QCOMPARE(kit.strips[0]->geometry(), QRect(5, 1, 165, 276));
    QCOMPARE(kit.strips[1]->x(), 5 + 165 + 3);
}

// A strip shown again by a visible list gets one resize, to its place in the
// row: a resize to the size it had while hidden would make it lay out (and
// set its corner sheets) twice.
void TestStripBands::stripShownAgainIsLaidOutOnce()
{
    Kit kit = makeKit("input", true);
    kit.core->setVisibleList(kNames);
    kit.band->show();
    // Waits until the window is on screen, so the resize events of the first show are over before
    // recording starts. In an unshown window Qt would hold the strip's resize event back.
    QVERIFY(QTest::qWaitForWindowExposed(kit.band.get()));
    const QRect place = kit.strip("Strip 3")->geometry();
    kit.core->setVisibleList({ "Strip 1", "Strip 2" });
    // Half the size while hidden, so a needless resize to this size would show up as an extra
    // entry ahead of the right one.
    kit.strip("Strip 3")->resize(place.width() / 2, place.height() / 2);

    ResizeRecorder sizes;
    kit.strip("Strip 3")->installEventFilter(&sizes);
    kit.core->setVisibleList(kNames);
    QCOMPARE(sizes.sizes, QList<QSize> { place.size() });
    QCOMPARE(kit.strip("Strip 3")->geometry(), place);
}

// Workspace loads hand the same list over again; the band must still follow
// every change, and a new widget list starts over.
void TestStripBands::visibleListsInTurn_data()
{
    QTest::addColumn<QList<QStringList>>("lists");
    QTest::addColumn<bool>("newWidgetListBeforeLast");
    // Expected x per strip, with -1 for one that is not shown. In the row that ends with Strip 2
    // alone, that strip moves up to 5 and the box offers the other 2.
    QTest::addColumn<QList<int>>("stripX");
    QTest::addColumn<int>("offered");
    const QStringList all = kNames;
    const QStringList second { "Strip 2" };
    QTest::newRow("same list twice") << QList<QStringList> { all, all } << false << QList<int> { 5, 90, 175 } << 0;
    QTest::newRow("one strip, then all") << QList<QStringList> { second, all } << false << QList<int> { 5, 90, 175 }
                                         << 0;
    QTest::newRow("all, then one strip") << QList<QStringList> { all, second } << false << QList<int> { -1, 5, -1 }
                                         << 2;
    QTest::newRow("none after new widgets") << QList<QStringList> { all, {} } << true << QList<int> { -1, -1, -1 }
                                            << 3;
    QTest::newRow("same list after new widgets") << QList<QStringList> { all, all } << true
                                                 << QList<int> { 5, 90, 175 } << 0;
}

void TestStripBands::visibleListsInTurn()
{
    QFETCH(QList<QStringList>, lists);
    QFETCH(bool, newWidgetListBeforeLast);
    QFETCH(QList<int>, stripX);
    QFETCH(int, offered);
    Kit kit = makeKit("effect", true);
    for (int turn = 0; turn < lists.size(); ++turn) {
        // The same widgets are set again just before the last turn. The last list must then be
        // applied in full, even when it equals the one before it.
        if (newWidgetListBeforeLast && turn == lists.size() - 1)
            kit.core->setWidgetList(kit.strips);
        kit.core->setVisibleList(lists.at(turn));
    }
    QList<int> shownX;
    // isVisibleTo() asks whether the strip would show if the band did, which works although the
    // band itself stays unshown.
    for (QWidget* strip : std::as_const(kit.strips))
        shownX.append(strip->isVisibleTo(kit.band.get()) ? strip->x() : -1);
    QCOMPARE(shownX, stripX);
    QCOMPARE(kit.core->buttonBox()->availableCount(), offered);
}

void TestStripBands::easyBandFillsItsHeight()
{
    FieldOriginS1M1 band(nullptr, "FieldTop");
    auto* first = new BandTestStrip<OriginBase>("Mixer_1", "Strip 1", { 50, 150 });
    auto* second = new BandTestStrip<OriginBase>("Mixer_2", "Strip 2", { 50, 150 });
    band.resize(600, 200);
    // Strips of minimum 50 x 150 in a 200 high band without a title come out 193 high and 193 * 50
    // / 150 = 64 wide, so the second starts at 4 + 64 + 2 = 70.
    band.setAdditionVisible(false).setWidgetList({ first, second }).setVisibleList({ "Strip 1", "Strip 2" });
    QCOMPARE(band.scrollArea()->geometry(), QRect(0, 0, 600, 200));
    QCOMPARE(first->geometry(), QRect(4, 1, 64, 193));
    QCOMPARE(second->geometry(), QRect(70, 1, 64, 193));
    QCOMPARE(band.rowWidget()->width(), 138);
    QCOMPARE(band.borderRect(), QRect(2, -1, 134, 197));
    QCOMPARE(band.minimumWidth(), 200);
    QVERIFY(band.titleLabel() == nullptr);
}

void TestStripBands::scrollingMovesTheBorder()
{
    Kit kit = makeKit("effect", false);
    kit.core->setBorderVisible(true);
    kit.core->setVisibleList(kNames);
    // 200 is narrower than the row of 262, which leaves room to scroll by 40. The scroll range may
    // be set only while events are handled, so QTRY_VERIFY below waits for it.
    kit.core->resize(200, 300);
    kit.band->show();
    QScrollBar* bar = kit.core->scrollArea()->horizontalScrollBar();
    QTRY_VERIFY(bar->maximum() >= 40);
    const QRect border = kit.core->borderRect();
    QCOMPARE(kit.core->paintedBorderRect(), border);
    bar->setValue(40);
    QCOMPARE(kit.core->scrollPosition(), 40);
    // The painted border is the row's border moved left by the scroll position, so a left edge at
    // 2 goes to -38.
    QCOMPARE(kit.core->paintedBorderRect(), border.translated(-40, 0));
}

void TestStripBands::titles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    const QList<std::tuple<QString, QString, QString>> table {
        { "effect", "FX", "效果" },
        { "input", "Input", "输入" },
        { "loopback", "Loopback", "内录" },
        { "output", "Output", "输出" },
    };
    for (const auto& [kind, english, chinese] : table) {
        QTest::newRow(qPrintable(kind + " English")) << kind << "English" << english;
        QTest::newRow(qPrintable(kind + " Chinese")) << kind << "Chinese" << chinese;
        QTest::newRow(qPrintable(kind + " other word")) << kind << "German" << english;
    }
    QTest::newRow("mobile origin Chinese") << "mobile origin" << "Chinese" << "输入";
    QTest::newRow("mobile origin English") << "mobile origin" << "English" << "Input";
    QTest::newRow("mobile origin without entry") << "mobile origin" << "German" << "";
    QTest::newRow("easy origin") << "easy origin" << "Chinese" << "";
}

// English first; then the language of the row. A word the band does not know
// keeps the title it has, except on the Mobile band, whose table decides.
void TestStripBands::titles()
{
    QFETCH(QString, kind);
    QFETCH(QString, language);
    QFETCH(QString, title);
    Kit kit = makeKit(kind, false);
    // The mobile band takes its titles from a table given from outside, so the table is set before
    // the first language change.
    if (auto* mobile = dynamic_cast<FieldOriginS1M2*>(kit.band.get())) {
        mobile->setTranslation({ { "English", { { "FieldTitle", "Input" } } },
                                 { "Chinese", { { "FieldTitle", "输入" } } } });
    }
    kit.settings->settingsChanged(kit.core->objectName(), "Language", "English");
    const int minimumWidth = kit.core->minimumWidth();
    kit.settings->settingsChanged(kit.core->objectName(), "Language", language);
    QCOMPARE(kit.core->title(), title);
    // This band has no title label, so a change of language has nothing to widen.
    if (kind == "easy origin")
        QCOMPARE(kit.core->minimumWidth(), minimumWidth);
    kit.settings->settingsChanged(kit.core->objectName(), "ScaleFactor", "2");
    QCOMPARE(kit.core->title(), title);
}

void TestStripBands::mobileTitleTableIsOnlyRead()
{
    FieldOriginS1M2 band(nullptr, "FieldOutput");
    band.setTranslation({ { "English", { { "FieldTitle", "Output" } } }, { "Chinese", { { "FieldTitle", "输出" } } } });
    band.settingsChanged("", "Language", "Chinese");
    QCOMPARE(band.title(), QString("输出"));
    // A language the table lacks gives an empty title and must not be added: a lookup that inserts
    // missing keys would leave three entries.
    band.settingsChanged("", "Language", "Japanese");
    QCOMPARE(band.title(), QString());
    QCOMPARE(band.translation().size(), 2);
    QVERIFY(!band.translation().contains("Japanese"));
}

QTEST_MAIN(TestStripBands)
#include "tst_stripbands.moc"
