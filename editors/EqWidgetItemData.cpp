/*
 * Turns a band record into the attribute words and value texts that are sent out, driven by one
 * table that ties each change bit to its word and formatter. Comparison covers the same five
 * fields and leaves out the bookkeeping ones.
 */
#include "editors/EqWidgetItemData.h"

#include <array>

namespace {

QString numberText(float value)
{
    // Six significant digits hide the float's rounding error: 0.707f gives "0.707", 22000 gives
    // "22000".
    return QString::number(double(value), 'g', 6);
}

struct Field
{
    quint8 bit;
    const char* attribute;
    QString (*text)(const EqWidgetItemData&);
};

// Row order is the output order of attributes(); a new field also needs its bit in kAllFields.
const std::array<Field, 5> kFields { {
    { EqWidgetItemData::TypeChanged, "Type", [](const EqWidgetItemData& d) { return d.type; } },
    { EqWidgetItemData::GainChanged, "Gain", [](const EqWidgetItemData& d) { return numberText(d.gain); } },
    { EqWidgetItemData::FreqChanged, "Freq", [](const EqWidgetItemData& d) { return numberText(d.freq); } },
    { EqWidgetItemData::QChanged, "Q", [](const EqWidgetItemData& d) { return numberText(d.q); } },
    { EqWidgetItemData::SwitchChanged, "Switch", [](const EqWidgetItemData& d) { return QString::number(int(d.enabled)); } },
} };

} // namespace

bool EqWidgetItemData::operator==(const EqWidgetItemData& other) const
{
    return type == other.type && gain == other.gain && freq == other.freq && q == other.q
        && enabled == other.enabled;
}

QList<QPair<QString, QString>> EqWidgetItemData::attributes(quint8 mask) const
{
    QList<QPair<QString, QString>> result;
    for (const Field& field : kFields) {
        if (mask & field.bit)
            result.append({ QString::fromLatin1(field.attribute), field.text(*this) });
    }
    return result;
}

void EqWidgetItemData::registerMetaType()
{
    qRegisterMetaType<EqWidgetItemData>("EqWidgetItemData");
}
