#include "app/GlobalFont.h"

#include <QDebug>
#include <QFontDatabase>
#include <QFontMetrics>

#include <functional>

namespace {

enum class SizeUnit { Pixel, Point };

void setSize(QFont& font, SizeUnit unit, int size)
{
    if (unit == SizeUnit::Pixel)
        font.setPixelSize(size);
    else
        font.setPointSize(size);
}

int lineHeight(QFont font, SizeUnit unit, int size)
{
    setSize(font, unit, size);
    return QFontMetrics(font).height();
}

int textWidth(QFont font, SizeUnit unit, int size, const QString& text)
{
    setSize(font, unit, size);
    return QFontMetrics(font).horizontalAdvance(text);
}

// The first size from 5 upwards that does not fit, tested up to 60 at most;
// 61 when every size up to 60 fits.
int firstMisfit(const std::function<bool(int)>& fits)
{
    int size = GlobalFont::kMinimumSize;
    while (size <= GlobalFont::kMaximumSize && fits(size))
        ++size;
    return size;
}

int heightSearch(const QFont& font, SizeUnit unit, int height)
{
    return firstMisfit([&](int size) { return height >= lineHeight(font, unit, size); });
}

int rectSearch(const QFont& font, SizeUnit unit, const QString& text, const QRect& rect)
{
    int size = GlobalFont::kMinimumSize;
    if (rect.width() < textWidth(font, unit, size, text))
        return size - 1;
    while (true) {
        if (rect.height() < lineHeight(font, unit, size))
            break;
        ++size;
        if (size > GlobalFont::kMaximumSize)
            break;
        if (rect.width() < textWidth(font, unit, size, text))
            break;
    }
    return size - 1;
}

} // namespace

GlobalFont& GlobalFont::instance()
{
    static GlobalFont font;
    return font;
}

bool GlobalFont::load(const QStringList& paths)
{
    int firstId = -1;
    for (const QString& path : paths) {
        const int id = QFontDatabase::addApplicationFont(path);
        if (id == -1) {
            qWarning() << "GlobalFont::load // failed to add file[" << path << "]";
            continue;
        }
        if (firstId == -1)
            firstId = id;
    }
    if (firstId != -1) {
        const QStringList families = QFontDatabase::applicationFontFamilies(firstId);
        if (!families.isEmpty()) {
            mFont.setFamily(families.first());
            mFont.setWeight(QFont::Bold);
            mFont.setPixelSize(16);
            return true;
        }
    }
    qWarning() << "GlobalFont::load // failed to load font";
    return false;
}

QFont GlobalFont::getFont() const
{
    return mFont;
}

QString GlobalFont::getLongerText(const QString& first, const QString& second) const
{
    QFont font = mFont;
    font.setPointSize(kMinimumSize);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(first) > metrics.horizontalAdvance(second) ? first : second;
}

int GlobalFont::getSuitablePixelSize(QFont font, int height) const
{
    return heightSearch(font, SizeUnit::Pixel, height) - 1;
}

int GlobalFont::getSuitablePointSize(QFont font, int height) const
{
    return heightSearch(font, SizeUnit::Point, height) - 1;
}

int GlobalFont::getSuitablePointSizeByWidth(QFont font, const QString& text, int width) const
{
    return firstMisfit([&](int size) {
        return width >= textWidth(font, SizeUnit::Point, size, text);
    }) - 1;
}

int GlobalFont::getSuitablePixelSizeInRect(QFont font, const QString& text, const QRect& rect) const
{
    return rectSearch(font, SizeUnit::Pixel, text, rect);
}

int GlobalFont::getSuitablePointSizeInRect(QFont font, const QString& text, const QRect& rect) const
{
    return rectSearch(font, SizeUnit::Point, text, rect);
}

int GlobalFont::getTextWidthByHeight(QFont font, const QString& text, int height) const
{
    return textWidth(font, SizeUnit::Point, heightSearch(font, SizeUnit::Point, height), text);
}

bool GlobalFont::isTextFitWidth(const QFont& font, const QString& text, int width) const
{
    return QFontMetrics(font).horizontalAdvance(text) <= width;
}
