/*
 * Tests a band of four mixer strips that share one current mix, against a workspace that can be
 * reopened. LiveBand builds the band and its strips, open() registers them with the workspace
 * fixture and so starts the load, and choose() or a strip's close button then acts as the user
 * would. Results are read from three sides: the band's mix model, the stored keys, and the triples
 * that band and strips send out. Visible lists and solo counts are kept per mix, so several tests
 * switch away and back to see that the other mix kept its own.
 */
#include "../strips/mixer/MixerStrips.h"

#include "fields/FieldMixerS1M1.h"
#include "strips/StripCloseButton.h"
#include "strips/mixer/MixerS1M2.h"
#include "strips/mixer/MixerS1M3.h"
#include "support/Screenshot.h"
#include "support/TripleRecorder.h"
#include "support/WorkspaceFixture.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace MixerStrips;

namespace {

// The Live page's mixes as its builder gives them: one colour for all states.
QList<FieldMixerBase1::MixInfo> liveMixes()
{
    const QList<QPair<QString, QString>> colours { { "MixA", "#43CF7C" }, { "MixB", "#00AAFF" }, { "MixC", "#FFEB3B" },
                                                   { "MixD", "#FF4C00" }, { "MixE", "#C267E6" } };
    QList<FieldMixerBase1::MixInfo> mixes;
    // The last letter of the object name makes the label, so MixA shows as Mix A. The two are not
    // interchangeable: stored keys and choose() take MixA, while getMixColor() takes Mix A.
    for (const auto& [name, colour] : colours)
        mixes.append({ name, "Mix " + name.right(1), QColor(colour), QColor(colour), QColor(colour) });
    return mixes;
}

// Three mixes whose states each have their own colour.
QList<FieldMixerBase1::MixInfo> markedMixes()
{
    QList<FieldMixerBase1::MixInfo> mixes;
    // The colours stand in the order plain, hovered, selected. With liveMixes() a wrong state
    // would go unseen, because its three colours are equal.
    for (const QString name : { "MixA", "MixB", "MixC" })
        mixes.append({ name, "Mix " + name.right(1), QColor("#101010"), QColor("#202020"), QColor("#303030") });
    return mixes;
}

// A Live strip that counts the mix switches it is asked for.
class CountingMixer : public MixerS1M2
{
public:
    using MixerS1M2::MixerS1M2;
    // Notes the call and then forwards it, so the strip still switches as a plain MixerS1M2 would
    // while the test can count the calls.
    void selectMix(const QString& mix) override
    {
        switches.append(mix);
        MixerS1M2::selectMix(mix);
    }
    QStringList switches;
};

// The band as the Live page builder makes it: IN, AUX, OTG IN and FX, every
// strip shown in every mix by default, the band registered ahead of them.
struct LiveBand
{
    // The strips are created without a parent and given to the band by setWidgetList. The
    // constructor stops short of loading, so a test can attach a recorder or change a setting
    // before it calls open(). With hiding false the strips cannot be closed, and a stored visible
    // list has no effect on what is shown.
    explicit LiveBand(bool hiding = true, const QList<FieldMixerBase1::MixInfo>& mixes = liveMixes())
    {
        band.setName("FieldMixer");
        band.setMixList(mixes);
        band.setAdditionPercents(90, 25);
        band.setBorderVisible(false);
        band.setAdditionVisible(hiding);
        band.setFont(GlobalFont::instance().getFont());
        const QList<QPair<QString, QString>> names { { "Mixer_AUX", "AUX" }, { "Mixer_OTGIN", "OTG IN" },
                                                     { "Mixer_FX", "FX" } };
        in = new MixerS1M3(nullptr, "Mixer_IN12");
        configureForBand(*in, "Mixer_IN12", "IN");
        strips.append(in);
        for (const auto& [name, display] : names) {
            auto* strip = new CountingMixer(nullptr, name);
            configureForBand(*strip, name, display);
            mixers.append(strip);
            strips.append(strip);
        }
        band.setWidgetList(strips);
        for (const FieldMixerBase1::MixInfo& mix : mixes)
            band.setVisibleListDefault(mix.objectName, strips);
        band.resize(900, 400);
    }

    // name is the object name and workspace group, as in Mixer_FX; display is the name that
    // visible lists, stripName() and mixer() go by.
    template <class Strip>
    void configureForBand(Strip& strip, const QString& name, const QString& display)
    {
        strip.setName(name);
        strip.setStripName(display);
        strip.setSaveNotify(false);
        strip.setFont(GlobalFont::instance().getFont());
        strip.setChannelNameEditable(false);
    }

