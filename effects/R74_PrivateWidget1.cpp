/*
 * Builds a frameless dialog in code, wires its controls, and turns each change into a stored
 * workspace value followed by a signal with what differs from the last send. Knobs, switch and map
 * buttons all end in in_mWidgetListAll_attributeChanged, which stores first and then calls apply;
 * apply reads a full set of values and compares it with the mLast caches. Loading runs the other
 * way: the store fills the controls with their signals blocked, then apply sends. The tables
 * kKnobSetup and kMapRows are indexed in step with the widget arrays, so their order matters
 * throughout. Sizes and fonts are recomputed from the widgets' actual sizes on each resize.
 */
#include "effects/R74_PrivateWidget1.h"

#include "app/GlobalFont.h"
#include "app/WorkspaceNumber.h"
#include "editors/AutoGainS1M1.h"
#include "effects/R74_PrivateWidget1_1.h"
#include "strips/StripCloseButton.h"
#include "strips/StripLoad.h"
#include "strips/StripSend.h"
#include "widgets/controls/DialS1M5.h"

#include <QCursor>
#include <QDebug>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Indexes kKnobSetup, mKnobs, mLastKnobs and the dial label arrays alike, so the numbers must stay
// equal to the row positions in kKnobSetup.
enum KnobIndex { Threshold = 0, Attack = 1, Reduction = 2, Release = 3 };

const char* const kSwitchStyle = "QPushButton { border: none; background: transparent; image: "
                                 "url(:/Icon/autoStartUnchecked.svg); }QPushButton:checked { image: "
                                 "url(:/Icon/autoStart.svg); }";
const char* const kCloseStyle = "QPushButton { border: none; background: transparent; image: url(:/Icon/close.svg); }";
// The map's body: its texts, and the radio pictures of its buttons.
const char* const kMapBodyStyle = "* { background: transparent; color: rgba(222, 222, 222, 1); }"
                                  "QPushButton { image: url(:/Icon/radioUncheck.svg); }"
                                  "QPushButton:checked { image: url(:/Icon/radioCheck.svg); }";
// The QWidget selector also matches the widgets inside the panel, which is why buildDialGroup
// gives each group a transparent background and its title a colour of its own.
const char* const kDialsStyle = "QWidget{background:rgb(22, 22, 22);border-radius:10px;color:rgb(170,170,170)}";
const char* const kMapStyle = "QWidget{background:rgb(22, 22, 22);border-radius:10px;color:rgb(222, 222, 222)}";
const char* const kMapTitleStyle = "background:rgb(22, 22, 22);   border-top-left-radius: 10px;   "
                                   "border-top-right-radius: 10px;   border-bottom-left-radius: 0px;   "
                                   "border-bottom-right-radius: 0px;   border-bottom: 1px solid rgb(31,31,31);   "
                                   "color:rgb(255, 255, 255);";

// What differs between the knobs. The end texts are separate from minimum and maximum, so a
// changed range needs its texts changed by hand too.
struct KnobSetup
{
    // Object names of the group and the dial; the dial's name also gives its labels theirs, with
    // T, L or R appended.
    const char* group;
    const char* name;
    float minimum;
    float maximum;
    float defaultValue;
    float dragStep;
    float wheelStep; // 0: the knob's own
    const char* minimumText;
    const char* maximumText;
    const char* english;
    const char* chinese;
};

// Rows follow KnobIndex. The Attack row, for example, gives a range of 0 to 1000, a default of
// 200, drag steps of 50 and wheel steps of 10. Defaults must lie within the range, since
// storedKnob passes them on as the replacement value. The limits are whole numbers, which lets
// shownValue round after clamping without leaving the range.
const std::array<KnobSetup, 4> kKnobSetup { {
    { "widgetThreshold", "DialThreshold", -60, -1, -30, 1, 0, "-60dB", "-1dB", "Threshold", "闪避阈值" },
    { "widgetlAttack", "DialAttack", 0, 1000, 200, 50, 10, "0ms", "1000ms", "Attack", "启动时间" },
    { "widgeReduction", "DialReduction", 1, 30, 16, 1, 0, "1dB", "30dB", "Reduction", "闪避量" },
    { "widgetRelease", "DialRelease", 10, 2000, 1000, 50, 10, "10ms", "2000ms", "Release", "释放时间" },
} };

// The dialog's size at factor 1 without its shadow; setScaleFactor adds the shadow on both sides.
const int kBaseWidth = 521;
const int kBaseHeight = 406;
const int kShadowWidth = 5;

// The parent owns the label. Callers may replace the alignment afterwards, as the dial groups do.
QLabel* centredLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

