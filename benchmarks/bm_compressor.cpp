// Every input-level and gain-reduction report of the compressor makes the
// dialog recompute the curve, redraw its chart and hand the curve to the
// effect panels; the reports come many times a second.

#include "editors/CompressorS1M1.h"
#include "effects/EffectS1M5.h"

#include <QObject>

#include <benchmark/benchmark.h>

// One input-level report, with the Mobile module following the redraw.
static void BM_CompressorLevelReport(benchmark::State& state)
{
    CompressorS1M1 dialog(QStringLiteral("Compressor"));
    dialog.setScaleFactor(1.0);
    EffectS1M5 module(nullptr, QStringLiteral("Effect_Compressor"));
    module.resize(311, 644);
    QObject::connect(&dialog, &CompressorS1M1::updateChart, &module, &EffectS1M5::setCompressCurve);
    int level = -400;
    for (auto _ : state) {
        dialog.setVolumeLeft(level);
        level = level >= -10 ? -400 : level + 7;
    }
}
BENCHMARK(BM_CompressorLevelReport)->Unit(benchmark::kMicrosecond);