    void open()
    {
        QList<WorkspaceObserver*> observers { &band };
        for (MixerBase* strip : strips)
            observers.append(dynamic_cast<WorkspaceObserver*>(strip));
        workspace.open(observers);
    }

    // Finds a strip by its shown name. IN is not a CountingMixer and gives nullptr; it is reached
    // through the in member instead. Callers use the result unchecked, so they must pass AUX, OTG
    // IN or FX.
    CountingMixer* mixer(const QString& display) const
    {
        for (CountingMixer* strip : mixers) {
            if (strip->stripName() == display)
                return strip;
        }
        return nullptr;
    }

    // A click on a mix label as the user gives it.
    void choose(const QString& mix)
    {
        QTest::mouseClick(band.mixLabel(mix), Qt::LeftButton);
    }

    QVariant stored(const QString& key) const { return workspace.stored("FieldMixer", key); }

    // Declared before the band, so the band is destroyed first and the fixture outlives it.
    WorkspaceFixture workspace;
    FieldMixerS1M1 band;
    MixerS1M3* in = nullptr;
    QList<CountingMixer*> mixers;
    QList<MixerBase*> strips;
};

// The colour the label's text is drawn in.
QString styleColour(QLabel* label)
{
    // Style sheet colours reach the palette when the widget is polished, which Qt otherwise leaves
    // until the first show. The bands in the colour tests stay unshown, so without this call the
    // palette could still hold the default colour.
    label->ensurePolished();
    return label->palette().color(label->foregroundRole()).name();
}

const QStringList kBandStrips { "IN", "AUX", "OTG IN", "FX" };

} // namespace

// The mixer band: mix labels, mix switching, per-mix visible lists and solo
// counts in the workspace, and the mix model its strips follow.
class TestFieldMixer : public QObject
{
    Q_OBJECT

private slots:
    void aNewWorkspaceGetsTheDefaults()
    {
        LiveBand live;
        // The recorder must exist before open(), because the load itself sends the reports checked
        // below.
        TripleRecorder recorder(&live.band);
        live.open();
        QCOMPARE(live.stored("FieldMixer").toBool(), true);
        QCOMPARE(live.stored("Mixer").toString(), QString("MixA"));
        for (const QString& mix : kLiveMixes) {
            QCOMPARE(live.stored(mix + "_Visible").toStringList(), kBandStrips);
            QCOMPARE(live.stored(mix + "_SoloState").toInt(), 0);
        }
        QCOMPARE(live.band.mixModel().currentMix, QString("MixA"));
        QCOMPARE(live.band.mixModel().soloCount, 0);
        // Names are joined with a pipe at both ends as well, so |IN| cannot match inside |OTG IN|.
        QCOMPARE(live.band.mixModel().shownStrips.value("MixE"), QString("|IN|AUX|OTG IN|FX|"));
        QCOMPARE(live.band.selectedLabel(), live.band.mixLabel("MixA"));
        // The whole list is compared, so the order counts: the current mix first, then one solo
        // count per mix, and no further report. They go out under Mixer_All, not under the band's
        // own name.
        QStringList expected { "Save_Mixer MixA" };
        for (const QString& mix : kLiveMixes)
            expected << "Save_" + mix + "_SoloState 0";
        QStringList reported;
        for (const AttributeTriple& triple : recorder.triples()) {
            QCOMPARE(triple.objectName, QString("Mixer_All"));
            reported << triple.attribute + ' ' + triple.value;
        }
        QCOMPARE(reported, expected);
        for (MixerBase* strip : live.strips) {
            QVERIFY(strip->isStripEnabled());
            QVERIFY(strip->isVisibleTo(&live.band));
        }
    }

