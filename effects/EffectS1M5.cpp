/*
 * Puts a CompressorFrontSection into a widget of its own and passes bypass, threshold, gain and
 * curves on to it. It observes the application settings but not the workspace, so it stores and
 * loads nothing itself. The panel keeps only the font, which it applies after each resize, once
 * the section has placed its widgets.
 */
#include "effects/EffectS1M5.h"

#include "effects/CompressorFrontSection.h"
#include "effects/EffectPanelStyle.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

EffectS1M5::EffectS1M5(QWidget* parent, const QString& name)
    : EffectBase(parent)
    , AppSettingsObserver(name)
{
    resize(311, 644);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(100, 274);
    setWindowTitle(QStringLiteral("Form"));
    mSection = std::make_unique<CompressorFrontSection>(this, *this);
    setObjectName(name);
    setAttribute(Qt::WA_StyledBackground);
}

EffectS1M5::~EffectS1M5() = default;

// There is no workspace group to rename here, only the object name and the settings observer.
EffectS1M5& EffectS1M5::setName(const QString& name)
{
    setObjectName(name);
    setObserverName(name);
    return *this;
}

EffectS1M5& EffectS1M5::setFont(const QFont& font)
{
    mFont = font;
    return *this;
}

// The caller decides through emitSignal whether the section announces the change; the same holds
// for threshold and gain.
EffectS1M5& EffectS1M5::setBypass(bool bypassed, bool emitSignal)
{
    mSection->setBypass(bypassed, emitSignal);
    return *this;
}

EffectS1M5& EffectS1M5::setThreshold(float db, bool emitSignal)
{
    mSection->setThreshold(db, emitSignal);
    return *this;
}

EffectS1M5& EffectS1M5::setGain(float db, bool emitSignal)
{
    mSection->setGain(db, emitSignal);
    return *this;
}

// The panel keeps nothing of this: curves, handle position and both texts go straight to the
// section.
void EffectS1M5::setCompressCurve(QList<QPointF>& CurveGreen, QList<QPointF>& CurveRed, QList<QPointF>& CurveGray,
                                  QPointF& handle, const QString& shownHandle, const QString& hiddenHandle)
{
    mSection->setCompressCurve(CurveGreen, CurveRed, CurveGray, handle, shownHandle, hiddenHandle);
}

void EffectS1M5::settingsChanged(QString, QString attribute, QString value)
{
    if (attribute == QStringLiteral("Language"))
        mSection->setLanguage(value);
}

void EffectS1M5::resizeEvent(QResizeEvent* event)
{
    EffectBase::resizeEvent(event);
    // Placing comes first because updateStyle reads the threshold caption's rectangle.
    mSection->place(size());
    updateStyle();
}

void EffectS1M5::updateStyle()
{
    EffectPanelStyle::fitTitle(mFont, mSection->title);
    QLabel* threshold = mSection->labelThreshold;
    const QFont captions = EffectPanelStyle::captionFont(mFont, threshold->text(), threshold->geometry());
    // A list of QWidget pointers, since the More button takes the caption font along with the
    // labels.
    for (QWidget* widget : std::initializer_list<QWidget*> { threshold, mSection->labelThresholdSmall,
                                                             mSection->labelThresholdLarge, mSection->labelGain,
                                                             mSection->labelGainMin, mSection->labelGainMax,
                                                             mSection->buttonMore })
        widget->setFont(captions);
    setStyleSheet(EffectPanelStyle::sheetWithHead(
        QStringLiteral("QWidget {   background-color: #161616;   border-radius: 8px;}"
                       "QLabel{background:transparent;color: rgb(161, 161, 161);}"),
        width()));
    // The sheet above gives every QWidget the dark background, the button included. A widget's own
    // sheet wins over its parent's, so the button gets its lighter colour here.
    mSection->buttonMore->setStyleSheet(QStringLiteral("background:rgba(60, 60, 60, 1);border-radius:2px"));
}
