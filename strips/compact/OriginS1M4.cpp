/*
 * Lets the user pick a noise-cancelling type, a reverb type and a dry/wet amount, and keeps the
 * mixer's crosspoints in line with the two types. Clicks and dial moves meet in one slot, which
 * stores the value, calls apply() and, if asked to, echoes what was sent. apply() works from the
 * workspace alone and compares it with the last values sent, so the widgets are never its source.
 * A load clears those caches, puts the stored values on the widgets and echoes them. Resizing
 * places the widgets first and then derives fonts and corner radii from their new heights.
 */
#include "strips/compact/OriginS1M4.h"

#include "app/GlobalFont.h"
#include "app/WorkspaceNumber.h"
#include "app/WorkspaceWord.h"
#include "strips/DialSideLabels.h"
#include "widgets/controls/DialS1M1.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRect>
#include <QResizeEvent>

namespace {

// Messages to the device go out under these names and not under the column's own object name.
const QString NoiseName = QStringLiteral("Effect_NC");
const QString ReverbName = QStringLiteral("Effect_Reverb");
// The dry/wet amounts the device takes (0x4408), and a new group's.
constexpr double kDeviceDryWetMaximum = 100;
constexpr double kDryWetDefault = 0;

// Both types' default, the first word of each.
const QString kTypeDefault = QStringLiteral("OFF");
// The word and button lists are matched by index: a click on "buttonNC2", index 2, stores "NC2".
// Entries must be added or moved in both lists together, and "OFF" must stay first, since
// makeButtons() checks the first button at the start.
const QStringList NCWords { "OFF", "NC1", "NC2", "NC3" };
const QStringList NCButtons { "buttonNCOFF", "buttonNC1", "buttonNC2", "buttonNC3" };
const QStringList ReverbWords { "OFF", "STU", "LIVE", "HALL" };
const QStringList ReverbButtons { "buttonReverbOFF", "buttonSTU", "buttonLive", "buttonHALL" };

const char* const CaptionStyle = "background: rgb(46,46,46);color: rgb(161,161,161);border-radius: 5px;";
// The %1 is the corner radius, filled in by styleTexts() once the button's height is known.
const char* const ButtonStyle = "QPushButton{background: rgb(60,60,60);color: rgb(161,161,161);border-radius: "
                                "%1px;}QPushButton:hover {border: 2px solid gray;border-radius: "
                                "3px;}QPushButton:checked{color: rgb(229, 229, 229);background-color: rgb(21, 140, "
                                "132);}";

// Half is 2^24 and Unity 2^25, held as text because the crosspoint messages carry strings.
const char* const Half = "16777216";
const char* const Unity = "33554432";

QLabel* makeLabel(QWidget* parent, const char* name, const char* text, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(alignment);
    return label;
}

// The names and texts run in parallel, so there must be at least as many texts as names. The list
// must not be empty, because its first button is checked at the end.
QList<QPushButton*> makeButtons(QWidget* parent, const QStringList& names, const QStringList& texts,
                                QButtonGroup* group)
{
    QList<QPushButton*> buttons;
    for (int i = 0; i < names.size(); ++i) {
        auto* button = new QPushButton(texts[i], parent);
        button->setObjectName(names[i]);
        button->setCheckable(true);
        button->setMinimumHeight(15);
        group->addButton(button);
        buttons << button;
    }
    buttons.first()->setChecked(true);
    return buttons;
}

// The font is sized to the widget's current height, so the geometry has to be set before this is
// called.
void fitPixelSize(QWidget* widget, int percent)
{
    QFont font = widget->font();
    font.setPixelSize(GlobalFont::instance().getSuitablePixelSize(font, widget->height()) * percent / 100);
    widget->setFont(font);
}

} // namespace

