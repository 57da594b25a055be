#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

// The words of the R74's enumerated parameters with their codes: one table
// each, read one way to send a word and the other to show a report.
class R74Words
{
public:
    using List = QList<QPair<QString, int>>;

    // "Mic1" 1, "Mic35" 2, "MicHP" 3.
    static const List& microphones();
    // The microphone a new group stores and an unknown word or code shows:
    // the first of microphones().
    static QString defaultMicrophone();
    // "Bypass" 0, "NC1" 15, "NC2" 30, "NC3" 45.
    static const List& noiseReductionTypes();
    // "Bypass" 1, "STUDIO" 2, "LIVE" 3, "HALL" 4.
    static const List& reverbTypes();
    // "Dim" 0, "Normal" 1, "Bright" 2.
    static const List& brightness();
    // "Charge" 1, "Discharge" 2, "Disabled" 3.
    static const List& usbCCharging();
    // "Mobile mode" 1, "Live streaming mode" 2, "Pro audio mode" 3.
    static const List& firmwareModes();

    // The code of a word; none for a word the table does not hold.
    static std::optional<int> codeOf(const List& words, const QString& word);
    // The first word of a code; none for a code the table does not hold.
    static std::optional<QString> wordOf(const List& words, int code);
    // The words of a table in its order.
    static QStringList wordsOf(const List& words);
};
