#pragma once

#include <QImage>
#include <QList>
#include <QString>

// Writes a Windows icon file whose entries are PNG images (one per size).
class IcoWriter
{
public:
    static bool write(const QString& path, const QList<QImage>& images);
};
