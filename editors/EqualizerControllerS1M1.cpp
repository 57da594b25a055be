/*
 * Owns the band columns in a list where band n sits at position n - 1, and passes values between
 * them and the outside. A column's edit leaves here twice, first as a whole record and then split
 * into attributes, while values coming in are written straight to the columns. Changing the count
 * only creates or drops columns; their places come from setScaleFactor, which must run after the
 * controller has its size and again after columns were added.
 */
#include "editors/EqualizerControllerS1M1.h"

#include "app/GlobalFont.h"
#include "editors/EqWidgetIem.h"
#include "widgets/display/StyleSheet.h"

#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOption>

#include <algorithm>

EqualizerControllerS1M1::EqualizerControllerS1M1(QWidget* parent)
    : QWidget(parent)
{
    EqWidgetItemData::registerMetaType();
    setupUi();
    setStyleSheet("QWidget {    background-color: rgb(22,22,22);    border-radius:0px}QLabel {    color: rgb(161,161,161)}");
    mScrollArea->setStyleSheet("QScrollArea {   background-color: transparent;}"
                               "QScrollBar::sub-line:horizontal {   width: 0px;}"
                               "QScrollBar::add-line:horizontal {   width: 0px;}"
                               "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal {background: none;}");
    // Keyed by the label pointers, so this has to follow setupUi.
    mCaptionTexts.insert(mTypeCaption, { { "English", "Type" }, { "Chinese", "类型" } });
    mCaptionTexts.insert(mGainCaption, { { "English", "Gain" }, { "Chinese", "增益" } });
    mCaptionTexts.insert(mFreqCaption, { { "English", "Freq" }, { "Chinese", "频率" } });
    mCaptionTexts.insert(mQCaption, { { "English", "Q" }, { "Chinese", "Q值" } });
}

void EqualizerControllerS1M1::setupUi()
{
    mScrollArea = new QScrollArea(this);
    mScrollArea->setObjectName("scrollArea");
    mScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mScrollArea->setFrameShape(QFrame::NoFrame);
    mContent = new QWidget;
    mContent->setObjectName("widgetContent");
    // The scroll area takes ownership of the content widget. As it is not resizable, the content
    // keeps the size set in the layout code and scrolls when wider than the area.
    mScrollArea->setWidget(mContent);
    mScrollArea->setWidgetResizable(false);

    const auto caption = [this](const char* name, const char* text) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    mTypeCaption = caption("labelType", "Type");
    mGainCaption = caption("labelGain", "Gain");
    mFreqCaption = caption("labelFreq", "Freq");
    mQCaption = caption("labelQ", "Q");
}

EqWidgetItemData EqualizerControllerS1M1::resetRecord(int index)
{
    EqWidgetItemData record;
    record.index = index;
    // With an empty type the column's box shows its first entry.
    record.type = QString();
    record.gain = 0.0f;
    record.freq = 632.0f;
    record.q = 0.7f;
    record.enabled = false;
    record.changeMask = 0;
    return record;
}

// The count is held between 0 and 32, so 40 becomes 32 and -3 becomes 0. Columns are added and
// removed at the end, which leaves the values of the remaining bands alone. The signal goes out
// even when the count stays the same.
void EqualizerControllerS1M1::setItemCount(int count)
{
    const int n = std::clamp(count, 0, kMaximumItems);
    while (mItems.size() < n)
        addItem();
    while (mItems.size() > n)
        removeItem(int(mItems.size()) - 1);
    for (int k = 1; k <= n; ++k)
        mItems.at(k - 1)->setBandNumber(k);
    emit ItemCountChanged(n);
}

void EqualizerControllerS1M1::addItem()
{
    // The number is taken before the append, so the first column becomes band 1.
    auto* item = new EqWidgetIem(int(mItems.size()) + 1, mContent);
    item->setFont(mFont);
    item->setScaleFactor(mScaleFactor);
    // Direct connections run in the order they were made, so receivers get the whole record before
    // the single attributes of the same edit.
    connect(item, &EqWidgetIem::dataChanged, this,
            [this](int index, const EqWidgetItemData& data) { emit itemDataChanged(QString::number(index), data); });
    connect(item, &EqWidgetIem::dataChanged, this, &EqualizerControllerS1M1::emitChangedAttributes);
    // Qt does not show a child by itself when its parent is already visible.
    item->show();
    mItems.append(item);
}

// A position outside the list means the last column. The column leaves the list at once but is
// freed by the event loop, so a signal it may be sending can finish; hiding it keeps it off the
// screen until then.
void EqualizerControllerS1M1::removeItem(int position)
{
    if (mItems.isEmpty())
        return;
    if (position < 0 || position >= mItems.size())
        position = int(mItems.size()) - 1;
    EqWidgetIem* item = mItems.takeAt(position);
    item->hide();
    item->deleteLater();
}

// Bands are addressed by number text: "3" reaches the third column. Text that is no number, "0"
// and numbers past the last band are ignored.
void EqualizerControllerS1M1::setItemAttribute(const QString& index, const QString& attribute, const QString& value)
{
    bool isNumber = false;
    const int band = index.toInt(&isNumber);
    if (!isNumber || band < 1 || band > mItems.size())
        return;
    mItems.at(band - 1)->setAttribute(attribute, value);
}

// Records are matched by position, not by their index field. With ten columns and three records,
// bands 4 to 10 are reset; records beyond the last column are dropped.
void EqualizerControllerS1M1::setItemDatas(const QList<EqWidgetItemData>& datas)
{
    for (int i = 0; i < mItems.size(); ++i)
        mItems.at(i)->setData(i < datas.size() ? datas.at(i) : resetRecord(i + 1));
}

