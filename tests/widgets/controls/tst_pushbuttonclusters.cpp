/*
 * Checks the push-button cluster widgets against one table that holds, for each class, its
 * buttons, colours, geometry and setters. clusters() builds that table, and the row helpers turn
 * it into data rows of class name and button token. Most tests then build a Fixture, which creates
 * the widget, spies on its signal and lays it out at 300 x 200. A test clicks or calls a setter,
 * updates the fixture's expected states, and compares style sheets and recorded signals with them.
 * A button's position in the table is also its ButtonID value, so the order of the lists matters
 * throughout.
 */
#include "app/ApplicationFonts.h"
#include "app/GlobalFont.h"
#include "support/Screenshot.h"
#include "widgets/controls/PushButtonS1M1.h"
#include "widgets/controls/PushButtonS1M10.h"
#include "widgets/controls/PushButtonS1M11.h"
#include "widgets/controls/PushButtonS1M12.h"
#include "widgets/controls/PushButtonS1M13.h"
#include "widgets/controls/PushButtonS1M14.h"
#include "widgets/controls/PushButtonS1M15.h"
#include "widgets/controls/PushButtonS1M2.h"
#include "widgets/controls/PushButtonS1M3.h"
#include "widgets/controls/PushButtonS1M4.h"
#include "widgets/controls/PushButtonS1M5.h"
#include "widgets/controls/PushButtonS1M6.h"
#include "widgets/controls/PushButtonS1M7.h"
#include "widgets/controls/PushButtonS1M8.h"
#include "widgets/controls/PushButtonS1M9.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QLabel>
#include <QMetaEnum>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The tests compare whole style sheets as strings, so even the runs of spaces here have to match
// what the widgets set. A single arg() call fills both %1 places.
const QString kOff = "QPushButton {   border-radius: %1px;   color: rgb(161, 161, 161);   background-color: rgb(60, "
                     "60, 60);}QPushButton:hover {   border: 2px solid gray;   border-radius: %1px;}";
// Takes two arg() calls in this order: the first fills both %1 with the radius, and the second
// finds %2 as the lowest marker left and puts the colour there.
const QString kOn = "QPushButton {   border-radius: %1px;   color: rgb(229, 229, 229);   background-color: "
                    "%2;}QPushButton:hover {   border: 2px solid gray;   border-radius: %1px;}";
const QString kEntrySelected = "QPushButton {   text-align: left;   color: rgb(255, 255, 255);   background-color: "
                               "transparent;}QPushButton:hover {   color: rgb(255, 255, 255);}";
const QString kEntry = "QPushButton {   text-align: left;   color: rgb(161, 161, 161);   background-color: "
                       "transparent;}QPushButton:hover {   color: rgb(255, 255, 255);}";
// Indicator looks for a selected entry and, below, for an unselected one.
const QString kGreen = "QLabel {   background-color: transparent;   image: url(:/Icon/VerticalRoundedRectGreen.png);}";
const QString kBlack = "QLabel {   background-color: transparent;   image: url(:/Icon/VerticalRoundedRectBlack.png);}";
const QString kBlue = "rgb(0, 126, 168)";

// The rectangles in the tables below hold for this size only; another size needs all of them
// worked out again.
const QSize kLayoutSize(300, 200);

// Toggle buttons invert on their own. Selection and Mode buttons are exclusive within their kind:
// picking one clears the others of that kind. Selection entries also have an indicator label,
// while Mode buttons show their state by background colour.
enum Kind { Toggle, Selection, Mode };
struct Button {
    // The suffix shared by the names of the button, its indicator, its enumerator, its slot and
    // its state methods. "Mic1" gives mPushButtonMic1, mLabelMic1, buttonMic1 and
    // in_mPushButtonMic1_clicked().
    QString token;
    QString text;
    Kind kind;
    // Background when on. Selection entries leave it empty, since expectedStyle() does not read it
    // for them.
    QString onColour;
};

using Setter = std::function<void(QWidget*, bool)>;
using Getter = std::function<bool(QWidget*)>;

// What a cluster must be, as the member tables describe it.
struct Cluster {
    // Returns a new widget without a parent; the caller must take ownership, by a unique_ptr or by
    // putting it into a layout.
    std::function<QWidget*()> make;
    // In ButtonID order, since the index in this list is compared with the enum value that the
    // signal carries.
    QList<Button> buttons;
    // Computed corners are 0.4 of the button height in these tables: 20 high gives 8, 80 gives 32,
    // 200 gives 80.
    int radiusAtLayoutSize; // 3 for fixed corners
    // Such toggles start with radius 3 even where the layout computes another one later:
    // PushButtonS1M1 goes from 3 to 8.
    bool styledBeforeLayout; // toggles styled by the constructor
    // Setters that must not emit the signal, keyed by button token. An empty map means that the
    // class gets no rows in the setter test.
    QHash<QString, Setter> silent;
    // Setters that must emit the signal on each call. Each token here also needs an entry in
    // getters, because the test of these setters reads the state back without checking for one.
    QHash<QString, Setter> emitting;
    QHash<QString, Getter> getters;
    // Follows the order of buttons, not the order on screen: PushButtonS1M11 lists ANTI last
    // although it sits at the top, at y 0.
    QList<QRect> rectsAtLayoutSize; // buttons, at 300 x 200 with 40 %
    QList<QRect> indicatorsAtLayoutSize; // of the selection entries
};

