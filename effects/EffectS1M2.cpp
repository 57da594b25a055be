/*
 * Shows and edits a strip of reverb values that live in the workspace, and sends them from there.
 * A dial move goes through its slot to storeAndApply, and a cluster button through wordGroups to
 * the word stored for it. In the other direction showStored puts the stored values on the widgets,
 * and apply reads the same keys and passes each value with its own last-sent cache to StripSend.
 * The fold mode is stored too but not sent; it decides the minimum width, which widgets are
 * visible and how layoutStrip and paintEvent divide the strip. Until showStored first sets a mode,
 * the strip is in neither layout.
 */
#include "effects/EffectS1M2.h"

#include "app/GlobalFont.h"
#include "app/WorkspaceNumber.h"
#include "strips/StripFrameForm.h"
#include "strips/StripSend.h"
#include "widgets/controls/DialS1M3.h"
#include "widgets/controls/PushButtonS1M7.h"
#include "widgets/display/VolumeMeterS1M1.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// Apart from the mode key, each of these names a value both in the workspace and in the send, so
// renaming one changes what is stored and what goes out.
const QString kChannelKey = QStringLiteral("ReverbChannel");
const QString kTypeKey = QStringLiteral("ReverbType");
const QString kDryWetKey = QStringLiteral("DryWet");
const QString kRoomKey = QStringLiteral("Room");
const QString kDecayKey = QStringLiteral("Decay");
const QString kMuteKey = QStringLiteral("MUTE");
const QString kModeKey = QStringLiteral("NavigationDisplayMode");

// Both groups sit in one button cluster, so each entry names the button its words start at:
// buttonNC for the sources, buttonOFF for the types. The words must stay in the order of the
// buttons.
const QList<EffectStrip::WordGroup>& wordGroups()
{
    static const QList<EffectStrip::WordGroup> groups {
        { kChannelKey, { "NC", "IN1", "IN2", "IN12" }, PushButtonS1M5::buttonNC },
        { kTypeKey, { "OFF", "STU", "LIVE", "HALL" }, PushButtonS1M5::buttonOFF },
    };
    return groups;
}

// The cluster has one setter per button and none that takes a number, so this switch turns a
// button number into the matching call. A new word in wordGroups needs a case here, or showStored
// would leave its button unlit.
void selectButton(PushButtonS1M5& cluster, int button)
{
    switch (button) {
    case PushButtonS1M5::buttonNC:
        cluster.setStateNC(true);
        break;
    case PushButtonS1M5::buttonIN1:
        cluster.setStateIN1(true);
        break;
    case PushButtonS1M5::buttonIN2:
        cluster.setStateIN2(true);
        break;
    case PushButtonS1M5::buttonIN12:
        cluster.setStateIN12(true);
        break;
    case PushButtonS1M5::buttonOFF:
        cluster.setStateOFF(true);
        break;
    case PushButtonS1M5::buttonSTU:
        cluster.setStateSTU(true);
        break;
    case PushButtonS1M5::buttonLIVE:
        cluster.setStateLIVE(true);
        break;
    case PushButtonS1M5::buttonHALL:
        cluster.setStateHALL(true);
        break;
    default:
        break;
    }
}

// QLabel derives from QFrame, so this rule also colours the Wet and Dry captions inside the left
// frame.
const char* const kFrameLeftStyle
    = "QFrame {   background-color: #161616;   border-radius: 8px;   color:rgb(161,161,161);}";
// Sets no background, so the gray that paintEvent draws on the strip shows through the right
// frame.
const char* const kFrameRightStyle = "QFrame {   border-radius: 8px;   color:rgb(64, 63, 63);}";
const char* const kNavigationStyle = "QPushButton {border-image: url(:/Icon/NavigationButton.png);}";

// Wider than the 8-pixel corner radius, so that folded out the gray backdrop reaches behind the
// rounded right corners of the left frame.
constexpr int kFoldedOutInset = 11;
// A fixed number of pixels; unlike the captions, it does not grow with the strip's height.
constexpr int kRoomBelowName = 40;
const QColor kBackdropColor(128, 128, 128);