    void hidingAStripInOneMixChangesOnlyThatMixsList()
    {
        LiveBand live;
        live.open();
        live.choose("MixB");
        QCOMPARE(live.band.mixModel().currentMix, QString("MixB"));
        CountingMixer* aux = live.mixer("AUX");
        // Attached after the switch to MixB, so the zeros found below come from the hide and not
        // from loading or switching.
        TripleRecorder recorder(aux);
        aux->closeButton()->button()->click();
        QCOMPARE(live.stored("MixB_Visible").toStringList(), (QStringList { "IN", "OTG IN", "FX" }));
        QCOMPARE(live.stored("MixA_Visible").toStringList(), kBandStrips);
        QVERIFY(!aux->isStripEnabled());
        QVERIFY(!aux->isVisibleTo(&live.band));
        // A hidden strip must also fall silent: one 0 goes out on both gain attributes of the mix
        // it was hidden in.
        QCOMPARE(recorder.valuesOf("MixB_GainMLCL"), QStringList { "0" });
        QCOMPARE(recorder.valuesOf("MixB_GainMRCR"), QStringList { "0" });

        live.choose("MixA");
        QVERIFY(aux->isStripEnabled());
        QVERIFY(aux->isVisibleTo(&live.band));
        live.choose("MixB");
        QVERIFY(!aux->isStripEnabled());
        live.band.in_mWidgetAddition_attributeChanged("AUX", "", "");
        QVERIFY(aux->isStripEnabled());
        // A strip shown again is appended, so AUX moves from second place to the end of MixB's
        // stored list.
        QCOMPARE(live.stored("MixB_Visible").toStringList(), (QStringList { "IN", "OTG IN", "FX", "AUX" }));
        QCOMPARE(live.stored("MixA_Visible").toStringList(), kBandStrips);
    }

    void switchingMixesLoadsThatMixsSolos()
    {
        LiveBand live;
        live.open();
        CountingMixer* aux = live.mixer("AUX");
        CountingMixer* fx = live.mixer("FX");
        TripleRecorder recorder(&live.band);
        press(aux, "SOLO", true);
        QCOMPARE(live.band.mixModel().soloCount, 1);
        QCOMPARE(live.stored("MixA_SoloState").toInt(), 1);
        QVERIFY(isPressed(fx, "MUTE"));
        QVERIFY(isPressed(live.in, "MUTE"));
        // The mute that solo mode brings shows on the button but is not written as the strip's own
        // MUTE, so the user's setting survives solo mode.
        QCOMPARE(live.workspace.stored("Mixer_FX", "MixA_MUTE").toBool(), false);

        live.choose("MixB");
        QCOMPARE(live.stored("Mixer").toString(), QString("MixB"));
        // MixB has no SOLO stored, so its count of 0 lifts the mutes although MixA's count is
        // still 1.
        QCOMPARE(live.band.mixModel().soloCount, 0);
        QVERIFY(!isPressed(aux, "SOLO"));
        QVERIFY(!isPressed(fx, "MUTE"));
        QVERIFY(!isPressed(live.in, "MUTE"));
        for (CountingMixer* strip : live.mixers)
            QCOMPARE(strip->switches, QStringList { "MixB" });
        QCOMPARE(recorder.triples().last(), (AttributeTriple { "Mixer_All", "Save_Mixer", "MixB" }));

        live.choose("MixA");
        QCOMPARE(live.band.mixModel().soloCount, 1);
        QVERIFY(isPressed(aux, "SOLO"));
        QVERIFY(isPressed(fx, "MUTE"));
        // The selected label again changes nothing.
        live.choose("MixA");
        QCOMPARE(aux->switches, (QStringList { "MixB", "MixA" }));
    }

    void aLoadMovesTheMarkingToTheStoredMix()
    {
        LiveBand live(true, markedMixes());
        live.open();
        live.choose("MixC");
        QCOMPARE(styleColour(live.band.mixLabel("MixC")), QString("#303030"));
        // Changes the stored mix without a click, so that the reopen loads a mix other than the
        // marked one.
        live.band.WorkspaceObserver::saveValue("Mixer", "MixB");
        live.workspace.reopen();
        QCOMPARE(live.band.selectedLabel(), live.band.mixLabel("MixB"));
        QCOMPARE(styleColour(live.band.mixLabel("MixB")), QString("#303030"));
        QCOMPARE(styleColour(live.band.mixLabel("MixC")), QString("#101010"));
        QCOMPARE(live.band.mixModel().currentMix, QString("MixB"));
    }

    void aStoredMixerThatNamesNoMixTakesTheFirst()
    {
        LiveBand live;
        live.open();
        live.band.WorkspaceObserver::saveValue("Mixer", "MixZ");
        // Must be set before reopen(), where the warning is written. QtTest fails a test whose
        // announced message does not come, so this also checks that the warning is given.
        QTest::ignoreMessage(QtWarningMsg,
                             "FieldMixerS1M1::storedCurrentMix //FieldMixer: stored Mixer \"MixZ\" names no mix, taking MixA");
        TripleRecorder recorder(live.mixer("FX"));
        live.workspace.reopen();
        QCOMPARE(live.band.mixModel().currentMix, QString("MixA"));
        QCOMPARE(live.stored("Mixer").toString(), QString("MixA"));
        QCOMPARE(live.band.selectedLabel(), live.band.mixLabel("MixA"));
        // The strip must have loaded under the mix the band fell back to: its last report is for
        // MixA, and no gain key was made for MixZ in its group.
        QVERIFY(recorder.attributes().endsWith("MixA_GainMRCR"));
        QVERIFY(!live.workspace.readBack()->contains("Mixer_FX/MixZ_GAIN"));
    }

