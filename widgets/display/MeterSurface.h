#pragma once

#include "widgets/display/RectUnion.h"

#include <QHash>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <vector>

class LevelMeter;

// One paint pass for the opaque level meters under a host widget (a band's
// row of strips). The surface lies over the host's children, masked to the
// parts of its meters that show, and paints those meters there: a frame of
// moving levels repaints one widget instead of one per meter, and the
// widgets under it are not painted where it lies. The meters keep their own
// painting for wherever they are painted alone (a grab of a strip, a meter
// outside any surface), and the same pixels either way.
//
// The mask follows every change of the meters' places and visibility, and
// of the widgets stacked above them that hide part of them. A meter that
// turns see-through is left to paint itself. GUI thread only.
class MeterSurface : public QWidget
{
    Q_OBJECT

public:
    explicit MeterSurface(QWidget* host);

    // The meters under the host that the surface paints from now on; those
    // of earlier calls that are not in the list paint themselves again.
    void cover(const QList<LevelMeter*>& meters);
    // The host's part that the surface paints, in the host's coordinates.
    QRegion coveredRegion() const { return mMaskRegion; }
    // An area of the surface to repaint with the others of the same clock
    // frame, in one update when the frame ends (updateGathered).
    void gather(const QRect& area);
    // Asks every surface that gathered areas for one repaint of them all.
    static void updateGathered();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Covered
    {
        QPointer<LevelMeter> meter;
        QPoint offset;
        QRegion shown;
    };

    struct Watched
    {
        QPointer<QWidget> widget;
        QRect geometry;
        bool hidden = false;
    };

    static QRegion areaToPaint(const QRegion& region, const Covered& covered);
    bool hasChanged(const QWidget& widget) const;
    void postRefit();
    void refit();
    QRegion shownPart(LevelMeter& meter, QPoint& offset);
    void watch(QWidget* widget);

    QWidget* mHost;
    std::vector<QPointer<LevelMeter>> mMeters;
    std::vector<Covered> mCovered;
    // Widgets whose changes move the mask, by address, with their place and
    // own hidden state as the mask took them; an entry whose widget is gone
    // (a null pointer) is free for a new widget at that address.
    QHash<QWidget*, Watched> mWatched;
    QRegion mMaskRegion;
    RectUnion mGathered;
    bool mRefitPosted = false;
    bool mRaiseWanted = false;
};