QLabel* makeLabel(QWidget* parent, const char* name, const char* text)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

DialS1M3* makeDial(QWidget* parent, const char* name)
{
    auto* dial = new DialS1M3(parent);
    dial->setObjectName(QString::fromLatin1(name));
    return dial;
}

// The square a knob is drawn in, within the dial's rectangle.
QRect knobSquare(const QRect& dial)
{
    // The shorter side gives the square and the rest is split evenly: a dial of 60 by 40 at x 0
    // has its knob at x 10, 40 wide.
    const int side = std::min(dial.width(), dial.height());
    return QRect(dial.x() + (dial.width() - side) / 2, dial.y() + (dial.height() - side) / 2, side, side);
}

// Two captions under the bottom corners of a dial's knob, each centred on
// its corner and kept inside [0, partWidth).
void placeUnderCorners(QLabel* left, QLabel* right, const QRect& dial, int height, int partWidth)
{
    // Example: a 40-pixel knob at x 20 in a part 80 wide gives captions 20 wide, the left one at x
    // 10 and the right one at x 50, each with its middle on a knob edge.
    const QRect knob = knobSquare(dial);
    const int width = std::max(1, knob.width() / 2);
    const int top = dial.bottom() + 1;
    // The upper bound is held at 0 or more because std::clamp is undefined when its upper limit is
    // below the lower one, as it would be in a part narrower than the caption.
    const auto centredOn = [&](int x) { return std::clamp(x - width / 2, 0, std::max(0, partWidth - width)); };
    left->setGeometry(centredOn(knob.left()), top, width, height);
    // QRect::right() is the last pixel inside the rectangle, so one is added to reach the real
    // edge; bottom() is treated the same way above.
    right->setGeometry(centredOn(knob.right() + 1), top, width, height);
}

// Two captions in one row just above a dial, the first ending and the
// second starting at the knob's centre, so that they read as one title.
void placeAbove(QLabel* first, QLabel* second, const QRect& dial, int height)
{
    // Example: a dial 60 wide at x 10 gives the first caption x 10 to 38 and the second one x 41
    // to 69, which leaves a gap of two pixels as the space between the words.
    const int half = dial.width() / 2;
    const int top = dial.top() - height;
    // Replaces the centred alignment from makeLabel, so both words lean towards the gap.
    first->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    second->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    first->setGeometry(dial.x(), top, half - 1, height);
    second->setGeometry(dial.x() + half + 1, top, dial.width() - half - 1, height);
}

} // namespace