// The position of a row is its bit in the masks sent as MapIN1 and MapIN2, so reordering rows
// changes the meaning of what is sent: AUX is 1, BT is 2, OTGIN is 4, up to 128 for Playback9_10.
// The stored key is IN1 or IN2 followed by the suffix, and is not always the button's object name:
// button IN1OTG belongs to key IN1OTGIN.
const std::array<R74_PrivateWidget1::MapRow, 8> R74_PrivateWidget1::kMapRows { {
    { "AUX", "IN1AUX", "IN2AUX", "labelAUX", "AUX" },
    { "BT", "IN1BT", "IN2BT", "labelBT", "BT" },
    { "OTGIN", "IN1OTG", "IN2OTG", "labelOTG", "OTG" },
    { "Playback1_2", "playback1_2IN1", "playback1_2IN2", "labelpb12", "Playback 1/2" },
    { "Playback3_4", "playback3_4IN1", "playback3_4IN2", "labelpb34", "Playback 3/4" },
    { "Playback5_6", "playback5_6IN1", "playback5_6IN2", "labelpb56", "Playback 5/6" },
    { "Playback7_8", "playback7_8IN1", "playback7_8IN2", "labelpb78", "Playback 7/8" },
    { "Playback9_10", "playback9_10IN1", "playback9_10IN2", "labelpb910", "Playback 9/10" },
} };

// The steps depend on each other: buildForm needs mContent as parent, and connectControls and
// setupKnobs need the widgets that buildForm makes.
R74_PrivateWidget1::R74_PrivateWidget1(QWidget* parent, const QString& name)
    : FramelessWindow(parent, 1)
    , WorkspaceObserver(name)
    , AppSettingsObserver(name)
{
    setObjectName(name);
    mContent = new QWidget(contentFrame());
    mContent->setObjectName("content");
    buildForm();
    setShadowWidth(kShadowWidth);
    setAspectRatioLocked(true);
    setResizable(false);
    setContentWidget(mContent);
    connectControls();
    setupKnobs();
    // Runs after setupKnobs because the knobs are already connected by then: anything apply
    // recorded as sent while they got their defaults is forgotten again.
    resetCaches();
    // Installed last, since a resize seen by the filter runs updateLayout, which uses nearly every
    // widget and layout built above.
    widgetDials->installEventFilter(this);
    mContent->installEventFilter(this);
}

// The raw widget pointers need no delete: each widget has a Qt parent inside the dialog and goes
// with it.
R74_PrivateWidget1::~R74_PrivateWidget1() = default;

// Stretch factors act as proportions here: 44, 336 and 24 for the height, and 21, 121, 7, 220, 7,
// 122 and 21 for the width, so the parts keep their shares at any scale.
void R74_PrivateWidget1::buildForm()
{
    auto* layout = new QVBoxLayout(mContent);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildTop(), 44);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    input = new R74_PrivateWidget1_1(mContent, QString());
    input->setObjectName("input");
    input->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    input->setMinimumSize(0, 0);
    middle->addStretch(21);
    middle->addWidget(input, 121);
    middle->addStretch(7);
    middle->addWidget(buildDials(), 220);
    middle->addStretch(7);
    middle->addWidget(buildMap(), 122);
    middle->addStretch(21);
    layout->addLayout(middle, 336);

    auto* bottom = new QWidget(mContent);
    bottom->setObjectName("widgetBottom");
    layout->addWidget(bottom, 24);
    // Must follow buildDials and buildMap, which create the labels it fills.
    setTexts(false);
    // These three texts replace the ones setTexts has just set (IN 1, IN 2 and OTG) and last until
    // a language setting runs setTexts again.
    labelIN1->setText("IN1");
    labelIN2->setText("IN2");
    mRowLabels.at(2)->setText("OTG IN");
}

// The bar doubles as the handle for dragging the window. The stretches on both sides hold the
// title between the two buttons; the sizes of all three come later, from updateLayout.
QWidget* R74_PrivateWidget1::buildTop()
{
    widgetTop = new QWidget(mContent);
    widgetTop->setObjectName("widgetTop");
    setDragArea(widgetTop);
    auto* row = new QHBoxLayout(widgetTop);
    row->setSpacing(0);
    row->setAlignment(Qt::AlignTop);
    buttonSwitch = new QPushButton(widgetTop);
    buttonSwitch->setObjectName("buttonSwitch");
    buttonSwitch->setCheckable(true);
    buttonSwitch->setStyleSheet(kSwitchStyle);
    labelTitle = centredLabel(widgetTop, "labelTitle", "Ducking");
    labelTitle->setStyleSheet("color:rgb(222, 222, 222);");
    buttonClose = new QPushButton(widgetTop);
    buttonClose->setObjectName("buttonClose");
    buttonClose->setStyleSheet(kCloseStyle);
    row->addWidget(buttonSwitch);
    row->addStretch();
    row->addWidget(labelTitle);
    row->addStretch();
    row->addWidget(buttonClose);
    return widgetTop;
}