OriginS1M4::OriginS1M4(QWidget* parent, const QString& name)
    : CompactColumn(parent, name)
{
    // A name given by the caller is kept; the class name only fills an empty one.
    if (objectName().isEmpty())
        setObjectName("OriginS1M4");
    setWindowTitle("Form");
    resize(168, 270);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    mFrame = new QFrame(this);
    mFrame->setObjectName("frame");
    mFrame->setFrameShape(QFrame::StyledPanel);
    mFrame->setFrameShadow(QFrame::Raised);
    mFrame->setStyleSheet("background: rgba(22, 22, 22, 1);border-radius: 8px;");
    mFrame->setMinimumSize(PanelMinimum);
    mCaptionNC = makeLabel(mFrame, "labelNC", "NC", Qt::AlignCenter);
    mCaptionNC->setMinimumHeight(20);
    mBody = new QWidget(mFrame);
    mBody->setObjectName("widget");

    mNCGroup = new QButtonGroup(this);
    mNCGroup->setExclusive(true);
    mNCButtons = makeButtons(mBody, NCButtons, NCWords, mNCGroup);
    mCaptionReverb = makeLabel(mBody, "labelReverb", "Reverb", Qt::AlignCenter);
    mCaptionReverb->setMinimumHeight(20);
    mDial = new DialS1M1(mBody);
    mDial->setObjectName("DialReverb");
    mDial->setBackgroundColor(Qt::transparent).setShowArc(false);
    mDry = makeLabel(mBody, "labelDialLeft", "Dry", Qt::AlignRight | Qt::AlignVCenter);
    mWet = makeLabel(mBody, "labelDialRight", "Wet", Qt::AlignLeft | Qt::AlignVCenter);
    for (QLabel* label : { mDry, mWet })
        label->setStyleSheet("background: transparent; color: rgb(161,161,161)");
    mReverbGroup = new QButtonGroup(this);
    mReverbGroup->setExclusive(true);
    mReverbButtons = makeButtons(mBody, ReverbButtons, ReverbWords, mReverbGroup);
    // The button is hidden but stays in the list and the group, which keeps the indexes equal to
    // those of NCWords.
    mNCButtons.last()->hide();

    // buttonClicked comes from clicks and not from setChecked(), so showing the stored types
    // during a load does not run this handler and store them again.
    connect(mNCGroup, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* clicked) {
        const int index = NCButtons.indexOf(clicked->objectName());
        if (index >= 0)
            in_mWidgetListAll_attributeChanged(objectName(), "NCType", NCWords[index]);
    });
    connect(mReverbGroup, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* clicked) {
        const int index = ReverbButtons.indexOf(clicked->objectName());
        if (index >= 0)
            in_mWidgetListAll_attributeChanged(objectName(), "ReverbType", ReverbWords[index]);
    });
    // The amount travels as text with up to six significant digits, so that it can share the slot
    // used by the two types.
    connect(mDial, &DialS1M1::valueChanged, this, [this](float value) {
        in_mWidgetListAll_attributeChanged(objectName(), "DryWet", QString::number(value, 'g', 6));
    });
}

OriginS1M4& OriginS1M4::setFont(const QFont& font)
{
    setFontBelow(font);
    return *this;
}

QPushButton* OriginS1M4::button(const QString& objectName) const
{
    // Both groups are searched as one list, and an unknown name gives nullptr, which the caller
    // has to check for.
    for (QPushButton* button : mNCButtons + mReverbButtons) {
        if (button->objectName() == objectName)
            return button;
    }
    return nullptr;
}

void OriginS1M4::in_mWidgetListAll_attributeChanged(QString, QString attribute, QString value)
{
    // The order matters: apply() reads the stored value and fills the caches, and the echoes below
    // are taken from those caches. Echoing before apply() would report the previous value.
    saveValue(attribute, value);
    apply();
    if (!isSaveNotify())
        return;
    if (attribute == "NCType")
        emit attributeChanged(NoiseName, "Save_NCType", mLastNCType.value());
    else if (attribute == "ReverbType")
        emit attributeChanged(ReverbName, "Save_ReverbType", mLastReverbType.value());
    else if (attribute == "DryWet")
        emit attributeChanged(ReverbName, "Save_DryWet", StripText::of(mLastDryWet.value()));
}

