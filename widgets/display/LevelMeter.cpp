#include "widgets/display/LevelMeter.h"

#include "app/GlobalFont.h"
#include "widgets/display/MeterClock.h"
#include "widgets/display/MeterSurface.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const QColor kLampLit(246, 72, 71);
const QColor kDark(60, 60, 60);
const QColor kScaleColour(161, 161, 161);

// The outline cut short where its rows lie further than `room` from the rows
// asked for, so that less of it is traced; the rows asked for lie between the
// cut outline's corners, where it covers the same pixels as the whole one.
// The whole outline where a cut one would get smaller corners.
QRect cutAround(const QRect& shape, const QRect& asked, int room)
{
    QRect cut = shape;
    if (asked.top() - room > shape.top())
        cut.setTop(asked.top() - room);
    if (asked.bottom() + room < shape.bottom())
        cut.setBottom(asked.bottom() + room);
    return asked.isEmpty() || cut.height() < 2 * room + 1 ? shape : cut;
}

// Where the rows fall on whole device rows, a clip between pieces of an
// outline cuts no pixel row.
bool onWholeDeviceRows(const QPainter& painter)
{
    const QTransform toDevice = painter.deviceTransform();
    return toDevice.type() <= QTransform::TxScale && toDevice.m22() == std::round(toDevice.m22())
        && toDevice.dy() == std::round(toDevice.dy());
}

void drawRoundedRectWithin(QPainter& painter, const QRect& outline, const QRect& rows, qreal radius)
{
    LevelMeter::setAntialiased(painter, true);
    painter.save();
    painter.setClipRect(rows, Qt::IntersectClip);
    painter.drawRoundedRect(outline, radius, radius);
    painter.restore();
}

} // namespace

LevelMeter::LevelMeter(QWidget* parent)
    : QWidget(parent)
{
    updateOpaquePainting();
}

LevelMeter::~LevelMeter()
{
    if (MeterClock* clock = MeterClock::existing())
        clock->leave(this);
}

void LevelMeter::addBar(MeterChannel& bar)
{
    mBars.push_back(&bar);
}

void LevelMeter::addLamp(ClipLamp& lamp)
{
    mLamps.push_back(&lamp);
}

void LevelMeter::addReadout(PeakReadout& readout)
{
    mReadouts.push_back(&readout);
}

void LevelMeter::in_mTimerMeter_timeout()
{
    for (MeterChannel* bar : mBars) {
        const int before = bar->displayed();
        if (bar->tick())
            requestRepaint(changedArea(*bar, before));
    }
    if (!mPendingBounds.isEmpty()) {
        repaintPending();
        mPendingBounds = QRect();
        mPendingRepaint = QRegion();
    }
    if (!isFalling())
        leaveClock();
}

// An opaque meter repaints the one rectangle around its changes: the window
// gathers every widget's repaint in one region, and a meter's few rectangles
// at rows of their own split that region into many more (a page's meters at
// different levels made the gathering cost more than their painting). What
// lies between them is the meter's own and paints the same again. A meter
// with the widgets behind it showing through repaints only what changed, so
// that they repaint no more.
void LevelMeter::repaintPending()
{
    if (testAttribute(Qt::WA_OpaquePaintEvent))
        repaintMeter(mPendingBounds);
    else
        repaintMeter(mPendingRepaint);
}

void LevelMeter::repaintMeter(const QRegion& area)
{
    repaintWherePainted(area);
}

void LevelMeter::repaintMeter(const QRect& area)
{
    repaintWherePainted(area);
}

// Under a surface the meter is painted there: a repaint of the meter itself
// would find the surface over it and paint nothing.
template <typename Area>
void LevelMeter::repaintWherePainted(const Area& area)
{
    if (!mSurface) {
        update(area);
        return;
    }
    if (MeterClock::isInFrame())
        gatherOnSurface(area);
    else
        mSurface->update(area.translated(mSurfaceOffset));
    if (!mWhollyOnSurface)
        update(area);
}

void LevelMeter::gatherOnSurface(const QRect& area)
{
    mSurface->gather(area.translated(mSurfaceOffset));
}

void LevelMeter::gatherOnSurface(const QRegion& area)
{
    for (const QRect& rect : area)
        gatherOnSurface(rect);
}

void LevelMeter::repaintMeter()
{
    repaintMeter(rect());
}

void LevelMeter::placeOnSurface(MeterSurface* surface, const QPoint& offset, bool wholly)
{
    mSurface = surface;
    mSurfaceOffset = offset;
    mWhollyOnSurface = wholly;
}

