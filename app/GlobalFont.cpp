#include "app/GlobalFont.h"

#include <QDebug>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QResource>

#include <algorithm>
#include <array>
#include <functional>

namespace {

enum class SizeUnit { Pixel, Point };
enum class Length { LineHeight, TextWidth };

// A text's widths, or a font's line heights, by size.
struct MeasureKey
{
    QFont font;
    QString text;
    SizeUnit unit;
    Length length;
    bool operator==(const MeasureKey& other) const
    {
        return unit == other.unit && length == other.length && text == other.text && font == other.font;
    }
    friend size_t qHash(const MeasureKey& key, size_t seed = 0)
    {
        return qHashMulti(seed, key.font, key.text, int(key.unit), int(key.length));
    }
};

using Measures = std::array<int, GlobalFont::kMaximumSize - GlobalFont::kMinimumSize + 1>;
constexpr qsizetype kRememberedMeasures = 4096;

// Each length is measured once per size: a layout asks for the same texts in
// ever new boxes while a window is resized. GUI thread only, as the fits.
QHash<MeasureKey, Measures>& rememberedMeasures()
{
    static QHash<MeasureKey, Measures> measures;
    return measures;
}

int measure(const MeasureKey& key, int size)
{
    QFont font = key.font;
    if (key.unit == SizeUnit::Pixel)
        font.setPixelSize(size);
    else
        font.setPointSize(size);
    const QFontMetrics metrics(font);
    return key.length == Length::LineHeight ? metrics.height() : metrics.horizontalAdvance(key.text);
}

int measured(const MeasureKey& key, int size)
{
    if (size < GlobalFont::kMinimumSize || size > GlobalFont::kMaximumSize)
        return measure(key, size);
    QHash<MeasureKey, Measures>& measures = rememberedMeasures();
    auto found = measures.find(key);
    if (found == measures.end()) {
        if (measures.size() >= kRememberedMeasures)
            measures.clear();
        Measures unknown;
        unknown.fill(-1);
        found = measures.insert(key, unknown);
    }
    int& length = (*found)[std::size_t(size - GlobalFont::kMinimumSize)];
    if (length < 0)
        length = measure(key, size);
    return length;
}

int lineHeight(const QFont& font, SizeUnit unit, int size)
{
    return measured({ font, QString(), unit, Length::LineHeight }, size);
}

int textWidth(const QFont& font, SizeUnit unit, const QString& text, int size)
{
    return measured({ font, text, unit, Length::TextWidth }, size);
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
    const int guess = guessedMisfit(width, textWidth(font, unit, text, GlobalFont::kMaximumSize));
    return firstMisfit([&](int size) { return width >= textWidth(font, unit, text, size); }, guess);
}

int rectSearch(const QFont& font, SizeUnit unit, const QString& text, const QRect& rect)
{
    const int guess = std::min(guessedMisfit(rect.width(), textWidth(font, unit, text, GlobalFont::kMaximumSize)),
        guessedMisfit(rect.height(), lineHeight(font, unit, GlobalFont::kMaximumSize)));
    return firstMisfit([&](int size) {
        return rect.width() >= textWidth(font, unit, text, size) && rect.height() >= lineHeight(font, unit, size);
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
    rememberedMeasures().clear();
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
        [&] { return textWidth(font, SizeUnit::Point, text, heightSearch(font, SizeUnit::Point, height)); });
}

bool GlobalFont::isTextFitWidth(const QFont& font, const QString& text, int width) const
{
    return QFontMetrics(font).horizontalAdvance(text) <= width;
}
