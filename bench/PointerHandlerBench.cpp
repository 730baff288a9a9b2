// The cost of one pointer move as the notch panel sees it: far from the notch
// (the quick reject every move of the desktop pays) and near it (the full
// hover check). Run with QT_QPA_PLATFORM=offscreen when no display is around.
#include "core/Clock.h"
#include "core/Defaults.h"
#include "model/pages/PageEditing.h"
#include "core/FrameClock.h"
#include "model/panel/NotchDisplays.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelHover.h"
#include "model/panel/NotchPanelPlacement.h"
#include "model/panel/PanelWindow.h"
#include "model/shell/HapticFeedback.h"
#include "model/shell/Prefs.h"
#include "platform/fake/FakePlatform.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace kelto;

namespace {

// A shown panel window without content.
class BenchWindow : public PanelWindow {
public:
    explicit BenchWindow(FakeApplicationWindows& windows) : m_windows(windows) {}

    quint64 windowId() const override { return id; }
    bool shown() const override { return true; }
    qreal opacity() const override { return 1; }
    void setOpacity(qreal) override {}
    QRectF frame() const override { return m_frame; }
    void raise() override { m_windows.place({.id = id, .visible = true}, m_frame); }
    void setFrame(const QRectF& frame, bool) override {
        m_frame = frame;
        m_windows.setFrame(id, frame);
    }
    void clearContentFocus() override {}
    bool hasIncomingDrag() const override { return false; }
    void setHiddenFromCapture(bool) override {}
    QImage snapshot() override { return {}; }

    static constexpr quint64 id = 1;

private:
    FakeApplicationWindows& m_windows;
    QRectF m_frame;
};

struct Panel {
    QTemporaryDir home;
    Defaults defaults{home.filePath(QStringLiteral("defaults.json")), QStringList{QStringLiteral("kelto")}};
    FakePlatform fakes;
    FakeGlobalInput* input = &fakes.globalInput();
    HapticFeedback haptics{defaults, fakes.haptics()};
    ManualClock clock;
    FrameClock frames{clock};
    NotchDisplays displays{fakes.displayList()};
    PageEditing editing;
    std::unique_ptr<NotchPanelController> controller;

    Panel() {
        Prefs::registerDefaults(defaults);
        NotchDisplay display;
        display.frame = QRectF(0, 0, 1920, 1080);
        display.visibleFrame = QRectF(0, 0, 1920, 1055);
        display.id = 1;
        displays.setFixed({display}, display.frame);
        const NotchPanelServices services{defaults,
                                          displays,
                                          clock,
                                          frames,
                                          editing,
                                          haptics,
                                          fakes.globalInput(),
                                          fakes.cursorControl(),
                                          fakes.windowFocus(),
                                          fakes.applicationWindows(),
                                          fakes.dragPasteboard(),
                                          fakes.panelWindowHints(),
                                          fakes.processActivities(),
                                          fakes.desktopMotion()};
        controller = std::make_unique<NotchPanelController>(NotchPlacement::Center, std::nullopt, NotchTrigger{},
                                                            services);
        controller->hover().setWarmUpDurations(0, 0);
        controller->show(
            [this](NotchPanelController&) { return std::make_unique<BenchWindow>(fakes.applicationWindows()); });
        while (controller->hover().warmingUp())
            QCoreApplication::processEvents();
    }
};

Panel& panel() {
    static Panel shared;
    return shared;
}

// Zig-zags between two points so every event is a real move.
void movesBetween(benchmark::State& state, QPointF a, QPointF b) {
    Panel& p = panel();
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
