/*
 * Keeps the states, looks, geometry and fonts of a table of buttons, all addressed by their index
 * in that table. Clicks arrive through slots of the derived class, found by name, and go on to
 * clickButton, which updates the state, restyles and then reports through emitButtonStateChanged.
 * A resize asks the derived computeLayout for rectangles, places the widgets, fits the fonts and
 * finally renews toggles whose corner radius depends on the layout. The derived constructor has to
 * call connectClickSlots itself.
 */
#include "widgets/controls/PushButtonClusterBase.h"

#include "app/GlobalFont.h"
#include "widgets/controls/PushButtonSelectionStyle.h"
#include "widgets/display/StyleSheet.h"

#include <QDebug>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QResizeEvent>

namespace {

constexpr int kFixedRadius = 3;

const char* const kOffStyle = "QPushButton {   border-radius: %1px;   color: rgb(161, 161, 161);   "
                              "background-color: rgb(60, 60, 60);}QPushButton:hover {   border: 2px solid gray;   "
                              "border-radius: %1px;}";
const char* const kOnStyle = "QPushButton {   border-radius: %1px;   color: rgb(229, 229, 229);   "
                             "background-color: %2;}QPushButton:hover {   border: 2px solid gray;   "
                             "border-radius: %1px;}";
} // namespace

// All states start off, so no entry of a group is selected until a click or a setter picks one.
// The constructor can't run computeLayout, which is pure virtual here, so a computed radius is not
// yet known.
PushButtonClusterBase::PushButtonClusterBase(
    QWidget* parent, const QList<Button>& buttons, const QList<FontFit>& fonts, Corners corners)
    : QWidget(parent)
    , mDescriptions(buttons)
    , mFontFits(fonts)
    , mCorners(corners)
    , mFont(GlobalFont::instance().getFont())
    , mStates(buttons.size(), false)
{
    for (const Button& description : buttons) {
        auto* button = new QPushButton(description.text, this);
        button->setObjectName("mPushButton" + description.token);
        mButtons.append(button);
        QLabel* indicator = nullptr;
        if (description.kind == Kind::Selection) {
            indicator = new QLabel(this);
            indicator->setObjectName("mLabel" + description.token);
        }
        // Appended for each button, null where there is no indicator, so that one index fits all
        // the lists.
        mIndicators.append(indicator);
    }
    // Toggles with computed corners get their looks from the first layout.
    for (int i = 0; i < mButtons.size(); ++i) {
        if (mDescriptions.at(i).kind != Kind::Toggle || mCorners == Corners::Fixed)
            restyle(i);
        else if (mCorners == Corners::ComputedAfterFixed)
            mButtons.at(i)->setStyleSheet(QString(kOffStyle).arg(kFixedRadius));
    }
}

PushButtonClusterBase::~PushButtonClusterBase() = default;

// The colour stays empty because restyle gives selection entries their look from the selected flag
// alone.
QList<PushButtonClusterBase::Button> PushButtonClusterBase::microphoneEntries()
{
    return {
        { "Mic1", "Mic 1", Kind::Selection, {} },
        { "Mic35", "Mic-3.5", Kind::Selection, {} },
        { "MicHP", "Mic-HP", Kind::Selection, {} },
    };
}

QList<PushButtonClusterBase::Button> PushButtonClusterBase::inputToggles(int count)
{
    const QList<Button> toggles {
        { "48V", "48V", Kind::Toggle, "rgb(234, 78, 80)" },
        { "AUTO", "AUTO", Kind::Toggle, "rgb(129, 171, 84)" },
        { "Ducking", "Ducking", Kind::Toggle, "rgb(97, 173, 194)" },
    };
    // A count of 2 gives 48V and AUTO; a count above three gives all three.
    return toggles.mid(0, count);
}

// The token "48V" leads to the slot in_mPushButton48V_clicked(). metaObject() is virtual and gives
// the derived class's slots only once that class's constructor is running. A missing slot costs a
// warning and leaves just that button unconnected.
void PushButtonClusterBase::connectClickSlots()
{
    const QMetaMethod clicked = QMetaMethod::fromSignal(&QAbstractButton::clicked);
    for (int i = 0; i < mButtons.size(); ++i) {
        const QByteArray slot = "in_mPushButton" + mDescriptions.at(i).token.toLatin1() + "_clicked()";
        const int index = metaObject()->indexOfSlot(slot.constData());
        if (index < 0) {
            qWarning() << "PushButtonClusterBase::connectClickSlots //no slot" << slot << "in"
                       << metaObject()->className();
            continue;
        }
        // The slot may take fewer arguments than clicked(bool). The unique connection keeps a
        // repeated call from making one click count twice.
        connect(mButtons.at(i), clicked, this, metaObject()->method(index), Qt::UniqueConnection);
    }
}

