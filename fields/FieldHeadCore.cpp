/*
 * Creates the controls that the page headers share, computes their places and relays their signals
 * as attributeChanged triples. Each layout goes through placeSharedControls, which rebuilds mGrid
 * from the current size, fits mFont and then places the controls from right to left, each measured
 * from the one before. Derived headers call it from their resizeEvent and continue from the edge
 * it returns. Language changes only replace caption texts here; a header that shows the captions
 * has to lay them out again.
 */
#include "fields/FieldHeadCore.h"

#include "app/GlobalFont.h"
#include "widgets/controls/ComboBoxS1M2.h"
#include "widgets/display/BatteryS1M1.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

const char* const FieldHeadCore::kCaptionStyle
    = "QLabel {   background-color: transparent;   color: rgb(166, 166, 166);}";

// Each product is truncated to whole pixels. At a height of 96, u is 0.96, t is 9, c is 76 and f
// is 65; the settings button then starts 76 + 36 = 112 pixels from the right edge, at top 9.
FieldHeadCore::Grid FieldHeadCore::Grid::of(int height, int width)
{
    Grid grid;
    grid.u = height / 100.0;
    grid.t = height / 10;
    grid.c = grid.scaled(80);
    grid.f = grid.scaled(68);
    grid.logo = QRect(int(0.4 * height), grid.scaled(2), 8 * height, height);
    grid.settings = QRect(width - grid.c - 4 * grid.t, grid.scaled(10), grid.c, grid.c);
    return grid;
}

// The gauge is twice as wide as it is tall. At a height of 100 with e = 50 it is 100 by 50 and
// starts 80 + 100 + 90 = 270 pixels from the right edge, which leaves 5 * t before the settings
// button.
QRect FieldHeadCore::Grid::battery(int width, double e, double top) const
{
    const int side = scaled(e);
    return QRect(width - c - 2 * side - 9 * t, scaled(top), 2 * side, side);
}

QRect FieldHeadCore::Grid::bufferSize(int batteryLeft) const
{
    // At a height of 100 this is 224, and the selector ends 12 * t, or 120 pixels, left of the
    // battery.
    const int g = int(3.3 * f);
    return row(batteryLeft - g - 12 * t, g);
}

FieldHeadCore::FieldHeadCore(QWidget* parent)
    : QWidget(parent)
    , mLabelLogo(new QLabel(this))
    , mLabelSampleRate(makeCaption("LabelSampleRate", "SampleRate"))
    , mLabelBufferSize(makeCaption("LabelBufferSize", "BufferSize"))
    , mComboBoxSampleRate(new ComboBoxS1M2(this))
    , mComboBoxBufferSize(new ComboBoxS1M2(this))
    , mBattery(new BatteryS1M1(this))
    , mPushButtonSettings(makePictureButton("PushButtonSettings", ":/Icon/Settings.png"))
{
    mLabelLogo->setObjectName("LabelLogo");
    mLabelLogo->setStyleSheet("QLabel {   background-color: transparent;   image: url(:/Icon/CVLogo.png);}");
    mComboBoxSampleRate->setObjectName("SampleRate");
    mComboBoxBufferSize->setObjectName("BufferSize");
    mBattery->setObjectName("Battery");
    for (ComboBoxS1M2* selector : { mComboBoxSampleRate, mComboBoxBufferSize })
        connect(selector, SIGNAL(attributeChanged(QString, QString, QString)), this,
            SLOT(in_mComboBoxAll_attributeChanged(QString, QString, QString)), Qt::UniqueConnection);
    connect(mPushButtonSettings, SIGNAL(clicked()), this, SLOT(in_mPushButtonAll_clicked()), Qt::UniqueConnection);
}

QString FieldHeadCore::pictureButtonStyle(const QString& picture)
{
    return "QPushButton {   background-color: transparent;   image: url(" + picture
        + ");}QPushButton:hover {   border: 2px solid transparent;   border-radius: 2px;}";
}

QLabel* FieldHeadCore::makeCaption(const QString& name, const QString& text)
{
    auto* caption = new QLabel(text, this);
    caption->setObjectName(name);
    caption->setStyleSheet(kCaptionStyle);
    return caption;
}