QList<EqWidgetItemData> EqualizerControllerS1M1::getItemDatas() const
{
    QList<EqWidgetItemData> datas;
    for (const EqWidgetIem* item : mItems)
        datas.append(item->getData());
    return datas;
}

// An edit that changed nothing has an empty mask and so sends no attribute, although its record
// was sent.
void EqualizerControllerS1M1::emitChangedAttributes(int index, const EqWidgetItemData& data)
{
    emitAttributes(index, data, data.changeMask);
}

void EqualizerControllerS1M1::emitAllItemAttributes()
{
    // Works on copies, so a receiver that alters the columns does not disturb the loop.
    const QList<EqWidgetItemData> datas = getItemDatas();
    for (const EqWidgetItemData& data : datas)
        emitAttributes(data.index, data, EqWidgetItemData::kAllFields);
}

void EqualizerControllerS1M1::emitAttributes(int index, const EqWidgetItemData& data, quint8 mask)
{
    // For a controller named "Eq", a gain of 1.5 on band 3 goes out as "Eq@3", "Gain", "1.5".
    const QString name = objectName() + "@" + QString::number(index);
    const auto attributes = data.attributes(mask);
    for (const auto& [attribute, value] : attributes)
        emit attributeChanged(name, attribute, value);
}

EqualizerControllerS1M1& EqualizerControllerS1M1::setFont(const QFont& font)
{
    mFont = font;
    fitScrollAreaWidth();
    return *this;
}

void EqualizerControllerS1M1::setLanguage(const QString& language)
{
    // A language missing from the table gives an empty caption.
    for (auto caption = mCaptionTexts.cbegin(); caption != mCaptionTexts.cend(); ++caption)
        caption.key()->setText(caption.value().value(language));
    for (EqWidgetIem* item : std::as_const(mItems))
        item->setLanguage(language);
}

void EqualizerControllerS1M1::setScaleFactor(double factor)
{
    mScaleFactor = factor;
    // Must come first: it sets the content height that the column geometry below uses.
    updateLayout();
    const int itemWidth = int(mItemWidth * factor);
    const int gap = int(width() * 0.005);
    int x = 0;
    for (EqWidgetIem* item : std::as_const(mItems)) {
        // At factor 1.5 a column is 81 wide, and a controller 800 wide puts a gap of 4 after each
        // one, so ten columns make the content 850 wide.
        item->setGeometry(x, 0, itemWidth, mContent->height());
        x += itemWidth + gap;
    }
    mContent->setFixedWidth(x);
    // Each column lays itself out from its own size, so this waits until the geometry is set.
    for (EqWidgetIem* item : std::as_const(mItems))
        item->setScaleFactor(factor);
}

void EqualizerControllerS1M1::updateLayout()
{
    const int w = width();
    const int h = height();
    const float unit = float(h) / 100.0f;
    const int captionWidth = int(w * 0.11);
    const int barHeight = int(unit * 4);
    const int radius = int(unit * 0.7f);
    const int margin = int(unit * 2.8f);
    // The scroll bar's strip at the bottom is kept free of columns and captions. At height 500 the
    // bar takes 20 and the content 480; the caption fractions refer to those 480, with the three
    // knob captions a quarter of them apart.
    const int contentHeight = h - barHeight;

    mTypeCaption->setGeometry(0, int(contentHeight * 0.091), captionWidth, int(contentHeight * 0.06));
    const int knobCaptionHeight = int(contentHeight * 0.231132);
    mGainCaption->setGeometry(0, int(contentHeight * 0.174528), captionWidth, knobCaptionHeight);
    mFreqCaption->setGeometry(0, int(contentHeight * 0.424528), captionWidth, knobCaptionHeight);
    mQCaption->setGeometry(0, int(contentHeight * 0.674528), captionWidth, knobCaptionHeight);

    mScrollArea->setGeometry(captionWidth, 0, w - captionWidth, h);
    mContent->setFixedHeight(contentHeight);

    // The two templates number their placeholders separately, and each is filled before they are
    // joined.
    StyleSheet::set(mScrollArea->horizontalScrollBar(),
        QString("QScrollBar::handle:horizontal {   background: #43CF7C;   min-width: 20px;   border-radius: %1px;}"
                "QScrollBar::handle:horizontal:hover {   background: #43CF7C;}"
                "QScrollBar::handle:horizontal:pressed {   background: #43CF7C;}")
            .arg(radius)
        + QString("QScrollBar:horizontal {   background: #2B2B2B;   height: %1px;   border-radius: %2px;"
                  "   margin-bottom: %3px;   margin-left: %3px;   margin-right: %3px;}")
              .arg(barHeight)
              .arg(radius)
              .arg(margin));

    // Fitted to the type caption, the lowest of the four, and therefore done after its geometry is
    // set.
    mFont.setPointSize(GlobalFont::instance().getSuitablePointSize(mFont, mTypeCaption->height()));
    for (QLabel* caption : { mTypeCaption, mGainCaption, mFreqCaption, mQCaption })
        caption->setFont(mFont);
}

// A plain QWidget subclass does not paint its style sheet background by itself; drawing this
// primitive does it.
void EqualizerControllerS1M1::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void EqualizerControllerS1M1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitScrollAreaWidth();
}

// Captions and columns keep their places until the next setScaleFactor.
void EqualizerControllerS1M1::fitScrollAreaWidth()
{
    mScrollArea->resize(width() - mTypeCaption->width(), mScrollArea->height());
}
