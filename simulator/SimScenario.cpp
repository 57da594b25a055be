/*
 * Turns a JSON scenario into a SimScenario, starting from the defaults and overwriting just the
 * fields whose keys are present. fromEnvironment finds and reads the file, fromJson parses it, and
 * the read helpers fill the nested parts through ObjectReader. They all share one error string:
 * empty means good so far, and once it holds a message the remaining reads change nothing. A
 * scenario is taken whole or not at all, so one bad key makes fromJson return nothing and
 * fromEnvironment fall back to the defaults with a warning.
 */
#include "simulator/SimScenario.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

bool isWholeNumber(const QJsonValue& value, double low, double high)
{
    const double number = value.toDouble();
    return value.isDouble() && number >= low && number <= high && std::floor(number) == number;
}

// Reads the keys of one JSON object into fields, refusing unknown keys and
// values of the wrong kind with a message that names the key.
class ObjectReader
{
public:
    // The error string belongs to the caller and must outlive the reader. It may already hold a
    // message, in which case the reader starts out failed.
    ObjectReader(const QJsonObject& object, const QString& where, QString* error)
        : mObject(object)
        , mWhere(where)
        , mError(error)
    {
    }

    // Reflects the shared string, so a failure in a nested reader or helper that was given the
    // same string also stops this one.
    bool ok() const { return mError->isEmpty(); }

    // The bounds must fit Number, because the conversion from double happens after the range check
    // and relies on it.
    template <typename Number>
    void number(const char* key, Number& field, double low, double high)
    {
        read(key, field, "is not a whole number in range",
            [=](const QJsonValue& value) { return isWholeNumber(value, low, high); },
            [](const QJsonValue& value) { return Number(value.toDouble()); });
    }

    // Leaves the field without a value when the key is absent, so a written 0 stays distinct from
    // nothing written. After a bad value the field holds 0, but the error makes the callers drop
    // the whole result.
    template <typename Number>
    void optionalNumber(const char* key, std::optional<Number>& field, double high)
    {
        Number number {};
        if (has(key)) {
            this->number(key, number, 0, high);
            field = number;
        }
    }

    void flag(const char* key, bool& field)
    {
        read(key, field, "is not true or false", [](const QJsonValue& value) { return value.isBool(); },
            [](const QJsonValue& value) { return value.toBool(); });
    }

    void text(const char* key, QString& field)
    {
        read(key, field, "is not a text", [](const QJsonValue& value) { return value.isString(); },
            [](const QJsonValue& value) { return value.toString(); });
    }

    void numberList(const char* key, QList<std::uint32_t>& field)
    {
        // An empty list is accepted. The isArray() test is what refuses other kinds, since
        // toArray() turns them into an empty list and all_of is true for that.
        auto isList = [](const QJsonValue& value) {
            const QJsonArray items = value.toArray();
            return value.isArray()
                && std::all_of(items.begin(), items.end(), [](const QJsonValue& item) {
                       return isWholeNumber(item, 0, 0xffffffffu);
                   });
        };
        read(key, field, "is not a list of whole numbers", isList, [](const QJsonValue& value) {
            QList<std::uint32_t> numbers;
            for (const QJsonValue& item : value.toArray())
                numbers.append(std::uint32_t(item.toDouble()));
            return numbers;
        });
    }

    // The common path of the typed readers: take the value, check it, then convert. The field is
    // written last, so an absent or refused value leaves its default in place.
    template <typename Field, typename Accept, typename Convert>
    void read(const char* key, Field& field, const char* complaint, Accept accept, Convert convert)
    {
        const QJsonValue value = take(key);
        // Undefined means the key is absent. A JSON null is not undefined, so it goes on to accept
        // and is refused there.
        if (value.isUndefined() || !ok())
            return;
        if (!accept(value))
            return fail(key, complaint);
        field = convert(value);
    }

