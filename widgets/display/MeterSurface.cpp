#include "widgets/display/MeterSurface.h"

#include "widgets/display/LevelMeter.h"

#include <QDynamicPropertyChangeEvent>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>
#include <optional>

namespace {

// The part of region that falls on rect when it is one rectangle, found among
// the region's rectangles without making a region: a frame asks for one
// rectangle per meter, and cutting the frame's whole region for each meter
// made two regions a meter (6 % of a page's frame). The region's rectangles
// lie in bands from the top, so a part may come as pieces of one column in
// touching bands, which a region would join. Empty when nothing falls on
// rect; none when the part is more than one rectangle.
std::optional<QRect> partOnRect(const QRegion& region, const QRect& rect)
{
    QRect part;
    for (const QRect& piece : region) {
        if (piece.top() > rect.bottom())
            break;
        const QRect onRect = piece & rect;
        if (onRect.isEmpty())
            continue;
        if (part.isEmpty())
            part = onRect;
        else if (onRect.left() == part.left() && onRect.right() == part.right() && onRect.top() == part.bottom() + 1)
            part.setBottom(onRect.bottom());
        else
            return std::nullopt;
    }
    return part;
}

// The surfaces with areas gathered in the current frame.
std::vector<QPointer<MeterSurface>>& gatheringSurfaces()
{
    static std::vector<QPointer<MeterSurface>> surfaces;
    return surfaces;
}

} // namespace

MeterSurface::MeterSurface(QWidget* host)
    : QWidget(host)
    , mHost(host)
{
    setObjectName("MeterSurface");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(host->rect());
    hide();
    mHost->installEventFilter(this);
}

void MeterSurface::cover(const QList<LevelMeter*>& meters)
{
    for (const QPointer<LevelMeter>& meter : mMeters) {
        if (!meter)
            continue;
        disconnect(meter, &QObject::destroyed, this, nullptr);
        meter->placeOnSurface(nullptr, QPoint(), false);
    }
    mMeters.assign(meters.begin(), meters.end());
    // Queued: a meter goes with its strip, maybe with the whole host.
    for (const QPointer<LevelMeter>& meter : mMeters)
        connect(meter, &QObject::destroyed, this, &MeterSurface::refit, Qt::QueuedConnection);
    refit();
}

void MeterSurface::gather(const QRect& area)
{
    if (mGathered.isEmpty())
        gatheringSurfaces().push_back(this);
    mGathered.add(area);
}

// One update per surface and frame: each of Qt's updates walks up to the
// window and maps the area there, and joins it to the widget's region one
// rectangle at a time.
void MeterSurface::updateGathered()
{
    std::vector<QPointer<MeterSurface>> surfaces;
    surfaces.swap(gatheringSurfaces());
    for (const QPointer<MeterSurface>& surface : surfaces) {
        if (surface)
            surface->update(surface->mGathered.take());
    }
}

bool MeterSurface::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // A parent's style sheet turns opaque painting off at each polish.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

// What moves the mask: a watched widget moved, resized, shown or hidden by
// itself (not with the page it is on), restacked or reparented, a meter that
// turns see-through or opaque again. A widget's pending move reaches it when
// it shows: it changes nothing where the mask already took its place. The
// mask follows at once: a paint may come before anything posted now (a
// layout pass among the posted events paints in the same pass), and one
// with the old mask would leave a meter at its old place.
bool MeterSurface::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mHost) {
        if (event->type() == QEvent::Resize)
            setGeometry(mHost->rect());
        if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(event)->child() != this
            && static_cast<QChildEvent*>(event)->child()->isWidgetType()) {
            // Not while the child is being made or moved in.
            mRaiseWanted = true;
            postRefit();
        }
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        if (hasChanged(*widget))
            refit();
        break;
    case QEvent::ZOrderChange:
        // A strip raised over the others: the surface lies above it again.
        mRaiseWanted = mRaiseWanted || widget->parentWidget() == mHost;
        refit();
        break;
    case QEvent::ParentChange:
        refit();
        break;
    case QEvent::DynamicPropertyChange:
        if (static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == LevelMeter::kOpaqueProperty)
            refit();
        break;
    default:
        break;
    }
    return false;
}

bool MeterSurface::hasChanged(const QWidget& widget) const
{
    const auto found = mWatched.constFind(const_cast<QWidget*>(&widget));
    return found == mWatched.constEnd() || found->geometry != widget.geometry() || found->hidden != widget.isHidden();
}

