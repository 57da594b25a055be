#pragma once

#include "widgets/display/ClipLamp.h"
#include "widgets/display/MeterChannel.h"
#include "widgets/display/MeterScale.h"
#include "widgets/display/PeakReadout.h"
#include "widgets/display/RoundedEndPicture.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QPointer>
#include <QStaticText>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <array>
#include <initializer_list>
#include <vector>

class MeterSurface;
class QPainter;

// What every level meter shares: the level rules of its bars, lamps and peak
// numbers, the fall timer, the clip lamps' double-click, the fitted scale font
// and the drawing of lamps, bars, numbers and the vertical scale. Each meter
// class adds its own bars, layout and setters.
//
// A meter repaints only the parts whose looks changed, once per frame of the
// shared meter clock, and is on that clock only while a bar is falling or a
// repaint waits, so a meter at rest costs nothing.
class LevelMeter : public QWidget
{
    Q_OBJECT

public:
    ~LevelMeter() override;

    // What the meter shows, in the class's channel order.
    int barCount() const { return int(mBars.size()); }
    const MeterChannel& bar(int index) const { return *mBars.at(size_t(index)); }
    int lampCount() const { return int(mLamps.size()); }
    const ClipLamp& lamp(int index) const { return *mLamps.at(size_t(index)); }
    int readoutCount() const { return int(mReadouts.size()); }
    const PeakReadout& readout(int index) const { return *mReadouts.at(size_t(index)); }

    bool isFalling() const;
    // Whether the meter takes the frames of the meter clock.
    bool isAnimating() const { return mOnClock; }

public slots:
    // One frame of the meter clock: every falling bar drops by 1 dB, and what
    // changed since the last frame is repainted.
    void in_mTimerMeter_timeout();

protected:
    struct Tick
    {
        int x;
        int length; // negative: leftward
    };

    explicit LevelMeter(QWidget* parent);

    // The bars and lamps of the meter, in its channel order (the order in
    // which a double-click looks for a lamp).
    void addBar(MeterChannel& bar);
    void addLamp(ClipLamp& lamp);
    void addReadout(PeakReadout& readout);

    // A device level in tenths of a dB for a bar with its own lamp: values
    // above the clip code are refused (false); the clip code lights the lamp
    // and shows 0 dB.
    bool takeLevel(MeterChannel& bar, ClipLamp& lamp, int tenths);
    // One channel twice: as it arrives (origin) and after the owner's gain in
    // whole dB (gained). A sum of +1 dB or more lights the gained lamp and
    // shows 0 dB; a sum below the floor shows an empty bar.
    void takeOriginAndGained(MeterChannel& origin, ClipLamp& originLamp, MeterChannel& gained,
                             ClipLamp& gainedLamp, int tenths, int gain);
    // A level in whole dB: shown at once when higher, otherwise fallen to.
    void showLevel(MeterChannel& bar, int level);
    void resetBar(MeterChannel& bar);
    void lightLamp(ClipLamp& lamp);
    void endClipHold(ClipLamp& lamp);
    void followPeak(PeakReadout& peak, int displayed);
    void endPeakHold(PeakReadout& peak, int displayed);

    // Setters that the meter classes publish as their own.
    void setFont(const QFont& font);
    void setBackgroundColor(const QColor& colour);
    void setScaleLineHidden(bool hidden);

    // The layout of the current size, then a full repaint (after a ratio change).
    void relayout();
    // Repaints the area, in the meter's coordinates, or all of the meter,
    // wherever the meter is painted.
    void repaintMeter(const QRegion& area);
    void repaintMeter(const QRect& area);
    void repaintMeter();
    // Truncated share of a length by a whole percentage (length / 100 in single precision).
    static int share(int length, int percent);

    // A column of number, lamp and bar stacked from the top by percentages of
    // height (number, gap, lamp, gap, bar, bottom margin), centred vertically.
    struct Column
    {
        QRect text;
        QRect lamp;
        QRect bar;
    };
    static Column stackColumn(int x, int width, int height, const std::array<int, 6>& ratios);
    // The same without a number: lamp, gap, bar, bottom margin.
    static Column stackColumn(int x, int width, int height, const std::array<int, 4>& ratios);

    // Sets the rectangles of bars, lamps, numbers and the scale for size.
    virtual void layoutMeter(const QSize& size) = 0;
    virtual void paintMeter(QPainter& painter) = 0;
    // The scale font's point size: the largest at which the scale's widest
    // label fits the scale's width.
    virtual int fittedPointSize() const;

