#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

// The one application font and the functions that fit a font size to the room
// a widget's own layout gives it. The functions never change the application
// font; they measure the copy they are given.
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
    GlobalFont() = default;

    QFont mFont;
};
