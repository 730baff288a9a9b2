/*
 * Plays made-up trackpad gestures into the panel's scroll handling and reports which page each one
 * ends on. The gesture methods only plan: they break a gesture into events, and event() and then()
 * queue these with their pauses. scene() wraps a gesture between a step that notes the page before
 * it and a step that calls judge() after the motion has had time to settle. Meanwhile record()
 * feeds strip positions and usage-window labels into the trace, and finish() writes the collected
 * lines and the trace's dump. The scenes build on one another, so their order matters.
 */
#include "app/SwipeTestRun.h"

#include "app/AppModel.h"
#include "app/AppServices.h"
#include "core/AtomicFile.h"
#include "core/Clock.h"
#include "core/settings/NotchSettings.h"
#include "model/notchview/AgentWindowChoice.h"
#include "model/panel/NotchCardState.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelScrolling.h"
#include "model/panel/NotchSectionState.h"
#include "model/panel/PageMotion.h"
#include "model/panel/ScrollSample.h"

namespace kelto {

namespace {

// One flick moves -158 in five events; its momentum adds fractions of the last delta, -30.
const double swipeFlickProfile[] = {-8, -30, -45, -45, -30};
const double swipeMomentumFactors[] = {0.8, 0.6, 0.4};
const double swipeVerticalDeltas[] = {-6, -40, -50, -50, -40, -30};
constexpr double swipeEventSeconds = 0.008;
constexpr double swipeSettleSeconds = 0.7;
// The event-check lines cover the first events of the run.
constexpr qsizetype swipeCheckedEvents = 3;

// Finger and momentum phases are numbered differently: the end is 4 here but 3 in
// swipeMomentumPhase(). Numbers not listed, 0 among them, give None.
ScrollPhase swipeScrollPhase(int number) {
    switch (number) {
    case 1: return ScrollPhase::Began;
    case 2: return ScrollPhase::Changed;
    case 4: return ScrollPhase::Ended;
    case 128: return ScrollPhase::MayBegin;
    default: return ScrollPhase::None;
    }
}

ScrollPhase swipeMomentumPhase(int number) {
    switch (number) {
    case 1: return ScrollPhase::Began;
    case 2: return ScrollPhase::Changed;
    case 3: return ScrollPhase::Ended;
    default: return ScrollPhase::None;
    }
}

}  // namespace

// The trace is given the clock's reading at construction; record() later passes it times from the
// same clock.
SwipeTestRun::SwipeTestRun(AppServices& services, const QString& reportPath, double pace, QObject* parent)
    : QObject(parent),
      m_services(services),
      m_reportPath(reportPath),
      m_steps(pace),
      m_trace(services.clock().monotonicSeconds()) {
    connect(&m_steps, &TimedSteps::finished, this, &SwipeTestRun::finished);
}

NotchPanelController& SwipeTestRun::panel() const { return m_services.notchPanel(); }

// Adds the pause left over from the step planned before, then uses it up. Steps must be planned
// through here, not through m_steps directly, or that pause lands on a later step.
void SwipeTestRun::then(double pause, std::function<void()> act) {
    m_steps.then(m_pauseBefore + pause, std::move(act));
    m_pauseBefore = 0;
}

// The queue waits before a step, not after it, so `pauseAfter` is left in m_pauseBefore for
// whatever is planned next. An event with 0.008 followed by the judging step makes that step wait
// 0.708.
void SwipeTestRun::event(double dx, double dy, int phase, int momentum, double pauseAfter) {
    then(0, [this, dx, dy, phase, momentum] { scroll(dx, dy, phase, momentum); });
    m_pauseBefore = pauseAfter;
}

// One trackpad event with precise deltas, handed straight to the panel's
// scroll handling; the first ones are described in the report.
void SwipeTestRun::scroll(double dx, double dy, int phase, int momentum) {
    // Read when the event is played, not when it is planned, so the time between two samples is
    // the time that really passed.
    const double now = m_services.clock().monotonicSeconds();
    const ScrollSample sample{.dx = dx,
                              .dy = dy,
                              .precise = true,
                              .phase = swipeScrollPhase(phase),
                              .momentum = swipeMomentumPhase(momentum),
                              .time = now};
    // The limit counts all report lines, but the first scene plays 42 events before judge() adds
    // its line, so the first three lines are event checks.
    if (m_lines.size() < swipeCheckedEvents) {
        const bool swipe = NotchSettings::swipe.value(m_services.defaults());
        m_lines.append(QString::asprintf("event check: phase %d, dx %.1f, dy %.1f, swipe pref %s, precise %s, age %.3f s",
                                         phase, sample.dx, sample.dy, swipe ? "on" : "off",
                                         sample.precise ? "yes" : "no",
                                         m_services.clock().monotonicSeconds() - sample.time));
    }
    panel().scrolling().handleScroll(sample);
}

// A flick with the profile towards later pages (`mirror` 1) or mirrored
// towards earlier ones (-1), then its momentum dying away.
void SwipeTestRun::flick(double mirror) {
    // A touch that has not moved yet; the first delta then carries Began and the later ones
    // Changed.
    event(0, 0, PhaseMayBegin, NoMomentum, swipeEventSeconds);
    bool first = true;
    for (const double delta : swipeFlickProfile) {
        event(mirror * delta, 0, first ? PhaseBegan : PhaseChanged, NoMomentum, swipeEventSeconds);
        first = false;
    }
    event(0, 0, PhaseEnded, NoMomentum, swipeEventSeconds);
    // Index -1 from the end is the last delta, -30. With `mirror` 1 the momentum deltas are -24,
    // -18 and -12, with -1 the same values positive.
    const double base = mirror * std::end(swipeFlickProfile)[-1];
    event(base * swipeMomentumFactors[0], 0, NoPhase, MomentumBegan, swipeEventSeconds);
    event(base * swipeMomentumFactors[1], 0, NoPhase, MomentumChanged, swipeEventSeconds);
    event(base * swipeMomentumFactors[2], 0, NoPhase, MomentumChanged, 0);
    // No pause is left behind, so a second flick starts at once, while the strip may still be
    // moving from the first.
    event(0, 0, NoPhase, MomentumEnded, 0);
}

// The total way is `steps` times `dx`: 40 steps of -4 make -160, and 12 of -3 make -36, which the
// scene expects to spring back.
void SwipeTestRun::drag(int steps, double dx, double pause) {
    event(0, 0, PhaseMayBegin, NoMomentum, pause);
    for (int i = 0; i < steps; ++i)
        event(dx, 0, i == 0 ? PhaseBegan : PhaseChanged, NoMomentum, pause);
    event(0, 0, PhaseEnded, NoMomentum, 0);
}

// The first move is mostly vertical, and after the second the sums are level at 3 each way. From
// then on it runs sideways, to -128 across against 4 down the other axis.
void SwipeTestRun::diagonal() {
    event(0, 0, PhaseMayBegin, NoMomentum, swipeEventSeconds);
    event(-1, 2, PhaseBegan, NoMomentum, swipeEventSeconds);
    const std::pair<double, double> moves[] = {{-2, 1}, {-10, 1}, {-30, 0}, {-45, 0}, {-40, 0}};
    for (const auto& [dx, dy] : moves)
        event(dx, dy, PhaseChanged, NoMomentum, swipeEventSeconds);
    event(0, 0, PhaseEnded, NoMomentum, 0);
}

// Moves -216 on the vertical axis with no sideways part, so the page is expected to stay.
void SwipeTestRun::verticalScroll() {
    event(0, 0, PhaseMayBegin, NoMomentum, swipeEventSeconds);
    bool first = true;
    for (const double dy : swipeVerticalDeltas) {
        event(0, dy, first ? PhaseBegan : PhaseChanged, NoMomentum, swipeEventSeconds);
        first = false;
    }
    event(0, 0, PhaseEnded, NoMomentum, 0);
}

// `expect` is a page counted from 0. `gesture` is called right here, during planning, and merely
// queues its events; the page before is read later, when its step runs, after any pause a jump has
// left.
void SwipeTestRun::scene(const QString& name, int expect, const std::function<void()>& gesture) {
    then(0, [this, name] {
        m_trace.setScene(name);
        m_pageBefore = panel().chrome().pages().page();
    });
    gesture();
    then(swipeSettleSeconds, [this, name, expect] { judge(name, expect); });
}

// Runs once the settle time is over. The line records whether the strip is at rest and takes an
// unpinned card as closed, so a gesture that closes the card shows up.
void SwipeTestRun::judge(const QString& name, int expect) {
    const NotchChrome& chrome = panel().chrome();
    m_lines.append(m_trace.sceneLine({.scene = name,
                                      .pageBefore = m_pageBefore,
                                      .pageAfter = chrome.pages().page(),
                                      .expected = expect,
                                      .section = chrome.section().name(),
                                      .resting = !chrome.pages().isMoving(),
                                      .cardClosed = !chrome.card().pinned()}));
}

// Section 1 of the request is page 0 of the strip.
void SwipeTestRun::jumpToFirst(double pause) {
    then(0, [this] { panel().chrome().section().request(NotchSectionRequest::jump(1)); });
    m_pauseBefore = pause;
}

// Every position of the strip and every change of the usage window, under
// the scene in force.
void SwipeTestRun::record() {
    // The connections are collected so that finish() can cut them; otherwise the trace would go on
    // filling after the run.
    const Clock& clock = m_services.clock();
    m_recorders.append(connect(&panel().chrome().pages(), &PageMotion::xChanged, this,
                               [this, &clock](qreal x) { m_trace.recordPosition(clock.monotonicSeconds(), x); }));
    m_recorders.append(connect(&m_services.agentWindowChoice(), &AgentWindowChoice::labelChanged, this,
                               [this](const std::optional<QString>& label) {
                                   // The pointer leads into the signal's argument and holds for
                                   // this call alone; no label is passed on as null.
                                   m_trace.recordLabel(label ? &*label : nullptr);
                               }));
}

void SwipeTestRun::start() {
    m_steps.clear();
    // Pinned quietly: the keyboard stays where it is.
    panel().setPinned(true, false);
    // The pinning above happens at once, outside the queue, so the first jump waits 1 for it.
    m_pauseBefore = 1;
    jumpToFirst(0.3);
    // Connected after the jump and its 0.3 pause, so the trace starts with the strip on its first
    // page.
    then(0, [this] { record(); });
    // The expected pages follow from one another: 0 to 1 here, 1 again after the spring back, 4
    // after three flicks, 1 after three back, 1 after the pair, 2 after the diagonal. The jump
    // then returns to 0 for the last two scenes. Reaching 4 takes at least five pages.
    scene(QStringLiteral("slow drag, pause, let go"), 1, [this] { drag(40, -4, swipeEventSeconds); });
    scene(QStringLiteral("short slow drag springs back"), 1, [this] { drag(12, -3, 0.012); });
    scene(QStringLiteral("three quick flicks left"), 4, [this] {
        for (int i = 0; i < 3; ++i)
            flick(1);
    });
    scene(QStringLiteral("three quick flicks right"), 1, [this] {
        for (int i = 0; i < 3; ++i)
            flick(-1);
    });
    scene(QStringLiteral("flick left, at once back"), 1, [this] {
        flick(1);
        flick(-1);
    });
    scene(QStringLiteral("diagonal start, then sideways"), 2, [this] { diagonal(); });
    jumpToFirst(0.2);
    scene(QStringLiteral("flick right at the first page"), 0, [this] { flick(-1); });
    scene(QStringLiteral("fast scroll down on the agents"), 0, [this] { verticalScroll(); });
    then(0, [this] { finish(); });
    m_steps.start();
}

// The recorders are cut before the card is unpinned, so that the closing leaves nothing in the
// dump. The report holds the lines, an empty line and then the dump.
void SwipeTestRun::finish() {
    m_lines.append(m_trace.turnsLine());
    for (const QMetaObject::Connection& recorder : std::as_const(m_recorders))
        disconnect(recorder);
    m_recorders.clear();
    panel().setPinned(false, true);
    const QString dump = m_trace.dump();
    AtomicFile::write(m_reportPath,
                      QString(m_lines.join(u'\n') + QStringLiteral("\n\n") + dump + u'\n').toUtf8());
}

}  // namespace kelto
