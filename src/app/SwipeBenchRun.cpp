/*
 * Plays a fixed programme on the live panel and measures the gaps between ticks of the main thread
 * meanwhile. start() queues the whole programme at once through step(), which names a phase for
 * the sampler, acts and then waits, so the ticks of the wait count under that phase. finish() is
 * the last step: it writes the sampler's report and logs two summaries, one over the whole run and
 * one over the page drags, which it finds by the "pass " prefix that dragPass() gives its phases.
 */
#include "app/SwipeBenchRun.h"

#include "app/AppModel.h"
#include "app/AppServices.h"
#include "core/AtomicFile.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "model/harness/FrameStatistics.h"
#include "model/panel/NotchCardState.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchDragState.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelScrolling.h"
#include "model/panel/NotchSectionState.h"
#include "model/panel/PageMotion.h"
#include "model/shelf/NotchShelf.h"

namespace kelto {

namespace {

KELTO_LOG_CATEGORY(logSwipeBench, "devtools")

constexpr int swipeBenchPasses = 3;
// 50 steps of 5 pt make a drag of 250 pt; at 0.008 s a step that takes 0.4 s at pace 1.
constexpr int swipeBenchSteps = 50;
constexpr double swipeBenchStepPoints = 5;
constexpr double swipeBenchStepSeconds = 0.008;
constexpr double swipeBenchRelease = -700;  // towards later pages
// Requested in this order, counted from 1; the wheel steps go on from wherever the last jump led.
const int swipeBenchJumps[] = {2, 3, 4, 1, 3};

}  // namespace

// The sampler reads time through a reference to the services' clock, so the services must outlive
// the run.
SwipeBenchRun::SwipeBenchRun(AppServices& services, const QString& reportPath, double pace, QObject* parent)
    : QObject(parent),
      m_services(services),
      m_reportPath(reportPath),
      m_steps(pace),
      m_ticks([&clock = services.clock()] { return clock.monotonicSeconds(); }) {
    connect(&m_steps, &TimedSteps::finished, this, &SwipeBenchRun::finished);
}

NotchPanelController& SwipeBenchRun::panel() const { return m_services.notchPanel(); }

// Sets the phase (when given), acts, then waits `pause`.
void SwipeBenchRun::step(double pause, std::function<QString()> phase, std::function<void()> act) {
    // The phase text is made when the step runs, not when it is planned, so it can name the
    // section then showing. An empty `phase` leaves the previous one in force, and an empty `act`
    // makes a step that just waits.
    m_steps.then(0, [this, phase = std::move(phase), act = std::move(act)] {
        if (phase)
            m_ticks.setPhase(phase());
        if (act)
            act();
    });
    m_steps.then(pause, [] {});
}

// The instant flag is cleared ahead of the hover state, so that an opening does not start with it
// still set.
void SwipeBenchRun::hover(bool open) {
    NotchCardState& card = panel().chrome().card();
    if (open)
        card.setInstant(false);
    card.setHovering(open);
}

void SwipeBenchRun::start() {
    const auto label = [](const QString& text) { return [text] { return text; }; };
    m_steps.clear();
    m_steps.then(0, [this] { m_ticks.start(); });
    m_steps.then(0.3, [] {});
    step(0.65, label(QStringLiteral("first hover open")), [this] { hover(true); });
    step(0.45, label(QStringLiteral("first hover close")), [this] { hover(false); });
    step(1.0, label(QStringLiteral("pin")), [this] { panel().setPinned(true, true); });
    for (int pass = 0; pass < swipeBenchPasses; ++pass)
        dragPass(pass);
    for (const int section : swipeBenchJumps) {
        step(0.45, label(QStringLiteral("jump to %1").arg(section)),
             [this, section] { panel().chrome().section().request(NotchSectionRequest::jump(section)); });
    }
    for (int wheel = 0; wheel < 3; ++wheel) {
        // The name is read before the request is made, so the phase carries the section being
        // left.
        step(
            0.45, [this] { return QString(QStringLiteral("wheel step from ") + panel().chrome().section().name()); },
            [this] { panel().chrome().section().request(NotchSectionRequest::step(1)); });
    }
    step(0.45, label(QStringLiteral("back to agents")),
         [this] { panel().chrome().section().request(NotchSectionRequest::jump(1)); });
    for (int window = 0; window < 4; ++window)
        step(0.45, label(QStringLiteral("5 h ↔ Woche")), [this] { panel().scrolling().stepAgentWindow(); });
    // No phase of its own: the ticks of the unpinning count under the last window step. The hover
    // cycles below need the card unpinned.
    step(0.6, {}, [this] { panel().setPinned(false, true); });
    for (int cycle = 0; cycle < 4; ++cycle) {
        step(0.65, label(QStringLiteral("hover open %1").arg(cycle)), [this] { hover(true); });
        step(0.45, label(QStringLiteral("hover close %1").arg(cycle)), [this] { hover(false); });
    }
    for (int drag = 0; drag < 2; ++drag) {
        step(0.5, label(QStringLiteral("file drag %1").arg(drag)),
             [this] { panel().chrome().drag().setFileDrag(true); });
        // Also without a phase, so the end of the drag is measured together with its start.
        step(0.4, {}, [this] { panel().chrome().drag().setFileDrag(false); });
    }
    // Emits the shelf's signal alone; no item is added to the shelf here.
    for (int landing = 0; landing < 2; ++landing)
        step(0.5, label(QStringLiteral("landing %1").arg(landing)), [this] { Q_EMIT m_services.shelf().landed(); });
    m_steps.then(0, [this] { finish(); });
    m_steps.start();
}

// Drags the strip 5 pt further towards the next page at each step, then
// lets it go; each pass starts where the last one's spring left the strip.
void SwipeBenchRun::dragPass(int pass) {
    // The steps run after this call has returned; what they hold is the panel's strip itself, not
    // this local name.
    PageMotion& strip = panel().chrome().pages();
    m_steps.then(0, [&strip] { strip.began(); });
    for (int index = 1; index <= swipeBenchSteps; ++index) {
        step(
            swipeBenchStepSeconds,
            [this, pass, index] {
                // Passes count from 0 and steps from 1, so the first text starts "pass 0 step 1".
                return QStringLiteral("pass %1 step %2 (%3)").arg(pass).arg(index).arg(panel().chrome().section().name());
            },
            [&strip, index] { strip.moved(-swipeBenchStepPoints * index); });
    }
    // The release and its spring are split into two phases, 0.3 and then 0.4, so the report can
    // tell the start of the motion from its end.
    step(0.3, [pass] { return QStringLiteral("pass %1 release").arg(pass); },
         [&strip] { strip.ended(swipeBenchRelease); });
    step(0.4, [pass] { return QStringLiteral("pass %1 settled").arg(pass); }, {});
}

void SwipeBenchRun::finish() {
    // Without a report no file is written, but the summaries below are still logged.
    const std::optional<QString> report = m_ticks.finish();
    if (report)
        AtomicFile::write(m_reportPath, report->toUtf8());
    // Must match the start of the phase texts in dragPass(); the space at the end belongs to the
    // prefix.
    const auto swiping = [](const QString& phase) { return phase.startsWith(QStringLiteral("pass ")); };
    qCInfo(logSwipeBench).noquote() << "swipe bench, every tick:" << FrameStatistics::of(m_ticks.gapsMs()).summary()
                                    << "; page swipes:" << FrameStatistics::of(m_ticks.gapsMs(swiping)).summary();
}

}  // namespace kelto
