/*
 * Draws the parts of a rotary knob from the geometry, colours and angles passed in, with sizes
 * derived from the knob's width or the pen so that the look scales. Two angle systems meet here:
 * pointers take the knob's scale, 0 to 270 clockwise from the lower left, while arcs and wedges
 * take Qt's degrees, counterclockwise from three o'clock. Pen, brush and font settings can stay
 * behind on the caller's painter; only the pointer helper restores them.
 */
#include "widgets/controls/DialPainter.h"

#include "app/GlobalFont.h"
#include "widgets/display/PictureCache.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include <algorithm>

namespace {

// Qt's arc and pie calls count in sixteenths of a degree: 90 becomes 1440, and anything below a
// sixteenth is cut off.
int sixteenths(float degrees)
{
    return int(degrees * 16.0f);
}

// A rounded bar about `centre`, upright before it is turned to the value.
void paintPointer(QPainter& painter, const QPointF& centre, float scaleAngle, const QRectF& bar,
                  const QColor& color, int outline)
{
    painter.save();
    painter.translate(centre);
    // The bars lie at negative y, above the centre, so 135 on the scale needs no turn and 0 turns
    // the bar 135 degrees back to the lower left.
    painter.rotate(scaleAngle - 135.0f);
    painter.setPen(QPen(color, outline));
    painter.setBrush(color);
    painter.drawRoundedRect(bar, bar.width() / 4.0, bar.width() / 4.0);
    painter.restore();
}

qreal devicePixelRatio()
{
    // Falls back to 1 while no application object exists.
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

// The image at the knob's size in device pixels, kept in the pixmap cache so
// that a repaint neither decodes nor rescales it. The whole decoded file (the
// rings are drawn large) is not kept with it: a pixmap loaded by its path
// would stay in the pixmap cache too.
QPixmap scaledImage(const QString& path, int side)
{
    const qreal ratio = devicePixelRatio();
    const int pixels = int(side * ratio);
    // The key holds device pixels only, so a side of 100 at ratio 1 and one of 50 at ratio 2 share
    // an entry. That is why the ratio is set after the lookup, on each call.
    const QString key = QStringLiteral("DialPainter:%1:%2").arg(path).arg(pixels);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = PictureCache::instance().picture(path);
        if (!pixmap.isNull() && pixels > 0)
            pixmap = pixmap.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPixmapCache::insert(key, pixmap);
    }
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

void DialPainter::paintDisc(QPainter& painter, const QRect& widget, const QRect& knob, int pen,
                            const QColor& background, const QColor& border)
{
    painter.fillRect(widget, background);
    painter.setPen(QPen(border, pen));
    painter.setBrush(background);
    painter.drawEllipse(knob);
}

void DialPainter::paintDiscPointer(QPainter& painter, const QRect& knob, float scaleAngle,
                                   const QColor& color)
{
    const int w = knob.width();
    const int b = int(0.08 * w);
    // For a knob 100 wide, b is 8 and c is 34: the bar is about 2 wide, begins 42 above the centre
    // and is 12.24 long, ending well clear of the text.
    const double c = 0.5 * w - 2 * b;
    const double d = 0.06 * c;
    paintPointer(painter, QRectF(knob).center(), scaleAngle, QRectF(-d / 2, -0.42 * w, d, 0.36 * c),
                 color, int(0.4 * b));
}

void DialPainter::paintDiscText(QPainter& painter, const QRect& knob, QFont font,
                                const QColor& color, const QString& text)
{
    const int w = knob.width();
    const QRect rect(knob.left() + w / 4, knob.top() + w / 4, w / 2, w / 2);
    // Measuring a fixed text keeps the size steady while the value changes. A fitting size of 10
    // becomes 7, but 6 would become 3 and gets 2 back, giving 5.
    int size = GlobalFont::instance().getSuitablePointSizeByWidth(font, "-88", w / 2) - 3;
    if (size < 4)
        size += 2;
    paintText(painter, rect, font, size, color, text);
}

void DialPainter::paintTrackAndFace(QPainter& painter, const QRect& knob, int pen,
                                    const QColor& track, const QColor& outline)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(track, int(0.9 * pen), Qt::SolidLine, Qt::FlatCap));
    // Runs from the lower right counterclockwise over the top to the lower left, the whole scale;
    // flat caps keep its ends from reaching past it.
    painter.drawArc(knob, sixteenths(-45.0f), sixteenths(270.0f));
    // With a pen of 6 the track is 5 wide and the face lies 9 further in, which leaves a gap
    // between them.
    const int inset = int(1.5 * pen);
    painter.setPen(QPen(outline, int(0.6 * pen)));
    painter.setBrush(track);
    painter.drawEllipse(knob.adjusted(inset, inset, -inset, -inset));
}

