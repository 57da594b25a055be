/*
 * Collects named entries in memory and lays them out as a zip archive: the entries with their data
 * first, then the central directory, then the end record. Both header kinds share one helper for
 * the fields they have in common. Names go in unchanged, which is what allows "../" entries.
 */
#include "support/ZipWriter.h"

#include <QFile>
#include <QtEndian>

namespace {

quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : data) {
        crc ^= quint8(byte);
        // The subtraction gives all ones when the lowest bit is set and zero otherwise, so the
        // polynomial is applied without a branch. Empty data leaves the start value, whose
        // complement is 0.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void put16(QByteArray& out, quint16 value)
{
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 2);
}

void put32(QByteArray& out, quint32 value)
{
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 4);
}

void putCommonHeader(QByteArray& out, const QByteArray& name, const QByteArray& data)
{
    put16(out, 20);     // version needed
    put16(out, 0x0800); // names in UTF-8
    put16(out, 0);      // stored
    put16(out, 0);      // time
    put16(out, 0x21);   // date (1980-01-01)
    put32(out, crc32(data));
    // Stored data has the same compressed and uncompressed size, hence the value twice.
    put32(out, quint32(data.size()));
    put32(out, quint32(data.size()));
    put16(out, quint16(name.size()));
    put16(out, 0); // extra
}

} // namespace

void ZipWriter::add(const QString& name, const QByteArray& data)
{
    mEntries.append({ name.toUtf8(), data });
}

QByteArray ZipWriter::archive() const
{
    QByteArray out;
    QByteArray directory;
    for (const auto& [name, data] : mEntries) {
        // Taken before the header is written, as the directory must point at the entry's
        // signature. A header has 30 bytes: after a first entry with a 5-byte name and 3 bytes of
        // data, the second offset is 38.
        const quint32 offset = quint32(out.size());
        put32(out, 0x04034b50);
        putCommonHeader(out, name, data);
        out += name + data;

        put32(directory, 0x02014b50);
        put16(directory, 0x031e); // made by Unix
        putCommonHeader(directory, name, data);
        put16(directory, 0); // comment
        put16(directory, 0); // disk
        put16(directory, 0); // internal attributes
        // The upper half holds the Unix mode, here a regular file with rw-r--r--.
        put32(directory, quint32(0100644) << 16);
        put32(directory, offset);
        directory += name;
    }
    const quint32 directoryOffset = quint32(out.size());
    out += directory;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint16(mEntries.size()));
    put16(out, quint16(mEntries.size()));
    put32(out, quint32(directory.size()));
    put32(out, directoryOffset);
    put16(out, 0);
    return out;
}

bool ZipWriter::write(const QString& path) const
{
    QFile file(path);
    const QByteArray data = archive();
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}
