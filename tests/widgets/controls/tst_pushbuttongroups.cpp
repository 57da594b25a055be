/*
 * Tests the push button groups from outside, comparing their child widgets, style sheets, signals
 * and drawn pixels with a table kept here. groups() describes the bit-mask groups; data functions
 * turn its entries into test rows, and a test then looks its entry up by name and makes a fresh
 * group from it. The two microphone selectors do not fit that table and have tests of their own.
 * Gesture tests go through ShownGroup, which records both signals. The fonts must be loaded before
 * any group is made, which initTestCase sees to.
 */
#include "app/ApplicationFonts.h"
#include "app/GlobalFont.h"
#include "support/Screenshot.h"
#include "widgets/controls/PushButtonGroupPictureSet.h"
#include "widgets/controls/PushButtonGroupS1M1.h"
#include "widgets/controls/PushButtonGroupS1M10.h"
#include "widgets/controls/PushButtonGroupS1M11.h"
#include "widgets/controls/PushButtonGroupS1M12.h"
#include "widgets/controls/PushButtonGroupS1M2.h"
#include "widgets/controls/PushButtonGroupS1M3.h"
#include "widgets/controls/PushButtonGroupS1M4.h"
#include "widgets/controls/PushButtonGroupS1M5.h"
#include "widgets/controls/PushButtonGroupS1M6.h"
#include "widgets/controls/PushButtonGroupS1M7.h"
#include "widgets/controls/PushButtonGroupS1M8.h"
#include "widgets/controls/PushButtonGroupS1M9.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The colours the buttons had in sheets of their own.
const QString kChecked = "QPushButton { color: rgb(222, 222, 222); }";
const QString kUnchecked = "QPushButton { color: rgb(161, 161, 161); }";

// A bit-mask group as the member and layout tables describe it: its buttons
// top to bottom (bit 1, 2, 4, 8), its picture set and the picture number of
// every mask, indexed by mask.
struct Group {
    // Returns a new group without a parent. The caller owns it, through a unique_ptr or by putting
    // it into the layout of a widget.
    std::function<PushButtonGroupToggleBase*()> make;
    // The names that setState() and getState() take. The button at index i has bit 1 << i, and its
    // widget is called "PushButton" followed by the name.
    QStringList buttons;
    // The first number in a picture's file name, such as the 7 in PBG7_3.
    int set;
    // Needs one entry for every combination, 2^n for n buttons, because its length also decides
    // how many masks are tested. In PushButtonGroupS1M1, AUTO and DUCKING have bits 2 and 4; both
    // on is mask 6, and entry 6 is picture 5.
    QList<int> pictureOfMask;
    // The size a group has straight after construction. Tests that draw use a multiple of it to
    // keep the proportions of the picture.
    QSize design;
    // Has the same proportions as design in every entry, for example 6 by 7 for 120 by 140.
    QSize minimum;
    // The buttons whose release is held back because a second click may follow. They are left out
    // of clicksToggleAndReport and tested by gestureWords instead.
    QStringList gestureButtons;
};

// Builds the table anew on each call. The name passed to value() must be a key: an unknown one
// gives an empty Group, whose make throws when called.
QHash<QString, Group> groups()
{
    // Shared by the two groups with ANTI, SOLO and MUTE, whose sets 9 and 10 are numbered alike.
    // ANTI and MUTE have bits 1 and 4, so both on is mask 5 and shows picture 6.
    const QList<int> antiSoloMute { 0, 1, 2, 4, 3, 6, 7, 5 };
    return {
        { "PushButtonGroupS1M1",
            { [] { return new PushButtonGroupS1M1; }, { "48V", "AUTO", "DUCKING" }, 7, { 0, 1, 2, 4, 3, 7, 5, 6 },
                { 120, 140 }, { 6, 7 }, { "DUCKING" } } },
        { "PushButtonGroupS1M2",
            { [] { return new PushButtonGroupS1M2; }, { "SOLO", "MUTE" }, 4, { 0, 2, 3, 1 }, { 120, 100 }, { 6, 5 },
                {} } },
        { "PushButtonGroupS1M3",
            { [] { return new PushButtonGroupS1M3; }, { "ANTI", "SOLO", "MUTE" }, 9, antiSoloMute, { 120, 140 },
                { 6, 7 }, {} } },
        { "PushButtonGroupS1M4",
            { [] { return new PushButtonGroupS1M4; }, { "MUTE" }, 1, { 0, 1 }, { 120, 70 }, { 12, 7 }, {} } },
        { "PushButtonGroupS1M5",
            { [] { return new PushButtonGroupS1M5; }, { "48V", "AUTO" }, 12, { 0, 2, 1, 3 }, { 120, 100 }, { 6, 5 },
                {} } },
        { "PushButtonGroupS1M7",
            { [] { return new PushButtonGroupS1M7; }, { "ANTI", "SOLO", "MUTE" }, 10, antiSoloMute, { 80, 140 },
                { 4, 7 }, {} } },
        { "PushButtonGroupS1M8",
            { [] { return new PushButtonGroupS1M8; }, { "MUTE" }, 11, { 0, 1 }, { 80, 70 }, { 8, 7 }, {} } },
        { "PushButtonGroupS1M10",
            { [] { return new PushButtonGroupS1M10; }, { "EQ" }, 14, { 0, 1 }, { 120, 50 }, { 12, 5 }, { "EQ" } } },
        { "PushButtonGroupS1M11",
            { [] { return new PushButtonGroupS1M11; }, { "48V", "AUTO", "EQ", "DUCKING" }, 15,
                { 0, 1, 9, 2, 13, 8, 10, 3, 15, 6, 12, 5, 14, 7, 11, 4 }, { 120, 200 }, { 6, 10 },
                { "EQ", "DUCKING" } } },
        { "PushButtonGroupS1M12",
            { [] { return new PushButtonGroupS1M12; }, { "48V", "AUTO", "EQ" }, 16, { 0, 1, 5, 2, 7, 4, 6, 3 },
                { 120, 160 }, { 6, 8 }, { "EQ" } } },
    };
}

