#include "effects/EffectS1M5.h"

#include "effects/EffectPanelStyle.h"
#include "effects/EffectTypeFrame.h"
#include "widgets/controls/DialS1M1.h"
#include "widgets/display/Chart.h"
#include "widgets/display/CompressorCurveChart.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

namespace {

constexpr int kBypassPictures = 3;

QLabel* label(QWidget* form, const char* name, const QString& text, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, form);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(alignment);
    return label;
}


QString boolText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

namespace Ui {

struct EffectS1M5 {
    explicit EffectS1M5(QWidget* form)
        : widgetCompressBypass(new QWidget(form))
        , compressBypass(new QPushButton(widgetCompressBypass))
        , lineEditCompress(new QLineEdit(QStringLiteral("Compress"), form))
        , labelThreshold(label(form, "labelThreshold", QStringLiteral("Threshold"), Qt::AlignCenter))
        , labelThresholdSmall(label(form, "labelThresholdSmall", QStringLiteral("Small"),
                                    Qt::AlignRight | Qt::AlignVCenter))
        , dialThreshold(EffectPanelStyle::plainKnob(form, "dialThreshold", -36, 0, -30))
        , labelThresholdLarge(label(form, "labelThresholdLarge", QStringLiteral("Large"),
                                    Qt::AlignLeft | Qt::AlignVCenter))
        , labelGain(label(form, "labelGain", QStringLiteral("Gain"), Qt::AlignCenter))
        , labelGainMin(label(form, "labelGainMin", QStringLiteral("Min"), Qt::AlignRight | Qt::AlignVCenter))
        , dialGain(EffectPanelStyle::plainKnob(form, "dialGain", 0, 36, 0))
        , labelGainMax(label(form, "labelGainMax", QStringLiteral("Max"), Qt::AlignLeft | Qt::AlignVCenter))
        , widgetCompress(new Chart(form))
        , buttonMore(new QPushButton(QStringLiteral("MORE"), form))
    {
        form->resize(311, 644);
        form->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        form->setMinimumSize(100, 274);
        form->setWindowTitle(QStringLiteral("Form"));
        widgetCompressBypass->setObjectName(QStringLiteral("widgetCompressBypass"));
        compressBypass->setObjectName(QStringLiteral("compressBypass"));
        compressBypass->setCheckable(true);
        EffectTypeFrame::build(widgetCompressBypass, QStringLiteral("gridLayout_5"), kBypassPictures,
                               { compressBypass });
        lineEditCompress->setObjectName(QStringLiteral("lineEditCompress"));
        lineEditCompress->setAlignment(Qt::AlignCenter);
        widgetCompress->setObjectName(QStringLiteral("widgetCompress"));
        buttonMore->setObjectName(QStringLiteral("buttonMore"));
    }

    QWidget* widgetCompressBypass;
    QPushButton* compressBypass;
    QLineEdit* lineEditCompress;
    QLabel* labelThreshold;
    QLabel* labelThresholdSmall;
    DialS1M1* dialThreshold;
    QLabel* labelThresholdLarge;
    QLabel* labelGain;
    QLabel* labelGainMin;
    DialS1M1* dialGain;
    QLabel* labelGainMax;
    Chart* widgetCompress;
    QPushButton* buttonMore;
};

} // namespace Ui

EffectS1M5::EffectS1M5(QWidget* parent, const QString& name)
    : EffectBase(parent)
    , AppSettingsObserver(name)
    , ui(new Ui::EffectS1M5(this))
{
    setObjectName(name);
    ui->widgetCompressBypass->setObjectName(QStringLiteral("compressWidget"));
    setAttribute(Qt::WA_StyledBackground);
    CompressorCurveChart::setUp(ui->widgetCompress);
    ui->widgetCompress->clearAxisLabels();
    ui->dialThreshold->setValue(-30);
    ui->dialGain->setValue(0);
    ui->lineEditCompress->setEnabled(false);
    showBypassPicture(false);
    connect(ui->compressBypass, &QPushButton::clicked, this, [this](bool checked) {
        showBypassPicture(checked);
        emit attributeChanged(objectName(), QStringLiteral("Bypass"), boolText(checked));
    });
    connect(ui->dialThreshold, &DialS1M1::valueChanged, this,
            [this](float value) { emitValue(QStringLiteral("Threshold"), value); });
    connect(ui->dialGain, &DialS1M1::valueChanged, this,
            [this](float value) { emitValue(QStringLiteral("Gain"), value); });
    connect(ui->buttonMore, &QPushButton::clicked, this,
            [this] { emit attributeChanged(objectName(), QStringLiteral("Show"), QStringLiteral("1")); });
}

EffectS1M5::~EffectS1M5()
{
    delete ui;
}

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

EffectS1M5& EffectS1M5::setBypass(bool bypassed, bool emitSignal)
{
    ui->compressBypass->setChecked(bypassed);
    showBypassPicture(bypassed);
    if (emitSignal)
        emit attributeChanged(objectName(), QStringLiteral("Bypass"), boolText(bypassed));
    return *this;
}

