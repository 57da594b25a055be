/*
 * Presents one ReverbSection as a stand-alone widget. All four dials share one handler that stores
 * the moved value and then asks the section to send, while the setters for device reports only
 * hand their value to the section. A resize places the section's widgets before the fonts are
 * fitted, since the fitting reads their geometry.
 */
#include "effects/EffectS1M4.h"

#include "effects/EffectPanelStyle.h"
#include "effects/ReverbSection.h"
#include "widgets/controls/DialBase.h"

#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>

EffectS1M4::EffectS1M4(QWidget* parent, const QString& name)
    : EffectBase(parent)
    , WorkspaceObserver(name)
    , AppSettingsObserver(name)
{
    resize(311, 644);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(100, 274);
    setWindowTitle(QStringLiteral("Form"));
    using Value = ReverbSection::Value;
    // Built before the dials are connected and before settingsChanged runs, as both reach into it.
    mSection = std::make_unique<ReverbSection>(
        this, *this, *this, QList<Value> { Value::DryWet, Value::Decay, Value::Room, Value::Width });
    setObjectName(name);
    setAttribute(Qt::WA_StyledBackground);
    settingsChanged(name, QStringLiteral("Language"), QStringLiteral("English"));
    for (Value value : ReverbSection::kValues) {
        auto* dial = static_cast<DialBase*>(mSection->dialOf(value));
        // The value is captured by copy because the loop variable is gone when the dial moves.
        // Passing this as context ends the connection together with the panel.
        connect(dial, &DialBase::valueChanged, this, [this, value](float v) {
            mSection->storeValue(value, v);
            mSection->applyValuesAlone();
        });
    }
}

EffectS1M4::~EffectS1M4() = default;

// Object name, workspace group and settings observer name are kept equal; changing one alone would
// split the panel's identity.
EffectS1M4& EffectS1M4::setName(const QString& name)
{
    setObjectName(name);
    setGroupName(name);
    setObserverName(name);
    return *this;
}

EffectS1M4& EffectS1M4::setFont(const QFont& font)
{
    mFont = font;
    return *this;
}

// Read only when a workspace load comes in; it does not hold back dial moves or apply.
EffectS1M4& EffectS1M4::setStateFlag(bool on)
{
    mStateFlag = on;
    return *this;
}

void EffectS1M4::apply()
{
    mSection->applyAlone();
}

EffectS1M4& EffectS1M4::setReverbType(const QString& type, bool showValues)
{
    mSection->setReverbType(type, showValues);
    return *this;
}

EffectS1M4& EffectS1M4::setDryWet(float value)
{
    mSection->setValue(ReverbSection::Value::DryWet, value);
    return *this;
}

EffectS1M4& EffectS1M4::setRoom(float value)
{
    mSection->setValue(ReverbSection::Value::Room, value);
    return *this;
}

EffectS1M4& EffectS1M4::setDecay(float value)
{
    mSection->setValue(ReverbSection::Value::Decay, value);
    return *this;
}

// The width is handed on as it came, without scaling here.
EffectS1M4& EffectS1M4::setWidth(float value)
{
    mSection->setValue(ReverbSection::Value::Width, value);
    return *this;
}

void EffectS1M4::loadFromWorkspace()
{
    mSection->loadAlone(mStateFlag);
}

void EffectS1M4::settingsChanged(QString, QString attribute, QString value)
{
    if (attribute == QStringLiteral("Language"))
        mSection->setLanguage(value);
}

void EffectS1M4::resizeEvent(QResizeEvent* event)
{
    EffectBase::resizeEvent(event);
    mSection->place(size(), mFont);
    updateStyle();
}

void EffectS1M4::updateStyle()
{
    EffectPanelStyle::fitTitle(mFont, mSection->title);
    QLabel* room = mSection->labelRoomSize;
    // Only the room caption is measured, and its font goes to all five captions so that they match
    // in size. A longer text in one of the others is not taken into account.
    const QFont captions = EffectPanelStyle::captionFont(mFont, room->text(), room->geometry());
    for (QLabel* label :
         { mSection->labelDry, mSection->labelWet, room, mSection->labelDecayRate, mSection->labelWidth })
        label->setFont(captions);
    // The sheet depends on the panel's width, so it is rebuilt at each resize.
    setStyleSheet(EffectPanelStyle::sheet(width()));
}
