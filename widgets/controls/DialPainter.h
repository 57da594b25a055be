#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

// The drawing of the rotary knobs' three looks, piece by piece. Angles follow
// Qt's convention (0 degrees at three o'clock, counter-clockwise positive),
// except `scaleAngle`, the value's place on the knob's scale (0 to 270 degrees
// clockwise from the lower left).
class DialPainter
{
public:
    static constexpr const char* kBackgroundRing = ":/Icon/EllipseBackground.png";
    static constexpr const char* kValueRing = ":/Icon/Ellipse.png";
    static constexpr const char* kDisabledValueRing = ":/Icon/EllipseBackgroundDisabled.png";

    // Painted disc: the widget filled with the background colour and a disc
    // with a border of width `pen`.
    static void paintDisc(QPainter& painter, const QRect& widget, const QRect& knob, int pen,
                          const QColor& background, const QColor& border);
    static void paintDiscPointer(QPainter& painter, const QRect& knob, float scaleAngle,
                                 const QColor& color);
    // The value text in the middle half of the disc, sized for "-88".
    static void paintDiscText(QPainter& painter, const QRect& knob, QFont font,
                              const QColor& color, const QString& text);

    // Painted ring: the 270-degree track and the face inside it.
    static void paintTrackAndFace(QPainter& painter, const QRect& knob, int pen,
                                  const QColor& track, const QColor& outline);
    static void paintRingPointer(QPainter& painter, const QRect& knob, int pen, float scaleAngle,
                                 const QColor& color);
    // The value text centred in the ring, sized for "+88".
    static void paintRingText(QPainter& painter, const QRect& knob, QFont font,
                              const QColor& color, const QString& text);

    // An arc of the value, `width` wide, over the knob rectangle.
    static void paintArc(QPainter& painter, const QRect& knob, int width, const QColor& color,
                         float start, float span);

    // Ring images: a whole image, or only the wedge from `start` over `span`.
    static void paintImage(QPainter& painter, const QRect& knob, const QString& path);
    static void paintImageWedge(QPainter& painter, const QRect& knob, const QString& path,
                                float start, float span);
    static void paintImagePointer(QPainter& painter, const QRect& knob, float scaleAngle,
                                  const QColor& color);
    // The text rectangle of the ring-image knobs: widthFactor of the knob
    // wide, three tenths high, centred horizontally, a little above the middle.
    static QRect imageTextRect(const QRect& knob, double widthFactor);
    // Text centred in rect at the point size that fits sizeText into it.
    static void paintFittedText(QPainter& painter, const QRect& rect, QFont font,
                                const QString& sizeText, const QColor& color, const QString& text);
    static void paintText(QPainter& painter, const QRect& rect, QFont font, int pointSize,
                          const QColor& color, const QString& text);
};