// Makes one map entry out of a token: #Token becomes the key and ##Token completes the method
// name. 48V is no identifier by itself, but pasted it gives the valid name setState48V. The
// static_cast relies on the entry being used only with a widget made by the same Class.
#define SILENT(Class, Token)                                                                                           \
    {                                                                                                                  \
#Token, [](QWidget * w, bool on) { static_cast<Class*>(w)->setState##Token(on); }                              \
    }
#define EMITTING(Class, Token)                                                                                         \
    {                                                                                                                  \
#Token, [](QWidget * w, bool on) { static_cast<Class*>(w)->changeState##Token(on); }                           \
    }
#define GETTER(Class, Token)                                                                                           \
    {                                                                                                                  \
#Token, [](QWidget * w) { return static_cast<Class*>(w)->getState##Token(); }                                  \
    }

// Shared by the clusters with microphone inputs, which append their own toggles. The entries
// therefore take the indices 0 to 2 and the toggles start at 3.
const QList<Button> kMicEntries { { "Mic1", "Mic 1", Selection, {} }, { "Mic35", "Mic-3.5", Selection, {} },
    { "MicHP", "Mic-HP", Selection, {} } };
// The clusters use two looks for 48V: this one in the stacked clusters, and k48VRed together with
// kMuteDark in PushButtonS1M8 and PushButtonS1M9.
const Button k48VBright { "48V", "48V", Toggle, "rgb(234, 78, 80)" };
const Button kAutoGreen { "AUTO", "AUTO", Toggle, "rgb(129, 171, 84)" };
const Button kDucking { "Ducking", "Ducking", Toggle, "rgb(97, 173, 194)" };
const Button k48VRed { "48V", "48V", Toggle, "rgb(222, 55, 55)" };
const Button kMuteDark { "MUTE", "MUTE", Toggle, "rgb(107, 5, 5)" };
const QString kSolo = "rgb(217, 169, 61)";
const QString kMute = "rgb(149, 40, 37)";
const QString kAnti = "rgb(104, 188, 212)";
// Written as bytes and decoded with fromUtf8(), so the label does not depend on the encoding of
// the source file.
const QString kEmptySet = QString::fromUtf8("\xE2\x88\x85");

// The microphone entries and the toggles below them at 300 x 200.
const QList<QRect> kMicIndicators { { 30, 30, 18, 20 }, { 30, 56, 18, 20 }, { 30, 82, 18, 20 } };
const QList<QRect> kMicEntryRects { { 66, 30, 234, 20 }, { 66, 56, 234, 20 }, { 66, 82, 234, 20 } };
// Rows are 20 high with a gap of 6, so y goes 122, 148, 174. Clusters with only two toggles take
// the first two rows and leave the last one empty.
const QList<QRect> kStackToggles { { 0, 122, 300, 20 }, { 0, 148, 300, 20 }, { 0, 174, 300, 20 } };
// Four rows of 15 with a gap of 4: 24, 43, 62, 81. PushButtonS1M4 has three entries and uses
// mid(0, 3); its mode buttons still start at 113, so the row at 81 stays free.
const QList<QRect> kSourceIndicators { { 0, 24, 30, 15 }, { 0, 43, 30, 15 }, { 0, 62, 30, 15 }, { 0, 81, 30, 15 } };
const QList<QRect> kSourceRects { { 60, 24, 240, 15 }, { 60, 43, 240, 15 }, { 60, 62, 240, 15 }, { 60, 81, 240, 15 } };
const QList<QRect> kModeRects { { 20, 113, 264, 15 }, { 20, 132, 264, 15 }, { 20, 151, 264, 15 },
    { 20, 170, 264, 15 } };