// State and look change before the report, so a listener that reads the state back sees the new
// one. For an entry only the newly selected index is reported, not the one that went off.
void PushButtonClusterBase::clickButton(int index)
{
    if (mDescriptions.at(index).kind == Kind::Toggle) {
        mStates[index] = !mStates.at(index);
        restyle(index);
        emitButtonStateChanged(index, mStates.at(index));
        return;
    }
    if (mStates.at(index))
        return;
    select(index);
    emitButtonStateChanged(index, true);
}

void PushButtonClusterBase::setStateSilently(int index, bool on)
{
    if (mDescriptions.at(index).kind != Kind::Toggle) {
        select(index);
        return;
    }
    mStates[index] = on;
    restyle(index);
}

// Touches this one state and leaves others of the same kind alone, unlike select.
void PushButtonClusterBase::changeState(int index, bool on)
{
    mStates[index] = on;
    restyle(index);
    emitButtonStateChanged(index, on);
}

bool PushButtonClusterBase::state(int index) const
{
    return mStates.at(index);
}

int PushButtonClusterBase::widthPercent() const
{
    return mWidthPercent;
}

void PushButtonClusterBase::setWidthPercentage(int percent)
{
    mWidthPercent = percent;
    // The size hasn't changed, so Qt would send no resize event; calling the handler directly runs
    // the layout again with the new percentage.
    QResizeEvent event(size(), size());
    resizeEvent(&event);
    update();
}

void PushButtonClusterBase::setLayoutHeight(int height)
{
    if (height == mLayoutHeight)
        return;
    mLayoutHeight = height;
    QResizeEvent event(size(), size());
    resizeEvent(&event);
}

// With a layout height of 40, a widget of 100 by 30 is laid out as 100 by 40. A rectangle absent
// from the layout's lists becomes an empty one.
void PushButtonClusterBase::resizeEvent(QResizeEvent*)
{
    const Layout layout = computeLayout(mLayoutHeight > 0 ? QSize(width(), mLayoutHeight) : size());
    for (int i = 0; i < mButtons.size(); ++i) {
        mButtons.at(i)->setGeometry(layout.buttons.value(i));
        if (mIndicators.at(i))
            mIndicators.at(i)->setGeometry(layout.indicators.value(i));
    }
    // Must follow the placing of the buttons, since the fits measure the reference buttons'
    // current geometry.
    fitFonts();
    if (mCorners == Corners::Fixed)
        return;
    // Stored before the loop because toggleStyle reads it; both computed corner modes use it.
    mRadius = layout.radius;
    for (int i = 0; i < mButtons.size(); ++i) {
        if (mDescriptions.at(i).kind == Kind::Toggle)
            restyle(i);
    }
}

// Clears only entries of the same kind, so selection entries and mode entries in one cluster form
// two separate groups.
void PushButtonClusterBase::select(int index)
{
    const Kind kind = mDescriptions.at(index).kind;
    for (int i = 0; i < mButtons.size(); ++i) {
        if (mDescriptions.at(i).kind == kind) {
            mStates[i] = i == index;
            restyle(i);
        }
    }
}

void PushButtonClusterBase::restyle(int index)
{
    if (mDescriptions.at(index).kind != Kind::Selection) {
        StyleSheet::set(mButtons.at(index), toggleStyle(index));
        return;
    }
    const bool selected = mStates.at(index);
    StyleSheet::set(mButtons.at(index), PushButtonSelectionStyle::entry(selected));
    StyleSheet::set(mIndicators.at(index), PushButtonSelectionStyle::indicator(selected));
}

// Toggles and mode entries: filled, the off grey or the button's own colour.
QString PushButtonClusterBase::toggleStyle(int index) const
{
    const int radius = mCorners == Corners::Fixed ? kFixedRadius : mRadius;
    if (!mStates.at(index))
        return QString(kOffStyle).arg(radius);
    // Mode entries take their fill from onColour too, just as toggles do.
    return QString(kOnStyle).arg(radius).arg(mDescriptions.at(index).onColour);
}

// Fits run in table order and share mFont, so a button targeted twice keeps the later size. A
// fitted size of 13 at 80 percent with offset -1 gives 10 - 1 = 9; results below 1 are raised to
// 1, as Qt needs a positive point size.
void PushButtonClusterBase::fitFonts()
{
    const GlobalFont& fonts = GlobalFont::instance();
    for (const FontFit& fit : mFontFits) {
        const QPushButton* reference = mButtons.at(fit.reference);
        const int fitted = fit.measure == Measure::Height
            ? fonts.getSuitablePointSize(mFont, reference->height())
            : fonts.getSuitablePointSizeInRect(mFont, reference->text(), reference->geometry());
        mFont.setPointSize(qMax(1, int(fitted / 100.0 * fit.percent) + fit.offset));
        for (int target : fit.targets)
            mButtons.at(target)->setFont(mFont);
    }
}
