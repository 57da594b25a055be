#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Builds a zip archive (stored, uncompressed) with any entry names, for
// archive fixtures that ordinary tools refuse to make ("../" entries).
class ZipWriter
{
public:
    void add(const QString& name, const QByteArray& data);
    QByteArray archive() const;
    bool write(const QString& path) const;

private:
    QList<QPair<QByteArray, QByteArray>> mEntries;
};