// Builds a new table on each call, keyed by the exact class name, which the tests also use to
// compose the signal signature. Data-driven tests that take their rows from here pick up a new
// entry without further changes. PushButtonS1M15 has no entry because it is a single button with a
// test of its own.
QHash<QString, Cluster> clusters()
{
    // The values are positional and follow the fields of Cluster: make, buttons, radius, styled
    // flag, silent, emitting, getters, button rectangles, indicator rectangles. A field inserted
    // in the middle of the struct would shift the values in each entry. At 300 wide, a 40 % button
    // is 120 wide and centred at x 90; with two columns of 150, it sits at 15 and 165.
    return {
        { "PushButtonS1M1",
            { [] { return new PushButtonS1M1; }, kMicEntries + QList<Button> { k48VBright, kAutoGreen, kDucking }, 8,
                true, {}, {}, {}, kMicEntryRects + kStackToggles, kMicIndicators } },
        { "PushButtonS1M2",
            { [] { return new PushButtonS1M2; },
                { { "SOLO", "SOLO", Toggle, kSolo }, { "MUTE", "MUTE", Toggle, kMute } }, 32, false,
                { SILENT(PushButtonS1M2, SOLO), SILENT(PushButtonS1M2, MUTE) },
                { EMITTING(PushButtonS1M2, SOLO), EMITTING(PushButtonS1M2, MUTE) },
                { GETTER(PushButtonS1M2, SOLO), GETTER(PushButtonS1M2, MUTE) },
                { { 90, 0, 120, 80 }, { 90, 120, 120, 80 } }, {} } },
        { "PushButtonS1M3",
            { [] { return new PushButtonS1M3; }, { k48VBright, kAutoGreen, kDucking }, 8, true, {}, {}, {},
                kStackToggles, {} } },
        { "PushButtonS1M4",
            { [] { return new PushButtonS1M4; },
                { { "IN1", "IN 1", Selection, {} }, { "IN2", "IN 2", Selection, {} },
                    { "IN12", "IN 1+2", Selection, {} }, { "OFF", "OFF", Mode, kBlue }, { "NC1", "NC1", Mode, kBlue },
                    { "NC2", "NC2", Mode, kBlue }, { "NC3", "NC3", Mode, kBlue } },
                3, true,
                { SILENT(PushButtonS1M4, IN1), SILENT(PushButtonS1M4, IN2), SILENT(PushButtonS1M4, IN12),
                    SILENT(PushButtonS1M4, OFF), SILENT(PushButtonS1M4, NC1), SILENT(PushButtonS1M4, NC2),
                    SILENT(PushButtonS1M4, NC3) },
                {}, {}, kSourceRects.mid(0, 3) + kModeRects, kSourceIndicators.mid(0, 3) } },
        { "PushButtonS1M5",
            { [] { return new PushButtonS1M5; },
                { { "NC", "NC", Selection, {} }, { "IN1", "IN 1", Selection, {} }, { "IN2", "IN 2", Selection, {} },
                    { "IN12", "IN 1+2", Selection, {} }, { "OFF", "OFF", Mode, kBlue }, { "STU", "STU", Mode, kBlue },
                    { "LIVE", "LIVE", Mode, kBlue }, { "HALL", "HALL", Mode, kBlue } },
                3, true,
                { SILENT(PushButtonS1M5, NC), SILENT(PushButtonS1M5, IN1), SILENT(PushButtonS1M5, IN2),
                    SILENT(PushButtonS1M5, IN12), SILENT(PushButtonS1M5, OFF), SILENT(PushButtonS1M5, STU),
                    SILENT(PushButtonS1M5, LIVE), SILENT(PushButtonS1M5, HALL) },
                {}, {}, kSourceRects + kModeRects, kSourceIndicators } },
        { "PushButtonS1M6",
            { [] { return new PushButtonS1M6; },
                { { "SOLOLeft", "SOLO", Toggle, "rgb(190, 175, 48)" },
                    { "SOLORight", "SOLO", Toggle, "rgb(190, 175, 48)" },
                    { "MUTELeft", "MUTE", Toggle, "rgb(107, 5, 5)" },
                    { "MUTERight", "MUTE", Toggle, "rgb(107, 5, 5)" } },
                3, true,
                { SILENT(PushButtonS1M6, SOLOLeft), SILENT(PushButtonS1M6, SOLORight), SILENT(PushButtonS1M6, MUTELeft),
                    SILENT(PushButtonS1M6, MUTERight) },
                { EMITTING(PushButtonS1M6, SOLOLeft), EMITTING(PushButtonS1M6, SOLORight),
                    EMITTING(PushButtonS1M6, MUTELeft), EMITTING(PushButtonS1M6, MUTERight) },
                { GETTER(PushButtonS1M6, SOLOLeft), GETTER(PushButtonS1M6, SOLORight), GETTER(PushButtonS1M6, MUTELeft),
                    GETTER(PushButtonS1M6, MUTERight) },
                { { 15, 20, 120, 65 }, { 165, 20, 120, 65 }, { 15, 115, 120, 65 }, { 165, 115, 120, 65 } }, {} } },
        { "PushButtonS1M7",
            { [] { return new PushButtonS1M7; }, { { "MUTE", "MUTE", Toggle, kMute } }, 80, false,
                { SILENT(PushButtonS1M7, MUTE) }, { EMITTING(PushButtonS1M7, MUTE) }, { GETTER(PushButtonS1M7, MUTE) },
                { { 90, 0, 120, 200 } }, {} } },
        { "PushButtonS1M8",
            { [] { return new PushButtonS1M8; }, kMicEntries + QList<Button> { k48VRed, kMuteDark }, 3, true,
                { SILENT(PushButtonS1M8, Mic1), SILENT(PushButtonS1M8, Mic35), SILENT(PushButtonS1M8, MicHP),
                    SILENT(PushButtonS1M8, 48V), SILENT(PushButtonS1M8, MUTE) },
                { EMITTING(PushButtonS1M8, MUTE) }, { GETTER(PushButtonS1M8, 48V), GETTER(PushButtonS1M8, MUTE) },
                // The example of the layout: L 30, E 126, T 105, M 30, G 4, Y 19.
                { { 30, 30, 126, 19 }, { 30, 53, 126, 19 }, { 30, 76, 126, 19 }, { 164, 30, 105, 19 },
                    { 164, 76, 105, 19 } },
                { { 0, 30, 30, 19 }, { 0, 53, 30, 19 }, { 0, 76, 30, 19 } } } },
        { "PushButtonS1M9",
            { [] { return new PushButtonS1M9; }, { k48VRed, kMuteDark }, 3, true,
                { SILENT(PushButtonS1M9, 48V), SILENT(PushButtonS1M9, MUTE) }, { EMITTING(PushButtonS1M9, MUTE) },
                { GETTER(PushButtonS1M9, 48V), GETTER(PushButtonS1M9, MUTE) },
                { { 90, 20, 120, 65 }, { 90, 115, 120, 65 } }, {} } },
        { "PushButtonS1M10",
            { [] { return new PushButtonS1M10; }, kMicEntries + QList<Button> { k48VBright, kAutoGreen }, 8, true, {},
                {}, {}, kMicEntryRects + kStackToggles.mid(0, 2), kMicIndicators } },
        { "PushButtonS1M11",
            { [] { return new PushButtonS1M11; },
                { { "SOLO", "SOLO", Toggle, kSolo }, { "MUTE", "MUTE", Toggle, kMute },
                    { "ANTI", kEmptySet, Toggle, kAnti } },
                20, false, {}, {}, {}, { { 90, 75, 120, 50 }, { 90, 150, 120, 50 }, { 90, 0, 120, 50 } }, {} } },
        { "PushButtonS1M12",
            { [] { return new PushButtonS1M12; }, { k48VBright, kAutoGreen }, 8, true, {}, {}, {},
                kStackToggles.mid(0, 2), {} } },
        { "PushButtonS1M13",
            { [] { return new PushButtonS1M13; },
                { { "SOLOLeft", "SOLO", Toggle, kSolo }, { "SOLORight", "SOLO", Toggle, kSolo },
                    { "MUTELeft", "MUTE", Toggle, kMute }, { "MUTERight", "MUTE", Toggle, kMute },
                    { "ANTILeft", kEmptySet, Toggle, kAnti }, { "ANTIRight", kEmptySet, Toggle, kAnti } },
                20, false, {}, {}, {},
                { { 15, 75, 120, 50 }, { 165, 75, 120, 50 }, { 15, 150, 120, 50 }, { 165, 150, 120, 50 },
                    { 15, 0, 120, 50 }, { 165, 0, 120, 50 } },
                {} } },
        { "PushButtonS1M14",
            { [] { return new PushButtonS1M14; },
                { { "MUTELeft", "MUTE", Toggle, kMute }, { "MUTERight", "MUTE", Toggle, kMute } }, 80, false, {}, {},
                {}, { { 15, 0, 120, 200 }, { 165, 0, 120, 200 } }, {} } },
    };
}

