// Copies one face out of a font collection (.ttc) into a single-face font file,
// so that the application font database sees exactly one family.
//
//   quorvix_ttcextract <collection.ttc> <family name> <output file>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// One entry of a face's table directory. The offset counts from the start of the file, not of the
// face, which lets faces of a collection share tables.
struct TableRecord {
    uint32_t tag = 0;
    uint32_t checksum = 0;
    uint32_t offset = 0;
    uint32_t length = 0;
};

// Comparing the length with the space left, after checking the offset, avoids a sum that could
// wrap. With 100 bytes of data, offset 90 allows length 10 but not 11.
bool inRange(const Bytes& data, uint64_t offset, uint64_t length)
{
    return offset <= data.size() && length <= data.size() - offset;
}

// Font files are big-endian. Neither read function checks bounds, so the caller has to establish
// the range first.
uint16_t readU16(const Bytes& data, uint64_t offset)
{
    return static_cast<uint16_t>((data[offset] << 8) | data[offset + 1]);
}

uint32_t readU32(const Bytes& data, uint64_t offset)
{
    return (uint32_t(data[offset]) << 24) | (uint32_t(data[offset + 1]) << 16)
        | (uint32_t(data[offset + 2]) << 8) | uint32_t(data[offset + 3]);
}

void writeU16(Bytes& out, uint16_t value)
{
    out.push_back(static_cast<unsigned char>(value >> 8));
    out.push_back(static_cast<unsigned char>(value));
}

void writeU32(Bytes& out, uint32_t value)
{
    writeU16(out, static_cast<uint16_t>(value >> 16));
    writeU16(out, static_cast<uint16_t>(value));
}

void putU32(Bytes& out, uint64_t offset, uint32_t value)
{
    out[offset] = static_cast<unsigned char>(value >> 24);
    out[offset + 1] = static_cast<unsigned char>(value >> 16);
    out[offset + 2] = static_cast<unsigned char>(value >> 8);
    out[offset + 3] = static_cast<unsigned char>(value);
}

// Takes a literal of exactly four characters plus its terminating zero. The first character lands
// in the highest byte, so the result compares directly with readU32(): "ttcf" becomes 0x74746366.
constexpr uint32_t makeTag(const char (&tag)[5])
{
    return (uint32_t(uint8_t(tag[0])) << 24) | (uint32_t(uint8_t(tag[1])) << 16)
        | (uint32_t(uint8_t(tag[2])) << 8) | uint32_t(uint8_t(tag[3]));
}

// When this returns true, every record's data lies within the file, and hasFamily() and
// buildFont() read the tables on that promise. A single table out of range rejects the whole face.
bool readTables(const Bytes& data, uint32_t faceOffset, uint32_t& sfntVersion,
    std::vector<TableRecord>& tables)
{
    if (!inRange(data, faceOffset, 12))
        return false;
    sfntVersion = readU32(data, faceOffset);
    const uint16_t count = readU16(data, faceOffset + 4);
    if (!inRange(data, faceOffset + 12, uint64_t(count) * 16))
        return false;
    tables.clear();
    for (uint16_t i = 0; i < count; ++i) {
        // Entries of 16 bytes follow the 12 byte header: for a face at 100, the second entry
        // starts at 128.
        const uint64_t at = faceOffset + 12 + uint64_t(i) * 16;
        TableRecord record { readU32(data, at), readU32(data, at + 4), readU32(data, at + 8),
            readU32(data, at + 12) };
        if (!inRange(data, record.offset, record.length))
            return false;
        tables.push_back(record);
    }
    return true;
}

// True when one of the face's family names (name ids 1 and 16, Unicode or Windows
// platform, UTF-16BE) equals the ASCII text wanted.
bool hasFamily(const Bytes& data, const std::vector<TableRecord>& tables, const std::string& wanted)
{
    for (const TableRecord& table : tables) {
        if (table.tag != makeTag("name") || table.length < 6)
            continue;
        const uint16_t count = readU16(data, table.offset + 2);
        // Names are stored apart from their records. This is the start of that storage, and each
        // record's own offset is added to it.
        const uint64_t strings = table.offset + readU16(data, table.offset + 4);
        for (uint16_t i = 0; i < count; ++i) {
            const uint64_t at = table.offset + 6 + uint64_t(i) * 12;
            if (at + 12 > uint64_t(table.offset) + table.length)
                return false;
            const uint16_t platform = readU16(data, at);
            const uint16_t nameId = readU16(data, at + 6);
            const uint16_t length = readU16(data, at + 8);
            const uint64_t offset = strings + readU16(data, at + 10);
            if ((platform != 0 && platform != 3) || (nameId != 1 && nameId != 16))
                continue;
            // The length is in bytes, two per character, so "Noto Sans" is compared only with
            // names of 18 bytes. A name reaching beyond the file is skipped, and the search goes
            // on.
            if (length != wanted.size() * 2 || !inRange(data, offset, length))
                continue;
            bool same = true;
            // The match is exact, including case. The cast keeps a byte above 127 from turning
            // negative in the comparison.
            for (size_t c = 0; c < wanted.size() && same; ++c)
                same = readU16(data, offset + c * 2) == uint8_t(wanted[c]);
            if (same)
                return true;
        }
    }
    return false;
}

