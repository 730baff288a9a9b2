/*
 * Turns the list of points into one queue of timed steps and plays it. start() pins the card and
 * queues four kinds of step in order: a pause, then for each point a logged press, a release and a
 * closing log line. Nothing is clicked while the queue is being built, and the end of the queue is
 * passed on as finished().
 */
#include "app/SentClicksRun.h"

#include "model/harness/ClickPoints.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchDisplays.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchSectionState.h"
#include "model/panel/PanelWindow.h"

namespace kelto {

namespace {

constexpr double sentClicksPinSeconds = 1;
constexpr double sentClicksButtonSeconds = 0.08;
constexpr double sentClicksAfterSeconds = 0.7;

}  // namespace

SentClicksRun::SentClicksRun(NotchPanelController& panel, const QString& points, Log log, double pace,
                             QObject* parent)
    : QObject(parent), m_panel(panel), m_points(points), m_log(std::move(log)), m_steps(pace) {
    connect(&m_steps, &TimedSteps::finished, this, &SentClicksRun::finished);
}

QString SentClicksRun::section() const { return m_panel.chrome().section().name(); }

void SentClicksRun::start() {
    m_steps.clear();
    if (m_panel.panel()) {
        m_panel.setPinned(true, true);
        // The empty step only holds the first click back until a second after pinning.
        m_steps.then(sentClicksPinSeconds, [] {});
        for (const QPointF point : ClickPoints::parse(m_points))
            click(point);
    }
    m_steps.start();
}

// The point is on the primary display (top left, y down); the window is
// read at each press, where it is then.
void SentClicksRun::click(QPointF point) {
    // Captured by value, as the steps run after click() has returned. Without a window the mouse
    // event is skipped, but both log lines are still written.
    const auto send = [this, point](bool down) {
        if (PanelWindow* window = m_panel.panel()) {
            const QPointF global = m_panel.displays().primaryGeometry().topLeft() + point;
            window->sendMouse(global - window->frame().topLeft(), down);
        }
    };
    m_steps.then(0, [this, point, send] {
        m_log(ClickPoints::clickLine(point, section()));
        send(true);
    });
    m_steps.then(sentClicksButtonSeconds, [send] { send(false); });
    // Waits count from the step before: at pace 1 this line comes 0.78 s after the release, 0.86 s
    // after the press.
    m_steps.then(sentClicksButtonSeconds + sentClicksAfterSeconds,
                 [this] { m_log(QStringLiteral("after click section=") + section()); });
}

}  // namespace kelto