// Two nested grids: the outer one only makes margins, with the knobs in its centre cell, which
// takes 170 of 220 parts of the width and 198 of 335 of the height. In the inner one the knobs sit
// in rows and columns 0 and 2, and the empty row and column 1 are the gaps.
QWidget* R74_PrivateWidget1::buildDials()
{
    widgetDials = new QWidget(mContent);
    widgetDials->setObjectName("widgetDials");
    widgetDials->setAttribute(Qt::WA_StyledBackground, true);
    widgetDials->setStyleSheet(kDialsStyle);
    auto* outer = new QGridLayout(widgetDials);
    outer->setObjectName("gridLayout_4");
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* inner = new QGridLayout;
    inner->setObjectName("gridLayout_2");
    inner->setSpacing(0);
    inner->addWidget(buildDialGroup(kKnobSetup[Threshold].group, Threshold), 0, 0);
    inner->addWidget(buildDialGroup(kKnobSetup[Attack].group, Attack), 0, 2);
    inner->addWidget(buildDialGroup(kKnobSetup[Reduction].group, Reduction), 2, 0);
    inner->addWidget(buildDialGroup(kKnobSetup[Release].group, Release), 2, 2);
    for (int i = 0; i < 3; ++i) {
        inner->setRowStretch(i, i == 1 ? 40 : 78);
        inner->setColumnStretch(i, i == 1 ? 45 : 60);
    }
    outer->addLayout(inner, 1, 1);
    const int rows[] = { 68, 198, 69 };
    const int columns[] = { 26, 170, 24 };
    for (int i = 0; i < 3; ++i) {
        outer->setRowStretch(i, rows[i]);
        outer->setColumnStretch(i, columns[i]);
    }
    return widgetDials;
}

// Creates one knob with its title and end labels and fills that knob's slot in each array;
// connectControls and setupKnobs rely on all four slots being filled. The group has no layout of
// its own: layoutDial positions its children.
QWidget* R74_PrivateWidget1::buildDialGroup(const QString& name, int knob)
{
    const KnobSetup& setup = kKnobSetup[size_t(knob)];
    auto* group = new QWidget(widgetDials);
    group->setObjectName(name);
    group->setStyleSheet("background:transparent");
    const QString dialName = QString::fromLatin1(setup.name);
    mDialTitles[size_t(knob)] = centredLabel(group, dialName + "T", QString());
    mDialTitles[size_t(knob)]->setStyleSheet("color:rgba(222, 222, 222, 1)");
    mDialTitles[size_t(knob)]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* dial = new DialS1M5(group);
    dial->setObjectName(dialName);
    // The attribute is both the workspace key and the name sent with the value. Knob keeps just
    // the pointer, which stays valid because these are string literals.
    mKnobs[size_t(knob)] = { knob == Threshold   ? "Threshold"
                             : knob == Attack    ? "Attack"
                             : knob == Reduction ? "Reduction"
                                                 : "Release",
                             dial };
    mDialMinimum[size_t(knob)] = centredLabel(group, dialName + "L", setup.minimumText);
    mDialMaximum[size_t(knob)] = centredLabel(group, dialName + "R", setup.maximumText);
    mDialMinimum[size_t(knob)]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    mDialMaximum[size_t(knob)]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return group;
}

// The body grid leaves columns 0 and 4 and row 0 empty as margins; the column stretches 11, 16,
// 16, 48 and 9 add up to 100, so they read as percentages.
QWidget* R74_PrivateWidget1::buildMap()
{
    auto* map = new QWidget(mContent);
    map->setObjectName("widgetDockingMap");
    map->setAttribute(Qt::WA_StyledBackground, true);
    map->setStyleSheet(kMapStyle);
    auto* grid = new QGridLayout(map);
    grid->setObjectName("gridLayout");
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    labelTitle_2 = centredLabel(map, "labelTitle_2", QString());
    labelTitle_2->setStyleSheet(kMapTitleStyle);
    auto* body = new QWidget(map);
    body->setObjectName("widget");
    body->setStyleSheet(kMapBodyStyle);
    grid->addWidget(labelTitle_2, 0, 0);
    grid->addWidget(body, 1, 0);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(1, 9);

    gridLayout_3 = new QGridLayout(body);
    gridLayout_3->setObjectName("gridLayout_3");
    gridLayout_3->setContentsMargins(0, 0, 0, 0);
    const int columns[] = { 11, 16, 16, 48, 9 };
    for (int i = 0; i < 5; ++i)
        gridLayout_3->setColumnStretch(i, columns[i]);
    gridLayout_3->setRowStretch(0, 18);
    gridLayout_3->setRowStretch(1, 14);
    labelIN1 = centredLabel(body, "labelIN1", QString());
    labelIN2 = centredLabel(body, "labelIN2", QString());
    gridLayout_3->addWidget(labelIN1, 1, 1, Qt::AlignCenter);
    gridLayout_3->addWidget(labelIN2, 1, 2, Qt::AlignCenter);
    for (size_t row = 0; row < kMapRows.size(); ++row) {
        // Grid row 0 is the top margin and row 1 holds the IN labels, so map row 0 lands in grid
        // row 2 and map row 7 in grid row 9, leaving row 10 for the bottom margin.
        const int gridRow = int(row) + 2;
        gridLayout_3->setRowStretch(gridRow, 12);
        for (int trigger = 0; trigger < 2; ++trigger) {
            auto* button = new QPushButton(body);
            button->setObjectName(trigger == 0 ? kMapRows[row].in1Button : kMapRows[row].in2Button);
            button->setCheckable(true);
            mMapButtons[row][size_t(trigger)] = button;
            gridLayout_3->addWidget(button, gridRow, trigger + 1, Qt::AlignCenter);
        }
        QLabel* label = centredLabel(body, kMapRows[row].label, QString());
        // Appended in table order, so a label's index is its map row; setTexts and
        // setPlaybackRowsVisible count on that.
        mRowLabels.append(label);
        gridLayout_3->addWidget(label, gridRow, 3);
    }
    gridLayout_3->setRowStretch(10, 30);
    return map;
}

