#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// What the simulated R74 is set up to be: the devices on the bus, what the
// driver reports of them, how the device answers on HID, the DFU script and
// the driver calls that fail. Read from a small JSON file named by the
// environment variable QUORVIX_R74SIM_SCENARIO; every key is optional and
// defaults to one R74 in Live streaming mode:
//
// {
//   "apiVersion": "5.13",
//   "devices": [ { "name": "R74", "mode": 2, "sampleRates": [44100, 48000],
//                  "sampleRate": 48000, "bufferSizes": [64, 128, 256],
//                  "bufferSize": 128, "safeMode": false } ],
//   "dfu": { "steps": 100, "failAtStep": 0, "stallAtStep": 0 },
//   "failures": { "SetSampleRate": 3992977409 },
//   "unplugFile": "/tmp/quorvix-r74sim-unplugged"
// }
class SimScenario
{
public:
    static constexpr char FileVariable[] = "QUORVIX_R74SIM_SCENARIO";
    static constexpr std::uint32_t GeneralFailure = 0xEE000001;

    struct Dsp {
        std::uint32_t format = 2;
        std::uint32_t second = 0;
        // Properties 100 to 105.
        std::array<std::uint32_t, 6> counts { 2, 10, 8, 2, 2, 2 };
    };

    struct Device {
        QString name = QStringLiteral("R74");
        // The product name fills the properties record to its end, without a 0.
        bool nameUnterminated = false;
        bool present = true;
        // The driver lists the device but cannot open it.
        bool openFails = false;
        // USB identifiers the HID face answers to (the R74's); 0 answers to any.
        std::uint16_t vendorId = 0x3F7A;
        std::uint16_t productId = 0x0074;
        QList<std::uint32_t> sampleRates { 44100, 48000, 88200, 96000, 176400, 192000 };
        std::uint32_t sampleRate = 48000;
        // Counts the driver reports in place of the true ones.
        std::optional<std::uint32_t> sampleRateCount;
        QList<std::uint32_t> bufferSizes { 32, 64, 128, 256, 512, 1024, 2048 };
        std::uint32_t bufferSize = 256;
        std::optional<std::uint32_t> bufferSizeCount;
        bool safeMode = false;
        std::uint32_t asioWord = 0x5A;
        // Operating mode the device answers "Auth" with: 1 Mobile, 2 Live streaming, 3 Pro audio.
        int mode = 2;
        QString firmwareVersion = QStringLiteral("74.02.33.36.22");
        int hardwareVersion = 105;
        int battery = 80;
        bool charging = false;
        Dsp dsp;
        // Parameter values in place of the built-in defaults.
        QMap<std::uint16_t, std::int32_t> parameters;
    };

    struct Dfu {
        // Status reads a download takes; the step at which it fails (state 6)
        // or stops moving, 0 for never.
        std::uint32_t steps = 100;
        std::uint32_t failAtStep = 0;
        std::uint32_t stallAtStep = 0;
        bool reportTotalZero = false;
        // Image size in bytes in place of the file's size (0: the file's).
        std::uint64_t imageSize = 0;
    };

    // The API version the library was built to report (SimApiVersion.cpp,
    // the one source that test variants of the library build differently).
    static std::uint32_t compiledApiVersion();
    static SimScenario defaults();
    // The scenario of the file named by the environment, or the defaults.
    static SimScenario fromEnvironment();
    static std::optional<SimScenario> fromJson(const QByteArray& json, QString* error);

    std::uint32_t apiVersion = 0;
    QList<Device> devices;
    Dfu dfu;
    // Driver calls (names without "TUSBAUDIO_") that answer with a status.
    QHash<QString, std::uint32_t> failures;
    bool answerAuth = true;
    bool answerHeartBeat = true;
    int levelIntervalMs = 100;
    int batteryIntervalMs = 10000;
    // How long the device is off the bus when it restarts.
    int rebootMs = 1000;
    // While this file exists the devices are unplugged.
    QString unplugFile;
};