bool LevelMeter::isFalling() const
{
    return std::any_of(mBars.begin(), mBars.end(), [](const MeterChannel* bar) { return bar->isFalling(); });
}

// Changes are gathered until the next frame of the clock, so that a meter fed
// several levels within a frame is painted once.
void LevelMeter::requestRepaint(const QRect& area)
{
    if (!isVisible() || area.isEmpty() || isUnseen(area))
        return;
    mPendingBounds |= area;
    // The rectangles themselves only where they are what is repainted.
    if (!testAttribute(Qt::WA_OpaquePaintEvent))
        mPendingRepaint += area;
    joinClock();
}

void LevelMeter::joinClock()
{
    if (mOnClock)
        return;
    MeterClock::instance().join(this);
    mOnClock = true;
}

void LevelMeter::leaveClock()
{
    if (!mOnClock)
        return;
    MeterClock::instance().leave(this);
    mOnClock = false;
}

bool LevelMeter::takeLevel(MeterChannel& bar, ClipLamp& lamp, int tenths)
{
    if (tenths > MeterChannel::kClipCode)
        return false;
    if (tenths == MeterChannel::kClipCode) {
        lightLamp(lamp);
        showLevel(bar, 0);
    } else {
        showLevel(bar, MeterChannel::wholeDecibels(tenths));
    }
    return true;
}

void LevelMeter::takeOriginAndGained(MeterChannel& origin, ClipLamp& originLamp, MeterChannel& gained,
                                     ClipLamp& gainedLamp, int tenths, int gain)
{
    if (tenths > MeterChannel::kClipCode)
        return;
    const bool clipped = tenths == MeterChannel::kClipCode;
    // The clip code enters the sum as +1 dB; 64 bits keep any gain from overflowing.
    const long long level = clipped ? 1 : MeterChannel::wholeDecibels(tenths);
    const long long sum = std::clamp(level + gain, (long long)gained.floor(), 1LL);
    if (clipped)
        lightLamp(originLamp);
    if (sum == 1)
        lightLamp(gainedLamp);
    showLevel(origin, clipped ? 0 : int(level));
    showLevel(gained, sum == 1 ? 0 : int(sum));
}

void LevelMeter::showLevel(MeterChannel& bar, int level)
{
    const int before = bar.displayed();
    if (bar.show(level))
        requestRepaint(changedArea(bar, before));
    startFallIfNeeded();
}

void LevelMeter::resetBar(MeterChannel& bar)
{
    bar.reset();
    startFallIfNeeded();
}

void LevelMeter::startFallIfNeeded()
{
    if (!mOnClock && isFalling())
        joinClock();
}

void LevelMeter::lightLamp(ClipLamp& lamp)
{
    if (lamp.light())
        requestRepaint(lamp.rect());
}

void LevelMeter::endClipHold(ClipLamp& lamp)
{
    if (lamp.turnOff())
        requestRepaint(lamp.rect());
}

void LevelMeter::followPeak(PeakReadout& peak, int displayed)
{
    if (peak.follow(displayed))
        requestRepaint(peakArea(peak));
}

void LevelMeter::endPeakHold(PeakReadout& peak, int displayed)
{
    if (peak.endHold(displayed))
        requestRepaint(peakArea(peak));
}

QRect LevelMeter::changedArea(const MeterChannel& bar, int before) const
{
    // Only the rows between the old and the new top of the fill change, with
    // room for the rounded corners of the fill's top.
    const QRect rect = bar.barRect();
    const int margin = rect.width() / 3 + 2;
    const int oldTop = mScale->fillRect(rect, before).top();
    const int newTop = mScale->fillRect(rect, bar.displayed()).top();
    // On a short bar a decibel can be less than a row: the same fill.
    if (oldTop == newTop)
        return QRect();
    // A fill shorter than its corners gets smaller corners all round.
    if (rect.bottom() - std::max(oldTop, newTop) < 2 * margin)
        return rect;
    const int top = std::max(rect.top(), std::min(oldTop, newTop) - margin);
    const int bottom = std::min(rect.bottom(), std::max(oldTop, newTop) + margin);
    return QRect(rect.left(), top, rect.width(), bottom - top + 1);
}

bool LevelMeter::isUnseen(const QRect&) const
{
    return false;
}