// Gives each dial its range before the default and the value that must lie in it, such as -30
// within -60 to -1. storedKnob and shownValue later take their limits from the dials, so this has
// to run before any load.
void R74_PrivateWidget1::setupKnobs()
{
    for (size_t i = 0; i < mKnobs.size(); ++i) {
        const KnobSetup& setup = kKnobSetup[i];
        DialS1M5* dial = mKnobs[i].dial;
        dial->setBackgroundColor(Qt::transparent);
        dial->setShowArc(false);
        dial->setRange(setup.minimum, setup.maximum);
        dial->setDefault(setup.defaultValue);
        dial->setValue(setup.defaultValue);
        dial->setDragStep(setup.dragStep);
        // A wheelStep of 0 leaves the dial's own wheel step untouched.
        if (setup.wheelStep > 0)
            dial->setWheelStep(setup.wheelStep);
    }
}

// The buttons are connected through toggled, which also fires when code calls setChecked, and the
// knobs through valueChanged. Code that only wants to show a value therefore has to block the
// control's signals, as loadFromWorkspace and setDuckingSwitch do.
void R74_PrivateWidget1::connectControls()
{
    connect(buttonClose, &QPushButton::clicked, this, &QWidget::close);
    connect(input, &R74_PrivateWidget1_1::attributeChanged, this,
            &R74_PrivateWidget1::in_mWidgetListAll_attributeChanged);
    for (const Knob& knob : mKnobs) {
        const QString attribute = QString::fromLatin1(knob.attribute);
        // The value travels as text with six significant digits, enough for whole numbers up to
        // 2000. The lambda holds its own copy of the attribute name.
        connect(knob.dial, &DialS1M5::valueChanged, this, [this, attribute](float v) {
            in_mWidgetListAll_attributeChanged(QString(), attribute, QString::number(double(v), 'g', 6));
        });
    }
    connect(buttonSwitch, &QPushButton::toggled, this, &R74_PrivateWidget1::on_buttonOFF_toggled);
    using Slot = void (R74_PrivateWidget1::*)(bool);
    // Row and column must match kMapRows and mMapButtons; a swapped entry would store a click
    // under another source's key.
    const std::array<std::array<Slot, 2>, 8> toggleSlots { {
        { &R74_PrivateWidget1::on_IN1AUX_toggled, &R74_PrivateWidget1::on_IN2AUX_toggled },
        { &R74_PrivateWidget1::on_IN1BT_toggled, &R74_PrivateWidget1::on_IN2BT_toggled },
        { &R74_PrivateWidget1::on_IN1OTG_toggled, &R74_PrivateWidget1::on_IN2OTG_toggled },
        { &R74_PrivateWidget1::on_playback1_2IN1_toggled, &R74_PrivateWidget1::on_playback1_2IN2_toggled },
        { &R74_PrivateWidget1::on_playback3_4IN1_toggled, &R74_PrivateWidget1::on_playback3_4IN2_toggled },
        { &R74_PrivateWidget1::on_playback5_6IN1_toggled, &R74_PrivateWidget1::on_playback5_6IN2_toggled },
        { &R74_PrivateWidget1::on_playback7_8IN1_toggled, &R74_PrivateWidget1::on_playback7_8IN2_toggled },
        { &R74_PrivateWidget1::on_playback9_10IN1_toggled, &R74_PrivateWidget1::on_playback9_10IN2_toggled },
    } };
    for (size_t row = 0; row < toggleSlots.size(); ++row)
        for (size_t trigger = 0; trigger < 2; ++trigger)
            connect(mMapButtons[row][trigger], &QPushButton::toggled, this, toggleSlots[row][trigger]);
}

// Forgets what was last sent, so that the next apply sends values again even if they equal the
// earlier ones.
void R74_PrivateWidget1::resetCaches()
{
    for (auto& cache : mLastKnobs)
        cache.reset();
    mLastSwitch.reset();
    mLastMap1.reset();
    mLastMap2.reset();
}

// Keeps the three names equal, as the constructor does. The object name is the sender name in the
// work state signals, and the group name appears in the load's log line.
void R74_PrivateWidget1::setName(const QString& name)
{
    setObjectName(name);
    setGroupName(name);
    setObserverName(name);
}

// QWidget::setFont is not virtual, so a call through a QWidget pointer does not reach this version
// and skips the children and the strip. Font sizes are fitted again at the next updateLayout.
void R74_PrivateWidget1::setFont(const QFont& font)
{
    FramelessWindow::setFont(font);
    AutoGainS1M1::setAllChildFont(this, font);
    input->setFont(font);
}

void R74_PrivateWidget1::setScaleFactor(double factor)
{
    // Computed once, at the first call, so the shadow width has to be set before that; the
    // constructor does it. With a shadow of 5 the base is 531 by 416, and a factor of 1.5 gives
    // 796 by 624, fractions cut off.
    static const QSize base(kBaseWidth + 2 * shadowWidth(), kBaseHeight + 2 * shadowWidth());
    setMinimumSize(int(base.width() * factor), int(base.height() * factor));
    resize(minimumSize());
}

