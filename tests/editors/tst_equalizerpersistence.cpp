/*
 * Exercises the equaliser windows against a real workspace store: it opens a workspace, changes
 * stored values or works the controls, reopens, and compares what the windows send, show and
 * store. Most tests follow the same path: makeWindow builds a window, the workspace fixture opens
 * or reopens the store around it, and a recorder gathers the triples it emits. A recorder counts
 * only from the moment it is attached, so its place relative to open and reopen decides which load
 * is checked. The last test sends the same signals on to a simulated device. One scenario lowers a
 * process-wide limit and therefore runs childMain in a child process.
 */
#include "editors/EqualizerS1M1.h"
#include "editors/EqualizerS1M2.h"

#include "app/WorkspaceSubject.h"
#include "device/DeviceR74.h"
#include "editors/EqualizerPanelS1M1.h"
#include "support/ChildProcess.h"
#include "support/DeviceFixture.h"
#include "support/FaderInput.h"
#include "support/ModalAnswers.h"
#include "support/TripleRecorder.h"
#include "support/WorkspaceFixture.h"
#include "widgets/controls/VSliderS1M1.h"
#include "widgets/controls/VSliderS1M2.h"
#include "widgets/display/Chart.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QPushButton>
#include <QSplineSeries>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/resource.h>

namespace {

using Triples = QList<AttributeTriple>;

// The curve copies are compared with this text byte for byte, so a copy that reformats numbers or
// line ends fails.
const QByteArray kCurve = "fre(Hz),raw(dB)\n20,-6\n200,-2\n2000,2\n22000,6\n";
const QByteArray kOtherCurve = "fre(Hz),raw(dB)\n20,3\n200,1\n2000,-1\n22000,-3\n";
// Hands the parent's temporary folder to the child process; both sides append "/Workspaces" to it.
constexpr const char* kFolderVariable = "EQ_TEST_FOLDER";

// A window as the main window sets it up, unshown.
std::unique_ptr<EqualizerWindowCore> makeWindow(const QString& name)
{
    std::unique_ptr<EqualizerWindowCore> window;
    if (name == "EQ_HP")
        window = std::make_unique<EqualizerS1M1>();
    else
        window = std::make_unique<EqualizerS1M2>();
    // The name is also the store group the tests read and the prefix of the band names in the
    // triples, such as "EQ_HP@3".
    window->setName(name);
    window->setFont(QApplication::font());
    // The band count decides how many Eq@n keys a new group gets: EQ_HP has Eq@1 to Eq@10, the
    // other windows stop at Eq@4.
    window->setItemCount(name == "EQ_HP" ? 10 : 4);
    return window;
}

// Gives null when the window holds no such panel; the callers use the result unchecked.
EqualizerPanelS1M1* panelOf(QWidget* window)
{
    return window->findChild<EqualizerPanelS1M1*>();
}

// The points are returned by value, so a curve taken before a reopen stays as it was and can be
// compared with the one after it.
QList<QPointF> curve(QWidget* window, const QString& series)
{
    return panelOf(window)->findChild<Chart*>("widgetChart")->splineSeries(series)->points();
}

// Returns the path so that it can be used directly as an argument, or an empty string when opening
// fails or fewer bytes are taken than given. The file is closed on return.
QString writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}

// A file that cannot be opened reads as "<missing>", which keeps it apart from an empty one:
// comparing with an empty QByteArray thus also proves that the file exists.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The triples of one band, in the order they were sent.
Triples bandTriples(const Triples& triples, const QString& band)
{
    // The name must match whole, so asking for "EQ_HP@1" does not also collect "EQ_HP@10".
    Triples found;
    for (const AttributeTriple& triple : triples) {
        if (triple.objectName == band)
            found.append(triple);
    }
    return found;
}

// Builds the five triples expected for a band, in sending order. With values 1, -6, 100, 0.5, 1
// the first is Type 1 and the last Switch 1; values must hold at least five entries.
Triples bandOf(const QString& band, const QStringList& values)
{
    static const QStringList attributes { "Type", "Gain", "Freq", "Q", "Switch" };
    Triples triples;
    for (int i = 0; i < 5; ++i)
        triples.append({ band, attributes[i], values[i] });
    return triples;
}