// Finds the button by object name, and gives null if no child has that name.
QPushButton* buttonOf(QWidget* cluster, const QString& token)
{
    return cluster->findChild<QPushButton*>("mPushButton" + token);
}

QLabel* indicatorOf(QWidget* cluster, const QString& token)
{
    return cluster->findChild<QLabel*>("mLabel" + token);
}

// Gives the position of the token, which is also the expected ButtonID value.
int indexOf(const Cluster& model, const QString& token)
{
    for (int i = 0; i < model.buttons.size(); ++i) {
        if (model.buttons.at(i).token == token)
            return i;
    }
    // Also the result for the empty token of a fixture that is not about one button.
    return -1;
}

// A cluster laid out at 300 x 200, with a spy on its signal and the states
// its looks should show; `index` is the button a test is about.
struct Fixture {
    // The name must be a key of clusters(): an unknown one gives an empty make, and calling that
    // throws. The spy is built from a signature string, such as
    // buttonStateChanged(PushButtonS1M2::ButtonID,bool), because the signal and its enum belong to
    // a different class in each row. indexOfSignal() finds only normalized signatures. The spy
    // exists before the widget is shown, so it would record signals sent during the first layout.
    explicit Fixture(const QString& name, const QString& token = {})
        : model(clusters().value(name))
        , index(indexOf(model, token))
        , states(model.buttons.size(), false)
        , widget(model.make())
        , spy(widget.get(),
              widget->metaObject()->method(widget->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(
                  qPrintable(QString("buttonStateChanged(%1::ButtonID,bool)").arg(name)))
                                                                                   .constData())))
    {
        widget->resize(kLayoutSize);
        // Must be set before show(). A hidden widget gets its resize event only when it is shown,
        // so show() is needed for the layout, and this attribute keeps the window off the screen.
        widget->setAttribute(Qt::WA_DontShowOnScreen);
        widget->show();
    }

    // The signals so far as (ButtonID value, state) pairs.
    QList<QPair<int, bool>> reports() const
    {
        QList<QPair<int, bool>> result;
        // Each class has its own enum type, so the value is read from the variant's storage as an
        // int instead of by type. This needs an enum stored with the size of an int.
        for (const QList<QVariant>& arguments : spy)
            result.append({ *static_cast<const int*>(arguments.at(0).constData()), arguments.at(1).toBool() });
        return result;
    }

    // Needs a fixture built with a token; without one, index is -1 and at() is out of range.
    QPushButton* button() const
    {
        return buttonOf(widget.get(), model.buttons.at(index).token);
    }

    // Needs a token that has a getter: a missing one yields an empty function, which throws when
    // called. Tests on clusters that may lack getters check contains() first.
    bool getter() const
    {
        return model.getters.value(model.buttons.at(index).token)(widget.get());
    }

    void verifyLooks() const;

    // The members are initialised in this order, and each one uses those before it: index and
    // states need model, widget needs model.make, and spy needs the widget. On destruction the spy
    // goes before the widget it watches.
    const Cluster model;
    const int index;
    // Expected state of each button, in the order of model.buttons. Tests change it by hand after
    // each action, and verifyLooks() compares the widget with it.
    QList<bool> states;
    std::unique_ptr<QWidget> widget;
    QSignalSpy spy;
};