// Covers rows 4 to 7, Playback 3/4 to 9/10; Playback 1/2 is row 3 and stays. Hiding changes
// neither the checks nor the stored keys, so hidden rows still count in the masks: all four
// checked add 240.
void R74_PrivateWidget1::setPlaybackRowsVisible(bool visible)
{
    for (int row = 4; row < int(kMapRows.size()); ++row) {
        mMapButtons[size_t(row)][0]->setVisible(visible);
        mMapButtons[size_t(row)][1]->setVisible(visible);
        mRowLabels.at(row)->setVisible(visible);
    }
}

// The strip shows both trigger inputs: IN 1 is its left side, IN 2 its right.
void R74_PrivateWidget1::setVolumeIN1(int level)
{
    input->setVolumeLeft(level);
}

void R74_PrivateWidget1::setVolumeIN2(int level)
{
    input->setVolumeRight(level);
}

// Just sets the flag; nothing is stored, loaded or sent here. The flag decides at the next change
// whether store writes and where apply gets its values.
void R74_PrivateWidget1::setPageCurrent(bool current)
{
    mPageCurrent = current;
}

// The comparison is exact and case-sensitive; an unknown attribute gives null, so callers must
// check.
DialS1M5* R74_PrivateWidget1::dial(const QString& attribute) const
{
    for (const Knob& knob : mKnobs)
        if (attribute == QLatin1String(knob.attribute))
            return knob.dial;
    return nullptr;
}

// Trigger 0 is IN 1 and 1 is IN 2. The range is checked on the signed values, before the casts
// would turn a negative index into a huge one; out of range gives null.
QPushButton* R74_PrivateWidget1::mapButton(int row, int trigger) const
{
    if (row < 0 || row >= int(kMapRows.size()) || trigger < 0 || trigger > 1)
        return nullptr;
    return mMapButtons[size_t(row)][size_t(trigger)];
}

// Drops the value silently while the page is not current. The writes made by this class go through
// here, so a direct saveValue elsewhere would bypass that rule.
void R74_PrivateWidget1::store(const QString& key, const QVariant& value)
{
    if (mPageCurrent)
        WorkspaceObserver::saveValue(key, value);
}

// The common path of knobs, buttons and the strip. Storing has to come first because apply reads
// the values back from the workspace and would otherwise find the old one. The sender's name is
// ignored; a strip attribute is stored under its own name, while apply sends only the knobs,
// switch, masks and work states.
void R74_PrivateWidget1::in_mWidgetListAll_attributeChanged(QString, QString attribute, QString value)
{
    store(attribute, value);
    apply();
}

// Stored as text; QVariant reads "false" and "0" as false when the masks are built. The key is the
// complete one, including its IN1 or IN2.
void R74_PrivateWidget1::storeToggle(const char* key, bool checked)
{
    in_mWidgetListAll_attributeChanged(QString(), QString::fromLatin1(key),
                                       checked ? QStringLiteral("true") : QStringLiteral("false"));
}

// The map slots below must use exactly the keys that getMapMask and loadFromWorkspace build from
// kMapRows, or a click would be stored where nobody reads it. connectControls connects them by
// hand; since many names also fit Qt's automatic on_object_signal pattern, adding
// connectSlotsByName would make those run twice per toggle.
void R74_PrivateWidget1::on_buttonOFF_toggled(bool checked) { storeToggle("DuckingSwitch", checked); }
void R74_PrivateWidget1::on_IN1AUX_toggled(bool checked) { storeToggle("IN1AUX", checked); }
void R74_PrivateWidget1::on_IN2AUX_toggled(bool checked) { storeToggle("IN2AUX", checked); }
void R74_PrivateWidget1::on_IN1BT_toggled(bool checked) { storeToggle("IN1BT", checked); }
void R74_PrivateWidget1::on_IN2BT_toggled(bool checked) { storeToggle("IN2BT", checked); }
void R74_PrivateWidget1::on_IN1OTG_toggled(bool checked) { storeToggle("IN1OTGIN", checked); }
void R74_PrivateWidget1::on_IN2OTG_toggled(bool checked) { storeToggle("IN2OTGIN", checked); }
void R74_PrivateWidget1::on_playback1_2IN1_toggled(bool checked) { storeToggle("IN1Playback1_2", checked); }
void R74_PrivateWidget1::on_playback1_2IN2_toggled(bool checked) { storeToggle("IN2Playback1_2", checked); }
void R74_PrivateWidget1::on_playback3_4IN1_toggled(bool checked) { storeToggle("IN1Playback3_4", checked); }
void R74_PrivateWidget1::on_playback3_4IN2_toggled(bool checked) { storeToggle("IN2Playback3_4", checked); }
void R74_PrivateWidget1::on_playback5_6IN1_toggled(bool checked) { storeToggle("IN1Playback5_6", checked); }
void R74_PrivateWidget1::on_playback5_6IN2_toggled(bool checked) { storeToggle("IN2Playback5_6", checked); }
void R74_PrivateWidget1::on_playback7_8IN1_toggled(bool checked) { storeToggle("IN1Playback7_8", checked); }
void R74_PrivateWidget1::on_playback7_8IN2_toggled(bool checked) { storeToggle("IN2Playback7_8", checked); }
void R74_PrivateWidget1::on_playback9_10IN1_toggled(bool checked) { storeToggle("IN1Playback9_10", checked); }
void R74_PrivateWidget1::on_playback9_10IN2_toggled(bool checked) { storeToggle("IN2Playback9_10", checked); }