    void withHidingOffEveryStripShowsInEveryMix()
    {
        LiveBand live(false);
        live.open();
        // This list would hide three strips if hiding were on. With hiding off it must neither
        // hide a strip nor be overwritten.
        live.band.WorkspaceObserver::saveValue("MixB_Visible", QStringList { "IN" });
        live.workspace.reopen();
        live.choose("MixB");
        for (MixerBase* strip : live.strips) {
            QVERIFY(strip->isStripEnabled());
            QVERIFY(strip->isVisibleTo(&live.band));
            QVERIFY(!strip->isCloseAllowed());
        }
        QCOMPARE(live.stored("MixB_Visible").toStringList(), QStringList { "IN" });
        QCOMPARE(live.band.mixModel().shownStrips.value("MixB"), QString("|IN|AUX|OTG IN|FX|"));
    }

    void hidingASoloedStripTakesItsSoloOutOfTheCount()
    {
        LiveBand live;
        live.open();
        CountingMixer* aux = live.mixer("AUX");
        press(aux, "SOLO", true);
        QVERIFY(isPressed(live.mixer("FX"), "MUTE"));
        // AUX is the one soloed strip. Hiding it takes the count from 1 to 0 and frees FX; were it
        // still counted, the band would stay muted with no SOLO in sight.
        aux->closeButton()->button()->click();
        QCOMPARE(live.band.mixModel().soloCount, 0);
        QCOMPARE(live.stored("MixA_SoloState").toInt(), 0);
        QVERIFY(!isPressed(live.mixer("FX"), "MUTE"));

        // AUX kept its SOLO while hidden, so showing it counts it again and mutes FX once more.
        live.band.in_mWidgetAddition_attributeChanged("AUX", "", "");
        QCOMPARE(live.band.mixModel().soloCount, 1);
        QCOMPARE(live.stored("MixA_SoloState").toInt(), 1);
        QVERIFY(isPressed(live.mixer("FX"), "MUTE"));
    }

    // An edited or foreign file: a stored count that is not the number of
    // SOLOs stored on in its mix would hold solo mode with no SOLO lit (every
    // strip of the mix muted and sent silent) or leave the lit ones without
    // it. The load counts the SOLOs of the strips each mix shows; a
    // consistent file loads as it always did.
    void aLoadCountsTheStoredSolos_data()
    {
        QTest::addColumn<QString>("mix");
        QTest::addColumn<QStringList>("soloed");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QString>("storedCount");
        // The right count is the number of soloed strips that the mix also shows: AUX soloed but
        // left out of the visible list gives 0, whatever count is stored.
        QTest::addColumn<int>("counted");
        QTest::newRow("current, none, consistent") << "MixA" << QStringList {} << kBandStrips << "0" << 0;
        QTest::newRow("current, two, consistent")
            << "MixA" << QStringList { "AUX", "FX" } << kBandStrips << "2" << 2;
        QTest::newRow("current, count above, none soloed") << "MixA" << QStringList {} << kBandStrips << "4" << 0;
        QTest::newRow("current, count above, one soloed")
            << "MixA" << QStringList { "IN" } << kBandStrips << "3" << 1;
        QTest::newRow("current, count below") << "MixA" << QStringList { "AUX", "FX" } << kBandStrips << "1" << 2;
        QTest::newRow("current, negative") << "MixA" << QStringList {} << kBandStrips << "-1" << 0;
        QTest::newRow("current, not a number") << "MixA" << QStringList { "FX" } << kBandStrips << "loud" << 1;
        QTest::newRow("current, hidden soloed strip, consistent")
            << "MixA" << QStringList { "AUX" } << QStringList { "IN", "OTG IN", "FX" } << "0" << 0;
        QTest::newRow("current, hidden soloed strip counted")
            << "MixA" << QStringList { "AUX" } << QStringList { "IN", "OTG IN", "FX" } << "1" << 0;
        // MixA stays current during the load in the MixB rows, so these check that a mix not on
        // show is counted too.
        QTest::newRow("other, one, consistent") << "MixB" << QStringList { "OTG IN" } << kBandStrips << "1" << 1;
        QTest::newRow("other, count above, none soloed") << "MixB" << QStringList {} << kBandStrips << "2" << 0;
        QTest::newRow("other, not a number") << "MixB" << QStringList { "IN" } << kBandStrips << "x" << 1;
    }
    void aLoadCountsTheStoredSolos()
    {
        QFETCH(QString, mix);
        QFETCH(QStringList, soloed);
        QFETCH(QStringList, visible);
        QFETCH(QString, storedCount);
        QFETCH(int, counted);
        LiveBand live;
        live.open();
        // SOLO is written as a stored value rather than pressed, because a press makes the band
        // update the count itself and no mismatch could arise.
        for (MixerBase* strip : live.strips) {
            if (soloed.contains(strip->stripName()))
                dynamic_cast<WorkspaceObserver*>(strip)->saveValue(mix + "_SOLO", true);
        }
        live.band.WorkspaceObserver::saveValue(mix + "_Visible", visible);
        live.band.WorkspaceObserver::saveValue(mix + "_SoloState", storedCount);
        // Compared as text, so -1, loud and x are inconsistent just as a wrong number is.
        const bool consistent = storedCount == QString::number(counted);
        if (!consistent)
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable(QString("FieldMixerS1M1::countedSoloCount //FieldMixer: stored %1_SoloState "
                                                    "\"%2\" is not the %3 SOLO(s) stored on, taking %3")
                                                .arg(mix, storedCount)
                                                .arg(counted)));
        // The one announced warning is let through; a second one, or one in a consistent row,
        // matches this pattern and fails the test.
        QTest::failOnWarning(QRegularExpression("SoloState"));
        const auto before = live.workspace.readBack();
        TripleRecorder band(&live.band);
        TripleRecorder sent;
        for (MixerBase* strip : live.strips)
            sent.listen(strip);
        live.workspace.reopen();

