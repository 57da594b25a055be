#pragma once

#include "widgets/display/PictureCache.h"

#include <QIcon>
#include <QIconEngine>

// The icon of picture files, drawn from the sized pictures that every icon of
// the same files shares (PictureCache). A style sheet's "image: url(...)"
// makes a new icon each time a widget's sheet is parsed again; without the
// sharing each of them decoded the whole file anew and kept it. Pictures
// added otherwise, or files asked for at a size, are left to an ordinary
// icon, which then gets the whole pictures of the files as well.
class PictureIconEngine : public QIconEngine
{
public:
    explicit PictureIconEngine(const QString& fileName);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override;
    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;

private:
    PictureIconEngine(const PictureIconEngine& other) = default;
    void moveFilesToIcon();

    PictureCache::Source mFiles;
    QIcon mIcon;
};
