/*
 * Expands the six counts into one ordered channel list and derives both the byte table and the
 * output maps from it, so that the two agree on numbering.
 */
#include "driver/DspChannelLayout.h"

#include <QtEndian>

namespace {

struct Group
{
    int countIndex; // property 100 + countIndex
    // Also indexes the running numbers in channels(), so it must be 0 or 1.
    std::uint32_t direction;
    std::uint8_t kind;
    std::uint8_t kindCode;
};

// In table order.
constexpr Group kGroups[] = {
    { 2, 0, 0, 0 },
    { 1, 0, 1, 1 },
    { 4, 0, 2, 2 },
    { 0, 1, 1, 5 },
    { 3, 1, 0, 4 },
    { 5, 1, 2, 6 },
};

void appendWord(QByteArray& bytes, std::uint32_t word)
{
    char little[4];
    // Fixes the byte order whatever the host's: 301 becomes the bytes 2D 01 00 00.
    qToLittleEndian(word, little);
    bytes.append(little, 4);
}

} // namespace

QList<DspChannelLayout::Channel> DspChannelLayout::channels(const Counts& counts)
{
    QList<Channel> all;
    std::uint32_t next[2] = { 0, 0 };
    for (const Group& group : kGroups) {
        // With counts[2] = 2 and counts[1] = 1, the first group's inputs get numbers 0 and 1; the
        // second group's input gets number 2 but index 0.
        for (std::uint32_t index = 0; index < counts[group.countIndex]; ++index)
            all.append({ group.direction, group.kind, next[group.direction]++, index, group.kindCode });
    }
    return all;
}

QByteArray DspChannelLayout::table(const Counts& counts)
{
    const QList<Channel> all = channels(counts);
    QByteArray bytes;
    // Three channels take 8 + 3 * 8 = 32 bytes.
    bytes.reserve(HeadSize + EntrySize * all.size());
    appendWord(bytes, TableWord);
    appendWord(bytes, TableProperty);
    for (const Channel& channel : all) {
        appendWord(bytes, channel.direction);
        bytes.append(char(channel.kind));
        bytes.append(char(channel.number & 0xFF));
        bytes.append(2, '\0');
    }
    return bytes;
}

QList<DspChannelLayout::OutputMap> DspChannelLayout::outputMaps(const Counts& counts)
{
    const QList<Channel> all = channels(counts);
    // Collected in full before the second pass, since each output's map carries all the inputs.
    QMap<std::uint32_t, Source> inputs;
    for (const Channel& channel : all) {
        if (channel.direction == 0)
            inputs.insert(channel.number, { channel.kind, channel.numberInGroup });
    }
    QList<OutputMap> maps;
    for (const Channel& channel : all) {
        if (channel.direction == 1)
            maps.append({ channel.kindCode, channel.numberInGroup, inputs });
    }
    return maps;
}
