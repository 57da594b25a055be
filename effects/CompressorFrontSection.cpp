/*
 * Creates the compressor controls directly on the parent widget and turns their changes into the
 * owner's attributeChanged signal. A user's change passes through a lambda connected in the
 * constructor. A change from the program comes in through a setter, which updates the control and
 * emits only when asked. No layout manages the section as a whole: place must be called with the
 * new size whenever that changes, and it computes each rectangle from fractions of it.
 */
#include "effects/CompressorFrontSection.h"

#include "effects/EffectBase.h"
#include "effects/EffectPanelStyle.h"
#include "effects/EffectTypeFrame.h"
#include "strips/DialSideLabels.h"
#include "strips/StripGroupFit.h"
#include "widgets/controls/DialS1M1.h"
#include "widgets/display/Chart.h"
#include "widgets/display/CompressorCurveChart.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QSize>

#include <algorithm>

namespace {

// How many pictures the bypass frame is built with. build and showPicture have to be given the
// same count; only indexes 0 and 1 are selected here.
constexpr int kBypassPictures = 3;

// Returns the widget it names, so that creating and naming fit into one member initialiser.
template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* label(QWidget* parent, const char* name, const char* text, Qt::Alignment alignment)
{
    QLabel* label = named(new QLabel(QString::fromLatin1(text), parent), name);
    label->setAlignment(alignment);
    return label;
}

QString boolText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Each word is aligned towards the knob: the one on the left ends beside it, the one on the right
// starts beside it.
constexpr Qt::Alignment kLeftOfKnob = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kRightOfKnob = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

// Members are initialised in the header's order, and bypassFrame has to stay ahead of
// buttonBypass, which takes it as its parent. The connections use owner as context and end with
// it, but their lambdas capture this section, so it has to live as long as they can fire.
CompressorFrontSection::CompressorFrontSection(QWidget* parent, EffectBase& owner)
    : bypassFrame(named(new QWidget(parent), "widgetCompressBypass"))
    , buttonBypass(named(new QPushButton(bypassFrame), "compressBypass"))
    , title(named(new QLineEdit(QStringLiteral("Compress"), parent), "lineEditCompress"))
    , labelThreshold(label(parent, "labelThreshold", "Threshold", Qt::AlignCenter))
    , labelThresholdSmall(label(parent, "labelThresholdSmall", "Small", kLeftOfKnob))
    , dialThreshold(EffectPanelStyle::plainKnob(parent, "dialThreshold", -36, 0, -30))
    , labelThresholdLarge(label(parent, "labelThresholdLarge", "Large", kRightOfKnob))
    , labelGain(label(parent, "labelGain", "Gain", Qt::AlignCenter))
    , labelGainMin(label(parent, "labelGainMin", "Min", kLeftOfKnob))
    , dialGain(EffectPanelStyle::plainKnob(parent, "dialGain", 0, 36, 0))
    , labelGainMax(label(parent, "labelGainMax", "Max", kRightOfKnob))
    , chart(named(new Chart(parent), "widgetCompress"))
    , buttonMore(named(new QPushButton(QStringLiteral("MORE"), parent), "buttonMore"))
    , mOwner(owner)
{
    buttonBypass->setCheckable(true);
    EffectTypeFrame::build(bypassFrame, QStringLiteral("gridLayout_5"), kBypassPictures, { buttonBypass });
    title->setAlignment(Qt::AlignCenter);
    // The name the bypass picture's style sheet selects.
    bypassFrame->setObjectName(QStringLiteral("compressWidget"));
    CompressorCurveChart::setUp(chart);
    chart->clearAxisLabels();
    // The grid keeps its inset in proportion to the chart at every scale.
    chart->setMarginShare(0.2);
    // Starting values are set before the connections below exist, so building the section reports
    // nothing through them.
    dialThreshold->setValue(-30);
    dialGain->setValue(0);
    // Disabled because the line edit only displays the section's name and must not take typing or
    // focus.
    title->setEnabled(false);
    showBypassPicture(false);
    // clicked fires for a user's click but not for setChecked, so setBypass does not come back
    // through here and report a second time.
    QObject::connect(buttonBypass, &QPushButton::clicked, &owner, [this](bool checked) {
        showBypassPicture(checked);
        emit mOwner.attributeChanged(mOwner.objectName(), QStringLiteral("Bypass"), boolText(checked));
    });
    QObject::connect(dialThreshold, &DialS1M1::valueChanged, &owner,
                     [this](float value) { emitValue(QStringLiteral("Threshold"), value); });
    QObject::connect(dialGain, &DialS1M1::valueChanged, &owner,
                     [this](float value) { emitValue(QStringLiteral("Gain"), value); });
    QObject::connect(buttonMore, &QPushButton::clicked, &owner, [this] {
        emit mOwner.attributeChanged(mOwner.objectName(), QStringLiteral("Show"), QStringLiteral("1"));
    });
}

// setChecked emits no clicked signal, so the picture has to be switched here as well.
void CompressorFrontSection::setBypass(bool bypassed, bool emitSignal)
{
    buttonBypass->setChecked(bypassed);
    showBypassPicture(bypassed);
    if (emitSignal)
        emit mOwner.attributeChanged(mOwner.objectName(), QStringLiteral("Bypass"), boolText(bypassed));
}

// The report carries db as it was passed, not a reading taken back from the knob.
void CompressorFrontSection::setThreshold(float db, bool emitSignal)
{
    dialThreshold->setValue(db);
    if (emitSignal)
        emitValue(QStringLiteral("Threshold"), db);
}

void CompressorFrontSection::setGain(float db, bool emitSignal)
{
    dialGain->setValue(db);
    if (emitSignal)
        emitValue(QStringLiteral("Gain"), db);
}

void CompressorFrontSection::setCompressCurve(const QList<QPointF>& green, const QList<QPointF>& red,
                                              const QList<QPointF>& gray, const QPointF& handle,
                                              const QString& shownHandle, const QString& hiddenHandle)
{
    CompressorCurveChart::show(chart, green, red, gray, handle, shownHandle, hiddenHandle);
}

void CompressorFrontSection::showBypassPicture(bool bypassed)
{
    EffectTypeFrame::showPicture(bypassFrame, kBypassPictures, bypassed ? 1 : 0);
}

void CompressorFrontSection::emitValue(const QString& attribute, float value)
{
    emit mOwner.attributeChanged(mOwner.objectName(), attribute, QString::number(double(value), 'g', 6));
}

// An unknown language returns false and leaves all the texts as they were. Until the first
// successful call the title reads "Compress", which English then changes to "Compressor".
bool CompressorFrontSection::setLanguage(const QString& language)
{
    QStringList texts;
    if (language == QStringLiteral("English"))
        texts = QStringList { "Compressor", "Threshold", "Small", "Large", "Gain", "Min", "Max", "MORE" };
    else if (language == QStringLiteral("Chinese"))
        texts = QStringList { "压缩", "压缩阈值", "小", "大", "增益", "小", "大", "更多设置" };
    else
        return false;
    title->setText(texts.at(0));
    // The order must follow texts, where the title is entry 0 and MORE the last. Label i takes
    // entry i + 1, so labelGain at index 3 gets entry 4, "Gain".
    const QList<QLabel*> labels { labelThreshold, labelThresholdSmall, labelThresholdLarge,
                                  labelGain,      labelGainMin,        labelGainMax };
    for (int i = 0; i < labels.size(); ++i)
        labels.at(i)->setText(texts.at(i + 1));
    buttonMore->setText(texts.last());
    return true;
}

// Coordinates are relative to the parent and cut to whole pixels. Heights, and the square knobs
// with them, follow the section's height. At 300 x 1000 the title is 80 high and a knob is 100
// wide with its left edge at (300 - 100) * 0.5 = 100.
void CompressorFrontSection::place(const QSize& size)
{
    const int w = size.width();
    const int h = size.height();
    title->setGeometry(0, 0, w, int(h * 0.08));
    chart->setChartMargins(0, 0, 0, 0);
    chart->setGeometry(int(w * 0.1), int(h * 0.1047), int(w * 0.8), int(h * 0.2419));
    const int caption = int(h * 0.04);
    const int knobSide = int(h * 0.1);
    const int knobX = int((w - h * 0.1) * 0.5);
    labelThreshold->setGeometry(0, int(h * 0.388), w, caption);
    dialThreshold->setGeometry(knobX, int(h * 0.435), knobSide, knobSide);
    // The range's ends fill the row on either side of the knob.
    const DialSideLabels::Columns ends { 0, 0, w };
    // The row for the end words starts 6 % of the height below the knob's top, here and for Gain,
    // which puts them beside the knob's lower part. At a height of 1000 that is 495 against 435,
    // and 718 against 658.
    DialSideLabels::place(labelThresholdSmall, labelThresholdLarge, dialThreshold->geometry(),
                          QRect(0, int(h * 0.495), w, int(h * 0.05)), ends);
    labelGain->setGeometry(0, int(h * 0.611), w, caption);
    dialGain->setGeometry(knobX, int(h * 0.658), knobSide, knobSide);
    DialSideLabels::place(labelGainMin, labelGainMax, dialGain->geometry(), QRect(0, int(h * 0.718), w, caption), ends);
    // The bypass frame's width, from which its height follows at 60 to 35. A height of 1000 gives
    // 190 * 1.2 = 228 wide and 228 * 35 / 60 = 133 high. Multiplying first matters, as 35 / 60
    // alone is 0 in whole numbers.
    const int v = int(int(h * 0.19) * 1.2);
    // The frame's grid places the button now, so MORE can take the size it
    // has at the frame's shares.
    bypassFrame->setGeometry((w - v) / 2, int(h * 0.88), v, v * 35 / 60);
    // A layout otherwise waits for the event loop, and the button's size read next would be stale.
    // It takes rect, not geometry, because children are placed in the frame's own coordinates.
    bypassFrame->layout()->setGeometry(bypassFrame->rect());
    const QSize bypass = buttonBypass->size();
    // At its shares the frame ends 1.3 % of the height below the module.
    bypassFrame->setGeometry(StripGroupFit::rect((w - v) / 2, int(h * 0.88), v, 60, 35, h));
    // MORE ends where the bypass frame begins.
    const int moreTop = std::min(int(h * 0.84), bypassFrame->y() - bypass.height());
    // The top is 84 % of the height unless the button would then run into the frame. With a height
    // of 1000, a frame starting at 870 and a button 40 high, the smaller of 840 and 830 wins.
    buttonMore->setGeometry((w - bypass.width()) / 2, moreTop, bypass.width(), bypass.height());
}
