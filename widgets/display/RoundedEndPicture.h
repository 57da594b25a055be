#pragma once

#include <QBrush>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRgb>
#include <QTransform>

#include <vector>

class QPainter;

// The upper rows of a tall rounded fill, drawn from pictures rather than
// traced: each frame of a moving level repaints the top end of its bar's fill,
// and tracing its corners was the larger part of a meter's repaint. The pixels are those
// a traced end gives. The corners' coverage is traced once per size, in an
// outline as long as a traced end's (shared by all meters). The brush's colour
// of each device row is taken from the brush filled on the same device rows
// under the same transform (a vertical gradient's colour depends on the
// device row and the painter's origin). A row is composed with the raster
// engine's own arithmetic for a covered pixel (the colour scaled by the
// coverage, laid over what is there). Small shapes that never move, such as
// clip lamps, are drawn whole the same way, their outline traced once at
// their place.
//
// Where pictures cannot give those pixels it draws nothing and says so: a
// painter not on whole device pixels, or drawing other than opaque over what
// is there, or a brush other than a solid colour or a vertical linear
// gradient.
class RoundedEndPicture
{
public:
    // Draws the rows of `rows` that lie above shape's bottom end (its last
    // room + 1 rows) as painter.drawRoundedRect(shape, radius, radius) with
    // the painter's brush and antialiasing would (whether the painter has
    // antialiasing on or not): the rows of its top end (its first room + 1
    // rows) with their corners, the rows below as a rectangle. True when
    // drawn; false when the caller must trace.
    bool drawTop(QPainter& painter, const QRect& shape, const QRect& rows, qreal radius, int room);
    // The whole of shape, as painter.drawRoundedRect(shape, radius, radius)
    // with the painter's brush and antialiasing would. True when drawn; false
    // when the caller must trace.
    bool drawWhole(QPainter& painter, const QRect& shape, qreal radius);
    // The rows of `rows` of an outline as short as a traced end's (an end of
    // a tall shape cut around it), as painter.drawRoundedRect(outline,
    // radius, radius) clipped to them would draw them. True when drawn; false
    // when the caller must trace.
    bool drawEnd(QPainter& painter, const QRect& outline, const QRect& rows, qreal radius);

private:
    // The brush's colour of every device row from the first to the last asked
    // for, as the painter fills it.
    struct Column
    {
        QBrush brush;
        QPointF brushOrigin;
        QTransform transform;
        int firstRow = 0;
        std::vector<QRgb> colours;
    };
    const Column& columnFor(const QPainter& painter, const QTransform& toDevice, int firstRow, int lastRow);
    static bool canCompose(const QPainter& painter, const QTransform& toDevice);
    bool compose(QPainter& painter, const QTransform& toDevice, const QRect& shape, const QRect& asked,
                 const QImage& covered, int endRows);
    // A picture of at least width x rows device pixels.
    static QImage& scratchFor(int width, int rows);

    std::vector<Column> mColumns;
};