        QCOMPARE(live.band.mixModel().soloCounts.value(mix), counted);
        QVERIFY(band.triples().contains({ "Mixer_All", "Save_" + mix + "_SoloState", QString::number(counted) }));
        QCOMPARE(live.stored(mix + "_SoloState").toInt(), counted);
        const auto after = live.workspace.readBack();
        for (const QString& key : before->allKeys()) {
            // In an inconsistent row the count is the one key the load may rewrite; its new value
            // was compared above.
            if (key != "FieldMixer/" + mix + "_SoloState" || consistent)
                QCOMPARE(after->value(key).toString(), before->value(key).toString());
        }
        // What the device gets for the mix: silence only for the strips
        // that solo mode mutes (or the mix hides).
        for (MixerBase* strip : live.strips) {
            const QString name = strip->stripName();
            // With AUX and FX soloed and the four strips visible, counted is 2, so IN and OTG IN
            // are silent while AUX and FX are not.
            const bool silent = !visible.contains(name) || (counted != 0 && !soloed.contains(name));
            QStringList gains;
            for (const AttributeTriple& triple : sent.triples()) {
                if (triple.objectName == strip->objectName() && triple.attribute.startsWith(mix + "_Gain"))
                    gains << triple.value;
            }
            // Without this check a strip that sent nothing would pass as silent below, since 0
            // zeros out of 0 gains compare equal.
            QVERIFY2(!gains.isEmpty(), qPrintable(name));
            QCOMPARE(gains.count("0") == gains.size(), silent);
        }

