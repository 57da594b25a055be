#pragma once

#include <functional>

class AutoGainS1M1;
class DialS1M5;
class PushButtonGroupToggleBase;
class QWidget;

// What a microphone strip does when its AUTO button is pressed, shared by the
// input strips and the Mobile microphone strips: run the strip's
// automatic-gain dialog over its own gain dial, AUTO button and stored "GAIN".
//
// While the dialog runs, its ("Start", ...) report is handled here: the dial
// goes to 0 through the strip's gain handler (stored and sent, so the device
// measures at gain 0), then the gain from before is stored again, so that the
// workspace keeps it. When the dialog ends, a cancel puts the stored gain
// back and a result r (tenths of a dB) gives the gain -5 - r / 10 (clamped by
// the dial); either goes through the gain handler as a user change, and AUTO
// is released without a signal. A strip therefore leaves the dialog's
// attributeChanged alone.
//
// The strip may be destroyed while the dialog runs (the main window is
// discarded by deferred deletion inside the dialog's event loop when the
// device goes away): the run then ends without touching it or its parts.
class AutoGainRun
{
public:
    struct Strip {
        QWidget* owner = nullptr;
        AutoGainS1M1* dialog = nullptr;
        DialS1M5* dial = nullptr;
        // The group holding the "AUTO" button.
        PushButtonGroupToggleBase* autoButtons = nullptr;
        // "GAIN" as the strip's workspace group holds it.
        std::function<float()> storedGain;
        // Stores "GAIN" in the strip's workspace group.
        std::function<void(float)> storeGain;
        // The strip's own dial handler: stores, applies and un-mutes.
        std::function<void(float)> gainChanged;
    };

    static void run(const Strip& strip);

    // The gain a measurement result gives: -5 - r / 10, truncated toward zero.
    static float gainFor(int result);
};