namespace Ui {

// Builds the widget tree by hand. Qt's parent-child ownership frees the widgets, so deleting this
// struct frees only the pointers.
struct EffectS1M2 {
    explicit EffectS1M2(QWidget* form)
        : frame(StripFrameForm::build(form, QSize(280, 280), QSize(160, 220)))
        , frameLeft(new QFrame(frame))
        , pushButtonClose(new QPushButton(frameLeft))
        , lineEdit(new QLineEdit(frameLeft))
        , widgetPushButtonGroup1(new PushButtonS1M5(frameLeft))
        , widgetVolumeMeter(new VolumeMeterS1M1(frameLeft))
        , widgetDial(makeDial(frameLeft, "widgetDial"))
        , widgetPushButtonGroup2(new PushButtonS1M7(frameLeft))
        , labelWet(makeLabel(frameLeft, "labelWet", "Wet"))
        , labelDry(makeLabel(frameLeft, "labelDry", "Dry"))
        , frameRight(new QFrame(frame))
        , widgetDialRoom(makeDial(frameRight, "widgetDialRoom"))
        , widgetDialDecay(makeDial(frameRight, "widgetDialDecay"))
        , pushButtonNavigation(new QPushButton(frameRight))
        , labelMin(makeLabel(frameRight, "labelMin", "Min"))
        , labelMax(makeLabel(frameRight, "labelMax", "Max"))
        , labelRate(makeLabel(frameRight, "labelRate", "Rate"))
        , labelDecay(makeLabel(frameRight, "labelDecay", "Decay"))
        , labelSize(makeLabel(frameRight, "labelSize", "Size"))
        , labelRoom(makeLabel(frameRight, "labelRoom", "Room"))
        , labelSmall(makeLabel(frameRight, "labelSmall", "Small"))
        , labelLarge(makeLabel(frameRight, "labelLarge", "Large"))
    {
        for (QFrame* each : { frameLeft, frameRight }) {
            each->setFrameShape(QFrame::StyledPanel);
            each->setFrameShadow(QFrame::Raised);
        }
        frameLeft->setObjectName(QStringLiteral("frameLeft"));
        frameRight->setObjectName(QStringLiteral("frameRight"));
        pushButtonClose->setObjectName(QStringLiteral("pushButtonClose"));
        lineEdit->setObjectName(QStringLiteral("lineEdit"));
        lineEdit->setAlignment(Qt::AlignCenter);
        widgetPushButtonGroup1->setObjectName(QStringLiteral("widgetPushButtonGroup1"));
        widgetVolumeMeter->setObjectName(QStringLiteral("widgetVolumeMeter"));
        widgetPushButtonGroup2->setObjectName(QStringLiteral("widgetPushButtonGroup2"));
        pushButtonNavigation->setObjectName(QStringLiteral("pushButtonNavigation"));
        // setGeometry respects this minimum, so the tab stays 35 high where 15 percent of the
        // strip would be less: a strip 220 high would give 33.
        pushButtonNavigation->setMinimumSize(8, 35);
    }

    // The widgets that are visible only when folded out. The navigation tab is left out because it
    // must stay clickable to unfold the strip, and so is the right frame that holds it.
    QList<QWidget*> foldingPart() const
    {
        return { widgetDialRoom, widgetDialDecay, labelMin, labelMax, labelRate,
                 labelDecay,     labelSize,       labelRoom, labelSmall, labelLarge };
    }

    QList<QLabel*> labels() const
    {
        return { labelWet, labelDry, labelMin, labelMax, labelRate, labelDecay, labelSize, labelRoom, labelSmall,
                 labelLarge };
    }

    // Members are initialised in this declared order, whatever the initialiser list says. Each
    // frame must stay above the widgets that take it as their parent, or they would be given an
    // uninitialised pointer.
    QFrame* frame;
    QFrame* frameLeft;
    QPushButton* pushButtonClose;
    QLineEdit* lineEdit;
    PushButtonS1M5* widgetPushButtonGroup1;
    VolumeMeterS1M1* widgetVolumeMeter;
    DialS1M3* widgetDial;
    PushButtonS1M7* widgetPushButtonGroup2;
    QLabel* labelWet;
    QLabel* labelDry;
    QFrame* frameRight;
    DialS1M3* widgetDialRoom;
    DialS1M3* widgetDialDecay;
    QPushButton* pushButtonNavigation;
    QLabel* labelMin;
    QLabel* labelMax;
    QLabel* labelRate;
    QLabel* labelDecay;
    QLabel* labelSize;
    QLabel* labelRoom;
    QLabel* labelSmall;
    QLabel* labelLarge;
};

} // namespace Ui

