#pragma once

#include <QRect>
#include <QRegion>

#include <utility>
#include <vector>

// Rectangles gathered one by one and joined into one region at the end, the
// region Qt's own union of them gives (the same rectangles, in the same
// order). Qt's union made a new region at every rectangle added, which was
// most of the cost of a frame's repaint requests; this sorts them once.
class RectUnion
{
public:
    void add(const QRect& rect);
    bool isEmpty() const { return mRects.empty(); }
    // The union of the rectangles added since the last take.
    QRegion take();

private:
    using Span = std::pair<int, int>;

    void joinSpans();
    void addBand(int top, int end);

    std::vector<QRect> mRects;
    // Kept between takes for their room.
    std::vector<int> mEdges;
    std::vector<Span> mSpans;
    std::vector<Span> mSpansAbove;
    std::vector<QRect> mBanded;
    std::size_t mBandAbove = 0;
    int mBandAboveEnd = 0;
};
