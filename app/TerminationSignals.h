#pragma once

// Ends the event loop normally (exit code 0) when the session asks the
// program to stop (SIGTERM, SIGINT, SIGHUP), so that the usual teardown runs.
class TerminationSignals
{
public:
    static void install();
};