QRect LevelMeter::peakArea(const PeakReadout& peak) const
{
    const QRect rect = peak.rect();
    if (rect.isEmpty())
        return QRect();
    // The number is centred on its rectangle and may be wider or taller than it.
    const int width = std::max(rect.width(), mNumberRoom.width);
    const int baseline = rect.y() + rect.height();
    const QRect text(rect.center().x() - width / 2 - 1, baseline - mNumberRoom.ascent, width + 2,
                     mNumberRoom.ascent + mNumberRoom.descent);
    return text.united(rect);
}

void LevelMeter::setFont(const QFont& font)
{
    mFont = font;
    refitFont();
    repaintMeter();
}

void LevelMeter::setBackgroundColor(const QColor& colour)
{
    mBackground = colour;
    updateOpaquePainting();
    repaintMeter();
}

void LevelMeter::setScaleLineHidden(bool hidden)
{
    mScaleLineHidden = hidden;
    repaintMeter();
}

void LevelMeter::relayout()
{
    layoutMeter(size());
    refitFont();
    repaintMeter();
}

int LevelMeter::share(int length, int percent)
{
    return int(float(length) / 100.0f * float(percent));
}

LevelMeter::Column LevelMeter::stackColumn(int x, int width, int height, const std::array<int, 6>& ratios)
{
    std::array<int, 6> heights {};
    for (size_t i = 0; i < ratios.size(); ++i)
        heights[i] = share(height, ratios[i]);
    int y = (height - heights[5] - heights[4] - heights[3] - heights[2] - heights[1] - heights[0]) / 2;
    Column column;
    column.text = QRect(x, y, width, heights[0]);
    y += heights[0] + heights[1];
    column.lamp = QRect(x, y, width, heights[2]);
    y += heights[2] + heights[3];
    column.bar = QRect(x, y, width, heights[4]);
    return column;
}

LevelMeter::Column LevelMeter::stackColumn(int x, int width, int height, const std::array<int, 4>& ratios)
{
    return stackColumn(x, width, height, std::array<int, 6> { 0, 0, ratios[0], ratios[1], ratios[2], ratios[3] });
}

int LevelMeter::fittedPointSize() const
{
    return GlobalFont::instance().getSuitablePointSizeByWidth(mFont, mScale->widestLabel(), mScaleRect.width());
}

void LevelMeter::refitFont()
{
    // The fit depends only on the font and the scale's size, so it is made
    // when either changes rather than at every paint.
    mFittedFont = mFont;
    mFittedFont.setPointSize(fittedPointSize());
    mLabels.clear();
    mNumberLabels.clear();
    mAscent = QFontMetricsF(mFittedFont).ascent();
    const QFontMetrics metrics(mFittedFont);
    mNumberRoom = { metrics.horizontalAdvance("-88") + 4, metrics.ascent() + 1, metrics.descent() + 1 };
}

// Laying out a text is the costly part of a label, and the meters of a page
// share their fitted fonts, so the laid-out labels are shared by font.
LevelMeter::Label LevelMeter::sharedLabel(const QFont& font, const QString& text)
{
    static QHash<QString, QHash<QString, Label>> byFont;
    static const bool clearedWithTheApplication = [] {
        // Laid-out texts hold font engines, which end with the application.
        qAddPostRoutine([] { byFont.clear(); });
        return true;
    }();
    Q_UNUSED(clearedWithTheApplication)
    constexpr qsizetype kMostFonts = 64;
    const QString fontKey = font.key();
    auto table = byFont.find(fontKey);
    if (table == byFont.end()) {
        if (byFont.size() >= kMostFonts)
            byFont.clear();
        table = byFont.insert(fontKey, {});
    }
    auto found = table->find(text);
    if (found == table->end()) {
        Label label { QStaticText(text), QFontMetrics(font).horizontalAdvance(text) };
        label.text.setTextFormat(Qt::PlainText);
        label.text.prepare(QTransform(), font);
        found = table->insert(text, label);
    }
    return *found;
}

const LevelMeter::Label& LevelMeter::labelOf(const QString& text)
{
    auto found = mLabels.find(text);
    if (found == mLabels.end())
        found = mLabels.insert(text, sharedLabel(mFittedFont, text));
    return *found;
}

const LevelMeter::Label& LevelMeter::numberLabelOf(int number)
{
    auto found = mNumberLabels.find(number);
    if (found == mNumberLabels.end())
        found = mNumberLabels.insert(number, labelOf(QString::number(number)));
    return *found;
}

void LevelMeter::useFittedFont(QPainter& painter)
{
    if (!std::exchange(mFontOnPainter, true))
        painter.setFont(mFittedFont);
}