// Imports a target response through the panel's menu, choosing file.
void importTargetThroughMenu(QWidget* window, const QString& file)
{
    // The windows are built unshown, but the click and the popup need one that is exposed and
    // active.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    // The answers are queued before the click, so they are in place by the time the menu and then
    // the file dialog open.
    ModalAnswers answers;
    answers.thenMenuEntry("Import").thenMenuEntry("Target").then(ModalAnswers::chooseFile(file));
    QTest::mouseClick(panelOf(window)->findChild<QToolButton*>("widgetToolButton"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(answers.allGiven(), 10000);
    // Waits for the last popup or dialog to be gone as well, so that none is left over for the
    // caller's next step.
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activePopupWidget() && !QApplication::activeModalWidget(), 10000);
    QCOMPARE(answers.unexpected(), 0);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with the suffix _data supplies the rows for
// the one it is named after. Each test builds its own fixtures and windows, so no test relies on
// the state of an earlier one.
class TestEqualizerPersistence : public QObject
{
    Q_OBJECT

private slots:
    void newGroupWritesTheDefaults_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("bands");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<Triples>("own");
        // Each entry is "key=value" and is split at the equals sign by the test. These keys are
        // common to both windows; the rows add the ones that differ.
        const QStringList shared { "EQStateTarget=0", "EQStateSource=0", "EQStateEachFilter=0", "EQStateCombined=1",
                                   "EQStateFiltered=0", "EQFilteredType=0", "Switch=0" };
        // The headphone window stores one value per gain but sends it twice, as Left and Right;
        // the input window sends a single Gain. That is why the own triples number five here and
        // two in the next row.
        QTest::newRow("EQ_HP") << "EQ_HP" << 10
                               << QStringList(shared + QStringList { "GainInput=0", "GainOutput=-50", "Expanded=1" })
                               << Triples { { "EQ_HP", "Switch", "0" },
                                            { "EQ_HP", "GainInputLeft", "0" },
                                            { "EQ_HP", "GainInputRight", "0" },
                                            { "EQ_HP", "GainOutputLeft", "-50" },
                                            { "EQ_HP", "GainOutputRight", "-50" } };
        QTest::newRow("EQ_IN1") << "EQ_IN1" << 4 << QStringList(shared + QStringList { "GainOutput=0", "Expanded=0" })
                                << Triples { { "EQ_IN1", "Switch", "0" }, { "EQ_IN1", "Gain", "0" } };
    }

    void newGroupWritesTheDefaults()
    {
        QFETCH(QString, name);
        QFETCH(int, bands);
        QFETCH(QStringList, keys);
        QFETCH(Triples, own);
        WorkspaceFixture workspace;
        auto window = makeWindow(name);
        // Attached before the workspace opens, because the triples under test are those sent while
        // the new group is being made.
        TripleRecorder recorder(window.get());
        workspace.open({ window.get() });

        QVERIFY(workspace.stored(name, name).toBool());
        for (const QString& pair : keys) {
            const QStringList parts = pair.split('=');
            QCOMPARE(workspace.stored(name, parts[0]).toString(), parts[1]);
        }
        // The fields are type, gain, frequency, Q and switch, parted by bars. The type is empty in
        // a new group and is sent as an empty string too.
        for (int band = 1; band <= bands; ++band)
            QCOMPARE(workspace.stored(name, QString("Eq@%1").arg(band)).toString(), QString("|0|632|0.7|0"));
        // The key just past the last band must be absent, which shows that the group has no more
        // bands than the window.
        QVERIFY(!workspace.stored(name, QString("Eq@%1").arg(bands + 1)).isValid());

        const Triples triples = recorder.triples();
        // For EQ_HP this is 10 * 5 + 5 = 55 triples, for EQ_IN1 4 * 5 + 2 = 22.
        QCOMPARE(triples.size(), bands * 5 + own.size());
        // The bands come first, five triples each and in rising order, so band 3 takes positions
        // 10 to 14; the window's own triples follow after the last band.
        for (int band = 1; band <= bands; ++band)
            QCOMPARE(triples.mid((band - 1) * 5, 5), bandOf(QString("%1@%2").arg(name).arg(band), { "", "0", "632", "0.7", "0" }));
        QCOMPARE(triples.mid(bands * 5), own);
    }

    void storedBandTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("sent");
        // Must hold the same values as "reported" in the test below: a refused text leaves the
        // band as it was, and those values are then what is sent.
        const QStringList kept { "2", "3", "2000", "1", "1" };
        QTest::newRow("five fields") << "1|-6|100|0.5|1" << QStringList { "1", "-6", "100", "0.5", "1" };
        // One bad field refuses the whole text: here the first four are good, yet none of them is
        // taken.
        QTest::newRow("four fields") << "1|-6|100|0.5" << kept;
        QTest::newRow("type abc") << "abc|-6|100|0.5|1" << kept;
        QTest::newRow("type 5") << "5|-6|100|0.5|1" << kept;
        // Qt's text conversion accepts "nan" as a number, so a check that only asks whether the
        // conversion worked would let it through.
        QTest::newRow("gain nan") << "1|nan|100|0.5|1" << kept;
        QTest::newRow("Q 0") << "1|-6|100|0|1" << kept;
        QTest::newRow("frequency -1") << "1|-6|-1|0.5|1" << kept;
        // Each knob's ends load as they are; a number beyond one keeps the band.
        QTest::newRow("ends of the knobs") << "1|-12|22000|0.1|1" << QStringList { "1", "-12", "22000", "0.1", "1" };
        QTest::newRow("other ends") << "1|12|20|15|1" << QStringList { "1", "12", "20", "15", "1" };
        QTest::newRow("gain 12.5") << "1|12.5|100|0.5|1" << kept;
        QTest::newRow("gain -40") << "1|-40|100|0.5|1" << kept;
        QTest::newRow("frequency 19") << "1|-6|19|0.5|1" << kept;
        QTest::newRow("frequency 96000") << "1|-6|96000|0.5|1" << kept;
        QTest::newRow("Q 0.05") << "1|-6|100|0.05|1" << kept;
        QTest::newRow("Q 40") << "1|-6|100|40|1" << kept;
        // A valid double but far beyond what a float can hold, so the range has to be checked
        // before any narrowing.
        QTest::newRow("gain 1e300") << "1|1e300|100|0.5|1" << kept;
    }

    void storedBandTexts()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, sent);
        WorkspaceFixture workspace;
        auto window = makeWindow("EQ_HP");
        // The first open creates the group with its defaults; the text under test is then written
        // over one band and read by the reopen below.
        workspace.open({ window.get() });
        window->saveValue("Eq@3", text);
        // The band as the device last reported it.
        const QStringList reported { "2", "3", "2000", "1", "1" };
        const QStringList attributes { "Type", "Gain", "Freq", "Q", "Switch" };
        // These are deliberately different from both the defaults and the stored texts, so the
        // result shows which of the three was sent. The band is addressed by its bare number here,
        // not as "EQ_HP@3".
        for (int i = 0; i < 5; ++i)
            window->setItemAttribute("3", attributes[i], reported[i]);
        // Attached only now, so neither the first open nor the reported values set above are among
        // the triples.
        TripleRecorder recorder(window.get());
        workspace.reopen();
        QCOMPARE(bandTriples(recorder.triples(), "EQ_HP@3"), bandOf("EQ_HP@3", sent));
        // The neighbouring band still sends its defaults, so a refused text affects its own band
        // only.
        QCOMPARE(bandTriples(recorder.triples(), "EQ_HP@4"), bandOf("EQ_HP@4", { "", "0", "632", "0.7", "0" }));
    }

    // A stored gain is sent, shown and kept as it is when it is a number
    // within its fader's range; anything else is replaced by the default.
    // The headphone equaliser's new group takes the Pro headphone strip's
    // stored gain ("linked"), read into the same range.
    void gainsAtLoad_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("linked");
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<QString>("logged");
        // Filled in, this reads for example: EQ_HP/GainOutput "500" is not a number in -90..9, its
        // default -50 taken.
        const QString refused = QStringLiteral("%1/%2 \"%3\" is not a number in %4, its default %5 taken");
        // A row without a range expects a silent load. With a range it expects the refusal, where
        // storedAfter doubles as the default named in the message, and the quoted value is the
        // linked gain if there is one, else the stored one.
        auto row = [&](const char* title, const QString& name, const QString& key, const QVariant& stored,
                       const QVariant& linked, const QString& storedAfter, const QString& range = QString()) {
            const QString logged = range.isEmpty()
                ? QString()
                : refused.arg(name, key, (linked.isValid() ? linked : stored).toString(), range, storedAfter);
            QTest::newRow(title) << name << key << stored << linked << storedAfter << logged;
        };
        const QString hpOutput = "-90..9";
        row("HP output -9.5", "EQ_HP", "GainOutput", -9.5f, {}, "-9.5");
        row("HP output at the top", "EQ_HP", "GainOutput", 9, {}, "9");
        row("HP output at the bottom", "EQ_HP", "GainOutput", -90, {}, "-90");
        row("HP output just above", "EQ_HP", "GainOutput", 9.5, {}, "-50", hpOutput);
        row("HP output just below", "EQ_HP", "GainOutput", -90.5, {}, "-50", hpOutput);
        row("HP output 500", "EQ_HP", "GainOutput", 500, {}, "-50", hpOutput);
        row("HP output 1e9", "EQ_HP", "GainOutput", "1e9", {}, "-50", hpOutput);
        row("HP output -1000", "EQ_HP", "GainOutput", -1000, {}, "-50", hpOutput);
        row("HP output abc", "EQ_HP", "GainOutput", "abc", {}, "-50", hpOutput);
        // An empty text counts as a value that is not a number and is logged; the next row, with
        // an invalid QVariant in its place, takes the default without a message.
        row("HP output empty", "EQ_HP", "GainOutput", "", {}, "-50", hpOutput);
        row("HP output missing", "EQ_HP", "GainOutput", {}, {}, "-50");
        row("HP input -60", "EQ_HP", "GainInput", -60, {}, "-60");
        row("HP input just above", "EQ_HP", "GainInput", 0.5, {}, "0", "-60..0");
        row("HP input just below", "EQ_HP", "GainInput", -61, {}, "0", "-60..0");
        row("HP input abc", "EQ_HP", "GainInput", "abc", {}, "0", "-60..0");
        // The input fader has whole decibels only, and the fraction is dropped towards zero: -7.5
        // becomes -7, not -8. The value is in range, so it is adjusted with its own message
        // instead of being replaced by the default.
        QTest::newRow("HP input -7.5") << "EQ_HP" << "GainInput" << QVariant(-7.5) << QVariant() << "-7"
                                       << "EQ_HP/GainInput \"-7.5\" is not a whole decibel, -7 taken";
        // The number is stored back in plain form, so the accepted text "1e0" becomes "1" without
        // a warning.
        row("HP output 1e0", "EQ_HP", "GainOutput", "1e0", {}, "1");
        row("HP new group, strip gain -12", "EQ_HP", "GainOutput", {}, -12, "-12");
        row("HP new group, strip gain 500", "EQ_HP", "GainOutput", {}, 500, "-50", hpOutput);
        // The headphone output fader steps by half decibels above -10, whole
        // ones down to -52 and two below: a value between them is sent and
        // stored as the step the fader shows (halves away from zero).
        const QString offStep = QStringLiteral("EQ_HP/GainOutput \"%1\" is not a step of its fader, %2 taken");
        // Like row, but for values inside the range that fall between two steps, which have a
        // message of their own.
        auto between = [&](const char* title, const QVariant& stored, const QVariant& linked, const QString& taken) {
            QTest::newRow(title) << "EQ_HP" << "GainOutput" << stored << linked << taken
                                 << offStep.arg((linked.isValid() ? linked : stored).toString(), taken);
        };
        // Down here the steps are -60, -62 and so on, so -60.3 goes to the nearer -60. In the next
        // row -61 lies exactly between the two and goes away from zero, to -62.
        between("HP output -60.3", -60.3, {}, "-60");
        between("HP output -61", -61, {}, "-62");
        between("HP output -53", "-53", {}, "-54");
        between("HP output -30.4", -30.4, {}, "-30");
        between("HP output 8.7", 8.7, {}, "8.5");
        // Halfway between the half-decibel steps -9.5 and -10, so it goes to the one farther from
        // zero.
        between("HP output -9.75", "-9.75", {}, "-10");
        between("HP new group, strip gain -60.5", {}, -60.5, "-60");
        // The steps change size at -52, which is itself a step and must load without a message.
        row("HP output -52", "EQ_HP", "GainOutput", -52, {}, "-52");
        row("HP output -88", "EQ_HP", "GainOutput", "-88", {}, "-88");
        row("HP output 0.5", "EQ_HP", "GainOutput", 0.5, {}, "0.5");
        row("IN1 -7", "EQ_IN1", "GainOutput", -7, {}, "-7");
        // The input window's range reaches 12, where the headphone output ends at 9.
        row("IN1 at the top", "EQ_IN1", "GainOutput", 12, {}, "12");
        row("IN1 just above", "EQ_IN1", "GainOutput", 13, {}, "0", "-90..12");
        row("IN1 just below", "EQ_IN1", "GainOutput", -91, {}, "0", "-90..12");
        row("IN1 -1e9", "EQ_IN1", "GainOutput", "-1e9", {}, "0", "-90..12");
        QTest::newRow("IN1 -7.5") << "EQ_IN1" << "GainOutput" << QVariant("-7.5") << QVariant() << "-7"
                                  << "EQ_IN1/GainOutput \"-7.5\" is not a whole decibel, -7 taken";
        row("IN1 1e1", "EQ_IN1", "GainOutput", "1e1", {}, "10");
        row("IN1 -5.0", "EQ_IN1", "GainOutput", "-5.0", {}, "-5");
        row("IN1 empty", "EQ_IN1", "GainOutput", "", {}, "0", "-90..12");
        row("IN1 missing", "EQ_IN1", "GainOutput", {}, {}, "0");
    }

    void gainsAtLoad()
    {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, linked);
        QFETCH(QString, storedAfter);
        QFETCH(QString, logged);
        WorkspaceFixture workspace;
        auto window = makeWindow(name);
        // Created without a window and attached by listen further down, so that the first open of
        // a stored row is not recorded.
        TripleRecorder recorder;
        // A linked gain is used only while the group is being created, so the source is set before
        // the one and only open. A stored gain needs an existing group first, hence open,
        // overwrite and reopen. The cast holds because every linked row is for EQ_HP.
        if (linked.isValid()) {
            static_cast<EqualizerS1M1*>(window.get())->setNewGroupOutputGain([linked] { return linked; });
        } else {
            workspace.open({ window.get() });
            window->saveValue(key, stored);
        }
        // An ignored message is also a required one: Qt Test fails the row if it never comes. The
        // text is escaped because the dots in a range such as -90..9 would otherwise match any
        // character.
        if (!logged.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(logged)));
        // Any other warning that names the key fails the row, so rows without an expected message
        // prove that the load was silent. Both filters must be set before the load below.
        QTest::failOnWarning(QRegularExpression(key));
        recorder.listen(window.get());
        if (linked.isValid())
            workspace.open({ window.get() });
        else
            workspace.reopen();

        const QStringList attributes = name == "EQ_HP" ? QStringList { key + "Left", key + "Right" } : QStringList { "Gain" };
        Triples expected;
        for (const QString& attribute : attributes)
            expected.append({ name, attribute, storedAfter });
        // Collects every gain triple of the window, not just the first, so a value sent twice or
        // sent first uncorrected also fails.
        Triples gains;
        for (const AttributeTriple& triple : recorder.triples()) {
            if (triple.objectName == name && attributes.contains(triple.attribute))
                gains.append(triple);
        }
        QCOMPARE(gains, expected);
        // The corrected value is written back to the store, not just sent, so the next load finds
        // a valid one.
        QCOMPARE(workspace.stored(name, key).toString(), storedAfter);
        if (name == "EQ_HP") {
            // The output gain sits on slider_2 and the input gain on slider. This fader is
            // compared as float because of its half-decibel steps, the input window's as int.
            auto* fader = window->findChild<VSliderS1M2*>(key == "GainOutput" ? "slider_2" : "slider");
            QCOMPARE(fader->value(), storedAfter.toFloat());
        } else {
            QCOMPARE(window->findChild<VSliderS1M1*>("slider")->value(), storedAfter.toInt());
        }
    }

    void loadSetsThePreampFromTheInputGain()
    {
        WorkspaceFixture workspace;
        auto window = makeWindow("EQ_HP");
        workspace.open({ window.get() });
        const QList<QPointF> flat = curve(window.get(), "Combined");
        window->saveValue("GainInput", -12);
        workspace.reopen();
        const QList<QPointF> lowered = curve(window.get(), "Combined");
        QCOMPARE(lowered.size(), flat.size());
        QVERIFY(!lowered.isEmpty());
        // Only the difference matters: with all bands at their defaults, an input gain of -12
        // lowers the curve by 12 dB. Rounding absorbs floating-point error in the points.
        QCOMPARE(qRound(lowered.first().y() - flat.first().y()), -12);
    }

    void windowsStoreWhatChanges()
    {
        WorkspaceFixture workspace;
        auto headphone = makeWindow("EQ_HP");
        auto input = makeWindow("EQ_IN1");
        workspace.open({ headphone.get(), input.get() });

        // The emission comes before the store.
        QString storedAtEmission;
        // Reads the store from inside the signal. The old "0" must still be there; had no signal
        // come, the string would be empty and the comparison would fail as well.
        connect(headphone.get(), &EqualizerBase::attributeChanged, this,
                [&](const QString&, const QString& attribute, const QString&) {
                    if (attribute == "Switch")
                        storedAtEmission = workspace.stored("EQ_HP", "Switch").toString();
                });
        headphone->setSwitch(true, true);
        QCOMPARE(storedAtEmission, QString("0"));
        QCOMPARE(workspace.stored("EQ_HP", "Switch").toString(), QString("1"));
        headphone->setSwitch(false, false);
        QCOMPARE(workspace.stored("EQ_HP", "Switch").toString(), QString("0"));
        QTest::mouseClick(input->findChild<QPushButton*>("buttonSwitch"), Qt::LeftButton);
        QCOMPARE(workspace.stored("EQ_IN1", "Switch").toString(), QString("1"));

        // Typing takes whole decibels, so 8.5 is stored as 8, while the setter below keeps the
        // half step of -9.5.
        FaderInput::type(headphone->findChild<QWidget*>("slider_2"), "8.5");
        QCOMPARE(workspace.stored("EQ_HP", "GainOutput").toString(), QString("8"));
        headphone->setGainOutputLeft(-9.5f);
        QCOMPARE(workspace.stored("EQ_HP", "GainOutput").toString(), QString("-9.5"));
        // Of the gain setters called here only the headphone output's stores its value. The
        // headphone input and the input window keep their stored 0 until the fader itself is used,
        // as the typed -6 then shows.
        headphone->setGainInputLeft(-20.0f);
        QCOMPARE(workspace.stored("EQ_HP", "GainInput").toString(), QString("0"));
        input->setGainOutputLeft(-9.5f);
        QCOMPARE(workspace.stored("EQ_IN1", "GainOutput").toString(), QString("0"));
        FaderInput::type(input->findChild<QWidget*>("slider"), "-6");
        QCOMPARE(workspace.stored("EQ_IN1", "GainOutput").toString(), QString("-6"));

        // Both clicks flip a default: the target curve from 0 to 1, and the expanded state from 1
        // to 0.
        ModalAnswers::clickButton(panelOf(headphone.get())->findChild<QPushButton*>("Target"));
        QCOMPARE(workspace.stored("EQ_HP", "EQStateTarget").toString(), QString("1"));
        ModalAnswers::clickButton(panelOf(headphone.get())->findChild<QPushButton*>("pushButtonHead"));
        QCOMPARE(workspace.stored("EQ_HP", "Expanded").toString(), QString("0"));
    }

    void inputEqualiserExpandedShowsTheToggleRow()
    {
        WorkspaceFixture workspace;
        auto window = makeWindow("EQ_IN1");
        workspace.open({ window.get() });
        auto* row = panelOf(window.get())->findChild<QWidget*>("widgetButtons");
        // isHidden asks for the widget's own state. The window is never shown, so isVisible would
        // be false in both cases and prove nothing.
        QVERIFY(row->isHidden());
        window->saveValue("Expanded", 1);
        workspace.reopen();
        QVERIFY(!row->isHidden());
        QVERIFY(panelOf(window.get())->findChild<QWidget*>("frameButtonHead")->isHidden());
    }

    void curveCopies_data()
    {
        // Passed on to the workspace's open; the copies must behave alike in both modes.
        QTest::addColumn<int>("mode");
        QTest::newRow("auto-save on") << 0;
        QTest::newRow("auto-save off") << 1;
    }

    void curveCopies()
    {
        QFETCH(int, mode);
        WorkspaceFixture workspace;
        QTemporaryDir elsewhere;
        // Lies outside the workspace folder, so a file found there later can only be a copy.
        const QString chosen = writeFile(elsewhere.filePath("measured.csv"), kCurve);
        auto window = makeWindow("EQ_HP");
        workspace.open({ window.get() }, mode, "First");
        const QString folder = QFileInfo(WorkspaceSubject::instance().currentFile()).absolutePath();
        // Beside the workspace file itself, also while a working copy is edited.
        QCOMPARE(QDir(folder), QDir(workspace.folder()));
        const QString targetCopy = folder + "/EQ_HP_EQTargetFile.csv";
        const QString sourceCopy = folder + "/EQ_HP_EQSourceFile.csv";
        // Opening the workspace already leaves an empty source copy, before anything is imported.
        QCOMPARE(contentOf(sourceCopy), QByteArray());

        importTargetThroughMenu(window.get(), chosen);
        QCOMPARE(contentOf(targetCopy), kCurve);

        // Another workspace of the folder, after the store was closed.
        WorkspaceSubject::instance().clearWorkspace();
        auto other = makeWindow("EQ_HP");
        workspace.open({ other.get() }, mode, "Second");
        // Two empty curves would be equal too, so the comparison in the next line needs this check
        // first.
        QVERIFY(!curve(other.get(), "Target").isEmpty());
        QCOMPARE(curve(other.get(), "Target"), curve(window.get(), "Target"));
        // The empty source copy is not imported: the source curve is as it was
        // before any import.
        QCOMPARE(contentOf(sourceCopy), QByteArray());
        QCOMPARE(curve(other.get(), "Source"), curve(window.get(), "Source"));

        // Choosing the copy itself leaves it alone.
        const QDateTime before = QFileInfo(targetCopy).lastModified();
        importTargetThroughMenu(other.get(), targetCopy);
        QCOMPARE(contentOf(targetCopy), kCurve);
        QCOMPARE(QFileInfo(targetCopy).lastModified(), before);
    }

    void failedCopyKeepsTheOldOne()
    {
        QTemporaryDir folder;
        // Must match the path the child builds from its folder, window name and target copy.
        const QString copy = folder.filePath("Workspaces/EQ_HP_EQTargetFile.csv");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kFolderVariable, folder.path());
        const ChildResult child = runChild("failedCopy", environment);
        QCOMPARE(child.exitCode, 0);
        // Proves that the first copy was really made; without it the content check could not tell
        // a kept copy from one that was made late.
        QVERIFY2(child.standardOutput.contains("copy made"), child.standardOutput.constData());
        QCOMPARE(contentOf(copy), kCurve);
        QVERIFY2(child.standardError.contains("EqualizerS1M1::in_widgetEqPanel_attributeChanged //"), child.standardError.constData());
        // Hidden files are listed too, so that a temporary left by the failed copy cannot go
        // unnoticed.
        const QStringList left = QDir(folder.filePath("Workspaces")).entryList(QDir::Files | QDir::Hidden);
        QVERIFY2(!left.join(' ').contains("staging"), qPrintable(left.join(' ')));
    }

    void attributesReachTheDevice()
    {
        DeviceFixture device;
        QVERIFY(device.isReady());
        WorkspaceFixture workspace;
        auto headphone = makeWindow("EQ_HP");
        auto input = makeWindow("EQ_IN1");
        // Connected before the workspace opens, so that values sent during a load reach the device
        // as well.
        for (QObject* window : { static_cast<QObject*>(headphone.get()), static_cast<QObject*>(input.get()) })
            QVERIFY(device.connectTo(window, SLOT(in_Equalizer_attributeChanged(QString, QString, QString))));
        workspace.open({ headphone.get(), input.get() });
        headphone->saveValue("Eq@3", "0|-4.5|632|0.7|1");

        // The reports in this order, others between them allowed.
        using Report = CountingTransport::Report;
        // Walks the reports once and moves on in the expected list at each match: expecting A, B,
        // the reports A, X, B succeed and B, A fail. The reports are fetched anew on each call, so
        // the waiting macros can repeat it.
        auto sentInOrder = [&](const QList<Report>& expected) {
            int next = 0;
            for (const Report& report : device.reports()) {
                if (next < expected.size() && report == expected[next])
                    ++next;
            }
            return next == expected.size();
        };

        workspace.reopen();
        // The stored gain of -4.5 arrives as -45, in tenths, at two parameters one after the
        // other.
        QTRY_VERIFY_WITH_TIMEOUT(sentInOrder({ { 0xA303, -45 }, { 0xA308, -45 } }), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(device.parameter(0xA303), std::optional<int>(-45), 10000);
        QCOMPARE(device.parameter(0xA308), std::optional<int>(-45));

        // Cleared before each step, so that a report from an earlier one cannot satisfy the next
        // check.
        device.clearReports();
        FaderInput::type(headphone->findChild<QWidget*>("slider_2"), "9");
        QTRY_VERIFY_WITH_TIMEOUT(sentInOrder({ { 0x6303, 99 }, { 0x6403, 99 } }), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(device.parameter(0x6403), std::optional<int>(99), 10000);
        QCOMPARE(device.parameter(0x6303), std::optional<int>(99));

        device.clearReports();
        // The gain of the new group is already 0, so it is moved away first; typing 0 is then a
        // real change.
        input->setGainOutputLeft(-5.0f);
        FaderInput::type(input->findChild<QWidget*>("slider"), "0");
        QTRY_VERIFY_WITH_TIMEOUT(sentInOrder({ { 0x9B0D, 33554432 }, { 0x9B12, 0 } }), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(device.parameter(0x9B12), std::optional<int>(0), 10000);
        QCOMPARE(device.parameter(0x9B0D), std::optional<int>(33554432));
    }
};

namespace {

// A copy that cannot be written (the file-size limit is below the curve's
// size) must keep the copy already there.
int childMain(int argc, char** argv, const QString& mode)
{
    // Must exist before the window below, since Qt allows no widget without an application object.
    QApplication app(argc, argv);
    if (mode != "failedCopy")
        return 2;
    const QString folder = qEnvironmentVariable(kFolderVariable) + "/Workspaces";
    QDir().mkpath(folder);
    WorkspaceSubject& store = WorkspaceSubject::instance();
    store.setWorkspaceInfo("R74", folder, "Test");
    EqualizerS1M1 window;
    window.setName("EQ_HP");
    window.setItemCount(10);
    // The window is registered before the workspace is opened, so that it is already an observer
    // when the store loads.
    store.addObserver(&window).modifyWorkspace("Workspace", 0);
    const QString copy = window.targetCopyPath();
    // Calls the panel's slot directly instead of going through the menu. The source file lies
    // beside the Workspaces folder, not in it.
    window.in_widgetEqPanel_attributeChanged("EQ_HP", "TargetFile", writeFile(folder + "/../small.csv", kCurve));
    if (contentOf(copy) == kCurve)
        std::printf("copy made\n");
    QByteArray big = "fre(Hz),raw(dB)\n";
    // Stops at 20005 bytes, a 16-byte header and 2221 lines of 9 bytes, well above the limit set
    // below; the 44-byte first curve would fit under it.
    while (big.size() < 20000)
        big += "1000,0.5\n";
    // Has to be written before the limit is lowered, or this file itself would be cut off.
    const QString bigFile = writeFile(folder + "/../big.csv", big);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the code under test can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit {};
    // Reads the present limits first so that only the soft one changes and the hard one is passed
    // back as it was.
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &limit);
    window.in_widgetEqPanel_attributeChanged("EQ_HP", "TargetFile", bigFile);
    std::fflush(stdout);
    // The store is a singleton that outlives the local window, so it must let go of its pointer
    // before the window is destroyed.
    store.clearObservers();
    return 0;
}

} // namespace

// Takes childMain along with the test class, which lets this same program serve as the child that
// runChild starts.
QUORVIX_TEST_MAIN_WITH_CHILD(TestEqualizerPersistence, childMain)
#include "tst_equalizerpersistence.moc"
