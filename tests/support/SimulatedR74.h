#pragma once

#include "simulator/R74SimApi.h"

#include <QByteArray>
#include <QLibrary>
#include <QString>
#include <QStringList>

#include <optional>

// The simulated R74 as tests drive it: where its library (and each test
// variant of it) lies, and its control face: scenarios, plugging, the log of
// driver calls and the parameters the device has stored. Holding one keeps
// the library loaded, so its state lives as long as the test wants it.
class SimulatedR74
{
public:
    // The library's path; a variant name ("v4", "v5_8", ...) gives a test build of it.
    static QString libraryPath(const QString& variant = QString());
    // Writes a registry file that registers the library at path under the
    // driver's class identifier and returns its path.
    static QString writeRegistry(const QString& folder, const QString& path);

    explicit SimulatedR74(const QString& variant = QString());

    bool isLoaded() const { return mLoadScenario != nullptr; }
    bool loadScenario(const QByteArray& json);
    void setPlugged(bool plugged);
    // Makes a driver call fail from now on (status 0: work again).
    void setFailure(const QString& call, unsigned status = 0xEE000001);
    QStringList callLog() const;
    // The logged calls whose line starts with name.
    QStringList calls(const QString& name) const;
    void clearCallLog();
    unsigned openHandleCount() const;
    std::optional<int> parameter(unsigned device, unsigned id) const;
    enum class Report { Sent, StoredOnly, Refused };
    // A parameter changed on the device itself: stored, and sent to the
    // program over the open HID connection (StoredOnly when none is open).
    Report reportParameter(unsigned device, unsigned id, int value);
    // The parameter reports the device received, "0x2104 33" each.
    QStringList receivedReports() const;
    void clearReceivedReports();
    // Keeps every driver call inside the library this long, so that calls the
    // program lets overlap do overlap.
    void setCallDelay(unsigned microseconds);
    // The most driver calls inside the library at once since the last reset;
    // reset starts the count over.
    unsigned concurrentCallPeak(bool reset = false) const;

private:
    QLibrary mLibrary;
    QuorvixSim_LoadScenario_t mLoadScenario = nullptr;
    QuorvixSim_SetPlugged_t mSetPlugged = nullptr;
    QuorvixSim_SetFailure_t mSetFailure = nullptr;
    QuorvixSim_CallLog_t mCallLog = nullptr;
    QuorvixSim_ClearCallLog_t mClearCallLog = nullptr;
    QuorvixSim_OpenHandleCount_t mOpenHandleCount = nullptr;
    QuorvixSim_Parameter_t mParameter = nullptr;
    QuorvixSim_ReportParameter_t mReportParameter = nullptr;
    QuorvixSim_ReceivedReports_t mReceivedReports = nullptr;
    QuorvixSim_ClearReceivedReports_t mClearReceivedReports = nullptr;
    QuorvixSim_SetCallDelay_t mSetCallDelay = nullptr;
    QuorvixSim_ConcurrentCallPeak_t mConcurrentCallPeak = nullptr;
};
