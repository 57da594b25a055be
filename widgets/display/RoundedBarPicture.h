#pragma once

#include <QBrush>
#include <QImage>
#include <QRgb>
#include <QRect>

#include <cstddef>
#include <vector>

class QPainter;

// A meter bar's rounded rectangle (a bar's background or its fill) as the
// raster engine draws it antialiased with its brush, kept in device pixels so
// that a paint copies rows instead of tracing the outline.
//
// The raster engine gives each pixel of the outline its coverage (the same
// wherever the outline lies on whole device pixels) and blends the brush's
// colour of its row with that coverage. A vertical gradient's colour of a
// row depends on the device row and on where the painting starts on the
// device, so the colours are taken once per look from a column filled with
// the brush at the same device rows, and the pictures hold each colour
// weighed by the coverage just as the engine weighs it: copied over what
// lies below, they leave the very pixels the outline drawn there leaves.
//
// A shape with the same left, right and bottom as the look's but a lower top
// (a fill below full scale) has the whole shape's pixels between its ends;
// the rows of its rounded ends are pictures of their own per top, made the
// first time they are asked for.
class RoundedBarPicture
{
public:
    struct Look
    {
        QRect shape;
        qreal radius = 0;
        QBrush brush;
        int pixelRatio = 1;
        // Device rows of the painter's origin.
        int deviceY = 0;

        bool operator==(const Look& other) const;
    };

    // The painter's device pixels per logical pixel where painting through it
    // keeps to whole device pixels (a translation by whole pixels and a whole
    // scale); 0 where it does not.
    static int pixelRatioOf(const QPainter& painter);
    // Whether shapes of look lie on the device (rows above it have no colours).
    static bool fitsTheDevice(const Look& look);

    // The picture of look, shared by every meter that draws it. The pictures
    // drawn least recently go when all of them pass a memory budget.
    static RoundedBarPicture& of(const Look& look);
    // Memory the pictures hold, for tests.
    static std::size_t bytesHeld();

    // Draws the rows of shape that lie in asked (logical pixels): shape is the
    // look's shape or the same with its top lower.
    void draw(QPainter& painter, const QRect& shape, const QRect& asked);

    ~RoundedBarPicture();
    RoundedBarPicture(const RoundedBarPicture&) = delete;
    RoundedBarPicture& operator=(const RoundedBarPicture&) = delete;

private:
    explicit RoundedBarPicture(const Look& look);

    // The rows of a shape's rounded ends; a short shape is its top end whole.
    struct Ends
    {
        QImage top;
        QImage bottom;
    };

    int room() const;
    // The brush's colour at each device row of the look's shape.
    std::vector<QRgb> rowColours() const;
    // The coverage of shape's pixels (alpha).
    QImage coverage(const QRect& shape) const;
    // The colours of coverage's rows, from the look's firstRow on, weighed by it.
    QImage weighed(const QImage& coverage, int firstRow) const;
    const Ends& endsOf(const QRect& shape);
    // Copies part (logical) from image, whose top left corner lies at imageAt.
    void copy(QPainter& painter, const QImage& image, const QPoint& imageAt, const QRect& part) const;

    Look mLook;
    std::vector<QRgb> mColours;
    QImage mWhole;
    // By the top's distance below the look's top; null until drawn.
    std::vector<Ends> mEnds;
    std::size_t mBytes = 0;
};
