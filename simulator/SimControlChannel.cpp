/*
 * Serves a line-based control protocol on a local socket from one thread. run() accepts a client,
 * serve() cuts its bytes into lines, respond() hands each line to the input face or to answer(),
 * and sendAll() returns the reply before the next line is taken. Socket waits go through
 * waitFor(), which also watches a wake pipe, so that the destructor can interrupt them. answer()
 * goes through exports that take the bus's lock themselves, so its caller must not hold it.
 */
#include "simulator/SimControlChannel.h"

#include "simulator/SimBus.h"

#include <QDebug>
#include <QList>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// The control face's exports (ControlExports.cpp).
extern "C" {
void QuorvixSim_SetPlugged(int plugged);
unsigned QuorvixSim_CallLog(char* buffer, unsigned capacity);
void QuorvixSim_ClearCallLog();
int QuorvixSim_Parameter(unsigned deviceIndex, unsigned id, int* value);
int QuorvixSim_ReportParameter(unsigned deviceIndex, unsigned id, int value);
int QuorvixSim_HoldLevel(unsigned deviceIndex, unsigned id, int held, int tenths);
unsigned QuorvixSim_ReceivedReports(char* buffer, unsigned capacity);
void QuorvixSim_ClearReceivedReports();
}

namespace {

// A request longer than this is not one of ours.
constexpr int kRequestLimit = 512;

using LogExport = unsigned (*)(char*, unsigned);

// The count tells a client how many lines to read: the single value 44 gives "ok 1" and "44", an
// empty list just "ok 0".
QByteArray okLines(const QList<QByteArray>& lines)
{
    QByteArray text = "ok " + QByteArray::number(lines.size()) + '\n';
    for (const QByteArray& line : lines)
        text += line + '\n';
    return text;
}

QByteArray okLog(LogExport log)
{
    // The first call only measures. The log may change before the second, as each takes the lock
    // anew: a shrunken log is truncated to its new length, a grown one is cut at the measured
    // size.
    QByteArray text(int(log(nullptr, 0)), '\0');
    text.truncate(int(log(text.data(), unsigned(text.size()))));
    // Each log line ends in a line feed, so split leaves an empty last item that would otherwise
    // be counted.
    QList<QByteArray> lines = text.split('\n');
    lines.removeAll(QByteArray());
    return okLines(lines);
}

QByteArray refuse(const QByteArray& request, const char* reason)
{
    qWarning().noquote() << "SimControlChannel::answer //refused" << request.left(kRequestLimit) << "-" << reason;
    return QByteArray("error ") + reason + '\n';
}

// The words after the command as numbers, or nothing when one is not.
std::optional<QList<long long>> numbers(const QList<QByteArray>& words, int count)
{
    if (words.size() != count + 1)
        return std::nullopt;
    QList<long long> values;
    for (int i = 1; i <= count; ++i) {
        bool ok = false;
        // Base 0 takes the base from the prefix: "0x2104" gives 8452 and "33" gives 33, but "010"
        // is octal and gives 8.
        const long long value = words[i].toLongLong(&ok, 0);
        if (!ok)
            return std::nullopt;
        values.append(value);
    }
    return values;
}

// Callers check the long long before they cast it to unsigned or int, so a number too large is
// refused instead of wrapping round.
bool inRange(long long value, long long low, long long high)
{
    return value >= low && value <= high;
}

} // namespace

std::unique_ptr<SimControlChannel> SimControlChannel::fromEnvironment()
{
    const QByteArray path = qgetenv(PathVariable);
    if (path.isEmpty())
        return nullptr;
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The >= keeps a byte for the closing zero: with the 108 bytes of sun_path on Linux, 107 is
    // the longest path.
    if (std::size_t(path.size()) >= sizeof address.sun_path) {
        qWarning().noquote() << "SimControlChannel::fromEnvironment //socket path too long:" << path;
        return nullptr;
    }
    // The unlink that follows clears a socket file left at the path, over which bind would fail.
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    ::unlink(path.constData());
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int wake[2] = { -1, -1 };
    // pipe2 comes last, so a failure at any step leaves at most the listener to close.
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(listener, 4) != 0 || ::pipe2(wake, O_CLOEXEC) != 0) {
        qWarning().noquote() << "SimControlChannel::fromEnvironment //no control socket at" << path << ":"
                             << std::strerror(errno);
        if (listener >= 0)
            ::close(listener);
        return nullptr;
    }
    return std::unique_ptr<SimControlChannel>(new SimControlChannel(listener, wake[0], wake[1], path));
}

// mThread is declared last, so run() starts with the other members already set.
SimControlChannel::SimControlChannel(int listener, int wakeRead, int wakeWrite, const QByteArray& path)
    : mListener(listener)
    , mWakeRead(wakeRead)
    , mWakeWrite(wakeWrite)
    , mPath(path)
    , mThread([this] { run(); })
{
}

SimControlChannel::~SimControlChannel()
{
    mInputFace.stop();
    const char stop = 's';
    // The channel's thread does not read this byte, so the pipe stays readable and each later
    // waitFor() returns false too.
    while (::write(mWakeWrite, &stop, 1) < 0 && errno == EINTR) {
    }
    // The descriptors are closed after the join, as the thread uses them until it ends.
    mThread.join();
    ::close(mListener);
    ::close(mWakeRead);
    ::close(mWakeWrite);
    ::unlink(mPath.constData());
}