// Serves as the expected text and also as a real sheet, which maskShowsItsPicture applies to the
// frame for comparison. Set 15 and picture 13 give PBG15_13.png.
QString frameStyle(int set, int picture)
{
    return QString("QFrame { image: url(:/Image/PushButtonGroup/PBG%1_%2.png); }").arg(set).arg(picture);
}

// The rule of the group's sheet that draws the frame now, as the frame's own
// sheet would say it; none while the frame shows no picture.
QString frameStyleOf(QWidget* group)
{
    // Only the set number is taken from the sheet, from the first picture path in it. The picture
    // number comes from the "picture" property of the frame, so the group must have a child frame
    // of that object name.
    static const QRegularExpression set("PushButtonGroup/PBG(\\d+)_");
    const QRegularExpressionMatch match = set.match(group->styleSheet());
    const QVariant picture = group->findChild<QFrame*>("frame")->property("picture");
    return match.hasMatch() && picture.isValid() ? frameStyle(match.captured(1).toInt(), picture.toInt()) : QString();
}

// A release held back for the gesture interval: a single click may follow.
bool gestureTimerRuns(const QWidget* group)
{
    // A timer that is not found counts as running. The tests check that the timer has stopped, so
    // a renamed or moved timer makes them fail instead of passing unnoticed.
    const auto* timer = group->findChild<QTimer*>("mTimerGesture", Qt::FindDirectChildrenOnly);
    return !timer || timer->isActive();
}

// Gives null for a name the group does not have. initialState checks every name of the table for
// this; the other tests use the result directly.
QPushButton* buttonOf(QWidget* group, const QString& name)
{
    return group->findChild<QPushButton*>("PushButton" + name);
}

// A button drawn with a word on it and the pointer over it or not, so that
// its text colour shows.
QImage lookWithText(QPushButton* button, bool hovered)
{
    // The buttons carry no text of their own, so without a word two different text colours would
    // draw the same image. WA_UnderMouse makes a :hover rule apply without a real pointer. The
    // text is put back and the attribute cleared, so that the group can be tested further.
    const QString before = button->text();
    button->setText("MUTE");
    button->setAttribute(Qt::WA_UnderMouse, hovered);
    button->ensurePolished();
    const QImage look = button->grab().toImage();
    button->setAttribute(Qt::WA_UnderMouse, false);
    button->setText(before);
    return look;
}

// The same button as it was drawn with the colour of its state in a sheet of
// its own, under the group's transparent buttons.
QImage lookWithOwnSheet(const QPushButton* like, bool on, bool hovered)
{
    // Owns the button below and deletes it on return; only the image leaves. Font and size are
    // copied from the compared button because the images must match pixel for pixel. The colour
    // sheets have no :hover rule, so the hovered comparison also shows that the group's sheet
    // leaves the text colour alone under the pointer.
    QWidget group;
    group.setStyleSheet("QPushButton { background-color: transparent; border: none; }");
    auto* button = new QPushButton(&group);
    button->setCheckable(true);
    button->setChecked(on);
    button->setFont(like->font());
    button->setStyleSheet(on ? kChecked : kUnchecked);
    button->resize(like->size());
    group.ensurePolished();
    return lookWithText(button, hovered);
}

