/*
 * Keeps a list of strip records and turns it into widget geometry, painting and reports. Strips
 * come in through setWidgetList, addOwnStrip or bindStrips, and setVisibleList then decides which
 * of them show. Later hide, show and resize reports change a flag or a size and end in relayout,
 * which collects the records, asks StripBandLayout for rectangles and applies them. The visible
 * flags and the offers in the button box are shared state that relayout reads, so both must be up
 * to date before it runs.
 */
#include "fields/StripBandCore.h"

#include "app/GlobalFont.h"
#include "app/WorkspaceObserver.h"
#include "strips/StripCloseButton.h"
#include "strips/StripCorners.h"
#include "widgets/controls/ButtonBoxS1M1.h"
#include "widgets/display/LevelMeter.h"
#include "widgets/display/MeterSurface.h"
#include "widgets/display/StyleSheet.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

// Strips are plain QWidget pointers here and QWidget has no attributeChanged, so they are
// connected by signature text, which is checked only at run time.
const char* const kStripReport = SIGNAL(attributeChanged(QString, QString, QString));
// Spelled without spaces and without the prefix that SLOT adds, because indexOfSlot looks for the
// normalized signature.
const char* const kShellSlot = "in_widgetList_attributeChanged(QString,QString,QString)";

// The rule has no selector, so it reaches child widgets too; the title, the row and the scroll
// area each set a transparent background against it.
QString rgbSheet(const QColor& color)
{
    return QString("background: rgb(%1, %2, %3);").arg(color.red()).arg(color.green()).arg(color.blue());
}

} // namespace

StripBandCore::StripBandCore(QWidget* parent, Form form, BandStripOps ops)
    : QWidget(parent)
    , mForm(form)
    , mOps(std::move(ops))
    , mBackgroundColor(form == Form::Column ? QColor(0, 0, 0) : QColor(31, 31, 31))
{
    setStyleSheet(rgbSheet(mBackgroundColor));
    if (mForm == Form::TitledRow) {
        mTitle = new QLabel(this);
        mTitle->setStyleSheet("QLabel {   text-align: left;   color: rgb(222, 222, 222);   "
                              "background-color: transparent;}");
    }
    mScrollArea = new QScrollArea(this);
    mRow = new QWidget;
    // The strips' corners and close buttons select on properties in this
    // sheet (no strip sets one of its own); set before any strip is in the row.
    mRow->setStyleSheet("QWidget {   background-color: transparent;}" + StripCorners::hostRules()
                        + StripCloseButton::hostRules());
    // The row was made without a parent; setWidget hands its ownership to the scroll area.
    mScrollArea->setWidget(mRow);
    // The scroll area stretches the row to its viewport, except in the scrolling direction, where
    // the layout fixes the row's width or height.
    mScrollArea->setWidgetResizable(true);
    mScrollArea->setFrameShape(QFrame::NoFrame);
    mScrollArea->setFrameShadow(QFrame::Plain);
    mScrollArea->setLineWidth(0);
    mScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    mScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    // The bar in the scrolling direction stays on even with nothing to scroll, since the layout
    // reserves its room in either case.
    if (mForm == Form::Column) {
        mScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        mScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        mScrollArea->setStyleSheet("QScrollArea {   background-color: transparent;}"
                                   "QScrollBar::sub-line:vertical {   height: 0px;}"
                                   "QScrollBar::add-line:vertical {   height: 0px;}"
                                   "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {   "
                                   "background: none;}");
    } else {
        mScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        mScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        mScrollArea->setStyleSheet("QScrollArea {   background-color: transparent;}"
                                   "QScrollBar::sub-line:horizontal {   width: 0px;}"
                                   "QScrollBar::add-line:horizontal {   width: 0px;}"
                                   "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal {   "
                                   "background: none;}");
    }
    connect(mScrollArea->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &StripBandCore::in_mScrollArea_valueChanged, Qt::UniqueConnection);
    // A child of the row, so the box scrolls together with the strips.
    mWidgetAddition = new ButtonBoxS1M1(mRow);
    if (mForm == Form::Column)
        mWidgetAddition->hide();
    connect(mWidgetAddition, &ButtonBoxS1M1::attributeChanged, this,
            &StripBandCore::in_mWidgetAddition_attributeChanged, Qt::UniqueConnection);
}

