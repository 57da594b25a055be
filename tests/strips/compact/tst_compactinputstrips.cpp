/*
 * Tests the compact microphone and AUX strips alone and inside their column. Most tests build
 * strips, enable them, attach a recorder and open a workspace, then click buttons found by object
 * name and compare the sent triples with the stored values. Whether the recorder is attached
 * before or after opening decides if the sends of the load are part of the result. The later tests
 * check geometry, name cutting, the group names in the column, and its removal from the workspace.
 */
#include "app/ApplicationResources.h"
#include "app/GlobalFont.h"
#include "app/WorkspaceSubject.h"
#include "fields/FieldOriginS2M1.h"
#include "strips/compact/InputS2M1.h"
#include "strips/compact/InputS2M2.h"
#include "support/Screenshot.h"
#include "support/StoredWordLog.h"
#include "support/TripleRecorder.h"
#include "support/WorkspaceFixture.h"
#include "widgets/controls/ButtonBoxS1M1.h"
#include "widgets/controls/HSliderS2M1.h"

#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using Triples = QList<AttributeTriple>;

const char* const BlackIcon = ":/Icon/VerticalRoundedRectBlack.png";
const char* const GreenIcon = ":/Icon/VerticalRoundedRectGreen.png";

// The strip comes back without being enabled, so each test chooses for itself when to enable it.
template <class Strip>
std::unique_ptr<Strip> makeStrip(const QString& name, const QString& channelName)
{
    auto strip = std::make_unique<Strip>(nullptr, QString());
    strip->setName(name);
    strip->setChannelNameDefault(channelName);
    return strip;
}

QPushButton* button(QWidget* strip, const QString& name)
{
    return strip->findChild<QPushButton*>(name);
}

bool showsIcon(QPushButton* button, const char* icon)
{
    // QIcon has no equality operator, so both icons are rendered at the same size and compared
    // pixel by pixel.
    return button->icon().pixmap(16, 16).toImage() == QIcon(icon).pixmap(16, 16).toImage();
}

// One flag per microphone button in the order Mic1, Mic35, MicHP, so a strip set to "MicHP" gives
// false, false, true.
QList<bool> greenIcons(QWidget* strip)
{
    QList<bool> green;
    for (const char* name : { "Mic1", "Mic35", "MicHP" })
        green.append(showsIcon(button(strip, name), GreenIcon));
    return green;
}

} // namespace

class TestCompactInputStrips : public QObject
{
    Q_OBJECT

private slots:
    // The icon checks need the resources: without them both sides of showsIcon() would be null
    // images, which compare equal.
    void initTestCase() { registerApplicationResources(); }
    void newGroupAndFirstApply();
    void checkedMicClickedAgainSendsNothing();
    void aStoredMicIsShownSentAndKeptAsOneOfTheButtons_data();
    void aStoredMicIsShownSentAndKeptAsOneOfTheButtons();
    void hiddenMicTypeStillSendsMicOncePerLoad();
    void muteWhileDisabled_data();
    void muteWhileDisabled();
    void auxNewGroupMovesSliderSilently();
    void layouts();
    void nameFitsTheMinimumWidthLessTwelve();
    void inputColumnNamesItsStrips();
    void workspaceAfterColumnDestroyed();
    void screenshots();
};

