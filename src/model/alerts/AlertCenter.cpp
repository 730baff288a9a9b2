/*
 * Keeps one alert on show and a short queue behind it. post() shows or queues; show() starts the
 * alert's time, and when that runs out dismiss() clears it and hands the next waiting alert to the
 * scheduler, which brings it in after the pause. act() and closeList() lead to the same dismiss().
 * While the list is open dismiss() does nothing, so an alert whose time runs out then stays until
 * closeList() clears it.
 */
#include "model/alerts/AlertCenter.h"

#include "model/shell/HapticFeedback.h"
#include "core/DragLog.h"

#include <QPointer>

#include <utility>

namespace kelto {

namespace {
constexpr qsizetype mostWaiting = 3;
// The bubble's hiding motion needs this long before the next alert comes in.
constexpr double pauseBetweenAlerts = 0.42;
}  // namespace

AlertCenter::AlertCenter(AlertScheduler& scheduler, HapticFeedback& haptics, QObject* parent)
    : QObject(parent), m_scheduler(scheduler), m_haptics(haptics) {}

AlertCenter::~AlertCenter() {
    cancelTimeout();
    removeListMonitors();
}

void AlertCenter::setListShowsAll(bool showsAll) {
    if (m_listShowsAll == showsAll)
        return;
    m_listShowsAll = showsAll;
    Q_EMIT listShowsAllChanged(showsAll);
}

void AlertCenter::post(const NotchAlert& alert) {
    if (!m_current) {
        show(alert);
        return;
    }
    // With one alert shown and B, C and D waiting, posting E drops B and leaves C, D and E.
    m_waiting.append(alert);
    while (m_waiting.size() > mostWaiting)
        m_waiting.removeFirst();
}

void AlertCenter::showLevel(const NotchAlert& alert) {
    if (m_current && m_current->key && alert.key && *m_current->key == *alert.key) {
        // The copy keeps the shown alert's id and duration, so only level, symbol and title change
        // and the time starts again at the old length.
        NotchAlert updated = *m_current;
        updated.level = alert.level;
        updated.symbol = alert.symbol;
        updated.title = alert.title;
        setCurrent(updated, Motion::None);
        restartTimeout(updated);
        return;
    }
    m_waiting.removeIf([&](const NotchAlert& waiting) { return waiting.key == alert.key; });
    post(alert);
}

void AlertCenter::dismiss() {
    if (m_listOpen)
        return;
    cancelTimeout();
    setCurrent(std::nullopt, Motion::Hiding);
    if (m_waiting.isEmpty())
        return;
    // From here the held alert lives only in the scheduled work, outside m_waiting, and nothing is
    // shown during the pause; a post() in that time is therefore shown at once.
    const NotchAlert held = m_waiting.takeFirst();
    m_scheduler.schedule(pauseBetweenAlerts, this, [this, held] { showHeldBack(held); });
}

void AlertCenter::showHeldBack(const NotchAlert& held) {
    // An alert posted during the pause is already shown; the held one then
    // waits first in line.
    if (m_current)
        m_waiting.prepend(held);
    else
        show(held);
}

void AlertCenter::act() {
    if (m_current && m_current->mirrorId) {
        DragLog::note(QStringLiteral("alert: bubble clicked (mirrored)"));
        const QString mirrorId = *m_current->mirrorId;
        if (m_openMirrored)
            m_openMirrored(mirrorId);
    } else if (m_current && m_current->action) {
        // A copy: the action may post or dismiss and so replace the current alert.
        const std::function<void()> action = m_current->action;
        action();
    }
    dismiss();
}

void AlertCenter::openList() {
    // Stopped even when the list is already open, so an alert that came up meanwhile loses its
    // countdown too.
    cancelTimeout();
    if (m_listOpen)
        return;
    m_listOpen = true;
    Q_EMIT listOpenChanged(true);
    if (!m_installListMonitors)
        return;
    const QPointer<AlertCenter> self(this);
    m_listMonitors.append(m_installListMonitors([self] {
        if (self)
            self->closeList();
    }));
}

void AlertCenter::closeList() {
    removeListMonitors();
    if (!m_listOpen)
        return;
    // Must be cleared before the dismiss() below, which refuses while the list is open.
    m_listOpen = false;
    Q_EMIT listOpenChanged(false);
    setListShowsAll(false);
    if (m_current)
        dismiss();
}

void AlertCenter::show(const NotchAlert& alert) {
    setCurrent(alert, Motion::Showing);
    if (!alert.level)
        giveFeedback();
    restartTimeout(alert);
}

void AlertCenter::setCurrent(std::optional<NotchAlert> alert, Motion motion) {
    if (!alert && !m_current)
        return;
    m_current = std::move(alert);
    Q_EMIT currentChanged(motion);
}

void AlertCenter::restartTimeout(const NotchAlert& alert) {
    cancelTimeout();
    const QUuid id = alert.id;
    m_timeout = m_scheduler.schedule(alert.duration, this, [this, id] {
        // This ticket has run, so it is forgotten before dismiss() could cancel it; the id check
        // keeps an old timeout from taking away a newer alert.
        m_timeout.reset();
        if (m_current && m_current->id == id)
            dismiss();
    });
}

void AlertCenter::cancelTimeout() {
    if (m_timeout)
        m_scheduler.cancel(*m_timeout);
    m_timeout.reset();
}

void AlertCenter::giveFeedback() {
    m_haptics.give();
}

void AlertCenter::removeListMonitors() {
    // The member is emptied before the removers run, so a nested call finds nothing to remove
    // twice.
    const QList<MonitorRemover> monitors = std::exchange(m_listMonitors, {});
    for (const MonitorRemover& remove : monitors) {
        if (remove)
            remove();
    }
}

}  // namespace kelto
