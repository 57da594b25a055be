#pragma once

#include <QRect>
#include <QString>

class QFontMetrics;

// Where QPainter::drawText puts a text's ink in a box: the lines' advance
// across, and from the first line's highest to the last line's lowest glyph
// down, placed by the alignment as Qt places the lines' box. A text fits its
// box when this lies inside it.
namespace TextInk {

QRect inBox(const QFontMetrics& metrics, const QString& text, const QRect& box, Qt::Alignment alignment, bool wrap);

// Empty when the text's ink lies inside the box (a pixel of rounding
// allowed), else what sticks out and by how much.
QString overflow(const QFontMetrics& metrics, const QString& text, const QRect& box, Qt::Alignment alignment,
    bool wrap);

} // namespace TextInk