void TestCompactInputStrips::newGroupAndFirstApply()
{
    WorkspaceFixture fixture;
    auto mic = makeStrip<InputS2M1>("Input_IN1", "IN 1");
    auto aux = makeStrip<InputS2M2>("Input_AUX", "AUX");
    // Enabled before the load, because a strip that is still disabled sends nothing when the
    // workspace opens.
    mic->setEnableState(true);
    aux->setEnableState(true);
    TripleRecorder rec(mic.get());
    rec.listen(aux.get());
    fixture.open({ mic.get(), aux.get() });

    // The strips follow the order of the list given to open(), and the microphone strip sends MIC,
    // MUTE, 48V and GAIN in that order. AUX has neither a microphone nor 48V.
    QCOMPARE(rec.triples(), (Triples { { "Input_IN1", "MIC", "Mic1" },
                                       { "Input_IN1", "MUTE", "0" },
                                       { "Input_IN1", "48V", "0" },
                                       { "Input_IN1", "GAIN", "0" },
                                       { "Input_AUX", "MUTE", "0" },
                                       { "Input_AUX", "GAIN", "0" } }));
    // A new group also gets a key with its own name, set to true.
    QCOMPARE(fixture.stored("Input_IN1", "Input_IN1"), QVariant(true));
    QCOMPARE(fixture.stored("Input_IN1", "ChannelName").toString(), QString("IN 1"));
    QCOMPARE(fixture.stored("Input_IN1", "MIC").toString(), QString("Mic1"));
    QCOMPARE(fixture.stored("Input_AUX", "ChannelName").toString(), QString("AUX"));
    // The AUX strip has no microphone choice, so it must not leave such a key in the file.
    QVERIFY(!fixture.readBack()->contains("Input_AUX/MIC"));
    QCOMPARE(greenIcons(mic.get()), (QList<bool> { true, false, false }));

    // Each user change is stored and sent once.
    rec.clear();
    button(mic.get(), "button48V")->click();
    button(mic.get(), "MicHP")->click();
    button(aux.get(), "buttonMute")->click();
    QCOMPARE(rec.triples(), (Triples { { "Input_IN1", "48V", "1" },
                                       { "Input_IN1", "MIC", "MicHP" },
                                       { "Input_AUX", "MUTE", "1" } }));
    QCOMPARE(fixture.stored("Input_IN1", "MIC").toString(), QString("MicHP"));
    QCOMPARE(greenIcons(mic.get()), (QList<bool> { false, false, true }));
}

void TestCompactInputStrips::checkedMicClickedAgainSendsNothing()
{
    WorkspaceFixture fixture;
    auto mic = makeStrip<InputS2M1>("Input_IN1", "IN 1");
    mic->setEnableState(true);
    // With this on, storing a value shows up as a triple of its own, prefixed "Save_", which lets
    // the test tell storing from sending.
    mic->setSaveNotify(true);
    fixture.open({ mic.get() });
    // Attached after open(), so the MIC sent by the load is not recorded.
    TripleRecorder rec(mic.get());

    button(mic.get(), "Mic1")->click();
    // The click on the checked button is still stored, but no plain "MIC" follows, since that word
    // was already sent.
    QCOMPARE(rec.triples(), (Triples { { "Input_IN1", "Save_MIC", "Mic1" } }));
    // A second click must not uncheck the button, or no microphone would be chosen.
    QVERIFY(button(mic.get(), "Mic1")->isChecked());
}

// A microphone the strip does not know loads as "Mic1" (another case as the
// strip's own word): checked and green, sent and stored back, with one log
// line; a known one loads as it is. Mic 3.5 was chosen before.
void TestCompactInputStrips::aStoredMicIsShownSentAndKeptAsOneOfTheButtons_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QList<bool>>("green");
    // Whether the load is expected to log the stored word: false just for the row whose word
    // matches a button exactly.
    QTest::addColumn<bool>("logged");
    QTest::newRow("Mic HP") << "MicHP" << "MicHP" << QList<bool> { false, false, true } << false;
    QTest::newRow("unknown") << "Mic9" << "Mic1" << QList<bool> { true, false, false } << true;
    QTest::newRow("empty") << "" << "Mic1" << QList<bool> { true, false, false } << true;
    // "MICHP" is matched regardless of case, but it differs from the strip's own word, so it is
    // logged and written back as "MicHP".
    QTest::newRow("another case") << "MICHP" << "MicHP" << QList<bool> { false, false, true } << true;
}

