#include "app/GlobalFont.h"

#include <QDebug>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QResource>

#include <algorithm>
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

// The first size from 5 upwards that does not fit, 61 when every size up to
// 60 fits, for a fit that holds up to some size and not above it. The search
// starts at a guess and walks from there, so a good guess costs two
// measurements.
int firstMisfit(const std::function<bool(int)>& fits, int guess)
{
    int size = std::clamp(guess, GlobalFont::kMinimumSize, GlobalFont::kMaximumSize + 1);
    if (size <= GlobalFont::kMaximumSize && fits(size)) {
        ++size;
        while (size <= GlobalFont::kMaximumSize && fits(size))
            ++size;
        return size;
    }
    while (size > GlobalFont::kMinimumSize && !fits(size - 1))
        --size;
    return size;
}

// Text metrics grow in proportion to the size, so one measurement at the
// largest size predicts where a length stops fitting.
int guessedMisfit(int length, int lengthAtMaximum)
{
    if (lengthAtMaximum <= 0)
        return GlobalFont::kMaximumSize + 1;
    return int(qint64(length) * GlobalFont::kMaximumSize / lengthAtMaximum) + 1;
}

// A font of the resource tree is registered from the resource's own bytes
// rather than a copy read from it, so that only the pages of a face that text
// is drawn from become resident. Other paths, and compressed resources, are
// read as files.
int addApplicationFont(const QString& path)
{
    const QResource resource(path);
    if (path.startsWith(':') && resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
        && resource.data() && resource.size() > 0) {
        const auto* data = reinterpret_cast<const char*>(resource.data());
        return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(data, resource.size()));
    }
    return QFontDatabase::addApplicationFont(path);
}

int heightSearch(const QFont& font, SizeUnit unit, int height)
{
    const int guess = guessedMisfit(height, lineHeight(font, unit, GlobalFont::kMaximumSize));
    return firstMisfit([&](int size) { return height >= lineHeight(font, unit, size); }, guess);
}

int widthSearch(const QFont& font, SizeUnit unit, const QString& text, int width)
{
    const int guess = guessedMisfit(width, textWidth(font, unit, GlobalFont::kMaximumSize, text));
    return firstMisfit([&](int size) { return width >= textWidth(font, unit, size, text); }, guess);
}

int rectSearch(const QFont& font, SizeUnit unit, const QString& text, const QRect& rect)
{
    const int guess = std::min(guessedMisfit(rect.width(), textWidth(font, unit, GlobalFont::kMaximumSize, text)),
        guessedMisfit(rect.height(), lineHeight(font, unit, GlobalFont::kMaximumSize)));
    return firstMisfit([&](int size) {
        return rect.width() >= textWidth(font, unit, size, text) && rect.height() >= lineHeight(font, unit, size);
    }, guess) - 1;
}

} // namespace

GlobalFont& GlobalFont::instance()
{
    static GlobalFont font;
    return font;
}

bool GlobalFont::load(const QStringList& paths)
{
    // New faces can change how a family is measured.
    mFits.clear();
    int firstId = -1;
    for (const QString& path : paths) {
        const int id = addApplicationFont(path);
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

int GlobalFont::remembered(const FitKey& key, const std::function<int()>& search) const
{
    const auto found = mFits.constFind(key);
    if (found != mFits.constEnd())
        return *found;
    // Fits are asked for each box a layout gives, so the table is bounded.
    if (mFits.size() >= kRememberedFits)
        mFits.clear();
    const int result = search();
    mFits.insert(key, result);
    return result;
}

int GlobalFont::getSuitablePixelSize(QFont font, int height) const
{
    return remembered({ font, QString(), Search::PixelHeight, 0, height },
        [&] { return heightSearch(font, SizeUnit::Pixel, height) - 1; });
}

int GlobalFont::getSuitablePointSize(QFont font, int height) const
{
    return remembered({ font, QString(), Search::PointHeight, 0, height },
        [&] { return heightSearch(font, SizeUnit::Point, height) - 1; });
}

int GlobalFont::getSuitablePointSizeByWidth(QFont font, const QString& text, int width) const
{
    return remembered({ font, text, Search::PointWidth, width, 0 },
        [&] { return widthSearch(font, SizeUnit::Point, text, width) - 1; });
}

int GlobalFont::getSuitablePixelSizeInRect(QFont font, const QString& text, const QRect& rect) const
{
    return remembered({ font, text, Search::PixelRect, rect.width(), rect.height() },
        [&] { return rectSearch(font, SizeUnit::Pixel, text, rect); });
}

int GlobalFont::getSuitablePointSizeInRect(QFont font, const QString& text, const QRect& rect) const
{
    return remembered({ font, text, Search::PointRect, rect.width(), rect.height() },
        [&] { return rectSearch(font, SizeUnit::Point, text, rect); });
}

int GlobalFont::getTextWidthByHeight(QFont font, const QString& text, int height) const
{
    return remembered({ font, text, Search::WidthByHeight, 0, height },
        [&] { return textWidth(font, SizeUnit::Point, heightSearch(font, SizeUnit::Point, height), text); });
}

bool GlobalFont::isTextFitWidth(const QFont& font, const QString& text, int width) const
{
    return QFontMetrics(font).horizontalAdvance(text) <= width;
}
