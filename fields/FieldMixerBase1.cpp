/*
 * Runs a titled row of MixerBase strips with clickable mix labels in its title line. setMixList
 * makes the labels, files them in mMixTable with mMixNames keeping their order, and makes the band
 * their event filter. That filter moves mHovered and mSelected, switches the labels' style state
 * and reports a click through the core's signal. layoutTitleLine places the labels, and paintEvent
 * draws the markings from the same two pointers.
 */
#include "fields/FieldMixerBase1.h"

#include "app/GlobalFont.h"
#include "strips/mixer/MixerBase.h"
#include "widgets/display/StyleSheet.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace {

const QColor kBorderColour(128, 128, 128);
const char* const kStateProperty = "mixState";
const char* const kNormal = "normal";
const char* const kHover = "hover";
const char* const kSelected = "selected";

MixerBase* mixerOf(QWidget* widget)
{
    // Gives null for a widget that is not a MixerBase; the functions below then do nothing or
    // return an empty name.
    return dynamic_cast<MixerBase*>(widget);
}

// A mixer strip is known to the band by its display name; hide and show
// enable it through setStripEnabled, and its close button is "close allowed".
BandStripOps mixerOps()
{
    // The functions fill BandStripOps by position, so their order must match its members.
    return {
        [](QWidget* widget) {
            MixerBase* mixer = mixerOf(widget);
            return mixer ? mixer->stripName() : QString();
        },
        [](QWidget* widget, bool on) {
            if (MixerBase* mixer = mixerOf(widget))
                mixer->setStripEnabled(on);
        },
        [](QWidget* widget, bool on) {
            if (MixerBase* mixer = mixerOf(widget))
                mixer->setEnableState(on);
        },
        [](QWidget* widget, bool on) {
            if (MixerBase* mixer = mixerOf(widget))
                mixer->setCloseAllowed(on);
        },
    };
}

} // namespace

FieldMixerBase1::FieldMixerBase1(QWidget* parent)
    : StripBandCore(parent, Form::TitledRow, mixerOps())
{
}

// One sheet per label, set when it is made, holds the colours of all its
// states; a change of state re-polishes that label alone.
QString FieldMixerBase1::labelSheet(const MixInfo& mix)
{
    const auto state = [](const char* name) {
        return QStringLiteral("QLabel[%1=\"%2\"]").arg(QLatin1String(kStateProperty), QLatin1String(name));
    };
    // The plain QLabel rule serves the normal state, which has no rule of its own; the hover and
    // selected rules win over it because a property selector is more specific.
    return QStringLiteral("QLabel {   color: %1;   background-color: transparent;}"
                          "%2 {   color: %3;}"
                          "%4 {   color: %5;}")
        .arg(mix.normal.name(), state(kHover), mix.hover.name(), state(kSelected), mix.selected.name());
}

void FieldMixerBase1::setState(QLabel* label, const char* state)
{
    StyleSheet::select(label, kStateProperty, QString::fromLatin1(state));
}

FieldMixerBase1& FieldMixerBase1::setMixList(const QList<MixInfo>& mixes)
{
    for (const MixInfo& mix : mixes) {
        auto* label = new QLabel(this);
        label->setObjectName(mix.objectName);
        label->setText(mix.text);
        label->setAlignment(Qt::AlignCenter);
        label->setProperty(kStateProperty, QLatin1String(kNormal));
        label->setStyleSheet(labelSheet(mix));
        label->installEventFilter(this);
        label->show();
        // Each name goes into both the table and the list, because the loops over mMixNames look
        // names up without checking for a missing entry. Object names must be unique, as a
        // repeated one would replace the earlier entry.
        mMixTable.insert(mix.objectName, { label, mix.selected });
        mMixNames.append(mix.objectName);
    }
    relayout();
    return *this;
}

FieldMixerBase1& FieldMixerBase1::setSelectedMix(const QString& objectName)
{
    // Changes the marking only and emits nothing, so a load can call it without starting a mix
    // switch.
    QLabel* label = mixLabel(objectName);
    if (mSelected && mSelected != label)
        setState(mSelected, kNormal);
    mSelected = label;
    if (mSelected)
        setState(mSelected, kSelected);
    // The marking is painted by the band, not by the label, so restyling the label is not enough.
    update();
    return *this;
}

QColor FieldMixerBase1::getMixColor(const QString& text) const
{
    // Walks mMixNames because the map is sorted by object name, which would change which of two
    // equal texts comes first.
    for (const QString& name : mMixNames) {
        const MixLabel& entry = mMixTable[name];
        if (entry.label->text() == text)
            return entry.selected;
    }
    return QColor();
}

