/*
 * Works out from font metrics, without painting, where text would fall in a box and whether it
 * leaves it. The text is first reduced to a width, a line count and its outer lines; alignment
 * then places the block, and the tight bounds of the outer lines give the top and bottom of the
 * ink. Unused room above or below the letters therefore does not count as overflow.
 */
#include "support/TextInk.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

namespace {

constexpr int kRounding = 1;

struct Lines
{
    int width = 0;
    int count = 1;
    QString first;
    QString last;
};

Lines unwrapped(const QFontMetrics& metrics, const QString& text)
{
    // Splitting gives at least one line even for empty text, so first() and last() are valid.
    const QStringList lines = text.split(u'\n');
    Lines result;
    for (const QString& line : lines)
        result.width = std::max(result.width, metrics.horizontalAdvance(line));
    result.count = int(lines.size());
    result.first = lines.first();
    result.last = lines.last();
    return result;
}

Lines wrapped(const QFontMetrics& metrics, const QString& text, int width)
{
    // The height is practically unlimited, so only the width makes lines break.
    const QRect bounds = metrics.boundingRect(QRect(0, 0, std::max(width, 1), 1 << 20), Qt::TextWordWrap, text);
    Lines result;
    result.width = bounds.width();
    // Gets the line count back from the height, rounded by half a line: with height 16 and spacing
    // 18, bounds of 52 give 1 + (36 + 9) / 18 = 3.
    result.count = std::max(1, 1 + (bounds.height() - metrics.height() + metrics.lineSpacing() / 2)
                                      / std::max(metrics.lineSpacing(), 1));
    // Where the lines break is not known here, so the whole text stands in for both outer lines.
    result.first = text;
    result.last = text;
    return result;
}

int alignedLeft(const QRect& box, int width, Qt::Alignment alignment)
{
    // right() is the last pixel inside, hence the 1: 30 wide in a box from 0 to 99 starts at 70.
    if (alignment & Qt::AlignRight)
        return box.right() + 1 - width;
    if (alignment & Qt::AlignHCenter)
        return box.left() + (box.width() - width) / 2;
    return box.left();
}

int alignedTop(const QRect& box, int height, Qt::Alignment alignment)
{
    if (alignment & Qt::AlignBottom)
        return box.bottom() + 1 - height;
    if (alignment & Qt::AlignVCenter)
        return box.top() + (box.height() - height) / 2;
    return box.top();
}

} // namespace

QRect TextInk::inBox(
    const QFontMetrics& metrics, const QString& text, const QRect& box, Qt::Alignment alignment, bool wrap)
{
    const Lines lines = wrap ? wrapped(metrics, text, box.width()) : unwrapped(metrics, text);
    const int blockHeight = metrics.height() + (lines.count - 1) * metrics.lineSpacing();
    const int blockTop = alignedTop(box, blockHeight, alignment);
    const int firstBaseline = blockTop + metrics.ascent();
    const int lastBaseline = firstBaseline + (lines.count - 1) * metrics.lineSpacing();
    // The tight bounds are relative to the baseline, so ink above it has a negative top.
    const int inkTop = firstBaseline + metrics.tightBoundingRect(lines.first).top();
    const int inkBottom = lastBaseline + metrics.tightBoundingRect(lines.last).bottom();
    return QRect(QPoint(alignedLeft(box, lines.width, alignment), inkTop),
        QPoint(alignedLeft(box, lines.width, alignment) + lines.width - 1, inkBottom));
}

QString TextInk::overflow(
    const QFontMetrics& metrics, const QString& text, const QRect& box, Qt::Alignment alignment, bool wrap)
{
    const QRect ink = inBox(metrics, text, box, alignment, wrap);
    // Positive is the number of pixels past the worse edge; negative means room to spare.
    const int across = std::max(box.left() - ink.left(), ink.right() - box.right());
    const int down = std::max(box.top() - ink.top(), ink.bottom() - box.bottom());
    if (across <= kRounding && down <= kRounding)
        return QString();
    return QStringLiteral("\"%1\" needs %2x%3 at %4,%5, has %6x%7 at %8,%9")
        .arg(QString(text).replace(u'\n', u' '))
        .arg(ink.width())
        .arg(ink.height())
        .arg(ink.x())
        .arg(ink.y())
        .arg(box.width())
        .arg(box.height())
        .arg(box.x())
        .arg(box.y());
}
