/*
 * Packs images into one icon file: a header, a directory with one entry per image, then the PNG
 * data in the same order. All images are encoded first, because the directory precedes the data
 * and has to state each size and offset. An image that cannot be encoded ends the call before the
 * target is touched.
 */
#include "IcoWriter.h"

#include <QBuffer>
#include <QSaveFile>
#include <QtEndian>

namespace {

void appendLe16(QByteArray& out, quint16 value)
{
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

void appendLe32(QByteArray& out, quint32 value)
{
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

} // namespace

bool IcoWriter::write(const QString& path, const QList<QImage>& images)
{
    QList<QByteArray> pngs;
    for (const QImage& image : images) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            return false;
        pngs.append(png);
    }

    QByteArray out;
    appendLe16(out, 0); // reserved
    appendLe16(out, 1); // icon
    appendLe16(out, quint16(images.size()));
    // Data begins after the 6 byte header and 16 bytes per entry: at byte 38 for two images.
    quint32 offset = quint32(6 + 16 * images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const QImage& image = images.at(i);
        // One byte cannot hold 256, so the format stores it as 0.
        out.append(char(image.width() >= 256 ? 0 : image.width()));
        out.append(char(image.height() >= 256 ? 0 : image.height()));
        out.append(char(0)); // palette
        out.append(char(0)); // reserved
        appendLe16(out, 1);  // planes
        appendLe16(out, 32); // bits per pixel
        appendLe32(out, quint32(pngs.at(i).size()));
        appendLe32(out, offset);
        offset += quint32(pngs.at(i).size());
    }
    for (const QByteArray& png : pngs)
        out.append(png);

    // QSaveFile replaces the target only on commit(), so a failed write leaves an existing file as
    // it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size())
        return false;
    return file.commit();
}
