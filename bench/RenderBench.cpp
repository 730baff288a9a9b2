// The cost of one frame of the notch as its view paints it, into an image at
// 1× and 2× scale: the closed notch, the open card, the card in mid-morph,
// the card while the page strip slides between two full pages, and a page
// being arranged with six rocking widgets. A frame at 60 Hz has 16.7 ms; the
// notch should spend well under 4 ms of processor time on one, and these
// figures show how that holds up as views are added.
// Run with QT_QPA_PLATFORM=offscreen when no display is around.
#include "BenchPanel.h"

#include "model/panel/NotchCardState.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelPlacement.h"
#include "model/panel/PageMotion.h"
#include "model/pages/NotchPages.h"
#include "model/pages/PageEditing.h"
#include "ui/widgets/WidgetContent.h"
#include "ui/widgets/WidgetServices.h"
#include "ui/kit/Animator.h"
#include "ui/panel/NotchView.h"

#include <QApplication>
#include <QImage>
#include <QPainter>


#include <benchmark/benchmark.h>

#include <algorithm>

using namespace kelto;

namespace {

// Two pages, each filled by six widgets side by side.
const char* const fullPages =
    R"([{"id":"a","widgets":["timer","music","calendar","weather","battery","system"],)"
    R"("sizes":{"timer":"tallHalf","music":"tallHalf","calendar":"tallHalf","weather":"tallHalf",)"
    R"("battery":"tallHalf","system":"tallHalf"}},)"
    R"({"id":"b","widgets":["sessions","reminders","notifications","highAlert","agents","notes"],)"
    R"("sizes":{"sessions":"tallHalf","reminders":"tallHalf","notifications":"tallHalf",)"
    R"("highAlert":"tallHalf","agents":"tallHalf","notes":"small"}}])";

NotchPages& filledPages(bench::BenchPanel& panel) {
    panel.pages.replace(NotchPages::parse(QString::fromUtf8(fullPages))->pages);
    return panel.pages;
}

struct Scene {
    bench::BenchPanel panel;
    Animator animator{panel.frames, panel.clock};
    WidgetServices widgets{};
    NotchView view{*panel.controller,
                   NotchViewServices{.pages = filledPages(panel),
                                     .alerts = panel.alerts,
                                     .mirror = panel.mirror,
                                     .animator = animator,
                                     .widgetViews = [this](NotchWidget kind, WidgetSize size, QWidget* host) {
                                         return WidgetContent::make(kind, size, widgets, host);
                                     }}};

    Scene() { view.resize(panel.controller->placement().panelFrame().size().toSize()); }

    // Lets the view follow what changed, with the clock standing still.
    void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};

Scene& scene() {
    static Scene shared;
    return shared;
}

// Paints the view as the window system would ask for a full frame.
void paintFrames(benchmark::State& state, qreal scale) {
    NotchView& view = scene().view;
    QImage image(view.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void closed(benchmark::State& state) {
    scene().panel.controller->setPinned(false, true);
    paintFrames(state, qreal(state.range(0)));
}

void open(benchmark::State& state) {
    scene().panel.controller->setPinned(true, true);
    scene().settle();
    paintFrames(state, qreal(state.range(0)));
    scene().panel.controller->setPinned(false, true);
}

// A tenth of a second into opening by hover: the card nearly as wide as it
// will be, on its way down, its pages coming in.
void morph(benchmark::State& state) {
    NotchPanelController& controller = *scene().panel.controller;
    NotchCardState& card = controller.chrome().card();
    card.setInstant(false);
    card.setHovering(true);
    scene().panel.clock.advance(0.1);
    QCoreApplication::processEvents();
    paintFrames(state, qreal(state.range(0)));
    card.setHovering(false);
    scene().panel.clock.advance(1.0);
    QCoreApplication::processEvents();
}

// Halfway between the first two pages, as in the middle of a swipe.
void pageSlide(benchmark::State& state) {
    NotchPanelController& controller = *scene().panel.controller;
    controller.setPinned(true, true);
    PageMotion& strip = controller.chrome().pages();
    strip.setCount(std::max(strip.count(), 2));
    strip.began();
    strip.moved(-strip.width() / 2);
    scene().settle();
    paintFrames(state, qreal(state.range(0)));
    strip.show(0);
    controller.setPinned(false, true);
}

// The first page under edit, its six widgets rocking, a moment in.
void arrange(benchmark::State& state) {
    NotchPanelController& controller = *scene().panel.controller;
    controller.setPinned(true, true);
    PageEditing& editing = scene().panel.editing;
    editing.begin(*scene().panel.pages.page(QStringLiteral("a")), false);
    for (int frame = 0; frame < 20; ++frame) {
        scene().panel.clock.advance(1.0 / 60);
        QCoreApplication::processEvents();
    }
    paintFrames(state, qreal(state.range(0)));
    editing.cancel();
    controller.setPinned(false, true);
    scene().settle();
}

// One display frame of a page being arranged as the window system sees
// it: the clock moves on, the six widgets rock, and only what they cover is
// painted again.
void arrangeTick(benchmark::State& state) {
    NotchPanelController& controller = *scene().panel.controller;
    controller.setPinned(true, true);
    NotchView& view = scene().view;
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    PageEditing& editing = scene().panel.editing;
    editing.begin(*scene().panel.pages.page(QStringLiteral("a")), false);
    // The card grows for the editor first.
    for (int frame = 0; frame < 120; ++frame) {
        scene().panel.clock.advance(1.0 / 60);
        QCoreApplication::processEvents();
    }
    for (auto _ : state) {
        scene().panel.clock.advance(1.0 / 60);
        QCoreApplication::processEvents();
    }
    editing.cancel();
    view.hide();
    controller.setPinned(false, true);
    scene().settle();
}

}  // namespace

BENCHMARK(closed)->Name("Render/closed")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(open)->Name("Render/open")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(morph)->Name("Render/morph")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(pageSlide)->Name("Render/pageSlide")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(arrange)->Name("Render/arrange")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(arrangeTick)->Name("Render/arrangeTick")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
