#include "widgets/display/RectUnion.h"

#include <algorithm>

void RectUnion::add(const QRect& rect)
{
    if (!rect.isEmpty())
        mRects.push_back(rect);
}

// A region's rectangles lie in bands from the top, each band's spans sorted
// and apart, and a band joined to the one above when they touch and have the
// same spans. The bands here are cut at every rectangle's top and bottom.
QRegion RectUnion::take()
{
    QRegion region;
    if (mRects.size() == 1)
        region = QRegion(mRects.front());
    if (mRects.size() <= 1) {
        mRects.clear();
        return region;
    }
    mEdges.clear();
    for (const QRect& rect : mRects) {
        mEdges.push_back(rect.top());
        mEdges.push_back(rect.bottom() + 1);
    }
    std::sort(mEdges.begin(), mEdges.end());
    mEdges.erase(std::unique(mEdges.begin(), mEdges.end()), mEdges.end());
    mBanded.clear();
    mBandAboveEnd = mEdges.front();
    for (std::size_t i = 0; i + 1 < mEdges.size(); ++i)
        addBand(mEdges[i], mEdges[i + 1]);
    region.setRects(mBanded.data(), int(mBanded.size()));
    mRects.clear();
    return region;
}

void RectUnion::addBand(int top, int end)
{
    mSpans.clear();
    for (const QRect& rect : mRects) {
        if (rect.top() <= top && rect.bottom() + 1 >= end)
            mSpans.emplace_back(rect.left(), rect.right() + 1);
    }
    if (mSpans.empty())
        return;
    joinSpans();
    if (!mBanded.empty() && mBandAboveEnd == top && mSpans == mSpansAbove) {
        for (std::size_t k = mBandAbove; k < mBanded.size(); ++k)
            mBanded[k].setBottom(end - 1);
    } else {
        mBandAbove = mBanded.size();
        for (const auto& [left, right] : mSpans)
            mBanded.emplace_back(QPoint(left, top), QPoint(right - 1, end - 1));
        mSpansAbove.swap(mSpans);
    }
    mBandAboveEnd = end;
}

// Sorted, and joined where they overlap or touch.
void RectUnion::joinSpans()
{
    std::sort(mSpans.begin(), mSpans.end());
    std::size_t joined = 0;
    for (std::size_t k = 1; k < mSpans.size(); ++k) {
        if (mSpans[k].first <= mSpans[joined].second)
            mSpans[joined].second = std::max(mSpans[joined].second, mSpans[k].second);
        else
            mSpans[++joined] = mSpans[k];
    }
    mSpans.resize(joined + 1);
}