EffectS1M2::EffectS1M2(QWidget* parent, const QString& name)
    : EffectStrip(parent, name)
    , ui(new Ui::EffectS1M2(this))
{
    resize(minimumSize());
    ui->frameLeft->setStyleSheet(QString::fromLatin1(kFrameLeftStyle));
    // The left frame must lie on top, because folded out the right frame reaches 11 pixels under
    // it.
    ui->frameLeft->raise();
    ui->frameRight->setStyleSheet(QString::fromLatin1(kFrameRightStyle));
    ui->frameRight->lower();
    attachColumn({ ui->lineEdit, ui->pushButtonClose, ui->widgetPushButtonGroup1, ui->widgetVolumeMeter,
                   ui->widgetDial, ui->widgetPushButtonGroup2 });
    // Only the Dry/Wet dial gets a range here. storedValue takes its limits from the dials, so a
    // new range also changes which stored values are accepted.
    ui->widgetDial->setRange(0, 99);
    for (DialS1M3* dial : { ui->widgetDialRoom, ui->widgetDialDecay })
        dial->setShowArc(false).setBackgroundColor(Qt::transparent).setBorderColor(QColor(204, 204, 204));
    connect(ui->widgetPushButtonGroup1, &PushButtonS1M5::buttonStateChanged, this,
            &EffectS1M2::in_widgetPushButtonGroup1_buttonStateChanged, Qt::UniqueConnection);
    connect(ui->widgetDial, &DialS1M3::valueChanged, this, &EffectS1M2::in_widgetDial_valueChanged,
            Qt::UniqueConnection);
    connect(ui->widgetDialDecay, &DialS1M3::valueChanged, this, &EffectS1M2::in_widgetDialDecay_valueChanged,
            Qt::UniqueConnection);
    connect(ui->widgetDialRoom, &DialS1M3::valueChanged, this, &EffectS1M2::in_widgetDialRoom_valueChanged,
            Qt::UniqueConnection);
    connect(ui->pushButtonNavigation, &QPushButton::clicked, this, &EffectS1M2::on_pushButtonNavigation_clicked);
}

EffectS1M2::~EffectS1M2()
{
    // The child widgets outlive ui: the QWidget destructor deletes them after this body has run.
    // Cutting their signals first keeps a late one from reaching a slot that would use the deleted
    // struct.
    for (QObject* sender : std::initializer_list<QObject*> { ui->widgetPushButtonGroup1, ui->widgetDial,
                                                             ui->widgetDialDecay, ui->widgetDialRoom,
                                                             ui->pushButtonNavigation })
        disconnect(sender, nullptr, this, nullptr);
    delete ui;
}

// The button's new state is ignored; its number alone selects the group and the word to store.
void EffectS1M2::in_widgetPushButtonGroup1_buttonStateChanged(PushButtonS1M5::ButtonID button, bool)
{
    storeWordOfButton(wordGroups(), button);
}

void EffectS1M2::in_widgetDial_valueChanged(float value)
{
    storeAndApply(kDryWetKey, value);
}

// The value is stored with its fraction; apply cuts it to a whole number only when sending.
void EffectS1M2::in_widgetDialRoom_valueChanged(float value)
{
    storeAndApply(kRoomKey, value);
}

void EffectS1M2::in_widgetDialDecay_valueChanged(float value)
{
    storeAndApply(kDecayKey, value);
}

void EffectS1M2::on_pushButtonNavigation_clicked()
{
    // Once a mode is set, kToggle is turned into 0 or 1 inside the member, so the member is what
    // gets stored, not the argument.
    setNavigationDisplayMode(kToggle);
    storeValue(kModeKey, mNavigationDisplayMode);
}

void EffectS1M2::setNavigationDisplayMode(int mode)
{
    // Before the first load the member is -1, the same number as kToggle, so a toggle ends here as
    // well.
    if (mode == mNavigationDisplayMode)
        return;
    if (mode == kToggle)
        mode = mNavigationDisplayMode == kFoldedOut ? kFoldedIn : kFoldedOut;
    mNavigationDisplayMode = mode;
    if (mode == kFoldedOut || mode == kFoldedIn) {
        const bool out = mode == kFoldedOut;
        // The minimum width tells the surrounding layout how much room the strip needs: 160 folded
        // out, 88 folded in.
        setMinimumWidth(out ? kMinimumWidthFoldedOut : kMinimumWidthFoldedIn);
        for (QWidget* widget : ui->foldingPart())
            widget->setVisible(out);
        ui->pushButtonNavigation->setStyleSheet(QString::fromLatin1(kNavigationStyle));
    }
    // The relayout may leave this strip's size as it was, and then no resize would move the parts.
    // They are therefore laid out directly, and the backdrop, which depends on the mode, is
    // repainted.
    requestRelayout();
    layoutStrip();
    update();
}