void LevelMeter::drawLabel(QPainter& painter, const Label& label, const QPointF& baseline)
{
    useFittedFont(painter);
    setAntialiased(painter, true);
    // A static text is placed by its top left corner.
    painter.drawStaticText(QPointF(baseline.x(), baseline.y() - mAscent), label.text);
}

// Every paint starts by filling what it paints with the background, so with
// an opaque background nothing behind the meter shows and a level change need
// not repaint the strip behind it.
void LevelMeter::updateOpaquePainting()
{
    setAttribute(Qt::WA_OpaquePaintEvent, paintsAllOfItself());
    // A surface that paints the meter learns of a change by this property's
    // event.
    if (property(kOpaqueProperty).toBool() != paintsAllOfItself())
        setProperty(kOpaqueProperty, paintsAllOfItself());
}

bool LevelMeter::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // A style sheet of a parent whose rules reach the meter turns its opaque
    // painting off each time it polishes the meter, which is followed by one
    // of these events.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        updateOpaquePainting();
    return handled;
}

void LevelMeter::resizeEvent(QResizeEvent*)
{
    layoutMeter(size());
    refitFont();
}

void LevelMeter::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    prepare(painter);
    paintArea(painter, event->region());
}

void LevelMeter::prepare(QPainter& painter)
{
    painter.setRenderHint(QPainter::TextAntialiasing);
}

// With antialiasing the raster engine fills even a rectangle on whole pixels
// through its outline rasterizer, at several times the cost, for the same
// pixels. So a meter fills with it off and turns it on for what it traces:
// rounded outlines, lines and text.
void LevelMeter::setAntialiased(QPainter& painter, bool on)
{
    if (painter.testRenderHint(QPainter::Antialiasing) != on)
        painter.setRenderHint(QPainter::Antialiasing, on);
}

void LevelMeter::paintArea(QPainter& painter, const QRegion& region)
{
    mPaintRegion = region;
    // Filling only the rectangles asked for spares the raster engine clipping
    // a whole-widget fill against them.
    setAntialiased(painter, false);
    for (const QRect& asked : mPaintRegion)
        painter.fillRect(asked, mBackground);
    painter.setPen(Qt::NoPen);
    mFontOnPainter = false;
    paintMeter(painter);
}

void LevelMeter::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint position = event->position().toPoint();
    for (ClipLamp* lamp : mLamps) {
        if (lamp->rect().contains(position)) {
            endClipHold(*lamp);
            return;
        }
    }
}

bool LevelMeter::needsPaint(const QRect& area) const
{
    return mPaintRegion.intersects(area);
}

void LevelMeter::paintLamp(QPainter& painter, const ClipLamp& lamp, qreal radius)
{
    if (!needsPaint(lamp.rect()))
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(lamp.isLit() ? kLampLit : kDark);
    if (mEnds.drawWhole(painter, lamp.rect(), radius))
        return;
    setAntialiased(painter, true);
    painter.drawRoundedRect(lamp.rect(), radius, radius);
}

void LevelMeter::paintBarBackground(QPainter& painter, const QRect& bar, qreal radius)
{
    if (!needsPaint(bar))
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDark);
    drawRoundedRows(painter, bar, radius);
}

void LevelMeter::paintFill(QPainter& painter, const MeterChannel& bar, qreal radius, bool translucent)
{
    if (bar.displayed() == bar.floor() || !needsPaint(bar.barRect()))
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(fillBrush(bar.barRect(), translucent));
    drawRoundedRows(painter, mScale->fillRect(bar.barRect(), bar.displayed()), radius);
}

// Kept so that each frame finds the same brush: one built for each paint cost
// more than the rows it filled, and a kept one compares by identity.
const QBrush& LevelMeter::fillBrush(const QRect& bar, bool translucent)
{
    constexpr size_t kMaxFillBrushes = 8;
    for (const FillBrush& kept : mFillBrushes) {
        if (kept.bar == bar && kept.translucent == translucent && kept.scale == mScale)
            return kept.brush;
    }
    if (mFillBrushes.size() >= kMaxFillBrushes)
        mFillBrushes.clear();
    mFillBrushes.push_back({ bar, translucent, mScale, QBrush(mScale->gradient(bar, translucent)) });
    return mFillBrushes.back().brush;
}