QPushButton* FieldHeadCore::makePictureButton(const QString& name, const QString& picture)
{
    auto* button = new QPushButton(this);
    button->setObjectName(name);
    button->setStyleSheet(pictureButtonStyle(picture));
    // Flat, so that the platform style draws no button face behind the picture.
    button->setFlat(true);
    return button;
}

namespace {

QStringList decimalTexts(const QList<unsigned>& values)
{
    QStringList texts;
    for (unsigned value : values)
        texts << QString::number(value);
    return texts;
}

} // namespace

void FieldHeadCore::setSampleRateList(const QList<unsigned>& rates, unsigned current)
{
    // The list and the current value go through the same conversion, so the current text equals
    // its list entry exactly.
    mComboBoxSampleRate->setItems(decimalTexts(rates), QString::number(current));
}

void FieldHeadCore::setBufferSizeList(const QList<unsigned>& sizes, unsigned current)
{
    mComboBoxBufferSize->setItems(decimalTexts(sizes), QString::number(current));
}

void FieldHeadCore::in_mComboBoxAll_attributeChanged(QString objectName, QString attribute, QString value)
{
    emit attributeChanged(objectName, attribute, value);
}

void FieldHeadCore::in_mPushButtonAll_clicked()
{
    // When FieldHeadBase1's slot calls this one directly, sender() still names the clicked button,
    // because the signal is still being delivered.
    if (sender() == mPushButtonSettings)
        emit attributeChanged("SystemSettings", "Clicked", "1");
}

QString FieldHeadCore::inLanguage(const QString& language, const char* english, const char* chinese)
{
    // Any language other than "Chinese" falls back to English.
    return language == "Chinese" ? QString(chinese) : QString(english);
}

void FieldHeadCore::applyLanguage(const QString& language)
{
    mLanguage = language;
    mLabelSampleRate->setText(inLanguage(language, "Sample Rate", "采样率"));
    mLabelBufferSize->setText(inLanguage(language, "Buffer Size", "缓冲区大小"));
}

int FieldHeadCore::placeCaption(QLabel* caption, int rightEdge, int gap)
{
    caption->setFont(mFont);
    // The width is measured from the current text in mFont, so the text, the fitted font and mGrid
    // must all be up to date before this call.
    const int width = GlobalFont::instance().getTextWidthByHeight(mFont, caption->text(), mGrid.f);
    caption->setGeometry(mGrid.row(rightEdge - gap - width, width));
    return width;
}

int FieldHeadCore::placeSharedControls(double batteryShare, double batteryTop)
{
    mGrid = Grid::of(height(), width());
    const int t = mGrid.t;
    const int f = mGrid.f;
    mLabelLogo->setGeometry(mGrid.logo);
    mPushButtonSettings->setGeometry(mGrid.settings);
    const QRect battery = mGrid.battery(width(), batteryShare, batteryTop);
    mBattery->setGeometry(battery);
    const QRect bufferSize = mGrid.bufferSize(battery.left());
    mComboBoxBufferSize->setGeometry(bufferSize);
    // The fit must precede both placeCaption calls, which measure and draw with this font. The new
    // size stays in mFont, so the size once given to the header is lost here.
    mFont.setPointSize(GlobalFont::instance().getSuitablePointSize(mFont, f));
    const int l = placeCaption(mLabelBufferSize, bufferSize.left(), 2 * t);
    // Going left from the buffer-size selector: its caption with a gap of 2 * t, then 12 * t of
    // space, then this selector's own width of 4 * f. At a height of 100 that is l + 20 + 120 +
    // 272 pixels.
    const int sampleRateLeft = bufferSize.left() - l - 2 * t - 12 * t - 4 * f;
    mComboBoxSampleRate->setGeometry(mGrid.row(sampleRateLeft, 4 * f));
    const int r = placeCaption(mLabelSampleRate, sampleRateLeft, 2 * t);
    return sampleRateLeft - 2 * t - r;
}

void FieldHeadCore::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
    // The captions and picture buttons have transparent backgrounds, so this fill shows through
    // them.
    painter.setBrush(mColorBG);
    painter.drawRect(rect());
}
