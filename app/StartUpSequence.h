#pragma once

// The program's life around its windows, in the order main runs it: start
// (after the application object exists) prepares the process, keeps to one
// instance and brings up the services; runEventLoop runs the loop and, the
// moment it ends, lets go of what must not wait for the teardown; tearDown
// releases the process-wide parts before the application object goes.
class StartUpSequence
{
public:
    static void start();
    // The event loop's exit code.
    static int runEventLoop();
    static void tearDown();

private:
    static void eventLoopEnded();
};