void TestCompactInputStrips::aStoredMicIsShownSentAndKeptAsOneOfTheButtons()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QList<bool>, green);
    QFETCH(bool, logged);
    WorkspaceFixture fixture;
    auto mic = makeStrip<InputS2M1>("Input_IN1", "IN 1");
    mic->setEnableState(true);
    fixture.open({ mic.get() });
    // No row expects Mic35, so a load that left the buttons alone would fail in all of them.
    button(mic.get(), "Mic35")->click();
    // The qualified call writes the word directly to the workspace, without going through a
    // button, which could not produce "Mic9".
    mic->WorkspaceObserver::saveValue("MIC", stored);

    TripleRecorder rec(mic.get());
    // Has to come before reopen(), because the log line is written during the load.
    StoredWordLog::expect("Input_IN1", "MIC", stored, logged);
    fixture.reopen();
    QVERIFY(button(mic.get(), shown)->isChecked());
    QCOMPARE(greenIcons(mic.get()), green);
    // The list must hold exactly one word, so sending the unknown word first and the corrected one
    // after it would fail.
    QCOMPARE(rec.valuesOf("MIC"), QStringList { shown });
    QCOMPARE(fixture.stored("Input_IN1", "MIC").toString(), shown);
}

void TestCompactInputStrips::hiddenMicTypeStillSendsMicOncePerLoad()
{
    WorkspaceFixture fixture;
    auto mic = makeStrip<InputS2M1>("Input_IN2", "IN 2");
    // Hides the buttons but not the value: the microphone word still has to be sent.
    mic->hideMicType();
    mic->setEnableState(true);
    TripleRecorder rec(mic.get());
    fixture.open({ mic.get() });
    // isHidden() reads the explicit hide flag, so it works although the strip was never shown.
    QVERIFY(button(mic.get(), "Mic1")->isHidden());
    QCOMPARE(rec.valuesOf("MIC"), QStringList { "Mic1" });
    fixture.reopen();
    // The same word goes out again on the second load, so a load must not count the earlier send
    // as still valid.
    QCOMPARE(rec.valuesOf("MIC"), (QStringList { "Mic1", "Mic1" }));
}

void TestCompactInputStrips::muteWhileDisabled_data()
{
    QTest::addColumn<bool>("withReport");
    QTest::addColumn<Triples>("sentOnEnable");
    // Both rows start from the same muted, disabled strip and differ just in the call that enables
    // it. This one sends the full state, with MUTE at 1 from the click made while disabled.
    QTest::newRow("setStripEnabled sends") << true
                                           << Triples { { "Input_IN1", "MIC", "Mic1" },
                                                        { "Input_IN1", "MUTE", "1" },
                                                        { "Input_IN1", "48V", "0" },
                                                        { "Input_IN1", "GAIN", "0" } };
    QTest::newRow("setEnableState is silent") << false << Triples {};
}

// A disabled strip sends nothing at all, not even a mute.
void TestCompactInputStrips::muteWhileDisabled()
{
    QFETCH(bool, withReport);
    QFETCH(Triples, sentOnEnable);
    WorkspaceFixture fixture;
    auto mic = makeStrip<InputS2M1>("Input_IN1", "IN 1");
    // Listens from before the load, so the empty check below covers both the load and the click.
    TripleRecorder rec(mic.get());
    fixture.open({ mic.get() });
    button(mic.get(), "buttonMute")->click();
    QVERIFY(rec.triples().isEmpty());
    // The click is kept in the workspace although it was not sent, which is how it can go out on
    // enabling.
    QCOMPARE(fixture.stored("Input_IN1", "MUTE"), QVariant(true));

    if (withReport)
        mic->setStripEnabled(true);
    else
        mic->setEnableState(true);
    QCOMPARE(rec.triples(), sentOnEnable);
}

void TestCompactInputStrips::auxNewGroupMovesSliderSilently()
{
    WorkspaceFixture fixture;
    auto aux = makeStrip<InputS2M2>("Input_AUX", "AUX");
    aux->setEnableState(true);
    auto* slider = aux->findChild<HSliderS2M1*>("slider");
    // A precondition: if the slider already stood at 0, the silent move to 0 below would prove
    // nothing.
    QVERIFY(slider->value() != 0);
    QSignalSpy moved(slider, &HSliderS2M1::valueChanged);
    TripleRecorder rec(aux.get());
    fixture.open({ aux.get() });
    QCOMPARE(slider->value(), 0);
    // The slider moved without its signal, so the GAIN of 0 checked next comes from the load and
    // not from a slider change.
    QCOMPARE(moved.count(), 0);
    QCOMPARE(rec.triples(), (Triples { { "Input_AUX", "MUTE", "0" }, { "Input_AUX", "GAIN", "0" } }));
}