void DialPainter::paintRingPointer(QPainter& painter, const QRect& knob, int pen, float scaleAngle,
                                   const QColor& color)
{
    const int w = knob.width();
    const double l = 0.5 * w - 2 * pen;
    const double m = 0.05 * l;
    // The bar begins at the edge of the face, 1.5 pens inside the knob: with a width of 88 and a
    // pen of 6 that is 35 above the centre.
    paintPointer(painter, QRectF(knob).center(), scaleAngle,
                 QRectF(-m / 2, 1.5 * pen - 0.5 * w, m, 0.23 * l), color, int(0.4 * pen));
}

void DialPainter::paintRingText(QPainter& painter, const QRect& knob, QFont font,
                                const QColor& color, const QString& text)
{
    const int width = int(0.6 * knob.width());
    const int height = int(0.3 * knob.width());
    const QRect rect(knob.left() + (knob.width() - width) / 2,
                     knob.top() + (knob.height() - height) / 2, width, height);
    paintFittedText(painter, rect, font, "+88", color, text);
}

void DialPainter::paintArc(QPainter& painter, const QRect& knob, int width, const QColor& color,
                           float start, float span)
{
    // At the start of the scale the span is 0 and nothing is coloured.
    if (sixteenths(span) == 0)
        return;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(knob, sixteenths(start), sixteenths(span));
}

void DialPainter::paintImage(QPainter& painter, const QRect& knob, const QString& path)
{
    painter.drawPixmap(knob, scaledImage(path, knob.width()));
}

// Shows only the value's slice of a ring image: the image goes onto a transparent square, a pie is
// drawn into a mask of the same size, and DestinationIn keeps the image where the pie is opaque.
void DialPainter::paintImageWedge(QPainter& painter, const QRect& knob, const QString& path,
                                  float start, float span)
{
    const QPixmap image = scaledImage(path, knob.width());
    const qreal ratio = image.devicePixelRatio();
    const int side = std::min(image.width(), image.height());
    // A null image has a side of 0, and a QPainter cannot draw on a pixmap of that size.
    if (side <= 0)
        return;

    QPixmap wedge(side, side);
    // Wedge and mask carry the image's ratio so that all three line up in logical units; at ratio
    // 2, 100 pixels span 50 units, the size the pie is given below.
    wedge.setDevicePixelRatio(ratio);
    // A new pixmap's pixels are undefined until it is filled, and so are those of the mask.
    wedge.fill(Qt::transparent);
    QPainter wedgePainter(&wedge);
    wedgePainter.drawPixmap(0, 0, image);

    QImage mask(side, side, QImage::Format_ARGB32_Premultiplied);
    mask.setDevicePixelRatio(ratio);
    mask.fill(Qt::transparent);
    {
        // The block ends this painter before the mask is read.
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.setPen(Qt::NoPen);
        maskPainter.setBrush(Qt::white);
        const int logical = int(side / ratio);
        maskPainter.drawPie(QRect(0, 0, logical, logical), sixteenths(start), sixteenths(span));
    }
    wedgePainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    wedgePainter.drawImage(0, 0, mask);
    wedgePainter.end();
    painter.drawPixmap(knob, wedge);
}

void DialPainter::paintImagePointer(QPainter& painter, const QRect& knob, float scaleAngle,
                                    const QColor& color)
{
    const int w = knob.width();
    const int inset = w / 8;
    const QRect inner = knob.adjusted(inset, inset, -inset, -inset);
    const int e = int(0.08 * w);
    const double f = 0.5 * w - 2 * e;
    const double thickness = 0.03 * f;
    // The inset leaves the centre where it was and only shortens the reach: a knob 80 wide has an
    // inner width of 60, so the bar begins 27.6 above the centre.
    paintPointer(painter, QRectF(inner).center(), scaleAngle,
                 QRectF(-thickness / 2, -0.46 * inner.width(), thickness, 0.23 * f), color,
                 int(0.4 * e));
}

QRect DialPainter::imageTextRect(const QRect& knob, double widthFactor)
{
    const int w = knob.width();
    const int width = int(widthFactor * w);
    const int height = int(0.3 * w);
    // The factor 0.48 instead of a half sets the text slightly above the middle: for a width of
    // 100 its top is at 33, not 35.
    return QRect(knob.x() + (w - width) / 2, int(knob.y() + (w - height) * 0.48), width, height);
}

void DialPainter::paintFittedText(QPainter& painter, const QRect& rect, QFont font,
                                  const QString& sizeText, const QColor& color, const QString& text)
{
    // The size is fitted to sizeText, not to the text drawn, so the digits do not grow and shrink
    // as the value changes.
    paintText(painter, rect, font,
              GlobalFont::instance().getSuitablePointSizeInRect(font, sizeText, rect), color, text);
}

void DialPainter::paintText(QPainter& painter, const QRect& rect, QFont font, int pointSize,
                            const QColor& color, const QString& text)
{
    // QFont refuses a point size of 0 or less, which the subtraction in paintDiscText can produce.
    font.setPointSize(std::max(1, pointSize));
    painter.setFont(font);
    painter.setPen(color);
    // A text wider than the one it was sized by runs past the rectangle instead of being cut.
    painter.drawText(rect, Qt::AlignCenter | Qt::TextDontClip, text);
}
