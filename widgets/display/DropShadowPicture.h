#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <array>

class QPainter;

// The drop shadow a window casts around its frame, drawn only outside the
// frame. It is rendered when the window's size, the frame or the shadow's
// look change, and kept as the four strips around the frame, so that painting
// it again is four image copies and a child's repaint never blurs anything.
class DropShadowPicture
{
public:
    struct Look {
        int blurRadius = 0;
        QColor colour;
        QPoint offset;
        // The radius of the frame's rounded corners.
        int cornerRadius = 0;
        bool operator==(const Look& other) const
        {
            return blurRadius == other.blurRadius && colour == other.colour && offset == other.offset
                && cornerRadius == other.cornerRadius;
        }
    };

    // Draws the shadow of `frame` in the parts of `area` outside the frame.
    void paint(QPainter& painter, const QRect& area, const QRect& frame, const Look& look);

private:
    void render(const QRect& area, const QRect& frame, const Look& look, qreal pixelRatio);

    qreal mPixelRatio = 0;
    QRect mArea;
    QRect mFrame;
    Look mLook;
    std::array<QRect, 4> mStripAreas;
    std::array<QImage, 4> mStrips;
};
