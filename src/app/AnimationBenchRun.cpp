/*
 * Drives the real panel through a timed script of openings, slot changes, widths, appearances,
 * timer takeovers and page changes while a tick recorder notes the gaps under the current phase
 * name. `start` saves the user's settings and queues the script; the plan methods mostly just add
 * steps, which run later from `m_steps`. Recording ends before the optional films are taken.
 * `finish` comes last: it puts the settings back, checks the panel's geometry and writes the
 * report. The order of the plans matters, as each one begins with the panel as the one before left
 * it.
 */
#include "app/AnimationBenchRun.h"

#include "app/AppModel.h"
#include "app/AppServices.h"
#include "app/SlotSheetRun.h"
#include "core/AtomicFile.h"
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/Log.h"
#include "core/settings/NotchSettings.h"
#include "core/settings/SlotSettings.h"
#include "model/harness/AnimationBenchReport.h"
#include "model/harness/FrameStatistics.h"
#include "model/pages/NotchPages.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelHover.h"
#include "model/panel/NotchPanelPlacement.h"
#include "model/panel/NotchSectionState.h"
#include "model/timer/FocusTimer.h"

namespace kelto {

namespace {

KELTO_LOG_CATEGORY(logAnimationBench, "devtools")

const QList<NotchSlotPlace> benchClosedPlaces{NotchSlotPlace::ClosedLeft, NotchSlotPlace::ClosedRight};
const QList<NotchSlotPlace> benchOuterOpenPlaces{NotchSlotPlace::OpenLeft, NotchSlotPlace::OpenRight};
// The fifth width goes back to the usual one.
const char* const benchWidths[] = {"narrow", "normal", "wide", "wider", "normal"};
const char* const benchAppearances[] = {"light", "dark", "system"};
// Far longer than the 0.6 seconds a timer phase lasts, so the timer ends by `stop` and not by
// running out.
constexpr double benchFocusMinutes = 25;
constexpr double benchFrameSeconds = 0.020;

// Opening and closing: what the bench's figures on the log cover.
bool openingOrClosing(const QString& phase) {
    // Must match the phase names given in `planOpenings` and `planSlots`. "öffnen mit …" and
    // "schließen nach Pause 2" count; "Pause 2" and "Erscheinungsbild dark offen" do not, although
    // the panel opens in the latter.
    return phase.startsWith(QStringLiteral("öffnen ")) || phase.startsWith(QStringLiteral("schließen "));
}

// Shared edges count as held: an inner right edge at 100 fits an outer one at 100, but 100.5 does
// not.
bool holds(const QRectF& outer, const QRectF& inner) {
    return inner.left() >= outer.left() && inner.right() <= outer.right() && inner.top() >= outer.top() &&
           inner.bottom() <= outer.bottom();
}

}  // namespace

// The recorder's clock is held by reference, so `services` must outlive this object. Without a
// frames folder `m_frames` stays empty and `planFilms` adds nothing.
AnimationBenchRun::AnimationBenchRun(AppServices& services, const QString& reportPath,
                                     std::optional<QString> framesFolder, double pace, QObject* parent)
    : QObject(parent),
      m_services(services),
      m_reportPath(reportPath),
      m_frames(framesFolder ? std::optional<QDir>(QDir(*framesFolder)) : std::optional<QDir>()),
      m_steps(pace),
      m_ticks([&clock = services.clock()] { return clock.monotonicSeconds(); }) {
    connect(&m_steps, &TimedSteps::finished, this, &AnimationBenchRun::finished);
}

NotchPanelController& AnimationBenchRun::panel() const { return m_services.notchPanel(); }

// Queues the act at once and the wait as an empty step behind it, so the animation that the act
// sets off is recorded under `phase`. Without a phase the ticks go on counting under the previous
// name; without an act the step is a plain rest.
void AnimationBenchRun::step(double pause, std::optional<QString> phase, std::function<void()> act) {
    m_steps.then(0, [this, phase = std::move(phase), act = std::move(act)] {
        if (phase)
            m_ticks.setPhase(*phase);
        if (act)
            act();
    });
    m_steps.then(pause, [] {});
}

void AnimationBenchRun::open(bool open) { panel().setPinned(open, true); }

void AnimationBenchRun::setSlot(NotchSlot kind, const QList<NotchSlotPlace>& places) {
    for (const NotchSlotPlace place : places)
        SlotSettings::kind.set(m_services.defaults(), toRaw(place), toRaw(kind));
}

void AnimationBenchRun::refresh() { panel().placement().refreshMetrics(); }

void AnimationBenchRun::start() {
    // Taken before the first write below, since `finish` restores from this copy.
    m_kept = SlotSheetRun::keptSettings(m_services.defaults());
    m_timerWasRunning = m_services.focusTimer().running();
    // A place that fills itself could show something other than the kind a phase sets, so this is
    // switched off everywhere first.
    for (const NotchSlotPlace place : allCases<NotchSlotPlace>())
        SlotSettings::automatic.set(m_services.defaults(), toRaw(place), false);
    // Runs before the recorder starts, so this busy loop does not show up as a gap between ticks.
    measurePointerMove();
    m_steps.clear();
    m_steps.then(0, [this] { m_ticks.start(); });
    m_steps.then(1, [] {});
    planOpenings();
    planSlots();
    planLooks();
    planTakeover();
    planTabs();
    step(0.4, {}, [this] { panel().chrome().section().request(NotchSectionRequest::jump(1)); });
    step(0.4, {}, [this] { open(false); });
    // Stops ahead of the films, as taking and saving pictures would lengthen the gaps.
    m_steps.then(0, [this] { m_ticks.stop(); });
    planFilms();
    m_steps.then(0, [this] { finish(); });
    m_steps.start();
}

// What one pointer move costs the panel's own handling, without the
// desktop's event delivery.
void AnimationBenchRun::measurePointerMove() {
    NotchPanelHover& hover = panel().hover();
    const Clock& clock = m_services.clock();
    const double begin = clock.monotonicSeconds();
    for (int i = 0; i < pointerMoves; ++i)
        hover.pointerMoved(PointerEventKind::Moved);
    // The mean of one call, in microseconds: 1000 moves in 0.002 seconds would give 2.
    m_pointerMoveMicroseconds = (clock.monotonicSeconds() - begin) / pointerMoves * 1e6;
}

void AnimationBenchRun::planOpenings() {
    for (int n = 1; n <= 3; ++n) {
        step(0.6, QStringLiteral("öffnen %1").arg(n), [this] { open(true); });
        step(0.5, QStringLiteral("schließen %1").arg(n), [this] { open(false); });
    }
    for (int k = 1; k <= 3; ++k) {
        // The rest has a phase name of its own, so its 8 seconds of ticks are not added to the
        // closing before it. The openings after it can then be compared with the three in quick
        // succession above.
        step(8, QStringLiteral("Pause %1").arg(k), {});
        step(0.6, QStringLiteral("öffnen nach Pause %1").arg(k), [this] { open(true); });
        step(0.5, QStringLiteral("schließen nach Pause %1").arg(k), [this] { open(false); });
    }
}

void AnimationBenchRun::planSlots() {
    const QList<NotchSlot> kinds = allCases<NotchSlot>();
    for (const NotchSlot kind : kinds) {
        step(0.45, QString(QStringLiteral("geschlossen → ") + toRaw(kind)),
             [this, kind] { setSlot(kind, benchClosedPlaces); });
    }
    for (const NotchSlot kind : kinds) {
        // Changed while the panel is closed and before the phase is named, so the phase begins
        // with the opening itself.
        m_steps.then(0, [this, kind] { setSlot(kind, benchOuterOpenPlaces); });
        step(0.55, QString(QStringLiteral("öffnen mit ") + toRaw(kind)), [this] { open(true); });
        step(0.4, QString(QStringLiteral("schließen von ") + toRaw(kind)), [this] { open(false); });
    }
    // The loop over the closed places left the last kind there; the clock gives every width the
    // same content.
    m_steps.then(0, [this] { setSlot(NotchSlot::Clock, benchClosedPlaces); });
    for (const char* width : benchWidths) {
        const QString raw = QString::fromLatin1(width);
        step(0.5, QString(QStringLiteral("Breite ") + raw), [this, raw] {
            NotchSettings::sideWidth.set(m_services.defaults(), raw);
            refresh();
        });
    }
}

void AnimationBenchRun::planLooks() {
    for (const char* appearance : benchAppearances) {
        const QString raw = QString::fromLatin1(appearance);
        // Set while the panel is closed. The closing further down has no phase name, so its ticks
        // still count under this appearance.
        m_steps.then(0, [this, raw] { NotchSettings::appearance.set(m_services.defaults(), raw); });
        step(0.55, QString(QStringLiteral("Erscheinungsbild ") + raw + QStringLiteral(" offen")), [this] { open(true); });
        step(0.4, {}, [this] { open(false); });
    }
}

// The focus timer takes a closed side place that fills itself; a timer the
// user already runs is left alone.
void AnimationBenchRun::planTakeover() {
    Defaults& defaults = m_services.defaults();
    FocusTimer& timer = m_services.focusTimer();
    const QString left = toRaw(NotchSlotPlace::ClosedLeft);
    const QString right = toRaw(NotchSlotPlace::ClosedRight);
    m_steps.then(0, [this, &defaults, &timer, left, right] {
        // The flag dates from `start`, so a timer begun by the bench cannot set it. When it is
        // set, the script goes straight on to the step that prepares the tabs.
        if (m_timerWasRunning)
            return;
        const std::pair<double, std::function<void()>> takeover[] = {
            {0.3,
             [this, &defaults, left] {
                 setSlot(NotchSlot::Battery, benchClosedPlaces);
                 // Just the left place fills itself here; the right one keeps the battery, so the
                 // first takeover concerns one side and the later one both.
                 SlotSettings::automatic.set(defaults, left, true);
             }},
            {0.6,
             [this, &timer] {
                 m_ticks.setPhase(QStringLiteral("Automatisch: Timer übernimmt"));
                 timer.start(benchFocusMinutes, FocusTimer::Phase::Focus);
             }},
            {0.6,
             [this, &timer] {
                 m_ticks.setPhase(QStringLiteral("Automatisch: Timer gestoppt"));
                 timer.stop();
             }},
            {0.6,
             [this, &defaults, &timer, right] {
                 SlotSettings::automatic.set(defaults, right, true);
                 m_ticks.setPhase(QStringLiteral("beide Automatisch: Timer"));
                 timer.start(benchFocusMinutes, FocusTimer::Phase::Focus);
             }},
            {0.4, [&timer] { timer.stop(); }},
        };
        // Planned back to front, each right after this step; a step's
        // pause comes after its act.
        for (auto entry = std::rbegin(takeover); entry != std::rend(takeover); ++entry) {
            // `next` puts a step directly behind the running one, so what is added last runs
            // first. The pause therefore goes in before its act, and the battery setup, added last
            // of all, begins the sequence.
            m_steps.next(entry->first, [] {});
            m_steps.next(0, entry->second);
        }
    });
    // Runs whether or not the takeover did, and leaves the panel open for the page changes that
    // follow.
    step(0.6, {}, [this, &defaults] {
        for (const NotchSlotPlace place : allCases<NotchSlotPlace>())
            SlotSettings::automatic.set(defaults, toRaw(place), false);
        setSlot(NotchSlot::Clock, benchOuterOpenPlaces);
        open(true);
    });
}

// Every page in turn; the count is read when the tabs begin.
void AnimationBenchRun::planTabs() {
    m_steps.then(0, [this] {
        const int pages = int(m_services.pages().pages().size());
        // Counts down because each `next` goes in front of the earlier ones: with three pages, 3,
        // 2 and 1 are added and 1, 2 and 3 run. Page numbers start at 1, and an empty list adds
        // nothing.
        for (int k = pages; k >= 1; --k) {
            m_steps.next(0.45, [] {});
            m_steps.next(0, [this, k] {
                m_ticks.setPhase(QStringLiteral("Reiter %1").arg(k));
                panel().chrome().section().request(NotchSectionRequest::jump(k));
            });
        }
    });
}

void AnimationBenchRun::planFilms() {
    if (!m_frames)
        return;
    m_steps.then(0, [this] {
        QDir().mkpath(m_frames->path());
        setSlot(NotchSlot::Clock, benchClosedPlaces);
        setSlot(NotchSlot::Battery, benchOuterOpenPlaces);
    });
    m_steps.then(0.5, [] {});
    film(QStringLiteral("oeffnen"), [this] { open(true); });
    film(QStringLiteral("schliessen"), [this] { open(false); });
    // This film and the next show the closed panel, as the one before has just closed it. The
    // weather takes the place of the clock set above, and the width goes from "normal", where
    // `planSlots` ended, to "wider".
    film(QStringLiteral("tausch"), [this] { setSlot(NotchSlot::Weather, benchClosedPlaces); });
    film(QStringLiteral("breite"), [this] {
        NotchSettings::sideWidth.set(m_services.defaults(), QStringLiteral("wider"));
        refresh();
    });
}

// The action, then the panel's picture every 20 ms or so, each named by
// its index and the milliseconds since the action.
void AnimationBenchRun::film(const QString& name, std::function<void()> action) {
    // The start time is known only when the action has run, long after the frame steps were
    // queued, so they share this value and read it later.
    auto start = std::make_shared<double>(0);
    m_steps.then(0, [this, action = std::move(action), start] {
        action();
        *start = m_services.clock().monotonicSeconds();
    });
    for (int index = 0; index < framesPerFilm; ++index) {
        m_steps.then(index == 0 ? 0 : benchFrameSeconds, [this, name, index, start] {
            // Measured and not computed from the index, since taking a picture adds to the wait.
            // The fourth frame at 0.0718 seconds becomes `oeffnen-03-071ms.png`.
            const int ms = int((m_services.clock().monotonicSeconds() - *start) * 1000);
            panel().snapshot(m_frames->filePath(QString::asprintf("%s-%02d-%03dms.png", qPrintable(name), index, ms)));
        });
    }
    // Lets the animation settle for 0.32 seconds, so the next film does not begin in the middle of
    // it.
    m_steps.then(benchFrameSeconds + 0.3, [] {});
}

void AnimationBenchRun::finish() {
    if (!m_timerWasRunning)
        m_services.focusTimer().stop();
    // Restored and refreshed before the geometry is read below, so the report judges the areas
    // under the user's own settings and not the bench's last width.
    m_kept.restore(m_services.defaults());
    refresh();
    const NotchPanelPlacement& placement = panel().placement();
    const QRectF near = placement.nearCard();
    const AnimationBenchReport report{.ticks = m_ticks.ticks(),
                                      .pointerMoveMicroseconds = m_pointerMoveMicroseconds,
                                      .nearHoldsTrigger = holds(near, placement.triggerZone()),
                                      .nearHoldsCard = holds(near, placement.cardFrame()),
                                      .nearHoldsHousing = holds(near, placement.housing())};
    AtomicFile::write(m_reportPath, report.text().toUtf8());
    qCInfo(logAnimationBench).noquote() << "animation bench, opening and closing:"
                                        << FrameStatistics::of(m_ticks.gapsMs(openingOrClosing)).summary()
                                        << "; every tick:" << FrameStatistics::of(m_ticks.gapsMs()).summary();
}

}  // namespace kelto
