#pragma once

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>

// One equaliser band as the band column reports it: filter type, gain,
// frequency, Q and on/off, with the bits of the fields that the user edit
// being reported changed. Passed by value between the band editor, the
// response panel and the equaliser windows.
struct EqWidgetItemData
{
    enum ChangeBit : quint8 {
        TypeChanged = 0x01,
        GainChanged = 0x02,
        FreqChanged = 0x04,
        QChanged = 0x08,
        SwitchChanged = 0x10,
    };

    int index = 0;       // band number, counted from 1
    QString type = "0";  // position in the filter type list, "0" to "4"
    float gain = 0.0f;   // dB
    float freq = 1000.0f; // Hz
    float q = 0.7f;
    bool enabled = true;
    quint8 changeMask = 0;

    // index and changeMask take no part: two records of the same band
    // settings are equal whatever band or edit they come from.
    bool operator==(const EqWidgetItemData& other) const;
    bool operator!=(const EqWidgetItemData& other) const { return !(*this == other); }

    // (attribute word, value text) of the fields whose bits are in mask, in
    // the order Type, Gain, Freq, Q, Switch: the band attributes the device
    // takes.
    QList<QPair<QString, QString>> attributes(quint8 mask) const;
    static constexpr quint8 kAllFields = 0x1F;

    // Registers the type under the name "EqWidgetItemData"; safe to call
    // more than once.
    static void registerMetaType();
};

Q_DECLARE_METATYPE(EqWidgetItemData)