// Works out the full style sheet for one button. PushButtonS1M1's AUTO when on gives kOn with
// radius 8 and rgb(129, 171, 84); when off, kOff with radius 8.
QString expectedStyle(const Cluster& model, int index, bool on)
{
    const Button& button = model.buttons.at(index);
    if (button.kind == Selection)
        return on ? kEntrySelected : kEntry;
    // Mode buttons have fixed corners whatever the cluster's toggles use.
    const int radius = button.kind == Mode ? 3 : model.radiusAtLayoutSize;
    return on ? kOn.arg(radius).arg(button.onColour) : kOff.arg(radius);
}

// Every button looks as the states say (indicators included).
void verifyClusterLooks(const Cluster& model, QWidget* cluster, const QList<bool>& states)
{
    // states needs one value for each button. A failed QCOMPARE returns from this helper only: the
    // test is marked as failed, but its function continues after the call.
    for (int i = 0; i < model.buttons.size(); ++i) {
        const Button& button = model.buttons.at(i);
        QCOMPARE(buttonOf(cluster, button.token)->styleSheet(), expectedStyle(model, i, states.at(i)));
        if (button.kind == Selection)
            QCOMPARE(indicatorOf(cluster, button.token)->styleSheet(), states.at(i) ? kGreen : kBlack);
    }
}

void Fixture::verifyLooks() const
{
    verifyClusterLooks(model, widget.get(), states);
}

// Works on a copy of the states and gives it back with index as the only one on within its kind.
// For NC2 in PushButtonS1M4, index 5, this clears OFF, NC1 and NC3 and leaves IN1, IN2 and IN12 as
// they were. The kind stands for the group, so one cluster can hold only one group of each
// exclusive kind.
QList<bool> selectedOnly(const Cluster& model, int index, QList<bool> states)
{
    for (int i = 0; i < model.buttons.size(); ++i) {
        if (model.buttons.at(i).kind == model.buttons.at(index).kind)
            states[i] = i == index;
    }
    return states;
}

void addClusterRows()
{
    QTest::addColumn<QString>("name");
    // Kept in a local because both iterators must belong to the same hash, and clusters() returns
    // a new one each time. The order of a QHash is not fixed, so rows are told apart by their
    // names and not by position.
    const auto all = clusters();
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key();
}

// Rows of (class, button token) for the buttons of the given kinds.
void addButtonRows(const QList<Kind>& kinds)
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("token");
    const auto all = clusters();
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        for (const Button& button : it.value().buttons) {
            // One row for each matching button, named like "PushButtonS1M2 SOLO".
            if (kinds.contains(button.kind))
                QTest::addRow("%s %s", qPrintable(it.key()), qPrintable(button.token)) << it.key() << button.token;
        }
    }
}

// Rows of (class, token) for one kind of setter.
void addSetterRows(const std::function<QStringList(const Cluster&)>& tokens)
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("token");
    const auto all = clusters();
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        // The callback picks the map whose keys become rows, so a cluster with an empty map adds
        // none.
        for (const QString& token : tokens(it.value()))
            QTest::addRow("%s %s", qPrintable(it.key()), qPrintable(token)) << it.key() << token;
    }
}

} // namespace