// Sets the whole mask through setState without signal, top to bottom.
void setMask(PushButtonGroupToggleBase* group, const QStringList& buttons, int mask)
{
    // Bits above the last button are never read, so callers can pass ~mask, or one fixed mask to
    // groups of different sizes. With two buttons, 0x5 switches the first on and the second off.
    for (int i = 0; i < buttons.size(); ++i)
        group->setState(buttons.at(i), mask & (1 << i) ? "1" : "0", false);
}

void addGroupRows()
{
    QTest::addColumn<QString>("name");
    // The copy has to outlive the loop. Calling groups() for each iterator would give iterators
    // into two different temporary tables.
    const auto all = groups();
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key();
}

void showOffscreen(QWidget* widget)
{
    // Lets show() lay out and polish the widget without a window appearing on the desktop. The
    // attribute has to be set before show() to have that effect.
    widget->setAttribute(Qt::WA_DontShowOnScreen);
    widget->show();
}

// The gesture button's picture after a grab: lit or dark grey.
bool looksLit(const QImage& image, const QRect& area)
{
    // Samples at mid height, a tenth of the width in from the left. The limit applies to the
    // summed distance of the three channels from 60: (73, 73, 73) gives 39 and is dark, (74, 74,
    // 74) gives 42 and is lit.
    const QColor colour = image.pixelColor(area.left() + area.width() / 10, area.center().y());
    return qAbs(colour.red() - 60) + qAbs(colour.green() - 60) + qAbs(colour.blue() - 60) > 40;
}

// A double and a single click of the left button on every gesture button of
// every group; of the right and middle buttons on one gesture button of a
// one- and of a two-gesture group.
void addGestureRows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("button");
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<bool>("twice");
    QTest::addColumn<QString>("word");
    // Adds a single and a double row, with the word the signal must carry: side "Right" with twice
    // set gives "RightButtonDouble". The same word ends the row name, which keeps the rows of one
    // button apart.
    auto addRows = [](const QString& name, const QString& button, Qt::MouseButton mouseButton, const QString& side) {
        for (bool twice : { false, true }) {
            const QString word = side + "Button" + (twice ? "Double" : "Single");
            QTest::addRow("%s %s %s", qPrintable(name), qPrintable(button), qPrintable(word))
                << name << button << mouseButton << twice << word;
        }
    };
    const auto all = groups();
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        for (const QString& button : it.value().gestureButtons)
            addRows(it.key(), button, Qt::LeftButton, "Left");
    }
    for (const auto& [name, button] :
        QList<QPair<QString, QString>> { { "PushButtonGroupS1M10", "EQ" }, { "PushButtonGroupS1M11", "DUCKING" } }) {
        addRows(name, button, Qt::RightButton, "Right");
        addRows(name, button, Qt::MiddleButton, "Middle");
    }
}

// A gesture group on screen, with spies on its two signals.
struct ShownGroup {
    // The name must be a key of groups(). The gesture signal is given as a string, so it is looked
    // up at run time in the actual class of the group and one spy declaration serves every gesture
    // group.
    explicit ShownGroup(const QString& name)
        : group(groups().value(name).make())
        , gestures(group.get(), SIGNAL(mouseClickEvent(QString, QString)))
        , changed(group.get(), &PushButtonGroupBase::stateChanged)
    {
        showOffscreen(group.get());
    }

    // Must stay the first member: members are initialised in the order of declaration, and both
    // spies take this pointer. It is also destroyed last, after the spies.
    std::unique_ptr<PushButtonGroupToggleBase> group;
    QSignalSpy gestures;
    QSignalSpy changed;
};

} // namespace

class TestPushButtonGroups : public QObject {
    Q_OBJECT

private slots:
    // Runs before all other tests. If loading fails here, Qt Test skips the rest, which is better
    // than font size checks failing one by one for lack of the font.
    void initTestCase()
    {
        QVERIFY(GlobalFont::instance().load(applicationFontPaths()));
    }

    void initialState_data()
    {
        addGroupRows();
    }
    void initialState()
    {
        QFETCH(QString, name);
        const Group model = groups().value(name);
        std::unique_ptr<PushButtonGroupToggleBase> group(model.make());
        QCOMPARE(group->objectName(), name);
        QCOMPARE(group->size(), model.design);
        QCOMPARE(group->minimumSize(), model.minimum);
        // Mask 0 has picture 0 in every entry of the table, so a new group must already show it
        // before any setState() call.
        QCOMPARE(frameStyleOf(group.get()), frameStyle(model.set, 0));
        QCOMPARE(group->findChildren<QPushButton*>().size(), model.buttons.size());
        for (const QString& button : model.buttons) {
            QPushButton* widget = buttonOf(group.get(), button);
            QVERIFY2(widget, qPrintable(button));
            QVERIFY(widget->isCheckable());
            QVERIFY(!widget->isChecked());
            QVERIFY(widget->testAttribute(Qt::WA_LayoutUsesWidgetRect));
            QVERIFY(widget->text().isEmpty());
            // The group's sheet colours the buttons: none has a sheet of its own.
            QVERIFY(widget->styleSheet().isEmpty());
            QCOMPARE(group->getState(button), QString("0"));
        }
        // A named group keeps its name.
        std::unique_ptr<PushButtonGroupToggleBase> named(model.make());
        named->setObjectName("widgetPushButtonGroup1");
        QCOMPARE(named->objectName(), QString("widgetPushButtonGroup1"));
    }

