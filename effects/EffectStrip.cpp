/*
 * Runs the column that the effect strips share, between its widgets, the workspace and the strip's
 * own apply. attachColumn has to come before a load, because the load writes into the name field
 * it hands over. A user's change is stored first and, for buttons, then applied; a load goes the
 * other way, with defaults filled in, caches reset and the stored values shown. A resize or a new
 * font ends in the strip's layoutStrip, which can call layoutColumn for the shared part.
 */
#include "effects/EffectStrip.h"

#include "app/WorkspaceWord.h"
#include "strips/StripCloseButton.h"
#include "strips/StripCorners.h"
#include "strips/StripFont.h"
#include "strips/StripNameField.h"
#include "strips/StripSend.h"
#include "widgets/controls/DialS1M3.h"
#include "widgets/display/VolumeMeterS1M1.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr double kCornerShare = 0.04;

} // namespace

EffectStrip::EffectStrip(QWidget* parent, const QString& name)
    : EffectBase(parent)
    , WorkspaceObserver(name)
    , AppSettingsObserver(name)
{
    setObjectName(name);
}

EffectStrip::~EffectStrip()
{
    // The form's children outlive this destructor; a focused name field
    // would report its editing to a strip that is gone.
    delete mNameField;
    delete mCloseButton;
    // MUTE can still emit while the base classes are torn down, and its signal would then reach a
    // slot of a strip already gone. The pointer is null when attachColumn never ran.
    if (mColumn.mute)
        disconnect(mColumn.mute, nullptr, this, nullptr);
}

EffectStrip& EffectStrip::setName(const QString& name)
{
    setObjectName(name);
    setGroupName(name);
    setObserverName(name);
    return *this;
}

EffectStrip& EffectStrip::setFont(const QFont& font)
{
    mFont = font;
    layoutStrip();
    return *this;
}

void EffectStrip::attachColumn(const Column& column)
{
    mColumn = column;
    StripCorners::mark(nullptr, nullptr, column.nameField, 5);
    mNameField = new StripNameField(this, column.nameField, [this] { return channelNameDefault(); });
    connect(mNameField, &StripNameField::nameEdited, this,
            [this](const QString& text) { storeValue(QStringLiteral("ChannelName"), text); });
    mCloseButton = new StripCloseButton(
        this, column.nameField, [this] { return isStripEnabled() && isHideable(); }, column.closeButton);
    connect(mCloseButton, &StripCloseButton::hideRequested, this, &EffectBase::requestHide);
    column.meter->setWidthRatio(23, 30, 6, 35);
    column.meter->setScaleLineHidden(true);
    column.dial->setShowArc(false);
    connect(column.mute, &PushButtonS1M7::buttonStateChanged, this,
            &EffectStrip::in_widgetPushButtonGroup2_buttonStateChanged, Qt::UniqueConnection);
}

void EffectStrip::settingsChanged(QString, QString, QString)
{
}

void EffectStrip::storeValue(const QString& key, const QVariant& value)
{
    StripSend::store(*this, *this, isSaveNotify(), key, value);
}

std::optional<QPair<QString, QString>> EffectStrip::wordOfButton(const QList<WordGroup>& groups, int button)
{
    for (const WordGroup& group : groups) {
        // With firstButton 3 and two words, button 4 gives index 1 and the second word; button 5
        // gives 2, past the end, so the next group is tried.
        const int index = button - group.firstButton;
        if (index >= 0 && index < group.words.size())
            return QPair<QString, QString>(group.key, group.words.at(index));
    }
    return std::nullopt;
}

int EffectStrip::buttonOfWord(const WordGroup& group, const QString& word)
{
    // indexOf gives -1 for an unknown word, which max turns into 0, the group's first button.
    return group.firstButton + std::max(0, int(group.words.indexOf(word)));
}

void EffectStrip::storeAndApply(const QString& key, const QVariant& value)
{
    storeValue(key, value);
    apply();
}