        // The model's soloCount belongs to the current mix, so a row for MixB has to switch before
        // it can be read.
        if (mix != "MixA")
            live.choose(mix);
        QCOMPARE(live.band.mixModel().soloCount, counted);
        for (MixerBase* strip : live.strips) {
            if (visible.contains(strip->stripName()))
                QCOMPARE(isPressed(strip, "MUTE"), counted != 0 && !soloed.contains(strip->stripName()));
        }
    }

    void theMixLabels()
    {
        LiveBand live;
        // Lookup is by label text, so the object name MixC finds nothing and gives an invalid
        // colour, just like the unknown Mix F.
        QCOMPARE(live.band.getMixColor("Mix C"), QColor("#FFEB3B"));
        QVERIFY(!live.band.getMixColor("Mix F").isValid());
        QVERIFY(!live.band.getMixColor("MixC").isValid());
        QCOMPARE(live.band.getMixList(), (QStringList { "Mix A", "Mix B", "Mix C", "Mix D", "Mix E" }));
        // An unknown name leaves no label selected; the fallback to the first mix belongs to the
        // load.
        live.band.setSelectedMix("MixQ");
        QCOMPARE(live.band.selectedLabel(), nullptr);
    }

    void hoverAndSelectionColourTheLabels()
    {
        LiveBand live(true, markedMixes());
        live.open();
        QLabel* a = live.band.mixLabel("MixA");
        QLabel* b = live.band.mixLabel("MixB");
        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);
        // sendEvent delivers at once, so the colour can be read right after it. It does not take
        // ownership, so the two events on the stack can be sent again.
        QCoreApplication::sendEvent(b, &enter);
        QCOMPARE(live.band.hoveredLabel(), b);
        QCOMPARE(styleColour(b), QString("#202020"));
        QCoreApplication::sendEvent(b, &leave);
        QCOMPARE(live.band.hoveredLabel(), nullptr);
        QCOMPARE(styleColour(b), QString("#101010"));
        // MixA is the selected mix of a new workspace. Selection wins over hover: the label counts
        // as hovered but keeps #303030.
        QCoreApplication::sendEvent(a, &enter);
        QCOMPARE(live.band.hoveredLabel(), a);
        QCOMPARE(styleColour(a), QString("#303030"));
        QCoreApplication::sendEvent(a, &leave);
        QCOMPARE(styleColour(a), QString("#303030"));
    }

    void theTitleFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << "English" << "Mixer";
        QTest::newRow("Chinese") << "Chinese" << QString::fromUtf8("混音");
        QTest::newRow("other") << "French" << "";
    }
    void theTitleFollowsTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        LiveBand live;
        live.band.settingsChanged("", "Language", language);
        QCOMPARE(live.band.title(), title);
    }

    void theLabelsFollowTheTitle()
    {
        LiveBand live;
        live.band.settingsChanged("", "Language", "English");
        live.open();
        live.band.resize(1200, 500);
        // The label positions below derive from the title height b with integer division. For b =
        // 25 the first label starts at 12 + title width + 12, its top is 5 and its height 25 - 6 =
        // 19.
        const int b = live.band.titleRect().height();
        QVERIFY(b > 0);
        int x = b / 2 + live.band.titleLabel()->width() + b / 2;
        const QLabel* last = nullptr;
        for (const QString& mix : kLiveMixes) {
            const QLabel* label = live.band.mixLabel(mix);
            QCOMPARE(label->geometry().topLeft(), QPoint(x, int(0.2 * b)));
            QCOMPARE(label->height(), b - b / 4);
            QVERIFY(label->width() > 0);
            x += b / 2 + label->width();
            last = label;
        }
        // Half a label's width stays free to the right of the last label: one at x = 400 that is
        // 40 wide gives 460.
        QCOMPARE(live.band.minimumWidth(), int(last->x() + 1.5 * last->width()));
    }

    void theBandLooksRight()
    {
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("pictures only when QUORVIX_SCREENSHOT_DIR is set");
        LiveBand english;
        LiveBand chinese;
        english.band.settingsChanged("", "Language", "English");
        chinese.band.settingsChanged("", "Language", "Chinese");
        english.open();
        english.choose("MixC");
        english.mixer("AUX")->closeButton()->button()->click();
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(english.band.mixLabel("MixE"), &enter);
        // Both bands share the process's workspace store: the second opens
        // what the first stored.
        chinese.open();
        // The store now names MixC, with AUX hidden there. Going to MixA gives the second picture
        // another selected label and brings AUX back, as MixA's own list still has it.
        chinese.choose("MixA");
        chinese.band.setBorderVisible(true);
        QCoreApplication::sendEvent(chinese.band.mixLabel("MixB"), &enter);
        for (LiveBand* live : { &english, &chinese }) {
            live->band.resize(760, 420);
            live->in->setLevelLeft(-80);
            live->mixer("FX")->setLevelLeft(-200);
        }
        // An empty result counts as failure; how the bands look is left to whoever opens the
        // sheet.
        QVERIFY(!saveContactSheet({ { "English, Mix C selected, Mix E hovered, AUX hidden", &english.band },
                                    { "Chinese, border on, Mix A selected, Mix B hovered", &chinese.band } },
                                  "mixer_band", 1)
                     .isEmpty());
    }
};

// The widgets need a QApplication, which QTEST_MAIN creates before the tests run. The moc include
// is needed because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestFieldMixer)
#include "tst_fieldmixer.moc"
