#pragma once

#include "simulator/SimInputFace.h"

#include <QByteArray>

#include <memory>
#include <thread>

// The simulated R74's control face for another process: a local stream socket
// at the path named by QUORVIX_R74SIM_CONTROL (off unless it is set), served
// by a thread of its own, one client at a time. Line-based; each request
// gets "ok N" and N lines, or one "error <reason>" line:
//
//   parameter <device> <id>          the stored value
//   report <device> <id> <value>     a change on the device ("reported" or "stored")
//   level <device> <id> <tenths>     holds a level channel (0x2101 IN 1 ...) at that level
//   level <device> <id> wave         gives it its own rising and falling level back
//   plug 0|1                         unplugs or re-plugs every device
//   calls | reports                  the driver call log | the HID reports received
//   connection                       "open" while the program holds the HID connection
//   clear-calls | clear-reports
//   windows, widget, texts, property, click, type, key, ...   the input face (SimInputFace.h)
//
// Numbers are decimal or "0x" hexadecimal. Every request runs through the
// same exports, so under the bus's lock like any other control call.
class SimControlChannel
{
public:
    static constexpr char PathVariable[] = "QUORVIX_R74SIM_CONTROL";

    // The channel at the environment's path, or null when it is unset or the
    // socket cannot be made (said in a log line).
    static std::unique_ptr<SimControlChannel> fromEnvironment();
    // The answer to one request line (without its line end).
    static QByteArray answer(const QByteArray& request);

    ~SimControlChannel();
    SimControlChannel(const SimControlChannel&) = delete;
    SimControlChannel& operator=(const SimControlChannel&) = delete;

private:
    SimControlChannel(int listener, int wakeRead, int wakeWrite, const QByteArray& path);
    QByteArray respond(const QByteArray& request);
    void run();
    void serve(int client);
    bool waitFor(int fd, short events) const;
    bool sendAll(int client, const QByteArray& bytes) const;

    int mListener;
    int mWakeRead;
    int mWakeWrite;
    QByteArray mPath;
    SimInputFace mInputFace;
    std::thread mThread;
};
