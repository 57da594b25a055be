#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The test's end of the simulated R74's control channel (the socket named by
// QUORVIX_R74SIM_CONTROL in the process that loaded the simulator). Each
// request opens a connection, sends one line and reads the whole answer.
class SimControlClient
{
public:
    explicit SimControlClient(const QString& socketPath);

    // The answer's lines after "ok N", or nothing on "error ..." (kept in
    // lastError()) or when the channel does not answer in time.
    std::optional<QStringList> request(const QByteArray& line, int timeoutMs = 10000);
    QString lastError() const { return mLastError; }

    std::optional<int> parameter(unsigned device, unsigned id);
    bool reportParameter(unsigned device, unsigned id, int value);
    bool setPlugged(bool plugged);
    QStringList callLog();
    // "0x2104 33" each: the reports the device received.
    QStringList receivedReports();
    bool clearReceivedReports();

private:
    QString mPath;
    QString mLastError;
};