// storedValue falls back to these numbers too, so a change here also alters what an out-of-range
// value is replaced with.
StripLoad::Defaults EffectS1M2::keyDefaults() const
{
    return { { kChannelKey, QStringLiteral("NC") },
             { kTypeKey, QStringLiteral("OFF") },
             { kDryWetKey, 0 },
             { kRoomKey, 0 },
             { kDecayKey, 0 },
             { kMuteKey, false },
             { kModeKey, kFoldedIn } };
}

// Forgetting what was last sent makes the next apply send its values again even if they are
// unchanged. A value newly sent in apply needs its cache reset here; the fold mode has none
// because it is not sent.
void EffectS1M2::resetCaches()
{
    mLastReverbChannel.reset();
    mLastReverbType.reset();
    mLastDryWet.reset();
    mLastRoom.reset();
    mLastDecay.reset();
    mLastMute.reset();
}

void EffectS1M2::showStored()
{
    showStoredWords(wordGroups(), [this](int button) { selectButton(*ui->widgetPushButtonGroup1, button); });
    // The limits 0 and 1 keep a stored -1 from acting as a toggle; it gives folded in instead.
    // This call also takes the strip out of its initial state without a layout.
    setNavigationDisplayMode(int(WorkspaceNumber::read(*this, kModeKey, kFoldedIn, kFoldedOut, kFoldedIn)));
    ui->widgetDial->setValue(storedValue(kDryWetKey, *ui->widgetDial));
    ui->widgetDialRoom->setValue(storedValue(kRoomKey, *ui->widgetDialRoom));
    ui->widgetDialDecay->setValue(storedValue(kDecayKey, *ui->widgetDialDecay));
    ui->widgetPushButtonGroup2->setStateMUTE(loadValue(kMuteKey).toBool());
}

void EffectS1M2::apply()
{
    // Before a load there are no stored values to rely on, so nothing is sent.
    if (!isLoaded())
        return;
    // Shares mLastMute with the enabled path. If a strip stored as unmuted is disabled, 1 goes out
    // once; when it is enabled again, the stored 0 differs from that 1 and is sent. The workspace
    // keeps the user's own MUTE throughout.
    if (!isStripEnabled()) {
        StripSend::changed(*this, mLastMute, kMuteKey, 1);
        return;
    }
    StripSend::changed(*this, mLastReverbChannel, kChannelKey, loadValue(kChannelKey).toString());
    StripSend::changed(*this, mLastReverbType, kTypeKey, loadValue(kTypeKey).toString());
    StripSend::changed(*this, mLastDryWet, kDryWetKey, storedValue(kDryWetKey, *ui->widgetDial));
    StripSend::changed(*this, mLastMute, kMuteKey, int(loadValue(kMuteKey).toBool()));
    // Cut before the comparison with the cache, so a move from 12.2 to 12.7 gives 12 both times
    // and sends nothing new. Dry/Wet above keeps its fraction.
    StripSend::changed(*this, mLastRoom, kRoomKey, std::trunc(storedValue(kRoomKey, *ui->widgetDialRoom)));
    StripSend::changed(*this, mLastDecay, kDecayKey, std::trunc(storedValue(kDecayKey, *ui->widgetDialDecay)));
}

// A stored value outside its dial's range gives what a new group gets (not
// the dial's own default, which only a double click restores).
float EffectS1M2::storedValue(const QString& key, const DialBase& knob)
{
    // The knob lends only its range, not its current position. For Dry/Wet a stored 120 is outside
    // 0 to 99 and becomes the default 0, not 99.
    return float(WorkspaceNumber::read(*this, key, double(knob.minimum()), double(knob.maximum()),
                                       StripLoad::defaultOf(keyDefaults(), key).toDouble()));
}

int EffectS1M2::rightInset() const
{
    switch (mNavigationDisplayMode) {
    case kFoldedOut:
        return kFoldedOutInset;
    case kFoldedIn:
        return 0;
    default:
        return -1;
    }
}