    // Records the key as known even when it is absent; refuseUnknownKeys() relies on this record.
    QJsonValue take(const char* key)
    {
        mSeen.insert(QString::fromLatin1(key));
        return mObject.value(QLatin1String(key));
    }

    bool has(const char* key) const { return mObject.contains(QLatin1String(key)); }

    // Keeps the first message; later failures do not replace it.
    void fail(const char* key, const char* message)
    {
        if (ok())
            *mError = QStringLiteral("%1\"%2\" %3").arg(mWhere, QString::fromLatin1(key), QString::fromLatin1(message));
    }

    // Must come after all the reads of the object, since a key not yet taken would count as
    // unknown.
    void refuseUnknownKeys()
    {
        for (const QString& key : mObject.keys()) {
            if (!mSeen.contains(key) && ok())
                *mError = QStringLiteral("%1unknown key \"%2\"").arg(mWhere, key);
        }
    }

private:
    QJsonObject mObject;
    QString mWhere;
    QString* mError;
    QSet<QString> mSeen;
};

// Packs "major.minor" with the major number in the upper 16 bits: "5.13" becomes (5 << 16) | 13 =
// 0x0005000D. "5", "5.13.1" and "5." are refused, as are parts above 65535.
std::optional<std::uint32_t> parseVersion(const QString& text)
{
    const QStringList parts = text.split('.');
    bool majorOk = false;
    bool minorOk = false;
    if (parts.size() != 2)
        return std::nullopt;
    const uint major = parts[0].toUInt(&majorOk);
    const uint minor = parts[1].toUInt(&minorOk);
    if (!majorOk || !minorOk || major > 0xffff || minor > 0xffff)
        return std::nullopt;
    return (major << 16) | minor;
}

// The object under a key; nothing when the key is absent or (with an error)
// holds something else.
std::optional<QJsonObject> objectAt(const QJsonValue& value, const QString& name, QString* error)
{
    if (value.isUndefined())
        return std::nullopt;
    if (!value.isObject()) {
        *error = QStringLiteral("\"%1\" is not an object").arg(name);
        return std::nullopt;
    }
    return value.toObject();
}

void readParameters(const QJsonValue& value, QMap<std::uint16_t, std::int32_t>& parameters, QString* error)
{
    const std::optional<QJsonObject> object = objectAt(value, QStringLiteral("parameters"), error);
    if (!object)
        return;
    for (auto it = object->begin(); it != object->end(); ++it) {
        bool ok = false;
        // Base 0 follows the C prefixes, so "16" and "0x10" name the same identifier, and "010" is
        // octal 8. If two spellings meet, the one inserted later wins.
        const uint id = it.key().toUInt(&ok, 0);
        if (!ok || id == 0 || id > 0xffff || !isWholeNumber(it.value(), INT32_MIN, INT32_MAX)) {
            *error = QStringLiteral("parameter \"%1\" is not an identifier with a 32-bit value").arg(it.key());
            return;
        }
        parameters.insert(std::uint16_t(id), std::int32_t(it.value().toDouble()));
    }
}

void readDsp(const QJsonValue& value, SimScenario::Dsp& dsp, const QString& where, QString* error)
{
    const std::optional<QJsonObject> object = objectAt(value, where + QStringLiteral("dsp"), error);
    if (!object)
        return;
    ObjectReader reader(*object, where + QStringLiteral("dsp: "), error);
    reader.number("format", dsp.format, 0, 0xffffffffu);
    reader.number("second", dsp.second, 0, 0xffffffffu);
    // Read into a list first, because the target is a fixed array and the length has to be checked
    // before copying.
    QList<std::uint32_t> counts;
    reader.numberList("counts", counts);
    // Without the has() test an absent key would look like a list of the wrong length; absent
    // counts keep their defaults.
    if (reader.ok() && reader.has("counts")) {
        if (counts.size() != int(dsp.counts.size()))
            reader.fail("counts", "does not hold six numbers");
        // The ok() condition keeps a list of the wrong length from being copied, which could run
        // past the end of the array.
        for (int i = 0; i < counts.size() && reader.ok(); ++i)
            dsp.counts[size_t(i)] = counts[i];
    }
    reader.refuseUnknownKeys();
}