EffectS1M5& EffectS1M5::setThreshold(float db, bool emitSignal)
{
    ui->dialThreshold->setValue(db);
    if (emitSignal)
        emitValue(QStringLiteral("Threshold"), db);
    return *this;
}

EffectS1M5& EffectS1M5::setGain(float db, bool emitSignal)
{
    ui->dialGain->setValue(db);
    if (emitSignal)
        emitValue(QStringLiteral("Gain"), db);
    return *this;
}

void EffectS1M5::setCompressCurve(QList<QPointF>& CurveGreen, QList<QPointF>& CurveRed, QList<QPointF>& CurveGray,
                                  QPointF& handle, const QString& shownHandle, const QString& hiddenHandle)
{
    CompressorCurveChart::show(ui->widgetCompress, CurveGreen, CurveRed, CurveGray, handle, shownHandle,
                               hiddenHandle);
}

void EffectS1M5::showBypassPicture(bool bypassed)
{
    EffectTypeFrame::showPicture(ui->widgetCompressBypass, kBypassPictures, bypassed ? 1 : 0);
}

void EffectS1M5::emitValue(const QString& attribute, float value)
{
    emit attributeChanged(objectName(), attribute, QString::number(double(value), 'g', 6));
}

void EffectS1M5::settingsChanged(QString, QString attribute, QString value)
{
    if (attribute != QStringLiteral("Language"))
        return;
    QStringList texts;
    if (value == QStringLiteral("English"))
        texts = QStringList { "Compressor", "Threshold", "Small", "Large", "Gain", "Min", "Max", "MORE" };
    else if (value == QStringLiteral("Chinese"))
        texts = QStringList { "压缩", "压缩阈值", "小", "大", "增益", "小", "大", "更多设置" };
    else
        return;
    ui->lineEditCompress->setText(texts.at(0));
    const QList<QLabel*> labels { ui->labelThreshold, ui->labelThresholdSmall, ui->labelThresholdLarge,
                                  ui->labelGain, ui->labelGainMin, ui->labelGainMax };
    for (int i = 0; i < labels.size(); ++i)
        labels.at(i)->setText(texts.at(i + 1));
    ui->buttonMore->setText(texts.last());
}

void EffectS1M5::resizeEvent(QResizeEvent* event)
{
    EffectBase::resizeEvent(event);
    const int w = width();
    const int h = height();
    ui->lineEditCompress->setGeometry(0, 0, w, int(h * 0.08));
    ui->widgetCompress->setChartMargins(0, 0, 0, 0);
    ui->widgetCompress->setGeometry(int(w * 0.1), int(h * 0.1047), int(w * 0.8), int(h * 0.2419));
    const int caption = int(h * 0.04);
    const int knobSide = int(h * 0.1);
    const int knobX = int((w - h * 0.1) * 0.5);
    ui->labelThreshold->setGeometry(0, int(h * 0.388), w, caption);
    ui->dialThreshold->setGeometry(knobX, int(h * 0.435), knobSide, knobSide);
    const QRect threshold = ui->dialThreshold->geometry();
    ui->labelThresholdSmall->setGeometry(0, int(h * 0.495), threshold.left(), int(h * 0.05));
    ui->labelThresholdLarge->setGeometry(threshold.right(), int(h * 0.495), w - threshold.right(), int(h * 0.05));
    ui->labelGain->setGeometry(0, int(h * 0.611), w, caption);
    ui->dialGain->setGeometry(knobX, int(h * 0.658), knobSide, knobSide);
    const QRect gain = ui->dialGain->geometry();
    ui->labelGainMin->setGeometry(0, int(h * 0.718), gain.left(), caption);
    ui->labelGainMax->setGeometry(gain.right(), int(h * 0.718), w - gain.right(), caption);
    const int v = int(int(h * 0.19) * 1.2);
    QWidget* holder = ui->widgetCompressBypass;
    holder->setGeometry((w - v) / 2, int(h * 0.88), v, v * 35 / 60);
    // The holder's grid places the button now, so MORE can take its size.
    holder->layout()->setGeometry(holder->rect());
    const QSize bypass = ui->compressBypass->size();
    ui->buttonMore->setGeometry((w - bypass.width()) / 2, int(h * 0.84), bypass.width(), bypass.height());
    updateStyle();
}

void EffectS1M5::updateStyle()
{
    EffectPanelStyle::fitTitle(mFont, ui->lineEditCompress);
    const QFont captions =
        EffectPanelStyle::captionFont(mFont, ui->labelThreshold->text(), ui->labelThreshold->geometry());
    for (QWidget* widget : std::initializer_list<QWidget*> { ui->labelThreshold, ui->labelThresholdSmall,
                                                             ui->labelThresholdLarge, ui->labelGain, ui->labelGainMin,
                                                             ui->labelGainMax, ui->buttonMore })
        widget->setFont(captions);
    setStyleSheet(EffectPanelStyle::sheetWithHead(
        QStringLiteral("QWidget {   background-color: #161616;   border-radius: 8px;}"
                       "QLabel{background:transparent;color: rgb(161, 161, 161);}"),
        width()));
    ui->buttonMore->setStyleSheet(QStringLiteral("background:rgba(60, 60, 60, 1);border-radius:2px"));
}
