#pragma once

#include "FuzzSupport.h"

#include "app/AppSettingsSubject.h"
#include "app/StartUpSequence.h"
#include "device/DeviceType1.h"
#include "mainwindow/MainWindow_R74.h"
#include "update/UpdaterWorkerThread.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMap>
#include <QSettings>

#include <memory>
#include <optional>

// The one R74 window of a target that reaches the pages, built on first use
// in the target's private folder (the pages keep their workspaces relative to
// the working folder) and shown offscreen. It has no device: what it would
// send stays in its Sender's queue, where the target reads it.
class FuzzWindow
{
public:
    static constexpr int kModePages[] = {
        MainWindow_R74::PageMble, MainWindow_R74::PageLive, MainWindow_R74::PageTyro, MainWindow_R74::PageProf,
    };

    // Ends with fuzz::tearDown(), before the application object.
    static FuzzWindow& instance()
    {
        static FuzzWindow* window = nullptr;
        if (!window) {
            window = new FuzzWindow;
            fuzz::endBeforeApplication([] {
                delete window;
                window = nullptr;
            });
        }
        return *window;
    }

    MainWindow_R74& operator*() { return *mWindow; }
    MainWindow_R74* operator->() { return mWindow.get(); }

    // The reports queued since the last call, as frames.
    QList<DeviceType1::FrameInfo> takeSent()
    {
        QList<DeviceType1::FrameInfo> frames;
        for (const QByteArray& report : mWindow->device().sender().takeQueued()) {
            // The report ID byte, then the payload the device decodes.
            const QByteArray payload = report.mid(1) + QByteArray(1, '\0');
            const auto frame = DeviceType1::decodeFrame(
                reinterpret_cast<const unsigned char*>(payload.constData()), int(payload.size()));
            FUZZ_REQUIRE(frame.has_value());
            frames << *frame;
        }
        return frames;
    }

    // What an input left for deletion (the animations a page switch ends,
    // widgets a page let go) is deleted before the input returns, as the
    // program's event loop would delete it at its next turn: left for the
    // next input, it counts as memory this one kept, and libFuzzer's leak
    // check runs the input a second time for it.
    static void deleteDeferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The last value sent for each identifier since the last call.
    QMap<int, int> takeSentValues()
    {
        QMap<int, int> values;
        for (const DeviceType1::FrameInfo& frame : takeSent())
            values[frame.id] = frame.value;
        return values;
    }

private:
    FuzzWindow()
    {
        QDir::setCurrent(fuzz::folder().path());
        // An update check that an input turns on goes nowhere.
        qputenv("QUORVIX_UPDATE_SERVER", "http://127.0.0.1:1");
        AppSettingsSubject::instance();
        // Made before the window, the updaters' thread state is still there
        // when a libFuzzer run ends the window at exit.
        UpdaterWorkerThread::isShutDown();
        QSettings settings;
        settings.setValue("AutoCheckForUpdates", false);
        settings.setValue("Language", "English");
        mWindow = std::make_unique<MainWindow_R74>();
        mWindow->show();
        takeSent();
    }
    // The program's own order: the window, then the process-wide services.
    ~FuzzWindow()
    {
        mWindow.reset();
        StartUpSequence::tearDown();
    }

    std::unique_ptr<MainWindow_R74> mWindow;
};

#ifdef QUORVIX_LIBFUZZER
// An allocation keeps two frames of its call stack (AddressSanitizer's
// option, overridden by ASAN_OPTIONS). Qt is built without frame pointers,
// so deeper frames are whatever the stack holds, and nearly every allocation
// through Qt made a new stack record: a run replaying one input again and
// again grew by some 90 KB an input, and a long run ended at its memory
// limit (the records took a sixth of fuzz_settings' time). Replay a finding
// with ASAN_OPTIONS=malloc_context_size=30 (or in the test build) for whole
// stacks.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options()
{
    return "malloc_context_size=2";
}
#endif

// A target that includes this header starts with the application and the
// window (each target is one source file).
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::initialiseWidgets(argc, argv);
    FuzzWindow::instance();
    return 0;
}
