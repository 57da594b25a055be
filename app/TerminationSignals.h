#pragma once

// Ends the event loop normally (exit code 0) when the session asks the
// program to stop (SIGTERM, SIGINT, SIGHUP), so that the usual teardown runs.
class TerminationSignals
{
public:
    static void install();
    // Gives the signals their default action back once the event loop has
    // ended: nothing would pick them up any more, and a further one must end
    // the process at once.
    static void restoreDefaults();
};