    void maskShowsItsPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mask");
        const auto all = groups();
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            for (int mask = 0; mask < it.value().pictureOfMask.size(); ++mask)
                QTest::addRow("%s mask %d", qPrintable(it.key()), mask) << it.key() << mask;
        }
    }
    // Sets one mask without signals and compares the group's sheet, its drawn pixels and its
    // button states with the table. For mask 5 of three buttons, the complement switches only the
    // middle one on, and setting 5 then changes all three.
    void maskShowsItsPicture()
    {
        QFETCH(QString, name);
        QFETCH(int, mask);
        const Group model = groups().value(name);
        std::unique_ptr<PushButtonGroupToggleBase> group(model.make());
        group->resize(model.design * 2);
        QSignalSpy changed(group.get(), &PushButtonGroupBase::stateChanged);
        auto* frame = group->findChild<QFrame*>("frame");
        // Start from the complement so that every bit really changes, drawn
        // once, as a group shown before a toggle is.
        setMask(group.get(), model.buttons, ~mask);
        frame->grab();
        setMask(group.get(), model.buttons, mask);

        const int picture = model.pictureOfMask.at(mask);
        QCOMPARE(frameStyleOf(group.get()), frameStyle(model.set, picture));
        QVERIFY(QFile::exists(PushButtonGroupPictureSet::resourcePath(model.set, picture)));
        // The group's sheet draws the picture as a sheet of the frame's own.
        QVERIFY(frame->styleSheet().isEmpty());
        // Draws the frame by the group's sheet and then by a sheet of its own that names the
        // expected picture. Equal images show that the property really switches what is drawn,
        // which comparing the rule's text cannot prove. The own sheet is removed afterwards, so
        // the rest runs with the group's sheet alone.
        const QImage fromGroup = frame->grab().toImage();
        frame->setStyleSheet(frameStyle(model.set, picture));
        QCOMPARE(fromGroup, frame->grab().toImage());
        frame->setStyleSheet(QString());
        for (int i = 0; i < model.buttons.size(); ++i) {
            const bool on = mask & (1 << i);
            QCOMPARE(buttonOf(group.get(), model.buttons.at(i))->isChecked(), on);
            QPushButton* button = buttonOf(group.get(), model.buttons.at(i));
            for (bool hovered : { false, true }) {
                const QImage look = lookWithText(button, hovered);
                // Without this, buttons that were never laid out could compare as two tiny images
                // and pass without showing any text colour.
                QVERIFY(look.width() > 10 && look.height() > 5);
                QCOMPARE(look, lookWithOwnSheet(button, on, hovered));
            }
            QCOMPARE(group->getState(model.buttons.at(i)), QString(on ? "1" : "0"));
        }
        // Both setMask() calls asked for no signal, so none may have come from any of the changes
        // above.
        QVERIFY(changed.isEmpty());
    }

    // Any whole number other than 0 means on, negative ones included. Text that is no whole
    // number, such as "on" or "1.5", counts as 0 and means off.
    void stateTextIsReadAsAnInteger_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("on");
        QTest::newRow("one") << "1" << true;
        QTest::newRow("seven") << "7" << true;
        QTest::newRow("negative") << "-2" << true;
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("word") << "on" << false;
        QTest::newRow("fraction") << "1.5" << false;
    }
    void stateTextIsReadAsAnInteger()
    {
        QFETCH(QString, state);
        QFETCH(bool, on);
        PushButtonGroupS1M11 group;
        // 48V stays on, and AUTO starts in the opposite state so that every row makes a real
        // change. The masks reached are 3 and 1, which set 15 shows as pictures 2 and 1.
        group.setState("48V", "1", false);
        group.setState("AUTO", on ? "0" : "1", false);
        QSignalSpy changed(&group, &PushButtonGroupBase::stateChanged);

        // setState() returns the group itself, so calls can be chained.
        QCOMPARE(group.setState("AUTO", state, true), &group);
        QCOMPARE(group.getState("AUTO"), QString(on ? "1" : "0"));
        QCOMPARE(frameStyleOf(&group), frameStyle(15, on ? 2 : 1));
        QCOMPARE(changed.count(), 1);
        // The signal passes the text on as it was given, such as "7" or "-2", while getState()
        // answers with "1" or "0".
        QCOMPARE(changed.at(0), (QList<QVariant> { "AUTO", state }));
    }

    void unknownNamesChangeNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("other group's button") << "SOLO";
        QTest::newRow("wrong case") << "auto";
        QTest::newRow("object name") << "PushButtonAUTO";
        QTest::newRow("empty") << "";
    }
    void unknownNamesChangeNothing()
    {
        QFETCH(QString, button);
        PushButtonGroupS1M11 group;
        // Switched on first, so that a wrong name that cleared or moved the state would be
        // noticed. EQ has bit 4, and set 15 shows mask 4 as picture 13.
        group.setState("EQ", "1", false);
        QSignalSpy changed(&group, &PushButtonGroupBase::stateChanged);
        group.setState(button, "1", true);
        QVERIFY(changed.isEmpty());
        // Asking for an unknown name is allowed and gives the same answer as a button that is off.
        QCOMPARE(group.getState(button), QString("0"));
        QCOMPARE(frameStyleOf(&group), frameStyle(15, 13));
        QCOMPARE(group.getState("EQ"), QString("1"));
    }

    void clicksToggleAndReport_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("button");
        const auto all = groups();
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            for (const QString& button : it.value().buttons) {
                // A gesture button does not toggle until its interval has passed, so the immediate
                // checks of this test would fail on it.
                if (!it.value().gestureButtons.contains(button))
                    QTest::addRow("%s %s", qPrintable(it.key()), qPrintable(button)) << it.key() << button;
            }
        }
    }
    void clicksToggleAndReport()
    {
        QFETCH(QString, name);
        QFETCH(QString, button);
        const Group model = groups().value(name);
        std::unique_ptr<PushButtonGroupToggleBase> group(model.make());
        showOffscreen(group.get());
        QSignalSpy changed(group.get(), &PushButtonGroupBase::stateChanged);
        // The mask with only this button on. MUTE in PushButtonGroupS1M3 is at index 2, so its bit
        // is 4, and entry 4 of its table is picture 3.
        const int bit = 1 << model.buttons.indexOf(button);

        QTest::mouseClick(buttonOf(group.get(), button), Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0), (QList<QVariant> { button, "1" }));
        QCOMPARE(frameStyleOf(group.get()), frameStyle(model.set, model.pictureOfMask.at(bit)));

        // The same click again leads back to mask 0. The signal must report the new state, not
        // merely that a click took place.
        QTest::mouseClick(buttonOf(group.get(), button), Qt::LeftButton);
        QCOMPARE(changed.at(1), (QList<QVariant> { button, "0" }));
        QCOMPARE(frameStyleOf(group.get()), frameStyle(model.set, 0));
    }

    void gestureWords_data()
    {
        addGestureRows();
        // A mouse button outside left, right and middle still ends in one signal, but does not
        // toggle the button.
        QTest::newRow("PushButtonGroupS1M11 EQ other single") << "PushButtonGroupS1M11"
                                                              << "EQ" << Qt::BackButton << false << QString();
    }
    void gestureWords()
    {
        QFETCH(QString, name);
        QFETCH(QString, button);
        QFETCH(Qt::MouseButton, mouseButton);
        QFETCH(bool, twice);
        QFETCH(QString, word);
        ShownGroup shown(name);
        QPushButton* target = buttonOf(shown.group.get(), button);

        if (twice) {
            // No event loop runs between the two releases, so they fall in
            // one gesture interval however slow the machine is.
            QTest::mousePress(target, mouseButton);
            QTest::mouseRelease(target, mouseButton);
            // The second press arrives as a double-click event, as Qt delivers it, and needs its
            // own release after it, because the gesture is decided on releases.
            QTest::mouseDClick(target, mouseButton);
            QTest::mouseRelease(target, mouseButton);
            // Checked before any event loop has run: a double click is reported directly from the
            // second release and does not wait for the timer.
            QCOMPARE(shown.gestures.count(), 1);
            // The second release ended the gesture: no single click follows.
            QVERIFY(!gestureTimerRuns(shown.group.get()));
        } else {
            QTest::mouseClick(target, mouseButton);
            // The release is held back: the button is neither toggled nor left pressed.
            QVERIFY(!target->isDown());
            QVERIFY(!target->isChecked());
            QVERIFY(shown.gestures.isEmpty());
            // The 5000 ms are only an upper limit. The wait ends as soon as the signal arrives,
            // when the gesture interval is over.
            QVERIFY(shown.gestures.wait(5000));
        }
        QCOMPARE(shown.gestures.count(), 1);
        QCOMPARE(shown.gestures.at(0), (QList<QVariant> { button, word }));
        QVERIFY(!target->isDown());
        // Only a left single click goes on to toggle the button.
        const bool toggles = !twice && mouseButton == Qt::LeftButton;
        // The wait above leaves its event loop only after the emitting code has returned, so a
        // toggle made right after the gesture signal is already counted here.
        QCOMPARE(shown.changed.count(), toggles ? 1 : 0);
        if (toggles)
            QCOMPARE(shown.changed.at(0), (QList<QVariant> { button, "1" }));
        QCOMPARE(target->isChecked(), toggles);
        QCOMPARE(shown.group->getState(button), QString(toggles ? "1" : "0"));
    }

    // Each row differs in one respect: either the second click hits another gesture button, or it
    // uses another mouse button on the same one.
    void mismatchedReleasesGiveNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("first");
        QTest::addColumn<Qt::MouseButton>("firstMouse");
        QTest::addColumn<QString>("second");
        QTest::addColumn<Qt::MouseButton>("secondMouse");
        QTest::newRow("EQ then DUCKING") << "PushButtonGroupS1M11"
                                         << "EQ" << Qt::LeftButton << "DUCKING" << Qt::LeftButton;
        QTest::newRow("DUCKING then EQ, right") << "PushButtonGroupS1M11"
                                                << "DUCKING" << Qt::RightButton << "EQ" << Qt::RightButton;
        QTest::newRow("left then right") << "PushButtonGroupS1M11"
                                         << "EQ" << Qt::LeftButton << "EQ" << Qt::RightButton;
        QTest::newRow("middle then left") << "PushButtonGroupS1M10"
                                          << "EQ" << Qt::MiddleButton << "EQ" << Qt::LeftButton;
        QTest::newRow("S1M1 right then left") << "PushButtonGroupS1M1"
                                              << "DUCKING" << Qt::RightButton << "DUCKING" << Qt::LeftButton;
    }
    // Two releases within one interval that do not match cancel each other. Neither a double click
    // nor two single clicks may come out of them, and no button may toggle or stay pressed.
    void mismatchedReleasesGiveNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, first);
        QFETCH(Qt::MouseButton, firstMouse);
        QFETCH(QString, second);
        QFETCH(Qt::MouseButton, secondMouse);
        ShownGroup shown(name);
        PushButtonGroupToggleBase* group = shown.group.get();

        QTest::mouseClick(buttonOf(group, first), firstMouse);
        QTest::mouseClick(buttonOf(group, second), secondMouse);
        // The second release ended the gesture: no single click follows.
        QVERIFY(!gestureTimerRuns(group));
        // With the timer stopped nothing is pending, so empty spies can be checked at once without
        // waiting for the interval to pass.
        QVERIFY(shown.gestures.isEmpty());
        QVERIFY(shown.changed.isEmpty());
        QVERIFY(!buttonOf(group, first)->isDown());
        QVERIFY(!buttonOf(group, second)->isDown());

        // The next click is a fresh gesture.
        QTest::mouseClick(buttonOf(group, second), Qt::RightButton);
        QVERIFY(shown.gestures.wait(5000));
        QCOMPARE(shown.gestures.at(0), (QList<QVariant> { second, "RightButtonSingle" }));
    }

    // While the click on EQ is still held back, AUTO toggles at once and is reported first. Its
    // click must not cancel the pending gesture, which later ends as a single click and toggles EQ
    // as well.
    void ordinaryButtonsBypassAPendingGesture()
    {
        PushButtonGroupS1M12 group;
        showOffscreen(&group);
        QSignalSpy gestures(&group, &PushButtonGroupS1M12::mouseClickEvent);
        QSignalSpy changed(&group, &PushButtonGroupBase::stateChanged);
        QTest::mouseClick(buttonOf(&group, "EQ"), Qt::LeftButton);
        QTest::mouseClick(buttonOf(&group, "AUTO"), Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0), (QList<QVariant> { "AUTO", "1" }));
        QVERIFY(gestures.wait(5000));
        QCOMPARE(gestures.at(0), (QList<QVariant> { "EQ", "LeftButtonSingle" }));
        QCOMPARE(changed.count(), 2);
        // AUTO and EQ have bits 2 and 4. Together they make mask 6, which set 16 also numbers as
        // picture 6.
        QCOMPARE(frameStyleOf(&group), frameStyle(16, 6));
    }

    // This group has one choice instead of a mask: Mic1, Mic35 and MicHP are pictures 1, 2 and 3
    // of set 13, and there is no picture for nothing chosen.
    void selectorPicksOneMicrophone()
    {
        PushButtonGroupS1M9 group;
        showOffscreen(&group);
        QSignalSpy changed(&group, &PushButtonGroupBase::stateChanged);
        QCOMPARE(group.objectName(), QString("PushButtonGroupS1M9"));
        QCOMPARE(group.size(), QSize(60, 70));
        QCOMPARE(group.minimumSize(), QSize(6, 7));
        // getState() ignores the name it is given and answers with the chosen microphone, so any
        // text will do here.
        QCOMPARE(group.getState("anything"), QString("Mic1"));
        QCOMPARE(frameStyleOf(&group), frameStyle(13, 1));

        // Clicking the microphone that is already chosen neither unchecks it nor sends a signal.
        QTest::mouseClick(buttonOf(&group, "Mic1"), Qt::LeftButton);
        QVERIFY(changed.isEmpty());
        QTest::mouseClick(buttonOf(&group, "Mic35"), Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0), (QList<QVariant> { "Mic35", "1" }));
        QCOMPARE(frameStyleOf(&group), frameStyle(13, 2));
        QCOMPARE(group.getState("Mic1"), QString("Mic35"));

        // Silent, and the state text is not read.
        QCOMPARE(group.setState("MicHP", "0", false), &group);
        QCOMPARE(frameStyleOf(&group), frameStyle(13, 3));
        // Neither call may signal: MicHP was chosen just before, and Mic2 is not one of the three.
        // The count stays at the one signal from the click on Mic35.
        group.setState("MicHP", "1", true);
        group.setState("Mic2", "1", true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(group.getState(""), QString("MicHP"));
        // A real change with the signal wanted passes the state text on unread, even "x".
        group.setState("Mic1", "x", true);
        QCOMPARE(changed.at(1), (QList<QVariant> { "Mic1", "x" }));
    }

    // The same choice as in PushButtonGroupS1M9, but shown by an indicator label and a text button
    // per item instead of one picture. Each item therefore has its own sheets to check.
    void labelSelectorPicksOneMicrophone()
    {
        PushButtonGroupS1M6 group;
        QSignalSpy changed(&group, &PushButtonGroupS1M6::stateChanged);
        const QStringList items { "Mic1", "Mic35", "MicHP" };
        // Takes the index of the chosen item, 0 to 2, and checks all three, so an item left lit
        // from an earlier choice is found. A failing comparison returns only from this lambda: the
        // failure is recorded, but the test goes on with its next line.
        auto verifySelected = [&](int chosen) {
            for (int i = 0; i < 3; ++i) {
                const QString item = QString("Item%1").arg(i + 1);
                auto* label = group.findChild<QLabel*>(item + "Label");
                auto* button = group.findChild<QPushButton*>(item + "PushButton");
                // The sheets are compared as plain text, so spacing counts: a change to the blanks
                // in the group's sheet has to be made here as well.
                QCOMPARE(label->styleSheet(),
                    QString(
                        "QLabel {   background-color: transparent;   image: url(:/Icon/VerticalRoundedRect%1.png);}")
                        .arg(i == chosen ? "Green" : "Black"));
                QCOMPARE(button->styleSheet(),
                    QString("QPushButton {   text-align: left;   color: rgb(%1);   background-color: "
                            "transparent;}QPushButton:hover {   color: rgb(255, 255, 255);}")
                        .arg(i == chosen ? "255, 255, 255" : "161, 161, 161"));
                QCOMPARE(button->isChecked(), i == chosen);
            }
            QCOMPARE(group.getState({}), items.at(chosen));
        };
        QCOMPARE(group.findChild<QPushButton*>("Item2PushButton")->text(), QString("Mic-35"));
        verifySelected(0);

        group.resize(200, 120);
        showOffscreen(&group);
        auto* third = group.findChild<QPushButton*>("Item3PushButton");
        // Depends on the layout having run, hence the resize and show before it. The product is
        // cut off, not rounded: a button 35 high would give a label of 24.
        QCOMPARE(group.findChild<QLabel*>("Item1Label")->height(), int(third->height() * 0.7));
        QCOMPARE(third->font().pointSize(),
            GlobalFont::instance().getSuitablePointSizeInRect(GlobalFont::instance().getFont(), "Mic-HP", third->rect())
                - 1);

        QTest::mouseClick(group.findChild<QPushButton*>("Item1PushButton"), Qt::LeftButton);
        QVERIFY(changed.isEmpty());
        verifySelected(0);
        QTest::mouseClick(third, Qt::LeftButton);
        verifySelected(2);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0), (QList<QVariant> { "MicHP", "1" }));
        // Chosen silently, and the unknown name after it is ignored although it asks for a signal.
        // The second item stays chosen and the count stays at one.
        group.setState("Mic35", "1", false);
        group.setState("Bogus", "1", true);
        verifySelected(1);
        QCOMPARE(changed.count(), 1);
    }

    // The reference is the button whose geometry decides the size. With byHeight only its height
    // is used; otherwise the text has to fit its whole rectangle.
    void fontFitsTheReference_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("byHeight");
        QTest::newRow("height of MUTE") << "PushButtonGroupS1M2"
                                        << "MUTE"
                                        << "" << true;
        QTest::newRow("DUCKING in AUTO") << "PushButtonGroupS1M5"
                                         << "AUTO"
                                         << "DUCKING" << false;
        QTest::newRow("DUCKING's own text") << "PushButtonGroupS1M11"
                                            << "DUCKING"
                                            << "" << false;
    }
    void fontFitsTheReference()
    {
        QFETCH(QString, name);
        QFETCH(QString, reference);
        QFETCH(QString, text);
        QFETCH(bool, byHeight);
        std::unique_ptr<PushButtonGroupToggleBase> group(groups().value(name).make());
        // The font size follows the geometry of the buttons, so the group gets its final size and
        // is shown before the reference button is measured.
        group->resize(group->size() * 3);
        showOffscreen(group.get());
        const GlobalFont& fonts = GlobalFont::instance();
        QPushButton* button = buttonOf(group.get(), reference);
        const int expected = (byHeight ? fonts.getSuitablePointSize(fonts.getFont(), button->height())
                                       : fonts.getSuitablePointSizeInRect(fonts.getFont(), text, button->rect()))
            - 1;
        // All buttons of a group share the size worked out from the one reference button, one
        // point below what GlobalFont suggests, so their labels look alike.
        for (QPushButton* each : group->findChildren<QPushButton*>())
            QCOMPARE(each->font().pointSize(), expected);
    }

    // The buttons sit over their own places of the picture, which shows
    // exactly the checked ones lit.
    void buttonsCoverTheirLitPictureAreas_data()
    {
        addGroupRows();
    }
    void buttonsCoverTheirLitPictureAreas()
    {
        QFETCH(QString, name);
        const Group model = groups().value(name);
        std::unique_ptr<PushButtonGroupToggleBase> group(model.make());
        group->resize(model.design * 2);
        showOffscreen(group.get());
        const PushButtonGroupPictureSet* set = PushButtonGroupPictureSet::find(model.set);
        QVERIFY(set);
        // The masks are 0101 and 1010 in binary, so each button of a group of up to four is seen
        // once lit and once dark. For a group with one button, 0xA simply means off.
        for (int mask : { 0x5, 0xA }) {
            setMask(group.get(), model.buttons, mask);
            const QImage image = group->grab().toImage();
            for (int i = 0; i < model.buttons.size(); ++i) {
                const QRect geometry = buttonOf(group.get(), model.buttons.at(i))->geometry();
                // Layout rounding may move an edge by a pixel or so. Besides, the bottom and right
                // of a QRect lie one less than those of the same QRectF: top 10 and height 20 give
                // 29 and 30. A tolerance of 2 covers both.
                const QRectF area = set->buttonArea(i, group->size());
                QVERIFY2(qAbs(geometry.top() - area.top()) <= 2 && qAbs(geometry.bottom() - area.bottom()) <= 2
                        && qAbs(geometry.left() - area.left()) <= 2 && qAbs(geometry.right() - area.right()) <= 2,
                    qPrintable(model.buttons.at(i)));
                QCOMPARE(looksLit(image, geometry), bool(mask & (1 << i)));
            }
        }
    }

    // Compares nothing and only saves one picture with all the groups side by side, for a person
    // to look at. The layout hands each group to the panel, which deletes them at the end.
    void screenshots()
    {
        QWidget panel;
        panel.setStyleSheet("background-color: rgb(30, 30, 30);");
        auto* row = new QHBoxLayout(&panel);
        const auto all = groups();
        // Listed by number because the table is a hash without a fixed order. Numbers 6 and 9 are
        // the two selectors, which are not in the table and are added below.
        for (int n : { 1, 2, 3, 4, 5, 7, 8, 10, 11, 12 }) {
            const QString name = QString("PushButtonGroupS1M%1").arg(n);
            const Group model = all.value(name);
            PushButtonGroupToggleBase* group = model.make();
            setMask(group, model.buttons, 0x5);
            // A fixed size keeps the layout from stretching the groups, so that each appears at
            // its design size.
            group->setFixedSize(model.design);
            row->addWidget(group, 0, Qt::AlignTop);
        }
        auto* selector = new PushButtonGroupS1M9;
        selector->setState("Mic35", "1", false);
        selector->setFixedSize(selector->size());
        row->addWidget(selector, 0, Qt::AlignTop);
        auto* labels = new PushButtonGroupS1M6;
        labels->setState("MicHP", "1", false);
        labels->setFixedSize(100, 60);
        row->addWidget(labels, 0, Qt::AlignTop);
        saveScreenshot(&panel, "push-button-groups");
    }
};

// The test class with Q_OBJECT is declared in a source file, so its moc output has to be included
// here, after the class.
QTEST_MAIN(TestPushButtonGroups)
#include "tst_pushbuttongroups.moc"
