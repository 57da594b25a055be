/*
 * Each call becomes one text line that request() sends over a fresh local socket, and parse()
 * judges the bytes gathered so far until the answer is complete. The typed methods build the line
 * and reduce the answer to a flag, a value or a list. Calls that return a plain list give an empty
 * one on failure too. Only the path and the last error outlive a call, and a later success does
 * not clear that error, so lastError() means something only right after a failure.
 */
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
    // Dropping the piece after the last newline keeps a half-arrived line from being taken as
    // whole. "ok 2\na\nb" leaves only "ok 2" and "a", which stays incomplete until the newline
    // after b arrives.
    lines.removeLast(); // the unfinished rest
    if (lines.isEmpty())
        return Parsed::Incomplete;
    // Whatever does not begin with "ok " is an error, and the whole line is kept as its message.
    if (!lines.first().startsWith("ok ")) {
        *error = QString::fromUtf8(lines.first());
        return Parsed::Error;
    }
    const int count = lines.first().mid(3).toInt();
    // The "ok" line is counted in the size too, so "ok 2" needs three finished lines.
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
    // One deadline covers connecting and all the waiting, so an answer that trickles in does not
    // restart the time.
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
        // The bytes add up over the rounds, and parse() starts again from the first one each time.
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
            // The wait can also fail because the other end closed after its last bytes. What is
            // still buffered gets one more parse; readAll() empties the buffer, so this cannot go
            // round forever.
            if (socket.bytesAvailable() > 0)
                continue;
            mLastError = "no complete answer to " + QString::fromUtf8(line);
            return std::nullopt;
        }
    }
}

std::optional<int> SimControlClient::parameter(unsigned device, unsigned id)
{
    // Numbers travel in decimal: identifier 0x2101 goes out as 8449.
    const auto answer = request(QByteArray("parameter ") + QByteArray::number(device) + " " + QByteArray::number(id));
    if (!answer || answer->size() != 1)
        return std::nullopt;
    return answer->first().toInt();
}

bool SimControlClient::reportParameter(unsigned device, unsigned id, int value)
{
    const auto answer = request(QByteArray("report ") + QByteArray::number(device) + " " + QByteArray::number(id) + " "
        + QByteArray::number(value));
    // Stricter than the other commands: an "ok" answer with different content also gives false.
    return answer && *answer == QStringList { "reported" };
}

bool SimControlClient::holdLevel(unsigned device, unsigned id, std::optional<int> tenths)
{
    // Without a value the word "wave" takes the number's place; -125 stands for -12.5 decibels.
    return request(QByteArray("level ") + QByteArray::number(device) + " " + QByteArray::number(id) + " "
        + (tenths ? QByteArray::number(*tenths) : QByteArray("wave")))
        .has_value();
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

// Undoes backslash escapes: n becomes a newline, t a tab, and another character stands for itself.
// A lone backslash at the end of the text is kept.
QString SimControlClient::unescaped(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        // Stepping over the escaped character here keeps a doubled backslash before an n from
        // turning into a newline: the second backslash is used up, and the n is read as a plain
        // letter.
        const QChar next = text[++i];
        plain += next == 'n' ? QChar('\n') : next == 't' ? QChar('\t') : next;
    }
    return plain;
}

bool SimControlClient::input(const QByteArray& line)
{
    return request(line).has_value();
}

bool SimControlClient::click(const QString& path)
{
    return input("click " + path.toUtf8());
}

bool SimControlClient::click(const QString& path, QPoint at)
{
    return input("click " + path.toUtf8() + " " + QByteArray::number(at.x()) + " " + QByteArray::number(at.y()));
}

bool SimControlClient::doubleClick(const QString& path)
{
    return input("doubleclick " + path.toUtf8());
}

bool SimControlClient::type(const QString& path, const QString& text)
{
    return input("type " + path.toUtf8() + " " + text.toUtf8());
}

bool SimControlClient::key(const QString& path, const QString& name)
{
    return input("key " + path.toUtf8() + " " + name.toUtf8());
}

bool SimControlClient::wheel(const QString& path, int steps)
{
    return input("wheel " + path.toUtf8() + " " + QByteArray::number(steps));
}

bool SimControlClient::drag(const QString& path, QPoint by)
{
    return input("drag " + path.toUtf8() + " " + QByteArray::number(by.x()) + " " + QByteArray::number(by.y()));
}

bool SimControlClient::chooseComboItem(const QString& path, const QString& item)
{
    return input("combo " + path.toUtf8() + " " + item.toUtf8());
}

QStringList SimControlClient::windows()
{
    QStringList lines = request("windows").value_or(QStringList());
    for (QString& line : lines)
        line = unescaped(line);
    return lines;
}

std::optional<QStringList> SimControlClient::widget(const QString& path)
{
    const auto answer = request("widget " + path.toUtf8());
    if (!answer || answer->size() != 1)
        return std::nullopt;
    // Splits before unescaping, because a tab inside a field arrives as backslash and t. The other
    // way round, such a tab would cut the field in two and shift those after it.
    QStringList fields = answer->first().split('\t');
    for (QString& field : fields)
        field = unescaped(field);
    return fields;
}

std::optional<QString> SimControlClient::widgetText(const QString& path)
{
    const auto fields = widget(path);
    // The text is the fourth field, index 3, so a shorter answer has none to give.
    if (!fields || fields->size() < 4)
        return std::nullopt;
    return fields->at(3);
}

QStringList SimControlClient::texts(const QString& path)
{
    QStringList lines = request("texts " + path.toUtf8()).value_or(QStringList());
    for (QString& line : lines)
        line = unescaped(line);
    return lines;
}

std::optional<QString> SimControlClient::property(const QString& path, const QByteArray& name)
{
    const auto answer = request("property " + path.toUtf8() + " " + name);
    if (!answer || answer->size() != 1)
        return std::nullopt;
    // Only an answer of exactly one line gets here, so an empty property value stays distinct from
    // no value.
    return unescaped(answer->first());
}