    void setScale(const MeterScale& scale) { mScale = &scale; }
    const MeterScale& scale() const { return *mScale; }
    QRect scaleRect() const { return mScaleRect; }
    void setScaleRect(const QRect& rect) { mScaleRect = rect; }
    const QFont& meterFont() const { return mFont; }

public:
    // Turns the painter's antialiasing on or off, unless it already is.
    static void setAntialiased(QPainter& painter, bool on);

protected:
    // Drawing helpers; each draws only where the current paint event asks for.
    bool needsPaint(const QRect& area) const;
    void paintLamp(QPainter& painter, const ClipLamp& lamp, qreal radius);
    void paintBarBackground(QPainter& painter, const QRect& bar, qreal radius);
    void paintFill(QPainter& painter, const MeterChannel& bar, qreal radius, bool translucent = false);
    // A rounded rectangle, traced only as far as the current paint event needs.
    void drawRoundedRows(QPainter& painter, const QRect& shape, qreal radius);
    // One end of a whole tall bar: the rows of the outline cut around it.
    void drawEnd(QPainter& painter, const QRect& outline, const QRect& rows, qreal radius);
    void paintPeak(QPainter& painter, const PeakReadout& peak);
    void paintScale(QPainter& painter, const QRect& bar, std::initializer_list<Tick> ticks);

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    // The scale's labels and the peak numbers, laid out once per fitted font.
    struct Label
    {
        QStaticText text;
        int advance;
    };
    const Label& labelOf(const QString& text);
    // The label of a peak number, found by the number itself.
    const Label& numberLabelOf(int number);
    void drawLabel(QPainter& painter, const Label& label, const QPointF& baseline);
    // Gives the painter the meter's fitted font, once a paint: most repaints
    // of a moving level draw no text.
    void useFittedFont(QPainter& painter);
    // What a change of the displayed level from before repaints.
    virtual QRect changedArea(const MeterChannel& bar, int before) const;
    // Whether area lies in a part of the meter it does not show (a hidden
    // bar): changes there ask for no repaint.
    virtual bool isUnseen(const QRect& area) const;

private:
    friend class MeterSurface;
    static constexpr const char* kOpaqueProperty = "paintsAllOfItself";

    // Whether the meter paints every pixel of itself (an opaque background).
    bool paintsAllOfItself() const { return mBackground.alpha() == 255; }
    // The render hints every meter paints with, set once on a painter that
    // paints one or more meters (their paints leave them as they are).
    static void prepare(QPainter& painter);
    // The meter's paint of region, in its own coordinates, on a prepared
    // painter set up for the meter's place on the device.
    void paintArea(QPainter& painter, const QRegion& region);
    // Where the meter is painted: on surface at offset, or by itself (null);
    // wholly when every part of it that shows is on the surface.
    void placeOnSurface(MeterSurface* surface, const QPoint& offset, bool wholly);
    // The gradient brush of a bar's fill.
    const QBrush& fillBrush(const QRect& bar, bool translucent);
    static Label sharedLabel(const QFont& font, const QString& text);
    QRect peakArea(const PeakReadout& peak) const;
    void startFallIfNeeded();
    void requestRepaint(const QRect& area);
    // Repaints what changed since the last frame.
    void repaintPending();
    // A QRect or QRegion of the meter repainted on the surface or by itself.
    template <typename Area>
    void repaintWherePainted(const Area& area);
    // An area to repaint on the surface when the clock's frame ends.
    void gatherOnSurface(const QRect& area);
    void gatherOnSurface(const QRegion& area);
    void joinClock();
    void leaveClock();
    void refitFont();
    void updateOpaquePainting();

    bool mOnClock = false;
    QPointer<MeterSurface> mSurface;
    QPoint mSurfaceOffset;
    bool mWhollyOnSurface = false;
    QRect mPendingBounds;
    QRegion mPendingRepaint;
    std::vector<MeterChannel*> mBars;
    std::vector<ClipLamp*> mLamps;
    std::vector<PeakReadout*> mReadouts;
    const MeterScale* mScale = &MeterScale::sixty();
    QRect mScaleRect;
    QFont mFont;
    QFont mFittedFont;
    QColor mBackground { 22, 22, 22 };
    bool mScaleLineHidden = false;
    QRegion mPaintRegion;
    bool mFontOnPainter = false;
    RoundedEndPicture mEnds;
    struct FillBrush
    {
        QRect bar;
        bool translucent;
        const MeterScale* scale;
        QBrush brush;
    };
    std::vector<FillBrush> mFillBrushes;
    QHash<QString, Label> mLabels;
    QHash<int, Label> mNumberLabels;
    qreal mAscent = 0;
    // Room of the widest peak number around its baseline.
    struct NumberRoom
    {
        int width = 0;
        int ascent = 0;
        int descent = 0;
    } mNumberRoom;
};