// Builds one device from the member defaults, so an empty object gives a standard one. The index,
// counted from 0, goes into the messages, as in: device 0: "battery" is not a whole number in
// range.
std::optional<SimScenario::Device> readDevice(const QJsonValue& value, int index, QString* error)
{
    const QString where = QStringLiteral("device %1: ").arg(index);
    if (!value.isObject()) {
        *error = where + QStringLiteral("is not an object");
        return std::nullopt;
    }
    SimScenario::Device device;
    ObjectReader reader(value.toObject(), where, error);
    reader.text("name", device.name);
    reader.flag("nameUnterminated", device.nameUnterminated);
    reader.flag("present", device.present);
    reader.flag("openFails", device.openFails);
    reader.number("vendorId", device.vendorId, 0, 0xffff);
    reader.number("productId", device.productId, 0, 0xffff);
    reader.numberList("sampleRates", device.sampleRates);
    reader.number("sampleRate", device.sampleRate, 0, 0xffffffffu);
    reader.optionalNumber("sampleRateCount", device.sampleRateCount, 0xffffffffu);
    reader.numberList("bufferSizes", device.bufferSizes);
    reader.number("bufferSize", device.bufferSize, 0, 0xffffffffu);
    reader.optionalNumber("bufferSizeCount", device.bufferSizeCount, 0xffffffffu);
    reader.flag("safeMode", device.safeMode);
    reader.number("asioWord", device.asioWord, 0, 0xffffffffu);
    reader.number("mode", device.mode, 1, 3);
    reader.text("firmwareVersion", device.firmwareVersion);
    reader.number("hardwareVersion", device.hardwareVersion, 0, 9999);
    reader.number("battery", device.battery, 0, 100);
    reader.flag("charging", device.charging);
    // The helpers can assign the error string directly, without the first-message rule of fail(),
    // so they are called only while no error is set.
    if (reader.ok())
        readDsp(reader.take("dsp"), device.dsp, where, error);
    if (reader.ok())
        readParameters(reader.take("parameters"), device.parameters, error);
    reader.refuseUnknownKeys();
    if (!reader.ok())
        return std::nullopt;
    return device;
}

void readFailures(const QJsonValue& value, QHash<QString, std::uint32_t>& failures, QString* error)
{
    const std::optional<QJsonObject> object = objectAt(value, QStringLiteral("failures"), error);
    if (!object)
        return;
    for (auto it = object->begin(); it != object->end(); ++it) {
        // true stands for GeneralFailure and false is the same as leaving the call out. A number
        // is stored as the status itself: 3992977409 is 0xEE000001, the same as true. 0 is
        // refused.
        if (it.value().isBool()) {
            if (it.value().toBool())
                failures.insert(it.key(), SimScenario::GeneralFailure);
        } else if (isWholeNumber(it.value(), 1, 0xffffffffu)) {
            failures.insert(it.key(), std::uint32_t(it.value().toDouble()));
        } else {
            *error = QStringLiteral("failure \"%1\" is neither true nor a nonzero status").arg(it.key());
            return;
        }
    }
}

void readDfu(const QJsonValue& value, SimScenario::Dfu& dfu, QString* error)
{
    const std::optional<QJsonObject> object = objectAt(value, QStringLiteral("dfu"), error);
    if (!object)
        return;
    ObjectReader reader(*object, QStringLiteral("dfu: "), error);
    // At least one step is required, while 0 is valid for the two keys below, where it means
    // never.
    reader.number("steps", dfu.steps, 1, 1e6);
    reader.number("failAtStep", dfu.failAtStep, 0, 1e6);
    reader.number("stallAtStep", dfu.stallAtStep, 0, 1e6);
    reader.flag("reportTotalZero", dfu.reportTotalZero);
    reader.number("imageSize", dfu.imageSize, 0, 0xffffffffu);
    reader.refuseUnknownKeys();
}

} // namespace

