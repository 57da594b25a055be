#include "widgets/display/RoundedBarPicture.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A page's bars come in a handful of looks of a few hundred kilobytes each;
// a window resized many times leaves looks nobody draws.
constexpr std::size_t kBudgetBytes = 16 * 1024 * 1024;

std::size_t& heldBytes()
{
    static std::size_t bytes = 0;
    return bytes;
}

bool isWhole(qreal value)
{
    return value == std::floor(value);
}

// A premultiplied colour weighed by a coverage, as the raster engine weighs
// a brush's colour by a pixel's coverage before blending it.
QRgb weigh(QRgb colour, uint coverage)
{
    uint redBlue = (colour & 0xff00ff) * coverage;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    uint alphaGreen = ((colour >> 8) & 0xff00ff) * coverage;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return alphaGreen | redBlue;
}

} // namespace

bool RoundedBarPicture::Look::operator==(const Look& other) const
{
    return shape == other.shape && radius == other.radius && pixelRatio == other.pixelRatio
        && deviceY == other.deviceY && brush == other.brush;
}

// Scales other than powers of two would map a pixel's centre through a
// rounded inverse, where a gradient could pick another colour than in place.
int RoundedBarPicture::pixelRatioOf(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || painter.opacity() != 1.0
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return 0;
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxScale || transform.m11() != transform.m22() || !isWhole(transform.dx())
        || !isWhole(transform.dy()))
        return 0;
    for (int ratio : { 1, 2, 4 }) {
        if (transform.m11() == ratio)
            return ratio;
    }
    return 0;
}

bool RoundedBarPicture::fitsTheDevice(const Look& look)
{
    return look.deviceY + look.shape.top() * look.pixelRatio >= 0;
}

RoundedBarPicture& RoundedBarPicture::of(const Look& look)
{
    // The most recently drawn last.
    static std::vector<std::unique_ptr<RoundedBarPicture>> pictures;
    const auto found = std::find_if(pictures.rbegin(), pictures.rend(),
                                    [&look](const std::unique_ptr<RoundedBarPicture>& picture) { return picture->mLook == look; });
    if (found == pictures.rend())
        pictures.emplace_back(new RoundedBarPicture(look));
    else
        std::rotate(found.base() - 1, found.base(), pictures.end());
    while (heldBytes() > kBudgetBytes && pictures.size() > 1)
        pictures.erase(pictures.begin());
    return *pictures.back();
}

std::size_t RoundedBarPicture::bytesHeld()
{
    return heldBytes();
}

RoundedBarPicture::RoundedBarPicture(const Look& look)
    : mLook(look)
    , mColours(rowColours())
    , mWhole(weighed(coverage(look.shape), 0))
    , mEnds(size_t(std::max(0, look.shape.height())))
    , mBytes(size_t(mWhole.sizeInBytes()) + mColours.size() * sizeof(QRgb))
{
    heldBytes() += mBytes;
}

RoundedBarPicture::~RoundedBarPicture()
{
    heldBytes() -= mBytes;
}

// Rows further than this below a shape's top are not touched by its top corners.
int RoundedBarPicture::room() const
{
    return int(std::ceil(mLook.radius)) + 2;
}

// The column lies at the device rows of the look's shape, with the painter's
// origin where it is in place: the same rows and the same start give the
// gradient's colours of the outline drawn in place.
std::vector<QRgb> RoundedBarPicture::rowColours() const
{
    const int ratio = mLook.pixelRatio;
    const QRect& shape = mLook.shape;
    const int firstRow = mLook.deviceY + shape.top() * ratio;
    QImage column(1, firstRow + shape.height() * ratio, QImage::Format_ARGB32_Premultiplied);
    column.fill(Qt::transparent);
    {
        QPainter painter(&column);
        painter.setWorldTransform(QTransform(ratio, 0, 0, ratio, -shape.left() * ratio, mLook.deviceY));
        painter.fillRect(QRect(shape.left(), shape.top(), 1, shape.height()), mLook.brush);
    }
    std::vector<QRgb> colours(size_t(shape.height() * ratio));
    for (size_t row = 0; row < colours.size(); ++row)
        colours[row] = column.pixel(0, firstRow + int(row));
    return colours;
}