class TestPushButtonClusters : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once before the tests. If the fonts do not load, Qt Test skips the test functions,
        // which keeps the font sizes from being compared with a fallback font.
        QVERIFY(GlobalFont::instance().load(applicationFontPaths()));
    }

    void identifiersTextsAndSignal_data()
    {
        addClusterRows();
    }
    // Checks the names that other code may rely on through the meta-object, without laying the
    // cluster out.
    void identifiersTextsAndSignal()
    {
        QFETCH(QString, name);
        const Cluster model = clusters().value(name);
        std::unique_ptr<QWidget> cluster(model.make());
        const QMetaObject* meta = cluster->metaObject();
        QCOMPARE(meta->className(), name.toLatin1());
        // A missing enum gives index -1 and so an invalid QMetaEnum, which the next check catches.
        const QMetaEnum ids = meta->enumerator(meta->indexOfEnumerator("ButtonID"));
        QVERIFY(ids.isValid());
        QCOMPARE(ids.keyCount(), int(model.buttons.size()));
        for (int i = 0; i < model.buttons.size(); ++i) {
            const Button& button = model.buttons.at(i);
            // Together with the key count, this proves that the enum runs from 0 without gaps in
            // the order of the table. A missing key gives -1 and fails too.
            QCOMPARE(ids.keyToValue(qPrintable("button" + button.token)), i);
            QVERIFY2(buttonOf(cluster.get(), button.token), qPrintable(button.token));
            QCOMPARE(buttonOf(cluster.get(), button.token)->text(), button.text);
            // Looked up by name, so the check does not depend on the slot being accessible from
            // here.
            QVERIFY(meta->indexOfSlot(qPrintable("in_mPushButton" + button.token + "_clicked()")) >= 0);
        }
        QVERIFY(meta->indexOfSignal(qPrintable(QString("buttonStateChanged(%1::ButtonID,bool)").arg(name))) >= 0);
    }

    void initialLooks_data()
    {
        addClusterRows();
    }
    void initialLooks()
    {
        QFETCH(QString, name);
        const Cluster model = clusters().value(name);
        {
            // Before the first layout, toggles with computed corners have no looks yet.
            std::unique_ptr<QWidget> cluster(model.make());
            for (const Button& button : model.buttons) {
                if (button.kind == Toggle)
                    QCOMPARE(buttonOf(cluster.get(), button.token)->styleSheet(),
                        model.styledBeforeLayout ? kOff.arg(3) : QString());
            }
        }
        // Now with a layout done: all states are off, so no entry is selected at the start either,
        // and toggles show their final radius.
        Fixture fixture(name);
        fixture.verifyLooks();
        for (const Getter& getter : model.getters)
            QVERIFY(!getter(fixture.widget.get()));
        // Neither the first layout nor showing the widget may report a state.
        QVERIFY(fixture.spy.isEmpty());
    }

    void layoutAt300x200_data()
    {
        addClusterRows();
    }
    void layoutAt300x200()
    {
        QFETCH(QString, name);
        Fixture fixture(name);
        const Cluster& model = fixture.model;
        // Counts only the selection entries, because the indicator list has no places for the
        // other buttons.
        int selection = 0;
        for (int i = 0; i < model.buttons.size(); ++i) {
            const Button& button = model.buttons.at(i);
            QCOMPARE(buttonOf(fixture.widget.get(), button.token)->geometry(), model.rectsAtLayoutSize.at(i));
            if (button.kind == Selection)
                QCOMPARE(indicatorOf(fixture.widget.get(), button.token)->geometry(),
                    model.indicatorsAtLayoutSize.at(selection++));
        }
    }

    void toggleClicksInvertAndReport_data()
    {
        addButtonRows({ Toggle });
    }
    // Clicks a toggle on and off again. Looks are compared for the whole cluster, so a click that
    // also changed a neighbour would fail.
    void toggleClicksInvertAndReport()
    {
        QFETCH(QString, name);
        QFETCH(QString, token);
        Fixture fixture(name, token);
        fixture.button()->click();
        fixture.states[fixture.index] = true;
        fixture.verifyLooks();
        if (fixture.model.getters.contains(token))
            QVERIFY(fixture.getter());

        fixture.button()->click();
        fixture.states[fixture.index] = false;
        fixture.verifyLooks();
        // One signal for each click, in order. For 48V in PushButtonS1M8 this is (3, true), (3,
        // false).
        QCOMPARE(fixture.reports(), (QList<QPair<int, bool>> { { fixture.index, true }, { fixture.index, false } }));
    }

    void entryClicksSelectOnce_data()
    {
        addButtonRows({ Selection, Mode });
    }
    void entryClicksSelectOnce()
    {
        QFETCH(QString, name);
        QFETCH(QString, token);
        Fixture fixture(name, token);
        const Cluster& model = fixture.model;
        // Another entry of the same group is selected first.
        int other = -1;
        // Ends with the last entry of the same kind other than the tested one: index 2 for Mic1,
        // index 1 for MicHP. Each group therefore needs at least two entries, or other stays -1.
        for (int i = 0; i < model.buttons.size(); ++i) {
            if (i != fixture.index && model.buttons.at(i).kind == model.buttons.at(fixture.index).kind)
                other = i;
        }
        buttonOf(fixture.widget.get(), model.buttons.at(other).token)->click();
        // Drops the report of the preparing click, so the counts below cover only the tested
        // entry.
        fixture.spy.clear();

        fixture.button()->click();
        fixture.states = selectedOnly(model, fixture.index, fixture.states);
        fixture.verifyLooks();
        // Only the newly selected entry is reported; the one that loses the selection sends no
        // signal.
        QCOMPARE(fixture.reports(), (QList<QPair<int, bool>> { { fixture.index, true } }));

        // The selected entry again: nothing at all.
        fixture.button()->click();
        fixture.verifyLooks();
        QCOMPARE(fixture.spy.count(), 1);
    }

    void entriesAndTogglesAreIndependent()
    {
        Fixture fixture("PushButtonS1M8");
        auto* cluster = static_cast<PushButtonS1M8*>(fixture.widget.get());
        // The setters return the cluster, which allows the chain. MicHP is selected first so that
        // the click on Mic35 has an entry to replace.
        cluster->setStateMUTE(true)->setState48V(true)->setStateMicHP(true);
        buttonOf(cluster, "Mic35")->click();
        QVERIFY(cluster->getStateMUTE());
        QVERIFY(cluster->getState48V());
        // In table order: Mic1, Mic35, MicHP, 48V, MUTE. The selection moved to Mic35 and both
        // toggles kept their state.
        fixture.states = { false, true, false, true, true };
        fixture.verifyLooks();
    }

    void silentSettersChangeLooksOnly_data()
    {
        addSetterRows([](const Cluster& model) { return model.silent.keys(); });
    }
    void silentSettersChangeLooksOnly()
    {
        QFETCH(QString, name);
        QFETCH(QString, token);
        Fixture fixture(name, token);
        const Setter set = fixture.model.silent.value(token);
        // Toggles follow the argument, so they are tested in both directions; entries take the
        // other branch.
        if (fixture.model.buttons.at(fixture.index).kind == Toggle) {
            set(fixture.widget.get(), true);
            fixture.states[fixture.index] = true;
            fixture.verifyLooks();
            if (fixture.model.getters.contains(token))
                QVERIFY(fixture.getter());
            set(fixture.widget.get(), false);
            fixture.states[fixture.index] = false;
        } else {
            // An entry is selected whatever the argument says.
            set(fixture.widget.get(), false);
            fixture.states = selectedOnly(fixture.model, fixture.index, fixture.states);
        }
        fixture.verifyLooks();
        // Checked at the end, so it covers each setter call made above.
        QVERIFY(fixture.spy.isEmpty());
    }

    void changeStateReportsLikeAClick_data()
    {
        addSetterRows([](const Cluster& model) { return model.emitting.keys(); });
    }
    // These setters differ from a click on a selected entry, which stays silent: here each call
    // sends a signal, even with the state already set.
    void changeStateReportsLikeAClick()
    {
        QFETCH(QString, name);
        QFETCH(QString, token);
        Fixture fixture(name, token);
        const Setter change = fixture.model.emitting.value(token);
        // Reported even when nothing changes.
        change(fixture.widget.get(), false);
        fixture.verifyLooks();
        change(fixture.widget.get(), true);
        fixture.states[fixture.index] = true;
        fixture.verifyLooks();
        QVERIFY(fixture.getter());
        change(fixture.widget.get(), true);
        const int index = fixture.index;
        // The first call repeats the initial off state and the last repeats on, so three calls
        // must give three reports.
        QCOMPARE(fixture.reports(), (QList<QPair<int, bool>> { { index, false }, { index, true }, { index, true } }));
    }

    void widthPercentRelaysOut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QList<QRect>>("rects");
        // Half of 200 is 100, centred at x 50. The button takes the full height of 60.
        QTest::newRow("S1M7") << "PushButtonS1M7" << QSize(200, 60) << QList<QRect> { { 50, 0, 100, 60 } };
        QTest::newRow("S1M2") << "PushButtonS1M2" << QSize(200, 100)
                              << QList<QRect> { { 50, 0, 100, 40 }, { 50, 60, 100, 40 } };
        // At 50 % each button fills its half of the width, so the columns start at 0 and 100.
        // Heights and offsets are half of those at 200 high, with fractions cut off: 65 gives 32,
        // 115 gives 57.
        QTest::newRow("S1M6") << "PushButtonS1M6" << QSize(200, 100)
                              << QList<QRect> { { 0, 10, 100, 32 }, { 100, 10, 100, 32 }, { 0, 57, 100, 32 },
                                     { 100, 57, 100, 32 } };
    }
    void widthPercentRelaysOut()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(QList<QRect>, rects);
        Fixture fixture(name);
        // Resized before the percentage is set, so the setter has to lay the buttons out again by
        // itself.
        fixture.widget->resize(size);
        // The setter is called through the concrete class, so one of the three branches applies to
        // a row. A row for another class needs its own branch, or its buttons keep their default
        // width.
        if (auto* s1m7 = qobject_cast<PushButtonS1M7*>(fixture.widget.get()))
            QCOMPARE(s1m7->setWidthPercent(50), s1m7);
        if (auto* s1m2 = qobject_cast<PushButtonS1M2*>(fixture.widget.get()))
            s1m2->setWidthPercent(50);
        if (auto* s1m6 = qobject_cast<PushButtonS1M6*>(fixture.widget.get()))
            s1m6->setWidthPercent(50);
        for (int i = 0; i < rects.size(); ++i)
            QCOMPARE(buttonOf(fixture.widget.get(), fixture.model.buttons.at(i).token)->geometry(), rects.at(i));
    }

    // A box cut short keeps the buttons, indicators and fonts of the height it
    // was designed with; height 0 lays them out in the box's own height again.
    void layoutHeightKeepsTheDesignedButtons()
    {
        Fixture designed("PushButtonS1M8");
        Fixture cut("PushButtonS1M8");
        auto* cluster = static_cast<PushButtonClusterBase*>(cut.widget.get());
        // Collects geometry and font size of all descendants. The lists can be compared directly
        // because both widgets are of the same class and so list their children in the same order.
        const auto children = [](QWidget* widget) {
            QList<QPair<QRect, int>> result;
            for (const QWidget* child : widget->findChildren<QWidget*>())
                result.append({ child->geometry(), child->font().pointSize() });
            return result;
        };
        // Set before the box shrinks from 200 to 100, so the layout keeps working with a height of
        // 200.
        cluster->setLayoutHeight(kLayoutSize.height());
        cluster->resize(kLayoutSize.width(), kLayoutSize.height() / 2);
        QCOMPARE(children(cluster), children(designed.widget.get()));

        Fixture own("PushButtonS1M8");
        // A reference that never had a layout height set, in the same 300 x 100 box.
        own.widget->resize(cluster->size());
        cluster->setLayoutHeight(0);
        QCOMPARE(children(cluster), children(own.widget.get()));
        // Proves that the two heights do give different results; otherwise the comparisons above
        // would pass without showing anything.
        QVERIFY(children(cluster) != children(designed.widget.get()));
    }

    void computedCornersFollowTheHeight()
    {
        Fixture fixture("PushButtonS1M7");
        auto* cluster = static_cast<PushButtonS1M7*>(fixture.widget.get());
        // The button is as high as the cluster, so the radius becomes 0.4 of 40, which is 16,
        // instead of the 80 it had at a height of 200.
        cluster->resize(100, 40);
        QCOMPARE(buttonOf(cluster, "MUTE")->styleSheet(), kOff.arg(16));
        // The new style must use the current radius too, not the one from the first layout.
        cluster->changeStateMUTE(true);
        QCOMPARE(buttonOf(cluster, "MUTE")->styleSheet(), kOn.arg(16).arg(kMute));
    }

    void fontsFitTheButtons()
    {
        const GlobalFont& fonts = GlobalFont::instance();
        const QFont font = fonts.getFont();
        Fixture s1m8("PushButtonS1M8");
        // Entries use 80 % of the size that suits a height of 19, cut to a whole number: 12 would
        // give 9.6 and so 9. The 19 is the entry height in the PushButtonS1M8 table, so both have
        // to change together.
        const int entrySize = int(fonts.getSuitablePointSize(font, 19) / 100.0 * 80);
        const int toggleSize
            = int(fonts.getSuitablePointSizeInRect(font, "MUTE", QRect(164, 76, 105, 19)) / 100.0 * 85);
        for (const char* token : { "Mic1", "Mic35", "MicHP" })
            QCOMPARE(buttonOf(s1m8.widget.get(), token)->font().pointSize(), entrySize);
        // Both toggles share the size fitted to the text MUTE, although 48V is shorter.
        for (const char* token : { "48V", "MUTE" })
            QCOMPARE(buttonOf(s1m8.widget.get(), token)->font().pointSize(), toggleSize);

        // The polarity sign is drawn two points larger than SOLO and MUTE.
        Fixture s1m11("PushButtonS1M11");
        // This is the rectangle of SOLO in the table. MUTE is not fitted by itself but takes over
        // the size found for SOLO.
        const int soloSize = fonts.getSuitablePointSizeInRect(font, "SOLO", QRect(90, 75, 120, 50));
        QCOMPARE(buttonOf(s1m11.widget.get(), "MUTE")->font().pointSize(), soloSize);
        QCOMPARE(buttonOf(s1m11.widget.get(), "ANTI")->font().pointSize(), soloSize + 2);

        Fixture s1m1("PushButtonS1M1");
        // The longest text of the stack, Ducking, sets the size for all its toggles, less one
        // point. The entries are fitted by their height of 20 alone, also less one.
        QCOMPARE(buttonOf(s1m1.widget.get(), "48V")->font().pointSize(),
            fonts.getSuitablePointSizeInRect(font, "Ducking", QRect(0, 174, 300, 20)) - 1);
        QCOMPARE(buttonOf(s1m1.widget.get(), "Mic1")->font().pointSize(), fonts.getSuitablePointSize(font, 20) - 1);
    }

    void s1m15IsAButtonWithAnIdleShadow()
    {
        PushButtonS1M15 button;
        auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(button.graphicsEffect());
        // Fails here if there is no effect or one of another type, before the pointer is used
        // below.
        QVERIFY(shadow);
        QCOMPARE(shadow->offset(), QPointF(0, 0));
        QVERIFY(!shadow->isEnabled());
    }

    // Draws the clusters into one picture for viewing; the function itself compares nothing.
    void screenshots()
    {
        QWidget panel;
        panel.setStyleSheet("background-color: rgb(30, 30, 30);");
        auto* grid = new QGridLayout(&panel);
        const auto all = clusters();
        int cell = 0;
        // Counts through the names instead of walking the hash, which gives the picture a fixed
        // order. A cluster with a higher number needs a new upper bound here.
        for (int n = 1; n <= 14; ++n) {
            const QString name = QString("PushButtonS1M%1").arg(n);
            const Cluster model = all.value(name);
            QWidget* cluster = model.make();
            // The two clusters with seven and eight stacked buttons get twice the height of the
            // others.
            cluster->setFixedSize(n == 4 || n == 5 ? QSize(150, 260) : QSize(150, 130));
            // Every other toggle on, and the second entry of each group selected.
            for (int i = 0; i < model.buttons.size(); ++i) {
                if ((model.buttons.at(i).kind == Toggle && i % 2 == 0) || i == 1 || i == 5)
                    buttonOf(cluster, model.buttons.at(i).token)->click();
            }
            auto* label = new QLabel(name);
            label->setStyleSheet("color: white;");
            // Five clusters to a line, and each line takes two grid rows, the name above the
            // widget. PushButtonS1M8 is cell 7, so its name goes to row 2, column 2, and the
            // widget to row 3.
            grid->addWidget(label, 2 * (cell / 5), cell % 5);
            // Adding the widget to the grid makes it a child of panel, which deletes it at the end
            // of the function.
            grid->addWidget(cluster, 2 * (cell / 5) + 1, cell % 5);
            ++cell;
        }
        saveScreenshot(&panel, "push-button-clusters");
    }
};

// Supplies main() with a QApplication, which must exist before a widget is created. The include
// below brings in the moc code, needed here because the Q_OBJECT class is defined in a source file
// and not in a header.
QTEST_MAIN(TestPushButtonClusters)
#include "tst_pushbuttonclusters.moc"