void OriginS1M4::checkStored(const QString& key, const QStringList& words, const QList<QPushButton*>& buttons)
{
    // The word read is one of the given list or the default, and the default is in both lists, so
    // indexOf() finds an index that the button list also has. A list without "OFF" would break
    // this.
    buttons[words.indexOf(WorkspaceWord::read(*this, key, words, kTypeDefault))]->setChecked(true);
}

void OriginS1M4::loadFromWorkspace()
{
    // The caches are cleared so that values equal to those sent before the load still count as
    // changed and reach the device.
    runLoad({ [this] {
                 mLastDryWet.reset();
                 mLastNCType.reset();
                 mLastReverbType.reset();
             },
              { { "NCType", kTypeDefault },
                { "ReverbType", kTypeDefault },
                { "DryWet", int(kDryWetDefault) } },
              [this] {
                  checkStored("NCType", NCWords, mNCButtons);
                  checkStored("ReverbType", ReverbWords, mReverbButtons);
                  mDial->setValue(storedDryWet());
              },
              [this] {
                  emit attributeChanged(ReverbName, "Save_DryWet", StripText::of(storedDryWet()));
                  emit attributeChanged(NoiseName, "Save_NCType", loadValue("NCType").toString());
                  emit attributeChanged(ReverbName, "Save_ReverbType", loadValue("ReverbType").toString());
              } });
}

// The stored dry/wet within what the device takes, else a new group's 0. The
// device takes more than the dial shows: a value beyond the dial leaves it
// where it was and is still sent.
float OriginS1M4::storedDryWet()
{
    return float(WorkspaceNumber::read(*this, "DryWet", 0, kDeviceDryWetMaximum, kDryWetDefault));
}

// Sends the dry/wet amount, then the types, then the crosspoints that depend on the types. Each
// take() records the value and tells whether it differs from the last one, so a second call with
// nothing new in the workspace sends nothing.
void OriginS1M4::apply()
{
    const double dryWet = double(storedDryWet());
    if (mLastDryWet.take(dryWet))
        emit attributeChanged(ReverbName, "DryWet", StripText::of(dryWet));
    const QString noise = loadValue("NCType").toString();
    const QString reverb = loadValue("ReverbType").toString();
    // The two take() calls stand in statements of their own. Folded into one || test, a changed
    // noise type would skip the reverb comparison, and a new reverb type would not be sent.
    const bool noiseChanged = mLastNCType.take(noise);
    if (noiseChanged)
        emit attributeChanged(NoiseName, "NCType", noise);
    const bool reverbChanged = mLastReverbType.take(reverb);
    if (reverbChanged)
        emit attributeChanged(ReverbName, "ReverbType", reverb);
    // If both types changed, the crosspoints are still rewritten just once. A change of dry/wet
    // alone leaves them as they are.
    if (noiseChanged || reverbChanged)
        rewriteCrosspoints();
}

// No cache guards these messages: all of them go out at each call. With "NC1" and reverb "OFF",
// the twelve direct points get "0" and the six return points get Unity; with both "OFF", the
// direct points get Half and the return "0".
void OriginS1M4::rewriteCrosspoints()
{
    // The types are taken from the caches, so apply() must have recorded both before this runs.
    const bool bypass = mLastNCType.value() == "OFF" && mLastReverbType.value() == "OFF";
    const QString direct = bypass ? Half : "0";
    const QString effect = bypass ? "0" : Unity;
    for (const QString mix : { "MixA", "MixB", "MixC" }) {
        for (const QString point : { "GainMLCL", "GainMLCR", "GainMRCL", "GainMRCR" })
            emit attributeChanged("Mixer_IN12", mix + "_" + point, direct);
    }
    for (const QString mix : { "MixA", "MixB", "MixC" }) {
        // The return is fed straight through, left to left and right to right, so its two cross
        // terms are not written here.
        for (const QString point : { "GainMLCL", "GainMRCR" })
            emit attributeChanged("Mixer_FX", mix + "_" + point, effect);
    }
}

