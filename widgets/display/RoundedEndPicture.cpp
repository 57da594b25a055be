#include "widgets/display/RoundedEndPicture.h"

#include <QHash>
#include <QHashFunctions>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The columns kept per meter: its fills and bar background at one placement.
constexpr size_t kMaxColumns = 6;

// A premultiplied colour scaled by an alpha of 0 to 255, rounded as the raster
// engine rounds it when it lays a partly covered pixel.
QRgb scaled(QRgb colour, uint alpha)
{
    uint redBlue = (colour & 0xff00ff) * alpha;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    uint alphaGreen = ((colour >> 8) & 0xff00ff) * alpha;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return alphaGreen | redBlue;
}

bool isWhole(qreal value)
{
    return value == std::round(value);
}

// A transform that only scales by a whole factor and moves by whole device pixels.
bool onWholeDevicePixels(const QTransform& toDevice)
{
    return toDevice.type() <= QTransform::TxScale && toDevice.m11() == toDevice.m22() && toDevice.m11() >= 1
        && isWhole(toDevice.m11()) && isWhole(toDevice.dx()) && isWhole(toDevice.dy());
}

bool isComposable(const QBrush& brush)
{
    if (brush.style() == Qt::SolidPattern)
        return true;
    if (brush.style() != Qt::LinearGradientPattern || !brush.transform().isIdentity())
        return false;
    const auto* gradient = static_cast<const QLinearGradient*>(brush.gradient());
    return gradient->coordinateMode() == QGradient::LogicalMode && gradient->start().x() == gradient->finalStop().x();
}

// The raster engine flattens an outline's corners where the outline lies in
// the widget, before it is moved to the device. It covers the corners alike
// wherever it lies (every radius from a quarter to sixteen pixels, at one and
// two device pixels per pixel, traced at every place of a tall widget), but
// for a radius of one pixel at one device pixel per pixel, whose corner pixels
// change with the place: those are traced for each place.
bool coversAlikeEverywhere(qreal radius, int scale)
{
    return scale != 1 || !qFuzzyCompare(radius, 1.0);
}

struct CoverageKey
{
    int width;
    int height;
    qreal radius;
    int scale;
    // Where the outline lies in the widget, when its coverage changes with it.
    QPoint place;

    bool operator==(const CoverageKey& other) const
    {
        return width == other.width && height == other.height && radius == other.radius && scale == other.scale
            && place == other.place;
    }
    friend size_t qHash(const CoverageKey& key, size_t seed = 0)
    {
        return qHashMulti(seed, key.width, key.height, key.radius, key.scale, key.place.x(), key.place.y());
    }
};

// Outlines traced for their places pile up as levels move; past this many they go.
constexpr qsizetype kMaxCoverages = 4096;

// The outline lies a pixel in from every edge of the picture: an edge on the
// picture's border would be cut there, and covers its pixels otherwise.
constexpr int kCoverageMargin = 1;

QImage tracedCoverage(const QPoint& place, const CoverageKey& key);

// The coverage of the outline of width x height pixels with the corners of
// radius, at its place in the widget and the scale, in the alpha of each
// device pixel. The places of one outline share the few pictures they make.
const QImage& coverage(const QPoint& place, const CoverageKey& key)
{
    static QHash<CoverageKey, QImage> traced;
    static std::vector<QImage> distinct;
    const auto found = traced.constFind(key);
    if (found != traced.cend())
        return *found;
    if (traced.size() >= kMaxCoverages) {
        traced.clear();
        distinct.clear();
    }
    const QImage picture = tracedCoverage(place, key);
    const auto same = std::find(distinct.begin(), distinct.end(), picture);
    if (same != distinct.end())
        return *traced.insert(key, *same);
    distinct.push_back(picture);
    return *traced.insert(key, picture);
}

QImage tracedCoverage(const QPoint& place, const CoverageKey& key)
{
    const int scale = key.scale;
    QImage picture((key.width + 2 * kCoverageMargin) * scale, (key.height + 2 * kCoverageMargin) * scale,
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(QTransform(scale, 0, 0, scale, (kCoverageMargin - place.x()) * scale,
                                    (kCoverageMargin - place.y()) * scale));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRect(place, QSize(key.width, key.height)), key.radius, key.radius);
    painter.end();
    return picture;
}

// The coverage of an outline as short as a traced end's: its places share
// it wherever the corners cover alike.
const QImage& endCoverage(const QRect& outline, qreal radius, int scale)
{
    const QPoint place = outline.topLeft();
    return coverage(place, { outline.width(), outline.height(), radius, scale,
                             coversAlikeEverywhere(radius, scale) ? QPoint() : place });
}

} // namespace

bool RoundedEndPicture::drawTop(QPainter& painter, const QRect& shape, const QRect& rows, qreal radius, int room)
{
    const QTransform toDevice = painter.deviceTransform();
    if (!canCompose(painter, toDevice))
        return false;
    const QRect asked = rows & QRect(shape.left(), shape.top(), shape.width(), shape.height() - room - 1);
    if (asked.isEmpty())
        return true;
    // A traced end's outline: the shape cut room rows below the end's rows.
    const QRect outline(shape.topLeft(), QSize(shape.width(), 2 * room + 1));
    const QImage& covered = endCoverage(outline, radius, int(toDevice.m11()));
    return compose(painter, toDevice, shape, asked, covered, room + 1);
}

// A shape that never moves, such as a clip lamp, is traced once at its place.
bool RoundedEndPicture::drawWhole(QPainter& painter, const QRect& shape, qreal radius)
{
    const QTransform toDevice = painter.deviceTransform();
    if (!canCompose(painter, toDevice))
        return false;
    if (shape.isEmpty())
        return true;
    const QPoint place = shape.topLeft();
    const QImage& covered = coverage(place, { shape.width(), shape.height(), radius, int(toDevice.m11()), place });
    return compose(painter, toDevice, shape, shape, covered, shape.height());
}