QStringList FieldMixerBase1::getMixList() const
{
    QStringList texts;
    for (const QString& name : mMixNames)
        texts.append(mMixTable[name].label->text());
    return texts;
}

QLabel* FieldMixerBase1::mixLabel(const QString& objectName) const
{
    const auto entry = mMixTable.constFind(objectName);
    return entry == mMixTable.cend() ? nullptr : entry->label;
}

const FieldMixerBase1::MixLabel* FieldMixerBase1::entryOf(const QObject* label) const
{
    // The result points into mMixTable and holds only until the table is changed.
    for (const MixLabel& entry : mMixTable) {
        if (entry.label == label)
            return &entry;
    }
    return nullptr;
}

bool FieldMixerBase1::eventFilter(QObject* watched, QEvent* event)
{
    const MixLabel* entry = entryOf(watched);
    if (!entry)
        return StripBandCore::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
        mHovered = entry->label;
        // The selected label keeps its selected colour under the pointer; only mHovered records
        // the hover.
        if (mHovered != mSelected)
            setState(mHovered, kHover);
        update();
        break;
    case QEvent::Leave:
        // A label clicked while hovered is now the selected one, so leaving it must not turn it
        // back to normal.
        if (mHovered && mHovered != mSelected)
            setState(mHovered, kNormal);
        mHovered = nullptr;
        update();
        break;
    case QEvent::MouseButtonRelease:
        // A release on the label already selected reports nothing, so the current mix is not
        // chosen again.
        if (entry->label != mSelected) {
            if (mSelected)
                setState(mSelected, kNormal);
            mSelected = entry->label;
            setState(mSelected, kSelected);
            update();
            // This is the core's signal, which FieldMixerS1M1 listens to and turns into a mix
            // switch.
            emit attributeChanged(QString(), QStringLiteral("Mixer"), mSelected->objectName());
        }
        break;
    default:
        break;
    }
    // The labels keep every event.
    return StripBandCore::eventFilter(watched, event);
}

void FieldMixerBase1::layoutTitleLine(StripBandLayout::Row& row)
{
    if (mMixNames.isEmpty())
        return;
    // With a title height of 40, labels are 30 high and start at y 8. A title 100 wide puts the
    // first at x 20 + 100 + 20 = 140. If its text measures 50, it gets width 70, and the next
    // starts at 140 + 20 + 70 = 230.
    const int b = row.titleHeight;
    const int c = b - b / 4;
    GlobalFont& fonts = GlobalFont::instance();
    QFont font = bandFont();
    font.setPointSize(fonts.getSuitablePointSize(font, c));
    int x = b / 2 + row.label.width() + b / 2;
    int lastX = x;
    int lastWidth = 0;
    for (const QString& name : std::as_const(mMixNames)) {
        QLabel* label = mMixTable[name].label;
        label->setFont(font);
        const int width = int(1.4 * fonts.getTextWidthByHeight(font, label->text(), c));
        label->setGeometry(x, int(0.2 * b), width, c);
        lastX = x;
        lastWidth = width;
        x += b / 2 + width;
    }
    // The border must reach past the last label when the labels are longer than the row. With the
    // last label at 230 and 70 wide, labelsEnd is 300, which beats a rowWidth of 250; the minimum
    // width becomes 230 + 105 = 335.
    const int labelsEnd = lastX + lastWidth;
    row.border.setWidth(int(std::max(row.rowWidth, labelsEnd) - 1.6f * row.g));
    row.minimumWidth = int(lastX + 1.5 * lastWidth);
}

void FieldMixerBase1::paintEvent(QPaintEvent* event)
{
    // The core paints first so that the markings lie over its background. The labels are child
    // widgets drawn after the band, so their text stays on top and their transparent background
    // lets the marking through.
    StripBandCore::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const QLabel* label : { mHovered, mSelected }) {
        if (label)
            paintMarking(painter, label);
    }
}

// Border on: a filled tab under the label that joins the border panel.
// Border off: a frame around the label.
void FieldMixerBase1::paintMarking(QPainter& painter, const QLabel* label) const
{
    // For a label 70 by 30 the radius is 7. The filled tab is 45 high, reaching 15 below the
    // label, while the frame is 33 high with a pen 2.4 wide.
    const QRect geometry = label->geometry();
    const int radius = geometry.width() / 10;
    if (isBorderVisible()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kBorderColour);
        painter.drawRoundedRect(QRect(geometry.x(), geometry.y(), geometry.width(), int(geometry.height() * 1.5)),
                                radius, radius);
        return;
    }
    painter.setPen(QPen(kBorderColour, 0.08 * geometry.height()));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRect(geometry.x(), geometry.y(), geometry.width(), int(geometry.height() * 1.1)), radius,
                            radius);
}