void OriginS1M4::resizeEvent(QResizeEvent* event)
{
    CompactColumn::resizeEvent(event);
    mFrame->setGeometry(panelRect(size(), mFrame->minimumSize()));
    const float w = mFrame->width() / 100.0f;
    const float h = mFrame->height() / 100.0f;
    // The caption's 8 percent and the body's 92 add up to the whole frame; change one share and
    // the other has to follow.
    mCaptionNC->setGeometry(0, 0, int(100 * w), int(mCaptionShare * h));
    mBody->setGeometry(0, int(mCaptionShare * h), int(100 * w), int(mBodyShare * h));
    // The body is laid out before the texts are styled, because the font sizes and radii come from
    // the new heights.
    layoutBody();
    styleTexts();
}

void OriginS1M4::layoutBody()
{
    const float w = mBody->width() / 100.0f;
    const float h = mBody->height() / 100.0f;
    // A step of 9 percent with a height of 6 puts the rows at 3, 12, 21 and 30. The last ends at
    // 36, clear of the reverb caption at 40.
    for (int i = 0; i < mNCButtons.size(); ++i)
        mNCButtons[i]->setGeometry(int(32 * w), int((3 + 9 * i) * h), int(36 * w), int(6 * h));
    mCaptionReverb->setGeometry(0, int(40 * h), int(100 * w), int(8 * h));
    // The height is also taken from the width, which keeps the dial square whatever the body's
    // proportions.
    const QRect dial(int(31 * w), int(52 * h), int(42 * w), int(42 * w));
    mDial->setGeometry(dial);
    // The labels' top lies three quarters down the dial; their shares reach
    // 4 % into the dial and 5 % past the body.
    const int labelTop = int(42.0 * w / 100 * 75 + 52.0 * h);
    DialSideLabels::place(mDry, mWet, dial, QRect(0, labelTop, mBody->width(), int(7 * h)),
                          { 0, int(70 * w), int(35 * w) });
    // Read in pairs, these fill a grid of two by two: "OFF" above "STU" on the left, "LIVE" above
    // "HALL" on the right. A row ends 6 percent below its start, at 84 and 94.
    const int columns[] = { 12, 12, 55, 55 };
    const int rows[] = { 78, 88, 78, 88 };
    for (int i = 0; i < mReverbButtons.size(); ++i)
        mReverbButtons[i]->setGeometry(int(columns[i] * w), int(rows[i] * h), int(35 * w), int(6 * h));
}

void OriginS1M4::styleTexts()
{
    // The size is worked out for "Dry" and given to "Wet" as well, so the two labels match.
    QFont labelFont = mDry->font();
    labelFont.setPixelSize(GlobalFont::instance().getSuitablePixelSize(labelFont, mDry->height()) * 90 / 100);
    mDry->setFont(labelFont);
    mWet->setFont(labelFont);
    auto styleCaption = [](QLabel* caption) {
        fitPixelSize(caption, 80);
        caption->setStyleSheet(CaptionStyle);
    };
    auto styleButton = [](QPushButton* button) {
        fitPixelSize(button, 85);
        // The radius is 3 pixels at the minimum height and grows in proportion: a button 30 high
        // with a minimum of 15 gets 6. The division relies on the minimum height set in
        // makeButtons().
        const double radius = double(button->height()) / button->minimumHeight() * 3;
        button->setStyleSheet(QString(ButtonStyle).arg(radius, 0, 'g', QLocale::FloatingPointShortest));
    };
    styleCaption(mCaptionNC);
    for (QPushButton* button : mNCButtons)
        styleButton(button);
    styleCaption(mCaptionReverb);
    for (QPushButton* button : mReverbButtons)
        styleButton(button);
}