// The base that fromJson() overwrites: the built-in API version, one default device and an unplug
// file in the system's temporary directory.
SimScenario SimScenario::defaults()
{
    SimScenario scenario;
    scenario.apiVersion = compiledApiVersion();
    scenario.devices = { Device() };
    scenario.unplugFile = QDir::tempPath() + QStringLiteral("/quorvix-r74sim-unplugged");
    return scenario;
}

SimScenario SimScenario::fromEnvironment()
{
    // An unset or empty variable gives the defaults silently; an unreadable or refused file gives
    // them with a warning.
    const QString path = qEnvironmentVariable(FileVariable);
    if (path.isEmpty())
        return defaults();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "SimScenario::fromEnvironment //cannot read" << path << "- using the defaults";
        return defaults();
    }
    QString error;
    const std::optional<SimScenario> scenario = fromJson(file.readAll(), &error);
    if (!scenario) {
        qWarning().noquote() << "SimScenario::fromEnvironment //" << path << ":" << error << "- using the defaults";
        return defaults();
    }
    return *scenario;
}

std::optional<SimScenario> SimScenario::fromJson(const QByteArray& json, QString* error)
{
    // The error pointer must not be null. Clearing matters because an old message would make the
    // readers below treat the scenario as failed from the start.
    error->clear();
    SimScenario scenario = defaults();
    // A blank file counts as a scenario without keys, not as a parse error.
    if (json.trimmed().isEmpty())
        return scenario;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // Covers both broken JSON, which leaves a null document, and valid JSON of another kind such
    // as a list; parseError tells which message fits.
    if (!document.isObject()) {
        *error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                             : QStringLiteral("the scenario is not an object");
        return std::nullopt;
    }
    ObjectReader reader(document.object(), QString(), error);
    QString version;
    reader.text("apiVersion", version);
    if (reader.ok() && !version.isEmpty()) {
        const std::optional<std::uint32_t> parsed = parseVersion(version);
        if (!parsed)
            reader.fail("apiVersion", "is not major.minor");
        // The 0 is never returned, since fail() has set the error by then. An empty version text
        // skips this block and keeps the built-in version.
        scenario.apiVersion = parsed.value_or(0);
    }
    const QJsonValue devices = reader.take("devices");
    if (reader.ok() && !devices.isUndefined()) {
        if (!devices.isArray())
            reader.fail("devices", "is not a list");
        // A given list replaces the default device instead of adding to it, so an empty list means
        // no devices at all.
        scenario.devices.clear();
        const QJsonArray list = devices.toArray();
        for (int i = 0; i < list.size() && reader.ok(); ++i) {
            if (const std::optional<Device> device = readDevice(list[i], i, error))
                scenario.devices.append(*device);
        }
    }
    if (reader.ok())
        readDfu(reader.take("dfu"), scenario.dfu, error);
    if (reader.ok())
        readFailures(reader.take("failures"), scenario.failures, error);
    reader.flag("answerAuth", scenario.answerAuth);
    reader.flag("answerHeartBeat", scenario.answerHeartBeat);
    // The two intervals must be at least 1 ms, while a restart may take 0 ms.
    reader.number("levelIntervalMs", scenario.levelIntervalMs, 1, 60000);
    reader.number("batteryIntervalMs", scenario.batteryIntervalMs, 1, 3600000);
    reader.number("rebootMs", scenario.rebootMs, 0, 60000);
    reader.text("unplugFile", scenario.unplugFile);
    reader.refuseUnknownKeys();
    if (!reader.ok())
        return std::nullopt;
    return scenario;
}