StripBandCore::~StripBandCore()
{
    // The strips go with the row widget after this core: nothing they report
    // on their way out may reach a slot of the band.
    for (const StripRecord* record : std::as_const(mWidgetListAll)) {
        if (record->strip)
            disconnect(record->strip.data(), nullptr, this, nullptr);
    }
    disconnect(mWidgetAddition, nullptr, this, nullptr);
    deleteRecords();
}

void StripBandCore::deleteRecords()
{
    // qDeleteAll frees the records but leaves their pointers in the list, so the list is cleared
    // at once.
    qDeleteAll(mWidgetListAll);
    mWidgetListAll.clear();
}

StripBandCore& StripBandCore::setFont(const QFont& font)
{
    // In a titled row only the family and style of this font last: layoutRow replaces its point
    // size with one that suits the title height.
    mFont = font;
    mWidgetAddition->setFont(font);
    relayout();
    return *this;
}

StripBandCore& StripBandCore::setTitle(const QString& text)
{
    // Only a titled row has a label; the other forms drop the text, and title() gives an empty
    // string for them.
    if (mTitle)
        mTitle->setText(text);
    relayout();
    return *this;
}

QString StripBandCore::title() const
{
    return mTitle ? mTitle->text() : QString();
}

StripBandCore& StripBandCore::setAdditionPercents(int widthPercent, int heightPercent)
{
    mWidgetAddition->setPercents(widthPercent, heightPercent);
    return *this;
}

StripBandCore& StripBandCore::setAdditionVisible(bool on)
{
    mAdditionVisible = on;
    // For the row forms relayout decides again, as the box also needs something to offer. The
    // column layout leaves the box alone, so it must stay hidden here.
    mWidgetAddition->setVisible(on && mForm != Form::Column);
    relayout();
    return *this;
}

StripBandCore& StripBandCore::setBorderVisible(bool on)
{
    mBorderVisible = on;
    relayout();
    return *this;
}

QString StripBandCore::stripName(QWidget* strip) const
{
    return mOps.name(strip);
}

StripBandCore& StripBandCore::setWidgetList(const QList<QWidget*>& strips)
{
    // The old strips are disconnected while their records still exist, since the records are the
    // only way to reach them here.
    for (const StripRecord* record : std::as_const(mWidgetListAll))
        disconnect(record->strip.data(), kStripReport, this,
            SLOT(in_mWidgetListAll_attributeChanged(QString, QString, QString)));
    deleteRecords();
    QStringList names;
    for (QWidget* strip : strips) {
        names.append(mOps.name(strip));
        strip->setParent(mRow);
        // An explicit hide keeps the strip from appearing along with the row before setVisibleList
        // has chosen.
        strip->hide();
        connect(strip, kStripReport, this, SLOT(in_mWidgetListAll_attributeChanged(QString, QString, QString)),
                Qt::UniqueConnection);
        mWidgetListAll.append(new StripRecord { false, strip });
    }
    coverMeters();
    mWidgetAddition->setItems(names);
    // New records start hidden, so a list that names none of them would look unchanged. Clearing
    // this flag makes the next setVisibleList fill the box and lay out regardless.
    mVisibleListApplied = false;
    return *this;
}

