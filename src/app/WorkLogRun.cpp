/*
 * Queues a script of timed steps on m_steps and then starts it: a header, one phase after another,
 * and a closing line. A phase takes the shared work counts once to empty them, runs its action,
 * waits, and takes them again to log what was noted in between. The steps run from the queue, so
 * they read the shelf, the clipboard and the shown section as they are at that moment, not as they
 * were when start() was called.
 */
#include "app/WorkLogRun.h"

#include "app/AppModel.h"
#include "app/AppServices.h"
#include "core/WorkLog.h"
#include "model/clipboard/NotchClipboard.h"
#include "model/devtools/WorkLogLines.h"
#include "model/harness/PageJump.h"
#include "model/pages/NotchPages.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchPanelController.h"
#include "model/shelf/NotchShelf.h"

namespace kelto {

namespace {

// Work noted during this first wait is dropped when the idle phase opens, so it does not show up
// in the idle figures.
constexpr double settleSeconds = 6;
constexpr double changeSeconds = 1.5;
constexpr double pageSeconds = 10;

}  // namespace

WorkLogRun::WorkLogRun(AppServices& services, const QString& logPath, double phaseSeconds, QObject* parent)
    : QObject(parent), m_services(services), m_log(logPath), m_phaseSeconds(phaseSeconds), m_steps(1.0, this) {
    connect(&m_steps, &TimedSteps::finished, this, &WorkLogRun::finished);
}

void WorkLogRun::start() {
    m_log.clear();
    NotchPanelController& panel = m_services.notchPanel();
    m_steps.then(settleSeconds, [this] {
        const NotchClipboard& clipboard = m_services.clipboard();
        m_log.write(WorkLogLines::header(m_services.shelf().items().size(), clipboard.enabled(),
                                         clipboard.entries().size(), m_phaseSeconds));
    });
    phase(QStringLiteral("geschlossen, Leerlauf"), m_phaseSeconds);
    phase(QStringLiteral("öffnen auf Agenten"), changeSeconds, [this, &panel] {
        panel.setPinned(true, true);
        showPageOf(m_services, NotchWidget::Agents);
    });
    // With phaseSeconds at 60, the first closed phase lasts 60 seconds, this one and the last
    // closed one 20 each.
    phase(QStringLiteral("offen auf Agenten"), m_phaseSeconds / 3);
    phase(QStringLiteral("wechseln zur Ablage"), changeSeconds,
          [this] { showPageOf(m_services, NotchWidget::Shelf); });
    phase(QStringLiteral("offen auf Ablage"), pageSeconds, [this] { shown(); });
    phase(QStringLiteral("wechseln zu Kopiert"), changeSeconds,
          [this] { showPageOf(m_services, NotchWidget::Clipboard); });
    phase(QStringLiteral("offen auf Kopiert"), pageSeconds, [this] { shown(); });
    phase(QStringLiteral("schließen"), changeSeconds, [&panel] { panel.setPinned(false, true); });
    phase(QStringLiteral("wieder geschlossen"), m_phaseSeconds / 3);
    m_steps.then(0, [this] { m_log.write(QStringLiteral("fertig")); });
    m_steps.start();
}

// A phase counts from its start: what was noted before is dropped. The
// phase's action belongs to it: the views answer a change at once, so the
// work the action causes is counted in the phase the action opens.
void WorkLogRun::phase(const QString& name, double seconds, std::function<void()> before) {
    m_steps.then(0, [before = std::move(before)] {
        WorkLog::takeCounts();
        if (before)
            before();
    });
    m_steps.then(seconds, [this, name] { m_log.write(WorkLogLines::phase(name, WorkLog::takeCounts())); });
}

// Runs as the opening action of a phase, so its line stands above that phase's counts. When no
// page held the widget asked for, it names the section that was already shown.
void WorkLogRun::shown() {
    m_log.write(QStringLiteral("  gezeigt: ") + m_services.notchPanel().chrome().section().name());
}

void WorkLogRun::showPageOf(AppServices& services, NotchWidget widget) {
    PageJump::toPageOf(services.notchPanel().chrome().section(), services.pages().pages(), widget);
}

}  // namespace kelto
