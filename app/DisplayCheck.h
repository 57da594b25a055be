#pragma once

// The program needs a window system. When none can be reached and no platform
// was chosen (a shell without a desktop session), Qt ends the process with an
// abort; instead, this prints one line on how to run the program without a
// desktop and exits with kExitCode.
//
// begin() goes just before the application object is made, finish() just
// after it. In between, Qt's messages are held back, so that a failing start
// prints only that line; when the start succeeds they are passed on.
class DisplayCheck
{
public:
    static constexpr int kExitCode = 2;
    static const char* const kMessage;

    static void begin(int argc, char** argv);
    static void finish();
};