// The record starts visible and goes to the end of the row. It lives in the same list as the
// others, so a later setWidgetList drops it; add own strips after that call.
void StripBandCore::addOwnStrip(QWidget* strip)
{
    strip->setParent(mRow);
    connect(strip, kStripReport, this, SLOT(in_mWidgetListAll_attributeChanged(QString, QString, QString)),
            Qt::UniqueConnection);
    mWidgetListAll.append(new StripRecord { true, strip });
    coverMeters();
    mVisibleListApplied = false;
}

// The row's meters are painted by one surface over the row, made with the
// first strip that has a meter.
void StripBandCore::coverMeters()
{
    // findChildren searches at every depth, so it finds meters inside strips, but only once the
    // strips are children of the row. Both callers therefore set the parent first.
    const QList<LevelMeter*> meters = mRow->findChildren<LevelMeter*>();
    if (!mMeterSurface && meters.isEmpty())
        return;
    if (!mMeterSurface)
        mMeterSurface = new MeterSurface(mRow);
    // An existing surface is also handed an empty list, when the row has no meters left.
    mMeterSurface->cover(meters);
}

StripBandCore& StripBandCore::setVisibleList(const QStringList& names)
{
    QStringList hidden;
    // Every workspace load hands the list over again, mostly unchanged: the
    // band is laid out only for a change.
    bool changed = !mVisibleListApplied;
    for (StripRecord* record : std::as_const(mWidgetListAll)) {
        const QString name = mOps.name(record->strip);
        const bool visible = names.contains(name);
        changed = changed || visible != record->visible;
        record->visible = visible;
        if (!visible)
            hidden.append(name);
    }
    mVisibleListApplied = true;
    if (changed) {
        // The offers go to the box before the layout, because layoutRow asks for their count to
        // decide whether the box has a place.
        mWidgetAddition->setAvailableItems(hidden);
        relayout();
    }
    // Shown after the layout: a strip shown first would be laid out at the
    // size it had when hidden and then again at its new one, setting its
    // corner sheets twice.
    for (StripRecord* record : std::as_const(mWidgetListAll)) {
        record->strip->setVisible(record->visible);
        mOps.setEnableState(record->strip, record->visible);
    }
    return *this;
}

StripRecord* StripBandCore::recordNamed(const QString& name) const
{
    // The first record with the name wins, and an unknown name gives null, which hideStrip and
    // showStrip take as nothing to do.
    const auto found = std::find_if(mWidgetListAll.begin(), mWidgetListAll.end(),
                                    [&](const StripRecord* record) { return mOps.name(record->strip) == name; });
    return found == mWidgetListAll.end() ? nullptr : *found;
}

void StripBandCore::in_mScrollArea_valueChanged(int value)
{
    // The border is painted by the band itself, behind the scroll area, so each scroll step needs
    // a repaint for it to move with the strips.
    mScrollPosition = value;
    update();
}

void StripBandCore::in_mWidgetListAll_attributeChanged(QString objectName, QString attribute, QString value)
{
    // The value is not needed even for a resize: layoutItems reads the strip's current minimum
    // size.
    Q_UNUSED(value)
    if (attribute == QLatin1String("Hide"))
        hideStrip(objectName);
    else if (attribute == QLatin1String("Resize"))
        relayout();
}

void StripBandCore::in_mWidgetAddition_attributeChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(attribute)
    Q_UNUSED(value)
    showStrip(objectName);
}

// Handles a strip's own wish to go. The box gets the name before relayout, so the first hidden
// strip already brings the box into the row, and the report goes out last, when the band is in its
// new state.
void StripBandCore::hideStrip(const QString& name)
{
    StripRecord* record = recordNamed(name);
    if (!record)
        return;
    record->visible = false;
    record->strip->hide();
    mOps.setEnable(record->strip, false);
    mWidgetAddition->addAvailableItem(name);
    relayout();
    emit attributeChanged(name, QStringLiteral("Visible"), QStringLiteral("0"));
}

