#pragma once

// The simulated R74's own faces beside the driver API: the HID face that the
// program's HID layer talks to when the loaded driver library is the
// simulated one, and the control face with which tests (and tools) script the
// device at run time. Both are plain C exports of the same library.

#include <cstddef>

extern "C" {

// HID face, one open device at a time, with hidapi's conventions: open
// returns 0 or -1; read returns the bytes read (a report without report ID),
// 0 after timeoutMs without a report (a negative time-out waits for ever) and
// -1 when the device is gone; write takes a report whose first byte is the
// report ID and returns the bytes written or -1.
using QuorvixSim_HidOpen_t = int (*)(unsigned short vendorId, unsigned short productId);
using QuorvixSim_HidRead_t = int (*)(unsigned char* data, std::size_t length, int timeoutMs);
using QuorvixSim_HidWrite_t = int (*)(const unsigned char* data, std::size_t length);
using QuorvixSim_HidClose_t = void (*)();

// Control face.
// Replaces the scenario (JSON text; empty for the built-in defaults) and
// resets every device, handle and connection: 0 on success, -1 when the text
// is refused (the old scenario stays).
using QuorvixSim_LoadScenario_t = int (*)(const char* json);
// Makes a driver call (its name without "TUSBAUDIO_") answer with status
// from now on; status 0 makes it work again.
using QuorvixSim_SetFailure_t = void (*)(const char* call, unsigned status);
// Unplugs (0) or re-plugs (1) every device of the scenario.
using QuorvixSim_SetPlugged_t = void (*)(int plugged);
// The driver calls made so far, one line each ("SetSampleRate 3 44100"),
// UTF-8; copies at most capacity bytes and returns the full length.
using QuorvixSim_CallLog_t = unsigned (*)(char* buffer, unsigned capacity);
using QuorvixSim_ClearCallLog_t = void (*)();
// Driver handles opened and not yet closed.
using QuorvixSim_OpenHandleCount_t = unsigned (*)();
// A device's stored parameter: 0 and the value, or -1 when it has none.
using QuorvixSim_Parameter_t = int (*)(unsigned deviceIndex, unsigned id, int* value);
// A parameter changed on the device itself: the device stores it and reports
// it on its open HID connection. 0 when reported, 1 when only stored (no
// connection to the device is open), -1 for no such device or identifier.
using QuorvixSim_ReportParameter_t = int (*)(unsigned deviceIndex, unsigned id, int value);
// Holds a level channel of the device (0x2101 IN 1 ... 0x6401) at tenths of a
// decibel in every later round of levels (held non-zero), or gives it its own
// wave back (held 0): 0, or -1 for no such device or level channel.
using QuorvixSim_HoldLevel_t = int (*)(unsigned deviceIndex, unsigned id, int held, int tenths);
// The parameter reports the device received over HID, one line each
// ("0x2104 33": identifier, value), like the call log.
using QuorvixSim_ReceivedReports_t = unsigned (*)(char* buffer, unsigned capacity);
using QuorvixSim_ClearReceivedReports_t = void (*)();
// Keeps every driver call inside the library for this long (0: no delay), so
// that two calls the program lets overlap do overlap.
using QuorvixSim_SetCallDelay_t = void (*)(unsigned microseconds);
// The most driver calls that were inside the library at the same moment;
// with reset non-zero the count starts over afterwards.
using QuorvixSim_ConcurrentCallPeak_t = unsigned (*)(int reset);
}