// Sets bit i when the key of row i reads as true. With AUX and OTGIN on and the rest off the
// result is 1 + 4 = 5; all eight on give 255.
int R74_PrivateWidget1::getMapMask(const QString& prefix)
{
    int mask = 0;
    for (size_t bit = 0; bit < kMapRows.size(); ++bit)
        if (loadValue(prefix + QLatin1String(kMapRows[bit].keySuffix)).toBool())
            mask |= 1 << bit;
    return mask;
}

// The same bit order as getMapMask, taken from the buttons instead of the store, for when the
// workspace cannot be asked. The trigger must be 0 or 1; it is not checked.
int R74_PrivateWidget1::shownMask(int trigger) const
{
    int mask = 0;
    for (size_t bit = 0; bit < kMapRows.size(); ++bit)
        if (mMapButtons[bit][size_t(trigger)]->isChecked())
            mask |= 1 << bit;
    return mask;
}

// Clamps first and then rounds: on the Attack knob 1234.6 becomes 1000 and 249.5 becomes 250. NaN
// and infinity cannot be clamped sensibly, so the dial's present value stands in for them.
double R74_PrivateWidget1::shownValue(const DialS1M5* dial, double value)
{
    if (!std::isfinite(value))
        return std::floor(double(dial->value()) + 0.5);
    // Halves round up: -30.5 gives -30.
    return std::floor(qBound(double(dial->minimum()), value, double(dial->maximum())) + 0.5);
}

QString R74_PrivateWidget1::knobKey(size_t knob) const
{
    return QLatin1String(mKnobs[knob].attribute);
}

// The raw value comes in as a parameter so that a load can pass the same one to keepShownKnob for
// comparison. Rounding happens last, so a Threshold of -30.4 gives -30.
double R74_PrivateWidget1::storedKnob(size_t knob, const QVariant& stored) const
{
    const DialS1M5* dial = mKnobs[knob].dial;
    return shownValue(dial, WorkspaceNumber::read(*this, knobKey(knob), stored, double(dial->minimum()),
                                                  double(dial->maximum()), double(kKnobSetup[knob].defaultValue)));
}

// Brings the store in line with the knob after a load, so that later reads give the number on
// display. An Attack of 200.4 is logged and stored as 200.
void R74_PrivateWidget1::keepShownKnob(size_t knob, const QVariant& stored, double shown)
{
    const QString key = knobKey(knob);
    bool readable = false;
    const double number = stored.toDouble(&readable);
    // Compared as numbers, so the text "200" equals 200 and causes no write. Text that is no
    // number goes on to be replaced.
    if (readable && number == shown)
        return;
    // Only a number in range reaches here unlogged: one between the knob's
    // whole steps.
    if (readable && number >= double(mKnobs[knob].dial->minimum()) && number <= double(mKnobs[knob].dial->maximum()))
        qWarning().noquote() << QStringLiteral("R74_PrivateWidget1::loadFromWorkspace //%1/%2 \"%3\" is between the "
                                               "knob's steps, %4 taken")
                                    .arg(groupName(), key, stored.toString())
                                    .arg(shown);
    store(key, shown);
}

// Reads the whole set afresh at each call, and refreshes mChannelName on the way, which is why it
// is not const. Knobs pass through storedKnob, so what is sent is the whole number the knob shows.
R74_PrivateWidget1::Values R74_PrivateWidget1::storedValues()
{
    const QString name = loadValue(QStringLiteral("ChannelName")).toString();
    if (name != mChannelName)
        mChannelName = name;
    Values values {};
    for (size_t i = 0; i < mKnobs.size(); ++i)
        values.knobs[i] = storedKnob(i, loadValue(knobKey(i)));
    values.map1 = getMapMask(QStringLiteral("IN1"));
    values.map2 = getMapMask(QStringLiteral("IN2"));
    values.on = loadValue(QStringLiteral("DuckingSwitch")).toBool();
    return values;
}

// The counterpart of storedValues that touches only the controls. The knobs are rounded here as
// well, so both sources give the same value for the same setting.
R74_PrivateWidget1::Values R74_PrivateWidget1::shownValues() const
{
    Values values {};
    for (size_t i = 0; i < mKnobs.size(); ++i)
        values.knobs[i] = shownValue(mKnobs[i].dial, double(mKnobs[i].dial->value()));
    values.map1 = shownMask(0);
    values.map2 = shownMask(1);
    values.on = buttonSwitch->isChecked();
    return values;
}

// An input works only with the switch on and at least one source mapped: on with mask 0 counts as
// not working. It looks at the values last sent, not at the controls, so call it after those
// caches are updated.
QString R74_PrivateWidget1::workState(const LastSent<int>& map) const
{
    return StripText::of(mLastSwitch.value() == 1 && map.value() != 0);
}

