/*
 * Builds each word table once, on its first use, and hands it out by reference; the lookups walk
 * whichever table they are given from its start. A code is not a list position: "NC2" stands at
 * index 2 but has code 30.
 */
#include "device/R74Words.h"

const R74Words::List& R74Words::microphones()
{
    static const List words { { "Mic1", 1 }, { "Mic35", 2 }, { "MicHP", 3 } };
    return words;
}

QString R74Words::defaultMicrophone()
{
    // Needs at least one row in the microphone table, whose order decides the default.
    return microphones().first().first;
}

const R74Words::List& R74Words::noiseReductionTypes()
{
    static const List words { { "Bypass", 0 }, { "NC1", 15 }, { "NC2", 30 }, { "NC3", 45 } };
    return words;
}

const R74Words::List& R74Words::reverbTypes()
{
    static const List words { { "Bypass", 1 }, { "STUDIO", 2 }, { "LIVE", 3 }, { "HALL", 4 } };
    return words;
}

const R74Words::List& R74Words::brightness()
{
    static const List words { { "Dim", 0 }, { "Normal", 1 }, { "Bright", 2 } };
    return words;
}

const R74Words::List& R74Words::usbCCharging()
{
    static const List words { { "Charge", 1 }, { "Discharge", 2 }, { "Disabled", 3 } };
    return words;
}

const R74Words::List& R74Words::firmwareModes()
{
    static const List words { { "Mobile mode", 1 }, { "Live streaming mode", 2 }, { "Pro audio mode", 3 } };
    return words;
}

std::optional<int> R74Words::codeOf(const List& words, const QString& word)
{
    for (const auto& [text, code] : words) {
        // The match is exact and case-sensitive, so "live" finds nothing in reverbTypes().
        if (text == word)
            return code;
    }
    return std::nullopt;
}

std::optional<QString> R74Words::wordOf(const List& words, int code)
{
    for (const auto& [text, value] : words) {
        // A code has meaning only within its table: 1 is "Mic1" among the microphones but "Normal"
        // in brightness().
        if (value == code)
            return text;
    }
    return std::nullopt;
}

QStringList R74Words::wordsOf(const List& words)
{
    QStringList texts;
    for (const auto& word : words)
        texts.append(word.first);
    return texts;
}