void StripBandCore::showStrip(const QString& name)
{
    StripRecord* record = recordNamed(name);
    if (!record)
        return;
    // Hiding only cleared this flag and left the record at its index, which is why the strip
    // returns to its old place.
    record->visible = true;
    record->strip->show();
    mOps.setEnable(record->strip, true);
    relayout();
    emit attributeChanged(name, QStringLiteral("Visible"), QStringLiteral("1"));
}

void StripBandCore::bindStrips(const QList<QWidget*>& strips)
{
    mStripList = strips;
    // metaObject is virtual and describes the band's final class, so this finds a slot the shell
    // declares although this class has none. Without the test, each connect to a missing slot
    // would fail with a warning.
    const bool shellListens = metaObject()->indexOfSlot(kShellSlot) >= 0;
    for (QWidget* strip : strips) {
        if (mAdditionVisible)
            mOps.setHideable(strip, true);
        // Connected before the core's own slot, and Qt calls slots in connection order, so the
        // shell hears a strip's report before the core acts on it.
        if (shellListens)
            connect(strip, kStripReport, this, SLOT(in_widgetList_attributeChanged(QString, QString, QString)),
                    Qt::UniqueConnection);
        prepareStrip(strip);
    }
    // Not virtual, so this is the core's own setWidgetList and not the shell's, which would call
    // bindStrips again without end.
    setWidgetList(strips);
}

void StripBandCore::prepareStrip(QWidget* strip)
{
    Q_UNUSED(strip)
}

void StripBandCore::appendVisibleDefault(const QList<QWidget*>& strips)
{
    // Names add up over repeated calls; nothing here clears the earlier ones.
    for (QWidget* strip : strips)
        mVisibleDefault.append(mOps.name(strip));
}

void StripBandCore::keepVisibleList(WorkspaceObserver& observer, const QString& objectName,
                                    const QString& attribute, const QString& value, const QString& key)
{
    if (attribute != QLatin1String("Visible"))
        return;
    // The qualified calls use WorkspaceObserver's own functions even if a derived class overrides
    // them.
    QStringList names = observer.WorkspaceObserver::loadValue(key).toStringList();
    // Hiding B turns A, B, C into A, C, and showing it again gives A, C, B. The changed order does
    // no harm, since setVisibleList only asks whether a name is contained.
    if (value.toInt() != 0)
        names.append(objectName);
    else
        names.removeOne(objectName);
    observer.WorkspaceObserver::saveValue(key, names);
}

void StripBandCore::prepareBandGroup(WorkspaceObserver& observer, const StripLoad::Defaults& ownKeys)
{
    // The default list is read at this moment, so it has to be filled before the workspace is
    // loaded.
    StripLoad::prepareGroup(observer, StripLoad::Defaults(ownKeys) << qMakePair(QStringLiteral("Visible"),
                                                                                 QVariant(mVisibleDefault)));
}

void StripBandCore::showStoredVisibleList(WorkspaceObserver& observer)
{
    QStringList names;
    if (mAdditionVisible) {
        names = observer.WorkspaceObserver::loadValue(QStringLiteral("Visible")).toStringList();
    } else {
        // With hiding off the row has no box to bring a strip back, so the stored list is not
        // consulted.
        for (QWidget* strip : std::as_const(mStripList))
            names.append(mOps.name(strip));
    }
    setVisibleList(names);
}

QList<StripBandLayout::Item> StripBandCore::layoutItems() const
{
    QList<StripBandLayout::Item> items;
    // Hidden strips get an item as well, so that rectangle i of the result belongs to record i.
    for (const StripRecord* record : mWidgetListAll)
        items.append({ record->visible, record->strip->minimumSize() });
    return items;
}

void StripBandCore::relayout()
{
    if (mForm == Form::Column)
        layoutColumn();
    else
        layoutRow();
    update();
}