Bytes buildFont(const Bytes& data, uint32_t sfntVersion, const std::vector<TableRecord>& tables)
{
    const uint16_t count = static_cast<uint16_t>(tables.size());
    uint16_t power = 1;
    uint16_t selector = 0;
    // Finds the largest power of two not above the table count, from which the header's search
    // fields are derived. Ten tables give power 8 and selector 3, so the fields become 128, 3 and
    // 160 - 128 = 32.
    while (uint32_t(power) * 2 <= count) {
        power = static_cast<uint16_t>(power * 2);
        ++selector;
    }
    Bytes out;
    writeU32(out, sfntVersion);
    writeU16(out, count);
    writeU16(out, static_cast<uint16_t>(power * 16));
    writeU16(out, selector);
    writeU16(out, static_cast<uint16_t>(count * 16 - power * 16));
    const size_t directory = out.size();
    // The directory comes before the tables, but their new offsets are known only as they are
    // appended. Its space is reserved here and filled in by putU32() in the loop.
    out.resize(directory + tables.size() * 16);

    uint64_t headOffset = 0;
    for (size_t i = 0; i < tables.size(); ++i) {
        const TableRecord& table = tables[i];
        const uint64_t at = out.size();
        if (table.tag == makeTag("head"))
            headOffset = at;
        out.insert(out.end(), data.begin() + table.offset, data.begin() + table.offset + table.length);
        // Padding starts each table on a multiple of 4 and lets the final sum run over whole
        // words. The directory keeps the unpadded length: a 10 byte table takes up 12 bytes but is
        // listed as 10.
        while (out.size() % 4 != 0)
            out.push_back(0);
        const uint64_t record = directory + i * 16;
        putU32(out, record, table.tag);
        putU32(out, record + 4, table.checksum);
        putU32(out, record + 8, static_cast<uint32_t>(at));
        putU32(out, record + 12, table.length);
    }
    // The head table holds a checksum adjustment for the whole font, which moving the tables has
    // made stale. The field must be zero while summing; the value then stored brings the total to
    // 0xB1B0AFBA, with wrap-around intended. This has to be the last change to the bytes. Offset 0
    // is the font header, so it can stand for "no head table".
    if (headOffset != 0) {
        putU32(out, headOffset + 8, 0);
        uint32_t sum = 0;
        for (size_t i = 0; i + 3 < out.size(); i += 4)
            sum += readU32(out, i);
        putU32(out, headOffset + 8, 0xB1B0AFBAu - sum);
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: quorvix_ttcextract <collection.ttc> <family> <output>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened has its fail bit set without end of file and stops here. An
    // empty file gets through and is caught by the header check.
    if (!in.good() && !in.eof()) {
        std::cerr << "quorvix_ttcextract: cannot read " << argv[1] << "\n";
        return 1;
    }
    if (!inRange(data, 0, 12) || readU32(data, 0) != makeTag("ttcf")) {
        std::cerr << "quorvix_ttcextract: " << argv[1] << " is not a font collection\n";
        return 1;
    }
    // The face count is followed, from byte 12, by one 4 byte offset per face.
    const uint32_t faces = readU32(data, 8);
    if (!inRange(data, 12, uint64_t(faces) * 4)) {
        std::cerr << "quorvix_ttcextract: truncated collection header\n";
        return 1;
    }
    for (uint32_t face = 0; face < faces; ++face) {
        uint32_t sfntVersion = 0;
        std::vector<TableRecord> tables;
        // A damaged face is skipped, not fatal, so a later intact one can still match. The first
        // face with the wanted family is written and ends the search.
        if (!readTables(data, readU32(data, 12 + uint64_t(face) * 4), sfntVersion, tables))
            continue;
        if (!hasFamily(data, tables, argv[2]))
            continue;
        const Bytes font = buildFont(data, sfntVersion, tables);
        std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(font.data()), static_cast<std::streamsize>(font.size()));
        if (!out.good()) {
            std::cerr << "quorvix_ttcextract: cannot write " << argv[3] << "\n";
            std::remove(argv[3]);
            return 1;
        }
        return 0;
    }
    std::cerr << "quorvix_ttcextract: no face of family \"" << argv[2] << "\" in " << argv[1] << "\n";
    return 1;
}
