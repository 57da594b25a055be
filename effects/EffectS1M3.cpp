/*
 * Wraps one NoiseReductionSection as a widget of its own and forwards to it. A dial move is stored
 * and then sent, while device reports, workspace loads and language changes are passed straight
 * on. Each resize first lets the section place its widgets and then fits the fonts to the
 * resulting rectangles.
 */
#include "effects/EffectS1M3.h"

#include "app/GlobalFont.h"
#include "effects/EffectPanelStyle.h"
#include "effects/NoiseReductionSection.h"
#include "widgets/controls/DialS1M5.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

EffectS1M3::EffectS1M3(QWidget* parent, const QString& name)
    : EffectBase(parent)
    , WorkspaceObserver(name)
    , AppSettingsObserver(name)
{
    resize(206, 474);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(100, 274);
    setWindowTitle(QStringLiteral("Form"));
    // Has to exist before settingsChanged is called below, which uses it at once.
    mSection = std::make_unique<NoiseReductionSection>(this, *this, *this, NoiseReductionSection::Rules {});
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(name);
    settingsChanged(name, QStringLiteral("Language"), QStringLiteral("English"));
    // Connected last, so values the dial takes during setup are neither stored nor sent.
    connect(mSection->dial, &DialS1M5::valueChanged, this, &EffectS1M3::onDialValueChanged);
}

// Defined here because unique_ptr needs the complete section type to delete it, and the header
// only declares that type.
EffectS1M3::~EffectS1M3() = default;

EffectS1M3& EffectS1M3::setName(const QString& name)
{
    setObjectName(name);
    setGroupName(name);
    setObserverName(name);
    return *this;
}

// Hides the QWidget function and only remembers the font; it becomes visible at the next resize.
EffectS1M3& EffectS1M3::setFont(const QFont& font)
{
    mFont = font;
    return *this;
}

EffectS1M3& EffectS1M3::setStateFlag(bool on)
{
    mStateFlag = on;
    return *this;
}

void EffectS1M3::onDialValueChanged(float value)
{
    // applyValuesAlone is given no value, so the new level must be stored first.
    mSection->storeLevel(value);
    mSection->applyValuesAlone();
}

void EffectS1M3::apply()
{
    mSection->applyAlone();
}

EffectS1M3& EffectS1M3::setNoiseReductionType(const QString& type, bool showLevel)
{
    mSection->setNoiseReductionType(type, showLevel);
    return *this;
}

EffectS1M3& EffectS1M3::setNoiseReduction(int level)
{
    mSection->setNoiseReduction(level);
    return *this;
}

void EffectS1M3::loadFromWorkspace()
{
    mSection->loadAlone(mStateFlag);
}

void EffectS1M3::settingsChanged(QString, QString attribute, QString value)
{
    if (attribute == QStringLiteral("Language"))
        mSection->setLanguage(value);
}

void EffectS1M3::resizeEvent(QResizeEvent* event)
{
    EffectBase::resizeEvent(event);
    mSection->place(size(), 0.04, mFont);
    updateStyle();
}

void EffectS1M3::updateStyle()
{
    EffectPanelStyle::fitTitle(mFont, mSection->title);
    mSection->caption->setFont(
        EffectPanelStyle::captionFont(mFont, mSection->caption->text(), mSection->caption->geometry()));
    QFont buttons(mFont);
    // All three buttons share the size fitted to 80 percent of the Bypass button's height: 24
    // pixels for a button 30 high.
    buttons.setPointSize(std::max(
        1, GlobalFont::instance().getSuitablePointSize(mFont, int(mSection->buttonBypass->height() * 0.8))));
    for (QPushButton* button : { mSection->buttonNC1, mSection->buttonNC2, mSection->buttonBypass })
        button->setFont(buttons);
    setStyleSheet(EffectPanelStyle::sheet(width()));
}
