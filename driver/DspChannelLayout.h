#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>

#include <array>
#include <cstdint>

// The device's DSP channels as built from DspPropertyHelper's six counts
// (properties 100 to 105): the channel table and the per-output channel maps.
// Nothing sends or reads them yet.
//
// Channels are taken group by group in the order of properties 102, 101, 104
// (direction 0: inputs, kinds 0, 1, 2) and 100, 103, 105 (direction 1:
// outputs, kinds 1, 0, 2). A channel's number runs on through the groups of
// its direction.
class DspChannelLayout
{
public:
    static constexpr std::uint32_t TableWord = 77;
    static constexpr std::uint32_t TableProperty = 301;
    static constexpr int HeadSize = 8;
    static constexpr int EntrySize = 8;

    using Counts = std::array<std::uint32_t, 6>;

    struct Channel
    {
        std::uint32_t direction = 0;
        std::uint8_t kind = 0;
        // Runs on through the groups of the direction.
        std::uint32_t number = 0;
        // Counts from 0 in the channel's group.
        std::uint32_t numberInGroup = 0;
        // The group's code in an output map: 5, 4 or 6 for the outputs of
        // properties 100, 103 and 105; the kind for inputs.
        std::uint8_t kindCode = 0;
    };

    struct Source
    {
        std::uint8_t kind = 0;
        std::uint32_t number = 0;
        bool operator==(const Source& other) const { return kind == other.kind && number == other.number; }
    };

    // One per output channel: every input channel by its number, and the
    // output's own code and number in its group.
    struct OutputMap
    {
        std::uint8_t kindCode = 0;
        std::uint32_t number = 0;
        QMap<std::uint32_t, Source> inputs;
        bool operator==(const OutputMap& other) const
        {
            return kindCode == other.kindCode && number == other.number && inputs == other.inputs;
        }
    };

    static QList<Channel> channels(const Counts& counts);
    // The words 77 and 301, then per channel: direction (32 bits), kind (8
    // bits), the channel number's low 8 bits and two zero bytes; little-endian.
    static QByteArray table(const Counts& counts);
    static QList<OutputMap> outputMaps(const Counts& counts);
};