QByteArray SimControlChannel::answer(const QByteArray& request)
{
    const QList<QByteArray> words = request.simplified().split(' ');
    const QByteArray& command = words.first();
    if (command == "parameter") {
        const auto args = numbers(words, 2);
        int value = 0;
        if (!args || !inRange(args->at(0), 0, 0xffff) || !inRange(args->at(1), 0, 0xffff))
            return refuse(request, "usage: parameter <device> <id>");
        if (QuorvixSim_Parameter(unsigned(args->at(0)), unsigned(args->at(1)), &value) != 0)
            return refuse(request, "no such parameter");
        return okLines({ QByteArray::number(value) });
    }
    if (command == "report") {
        const auto args = numbers(words, 3);
        if (!args || !inRange(args->at(0), 0, 0xffff) || !inRange(args->at(1), 1, 0xffff)
            || !inRange(args->at(2), INT32_MIN, INT32_MAX))
            return refuse(request, "usage: report <device> <id> <value>");
        const int result = QuorvixSim_ReportParameter(unsigned(args->at(0)), unsigned(args->at(1)), int(args->at(2)));
        if (result < 0)
            return refuse(request, "no such device");
        return okLines({ result == 0 ? "reported" : "stored" });
    }
    if (command == "level") {
        // The last word is a level in tenths of a decibel or "wave".
        const bool wave = words.size() == 4 && words[3] == "wave";
        // With "wave" the last word is dropped and two numbers remain, so args->at(2) exists only
        // without it: "level 0 0x2101 -200" holds IN 1 at -20 dB.
        const auto args = numbers(wave ? words.mid(0, 3) : words, wave ? 2 : 3);
        if (!args || !inRange(args->at(0), 0, 0xffff) || !inRange(args->at(1), 1, 0xffff)
            || (!wave && !inRange(args->at(2), INT32_MIN, INT32_MAX)))
            return refuse(request, "usage: level <device> <id> <tenths>|wave");
        if (QuorvixSim_HoldLevel(unsigned(args->at(0)), unsigned(args->at(1)), wave ? 0 : 1,
                wave ? 0 : int(args->at(2)))
            != 0)
            return refuse(request, "no such level");
        return okLines({});
    }
    if (command == "plug") {
        const auto args = numbers(words, 1);
        if (!args || !inRange(args->at(0), 0, 1))
            return refuse(request, "usage: plug 0|1");
        QuorvixSim_SetPlugged(int(args->at(0)));
        return okLines({});
    }
    if (words.size() == 1) {
        if (command == "calls")
            return okLog(&QuorvixSim_CallLog);
        if (command == "reports")
            return okLog(&QuorvixSim_ReceivedReports);
        if (command == "connection") {
            const bool open = SimBus::withLock(false, [](SimBus& bus, std::unique_lock<std::mutex>&) { return bus.hid().isOpen(); });
            return okLines({ open ? "open" : "closed" });
        }
        if (command == "clear-calls") {
            QuorvixSim_ClearCallLog();
            return okLines({});
        }
        if (command == "clear-reports") {
            QuorvixSim_ClearReceivedReports();
            return okLines({});
        }
    }
    return refuse(request, "unknown request");
}

QByteArray SimControlChannel::respond(const QByteArray& request)
{
    // split gives at least one item even for empty text, so first() is valid.
    const QList<QByteArray> words = request.simplified().split(' ');
    if (SimInputFace::handles(words.first()))
        return mInputFace.answer(words, request);
    return answer(request);
}

// Waits until fd is ready for events; false when the channel stops.
bool SimControlChannel::waitFor(int fd, short events) const
{
    // A hang-up or error on fd also ends the poll and returns true; the caller's next socket call
    // then reports it.
    pollfd fds[2] = { { fd, events, 0 }, { mWakeRead, POLLIN, 0 } };
    for (;;) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // The stop wins when both descriptors are ready.
        return fds[1].revents == 0;
    }
}

bool SimControlChannel::sendAll(int client, const QByteArray& bytes) const
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        if (!waitFor(client, POLLOUT))
            return false;
        // MSG_NOSIGNAL turns a vanished client into an error instead of a SIGPIPE, which by
        // default ends the process; MSG_DONTWAIT leaves the waiting to waitFor(), where a stop is
        // noticed.
        const ssize_t count = ::send(client, bytes.constData() + sent, std::size_t(bytes.size() - sent),
            MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        sent += count > 0 ? count : 0;
    }
    return true;
}

void SimControlChannel::run()
{
    while (waitFor(mListener, POLLIN)) {
        const int client = ::accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        serve(client);
        ::close(client);
    }
}

void SimControlChannel::serve(int client)
{
    QByteArray pending;
    while (waitFor(client, POLLIN)) {
        char buffer[512];
        const ssize_t count = ::recv(client, buffer, sizeof buffer, MSG_DONTWAIT);
        if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR))
            return;
        if (count > 0)
            pending.append(buffer, qsizetype(count));
        // One recv may bring several requests or part of one: "calls", a line feed and "plu"
        // answers calls and keeps "plu" for the next round.
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QByteArray request = pending.left(end);
            pending.remove(0, end + 1);
            if (!request.trimmed().isEmpty() && !sendAll(client, respond(request)))
                return;
        }
        // Measured after the whole lines are taken out, so the limit of 512 bytes applies to the
        // unfinished rest.
        if (pending.size() > kRequestLimit) {
            sendAll(client, refuse(pending, "request too long"));
            return;
        }
    }
}