void EffectStrip::storeWordOfButton(const QList<WordGroup>& groups, int button)
{
    // A button of no group stores nothing, yet apply still runs.
    if (const auto word = wordOfButton(groups, button))
        storeValue(word->first, word->second);
    apply();
}

void EffectStrip::showStoredWords(const QList<WordGroup>& groups, const std::function<void(int)>& select)
{
    const StripLoad::Defaults defaults = keyDefaults();
    for (const WordGroup& group : groups) {
        const QString byDefault = StripLoad::defaultOf(defaults, group.key).toString();
        select(buttonOfWord(group, WorkspaceWord::read(*this, group.key, group.words, byDefault)));
    }
}

void EffectStrip::in_widgetPushButtonGroup2_buttonStateChanged(PushButtonS1M7::ButtonID button, bool state)
{
    if (button == PushButtonS1M7::buttonMUTE)
        storeAndApply(QStringLiteral("MUTE"), state);
}

void EffectStrip::loadFromWorkspace()
{
    StripLoad::Defaults defaults { { QStringLiteral("ChannelName"), channelNameDefault() } };
    QStringList keys;
    // The channel name leads the defaults but stays out of the key list, which holds just the
    // strip's own keys.
    for (const auto& [key, value] : keyDefaults()) {
        defaults.append({ key, value });
        keys.append(key);
    }
    StripLoad::run(*this, *this,
                   { [this] { resetCaches(); }, defaults, {},
                     [this] {
                         mColumn.nameField->setText(loadValue(QStringLiteral("ChannelName")).toString());
                         showStored();
                     },
                     keys });
}

void EffectStrip::resizeEvent(QResizeEvent* event)
{
    EffectBase::resizeEvent(event);
    layoutStrip();
}

EffectStrip::ColumnRows EffectStrip::columnRows(int height)
{
    // Tops are summed from rows already rounded down, so rows never overlap. A height of 500 gives
    // name 40, meter 290, dial from 335 for 90 and MUTE from 445 for 30, leaving 25 pixels free
    // below.
    const float h = height / 100.0f;
    ColumnRows rows {};
    rows.name = int(h * 8);
    rows.meter = int(h * 58);
    rows.dialTop = rows.name + rows.meter + int(h * 1);
    rows.dialHeight = int(h * 18);
    rows.muteTop = rows.dialTop + rows.dialHeight + int(h * 4);
    rows.muteHeight = int(h * 6);
    return rows;
}

EffectStrip::ColumnRows EffectStrip::layoutColumn(QWidget* frame, int width, int height)
{
    const ColumnRows rows = columnRows(height);
    // A resize can come before attachColumn, when the column's widgets are still null; the close
    // button stands for all of them here.
    if (!mCloseButton)
        return rows;
    const float w = width / 100.0f;
    const QRect name(0, 0, width, rows.name);
    mColumn.nameField->setGeometry(name);
    mCloseButton->placeOver(name);
    const int meterLeft = int(w * 13);
    // For a width of 200 the meter takes 26 to 90 and the cluster starts at 102, 84 wide.
    const int meterWidth = int(w * 32);
    mColumn.meter->setGeometry(meterLeft, rows.name, meterWidth, rows.meter);
    mColumn.cluster->setGeometry(meterLeft + meterWidth + int(w * 6), rows.name, int(w * 42), rows.meter);
    mColumn.dial->setGeometry(0, rows.dialTop, width, rows.dialHeight);
    mColumn.mute->setGeometry(0, rows.muteTop, width, rows.muteHeight);

    // This overwrites the point size given to setFont, so stripFont returns the fitted size after
    // a layout.
    mFont.setPointSize(StripFont::nameFieldPointSize(mFont, rows.name));
    mColumn.nameField->setFont(mFont);
    mColumn.dial->setFont(mFont);
    StripCorners::apply(frame, nullptr, mColumn.nameField, StripCorners::radius(this->width(), kCornerShare));
    return rows;
}