void StripBandCore::layoutRow()
{
    StripBandLayout::RowInput input;
    input.band = size();
    input.titled = mForm == Form::TitledRow;
    if (input.titled) {
        const int titleHeight = StripBandLayout::titleHeight(height());
        GlobalFont& fonts = GlobalFont::instance();
        // The point size comes first, because the label width is measured with the same font.
        mFont.setPointSize(fonts.getSuitablePointSize(mFont, titleHeight));
        mTitle->setFont(mFont);
        input.labelWidth = fonts.getTextWidthByHeight(mFont, mTitle->text(), titleHeight);
    }
    input.strips = layoutItems();
    input.boxMinimum = mWidgetAddition->minimumSize();
    input.boxInRow = mAdditionVisible && mWidgetAddition->availableCount() > 0;
    StripBandLayout::Row row = StripBandLayout::row(input);
    // Runs before anything is applied, so that changes a band kind makes to the row take effect
    // below.
    layoutTitleLine(row);

    mTitleRect = row.title;
    if (mTitle)
        mTitle->setGeometry(row.label);
    mScrollAreaRect = row.scrollArea;
    mScrollArea->setGeometry(row.scrollArea);
    for (int i = 0; i < mWidgetListAll.size(); ++i) {
        // A hidden strip has a null rectangle and keeps its former geometry instead.
        if (mWidgetListAll[i]->visible)
            mWidgetListAll[i]->strip->setGeometry(row.strips[i]);
    }
    mWidgetAddition->setGeometry(row.box);
    // A box that offers nothing lies beyond the row's width: hidden, not clipped.
    mWidgetAddition->setVisible(input.boxInRow);
    mRow->setFixedWidth(row.rowWidth);
    mBorderRect = row.border;
    // This can widen the band and so re-enter relayout through resizeEvent. The minimum from row()
    // depends on height and title, not on width, so the second pass asks for the same value.
    setMinimumWidth(row.minimumWidth);
    // The bar's range follows from the sizes set above, so its maximum is read last; 1 or more
    // means there is something to scroll.
    QScrollBar* bar = mScrollArea->horizontalScrollBar();
    StyleSheet::set(bar, StripBandLayout::rowScrollBarStyle(row.bar, row.side, bar->maximum() >= 1));
}

void StripBandCore::layoutTitleLine(StripBandLayout::Row& row)
{
    Q_UNUSED(row)
}

void StripBandCore::layoutColumn()
{
    // A column has neither title, border nor box, so only the strips, the row's height and the bar
    // are set.
    const StripBandLayout::Column column = StripBandLayout::column(size(), layoutItems());
    mScrollAreaRect = column.scrollArea;
    mScrollArea->setGeometry(column.scrollArea);
    for (int i = 0; i < mWidgetListAll.size(); ++i) {
        if (mWidgetListAll[i]->visible)
            mWidgetListAll[i]->strip->setGeometry(column.strips[i]);
    }
    mRow->setFixedHeight(column.columnHeight);
    QScrollBar* bar = mScrollArea->verticalScrollBar();
    StyleSheet::set(bar, StripBandLayout::columnScrollBarStyle(column.bar, bar->maximum() >= 1));
}

QRect StripBandCore::paintedBorderRect() const
{
    // With the border at x 9 and a scroll position of 30, it is painted at x -21.
    return mBorderRect.translated(-mScrollPosition, 0);
}

void StripBandCore::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void StripBandCore::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
    // A QWidget subclass with its own paintEvent does not get its style sheet background drawn, so
    // it is filled here.
    painter.fillRect(rect(), mBackgroundColor);
    if (!mBorderVisible || mForm == Form::Column)
        return;
    const QRect border = paintedBorderRect();
    // Whole-number division: a border 934 high gets a radius of 18, and one under 50 high gets
    // square corners.
    const int radius = border.height() / 50;
    painter.setBrush(mBorderColor);
    // Without a pen this is a filled plate, not an outline; it shows through the transparent
    // scroll area and row around the strips.
    painter.drawRoundedRect(border, radius, radius, Qt::AbsoluteSize);
}