// Drawn whole: the raster engine cuts an outline reaching far beyond its
// device into a polygon, which covers other parts of the pixels on its curves.
QImage RoundedBarPicture::coverage(const QRect& shape) const
{
    const int ratio = mLook.pixelRatio;
    QImage image(shape.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.scale(ratio, ratio);
    painter.translate(-shape.left(), -shape.top());
    painter.drawRoundedRect(shape, mLook.radius, mLook.radius);
    return image;
}

QImage RoundedBarPicture::weighed(const QImage& coverage, int firstRow) const
{
    QImage image(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb colour = mColours.at(size_t(firstRow + y));
        const auto* weights = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            pixels[x] = weigh(colour, uint(qAlpha(weights[x])));
    }
    return image;
}

// The raster engine covers the pixels of a corner a little differently by
// the height of the shape, so each top has its ends drawn with its shape. A
// shape shorter than two corners' room is its top end whole.
const RoundedBarPicture::Ends& RoundedBarPicture::endsOf(const QRect& shape)
{
    Ends& ends = mEnds.at(size_t(shape.top() - mLook.shape.top()));
    if (ends.top.isNull()) {
        const int ratio = mLook.pixelRatio;
        const QImage whole = weighed(coverage(shape), (shape.top() - mLook.shape.top()) * ratio);
        const int rows = shape.height() < 2 * room() + 1 ? shape.height() : room();
        ends.top = whole.copy(0, 0, whole.width(), rows * ratio);
        if (rows < shape.height())
            ends.bottom = whole.copy(0, whole.height() - rows * ratio, whole.width(), rows * ratio);
        const auto bytes = size_t(ends.top.sizeInBytes() + ends.bottom.sizeInBytes());
        mBytes += bytes;
        heldBytes() += bytes;
    }
    return ends;
}

void RoundedBarPicture::draw(QPainter& painter, const QRect& shape, const QRect& asked)
{
    const QRect& whole = mLook.shape;
    if (shape.left() != whole.left() || shape.right() != whole.right() || shape.bottom() != whole.bottom()
        || shape.top() < whole.top()) {
        painter.drawRoundedRect(shape, mLook.radius, mLook.radius);
        return;
    }
    QRect part = asked & shape;
    if (part.isEmpty())
        return;
    if (shape.top() == whole.top()) {
        copy(painter, mWhole, whole.topLeft(), part);
        return;
    }
    const Ends& ends = endsOf(shape);
    const int ratio = mLook.pixelRatio;
    const QRect top(shape.topLeft(), QSize(shape.width(), ends.top.height() / ratio));
    const QRect bottom(shape.left(), shape.bottom() + 1 - ends.bottom.height() / ratio, shape.width(),
                       ends.bottom.height() / ratio);
    const QRect middle(shape.left(), top.bottom() + 1, shape.width(), bottom.top() - top.bottom() - 1);
    copy(painter, ends.top, top.topLeft(), part & top);
    copy(painter, mWhole, whole.topLeft(), part & middle);
    copy(painter, ends.bottom, bottom.topLeft(), part & bottom);
}

void RoundedBarPicture::copy(QPainter& painter, const QImage& image, const QPoint& imageAt, const QRect& part) const
{
    if (part.isEmpty())
        return;
    const int ratio = mLook.pixelRatio;
    const QRect source((part.topLeft() - imageAt) * ratio, part.size() * ratio);
    if (ratio == 1) {
        painter.drawImage(part.topLeft(), image, source);
        return;
    }
    // Device pixels one to one: the image is copied, not scaled.
    const QTransform world = painter.worldTransform();
    painter.setWorldTransform(QTransform::fromScale(1.0 / ratio, 1.0 / ratio), true);
    painter.drawImage(part.topLeft() * ratio, image, source);
    painter.setWorldTransform(world);
}
