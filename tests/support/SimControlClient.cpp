#include "support/SimControlClient.h"

#include <QDeadlineTimer>
#include <QLocalSocket>

SimControlClient::SimControlClient(const QString& socketPath)
    : mPath(socketPath)
{
}

namespace {

enum class Parsed { Incomplete, Answer, Error };

// Reads "ok N" and N lines, or "error ...", from what has arrived so far.
Parsed parse(const QByteArray& received, QStringList* answer, QString* error)
{
    QList<QByteArray> lines = received.split('\n');
    lines.removeLast(); // the unfinished rest
    if (lines.isEmpty())
        return Parsed::Incomplete;
    if (!lines.first().startsWith("ok ")) {
        *error = QString::fromUtf8(lines.first());
        return Parsed::Error;
    }
    const int count = lines.first().mid(3).toInt();
    if (lines.size() <= count)
        return Parsed::Incomplete;
    answer->clear();
    for (int i = 1; i <= count; ++i)
        answer->append(QString::fromUtf8(lines[i]));
    return Parsed::Answer;
}

} // namespace

std::optional<QStringList> SimControlClient::request(const QByteArray& line, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(mPath);
    if (!socket.waitForConnected(int(deadline.remainingTime()))) {
        mLastError = "no connection: " + socket.errorString();
        return std::nullopt;
    }
    socket.write(line + '\n');
    QByteArray received;
    QStringList answer;
    for (;;) {
        received += socket.readAll();
        switch (parse(received, &answer, &mLastError)) {
        case Parsed::Answer:
            return answer;
        case Parsed::Error:
            return std::nullopt;
        case Parsed::Incomplete:
            break;
        }
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime()))) {
            if (socket.bytesAvailable() > 0)
                continue;
            mLastError = "no complete answer to " + QString::fromUtf8(line);
            return std::nullopt;
        }
    }
}

std::optional<int> SimControlClient::parameter(unsigned device, unsigned id)
{
    const auto answer = request(QByteArray("parameter ") + QByteArray::number(device) + " " + QByteArray::number(id));
    if (!answer || answer->size() != 1)
        return std::nullopt;
    return answer->first().toInt();
}

bool SimControlClient::reportParameter(unsigned device, unsigned id, int value)
{
    const auto answer = request(QByteArray("report ") + QByteArray::number(device) + " " + QByteArray::number(id) + " "
        + QByteArray::number(value));
    return answer && *answer == QStringList { "reported" };
}

bool SimControlClient::setPlugged(bool plugged)
{
    return request(plugged ? "plug 1" : "plug 0").has_value();
}

QStringList SimControlClient::callLog()
{
    return request("calls").value_or(QStringList());
}

QStringList SimControlClient::receivedReports()
{
    return request("reports").value_or(QStringList());
}

bool SimControlClient::clearReceivedReports()
{
    return request("clear-reports").has_value();
}
