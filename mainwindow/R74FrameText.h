#pragma once

#include <QList>
#include <QString>

#include <optional>

// The texts the main window makes of the R74's parameter reports: the words
// of the enumerations, the version texts, and the equaliser band triples.
class R74FrameText
{
public:
    // 2 "Mic35", 3 "MicHP", anything else "Mic1".
    static QString microphoneType(int value);
    // 15 "NC1", 30 "NC2", 45 "NC3", anything else "Bypass".
    static QString noiseReductionType(int value);
    // 2 "STUDIO", 3 "LIVE", 4 "HALL", anything else "Bypass".
    static QString reverbType(int value);

    // 123 gives "1.23", 7 "0.07".
    static QString hardwareVersion(int value);
    // The five parts as two lower-case hexadecimal digits each, joined by ".".
    static QString firmwareVersion(const QList<int>& parts);
    // The version text without its dots, read in base 16; none when that is
    // not a number (a letter beyond "f", a sign, empty, too long).
    static std::optional<quint64> versionNumber(const QString& version);
    // Whether the device should be offered the available firmware: both texts
    // read as numbers and the available one is greater.
    static bool isNewerVersion(const QString& available, const QString& current);
    // Whether a device of that firmware version is offered the available one:
    // checked when asked to check for updates or when the version is below
    // the required one, offered when the available version is newer.
    static bool offersFirmware(const QString& version, const QString& required, const QString& available,
        bool autoCheck);

    // A band report of an equaliser: band number, field and value text, and
    // whether it is the left side (items 1 to 5) or the right (6 to 10).
    struct EqualizerItem {
        QString band;
        QString field;
        QString value;
        bool left = true;
    };
    // Items outside 1 to 10 give none; channels outside 1 to 10 give an empty
    // band text.
    static std::optional<EqualizerItem> equalizerItem(int channel, int item, int value);
};
