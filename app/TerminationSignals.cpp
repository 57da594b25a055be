/*
 * Carries a termination signal from its handler to the event loop: the handler writes a byte into
 * a socket pair, and a notifier on the other end reads it and quits the application. install needs
 * the application object to exist, as it becomes the notifier's parent.
 */
#include "app/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
constexpr int kSignals[] = { SIGTERM, SIGINT, SIGHUP };
int gSignalPipe[2] = { -1, -1 };

// Only async-signal-safe work here: the event loop picks the byte up.
void onTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(gSignalPipe[1], &byte, 1);
}
#endif

} // namespace

void TerminationSignals::install()
{
#ifdef Q_OS_UNIX
    // A second call, or a failure to get the socket pair, leaves the signals as they are.
    if (gSignalPipe[0] != -1 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gSignalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char byte = 0;
        // Takes the byte out; left there, it would fire the notifier again.
        [[maybe_unused]] const ssize_t read = ::read(gSignalPipe[0], &byte, 1);
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Set last, once the pair the handler writes to exists.
    for (int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
#endif
}

void TerminationSignals::restoreDefaults()
{
#ifdef Q_OS_UNIX
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
#endif
}