void TestCompactInputStrips::layouts()
{
    InputS2M1 mic;
    mic.resize(226, 60);
    mic.show();
    // The layout may be applied only once events run after show(), so the first check retries; the
    // ones after it can then compare directly.
    QTRY_COMPARE(mic.findChild<QLineEdit*>("lineEdit")->geometry(), QRect(0, 0, 29, 60));
    QCOMPARE(button(&mic, "button48V")->geometry(), QRect(28, 12, 27, 15));
    QCOMPARE(button(&mic, "buttonMute")->geometry(), QRect(28, 33, 27, 15));
    // The slider ends at 65 + 158 = 223, which leaves 3 of the 226 pixels free on the right.
    QCOMPARE(mic.findChild<QWidget*>("slider")->geometry(), QRect(65, 6, 158, 12));
    QCOMPARE(mic.findChild<QWidget*>("volume")->geometry(), QRect(65, 19, 158, 21));
    // The microphone buttons are 45 wide and start 55 apart (54, 109, 164), so there are 10 pixels
    // between them.
    QCOMPARE(button(&mic, "Mic1")->geometry(), QRect(54, 45, 45, 12));
    QCOMPARE(button(&mic, "Mic35")->geometry(), QRect(109, 45, 45, 12));
    QCOMPARE(button(&mic, "MicHP")->geometry(), QRect(164, 45, 45, 12));
    QCOMPARE(button(&mic, "Mic1")->iconSize(), QSize(9, 9));
    QVERIFY(button(&mic, "buttonMute")->styleSheet().contains("border-radius: 3px;"));
    QVERIFY(button(&mic, "Mic1")->styleSheet().contains("padding-left: 9px;"));

    InputS2M2 aux;
    aux.resize(226, 40);
    aux.show();
    QTRY_COMPARE(button(&aux, "buttonMute")->geometry(), QRect(28, 12, 27, 15));
    // The two meters enclose the slider without gaps: 3 to 13, 13 to 27 and 27 to 37, with 3
    // pixels left above and below in a height of 40.
    QCOMPARE(aux.findChild<QWidget*>("volumeTop")->geometry(), QRect(65, 3, 158, 10));
    QCOMPARE(aux.findChild<QWidget*>("slider")->geometry(), QRect(65, 13, 158, 14));
    QCOMPARE(aux.findChild<QWidget*>("volumeBottom")->geometry(), QRect(65, 27, 158, 10));
    QVERIFY(button(&aux, "buttonMute")->styleSheet().contains("border-radius: 2px;"));
    // Neither strip offers a close button.
    QVERIFY(mic.closeButton() == nullptr);
    QVERIFY(aux.closeButton() == nullptr);
}

void TestCompactInputStrips::nameFitsTheMinimumWidthLessTwelve()
{
    InputS2M1 mic;
    auto* field = mic.findChild<QLineEdit*>("lineEdit");
    const QString longName(80, QChar('W'));
    // setText() is expected to cut the name here, since 80 wide letters cannot fit.
    field->setText(longName);
    QFont font = field->font();
    // The widths are measured at 5 points, whatever size the field's own font has at the moment.
    font.setPointSize(5);
    const int room = mic.minimumWidth() - 12;
    QVERIFY(field->text().size() < longName.size());
    QVERIFY(GlobalFont::instance().isTextFitWidth(font, field->text(), room));
    // Together with the line above this pins the cut exactly: the text fits, and one more letter
    // would not.
    QVERIFY(!GlobalFont::instance().isTextFitWidth(font, field->text() + "W", room));
}

