/*
 * Loads a simulator library at run time, resolves its exported functions into member pointers and
 * wraps them in Qt types. The wrappers test their pointer before the call, so an object whose
 * library did not load can still be used: commands do nothing, and queries give empty, zero or
 * refused results. Such results look like real ones, so check isLoaded() before relying on them.
 * The static methods work without an instance, to find a library and to register it in a file.
 */
#include "support/SimulatedR74.h"

#include "driver/TUsbAudioApi.h"

#include <QDir>
#include <QFile>

// No variant gives libquorvix_r74sim.so, "v4" gives libquorvix_r74sim_v4.so, both in the folder
// fixed at build time.
QString SimulatedR74::libraryPath(const QString& variant)
{
    const QString name = variant.isEmpty() ? QStringLiteral("quorvix_r74sim") : "quorvix_r74sim_" + variant;
    return QStringLiteral(QUORVIX_R74SIM_DIR) + "/lib" + name + ".so";
}

// Replaces a registry.ini already in the folder. The folder itself must exist, or opening fails
// and the result is an empty string. The file is closed on return, so the text is written out
// before the caller uses the path.
QString SimulatedR74::writeRegistry(const QString& folder, const QString& path)
{
    const QString file = QDir(folder).filePath(QStringLiteral("registry.ini"));
    QFile registry(file);
    if (!registry.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    registry.write(QStringLiteral("[HKEY_CLASSES_ROOT\\CLSID\\%1\\InprocServer32]\n@=\"%2\"\n")
                       .arg(QLatin1String(TUsbAudio::ClassId), path)
                       .toUtf8());
    return file;
}

SimulatedR74::SimulatedR74(const QString& variant)
    : mLibrary(libraryPath(variant))
{
    // Leaves every function pointer null, which isLoaded() reports as false.
    if (!mLibrary.load())
        return;
    // The names are looked up as plain text and the casts are unchecked, so each type has to match
    // the export's signature. A name that is not found gives null.
    mSetPlugged = reinterpret_cast<QuorvixSim_SetPlugged_t>(mLibrary.resolve("QuorvixSim_SetPlugged"));
    mSetFailure = reinterpret_cast<QuorvixSim_SetFailure_t>(mLibrary.resolve("QuorvixSim_SetFailure"));
    mCallLog = reinterpret_cast<QuorvixSim_CallLog_t>(mLibrary.resolve("QuorvixSim_CallLog"));
    mClearCallLog = reinterpret_cast<QuorvixSim_ClearCallLog_t>(mLibrary.resolve("QuorvixSim_ClearCallLog"));
    mOpenHandleCount = reinterpret_cast<QuorvixSim_OpenHandleCount_t>(mLibrary.resolve("QuorvixSim_OpenHandleCount"));
    mParameter = reinterpret_cast<QuorvixSim_Parameter_t>(mLibrary.resolve("QuorvixSim_Parameter"));
    mReportParameter = reinterpret_cast<QuorvixSim_ReportParameter_t>(mLibrary.resolve("QuorvixSim_ReportParameter"));
    mReceivedReports = reinterpret_cast<QuorvixSim_ReceivedReports_t>(mLibrary.resolve("QuorvixSim_ReceivedReports"));
    mClearReceivedReports
        = reinterpret_cast<QuorvixSim_ClearReceivedReports_t>(mLibrary.resolve("QuorvixSim_ClearReceivedReports"));
    mSetCallDelay = reinterpret_cast<QuorvixSim_SetCallDelay_t>(mLibrary.resolve("QuorvixSim_SetCallDelay"));
    mConcurrentCallPeak = reinterpret_cast<QuorvixSim_ConcurrentCallPeak_t>(mLibrary.resolve("QuorvixSim_ConcurrentCallPeak"));
    // Resolved last, and only when these six are present, because isLoaded() looks at this pointer
    // alone. The report, delay and peak functions are not required: a library without them still
    // counts as loaded.
    if (mSetPlugged && mSetFailure && mCallLog && mClearCallLog && mOpenHandleCount && mParameter)
        mLoadScenario = reinterpret_cast<QuorvixSim_LoadScenario_t>(mLibrary.resolve("QuorvixSim_LoadScenario"));
}

bool SimulatedR74::loadScenario(const QByteArray& json)
{
    return mLoadScenario && mLoadScenario(json.constData()) == 0;
}

void SimulatedR74::setPlugged(bool plugged)
{
    if (mSetPlugged)
        mSetPlugged(plugged ? 1 : 0);
}

void SimulatedR74::setFailure(const QString& call, unsigned status)
{
    if (mSetFailure)
        mSetFailure(call.toUtf8().constData(), status);
}

namespace {

template <typename LogExport>
QStringList logLines(LogExport log)
{
    if (!log)
        return {};
    // Asks for the size with a null buffer first, then fills a buffer of that size. The second
    // result trims the text if the log became shorter in between; a larger one leaves it as it is,
    // since truncate() only shortens.
    QByteArray text(int(log(nullptr, 0)), '\0');
    text.truncate(int(log(text.data(), unsigned(text.size()))));
    return QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts);
}

} // namespace

QStringList SimulatedR74::callLog() const
{
    return logLines(mCallLog);
}

QStringList SimulatedR74::calls(const QString& name) const
{
    QStringList matching;
    for (const QString& line : callLog()) {
        // The name must be the whole line or be followed by a space, so "Open" matches "Open 1"
        // but not "OpenAll 1".
        if (line == name || line.startsWith(name + ' '))
            matching.append(line);
    }
    return matching;
}

void SimulatedR74::clearCallLog()
{
    if (mClearCallLog)
        mClearCallLog();
}

unsigned SimulatedR74::openHandleCount() const
{
    return mOpenHandleCount ? mOpenHandleCount() : 0;
}

std::optional<int> SimulatedR74::parameter(unsigned device, unsigned id) const
{
    int value = 0;
    // A status other than 0 gives no value, which keeps a stored 0 distinct from a failed lookup.
    if (!mParameter || mParameter(device, id, &value) != 0)
        return std::nullopt;
    return value;
}

SimulatedR74::Report SimulatedR74::reportParameter(unsigned device, unsigned id, int value)
{
    // A missing function counts as -1 and so ends as Refused, like other results besides 0 and 1.
    const int result = mReportParameter ? mReportParameter(device, id, value) : -1;
    return result == 0 ? Report::Sent : result == 1 ? Report::StoredOnly : Report::Refused;
}

QStringList SimulatedR74::receivedReports() const
{
    return logLines(mReceivedReports);
}

void SimulatedR74::clearReceivedReports()
{
    if (mClearReceivedReports)
        mClearReceivedReports();
}

void SimulatedR74::setCallDelay(unsigned microseconds)
{
    if (mSetCallDelay)
        mSetCallDelay(microseconds);
}

unsigned SimulatedR74::concurrentCallPeak(bool reset) const
{
    return mConcurrentCallPeak ? mConcurrentCallPeak(reset ? 1 : 0) : 0;
}