void R74_PrivateWidget1::apply()
{
    // Before the first load the controls hold only the constructor's defaults, which must not be
    // sent as if they were settings.
    if (!mPageCurrent && !mLoaded)
        return;
    const Values values = mPageCurrent ? storedValues() : shownValues();
    for (size_t i = 0; i < mKnobs.size(); ++i)
        StripSend::changed(*this, mLastKnobs[i], QString::fromLatin1(mKnobs[i].attribute), values.knobs[i]);
    // The results are kept because the work states depend on them, and they go out last, once the
    // caches hold the new values.
    const bool switchSent = StripSend::changed(*this, mLastSwitch, QStringLiteral("DuckingSwitch"), int(values.on));
    const bool map1Sent = StripSend::changed(*this, mLastMap1, QStringLiteral("MapIN1"), values.map1);
    const bool map2Sent = StripSend::changed(*this, mLastMap2, QStringLiteral("MapIN2"), values.map2);
    // Each input's state is sent only if something it depends on was: toggling an IN 1 source
    // sends MapIN1 and IN1WorkState, while a switch change sends both states.
    if (switchSent || map1Sent)
        emit attributeChanged(objectName(), QStringLiteral("IN1WorkState"), workState(mLastMap1));
    if (switchSent || map2Sent)
        emit attributeChanged(objectName(), QStringLiteral("IN2WorkState"), workState(mLastMap2));
}

// Sets the switch from code. With relay, apply sends it along with anything else that changed;
// without, it is merely recorded as sent, so the next apply does not send it. emitWorkState sends
// both states whether or not they changed.
void R74_PrivateWidget1::setDuckingSwitch(bool on, bool relay, bool emitWorkState)
{
    // Blocked so that the toggled slot does not store and apply a second time, even when relay is
    // false.
    const bool wasBlocked = buttonSwitch->blockSignals(true);
    buttonSwitch->setChecked(on);
    // Stored once, in the form it keeps ("1"/"0", read as the toggle's
    // "true"/"false"): a load that hands the stored switch back then leaves
    // nothing for the store to write.
    store(QStringLiteral("DuckingSwitch"), on ? QStringLiteral("1") : QStringLiteral("0"));
    if (relay)
        apply();
    // Has to follow apply: recorded earlier, the new state would look already sent and the relay
    // would skip it. It has to precede the work states below, which read it.
    mLastSwitch.set(int(on));
    if (emitWorkState) {
        emit attributeChanged(objectName(), QStringLiteral("IN1WorkState"), workState(mLastMap1));
        emit attributeChanged(objectName(), QStringLiteral("IN2WorkState"), workState(mLastMap2));
    }
    // Puts back the earlier state instead of simply unblocking, so a caller that had blocked the
    // button keeps it blocked.
    buttonSwitch->blockSignals(wasBlocked);
}

// Fills the controls from the group and sends the result. Clearing the caches first makes a load
// send its values even where they equal those of the workspace before it.
void R74_PrivateWidget1::loadFromWorkspace()
{
    resetCaches();
    // Set before the relay below, since apply returns early when the page is not current and
    // nothing has been loaded.
    mLoaded = true;
    StripLoad::Defaults defaults { { "ChannelName", QStringLiteral("IN 1+2") }, { "DuckingSwitch", false } };
    for (size_t i = 0; i < kKnobSetup.size(); ++i)
        defaults.append({ QLatin1String(mKnobs[i].attribute), kKnobSetup[i].defaultValue });
    // By default every source is mapped to both inputs, a mask of 255 each, while the switch is
    // off.
    for (const MapRow& row : kMapRows) {
        defaults.append({ QLatin1String("IN1") + QLatin1String(row.keySuffix), true });
        defaults.append({ QLatin1String("IN2") + QLatin1String(row.keySuffix), true });
    }
    // Comes before the reads below, so that they find a group prepared with the defaults.
    StripLoad::prepareGroup(*this, defaults);
    input->setChannelName(loadValue(QStringLiteral("ChannelName")).toString(), false);
    // Before the switch: its relay sends the stored knobs.
    for (size_t i = 0; i < mKnobs.size(); ++i) {
        const QVariant stored = loadValue(knobKey(i));
        const double shown = storedKnob(i, stored);
        keepShownKnob(i, stored, shown);
        // Unblocked, each setValue could run the store and apply path in the middle of the load.
        const QSignalBlocker blocker(mKnobs[i].dial);
        mKnobs[i].dial->setValue(float(shown));
    }
    // With the page current, this relay already sends the stored masks along with the knobs and
    // the switch, although the map buttons are only set afterwards.
    setDuckingSwitch(loadValue(QStringLiteral("DuckingSwitch")).toBool(), true, false);
    for (size_t row = 0; row < kMapRows.size(); ++row)
        for (size_t trigger = 0; trigger < 2; ++trigger) {
            const QString key = QLatin1String(trigger == 0 ? "IN1" : "IN2") + QLatin1String(kMapRows[row].keySuffix);
            const QSignalBlocker blocker(mMapButtons[row][trigger]);
            mMapButtons[row][trigger]->setChecked(loadValue(key).toBool());
        }
    // Needed when the page is not current: the relay above then took the masks from the buttons as
    // they were before the loop. With the page current the values match the caches and nothing
    // more is sent.
    apply();
}

// Other attributes are ignored, and an unknown language leaves the texts as they are.
void R74_PrivateWidget1::settingsChanged(QString, QString attribute, QString value)
{
    if (attribute != QLatin1String("Language"))
        return;
    if (value == QLatin1String("English"))
        setTexts(false);
    else if (value == QLatin1String("Chinese"))
        setTexts(true);
}