void TestCompactInputStrips::inputColumnNamesItsStrips()
{
    WorkspaceFixture fixture;
    // The fixture is opened with no strips, because the column's strips join the workspace
    // themselves when the column is built.
    fixture.open({});
    FieldOriginS2M1 column;
    const QList<OriginBase*> strips { column.mic(), column.secondMic(), column.aux() };
    QStringList groups;
    for (OriginBase* strip : strips)
        groups.append(dynamic_cast<WorkspaceObserver*>(strip)->groupName());
    QCOMPARE(groups, (QStringList { FieldOriginBase2::MicName, FieldOriginBase2::SecondMicName,
                                    FieldOriginBase2::AuxName }));
    // Three different names are needed, as two strips with one name would write to the same group.
    QCOMPARE(QSet<QString>(groups.begin(), groups.end()).size(), 3);
    // isVisibleTo() asks whether the button would show along with the strip, since the column
    // itself is not shown yet.
    QVERIFY(column.mic()->findChild<QPushButton*>("Mic1")->isVisibleTo(column.mic()));
    QVERIFY(column.secondMic()->findChild<QPushButton*>("Mic1")->isHidden());

    // The column was built after open(), so it takes another load to create its groups.
    fixture.reopen();
    for (const QString& group : groups)
        QCOMPARE(fixture.stored(group, group), QVariant(true));

    column.resize(300, 800);
    column.show();
    QCOMPARE(column.styleSheet(), QString("background: rgb(0, 0, 0);"));
    // The strips are stacked with 3 pixels between them: 6 + 74 + 3 = 83, then 83 + 74 + 3 = 160
    // for the lower AUX strip.
    QTRY_COMPARE(column.mic()->geometry(), QRect(6, 6, 282, 74));
    QCOMPARE(column.secondMic()->geometry(), QRect(6, 83, 282, 74));
    QCOMPARE(column.aux()->geometry(), QRect(6, 160, 282, 49));
    QVERIFY(column.buttonBox()->isHidden());
}

// The strips left the workspace subject with the column.
void TestCompactInputStrips::workspaceAfterColumnDestroyed()
{
    WorkspaceFixture fixture;
    fixture.open({});
    // Built after open(), so the reopen below creates its groups while it is still alive.
    auto column = std::make_unique<FieldOriginS2M1>();
    fixture.reopen();
    QVERIFY(fixture.hasGroup(FieldOriginBase2::AuxName));
    column.reset();
    // Any strip still registered would now be called after its destruction, so getting through
    // this load is part of the test.
    fixture.reopen();
    fixture.save();
    // The stored group outlives the widget that wrote it.
    QVERIFY(fixture.hasGroup(FieldOriginBase2::AuxName));
}

void TestCompactInputStrips::screenshots()
{
    // The sheet is for looking at, so an ordinary run without the directory skips this test
    // instead of failing.
    if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
        QSKIP("QUORVIX_SCREENSHOT_DIR is not set");
    WorkspaceFixture fixture;
    fixture.open({});
    FieldOriginS2M1 column;
    // Enables just the first microphone strip, so the sheet shows enabled and disabled strips side
    // by side.
    column.mic()->setEnableState(true);
    fixture.reopen();
    column.mic()->findChild<QPushButton*>("button48V")->click();
    column.mic()->findChild<QPushButton*>("MicHP")->click();
    column.aux()->findChild<QPushButton*>("buttonMute")->click();
    column.resize(300, 420);
    InputS2M1 wide;
    // Twice the 226 x 60 of the layout test, to show the strip scaled up; the AUX strip below is
    // likewise double its 226 x 40.
    wide.resize(452, 120);
    InputS2M2 aux;
    aux.resize(452, 80);
    // Lets pending events run once before the widgets are drawn.
    QTest::qWait(0);
    saveContactSheet({ { "FieldOriginS2M1 300 x 420", &column },
                       { "InputS2M1 452 x 120", &wide },
                       { "InputS2M2 452 x 80", &aux } },
                     "compact_input_strips");
}

QTEST_MAIN(TestCompactInputStrips)
#include "tst_compactinputstrips.moc"