// Divides the width between column, right part and tab. At scale 1, folded out at 160, the column
// gets 80 and the tab 88 - 80 = 8; folded in at 88, they get 80 and 8 again, so folding keeps both
// widths.
void EffectS1M2::layoutStrip()
{
    const int W = width();
    const int H = height();
    // Held at 1 or more because the scale divides by it. The scale itself cannot fall below 1,
    // since the height used is at least the design height.
    const int designHeight = std::max(1, minimumHeight());
    const float scale = float(std::max(H, designHeight)) / float(designHeight);
    const bool out = mNavigationDisplayMode == kFoldedOut;
    const int inset = out ? kFoldedOutInset : 0;
    const int left = out ? W / 2 : int(scale * kMinimumWidthFoldedOut * 0.5f);
    const int navigation = std::max(0, out ? int(scale * kMinimumWidthFoldedIn - W / 2) : W - left);

    ui->frameLeft->setGeometry(0, 0, left, H);
    // Starts further left by the inset and is wider by the same amount, so its right edge stays at
    // W.
    ui->frameRight->setGeometry(left - inset, 0, W - left + inset, H);
    // Must run before the captions are placed, because they are positioned from the dial's new
    // geometry. The returned rows line the right part up with the column.
    const ColumnRows rows = layoutColumn(ui->frame, left, H);
    const int captionHeight = int(H / 100.0f * 4);
    placeUnderCorners(ui->labelDry, ui->labelWet, ui->widgetDial->geometry(), captionHeight, left);

    // The right part in the coordinates of its frame.
    const int origin = left - inset;
    // The constructor's minimum width of 8 would otherwise hold a narrower tab at 8; a fixed width
    // replaces both limits.
    ui->pushButtonNavigation->setFixedWidth(navigation);
    ui->pushButtonNavigation->setGeometry(W - navigation - origin, rows.name, navigation, H * 15 / 100);
    layoutRightPart(inset, W - navigation - origin, rows);

    for (DialS1M3* dial : { ui->widgetDialRoom, ui->widgetDialDecay })
        dial->setFont(stripFont());
    for (QLabel* label : ui->labels()) {
        QFont font(stripFont());
        // The size is fitted to the label's height, so this loop has to follow the placing of the
        // labels. At least 1, because setPointSize rejects zero and less.
        font.setPointSize(std::max(1, GlobalFont::instance().getSuitablePointSize(font, label->height())));
        label->setFont(font);
    }
}

void EffectS1M2::layoutRightPart(int left, int right, const ColumnRows& rows)
{
    // Folded in, the tab fills the right frame and no width is left for the dials, which are
    // hidden then; the limit keeps the width from going negative.
    const int width = std::max(0, right - left);
    const int captionHeight = int(height() / 100.0f * 4);
    const QRect room(left, rows.name + kRoomBelowName, width, rows.dialHeight);
    const QRect decay(left, rows.dialTop, width, rows.dialHeight);
    ui->widgetDialRoom->setGeometry(room);
    ui->widgetDialDecay->setGeometry(decay);
    placeAbove(ui->labelRoom, ui->labelSize, room, captionHeight);
    // The captions may extend left of the dial into the inset, since their range starts at 0 and
    // not at left.
    placeUnderCorners(ui->labelSmall, ui->labelLarge, room, captionHeight, right);
    placeAbove(ui->labelDecay, ui->labelRate, decay, captionHeight);
    placeUnderCorners(ui->labelMin, ui->labelMax, decay, captionHeight, right);
}

void EffectS1M2::paintEvent(QPaintEvent* event)
{
    // The base paints first, so the backdrop covers its work and the child widgets are drawn over
    // both.
    EffectStrip::paintEvent(event);
    const int inset = rightInset();
    const int from = width() / 2 - inset;
    const int to = ui->pushButtonNavigation->mapTo(this, QPoint(0, 0)).x();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBackdropColor);
    // Folded out at width 160 the gray runs from 69 to the tab at 152. Folded in at 88 it runs
    // from 44 to 80, wholly behind the left frame.
    painter.drawRoundedRect(QRect(from, 0, to - from, height()), 8, 8);
}