// A level change repaints a few rows of a tall bar: rows between the corners
// are filled as a rectangle, rows of the top end and below composed from
// pictures (RoundedEndPicture), others traced in the outline cut around them.
// A whole tall bar (every meter of a page shown) draws each end as the
// outline cut around the end's rows would, kept to them, composed from
// pictures where they give its pixels, and fills the rows between: tracing
// the whole height cost most of a page's meter paints.
void LevelMeter::drawRoundedRows(QPainter& painter, const QRect& shape, qreal radius)
{
    const QRect asked = mPaintRegion.boundingRect() & shape;
    const int room = int(std::ceil(radius)) + 2;
    if (!asked.isEmpty() && asked.top() - room > shape.top() && asked.bottom() + room < shape.bottom()) {
        painter.fillRect(QRect(shape.left(), asked.top(), shape.width(), asked.height()), painter.brush());
        return;
    }
    const QRect cut = cutAround(shape, asked, room);
    // Each end: its corners and the rows up to `room` past them.
    const int endRows = room + 1;
    // A level moving near the top of a tall fill: its end and the rows below
    // it composed from pictures, where they give the traced pixels.
    const bool onlyTheTopEnd = !asked.isEmpty() && cut.top() == shape.top() && cut.bottom() < shape.bottom();
    if (onlyTheTopEnd && shape.height() > 4 * endRows && mEnds.drawTop(painter, shape, asked, radius, room))
        return;
    if (cut != shape || shape.height() <= 4 * endRows || !onWholeDeviceRows(painter)) {
        setAntialiased(painter, true);
        painter.drawRoundedRect(cut, radius, radius);
        return;
    }
    const QRect top(shape.left(), shape.top(), shape.width(), endRows);
    const QRect bottom(shape.left(), shape.bottom() - room, shape.width(), endRows);
    drawEnd(painter, cutAround(shape, top, room), top, radius);
    painter.fillRect(QRect(QPoint(shape.left(), top.bottom() + 1), QPoint(shape.right(), bottom.top() - 1)), painter.brush());
    drawEnd(painter, cutAround(shape, bottom, room), bottom, radius);
}

// One end of a whole tall bar, composed from pictures where they give the
// traced pixels.
void LevelMeter::drawEnd(QPainter& painter, const QRect& outline, const QRect& rows, qreal radius)
{
    if (!mEnds.drawEnd(painter, outline, rows, radius))
        drawRoundedRectWithin(painter, outline, rows, radius);
}

void LevelMeter::paintPeak(QPainter& painter, const PeakReadout& peak)
{
    if (!needsPaint(peakArea(peak)))
        return;
    const QRect rect = peak.rect();
    const Label& label = numberLabelOf(peak.number());
    painter.setPen(peak.colour());
    painter.setBrush(Qt::NoBrush);
    drawLabel(painter, label, QPointF(rect.x() + (rect.width() - label.advance) / 2, rect.y() + rect.height()));
}

void LevelMeter::paintScale(QPainter& painter, const QRect& bar, std::initializer_list<Tick> ticks)
{
    painter.setPen(kScaleColour);
    painter.setBrush(Qt::NoBrush);
    if (!mScaleLineHidden) {
        for (const Tick& tick : ticks) {
            const QRect area(QPoint(std::min(tick.x, tick.x + tick.length) - 1, bar.top()),
                             QPoint(std::max(tick.x, tick.x + tick.length) + 1, bar.bottom() + 2));
            if (!needsPaint(area))
                continue;
            for (const MeterScale::Mark& mark : mScale->marks()) {
                const int lineY = int(std::floor(mScale->markY(bar, mark.decibels) + 1));
                // An antialiased line on a whole row touches the rows beside it.
                if (needsPaint(QRect(area.left(), lineY - 1, area.width(), 3))) {
                    setAntialiased(painter, true);
                    painter.drawLine(tick.x, lineY, tick.x + tick.length, lineY);
                }
            }
        }
    }
    if (!needsPaint(mScaleRect))
        return;
    // A repaint of a few rows draws the labels that reach them, wherever
    // across: a label's glyphs lie within an ascent above and below its
    // baseline, and a row more for their antialiased edges.
    const int reach = int(std::ceil(mAscent)) + 1;
    for (const MeterScale::Mark& mark : mScale->marks()) {
        const qreal baseline = mScale->markY(bar, mark.decibels);
        const int rows = int(std::floor(baseline));
        if (!needsPaint(QRect(0, rows - reach, width(), 2 * reach + 1)))
            continue;
        const Label& label = labelOf(mark.label);
        const int x = mScaleRect.x() + (mScaleRect.width() - label.advance) / 2;
        drawLabel(painter, label, QPointF(x, baseline));
    }
}
