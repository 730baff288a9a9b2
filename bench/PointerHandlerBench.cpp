// The cost of one pointer move as the notch panel sees it: far from the notch
// (the quick reject every move of the desktop pays) and near it (the full
// hover check). Run with QT_QPA_PLATFORM=offscreen when no display is around.
#include "BenchPanel.h"

#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelPlacement.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace kelto;

namespace {

bench::BenchPanel& panel() {
    static bench::BenchPanel shared;
    return shared;
}

// Zig-zags between two points so every event is a real move.
void movesBetween(benchmark::State& state, QPointF a, QPointF b) {
    bench::BenchPanel& p = panel();
    bool flip = false;
    for (auto _ : state) {
        p.input->moveTo(flip ? a : b);
        flip = !flip;
    }
    p.controller->setPinned(false, true);
}

void BM_PointerMoveFarFromTheNotch(benchmark::State& state) { movesBetween(state, {200, 900}, {260, 880}); }

// Beside the trigger zone but inside the area that is never rejected early:
// every move runs the hover checks without opening the card.
void BM_PointerMoveNearTheNotch(benchmark::State& state) {
    const QRectF zone = panel().controller->placement().triggerZone();
    const qreal qtBelow = 1080 - zone.y() + 4;
    movesBetween(state, {zone.center().x() - 2, qtBelow}, {zone.center().x() + 2, qtBelow});
}

}  // namespace

BENCHMARK(BM_PointerMoveFarFromTheNotch);
BENCHMARK(BM_PointerMoveNearTheNotch);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
