// The first opening of an editor dialog scaled while hidden, as every dialog
// is at authentication: from show() until the dialog is painted (CPU time of
// the GUI thread). Range 1 lays the dialog out before the opening (layOutNow,
// as the scale change once did at once), which shows what the opening now
// takes over from the authentication.

#include "editors/CompressorS1M1.h"
#include "editors/EqualizerS1M1.h"
#include "editors/EqualizerS1M2.h"

#include "PaintCounter.h"

#include <QApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

enum Dialog { Headphone, Input, Compressor };

std::unique_ptr<EqualizerWindowCore> equalizer(Dialog dialog)
{
    std::unique_ptr<EqualizerWindowCore> window;
    if (dialog == Headphone)
        window = std::make_unique<EqualizerS1M1>();
    else
        window = std::make_unique<EqualizerS1M2>();
    window->setName(dialog == Headphone ? "EQ_HP" : "EQ_IN1");
    window->setFont(QApplication::font());
    window->setItemCount(dialog == Headphone ? 10 : 4);
    window->setScaleFactor(1.5);
    return window;
}

// The dialog as the main window leaves it after authentication.
std::unique_ptr<QWidget> scaledWhileHidden(Dialog dialog, bool laidOut)
{
    if (dialog == Compressor) {
        auto compressor = std::make_unique<CompressorS1M1>("Compressor");
        compressor->setFont(QApplication::font());
        compressor->setScaleFactor(1.5);
        if (laidOut)
            compressor->layOutNow();
        return compressor;
    }
    std::unique_ptr<EqualizerWindowCore> window = equalizer(dialog);
    if (laidOut)
        window->layOutNow();
    return window;
}

} // namespace

static void BM_EditorDialogFirstOpen(benchmark::State& state)
{
    const auto dialogKind = Dialog(state.range(0));
    const bool laidOut = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<QWidget> dialog = scaledWhileHidden(dialogKind, laidOut);
        PaintCounter paints;
        dialog->installEventFilter(&paints);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        dialog->show();
        for (int turn = 0; turn < 10000 && paints.paints == 0; ++turn)
            QCoreApplication::processEvents();
        if (paints.paints == 0)
            state.SkipWithError("the dialog was never painted");
        state.PauseTiming();
        dialog.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditorDialogFirstOpen)
    ->ArgNames({ "dialog", "laidOut" })
    ->ArgsProduct({ { Headphone, Input, Compressor }, { 0, 1 } })
    ->Unit(benchmark::kMillisecond);