bool RoundedEndPicture::drawEnd(QPainter& painter, const QRect& outline, const QRect& rows, qreal radius)
{
    const QTransform toDevice = painter.deviceTransform();
    if (!canCompose(painter, toDevice))
        return false;
    const QRect asked = rows & outline;
    if (asked.isEmpty())
        return true;
    const QImage& covered = endCoverage(outline, radius, int(toDevice.m11()));
    return compose(painter, toDevice, outline, asked, covered, outline.height());
}

bool RoundedEndPicture::canCompose(const QPainter& painter, const QTransform& toDevice)
{
    return onWholeDevicePixels(toDevice) && isComposable(painter.brush())
        && painter.pen().style() == Qt::NoPen && painter.opacity() == 1.0
        && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

// The rows of `asked` composed from the coverage of shape's outline, whose
// first endRows rows it holds; rows below them are covered whole. False, and
// nothing drawn, for rows above the device.
bool RoundedEndPicture::compose(QPainter& painter, const QTransform& toDevice, const QRect& shape, const QRect& asked,
                                const QImage& covered, int endRows)
{
    const int scale = int(toDevice.m11());
    const int shapeTop = shape.top() * scale + int(toDevice.dy());
    const int firstRow = asked.top() * scale + int(toDevice.dy());
    const int rowCount = asked.height() * scale;
    if (firstRow < 0)
        return false;
    const int margin = kCoverageMargin * scale;
    const int coveredRows = endRows * scale;
    const Column& column = columnFor(painter, toDevice, firstRow, firstRow + rowCount - 1);
    const int width = shape.width() * scale;
    QImage& picture = scratchFor(width, rowCount);
    auto* pixels = reinterpret_cast<QRgb*>(picture.bits());
    const qsizetype pixelsPerLine = picture.bytesPerLine() / qsizetype(sizeof(QRgb));
    const auto* alphas = reinterpret_cast<const QRgb*>(covered.constBits());
    const qsizetype alphasPerLine = covered.bytesPerLine() / qsizetype(sizeof(QRgb));
    for (int row = 0; row < rowCount; ++row, pixels += pixelsPerLine) {
        const QRgb colour = column.colours[size_t(firstRow + row - column.firstRow)];
        const int shapeRow = firstRow + row - shapeTop;
        if (shapeRow >= coveredRows) {
            std::fill(pixels, pixels + width, colour);
            continue;
        }
        const QRgb* covers = alphas + (shapeRow + margin) * alphasPerLine + margin;
        for (int x = 0; x < width; ++x)
            pixels[x] = scaled(colour, uint(qAlpha(covers[x])));
    }
    painter.drawImage(QRectF(QPointF(shape.left(), asked.top()), QSizeF(qreal(width) / scale, qreal(rowCount) / scale)),
                      picture, QRectF(0, 0, width, rowCount));
    return true;
}

// One picture serves every end drawn, each composed in its top left corner
// and drawn at once: a picture made for each cost as much as composing it. A
// painter that keeps what it draws keeps its own copy (the next end's writing
// detaches the picture).
QImage& RoundedEndPicture::scratchFor(int width, int rows)
{
    static QImage scratch;
    if (scratch.width() < width || scratch.height() < rows)
        scratch = QImage(std::max(width, scratch.width()), std::max(rows, scratch.height()),
                         QImage::Format_ARGB32_Premultiplied);
    return scratch;
}

const RoundedEndPicture::Column& RoundedEndPicture::columnFor(const QPainter& painter, const QTransform& toDevice,
                                                              int firstRow, int lastRow)
{
    const QBrush& brush = painter.brush();
    for (const Column& column : mColumns) {
        // The brush last: comparing two gradients compares their stops.
        if (column.firstRow <= firstRow && column.firstRow + int(column.colours.size()) > lastRow
            && column.transform == toDevice && column.brushOrigin == painter.brushOrigin() && column.brush == brush)
            return column;
    }
    // The painter's whole widget height of rows, from its top row on, so that
    // later ends of the same bar find their rows here.
    const int scale = int(toDevice.m11());
    const int top = std::min(firstRow, std::max(0, int(toDevice.dy())));
    const int deviceRows = painter.device() ? painter.device()->height() * scale : 0;
    const int bottom = std::max(lastRow, int(toDevice.dy()) + deviceRows - 1);
    // Filled from device row 0 under the painter's own vertical mapping; the
    // brush's colours along a row are all one, so the column's place across
    // does not matter.
    QImage filled(1, bottom + 1, QImage::Format_ARGB32_Premultiplied);
    filled.fill(Qt::transparent);
    QPainter filler(&filled);
    filler.setTransform(QTransform(scale, 0, 0, scale, 0, toDevice.dy()));
    filler.setBrushOrigin(painter.brushOrigin());
    filler.fillRect(QRectF(0, -toDevice.dy() / scale, 1, qreal(bottom + 1) / scale), brush);
    filler.end();
    Column column { brush, painter.brushOrigin(), toDevice, top, {} };
    column.colours.reserve(size_t(bottom - top + 1));
    for (int row = top; row <= bottom; ++row)
        column.colours.push_back(reinterpret_cast<const QRgb*>(filled.constScanLine(row))[0]);
    if (mColumns.size() >= kMaxColumns)
        mColumns.erase(mColumns.begin());
    mColumns.push_back(std::move(column));
    return mColumns.back();
}