void R74_PrivateWidget1::setTexts(bool chinese)
{
    for (size_t i = 0; i < kKnobSetup.size(); ++i)
        mDialTitles[i]->setText(QString::fromUtf8(chinese ? kKnobSetup[i].chinese : kKnobSetup[i].english));
    labelTitle_2->setText(chinese ? QStringLiteral("闪避映射") : QStringLiteral("Ducking Map"));
    labelIN1->setText("IN 1");
    labelIN2->setText("IN 2");
    // Rewrites every row in its table text first, which also brings BT back after Chinese; row 1
    // is the only one with a Chinese text.
    for (size_t row = 0; row < kMapRows.size(); ++row)
        mRowLabels.at(int(row))->setText(QString::fromUtf8(kMapRows[row].text));
    if (chinese)
        mRowLabels.at(1)->setText(QStringLiteral("蓝牙"));
}

// Watches the dial panel as well as the content because updateLayout derives the map buttons and
// fonts from the panel's size. The event is passed on, not consumed.
bool R74_PrivateWidget1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && (watched == widgetDials || watched == mContent))
        updateLayout();
    return FramelessWindow::eventFilter(watched, event);
}

// Derives fixed sizes from the content's height and width. At a height of 406, t is 44, which
// makes the switch 17, the close button 15 and the title 22 high.
void R74_PrivateWidget1::updateLayout()
{
    const int H = mContent->height();
    const int W = mContent->width();
    const int t = int(H * 0.11);
    buttonSwitch->setFixedSize(int(t * 0.4), int(t * 0.4));
    buttonClose->setFixedSize(int(t * 0.35), int(t * 0.35));
    widgetTop->layout()->setContentsMargins(int(W * 0.0161), int(W * 0.009), int(W * 0.0161), 0);
    labelTitle->setFixedHeight(int(t * 0.5));
    for (size_t i = 0; i < mKnobs.size(); ++i)
        layoutDial(mKnobs[i].dial, mDialTitles[i], mDialMinimum[i], mDialMaximum[i]);
    gridLayout_3->setHorizontalSpacing(int(widgetDials->width() * 0.02));
    gridLayout_3->setVerticalSpacing(int(widgetDials->height() * 0.025));
    const int side = int(widgetDials->width() * 0.1);
    for (auto& row : mMapButtons)
        for (QPushButton* button : row)
            button->setFixedSize(side, side);

    const GlobalFont& fonts = GlobalFont::instance();
    QFont font = labelTitle->font();
    // Uses the title height set above. The dials get this font before it is switched to pixel
    // sizes for the map, so the order of these blocks matters.
    font.setPointSize(fonts.getSuitablePointSize(font, int(labelTitle->height() * 0.8)));
    labelTitle->setFont(font);
    for (const Knob& knob : mKnobs)
        knob.dial->setFont(font);
    // With a panel 336 high the headings are fitted to 15 pixels and the row labels below to 10.
    font.setPixelSize(fonts.getSuitablePixelSize(font, int(widgetDials->height() * 0.045)));
    for (QLabel* label : { labelTitle_2, labelIN1, labelIN2 })
        label->setFont(font);
    font.setPixelSize(fonts.getSuitablePixelSize(font, int(widgetDials->height() * 0.0322)));
    for (QLabel* label : mRowLabels)
        label->setFont(font);
}

// Places a knob by hand in its group. For a group of 61 by 78, the title is 13 high, the dial is
// 54 square at (3, 17), and the end labels start at 66 with a height of 10, overlapping the dial,
// whose last row is 70.
void R74_PrivateWidget1::layoutDial(DialS1M5* dial, QLabel* title, QLabel* minimum, QLabel* maximum)
{
    const QWidget* group = dial->parentWidget();
    const int w = group->width();
    const int h = group->height();
    const GlobalFont& fonts = GlobalFont::instance();
    QFont font = fonts.getFont();
    title->setGeometry(0, 0, w, int(h / 100.0 * 17.73));
    font.setPixelSize(fonts.getSuitablePixelSize(font, title->height()));
    title->setFont(font);
    const int d = int(w / 100.0 * 90);
    // Centred horizontally. QRect::bottom is top plus height minus 1, so positions built on it
    // come out one pixel higher than the sum of the heights.
    dial->setGeometry(w / 2 - d / 2, int(title->geometry().bottom() + h / 100.0 * 7), d, d);
    const int labelTop = int(dial->geometry().bottom() * 0.95);
    // The labels sit over the dial's open bottom, and end at the group's edge.
    const int labelHeight = std::min(int(h / 100.0 * 13.93), h - labelTop);
    minimum->setGeometry(0, labelTop, int(w / 100.0 * 35), labelHeight);
    maximum->setGeometry(int(w / 100.0 * 50), labelTop, int(w / 100.0 * 50), labelHeight);
    font.setPixelSize(fonts.getSuitablePixelSize(font, labelHeight));
    minimum->setFont(font);
    maximum->setFont(font);
}

void R74_PrivateWidget1::paintEvent(QPaintEvent*)
{
    paintBackground(QStringLiteral(":/Icon/duckingBackground.svg"));
}
