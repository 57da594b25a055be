#pragma once

#include <QFont>
#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

// The one application font and the functions that fit a font size to the room
// a widget's own layout gives it. The functions never change the application
// font; they measure the copy they are given, and remember each fit by font,
// text and room. GUI thread only.
class GlobalFont
{
public:
    static constexpr int kMinimumSize = 5;
    static constexpr int kMaximumSize = 60;

    static GlobalFont& instance();

    bool load(const QStringList& paths);
    QFont getFont() const;
    QString getLongerText(const QString& first, const QString& second) const;

    int getSuitablePixelSize(QFont font, int height) const;
    int getSuitablePointSize(QFont font, int height) const;
    int getSuitablePointSizeByWidth(QFont font, const QString& text, int width) const;
    int getSuitablePixelSizeInRect(QFont font, const QString& text, const QRect& rect) const;
    int getSuitablePointSizeInRect(QFont font, const QString& text, const QRect& rect) const;
    int getTextWidthByHeight(QFont font, const QString& text, int height) const;
    bool isTextFitWidth(const QFont& font, const QString& text, int width) const;

private:
    enum class Search { PixelHeight, PointHeight, PointWidth, PixelRect, PointRect, WidthByHeight };
    struct FitKey
    {
        QFont font;
        QString text;
        Search search;
        int width;
        int height;
        bool operator==(const FitKey& other) const
        {
            return search == other.search && width == other.width && height == other.height && text == other.text
                && font == other.font;
        }
        friend size_t qHash(const FitKey& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.font, key.text, int(key.search), key.width, key.height);
        }
    };

    static constexpr qsizetype kRememberedFits = 4096;

    GlobalFont() = default;
    int remembered(const FitKey& key, const std::function<int()>& search) const;

    QFont mFont;
    mutable QHash<FitKey, int> mFits;
};
