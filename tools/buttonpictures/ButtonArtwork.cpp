/*
 * Paints button groups and indicator icons into in-memory images; saving them is left to the
 * caller. picture() makes one transparent canvas and has drawButton() paint every button of the
 * set on it, taking place, label and font from the set and the fill from litColour(). Text is
 * drawn, so a QGuiApplication must exist before picture() or fontAvailable() is called.
 */
#include "ButtonArtwork.h"

#include "widgets/controls/PushButtonGroupPictureSet.h"

#include <QFontInfo>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

const QColor ButtonArtwork::kUnlitFill(60, 60, 60);

namespace {

const QColor kUnlitText(161, 161, 161);
const QColor kLitText(229, 229, 229);
// The polarity sign: a circle crossed by a rising stroke.
void drawPolarity(QPainter& painter, const QRectF& area, const QColor& colour)
{
    // Every measure is a fraction of the button height, so the sign scales with the picture: a
    // height of 100 gives a radius of 24 and a line width of 7.5.
    const qreal radius = area.height() * 0.24;
    const QPointF middle = area.center();
    QPen pen(colour, area.height() * 0.075);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(middle, radius, radius);
    // The stroke ends about 1.9 radii from the middle, so it sticks out of the circle on both
    // sides. y grows downwards, which makes (-reach, reach) the lower left end.
    const qreal reach = radius * 1.35;
    painter.drawLine(middle + QPointF(-reach, reach), middle + QPointF(reach, -reach));
}

void drawButton(QPainter& painter, const PushButtonGroupPictureSet& set, int index, const QSizeF& size, bool lit)
{
    const QRectF area = set.buttonArea(index, size);
    const QString& button = set.buttons.at(index);
    const qreal radius = area.height() * 0.22;
    painter.setPen(Qt::NoPen);
    painter.setBrush(lit ? ButtonArtwork::litColour(button) : ButtonArtwork::kUnlitFill);
    painter.drawRoundedRect(area, radius, radius);

    const QColor textColour = lit ? kLitText : kUnlitText;
    const QString text = set.label(index);
    // A button without label text gets the drawn sign instead, and the font is never asked for.
    if (text.isEmpty()) {
        drawPolarity(painter, area, textColour);
        return;
    }
    painter.setPen(textColour);
    painter.setFont(set.labelFont(index, size));
    painter.drawText(area, Qt::AlignCenter, text);
}

} // namespace

bool ButtonArtwork::fontAvailable()
{
    // Qt silently substitutes another family when the wanted one is absent. QFontInfo reports the
    // family really in use, so differing names reveal the substitution.
    const QFont font = PushButtonGroupPictureSet::labelFace(20);
    return QFontInfo(font).family() == font.family();
}

QColor ButtonArtwork::litColour(const QString& button)
{
    static const QHash<QString, QColor> colours {
        { "48V", QColor(234, 78, 80) },
        { "AUTO", QColor(129, 171, 84) },
        { "DUCKING", QColor(97, 173, 194) },
        { "EQ", QColor(214, 132, 44) },
        { "SOLO", QColor(217, 169, 61) },
        { "MUTE", QColor(149, 40, 37) },
        { "ANTI", QColor(104, 188, 212) },
        { "BYPASS", QColor(180, 110, 40) },
    };
    // Selector entries and effect types share the selection blue.
    return colours.value(button, QColor(0, 126, 168));
}

QImage ButtonArtwork::picture(const PushButtonGroupPictureSet& set, int mask)
{
    QImage image(set.designSize * kScale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Bit i of the mask lights button i: mask 5 lights buttons 0 and 2, mask 0 leaves all unlit.
    // The layout gets the scaled image size, not the design size.
    for (int i = 0; i < set.buttons.size(); ++i)
        drawButton(painter, set, i, image.size(), mask & (1 << i));
    return image;
}

QImage ButtonArtwork::indicator(bool lit)
{
    QImage image(20, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(lit ? QPen(QColor(120, 230, 140), 2) : QPen(QColor(90, 90, 90), 2));
    painter.setBrush(lit ? QColor(46, 196, 86) : QColor(18, 18, 18));
    // The 2 pixel pen straddles the outline, so pulling the rectangle in by 1 pixel keeps the
    // whole border inside the image.
    painter.drawRoundedRect(QRectF(image.rect()).adjusted(1, 1, -1, -1), 6, 6);
    return image;
}