void MeterSurface::postRefit()
{
    if (mRefitPosted)
        return;
    mRefitPosted = true;
    QMetaObject::invokeMethod(this, &MeterSurface::refit, Qt::QueuedConnection);
}

void MeterSurface::refit()
{
    mRefitPosted = false;
    // A child made, moved into the host or raised after the surface lies
    // above it until here, and paints itself and what it holds as it would
    // without the surface.
    if (mRaiseWanted) {
        mRaiseWanted = false;
        raise();
    }
    std::vector<Covered> covered;
    QRegion mask;
    for (const QPointer<LevelMeter>& meter : mMeters) {
        if (!meter)
            continue;
        watch(meter);
        QPoint offset;
        const QRegion shown = meter->paintsAllOfItself() && meter->isVisibleTo(mHost) ? shownPart(*meter, offset) : QRegion();
        if (shown.isEmpty()) {
            meter->placeOnSurface(nullptr, QPoint(), false);
            continue;
        }
        meter->placeOnSurface(this, offset, shown == QRegion(QRect(offset, meter->size())));
        mask += shown;
        covered.push_back({ meter, offset, shown });
    }
    const bool moved = !std::equal(covered.begin(), covered.end(), mCovered.begin(), mCovered.end(),
        [](const Covered& a, const Covered& b) { return a.meter == b.meter && a.offset == b.offset && a.shown == b.shown; });
    mCovered = std::move(covered);
    if (!moved)
        return;
    mMaskRegion = mask;
    if (mask.isEmpty()) {
        hide();
        return;
    }
    // Qt repaints what a move, resize, show or hide uncovers, and what the
    // new mask adds.
    setMask(mask);
    show();
}

// The part of the meter that shows in the host, in the host's coordinates:
// clipped by every widget between them and with every widget stacked above
// it or above one of them taken away.
QRegion MeterSurface::shownPart(LevelMeter& meter, QPoint& offset)
{
    QRegion shown(meter.rect());
    QPoint origin;
    for (QWidget* level = &meter; level != mHost; level = level->parentWidget()) {
        QWidget* parent = level->parentWidget();
        if (!parent || level->isWindow())
            return QRegion();
        watch(level);
        origin += level->pos();
        shown.translate(level->pos());
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(level) + 1; i < siblings.size(); ++i) {
            QWidget* sibling = qobject_cast<QWidget*>(siblings.at(i));
            if (!sibling || sibling == this || sibling->isWindow())
                continue;
            watch(sibling);
            if (!sibling->isHidden())
                shown -= sibling->geometry();
        }
        shown &= parent->rect();
    }
    offset = origin;
    return shown;
}

void MeterSurface::watch(QWidget* widget)
{
    Watched& watched = mWatched[widget];
    if (!watched.widget) {
        widget->installEventFilter(this);
        watched.widget = widget;
    }
    watched.geometry = widget->geometry();
    watched.hidden = widget->isHidden();
}

void MeterSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    LevelMeter::prepare(painter);
    const QRect asked = event->rect();
    for (const Covered& covered : mCovered) {
        if (!covered.meter || !asked.intersects(covered.shown.boundingRect()))
            continue;
        const QRegion area = areaToPaint(event->region(), covered);
        if (area.isEmpty())
            continue;
        // The place and clip a paint of the meter itself would have. The rest
        // of the painter's state is what every meter's paint sets for itself,
        // so the meters share one painter without saving it for each.
        painter.setTransform(QTransform::fromTranslate(covered.offset.x(), covered.offset.y()));
        if (area.rectCount() == 1)
            painter.setClipRect(area.boundingRect());
        else
            painter.setClipRegion(area);
        covered.meter->paintArea(painter, area);
    }
}

// The part of the paint's region on a meter, in the meter's coordinates. A
// meter wholly shown takes the cheaper cut by its one rectangle.
QRegion MeterSurface::areaToPaint(const QRegion& region, const Covered& covered)
{
    if (covered.shown.rectCount() != 1)
        return (region & covered.shown).translated(-covered.offset);
    const QRect shown = covered.shown.boundingRect();
    if (const std::optional<QRect> part = partOnRect(region, shown))
        return part->translated(-covered.offset);
    return (region & shown).translated(-covered.offset);
}
